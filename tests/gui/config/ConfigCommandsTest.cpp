// The configuration commands through the running program: F9's item opens
// the dialog on the page last used, OK switches the motif and redraws the
// frame at once and converts the search dialog's alcohol fields to a new
// unit, the context menu's "Font" opens the font page; File's backup items
// save the data and bring them back after a restart, refusing a damaged set.
#include "../mainwindow/MainWindowParts.h"
#include "../maintenance/MaintenanceFixture.h"
#include "../mainwindow/RunningProgram.h"

#include "core/quantity/Quantity.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/config/DirectoryChooserDialog.h"
#include "gui/config/OptionsDialog.h"
#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>

using namespace tarvo;

// Each test builds its own ProgramFixture, so settings, pictures and data files from one test
// never reach another.
class ConfigCommandsTest : public QObject {
    Q_OBJECT

    // Runs `command` and, once the options dialog is open, `inDialog` on it.
    static void withOptionsDialog(MainWindow &main, const char *command, const std::function<void(OptionsDialog &)> &inDialog)
    {
        // This stays false unless the timer finds an OptionsDialog as the active modal widget, so
        // a command that opens nothing, or opens some other dialog, fails the check below.
        bool opened = false;
        QTimer driver;
        driver.setSingleShot(true);
        // The timer is single-shot and is not restarted. If no options dialog is up on the first
        // firing, the lambda just returns and is never tried again.
        connect(&driver, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            inDialog(*dialog);
        });
        // The timer is started before trigger(). Its zero delay fires from the event loop that the
        // modal dialog runs inside trigger(), and by then the dialog is the active modal widget.
        // Every caller's lambda closes the dialog, which is what lets trigger() return here.
        driver.start(0);
        actionOf(main, command)->trigger();
        QVERIFY(opened);
    }

