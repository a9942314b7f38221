// Tests of the dictionary and information windows: lists, pictures, memos, clipboard.
#include "ToolsFixture.h"
#include "../FixtureWrites.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/tools/DictionaryDialog.h"
#include "gui/tools/EntryInfoBox.h"
#include "gui/tools/InfoWidgets.h"
#include "gui/tools/IngredientInfoBox.h"
#include "gui/tools/IngredientsInfoDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarvo;

namespace {

// Picture sizes tell which file a frame shows.
const QSize kTermPictureSize(160, 120);
// Each of the four sizes differs from the others, so the size of the pixmap in a frame is enough
// to tell a loaded picture from a placeholder, and a term file from a garnish file.
const QSize kGarnishPictureSize(150, 110);
const QSize kTermPlaceholderSize(40, 30);
const QSize kGarnishPlaceholderSize(44, 33);

// Forty numbered lines, each ending in CR LF. That is more than a memo shows at once. The Shaker
// term and the Overproof rum ingredient carry this text, and the tests expect a scroll bar for
// both.
const std::string kLongText = [] {
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += "Line " + std::to_string(i) + " of a long description.\r\n";
    return text;
}();

// A program directory with tables, pictures and the context over them.
class Fixture {
public:
    // Builds everything inside a temporary directory that goes away with the fixture: empty tables
    // in DATA, placeholder pictures beside them, entry pictures in PIC/EXTRA, then the records and
    // finally the pick lists the windows read.
    Fixture()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("DATA"));
        root.mkpath(QStringLiteral("PIC/EXTRA"));
        // Both directory strings end in a slash, so qdata() and qpic() callers append file names
        // to them directly.
        const std::string base = QDir(dir.path()).absolutePath().toStdString() + "/";
        ctx.dirs.data = base + "DATA/";
        ctx.dirs.pic = base + "PIC/";
        must(Database::createAll(ctx.dirs.data));
        must(ctx.database.open(ctx.dirs.data));
        ctx.dialogs.dataDirectory = QString::fromStdString(ctx.dirs.data);
        ctx.dialogs.referenceRect = QRect(0, 0, 1000, 760);
        ctx.dialogs.fatalError = [](const QString &) {};
        // Four 40 by 40 pictures named ORI_F with an O, U, R or L suffix go into the data
        // directory next to the placeholders.
        for (const char *edge : {"O", "U", "R", "L"})
            ToolsFixture::picture(QSize(40, 40), Qt::darkCyan).save(qdata() + "ORI_F" + edge + ".BMP");
        // The term placeholder BD.BMP and the garnish placeholder DD.BMP sit in the data
        // directory, not under PIC. A term whose picture file is missing is expected to show the
        // first, and a garnish the second.
        ToolsFixture::picture(kTermPlaceholderSize, Qt::blue).save(qdata() + "BD.BMP");
        ToolsFixture::picture(kGarnishPlaceholderSize, Qt::green).save(qdata() + "DD.BMP");
        // SHAKER.JPG matches the Shaker entry's picture name exactly. olive.jpg is lower case
        // while the Olive entry names OLIVE, which the pictures test uses to check that the lookup
        // still finds it.
        ToolsFixture::picture(kTermPictureSize, Qt::red).save(qpic() + "EXTRA/SHAKER.JPG", "JPG");
        ToolsFixture::picture(kGarnishPictureSize, Qt::yellow).save(qpic() + "EXTRA/olive.jpg", "JPG");
        // A file that exists but holds text instead of image data. The Build entry names it, so
        // loading it fails even though the file is found.
        QFile damaged(qpic() + "EXTRA/BROKEN.JPG");
        damaged.open(QIODevice::WriteOnly);
        damaged.write("not a picture");
        // The message dialog is given ctx.dialogs, which is filled in above.
        messages = std::make_unique<MessageDialog>(ctx.dialogs);

