// The help viewer showing the help pages of a context or the contents.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace tarvo {

// The help viewer: shows <program dir>/help/<context>.html, or the contents
// page index.html when asked for the contents or when a page is missing.
// Opened while a modal dialog runs, it stands above that dialog and stays
// usable; it never keeps the program running once the main window closed.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `programDirectory` ends in '/'.
    explicit HelpWindow(const QString &programDirectory, QWidget *parent = nullptr);

    void showContext(int context);
    void showContents();

    // The page that would be shown for a context (the contents page when missing).
    QUrl pageFor(int context) const;
    QUrl contentsPage() const;
    QUrl currentPage() const;
    // Made on first use: start-up does not pay for a text browser.
    QTextBrowser *browser();

private:
    void showPage(const QUrl &page);
    void standBeside(QWidget *modal);

    QString m_helpDirectory;
    QTextBrowser *m_browser = nullptr;
    QMetaObject::Connection m_modalHidden;
};

} // namespace tarvo