private slots:
    void motifSwitchRedrawsTheFrameAtOnce()
    {
        ProgramFixture fx;
        // The top edge of "Top of the World" in its own colour.
        ProgramFixture::picture(QSize(300, 50), Qt::magenta).save(fx.qdata() + QStringLiteral("TOP_DO.BMP"));
        RunningProgram run(fx);
        QVERIFY(run.program);
        MainWindow &main = run.main();
        main.resize(800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(lowerPanelOf(main)->grab().toImage().pixelColor(100, 5), QColor(Qt::red));

        // There is no wait between the OK click and the grab below. The magenta pixel therefore
        // proves that the frame was redrawn while OK was being handled.
        withOptionsDialog(main, "Optionen2", [](OptionsDialog &d) {
            // The first opening lands on the defaults page. The lambda then switches to the
            // display page and checks H3.
            QCOMPARE(d.currentPage(), OptionsDialog::DefaultsPage);
            d.findChild<QTabWidget *>(QStringLiteral("OptionenNotebook"))->setCurrentIndex(OptionsDialog::DisplayPage);
            d.findChild<QRadioButton *>(QStringLiteral("H3"))->setChecked(true);
            d.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        });
        QCOMPARE(lowerPanelOf(main)->grab().toImage().pixelColor(100, 5), QColor(Qt::magenta));

        // F9 again: the page last used.
        withOptionsDialog(main, "Optionen2", [](OptionsDialog &d) {
            QCOMPARE(d.currentPage(), OptionsDialog::DisplayPage);
            QVERIFY(d.findChild<QRadioButton *>(QStringLiteral("H3"))->isChecked());
            d.reject();
        });
        // "d1" opens on the font page even though the display page was the last one used.
        withOptionsDialog(main, "d1", [](OptionsDialog &d) {
            QCOMPARE(d.currentPage(), OptionsDialog::FontPage);
            d.reject();
        });
    }

    // The search dialog keeps its criteria between uses, so its alcohol
    // fields follow each unit change made in the options; Cancel converts
    // nothing, and a field without a unit stays as typed.
    void unitChangeConvertsTheSearchDialogsAlcoholFields()
    {
        ProgramFixture fx;
        RunningProgram run(fx);
        QVERIFY(run.program);
        MainWindow &main = run.main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The unit is set straight in the context, so the search fields start in percent without
        // going through the dialog.
        run.ctx().options.alcoholUnit = kAlcoholPercent;
        // The search dialog is opened and cancelled once so that its fields exist. They are then
        // found as children of the main window.
        run.openAndCancel("SucheAn");
        auto *minimum = main.findChild<QLineEdit *>(QStringLiteral("MinAlkEdit"));
        auto *maximum = main.findChild<QLineEdit *>(QStringLiteral("MaxAlkEdit"));
        QVERIFY(minimum && maximum);
        minimum->setText(QStringLiteral("40%"));
        maximum->setText(QStringLiteral("45"));
        // Trace: proof with Cancel leaves "40%" alone. Proof with OK turns 40% into 80 proof (2 ×
        // 40), while "45" has no unit and stays. Percent with OK brings back "40%".
        const struct {
            const char *unitButton;
            bool ok;
            const char *minimum, *maximum;
        } steps[] = {
            {"proofcheck", false, "40%", "45"},
            {"proofcheck", true, "80 pr.", "45"},
            {"percentcheck", true, "40%", "45"},
        };
        for (const auto &step : steps) {
            withOptionsDialog(main, "Optionen2", [&step](OptionsDialog &d) {
                d.findChild<QRadioButton *>(QString::fromLatin1(step.unitButton))->setChecked(true);
                if (step.ok)
                    d.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
                else
                    d.reject();
            });
            QCOMPARE(minimum->text(), QString::fromLatin1(step.minimum));
            QCOMPARE(maximum->text(), QString::fromLatin1(step.maximum));
        }
        // The option record itself must end in percent as well, not only the text shown in the
        // fields.
        QCOMPARE(int(run.ctx().options.alcoholUnit), int(kAlcoholPercent));
    }

    void backupThenRestoreBringsTheOldRecipeBackAfterARestart()
    {
        ProgramFixture fx;
        fx.addRecipes({ProgramFixture::recipe("Daiquiri"), ProgramFixture::recipe("Mojito")});
        QTemporaryDir place;
        // There are two folders: one gets a full backup, and the other gets a copy of it with one
        // table cut short.
        const QString good = place.filePath(QStringLiteral("Good Set"));
        const QString damaged = place.filePath(QStringLiteral("Damaged Set"));
        QVERIFY(QDir().mkpath(good) && QDir().mkpath(damaged));
        const auto listed = [](MainWindow &main) {
            QStringList names;
            for (int i = 0; i < listOf(main)->count(); ++i)
                names << listOf(main)->entryText(i);
            return names;
        };
        // This builds a ModalScript handler that selects the given folder in the chooser and
        // presses its OK button.
        const auto chooseFolder = [](const QString &folder) {
            return [folder](QWidget &d) {
                static_cast<DirectoryChooserDialog &>(d).selectFolder(folder);
                click(d, "OkButton");
            };
        };
        {
            RunningProgram run(fx);
            QVERIFY(run.program);
            MainWindow &main = run.main();
            main.show();
            // The script answers modal dialogs by class name and records every message in `said`
            // as "Kind|text", which is the form the comparisons below expect.
            ModalScript script(run.program->messages());

            script.on(QStringLiteral("TImportDialog"), chooseFolder(good));
            actionOf(main, "Exportieren1")->trigger();
            QCOMPARE(script.said, QStringList{"Message|The files have been saved to the directory\n" + good + "."});
            QVERIFY(QFile::exists(good + QStringLiteral("/_Tarvo Backup.cfg")));

            // Renaming the current recipe makes the live data differ from the backup, so a restore
            // that succeeded can be seen after the restart.
            script.on(QStringLiteral("TReditdialog"), [](QWidget &d) {
                type(d, "NameEdit", QStringLiteral("Daiquiri Royal"));
                click(d, "OkButton");
            });
            actionOf(main, "akuellesRezeptbearbeiten")->trigger();
            QCOMPARE(listed(main), (QStringList{QStringLiteral("Daiquiri Royal"), QStringLiteral("Mojito")}));

            // A set with its recipe table cut short is refused before anything is touched.
            for (const QFileInfo &f : QDir(good).entryInfoList(QDir::Files))
                QVERIFY(QFile::copy(f.filePath(), damaged + QLatin1Char('/') + f.fileName()));
            // RE.DBF is the recipe table. Halving its size gives the "cut short" error checked
            // below.
            const std::filesystem::path table = (damaged + QStringLiteral("/RE.DBF")).toStdString();
            std::filesystem::resize_file(table, std::filesystem::file_size(table) / 2);
            // The data hash is taken before the failed restore. Comparing it afterwards shows that
            // no file was touched.
            const QByteArray before = fx.dataHash();
            script.said.clear();
            script.on(QStringLiteral("TImportDialog"), chooseFolder(damaged));
            actionOf(main, "gesicherteDateneinlesen1")->trigger();
            // Two messages appear: the overwrite question first, then the read error that names
            // the damaged file.
            QCOMPARE(script.said.size(), 2);
            QVERIFY(script.said[0].startsWith(QStringLiteral("Question|The current data will be overwritten")));
            QVERIFY2(script.said[1].startsWith("Error|The saved data cannot be read back:\n" + damaged
                                               + "/RE.DBF is cut short"),
                     qPrintable(script.said[1]));
            QVERIFY(script.said[1].endsWith(QStringLiteral("The current data have not been changed.")));
            QCOMPARE(fx.dataHash(), before);
            QVERIFY(main.isVisible());
            // The program goes on with its tables open.
            QCOMPARE(listed(main), (QStringList{QStringLiteral("Daiquiri Royal"), QStringLiteral("Mojito")}));
            // go(1) succeeding shows that the recipe table is still open and usable after the
            // refusal.
            QVERIFY(run.ctx().database.recipes().table().go(1));

            script.said.clear();
            script.on(QStringLiteral("TImportDialog"), chooseFolder(good));
            actionOf(main, "gesicherteDateneinlesen1")->trigger();
            QCOMPARE(script.said.size(), 2);
            QCOMPARE(script.said[1],
                     QStringLiteral("Message|Please restart Tarvo Cocktails for the\nchanges to take effect."));
            // A successful restore hides the main window after asking for a restart.
            QVERIFY(!main.isVisible());
        }
        // The first RunningProgram was destroyed at the closing brace. This one starts on the
        // files the restore wrote, where Daiquiri still has its old name.
        RunningProgram restarted(fx);
        QVERIFY(restarted.program);
        QCOMPARE(listed(restarted.main()), (QStringList{QStringLiteral("Daiquiri"), QStringLiteral("Mojito")}));
    }
};

QTEST_MAIN(ConfigCommandsTest)
#include "ConfigCommandsTest.moc"
