#include "ToolsFixture.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/Meldung.h"
#include "gui/tools/Lexikon.h"
#include "gui/tools/lexinfo.h"
#include "gui/tools/zinfo.h"
#include "gui/tools/zutinfo.h"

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
const QSize kGarnishPictureSize(150, 110);
const QSize kTermPlaceholderSize(40, 30);
const QSize kGarnishPlaceholderSize(44, 33);

const std::string kLongText = [] {
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += "Line " + std::to_string(i) + " of a long description.\r\n";
    return text;
}();

// A program directory with tables, pictures and the context over them.
class Fixture {
public:
    Fixture()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("DATA"));
        root.mkpath(QStringLiteral("PIC/EXTRA"));
        const std::string base = QDir(dir.path()).absolutePath().toStdString() + "/";
        ctx.dirs.data = base + "DATA/";
        ctx.dirs.pic = base + "PIC/";
        Database::createAll(ctx.dirs.data);
        ctx.database.open(ctx.dirs.data);
        ctx.dialogs.dataDirectory = QString::fromStdString(ctx.dirs.data);
        ctx.dialogs.referenceRect = QRect(0, 0, 1000, 760);
        ctx.dialogs.fatalError = [](const QString &) {};
        for (const char *edge : {"O", "U", "R", "L"})
            ToolsFixture::picture(QSize(40, 40), Qt::darkCyan).save(qdata() + "ORI_F" + edge + ".BMP");
        ToolsFixture::picture(kTermPlaceholderSize, Qt::blue).save(qdata() + "BD.BMP");
        ToolsFixture::picture(kGarnishPlaceholderSize, Qt::green).save(qdata() + "DD.BMP");
        ToolsFixture::picture(kTermPictureSize, Qt::red).save(qpic() + "EXTRA/SHAKER.JPG", "JPG");
        ToolsFixture::picture(kGarnishPictureSize, Qt::yellow).save(qpic() + "EXTRA/olive.jpg", "JPG");
        QFile damaged(qpic() + "EXTRA/BROKEN.JPG");
        damaged.open(QIODevice::WriteOnly);
        damaged.write("not a picture");
        messages = std::make_unique<TMeldungDialog>(ctx.dialogs);

        addEntry(ctx.database.dictionary(), "Stir", "Move the spoon round the glass.", "NOPE");
        addEntry(ctx.database.dictionary(), "Shaker", kLongText, "SHAKER");
        addEntry(ctx.database.dictionary(), "Build", "", "BROKEN");
        addEntry(ctx.database.garnishes(), "Olive", "Green, stuffed.", "OLIVE");
        addEntry(ctx.database.garnishes(), "Cherry", "Red.", "");
        addIngredient(10, "Gin", 80, kMeasureLiquid, "Juniper spirit.");
        addIngredient(11, "Soda", 0, kMeasureLiquid, "");
        addIngredient(12, "Overproof rum", 151, kMeasureLiquid, kLongText);
        RefreshPickLists(ctx.pickLists, PickKind::Ingredients, ctx.database, ctx.lists);
        RefreshPickLists(ctx.pickLists, PickKind::Garnishes, ctx.database, ctx.lists);
    }

    QString qdata() const { return QString::fromStdString(ctx.dirs.data); }
    QString qpic() const { return QString::fromStdString(ctx.dirs.pic); }

    int addEntry(EntryTable &table, const std::string &name, const std::string &text, const std::string &bild)
    {
        table.table().appendBlank();
        table.write({name, text, bild});
        table.table().commit();
        return static_cast<int>(table.table().recNo());
    }

    void addIngredient(int code, const std::string &name, int proof, int kind, const std::string &comment)
    {
        Ingredient i;
        i.index = code;
        i.name = name;
        i.alkohol = proof;
        i.kennung = kind;
        i.kommentar = comment;
        IngredientTable &zu = ctx.database.ingredients();
        zu.table().appendBlank();
        zu.write(i);
        zu.table().commit();
    }

    // Runs `trigger`, answers the message box that follows with OK and
    // returns the clipboard text and the message shown.
    std::pair<QString, QString> copy(QAction *trigger)
    {
        QGuiApplication::clipboard()->clear();
        QString shown;
        QTimer::singleShot(0, messages.get(), [this, &shown] {
            QTRY_VERIFY(messages->isVisible());
            shown = messages->Textfeld()->text();
            messages->OkButton()->click();
        });
        trigger->trigger();
        return {QGuiApplication::clipboard()->text(), shown};
    }

    QTemporaryDir dir;
    AppContext ctx;
    std::unique_ptr<TMeldungDialog> messages;
};

