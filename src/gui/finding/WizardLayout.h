// The layout the two assistants share: picture, pages and three buttons.
#pragma once

#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class QStackedWidget;

namespace tarvo {

class SkinnedDialog;

// A picture frame (150 x 250) at the left, the pages beside it and the
// buttons Back, Next (the default) and a closing button (which rejects)
// below them.
struct WizardLayout {
    QLabel *picture = nullptr;
    QStackedWidget *pages = nullptr;
    QPushButton *back = nullptr;
    QPushButton *next = nullptr;
    QPushButton *close = nullptr;
};

// Sets the dialog's client size and places the parts, named as given.
WizardLayout layOutWizard(SkinnedDialog &dialog, const char *pagesName, const char *backName, const char *nextName,
                          const QString &closeCaption);

// The width of a page, for the texts laid on it.
constexpr int kWizardPageWidth = 304;

// Shows `picture` in `frame`; one that could not be read leaves it empty.
void showPicture(QLabel &frame, const QPixmap &picture);

} // namespace tarvo