        // Record numbers follow the order of writing. Among terms, Stir is 1, Shaker 2 and Build
        // 3; among garnishes, Olive is 1 and Cherry 2. The popup test loads by these numbers. Stir
        // names NOPE, which has no file, and Cherry names no picture at all.
        addEntry(ctx.database.dictionary(), "Stir", "Move the spoon round the glass.", "NOPE");
        addEntry(ctx.database.dictionary(), "Shaker", kLongText, "SHAKER");
        addEntry(ctx.database.dictionary(), "Build", "", "BROKEN");
        addEntry(ctx.database.garnishes(), "Olive", "Green, stuffed.", "OLIVE");
        addEntry(ctx.database.garnishes(), "Cherry", "Red.", "");
        // Codes 10, 11 and 12 are what recipes and load() refer to. Soda has proof 0 and no
        // comment; Overproof rum has proof 151 and the long text.
        addIngredient(10, "Gin", 80, kMeasureLiquid, "Juniper spirit.");
        addIngredient(11, "Soda", 0, kMeasureLiquid, "");
        addIngredient(12, "Overproof rum", 151, kMeasureLiquid, kLongText);
        // The pick lists are built from the tables here, so this must come after every write; the
        // dictionary terms are loaded by a separate call.
        RefreshPickLists(ctx.pickLists, PickKind::Ingredients, ctx.database, ctx.lists);
        RefreshPickLists(ctx.pickLists, PickKind::Garnishes, ctx.database, ctx.lists);
        LoadDictionaryTerms(ctx.pickLists.dictionaryTerms, ctx.database);
    }

    QString qdata() const { return QString::fromStdString(ctx.dirs.data); }
    QString qpic() const { return QString::fromStdString(ctx.dirs.pic); }

    // Writes one entry through mustAppend and returns the table's record number after the write.
    // The term list stores that number per item: Build, the third term written, gives 3.
    int addEntry(EntryTable &table, const std::string &name, const std::string &text, const std::string &bild)
    {
        mustAppend(table.table(), [&] { return table.write({name, text, bild}); });
        return static_cast<int>(table.table().recNo());
    }

    // alkohol holds proof. The windows show it as "80 pr." or, with the percent unit, as half of
    // it, so 80 shows as "40%".
    void addIngredient(int code, const std::string &name, int proof, int kind, const std::string &comment)
    {
        Ingredient i;
        i.index = code;
        i.name = name;
        i.alkohol = proof;
        i.kennung = kind;
        i.kommentar = comment;
        IngredientTable &zu = ctx.database.ingredients();
        mustAppend(zu.table(), [&] { return zu.write(i); });
    }

    // Runs `trigger`, answers the message box that follows with OK and
    // returns the clipboard text and the message shown.
    std::pair<QString, QString> copy(QAction *trigger)
    {
        // Cleared first so that text left from an earlier copy cannot pass for the new one.
        QGuiApplication::clipboard()->clear();
        QString shown;
        // Scheduled before the trigger so that it runs from the event loop the message box waits
        // in. It waits until the box is visible, keeps the box's text and closes it with OK, which
        // lets trigger() return.
        QTimer::singleShot(0, messages.get(), [this, &shown] {
            QTRY_VERIFY(messages->isVisible());
            shown = messages->textLabel()->text();
            messages->okButton()->click();
        });
        trigger->trigger();
        return {QGuiApplication::clipboard()->text(), shown};
    }

    QTemporaryDir dir;
    AppContext ctx;
    std::unique_ptr<MessageDialog> messages;
};

// Only the pixmap's size is compared; together with the distinct sizes above, that tells which
// file a frame holds.
QSize shownSize(const QLabel *frame)
{
    return frame->pixmap().size();
}

