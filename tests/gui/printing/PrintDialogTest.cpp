// The print dialog: both modes, its pages and buttons, the DIN A5 question,
// text and PDF files, read-only mode and the preview.
#include "gui/dialogs/ProgressWindow.h"
#include "gui/printing/PrintDialog.h"
#include "gui/printing/PrintPreviewWindow.h"

#include "../tools/ToolsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace tarvo;

namespace {

// Looks up a descendant by object name (findChild searches recursively by default) and logs a
// warning naming it when none exists, so a failing test shows which widget name was not found
// before the null pointer is used.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Collects the item texts in row order, so a whole list can be compared with one QStringList.
QStringList texts(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Returns the marker "<missing>" when the file cannot be opened, so a comparison with expected
// bytes fails instead of matching an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Qt Test calls init before each slot and cleanup after it, so every test gets a fresh fixture,
// database, dialog and hook counters.
class PrintDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ToolsFixture> f;
    // Owned here and passed to the dialog by reference, so it must be created before the dialog
    // and destroyed after it.
    std::unique_ptr<ProgressWindow> progress;
    std::unique_ptr<PrintDialog> dialog;
    // Filled as Zombie, Daiquiri, Mojito, so drinks[1] is Daiquiri, the recipe single mode prints.
    std::vector<PrintEntry> drinks;
    // Count calls to the injected printer and DIN A5 hooks; reset in init.
    int printerAsked = 0;
    int dinA5Asked = 0;

    // Shows the dialog in list or single mode, runs `body` while it is open, then closes it.
    int whileOpen(bool list, const std::function<void()> &body)
    {
        // Queued before the show call so that the body runs from the event loop once the dialog is
        // up; if the body leaves the dialog open, reject ends it so the show call can return its
        // result.
        QTimer::singleShot(0, dialog.get(), [&] {
            QTRY_VERIFY(dialog->isVisible());
            body();
            if (dialog->isVisible())
                dialog->reject();
        });
        // List mode offers all three drinks under the "3 Recipes" label; single mode uses only
        // drinks[1], which is why every single-mode export begins with "Daiquiri".
        return list ? dialog->showList(drinks, QStringLiteral("3 Recipes")) : dialog->showSingle(drinks[1]);
    }

    QPushButton *button(const char *name) { return child<QPushButton>(dialog.get(), name); }

private slots:
    void init()
    {
        f = std::make_unique<ToolsFixture>();
        f->addIngredient(101, "Rum", 80, 0);
        f->addIngredient(102, "Lime juice", 0, 0);
        drinks.clear();
        for (const char *name : {"Zombie", "Daiquiri", "Mojito"})
            drinks.push_back({QString::fromLatin1(name), f->addRecipe(name, 30, {{101, 6}, {102, 3}})});
        progress = std::make_unique<ProgressWindow>(f->ctx.dialogs);
        dialog = std::make_unique<PrintDialog>(f->ctx.database, f->ctx.lists, f->ctx.options, f->ctx.dirs,
                                               f->ctx.sounds, f->ctx.dialogs, *f->messages, *progress);
        printerAsked = dinA5Asked = 0;
        // Stands in for the printer dialog: it counts the call and declines, so tests can see
        // whether printing got as far as choosing a printer without using a real one.
        dialog->choosePrinter = [this](QPrinter &) {
            ++printerAsked;
            return false;
        };
        // Counts the question, sets centred to true and declines; dinA5QuestionOncePerRun relies
        // on the centred value being kept even though the answer is no.
        dialog->askDinA5 = [this](bool &centred) {
            ++dinA5Asked;
            centred = true;
            return false;
        };
    }

    // Reverse order of construction: the dialog goes first because it holds the progress window
    // and the fixture's context by reference.
    void cleanup()
    {
        dialog.reset();
        progress.reset();
        f.reset();
    }

    void listModeChoosesDrinks()
    {
        whileOpen(true, [&] {
            auto *available = child<QListWidget>(dialog.get(), "WasListBox");
            auto *chosen = child<QListWidget>(dialog.get(), "DruckListbox");
            auto *pages = child<QTabWidget>(dialog.get(), "PageControl1");
            // The available list is sorted by name even though the drinks were added as Zombie,
            // Daiquiri, Mojito.
            QCOMPARE(texts(available), (QStringList{"Daiquiri", "Mojito", "Zombie"}));
            QCOMPARE(available->currentRow(), 0);
            QCOMPARE(chosen->count(), 0);
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(child<QLabel>(dialog.get(), "AnzahlLabel")->text(), QStringLiteral("3 Recipes"));
            QCOMPARE(button("PrintButton")->text(), QStringLiteral("&Next"));
            QVERIFY(button("PreviewButton")->isHidden());
            QVERIFY(button("TextButton")->isHidden());
            QVERIFY(button("PdfButton")->isHidden());

            // The second page needs a selection: refused with the message.
            f->answerNextMessage();
            pages->setCurrentIndex(1);
            QCOMPARE(pages->currentIndex(), 0);
            f->answerNextMessage();
            button("PrintButton")->click();
            QCOMPARE(pages->currentIndex(), 0);
            // Each refusal shows one message, and each was answered by the answerNextMessage call
            // queued before it, so there are exactly two.
            QCOMPARE(f->shownMessages, QStringList(2, "You must first choose the recipes to be printed."));

            // Several picked drinks are added in list order; twice is twice.
            available->item(2)->setSelected(true);
            child<QPushButton>(dialog.get(), "AddButton")->click();
            available->clearSelection();
            available->item(1)->setSelected(true);
            child<QPushButton>(dialog.get(), "AddButton")->click();
            QCOMPARE(texts(chosen), (QStringList{"Daiquiri", "Zombie", "Mojito"}));
            chosen->setCurrentRow(2);
            child<QPushButton>(dialog.get(), "RemoveButton")->click();
            QCOMPARE(texts(chosen), (QStringList{"Daiquiri", "Zombie"}));
            // Removing the last row (Mojito) leaves the current row on the new last row, 1.
            QCOMPARE(chosen->currentRow(), 1);
            // The selection is record numbers in chosen order: Daiquiri (drinks[1]) first, then
            // Zombie (drinks[0]).
            QCOMPARE(dialog->selection(), (std::vector<std::uint32_t>{std::uint32_t(drinks[1].record),
                                                                       std::uint32_t(drinks[0].record)}));
            auto *defaults = child<QMenu>(dialog.get(), "DefaultMenu");
            defaults->actions().at(1)->trigger(); // "&Select all drinks"
            QCOMPARE(texts(chosen), texts(available));
            defaults->actions().at(0)->trigger(); // "&Empty selection"
            QCOMPARE(chosen->count(), 0);
            // Selects everything again so that the Next click below has a selection and is not
            // refused.
            defaults->actions().at(1)->trigger();

            button("PrintButton")->click();
            QCOMPARE(pages->currentIndex(), 1);
            QCOMPARE(button("PrintButton")->text(), QStringLiteral("&Print"));
            QVERIFY(!button("PreviewButton")->isHidden());
            QVERIFY(!button("TextButton")->isHidden());
        });
        // Checked after the dialog has closed: moving to page 1 with a selection added no message
        // to the two refusals.
        QCOMPARE(f->shownMessages.size(), 2);
    }

    void layoutButtonsEnableTheirControls()
    {
        whileOpen(false, [&] {
            auto *pages = child<QTabWidget>(dialog.get(), "PageControl1");
            // Single mode opens directly on page 1 and disables the drink-choosing page.
            QCOMPARE(pages->currentIndex(), 1);
            QVERIFY(!pages->isTabEnabled(0));
            auto *header = child<QWidget>(dialog.get(), "HeaderEdit");
            auto *numbers = child<QCheckBox>(dialog.get(), "NumCheck");
            auto *alignment = child<QComboBox>(dialog.get(), "AusrichtungCombo");
            QVERIFY(!header->isEnabled());
            QVERIFY(child<QWidget>(dialog.get(), "BildCheck")->isEnabled());
            child<QRadioButton>(dialog.get(), "lay2")->click();
            QVERIFY(header->isEnabled());
            QVERIFY(!child<QWidget>(dialog.get(), "BildCheck")->isEnabled());
            QVERIFY(!numbers->isEnabled());
            // The number check box is enabled only at alignment index 1; moving to index 2
            // disables it and also clears its check.
            alignment->setCurrentIndex(1); // left-justified
            QVERIFY(numbers->isEnabled());
            numbers->setChecked(true);
            alignment->setCurrentIndex(2);
            QVERIFY(!numbers->isEnabled());
            QVERIFY(!numbers->isChecked());
            QCOMPARE(child<QLineEdit>(dialog.get(), "HeaderEdit")->maxLength(), 80);
            child<QRadioButton>(dialog.get(), "lay1")->click();
        });
    }

    // Asked once a run, before printing on DIN A5 or previewing it in portrait.
    void dinA5QuestionOncePerRun()
    {
        whileOpen(false, [&] {
            auto *paper = child<QComboBox>(dialog.get(), "PapCombo");
            auto *orientation = child<QComboBox>(dialog.get(), "AusCombo");
            paper->setCurrentIndex(3);
            orientation->setCurrentIndex(1);
            button("PreviewButton")->click(); // landscape: the preview does not ask
            QCOMPARE(dinA5Asked, 0);
            QTRY_VERIFY(dialog->preview());
            dialog->preview()->close();
            // Trace: the first Print asks the question (count 1), the hook declines, so
            // choosePrinter is never reached; the second Print skips the question and reaches
            // choosePrinter (count 1), and centredFeed keeps the true the hook wrote.
            button("PrintButton")->click(); // asked, cancelled: nothing printed
            QCOMPARE(dinA5Asked, 1);
            QCOMPARE(printerAsked, 0);
            button("PrintButton")->click(); // not asked again
            QCOMPARE(dinA5Asked, 1);
            QCOMPARE(printerAsked, 1);
            QVERIFY(dialog->settings().centredFeed);
        });
    }

    void textAndPdfFiles()
    {
        const QString text = f->dir.filePath(QStringLiteral("out.txt"));
        const QString pdf = f->dir.filePath(QStringLiteral("out.pdf"));
        QStringList proposed;
        // Records the file name the dialog proposes and answers with the path that matches its
        // extension.
        dialog->chooseSaveFile = [&](const QString &, const QString &name, const QString &) {
            proposed << name;
            return name.endsWith(QLatin1String(".pdf")) ? pdf : text;
        };
        whileOpen(false, [&] {
            f->answerNextMessage();
            button("TextButton")->click();
            f->answerNextMessage();
            button("PdfButton")->click();
        });
        QCOMPARE(proposed, (QStringList{"Tarvo.txt", "Tarvo.pdf"}));
        // One recipe in CRLF lines; the replace strips the empty "Category: " line from the
        // expectation, so the file must not contain it.
        QCOMPARE(readFile(text), QByteArray("Daiquiri\r\n1\xBD oz.  Rum\r\n\xBE oz.  Lime juice\r\n"
                                            "Category: \r\nAlcohol content: 30 pr.\r\nQuantity: 2\xBC oz.\r\n"
                                            "Photo-bitmap: e\r\n\r\n")
                                     .replace("Category: \r\n", ""));
        // The confirmation shows the path in upper case.
        QCOMPARE(f->shownMessages,
                 (QStringList{text.toUpper() + QStringLiteral("\nhas been created."),
                              pdf.toUpper() + QStringLiteral("\nhas been created.")}));
        // Needs the external pdfinfo tool on the path; waitForFinished fails when it cannot be
        // started. One drink gives one page.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(info.readAllStandardOutput().contains("Pages:           1"));
    }

    void unwritableTextFileIsAnError()
    {
        // The subdirectory does not exist, so the file cannot be created; the test expects one
        // error message and no file.
        const QString bad = f->dir.filePath(QStringLiteral("missing/out.txt"));
        dialog->chooseSaveFile = [&](const QString &, const QString &, const QString &) { return bad; };
        whileOpen(false, [&] {
            f->answerNextMessage();
            button("TextButton")->click();
        });
        QCOMPARE(f->shownMessages.size(), 1);
        QVERIFY(f->shownMessages[0].contains(QLatin1String("Cannot")));
        QVERIFY(!QFile::exists(bad));
    }

    // Read-only: printing is refused, the text file is still written and the
    // data directory keeps its print table as it was.
    void readOnlyModeRefusesPrintingButExports()
    {
        // Reopens the database read-only and keeps the print table's bytes, so the test can prove
        // that neither export nor refused printing changes it.
        QVERIFY(f->ctx.database.close());
        f->ctx.database.setReadOnly(true);
        f->ctx.readOnly = true;
        QVERIFY(f->ctx.database.open(f->ctx.dirs.data));
        const QString kd = QString::fromStdString(f->ctx.dirs.data) + QStringLiteral("K_D.DBF");
        const QByteArray before = readFile(kd);
        const QString text = f->dir.filePath(QStringLiteral("ro.txt"));
        dialog->chooseSaveFile = [&](const QString &, const QString &, const QString &) { return text; };
        int result = -1;
        result = whileOpen(false, [&] {
            f->answerNextMessage();
            button("TextButton")->click();
            f->answerNextMessage();
            button("PrintButton")->click();
        });
        // The first message confirms the export, the second refuses printing; the printer hook is
        // never called.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(f->shownMessages.size(), 2);
        QVERIFY(f->shownMessages[0].endsWith(QLatin1String("has been created.")));
        QVERIFY(readFile(text).startsWith("Daiquiri\r\n"));
        QCOMPARE(printerAsked, 0);
        QCOMPARE(readFile(kd), before);
    }

    // "&Header" and "&Text" open the font dialog on the current print font.
    void fontsMenuSetsThePrintFonts()
    {
        whileOpen(false, [&] {
            QList<QAction *> fonts = child<QMenu>(dialog.get(), "FontMenu")->actions();
            for (int which : {0, 1}) {
                // Queued before each trigger so that it runs while the font dialog is modal; it
                // checks the starting font (header 24, text 16), picks size 18 and accepts. which
                // is captured by value, one copy per pass of the loop.
                QTimer::singleShot(0, dialog.get(), [&, which] {
                    QWidget *modal = nullptr;
                    QTRY_VERIFY((modal = QApplication::activeModalWidget()) && modal->objectName() == "TSchriftdialog");
                    QCOMPARE(modal->windowTitle(), QStringLiteral("Font"));
                    auto *names = child<QListWidget>(modal, "Schriftnamelist");
                    auto *sizes = child<QListWidget>(modal, "Groesselist");
                    QCOMPARE(names->currentItem()->text().toUpper(),
                             which == 0 ? QStringLiteral("TIMES NEW ROMAN") : QStringLiteral("ARIAL"));
                    QCOMPARE(sizes->currentItem()->text(), which == 0 ? QStringLiteral("24") : QStringLiteral("16"));
                    sizes->setCurrentItem(sizes->findItems(QStringLiteral("18"), Qt::MatchExactly).value(0));
                    static_cast<QDialog *>(modal)->accept();
                });
                fonts.at(which)->trigger();
            }
            QCOMPARE(dialog->settings().headerFont.size, 18);
            QCOMPARE(dialog->settings().textFont.size, 18);
            // Only the sizes change; the text font keeps its name.
            QCOMPARE(QString::fromStdString(dialog->settings().textFont.name).toUpper(), QStringLiteral("ARIAL"));
        });
    }

    void previewShowsThePages()
    {
        whileOpen(true, [&] {
            child<QMenu>(dialog.get(), "DefaultMenu")->actions().at(1)->trigger();
            button("PrintButton")->click();
            button("PreviewButton")->click();
            // All three drinks give "Page 1 of 3"; Last goes to page 3 and Prev back to page 2.
            QTRY_VERIFY(dialog->preview());
            PrintPreviewWindow *preview = dialog->preview();
            QCOMPARE(preview->objectName(), QStringLiteral("TfrmPreview"));
            QCOMPARE(preview->windowTitle(), QStringLiteral("Print preview"));
            auto *label = child<QLabel>(preview, "PageLabel");
            QTRY_COMPARE(label->text(), QStringLiteral("Page 1 of 3"));
            child<QToolButton>(preview, "LastButton")->click();
            QCOMPARE(label->text(), QStringLiteral("Page 3 of 3"));
            child<QToolButton>(preview, "PrevButton")->click();
            QCOMPARE(label->text(), QStringLiteral("Page 2 of 3"));
            QVERIFY(child<QToolButton>(preview, "ZoomWidthButton")->isChecked());
            QCOMPARE(child<QToolButton>(preview, "ZoomFitButton")->toolTip(), QStringLiteral("Full page display"));
            child<QToolButton>(preview, "CancelButton")->click();
            // Cancel closes the preview, after which the dialog no longer reports one.
            QTRY_VERIFY(!dialog->preview());
        });
    }
};

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrintDialogTest)
#include "PrintDialogTest.moc"
