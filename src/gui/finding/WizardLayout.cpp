// The layout the two assistants share: picture, pages and three buttons.
#include "gui/finding/WizardLayout.h"

#include "gui/dialogs/FormControls.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

namespace tarvo {

WizardLayout layOutWizard(SkinnedDialog &dialog, const char *pagesName, const char *backName, const char *nextName,
                          const QString &closeCaption)
{
    dialog.setClientSize(530, 330); // the frame's right edge takes the last 32 pixels
    WizardLayout parts;
    parts.picture = new QLabel(&dialog);
    parts.picture->setGeometry(20, 34, 150, 250);
    // Drawn at the frame's size, so the pictures grow with the display's resolution.
    parts.picture->setScaledContents(true);
    parts.pages = formControl<QStackedWidget>(pagesName, &dialog, QRect(186, 34, kWizardPageWidth, 250));
    parts.back = formButton(QStringLiteral("<<< &Back"), backName, &dialog, QRect(230, 296, 80, 25));
    parts.next = formButton(QStringLiteral("&Next >>>"), nextName, &dialog, QRect(316, 296, 80, 25));
    parts.next->setDefault(true);
    parts.close = formButton(closeCaption, "OkButton", &dialog, QRect(410, 296, 80, 25));
    QObject::connect(parts.close, &QPushButton::clicked, &dialog, &QDialog::reject);
    return parts;
}

void showPicture(QLabel &frame, const QPixmap &picture)
{
    if (picture.isNull())
        frame.clear();
    else
        frame.setPixmap(picture);
}

} // namespace tarvo