QSize shownSize(const QLabel *frame)
{
    return frame->pixmap().size();
}

} // namespace

class DictionaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void dictionaryListsAndFirstEntries()
    {
        Fixture f;
        TLexikonDialog dialog(f.ctx, *f.messages);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Barman's Dictionary"));
        QCOMPARE(dialog.helpContext(), 2510);
        QCOMPARE(dialog.DasControl->tabText(0), QStringLiteral("&Technical Terms"));
        QCOMPARE(dialog.DasControl->tabText(1), QStringLiteral("&Ingredients"));
        QCOMPARE(dialog.DasControl->tabText(2), QStringLiteral("&Garnish"));

        dialog.show();
        QCOMPARE(dialog.FachListbox->count(), 3);
        QCOMPARE(dialog.FachListbox->item(0)->text(), QStringLiteral("Build"));
        QCOMPARE(entryData(dialog.FachListbox, 0), 3);
        QCOMPARE(dialog.FachListbox->currentRow(), 0);
        QCOMPARE(dialog.HListbox->currentItem()->text(), QStringLiteral("Gin"));
        QCOMPARE(dialog.DekoListbox->currentItem()->text(), QStringLiteral("Cherry"));
        QCOMPARE(dialog.Namelabel->text(), QStringLiteral("Gin"));
        QCOMPARE(dialog.Prozentlabel->text(), QStringLiteral("80 pr."));
        QCOMPARE(dialog.Dekonamelabel->text(), QStringLiteral("Cherry"));
        QCOMPARE(dialog.DekoMemo->toPlainText(), QStringLiteral("Red."));
        QCOMPARE(shownSize(dialog.dekoimage), kGarnishPlaceholderSize);
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.FachListbox->hasFocus());
    }

    // A picture that exists shows; a missing one shows the placeholder of its
    // kind; one that cannot be loaded leaves the picture before it.
    void pictures()
    {
        Fixture f;
        TLexikonDialog dialog(f.ctx, *f.messages);
        dialog.show();
        dialog.FachListbox->setCurrentRow(1); // Shaker
        QCOMPARE(dialog.FachLabel->text(), QStringLiteral("Shaker"));
        QCOMPARE(shownSize(dialog.FachImage), kTermPictureSize);
        dialog.FachListbox->setCurrentRow(0); // Build: damaged picture
        QCOMPARE(dialog.FachLabel->text(), QStringLiteral("Build"));
        QCOMPARE(shownSize(dialog.FachImage), kTermPictureSize);
        dialog.FachListbox->setCurrentRow(2); // Stir: no picture file
        QCOMPARE(shownSize(dialog.FachImage), kTermPlaceholderSize);
        dialog.DekoListbox->setCurrentRow(1); // Olive, file name in lower case
        QCOMPARE(shownSize(dialog.dekoimage), kGarnishPictureSize);
    }

    void memoScrollBarOnlyForLongTexts()
    {
        Fixture f;
        TLexikonDialog dialog(f.ctx, *f.messages);
        dialog.show();
        QVERIFY(dialog.FachMemo->capacity() > 3);
        dialog.FachListbox->setCurrentRow(2);
        QVERIFY(!dialog.FachMemo->hasScrollBar());
        dialog.FachListbox->setCurrentRow(1);
        QVERIFY(dialog.FachMemo->wrappedLineCount() > dialog.FachMemo->capacity());
        QVERIFY(dialog.FachMemo->hasScrollBar());
        dialog.FachListbox->setCurrentRow(2);
        QVERIFY(!dialog.FachMemo->hasScrollBar());
    }

    void enteringAMemoFocusesTheList()
    {
        Fixture f;
        TLexikonDialog dialog(f.ctx, *f.messages);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.DasControl->setCurrentIndex(1);
        dialog.OkButton->setFocus();
        QTRY_VERIFY(dialog.OkButton->hasFocus());
        dialog.Ausgabememo->setFocus();
        QTRY_VERIFY(dialog.HListbox->hasFocus());
    }

    void reopeningKeepsPageAndSelections()
    {
        Fixture f;
        TLexikonDialog dialog(f.ctx, *f.messages);
        dialog.show();
        dialog.FachListbox->setCurrentRow(2);
        dialog.DekoListbox->setCurrentRow(1);
        dialog.DasControl->setCurrentIndex(2);
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.DasControl->currentIndex(), 2);
        QCOMPARE(dialog.FachListbox->currentRow(), 2);
        QCOMPARE(dialog.DekoListbox->currentItem()->text(), QStringLiteral("Olive"));
        QCOMPARE(dialog.Dekonamelabel->text(), QStringLiteral("Olive"));
    }

    // A garnish refresh shows in the dictionary at its next showing, and the
    // selected garnish stays selected.
    void followsTheGarnishRefresh()
    {
        Fixture f;
        TLexikonDialog dialog(f.ctx, *f.messages);
        dialog.show();
        dialog.DekoListbox->setCurrentRow(1);
        dialog.hide();
        f.addEntry(f.ctx.database.garnishes(), "Lemon twist", "", "");
        RefreshPickLists(f.ctx.pickLists, PickKind::Garnishes, f.ctx.database, f.ctx.lists);
        dialog.show();
        QCOMPARE(dialog.DekoListbox->count(), 3);
        QCOMPARE(dialog.DekoListbox->item(1)->text(), QStringLiteral("Lemon twist"));
        QCOMPARE(dialog.DekoListbox->currentItem()->text(), QStringLiteral("Olive"));
    }

    void dictionaryClipboardPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("alcoholUnit");
        QTest::addColumn<QString>("text");
        QTest::newRow("term") << 0 << 2 << 1 << "Stir\r\n\r\nMove the spoon round the glass.";
        QTest::newRow("term without text") << 0 << 0 << 1 << "Build\r\n\r\n";
        QTest::newRow("ingredient, proof") << 1 << 0 << 1 << "Gin 80 pr.\r\n\r\nJuniper spirit.";
        QTest::newRow("ingredient, percent") << 1 << 0 << 2 << "Gin 40%\r\n\r\nJuniper spirit.";
        QTest::newRow("ingredient without comment") << 1 << 2 << 2 << "Soda 0%\r\n\r\n";
        QTest::newRow("garnish") << 2 << 1 << 1 << "Olive\r\n\r\nGreen, stuffed.";
    }

    void dictionaryClipboardPerPage()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, alcoholUnit);
        QFETCH(QString, text);
        Fixture f;
        f.ctx.options.alcoholUnit = static_cast<std::uint8_t>(alcoholUnit);
        TLexikonDialog dialog(f.ctx, *f.messages);
        dialog.show();
        dialog.DasControl->setCurrentIndex(page);
        QListWidget *list = page == 0 ? dialog.FachListbox : page == 1 ? dialog.HListbox : dialog.DekoListbox;
        list->setCurrentRow(row);
        QCOMPARE(dialog.Clipboard->text(), QStringLiteral("Clipboard"));
        const auto [copied, message] = f.copy(dialog.Clipboard);
        QCOMPARE(copied, text);
        QCOMPARE(message, QStringLiteral("The text has been copied to the clipboard."));
        QCOMPARE(f.messages->windowTitle(), QStringLiteral("Message"));
    }

    void percentLineRoundsDown()
    {
        Fixture f;
        f.ctx.options.alcoholUnit = kAlcoholPercent;
        TZInfoDialog info(f.ctx, *f.messages);
        QVERIFY(info.load(12));
        QCOMPARE(info.Prozentlabel->text(), QStringLiteral("75%"));
        QVERIFY(info.Ausgabememo->hasScrollBar());
        QVERIFY(!info.load(99));
        QCOMPARE(info.Namelabel->text(), QStringLiteral("Overproof rum"));
        QCOMPARE(info.showIngredient(99), int(mrCancel));
    }

    void singleIngredientWindow()
    {
        Fixture f;
        TZInfoDialog info(f.ctx, *f.messages);
        QCOMPARE(info.windowTitle(), QStringLiteral("Ingredients info"));
        QCOMPARE(info.helpContext(), 2460);
        QVERIFY(info.load(10));
        QCOMPARE(info.Namelabel->text(), QStringLiteral("Gin"));
        QCOMPARE(info.Prozentlabel->text(), QStringLiteral("80 pr."));
        QCOMPARE(info.Ausgabememo->toPlainText(), QStringLiteral("Juniper spirit."));
        QVERIFY(!info.Ausgabememo->hasScrollBar());
        QCOMPARE(info.Clipboard->text(), QStringLiteral("Clipboard"));
        QCOMPARE(f.copy(info.Clipboard).first, QStringLiteral("Gin 80 pr.\r\n\r\nJuniper spirit."));
    }

    // The list keeps the recipe's slot order; an ingredient no longer in the
    // table is left out.
    void ingredientListWindow()
    {
        Fixture f;
        Recipe r;
        r.name = "Gin and soda";
        const Result<EncodedIngredients> cells = EncodeIngredients({{11, 8}, {77, 1}, {10, 4}});
        r.z = cells->z;
        r.zmenge = cells->zmenge;
        RecipeTable &re = f.ctx.database.recipes();
        re.table().appendBlank();
        re.write(r, false);
        re.table().commit();

        TZutateninfodialog info(f.ctx, *f.messages);
        QCOMPARE(info.windowTitle(), QStringLiteral("Ingredients info"));
        QCOMPARE(info.helpContext(), 2460);
        info.setEntries(RecipeIngredientEntries(f.ctx.database, 1));
        info.show();
        QCOMPARE(info.HListbox->count(), 2);
        QCOMPARE(info.HListbox->item(0)->text(), QStringLiteral("Soda"));
        QCOMPARE(info.HListbox->item(1)->text(), QStringLiteral("Gin"));
        QCOMPARE(info.HListbox->currentRow(), 0);
        QCOMPARE(info.Namelabel->text(), QStringLiteral("Soda"));
        info.HListbox->setCurrentRow(1);
        QCOMPARE(info.Namelabel->text(), QStringLiteral("Gin"));
        QCOMPARE(info.Zwischenablage->text(), QStringLiteral("Zwischenablage"));
        QCOMPARE(f.copy(info.Zwischenablage).first, QStringLiteral("Gin 80 pr.\r\n\r\nJuniper spirit."));

        // Showing again starts at the first entry.
        info.hide();
        info.show();
        QCOMPARE(info.Namelabel->text(), QStringLiteral("Soda"));

        // A recipe without ingredients shows nothing.
        info.hide();
        info.setEntries({});
        info.show();
        QCOMPARE(info.HListbox->count(), 0);
        QVERIFY(info.Namelabel->text().isEmpty());
        QVERIFY(info.Prozentlabel->text().isEmpty());
        QVERIFY(info.Ausgabememo->toPlainText().isEmpty());
    }

    void termAndGarnishPopup()
    {
        Fixture f;
        TLexinfodialog popup(f.ctx);
        popup.load(EntryKind::Term, 2);
        QCOMPARE(popup.windowTitle(), QStringLiteral("Barlexikon"));
        QCOMPARE(popup.Namelabel->text(), QStringLiteral("Shaker"));
        QCOMPARE(shownSize(popup.Image), kTermPictureSize);
        QVERIFY(popup.Ausgabememo->hasScrollBar());
        popup.load(EntryKind::Term, 1);
        QCOMPARE(shownSize(popup.Image), kTermPlaceholderSize);
        QVERIFY(!popup.Ausgabememo->hasScrollBar());
        popup.load(EntryKind::Garnish, 2);
        QCOMPARE(popup.windowTitle(), QStringLiteral("Garnish"));
        QCOMPARE(popup.Namelabel->text(), QStringLiteral("Cherry"));
        QCOMPARE(popup.Ausgabememo->toPlainText(), QStringLiteral("Red."));
        QCOMPARE(shownSize(popup.Image), kGarnishPlaceholderSize);
        QCOMPARE(popup.helpContext(), 0);
    }
};

QTEST_MAIN(DictionaryWindowsTest)
#include "DictionaryWindowsTest.moc"
