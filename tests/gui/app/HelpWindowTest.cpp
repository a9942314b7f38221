// Tests of the help window: context pages, falling back to the contents, no help pages.
#include "gui/app/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace tarvo;

// initTestCase writes the pages once into a temporary program directory that every test shares.
class HelpWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir program;

    void writePage(const QString &name, const QByteArray &body)
    {
        QFile page(program.path() + "/help/" + name);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>" + body + "</body></html>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(program.path()).mkpath("help"));
        writePage("index.html", "Contents <a href=\"2310.html\">Search</a>");
        writePage("2310.html", "Define search criteria");
    }

    void opensTheContextPage()
    {
        // The program directory is passed with a trailing slash.
        HelpWindow help(program.path() + "/");
        help.showContext(2310);
        QVERIFY(help.isVisible());
        QCOMPARE(help.currentPage().fileName(), QStringLiteral("2310.html"));
        QVERIFY(help.browser()->toPlainText().contains("Define search criteria"));
    }

    void missingPageFallsBackToTheContents()
    {
        HelpWindow help(program.path() + "/");
        // No page 2999 exists, so the contents page index.html is shown instead.
        help.showContext(2999);
        QCOMPARE(help.currentPage().fileName(), QStringLiteral("index.html"));
        QVERIFY(help.browser()->toPlainText().contains("Contents"));
    }

    void indexShowsTheContents()
    {
        HelpWindow help(program.path() + "/");
        help.showContext(2310);
        // showContents replaces the context page opened just before.
        help.showContents();
        QCOMPARE(help.currentPage().fileName(), QStringLiteral("index.html"));
    }

    void withoutHelpPagesItSaysSo()
    {
        QTemporaryDir bare;
        // bare has no help folder at all, yet the window still opens and shows a notice.
        HelpWindow help(bare.path() + "/");
        help.showContext(2310);
        QVERIFY(help.isVisible());
        QCOMPARE(help.browser()->toPlainText(), QStringLiteral("The help pages are not installed."));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
