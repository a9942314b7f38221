// Start-up with damaged data files: the reason under "Cannot open the
// databases.", the one notice of damage, read-only tables, and the texts of
// the tables shown through the one Windows-1252 conversion.

#include "../mainwindow/ProgramFixture.h"
#include "../mainwindow/MainWindowParts.h"

#include "core/config/SavedSearches.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/app/Windows1252.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecipeList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace tarvo;

namespace {

// program stays null when the start is refused; messages collects every text passed to the message
// callback.
struct Started {
    std::unique_ptr<Program> program;
    QStringList messages;
};

// The callback captures a pointer to s->messages, so Started lives on the heap and is returned by
// unique_ptr to keep that address fixed after return.
std::unique_ptr<Started> start(ProgramFixture &fx)
{
    auto s = std::make_unique<Started>();
    StartOptions options;
    options.executableDir = fx.dir.path();
    options.settingsFile = fx.settingsFile();
    // Only the message text is kept; the second argument is ignored.
    options.message = [m = &s->messages](const QString &text, const QString &) { *m << text; };
    s->program = Program::start(options);
    return s;
}

// The open result is not checked: a missing file reads as an empty array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed QVERIFY records the failure and returns from this helper only, not from the calling
    // test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// ’ “ ” – € in a recipe name, as the tables keep it.
const std::string kStoredName = "Tom\x92s \x93" "Best\x94 \x96 \x80" "5";

} // namespace

class DamagedStartTest : public QObject {
    Q_OBJECT
private slots:
    // Each case damages a fresh fixture, and the start must be refused with the general line
    // followed by the specific reason.
    void tablesThatCannotOpenGiveTheReasonOnTheNextLine()
    {
        struct Case {
            const char *what;
            std::function<void(ProgramFixture &)> damage;
            QString message;
        };
        const Case cases[] = {
            {"unknown version",
             [](ProgramFixture &fx) {
                 QByteArray re = readFile(fx.qdata() + "RE.DBF");
                 // A zero first byte makes the version unknown, reported as "unknown version
                 // 0x00".
                 re[0] = 0;
                 writeFile(fx.qdata() + "RE.DBF", re);
             },
             QStringLiteral("Cannot open the databases.\nRE.DBF: unknown version 0x00")},
            {"missing memo file", [](ProgramFixture &fx) { QFile::remove(fx.qdata() + "ZU.SMT"); },
             QStringLiteral("Cannot open the databases.\nZU.SMT is missing")},
        };
        for (const Case &c : cases) {
            ProgramFixture fx;
            c.damage(fx);
            // Hashing before the start lets the test show that a refused start writes nothing.
            const QByteArray before = fx.dataHash();
            // The reason goes to the log as well; a missing line fails the test.
            const QString reason = c.message.section(QLatin1Char('\n'), 1);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(reason) + QLatin1Char('$')));
            auto s = start(fx);
            QVERIFY2(!s->program, c.what);
            QCOMPARE(s->messages, QStringList{c.message});
            QCOMPARE(fx.dataHash(), before);
        }
    }

    void aSecondCopyIsToldTheTablesAreInUse()
    {
        ProgramFixture fx;
        auto first = start(fx);
        QVERIFY(first->program);
        // The first program still holds the tables, so a second start on the same fixture is
        // refused.
        auto second = start(fx);
        QVERIFY(!second->program);
        QCOMPARE(second->messages,
                 QStringList{QStringLiteral("Cannot open the databases.\nRE.DBF is in use by another Tarvo Cocktails")});
    }

    void damagedFilesAreSaidOnceAndTheirTablesStayUnchanged()
    {
        ProgramFixture fx;
        SavedSearches searches;
        searches[4].name = "Brunch";
        QVERIFY(writeSavedSearches(fx.data() + "FILTER.CFG", searches).ok());
        // Dropping the last byte leaves the tenth saved search incomplete, which the notice
        // reports as 9 of 10.
        const QByteArray shortFilter = readFile(fx.qdata() + "FILTER.CFG").chopped(1);
        writeFile(fx.qdata() + "FILTER.CFG", shortFilter);
        // KA.DAT has categories and flavors but no line separating them.
        writeFile(fx.qdata() + "KA.DAT", ">>header\r\nSour\r\nfruity\r\n");

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("RE\\.DBF: kept unchanged while KA\\.DAT is damaged$")));
        auto s = start(fx);
        QVERIFY(s->program);
        // All three problems arrive together in one notice rather than one message each.
        QCOMPARE(s->messages.size(), 1);
        const QString notice = s->messages.first();
        QVERIFY2(notice.contains(QStringLiteral("\nFILTER.CFG: only 9 of its 10 saved searches are complete. "
                                                "It is kept as FILTER.CFG.damaged.")),
                 qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("\nKA.DAT: the line that separates the categories from the flavors "
                                                "is missing.")),
                 qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("\nRE.DBF: kept unchanged while KA.DAT is damaged.")), qPrintable(notice));
        QCOMPARE(readFile(fx.qdata() + "FILTER.CFG.damaged"), shortFilter);

        AppContext &ctx = s->program->context();
        // The complete searches are still loaded from the damaged FILTER.CFG.
        QCOMPARE(ctx.searches[4].name, std::string("Brunch"));
        // The recipes table refuses a new record while the ingredients table accepts one;
        // cancelEdit then discards that blank record.
        QVERIFY(!ctx.database.recipes().table().appendBlank().ok());
        QVERIFY(ctx.database.ingredients().table().appendBlank().ok());
        ctx.database.ingredients().table().cancelEdit();
    }

    void aSoundDataDirectoryStartsWithoutAWord()
    {
        ProgramFixture fx;
        auto s = start(fx);
        QVERIFY(s->program);
        QCOMPARE(s->messages, QStringList{});
    }

    void typographicCharactersShowAndComeBackUnchanged()
    {
        ProgramFixture fx;
        {
            // The block ends db's lifetime before the program opens the same files.
            Database db;
            QVERIFY(db.open(fx.data()).ok());
            Recipe r;
            r.name = kStoredName;
            QVERIFY(db.recipes().table().appendBlank().ok());
            QVERIFY(db.recipes().write(r, false).ok());
            QVERIFY(db.recipes().table().commit().ok());
        }
        auto s = start(fx);
        QVERIFY(s->program);
        const QString shown = listOf(s->program->mainWindow())->entryText(0);
        QCOMPARE(shown, QStringLiteral(u"Tom’s “Best” – €5"));
        QCOMPARE(toWindows1252(shown), kStoredName);

        // Every byte value 0 to 255 must come back unchanged through the two conversions.
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, char(b));
            QCOMPARE(toWindows1252(fromWindows1252(byte)), byte);
        }
        QCOMPARE(unstorableCharacter(shown), QString());
        const QString refused = unstorableCharacter(QStringLiteral(u"Tom’s ✓"));
        QVERIFY2(refused.contains(QStringLiteral(u"“✓” (U+2713) cannot be stored")), qPrintable(refused));
        // A character Windows-1252 cannot hold is written as '?'.
        QCOMPARE(toWindows1252(QStringLiteral(u"a✓b")), std::string("a?b"));
    }
};

QTEST_MAIN(DamagedStartTest)
#include "DamagedStartTest.moc"
