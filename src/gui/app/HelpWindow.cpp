#include "gui/app/HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvo {

HelpWindow::HelpWindow(const QString &programDirectory, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_helpDirectory(programDirectory + QStringLiteral("help/"))
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tarvo Cocktails Help"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({m_helpDirectory});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 520);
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
    return m_browser->source();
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
    if (QFileInfo::exists(page.toLocalFile())) {
        m_browser->setSource(page);
    } else {
        m_browser->setSource(QUrl());
        m_browser->setPlainText(QStringLiteral("The help pages are not installed."));
    }
    show();
    raise();
    activateWindow();
}

} // namespace tarvo
