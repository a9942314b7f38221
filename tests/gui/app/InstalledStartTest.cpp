// Starting an installed copy: the user's data folder is made and used, and an
// unusable one gives a message and a read-only start on the shipped data.
#include "../mainwindow/ProgramFixture.h"

#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/mainwindow/MainWindow.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using namespace tarvo;

namespace {

// The fixture's program directory rearranged as an installation: bin/ for the
// executable and share/tarvo/ with DATA/, PIC/ and OWN/.
struct Installation {
    // One recipe is added before the move, which is why each start counts totalRecipes as 1.
    Installation()
    {
        fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
        QDir root(fx.dir.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("share/tarvo"));
        for (const char *name : {"DATA", "PIC", "OWN"})
            root.rename(QLatin1String(name), QStringLiteral("share/tarvo/") + QLatin1String(name));
        shared = root.filePath(QStringLiteral("share/tarvo/"));
    }

    QByteArray sharedHash() const { return ProgramFixture::treeHash(shared); }

    std::unique_ptr<Program> start(const QString &dataHome)
    {
        // XDG_DATA_HOME decides where the user's folder is made; cleanup unsets it after each
        // test.
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        StartOptions options;
        // The program starts as if run from bin/, next to share/tarvo/.
        options.executableDir = fx.dir.filePath(QStringLiteral("bin"));
        options.settingsFile = fx.settingsFile();
        // The callback captures this, so the Installation must outlive the Program; both tests
        // declare it first so it is destroyed last.
        options.message = [this](const QString &text, const QString &) { messages << text; };
        return Program::start(options);
    }

    ProgramFixture fx;
    QString shared;
    QStringList messages;
};

} // namespace

class InstalledStartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so one test's data home never leaks into the next.
    void cleanup() { qunsetenv("XDG_DATA_HOME"); }
    void firstStartMakesTheUsersFolder();
    void unusableFolderStartsReadOnly();
};

void InstalledStartTest::firstStartMakesTheUsersFolder()
{
    Installation inst;
    const QByteArray before = inst.sharedHash();
    QTemporaryDir home;
    // The user's folder is expected at tarvo/ inside the data home.
    const QString user = home.filePath(QStringLiteral("tarvo/"));
    // Run 1 creates the user's folder, run 2 must reuse it without rewriting the settings.
    for (int run = 1; run <= 2; ++run) {
        std::unique_ptr<Program> program = inst.start(home.path());
        QVERIFY2(program, qPrintable(inst.messages.join(QLatin1Char('|'))));
        const AppContext &ctx = program->context();
        // Data comes from the user's folder, while pictures and sounds stay in the shared tree.
        QCOMPARE(QString::fromStdString(ctx.dirs.data), user + QStringLiteral("DATA/"));
        QCOMPARE(QString::fromStdString(ctx.dirs.pic), inst.shared + QStringLiteral("PIC/"));
        QCOMPARE(QString::fromStdString(ctx.dirs.sound), inst.shared + QStringLiteral("DATA/"));
        QVERIFY(!ctx.readOnly);
        QCOMPARE(ctx.totalRecipes, 1);
        // Closing the window runs the exit work that writes OPTIONS.CFG.
        program->mainWindow().close();
        QVERIFY(inst.messages.isEmpty());
        // The exit wrote the user's options, with one more run counted each time.
        QCOMPARE(readOptions(user.toStdString() + "DATA/OPTIONS.CFG").runCounter, run + 1);
        // The appended line survives only if the second start leaves the settings file untouched,
        // checked after the loop.
        if (run == 1) {
            QFile file(inst.fx.settingsFile());
            QVERIFY(file.open(QIODevice::Append));
            file.write("; a rewrite drops this\n");
        }
    }
    // The second start found its directories recorded and left the file alone.
    QFile file(inst.fx.settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("; a rewrite drops this"));
    QSettings settings(inst.fx.settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Program")).toString(), user);
    QCOMPARE(settings.value(QStringLiteral("Pic")).toString(), inst.shared + QStringLiteral("PIC/"));
    // Neither run changed anything under share/tarvo/.
    QCOMPARE(inst.sharedHash(), before);
}

void InstalledStartTest::unusableFolderStartsReadOnly()
{
    Installation inst;
    const QByteArray before = inst.sharedHash();
    QTemporaryDir home;
    // A plain file used as the data home means tarvo/ cannot be created beneath it.
    QFile blocker(home.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::unique_ptr<Program> program = inst.start(blocker.fileName());
    QVERIFY(program);
    QCOMPARE(inst.messages.size(), 1);
    QVERIFY2(inst.messages.first().contains(blocker.fileName() + QStringLiteral("/tarvo/")),
             qPrintable(inst.messages.first()));
    const AppContext &ctx = program->context();
    QVERIFY(ctx.readOnly);
    QCOMPARE(QString::fromStdString(ctx.dirs.data), inst.shared + QStringLiteral("DATA/"));
    QCOMPARE(ctx.totalRecipes, 1);
    program->mainWindow().close();
    // The program is destroyed so its exit work is done before the shared tree is hashed.
    program.reset();
    QCOMPARE(inst.sharedHash(), before);
    // An unusable folder is not recorded in the settings.
    QVERIFY(!QSettings(inst.fx.settingsFile(), QSettings::IniFormat).contains(QStringLiteral("Program")));
}

QTEST_MAIN(InstalledStartTest)
#include "InstalledStartTest.moc"
