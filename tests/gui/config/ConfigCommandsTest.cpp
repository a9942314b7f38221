// The options command through the running program: F9's item opens the
// dialog on the page last used, OK switches the motif and redraws the frame
// at once, the context menu's "Font" opens the font page.
#include "../mainwindow/MainWindowParts.h"
#include "../mainwindow/ProgramFixture.h"

#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/config/OptionsDialog.h"
#include "gui/mainwindow/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace tarvo;

class ConfigCommandsTest : public QObject {
    Q_OBJECT

    // Runs `command` and, once the options dialog is open, `inDialog` on it.
    static void withOptionsDialog(MainWindow &main, const char *command, const std::function<void(OptionsDialog &)> &inDialog)
    {
        bool opened = false;
        QTimer driver;
        driver.setSingleShot(true);
        connect(&driver, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            inDialog(*dialog);
        });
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
        StartOptions options;
        options.executableDir = fx.dir.path();
        options.settingsFile = fx.settingsFile();
        options.message = [](const QString &, const QString &) {};
        std::unique_ptr<Program> program = Program::start(options);
        QVERIFY(program);
        MainWindow &main = program->mainWindow();
        main.resize(800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(lowerPanelOf(main)->grab().toImage().pixelColor(100, 5), QColor(Qt::red));

        withOptionsDialog(main, "Optionen2", [](OptionsDialog &d) {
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
        withOptionsDialog(main, "d1", [](OptionsDialog &d) {
            QCOMPARE(d.currentPage(), OptionsDialog::FontPage);
            d.reject();
        });
    }
};

QTEST_MAIN(ConfigCommandsTest)
#include "ConfigCommandsTest.moc"