// The windows on the fixture, with their controls found by object name.
struct Dictionary : DictionaryDialog {
    // Takes the database, the three pick lists, the directories, options, dialog settings and the
    // fixture's message dialog from the fixture passed in.
    explicit Dictionary(Fixture &f)
        : DictionaryDialog(f.ctx.database, f.ctx.pickLists.dictionaryTerms, f.ctx.pickLists.ingredients,
                           f.ctx.pickLists.garnishes, f.ctx.dirs, f.ctx.options, f.ctx.dialogs, *f.messages)
    {
    }
    // Looks a control up by object name through control<T>, after converting the Latin-1 name.
    template <class T>
    T *find(const char *name) const
    {
        return control<T>(*this, QString::fromLatin1(name));
    }
    // Member initialisers run after the DictionaryDialog constructor, so the controls they look up
    // already exist.
    QTabWidget *tabs = find<QTabWidget>("DasControl");
    QListWidget *termList = find<QListWidget>("FachListbox");
    QLabel *termPicture = find<QLabel>("FachImage");
    QLabel *termLabel = find<QLabel>("FachLabel");
    InfoMemo *termMemo = find<InfoMemo>("FachMemo");
    QListWidget *ingredientList = find<QListWidget>("HListbox");
    QLabel *nameLabel = find<QLabel>("Namelabel");
    QLabel *alcoholLabel = find<QLabel>("Prozentlabel");
    InfoMemo *textMemo = find<InfoMemo>("Ausgabememo");
    QListWidget *garnishList = find<QListWidget>("DekoListbox");
    QLabel *garnishPicture = find<QLabel>("dekoimage");
    QLabel *garnishLabel = find<QLabel>("Dekonamelabel");
    InfoMemo *garnishMemo = find<InfoMemo>("DekoMemo");
    QAction *copyAction = find<QAction>("copyAction");
    QPushButton *okButton = find<QPushButton>("OkButton");
};

// The name, alcohol and comment of one ingredient, as both ingredient windows show them.
template <class Box>
struct IngredientWindow : Box {
    // Both box types take the same four arguments, so one wrapper serves both IngredientInfoBox
    // and IngredientsInfoDialog.
    explicit IngredientWindow(Fixture &f)
        : Box(f.ctx.database, f.ctx.options, f.ctx.dialogs, *f.messages)
    {
    }
    QLabel *nameLabel = control<QLabel>(*this, QStringLiteral("Namelabel"));
    QLabel *alcoholLabel = control<QLabel>(*this, QStringLiteral("Prozentlabel"));
    InfoMemo *textMemo = control<InfoMemo>(*this, QStringLiteral("Ausgabememo"));
    QAction *copyAction = control<QAction>(*this, QStringLiteral("copyAction"));
};

struct IngredientsWindow : IngredientWindow<IngredientsInfoDialog> {
    using IngredientWindow::IngredientWindow;
    // Only the list window has the list of a recipe's ingredients.
    QListWidget *ingredientList = control<QListWidget>(*this, QStringLiteral("HListbox"));
};

struct EntryPopup : EntryInfoBox {
    // The popup gets no pick lists and no message dialog; its load() picks an entry by kind and
    // record number.
    explicit EntryPopup(Fixture &f)
        : EntryInfoBox(f.ctx.database, f.ctx.dirs, f.ctx.dialogs)
    {
    }
    QLabel *pictureLabel = control<QLabel>(*this, QStringLiteral("Image"));
    QLabel *nameLabel = control<QLabel>(*this, QStringLiteral("Namelabel"));
    InfoMemo *textMemo = control<InfoMemo>(*this, QStringLiteral("Ausgabememo"));
};

} // namespace

class DictionaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The term list is sorted by name, so Build comes first although it was written third, and its
    // item keeps record number 3. The ingredient and garnish lists likewise start at Gin and
    // Cherry. Cherry names no picture, so the garnish frame shows the garnish placeholder.
    void dictionaryListsAndFirstEntries()
    {
        Fixture f;
        Dictionary dialog(f);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Barman's Dictionary"));
        QCOMPARE(dialog.helpContext(), 2510);
        QCOMPARE(dialog.tabs->tabText(0), QStringLiteral("&Technical Terms"));
        QCOMPARE(dialog.tabs->tabText(1), QStringLiteral("&Ingredients"));
        QCOMPARE(dialog.tabs->tabText(2), QStringLiteral("&Garnish"));

        dialog.show();
        QCOMPARE(dialog.termList->count(), 3);
        QCOMPARE(dialog.termList->item(0)->text(), QStringLiteral("Build"));
        QCOMPARE(entryData(dialog.termList, 0), 3);
        QCOMPARE(dialog.termList->currentRow(), 0);
        QCOMPARE(dialog.ingredientList->currentItem()->text(), QStringLiteral("Gin"));
        QCOMPARE(dialog.garnishList->currentItem()->text(), QStringLiteral("Cherry"));
        QCOMPARE(dialog.nameLabel->text(), QStringLiteral("Gin"));
        QCOMPARE(dialog.alcoholLabel->text(), QStringLiteral("80 pr."));
        QCOMPARE(dialog.garnishLabel->text(), QStringLiteral("Cherry"));
        QCOMPARE(dialog.garnishMemo->toPlainText(), QStringLiteral("Red."));
        QCOMPARE(shownSize(dialog.garnishPicture), kGarnishPlaceholderSize);
        // Focus is checked only once the window is active, since an inactive window gives no
        // widget focus.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.termList->hasFocus());
    }

    // A picture that exists shows; a missing one shows the placeholder of its
    // kind; one that cannot be loaded leaves the picture before it.
    void pictures()
    {
        Fixture f;
        Dictionary dialog(f);
        dialog.show();
        dialog.termList->setCurrentRow(1); // Shaker
        QCOMPARE(dialog.termLabel->text(), QStringLiteral("Shaker"));
        QCOMPARE(shownSize(dialog.termPicture), kTermPictureSize);
        // Build's file exists but fails to load, so the frame must still hold Shaker's picture
        // from the step before. Running the steps in this order is what makes that visible.
        dialog.termList->setCurrentRow(0); // Build: damaged picture
        QCOMPARE(dialog.termLabel->text(), QStringLiteral("Build"));
        QCOMPARE(shownSize(dialog.termPicture), kTermPictureSize);
        // Stir names NOPE, which has no file, so the term placeholder shows.
        dialog.termList->setCurrentRow(2); // Stir: no picture file
        QCOMPARE(shownSize(dialog.termPicture), kTermPlaceholderSize);
        // Row 1 is Olive, because the list is sorted Cherry, Olive.
        dialog.garnishList->setCurrentRow(1); // Olive, file name in lower case
        QCOMPARE(shownSize(dialog.garnishPicture), kGarnishPictureSize);
    }

    void memoScrollBarOnlyForLongTexts()
    {
        Fixture f;
        Dictionary dialog(f);
        dialog.show();
        // A capacity above three lines keeps the short Stir text below it, while the forty-line
        // text goes above it.
        QVERIFY(dialog.termMemo->capacity() > 3);
        dialog.termList->setCurrentRow(2);
        QVERIFY(!dialog.termMemo->hasScrollBar());
        dialog.termList->setCurrentRow(1);
        QVERIFY(dialog.termMemo->wrappedLineCount() > dialog.termMemo->capacity());
        QVERIFY(dialog.termMemo->hasScrollBar());
        // The scroll bar follows each text, so returning to the short text must remove it again.
        dialog.termList->setCurrentRow(2);
        QVERIFY(!dialog.termMemo->hasScrollBar());
    }

    // The memo on the ingredient page only shows text, so giving it focus is expected to pass the
    // focus on to the ingredient list. Focus goes to OK first so that the move to the list can be
    // seen.
    void enteringAMemoFocusesTheList()
    {
        Fixture f;
        Dictionary dialog(f);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.tabs->setCurrentIndex(1);
        dialog.okButton->setFocus();
        // QTRY waits until the focus events have been processed.
        QTRY_VERIFY(dialog.okButton->hasFocus());
        dialog.textMemo->setFocus();
        QTRY_VERIFY(dialog.ingredientList->hasFocus());
    }

    // Hiding and showing again must keep the current page and each list's row, and the labels must
    // still show the garnish chosen before.
    void reopeningKeepsPageAndSelections()
    {
        Fixture f;
        Dictionary dialog(f);
        dialog.show();
        dialog.termList->setCurrentRow(2);
        dialog.garnishList->setCurrentRow(1);
        dialog.tabs->setCurrentIndex(2);
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.tabs->currentIndex(), 2);
        QCOMPARE(dialog.termList->currentRow(), 2);
        QCOMPARE(dialog.garnishList->currentItem()->text(), QStringLiteral("Olive"));
        QCOMPARE(dialog.garnishLabel->text(), QStringLiteral("Olive"));
    }

    // A garnish refresh shows in the dictionary at its next showing, and the
    // selected garnish stays selected.
    void followsTheGarnishRefresh()
    {
        Fixture f;
        Dictionary dialog(f);
        dialog.show();
        dialog.garnishList->setCurrentRow(1);
        dialog.hide();
        // Added while the dialog is hidden. The refresh rebuilds the garnish pick list, which the
        // dialog reads at its next showing.
        f.addEntry(f.ctx.database.garnishes(), "Lemon twist", "", "");
        RefreshPickLists(f.ctx.pickLists, PickKind::Garnishes, f.ctx.database, f.ctx.lists);
        dialog.show();
        QCOMPARE(dialog.garnishList->count(), 3);
        QCOMPARE(dialog.garnishList->item(1)->text(), QStringLiteral("Lemon twist"));
        // The list is now Cherry, Lemon twist, Olive. Row 1 holds Lemon twist, yet Olive stays
        // current, so the selection follows the item, not the row.
        QCOMPARE(dialog.garnishList->currentItem()->text(), QStringLiteral("Olive"));
    }

    // page picks the tab (0 terms, 1 ingredients, 2 garnishes), row picks the sorted row, and
    // alcoholUnit sets the option (1 gives proof, 2 percent). Each expected text is the name, for
    // ingredients followed by the alcohol, then an empty line and the text. An empty text leaves
    // two trailing newlines. Row 2 of the ingredients is Soda, after Gin and Overproof rum.
    void dictionaryClipboardPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("alcoholUnit");
        QTest::addColumn<QString>("text");
        QTest::newRow("term") << 0 << 2 << 1 << "Stir\n\nMove the spoon round the glass.";
        QTest::newRow("term without text") << 0 << 0 << 1 << "Build\n\n";
        QTest::newRow("ingredient, proof") << 1 << 0 << 1 << "Gin 80 pr.\n\nJuniper spirit.";
        QTest::newRow("ingredient, percent") << 1 << 0 << 2 << "Gin 40%\n\nJuniper spirit.";
        QTest::newRow("ingredient without comment") << 1 << 2 << 2 << "Soda 0%\n\n";
        QTest::newRow("garnish") << 2 << 1 << 1 << "Olive\n\nGreen, stuffed.";
    }

    void dictionaryClipboardPerPage()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, alcoholUnit);
        QFETCH(QString, text);
        Fixture f;
        // The unit option is set before the dialog is constructed and shown.
        f.ctx.options.alcoholUnit = static_cast<std::uint8_t>(alcoholUnit);
        Dictionary dialog(f);
        dialog.show();
        dialog.tabs->setCurrentIndex(page);
        QListWidget *list = page == 0 ? dialog.termList : page == 1 ? dialog.ingredientList : dialog.garnishList;
        list->setCurrentRow(row);
        QCOMPARE(dialog.copyAction->text(), QStringLiteral("Clipboard"));
        // f.copy answers the confirmation box and returns the clipboard text together with the
        // box's message.
        const auto [copied, message] = f.copy(dialog.copyAction);
        QCOMPARE(copied, text);
        QCOMPARE(message, QStringLiteral("The text has been copied to the clipboard."));
        QCOMPARE(f.messages->windowTitle(), QStringLiteral("Message"));
    }

    // 151 proof halves to 75.5, which the percent line shows as 75%.
    void percentLineRoundsDown()
    {
        Fixture f;
        f.ctx.options.alcoholUnit = kAlcoholPercent;
        IngredientWindow<IngredientInfoBox> info(f);
        QVERIFY(info.load(12));
        QCOMPARE(info.alcoholLabel->text(), QStringLiteral("75%"));
        QVERIFY(info.textMemo->hasScrollBar());
        // Loading a code that is not in the table fails and leaves the last ingredient on show.
        QVERIFY(!info.load(99));
        QCOMPARE(info.nameLabel->text(), QStringLiteral("Overproof rum"));
    }

    // Without setting alcoholUnit, the fixture's options give the proof line "80 pr.".
    void singleIngredientWindow()
    {
        Fixture f;
        IngredientWindow<IngredientInfoBox> info(f);
        QCOMPARE(info.windowTitle(), QStringLiteral("Ingredients info"));
        QCOMPARE(info.helpContext(), 2460);
        QVERIFY(info.load(10));
        QCOMPARE(info.nameLabel->text(), QStringLiteral("Gin"));
        QCOMPARE(info.alcoholLabel->text(), QStringLiteral("80 pr."));
        QCOMPARE(info.textMemo->toPlainText(), QStringLiteral("Juniper spirit."));
        QVERIFY(!info.textMemo->hasScrollBar());
        QCOMPARE(info.copyAction->text(), QStringLiteral("Clipboard"));
        QCOMPARE(f.copy(info.copyAction).first, QStringLiteral("Gin 80 pr.\n\nJuniper spirit."));
    }

    // The list keeps the recipe's slot order; an ingredient no longer in the
    // table is left out.
    void ingredientListWindow()
    {
        Fixture f;
        Recipe r;
        r.name = "Gin and soda";
        // Slots are (code, amount) pairs; code 77 is not in the ingredient table.
        const Result<EncodedIngredients> cells = EncodeIngredients({{11, 8}, {77, 1}, {10, 4}});
        r.z = cells->z;
        r.zmenge = cells->zmenge;
        RecipeTable &re = f.ctx.database.recipes();
        mustAppend(re.table(), [&] { return re.write(r, false); });

        IngredientsWindow info(f);
        QCOMPARE(info.windowTitle(), QStringLiteral("Ingredients info"));
        QCOMPARE(info.helpContext(), 2460);
        // The recipe is the only one written, so it is record 1.
        info.setEntries(RecipeIngredientEntries(f.ctx.database, 1));
        info.show();
        // Entries come in slot order, Soda before Gin, and the slot with code 77 is dropped, which
        // leaves two.
        QCOMPARE(info.ingredientList->count(), 2);
        QCOMPARE(info.ingredientList->item(0)->text(), QStringLiteral("Soda"));
        QCOMPARE(info.ingredientList->item(1)->text(), QStringLiteral("Gin"));
        QCOMPARE(info.ingredientList->currentRow(), 0);
        QCOMPARE(info.nameLabel->text(), QStringLiteral("Soda"));
        info.ingredientList->setCurrentRow(1);
        QCOMPARE(info.nameLabel->text(), QStringLiteral("Gin"));
        // This window's copy action reads "Copy to Clipboard", unlike the single window's
        // "Clipboard".
        QCOMPARE(info.copyAction->text(), QStringLiteral("Copy to Clipboard"));
        QCOMPARE(f.copy(info.copyAction).first, QStringLiteral("Gin 80 pr.\n\nJuniper spirit."));

        // Showing again starts at the first entry.
        info.hide();
        info.show();
        QCOMPARE(info.nameLabel->text(), QStringLiteral("Soda"));

        // A recipe without ingredients shows nothing.
        info.hide();
        // An empty entry list must clear the labels and the memo rather than leave Gin from
        // before.
        info.setEntries({});
        info.show();
        QCOMPARE(info.ingredientList->count(), 0);
        QVERIFY(info.nameLabel->text().isEmpty());
        QVERIFY(info.alcoholLabel->text().isEmpty());
        QVERIFY(info.textMemo->toPlainText().isEmpty());
    }

    // Record numbers are those written in the fixture: term 2 is Shaker, term 1 is Stir and
    // garnish 2 is Cherry. The window title follows the kind of entry loaded.
    void termAndGarnishPopup()
    {
        Fixture f;
        EntryPopup popup(f);
        popup.load(EntryKind::Term, 2);
        QCOMPARE(popup.windowTitle(), QStringLiteral("Barman's Dictionary"));
        QCOMPARE(popup.nameLabel->text(), QStringLiteral("Shaker"));
        QCOMPARE(shownSize(popup.pictureLabel), kTermPictureSize);
        QVERIFY(popup.textMemo->hasScrollBar());
        popup.load(EntryKind::Term, 1);
        // Stir's picture file is missing and its text is short.
        QCOMPARE(shownSize(popup.pictureLabel), kTermPlaceholderSize);
        QVERIFY(!popup.textMemo->hasScrollBar());
        popup.load(EntryKind::Garnish, 2);
        QCOMPARE(popup.windowTitle(), QStringLiteral("Garnish"));
        QCOMPARE(popup.nameLabel->text(), QStringLiteral("Cherry"));
        QCOMPARE(popup.textMemo->toPlainText(), QStringLiteral("Red."));
        // Cherry names no picture, so the garnish placeholder shows.
        QCOMPARE(shownSize(popup.pictureLabel), kGarnishPlaceholderSize);
        QCOMPARE(popup.helpContext(), 0);
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(DictionaryWindowsTest)
#include "DictionaryWindowsTest.moc"
