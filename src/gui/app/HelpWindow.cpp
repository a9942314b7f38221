// The help viewer: the page of a help context, or the contents page.
#include "gui/app/HelpWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace tarvo {

HelpWindow::HelpWindow(const QString &programDirectory, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_helpDirectory(programDirectory + QStringLiteral("help/"))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tarvo Cocktails Help"));
    // Closing the main window ends the program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(640, 520);
}

QTextBrowser *HelpWindow::browser()
{
    if (!m_browser) {
        m_browser = new QTextBrowser(this);
        m_browser->setOpenLinks(true);
        m_browser->setOpenExternalLinks(false);
        m_browser->setSearchPaths({m_helpDirectory});
        layout()->addWidget(m_browser);
    }
    return m_browser;
}

QUrl HelpWindow::contentsPage() const
{
    return QUrl::fromLocalFile(m_helpDirectory + QStringLiteral("index.html"));
}

QUrl HelpWindow::pageFor(int context) const
{
    const QString page = m_helpDirectory + QString::number(context) + QStringLiteral(".html");
    return QFileInfo::exists(page) ? QUrl::fromLocalFile(page) : contentsPage();
}

QUrl HelpWindow::currentPage() const
{
    return m_browser ? m_browser->source() : QUrl();
}

void HelpWindow::showContext(int context)
{
    showPage(pageFor(context));
}

void HelpWindow::showContents()
{
    showPage(contentsPage());
}

void HelpWindow::showPage(const QUrl &page)
{
    QTextBrowser *view = browser();
    if (QFileInfo::exists(page.toLocalFile())) {
        view->setSource(page);
    } else {
        view->setSource(QUrl());
        view->setPlainText(QStringLiteral("The help pages are not installed."));
    }
    QWidget *modal = QApplication::activeModalWidget();
    standBeside(modal != this ? modal : nullptr);
    show();
    raise();
    activateWindow();
}

void HelpWindow::standBeside(QWidget *modal)
{
    // A modal dialog blocks every window except its own transients: as one of
    // them the help can be read and used while the dialog stays open, and the
    // window manager keeps it above the dialog.
    create();
    QWindow *parentWindow = modal ? modal->windowHandle() : nullptr;
    if (windowHandle()->transientParent() == parentWindow)
        return;
    // The window system reads the transient hint when the window is mapped.
    const bool shown = isVisible();
    if (shown)
        hide();
    windowHandle()->setTransientParent(parentWindow);
    if (shown)
        show();
    disconnect(m_modalHidden);
    if (parentWindow)
        m_modalHidden = connect(parentWindow, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                standBeside(nullptr);
        });
}

} // namespace tarvo
