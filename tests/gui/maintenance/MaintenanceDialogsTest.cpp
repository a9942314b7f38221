// The maintenance dialogs driven as a user drives them, offscreen.
#include "MaintenanceFixture.h"

#include "../config/ClientArea.h"

#include "gui/dialogs/SkinnedDialog.h"
#include "gui/maintenance/GarnishListDialog.h"
#include "gui/maintenance/IngredientListDialog.h"
#include "gui/maintenance/NameListDialog.h"
#include "gui/maintenance/RecipeEditorDialog.h"
#include "gui/maintenance/RecipeListDialog.h"

#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>
#include <utility>

using namespace tarvo;

namespace {

// The "Message|" prefix matches the form ModalScript records in said.
QString message(const char *text)
{
    return QStringLiteral("Message|") + QString::fromUtf8(text);
}

// The "Question|" prefix is used for confirmations.
QString question(const char *text)
{
    return QStringLiteral("Question|") + QString::fromUtf8(text);
}

// Returns the texts of a dialog's list widget, found by object name, in display order.
QStringList entries(QWidget &dialog, const char *list)
{
    QStringList out;
    QListWidget *w = child<QListWidget>(dialog, list);
    for (int i = 0; i < w->count(); ++i)
        out << w->item(i)->text();
    return out;
}

// An empty quantity leaves MengeSpin untouched, so a line such as "crushed ice" gets no amount.
void addLine(QWidget &editor, const QString &ingredient, const QString &quantity)
{
    type(editor, "Editfeld", ingredient);
    if (!quantity.isEmpty())
        type(editor, "MengeSpin", quantity);
    click(editor, "hinzubutton");
}

} // namespace

class MaintenanceDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void editorSavesWhatTheUserTyped();
    void editorChecksInOrderAndKeepsTheInput();
    void photoButtonStoresAPictureAndRefusesBadFiles();
    void ingredientListAddsEditsAndProtects();
    void categoryAndFlavorLists();
    void garnishListReusesDeletedRecords();
    void readOnlyModeShowsTheNoticeAndWritesNothing();
    void controlsStayInsideTheFrame();
};

void MaintenanceDialogsTest::editorSavesWhatTheUserTyped()
{
    MaintenanceFixture fx;
    ModalScript script(*fx.messages);
    QStringList lines;
    script.on(QStringLiteral("TReditdialog"), [&](QWidget &d) {
        // The surrounding spaces are trimmed away: the name is saved as "Test Sour".
        type(d, "NameEdit", QStringLiteral("  Test Sour  "));
        addLine(d, QStringLiteral("whi"), QStringLiteral("4"));
        // The ingredient prefix matches regardless of case, and the typed "x2" ends up as a
        // quantity of 2 in the line checked below.
        addLine(d, QStringLiteral("LIM"), QStringLiteral("x2"));
        addLine(d, QStringLiteral("bit"), QStringLiteral("2"));
        addLine(d, QStringLiteral("cru"), QString());
        // The arrows and Enter in the quantity field add the egg twice.
        type(d, "Editfeld", QStringLiteral("egg"));
        // With focus moved to the button first, the Return below goes straight to MengeSpin, so
        // the egg line comes from the quantity field's own key handling.
        child<QPushButton>(d, "hinzubutton")->setFocus();
        QTest::keyClick(child<QLineEdit>(d, "MengeSpin"), Qt::Key_Return);
        lines = entries(d, "RezeptListbox");
        auto *category = child<QComboBox>(d, "KatCombo");
        category->setCurrentIndex(category->findText(QStringLiteral("Highball")));
        child<QPlainTextEdit>(d, "Mixmemo")->setPlainText(QStringLiteral("Shake.\nStrain."));
        child<QPlainTextEdit>(d, "Bemmemo")->setPlainText(QStringLiteral("Tart"));
        click(d, "OkButton");
    });
    // openNew returns Saved only once OK has been accepted.
    QCOMPARE(fx.dialogs->editor().openNew(), RecipeEditorDialog::Outcome::Saved);
    // Each line shows its amount and unit before the name. The line added without a quantity shows
    // no amount, and the egg line shows a bare 1.
    QCOMPARE(lines, (QStringList{QStringLiteral("4 cl  white rum"), QStringLiteral("2 cl  lime juice"),
                                 QStringLiteral("2 dash  bitters"), QStringLiteral("crushed ice"),
                                 QStringLiteral("1   egg")}));
    // Every input was accepted without a message.
    QCOMPARE(script.said, QStringList());
    QCOMPARE(fx.dialogs->editor().savedName(), QStringLiteral("Test Sour"));
    // The fixture holds two recipes, so the new one lands in record 3.
    const Recipe r = fx.recipeAt(fx.dialogs->editor().savedRecord());
    QCOMPARE(fx.dialogs->editor().savedRecord(), 3);
    QCOMPARE(QString::fromStdString(r.name), QStringLiteral("Test Sour"));
    // z holds the ingredient codes in line order, each padded to five characters: white rum 1,
    // lime juice 2, bitters 5, crushed ice 3, egg 4.
    QCOMPARE(QString::fromStdString(r.z).trimmed(), QStringLiteral("1    2    5    3    4"));
    // The quantities use the same five-character slots, and crushed ice's slot is left blank.
    QCOMPARE(QString::fromStdString(r.zmenge).trimmed(), QStringLiteral("4    2    2         1"));
    QCOMPARE(r.kat, 2);
    // Worked: 320 + 15 = 335 over 6.17 cl gives 54.3, stored as 54. Only rum, lime juice and
    // bitters enter the volume.
    QCOMPARE(r.alk, 54); // (4 x 80 + 2/12 x 90) / (4 + 2 + 2/12)
    // The line break of the mixing text is stored as CR LF, and the two characters U+00FE U+00FD
    // separate it from the remark, read back as Latin-1.
    QCOMPARE(QString::fromLatin1(r.anleitung.c_str()), QStringLiteral("Shake.\r\nStrain.\u00fe\u00fdTart"));

    // Editing it again shows the same lines and keeps the record.
    script.on(QStringLiteral("TReditdialog"), [&](QWidget &d) {
        lines = entries(d, "RezeptListbox");
        // A change of case only, made on the same record, raises no duplicate-name notice.
        type(d, "NameEdit", QStringLiteral("test sour"));
        click(d, "OkButton");
    });
    // Editing keeps record 3 and the category; it does not create a new record.
    QVERIFY(fx.dialogs->editor().openEdit(3, QStringLiteral("Test Sour")));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(QString::fromStdString(fx.recipeAt(3).name), QStringLiteral("test sour"));
    QCOMPARE(fx.recipeAt(3).kat, 2);
}

void MaintenanceDialogsTest::editorChecksInOrderAndKeepsTheInput()
{
    MaintenanceFixture fx;
    ModalScript script(*fx.messages);
    QString kept;
    script.on(QStringLiteral("TReditdialog"), [&](QWidget &d) {
        // The expected messages below follow this order. Every OK that fails keeps the dialog open
        // with all its input.
        click(d, "OkButton"); // no name
        type(d, "NameEdit", QStringLiteral("daiquiri"));
        click(d, "OkButton"); // no ingredient
        addLine(d, QStringLiteral("cru"), QString());
        click(d, "OkButton"); // no quantity
        // A quantity of 99999 is refused with the 9999 maximum message, and 4 is then accepted.
        addLine(d, QStringLiteral("whi"), QString()); // an empty quantity
        type(d, "MengeSpin", QStringLiteral("99999"));
        click(d, "hinzubutton");
        type(d, "MengeSpin", QStringLiteral("4"));
        click(d, "hinzubutton");
        // The photo notice names the file in upper case. The save then goes on to the next check
        // and meets the fixture's Daiquiri, because the comparison ignores case.
        type(d, "fotoedit", QStringLiteral("nofoto"));
        click(d, "OkButton"); // photo notice, then the name is taken
        // The first click removes the selected line silently; with no selection the second click
        // brings the "choose an ingredient" message.
        click(d, "entfbutton");
        child<QListWidget>(d, "RezeptListbox")->clearSelection();
        click(d, "entfbutton");
        type(d, "NameEdit", QString::fromUtf8("Caf\u00e9 \u20ac"));
        // The euro sign can be stored, so the name passes and the check stops at the still-missing
        // photo again, which is message 8.
        click(d, "OkButton"); // the euro sign is a Windows-1252 character
        type(d, "NameEdit", QString::fromUtf8("Mojito \U0001F379"));
        click(d, "OkButton");
        kept = child<QLineEdit>(d, "NameEdit")->text();
        click(d, "CancelButton");
    });
    // A cancel after all these refusals saves nothing, so the table keeps its two records.
    QCOMPARE(fx.dialogs->editor().openNew(), RecipeEditorDialog::Outcome::Cancelled);
    QCOMPARE(script.said.size(), 9);
    QCOMPARE(script.said.mid(0, 7),
             (QStringList{message("Please enter a name."), message("Please enter at least one ingredient."),
                          message("The drink should have at least one liquid ingredient."),
                          message("The quantity value exceeds the maximum of 9999!"),
                          message("Could not find the file NOFOTO.\n\nIf you have no entry in the field 'Photo file'\nthe "
                                  "standard photo will be displayed."),
                          message("There is already a recipe with this name!"),
                          message("You must first choose an ingredient from the right-hand list.")}));
    QVERIFY2(script.said[7].startsWith(message("Could not find the file")), qPrintable(script.said[7]));
    QCOMPARE(script.said[8], message("The character \u201C\U0001F379\u201D (U+1F379) cannot be stored: texts are kept in "
                                     "Windows Latin-1 (Windows-1252)."));
    QCOMPARE(kept, QString::fromUtf8("Mojito \U0001F379"));
    QCOMPARE(fx.ctx.database.recipes().table().recordCount(), 2u);
}

void MaintenanceDialogsTest::photoButtonStoresAPictureAndRefusesBadFiles()
{
    MaintenanceFixture fx;
    ModalScript script(*fx.messages);
    // Four picks are prepared: a real 400 by 300 red PNG, a text file named .png, a 50 MB file
    // named .jpg, and a PNG with every permission removed.
    QTemporaryDir pictures;
    const QString photo = pictures.filePath(QStringLiteral("my mojito.png"));
    QImage wide(400, 300, QImage::Format_RGB32);
    wide.fill(Qt::red);
    wide.save(photo);
    const QString text = pictures.filePath(QStringLiteral("notes.png"));
    QFile notes(text);
    notes.open(QIODevice::WriteOnly);
    notes.write("not a picture");
    notes.close();
    const QString huge = pictures.filePath(QStringLiteral("huge.jpg"));
    QFile big(huge);
    big.open(QIODevice::WriteOnly);
    big.resize(50 * 1024 * 1024);
    big.close();
    const QString locked = pictures.filePath(QStringLiteral("locked.png"));
    QImage(10, 10, QImage::Format_RGB32).save(locked);
    QFile::setPermissions(locked, QFileDevice::Permissions());

    QStringList picks{text, huge, locked, photo};
    // The chooser stands in for the file dialog, and each click of the photo button takes the next
    // path in turn.
    fx.dialogs->editor().setPhotoChooser([&](QWidget *) { return picks.takeFirst(); });
    QString field;
    script.on(QStringLiteral("TReditdialog"), [&](QWidget &d) {
        for (int i = 0; i < 4; ++i)
            click(d, "fotobutton");
        field = child<QLineEdit>(d, "fotoedit")->text();
        click(d, "CancelButton");
    });
    fx.dialogs->editor().openNew();
    QStringList expected{message("The file notes.png is not a JPEG, PNG or BMP picture."),
                         message("The file huge.jpg is too large for a photo (more than 20 MB).")};
    if (!QFileInfo(locked).isReadable()) // root reads it anyway
        expected << message("The file locked.png cannot be read.");
    QCOMPARE(script.said, expected);
    // The photo name is the file's base name in upper case with the space dropped.
    QCOMPARE(field, QStringLiteral("MYMOJITO"));
    // The picture is stored as JPEG in the own directory even though a PNG was chosen.
    QImageReader stored(QString::fromStdString(fx.ctx.dirs.own) + QStringLiteral("MYMOJITO.JPG"));
    QCOMPARE(stored.format(), QByteArray("jpeg"));
    // 140 x 105 of picture between black bands: the view shows it unstretched.
    const QImage shown = stored.read();
    // Worked: 400 by 300 scaled to a width of 140 gives 105 rows, which leaves 95 rows of black
    // split above and below. Rows 10 and 190 fall in the bands, and row 100 falls in the picture.
    QCOMPARE(shown.size(), QSize(140, 200));
    const std::pair<int, QColor> rows[] = {{10, Qt::black}, {100, Qt::red}, {190, Qt::black}};
    for (const auto &[y, colour] : rows) {
        const QColor c = shown.pixelColor(70, y);
        // A tolerance of 24 per channel absorbs JPEG compression noise.
        QVERIFY2(std::abs(c.red() - colour.red()) < 24 && std::abs(c.green() - colour.green()) < 24
                     && std::abs(c.blue() - colour.blue()) < 24,
                 qPrintable(QString::number(y)));
    }
}

void MaintenanceDialogsTest::ingredientListAddsEditsAndProtects()
{
    MaintenanceFixture fx;
    ModalScript script(*fx.messages);
    IngredientListDialog &list = fx.dialogs->ingredients();
    const QString editor = QStringLiteral("TZutatEditDialog");
    const QString dialog = QStringLiteral("TZutatenListeDialog");
    // Three handlers for the list and two for the editor are taken in turn as the list returns
    // after each editor closes.
    script.on(dialog, [](QWidget &d) { click(d, "hinzubutton"); });
    script.on(editor, [](QWidget &e) {
        type(e, "NameEdit", QStringLiteral("White Rum")); // taken, in another case
        // The typed "5x2" is stored as 52, as the check of Sloe Gin shows. The first OK is refused
        // because the name is taken, and the second saves.
        type(e, "MinAlkEdit", QStringLiteral("5x2"));
        click(e, "OkButton");
        type(e, "NameEdit", QStringLiteral("Sloe Gin"));
        click(e, "OkButton");
    });
    script.on(dialog, [](QWidget &d) {
        choose(d, QStringLiteral("white rum"));
        click(d, "bearbeitenButton");
    });
    script.on(editor, [](QWidget &e) {
        // Two recipes use white rum, so the change is confirmed by a question that the first
        // queued answer, mrYes, accepts.
        type(e, "MinAlkEdit", QStringLiteral("100"));
        click(e, "OkButton");
    });
    script.on(dialog, [](QWidget &d) {
        // The egg is refused because only ingredients the user added can be deleted. The Sloe Gin
        // question gets mrNo, so it is kept and found under code 400.
        choose(d, QStringLiteral("egg"));
        click(d, "LoeschenButton");
        choose(d, QStringLiteral("Sloe Gin"));
        click(d, "LoeschenButton");
        click(d, "AbbrechenButton");
    });
    script.answers = {mrYes, mrNo};
    list.exec();
    QVERIFY(list.changed());
    QCOMPARE(script.said,
             (QStringList{message("An ingredient with this name already exists."),
                          question("2 recipes require this ingredient.\nDo you want to save your changes?"),
                          message("Future recipe updates could require this ingredient.\n\nTherefore, you can only "
                                  "delete ingredients which you have added."),
                          question("Do you really want to delete the ingredient 'Sloe Gin'?")}));
    IngredientTable &zu = fx.ctx.database.ingredients();
    QVERIFY(zu.seekCode(400));
    QCOMPARE(QString::fromStdString(zu.name()), QStringLiteral("Sloe Gin"));
    QCOMPARE(zu.alkohol(), 52);
    QVERIFY(zu.seekCode(1));
    QCOMPARE(zu.alkohol(), 100);
    // Worked: 400 / 6 = 66.7, stored as 67.
    QCOMPARE(fx.recipeAt(1).alk, 67); // recomputed: 4 cl at 100 proof in 6 cl
}

void MaintenanceDialogsTest::categoryAndFlavorLists()
{
    MaintenanceFixture fx;
    ModalScript script(*fx.messages);
    const QString names = QStringLiteral("TKatEditDialog");
    script.on(QStringLiteral("TKategorieListeDialog"), [](QWidget &d) { click(d, "hinzubutton"); });
    script.on(names, [](QWidget &n) {
        // The name is trimmed and saved as "Tiki".
        type(n, "Edit", QStringLiteral("  Tiki  "));
        click(n, "OkButton");
    });
    script.on(QStringLiteral("TKategorieListeDialog"), [](QWidget &d) {
        // No answers are queued, and Fizz is deleted.
        choose(d, QStringLiteral("Fizz"));
        click(d, "LoeschenButton");
        // Sour is used by two drinks, so the rename asks first and then goes ahead.
        choose(d, QStringLiteral("Sour"));
        click(d, "bearbeitenButton");
    });
    script.on(names, [](QWidget &n) {
        type(n, "Edit", QStringLiteral("Sours"));
        click(n, "OkButton");
    });
    script.on(QStringLiteral("TKategorieListeDialog"), [](QWidget &d) {
        // Sours cannot be deleted, because its two drinks keep it in use.
        choose(d, QStringLiteral("Sours"));
        click(d, "LoeschenButton");
        click(d, "AbbrechenButton");
    });
    fx.dialogs->categories().exec();
    QVERIFY(fx.dialogs->categories().changed());
    QCOMPARE(script.said, (QStringList{question("Do you really want to delete the category 'Fizz'?"),
                                       question("2 drinks have been assigned the category 'Sour'. Do you really want to "
                                                "rename it?"),
                                       message("The category \"Sours\" cannot be deleted as there are 2 drinks which "
                                               "use it.")}));
    // In the file written here, Fizz's slot stays as "~" and Tiki follows it rather than taking
    // that slot.
    QVERIFY(storeNameLists(fx.ctx, NameListKind::Categories).ok());
    QCOMPARE(readCategoryLists(fx.ctx.dirs.data + "KA.DAT").categories,
             (std::vector<std::string>{"Sours", "Highball", "~", "Tiki"}));
    QCOMPARE(fx.ctx.pickLists.editorCategories.size(), 4u); // "(no classification)" and three names

    script.said.clear();
    // dry is used by two drinks, so deleting it is refused and the list reports no change.
    script.on(QStringLiteral("TGeschmackListeDialog"), [](QWidget &d) {
        QCOMPARE(entries(d, "ListBox"), (QStringList{QStringLiteral("fruity"), QStringLiteral("dry")}));
        choose(d, QStringLiteral("dry"));
        click(d, "LoeschenButton");
        click(d, "AbbrechenButton");
    });
    fx.dialogs->flavors().exec();
    QVERIFY(!fx.dialogs->flavors().changed());
    QCOMPARE(script.said, QStringList{message("You cannot delete the flavor type 'dry'.\n2 drinks have this assignment.")});
}

void MaintenanceDialogsTest::garnishListReusesDeletedRecords()
{
    MaintenanceFixture fx;
    ModalScript script(*fx.messages);
    const QString list = QStringLiteral("TDekoListeDialog");
    // Cherry is deleted first, so the garnish added next can take over its record.
    script.on(list, [](QWidget &d) {
        choose(d, QStringLiteral("Cherry"));
        click(d, "LoeschenButton");
        click(d, "hinzubutton");
    });
    script.on(QStringLiteral("TDekoEditDialog"), [](QWidget &e) {
        type(e, "NameEdit2", QStringLiteral("Mint sprig"));
        child<QPlainTextEdit>(e, "Memo")->setPlainText(QStringLiteral("Slap it first."));
        click(e, "OkButton");
    });
    script.on(list, [](QWidget &d) {
        choose(d, QStringLiteral("Lime wheel"));
        click(d, "LoeschenButton");
        click(d, "AbbrechenButton");
    });
    fx.dialogs->garnishes().exec();
    QCOMPARE(script.said, (QStringList{question("Do you really want to delete the selected garnish?"),
                                       message("This garnish cannot be deleted as 2 recipes use it.")}));
    xbase::Table &de = fx.ctx.database.garnishes().table();
    // The count stays at 2: Mint sprig went into Cherry's record 2, which is no longer marked
    // deleted. Lime wheel is still in use and is refused.
    QCOMPARE(de.recordCount(), 2u);
    QVERIFY(de.go(2));
    QVERIFY(!de.deleted());
    QCOMPARE(fx.ctx.database.garnishes().read(), (Entry{"Mint sprig", "Slap it first.", ""}));
}

void MaintenanceDialogsTest::readOnlyModeShowsTheNoticeAndWritesNothing()
{
    // In read-only mode every write attempt must end in the read-only notice.
    MaintenanceFixture fx(true);
    const QByteArray before = fx.dataHash();
    ModalScript script(*fx.messages);
    const char *lists[] = {"TZutatenListeDialog", "TKategorieListeDialog", "TGeschmackListeDialog", "TDekoListeDialog",
                           "TRListeDialog"};
    for (const char *name : lists)
        script.on(QString::fromLatin1(name), [](QWidget &d) {
            for (const char *b : {"hinzubutton", "bearbeitenButton", "LoeschenButton"})
                click(d, b);
            click(d, "AbbrechenButton");
        });
    for (QDialog *d : std::initializer_list<QDialog *>{&fx.dialogs->ingredients(), &fx.dialogs->categories(),
                                                       &fx.dialogs->flavors(), &fx.dialogs->garnishes(),
                                                       &fx.dialogs->recipes()})
        d->exec();
    script.on(QStringLiteral("TReditdialog"), [](QWidget &d) {
        click(d, "fotobutton");
        type(d, "NameEdit", QStringLiteral("Anything"));
        addLine(d, QStringLiteral("whi"), QStringLiteral("4"));
        click(d, "OkButton");
    });
    QCOMPARE(fx.dialogs->editor().openNew(), RecipeEditorDialog::Outcome::Refused);
    // Five lists with three buttons each make 15 notices, plus two from the editor: the photo
    // button and OK. openNew reports Refused.
    QCOMPARE(script.said.size(), 5 * 3 + 2);
    for (const QString &said : script.said)
        QVERIFY2(said.startsWith(QStringLiteral("Message|The data files in")) && said.contains(QStringLiteral("are read-only")), qPrintable(said));
    QCOMPARE(fx.dataHash(), before);
    // No photo file is written to the own directory either.
    QCOMPARE(QDir(QString::fromStdString(fx.ctx.dirs.own)).entryList(QDir::Files), QStringList());
}

// Every maintenance window keeps its controls off the frame's caption,
// its right rail and its bottom edge.
void MaintenanceDialogsTest::controlsStayInsideTheFrame()
{
    MaintenanceFixture fx;
    QStringList seen, outside;
    // The fixture creates every maintenance window as a top-level SkinnedDialog; the message
    // window and the progress window are left out.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<SkinnedDialog *>(w);
            d && d != fx.messages.get() && static_cast<QWidget *>(d) != fx.progress.get()) {
            seen << d->objectName();
            // outsideClientArea lists the controls that stray outside the client area, and none
            // may do so.
            outside << outsideClientArea(*d);
        }
    // topLevelWidgets gives no fixed order, so the names are sorted before they are compared.
    seen.sort();
    QCOMPARE(seen, (QStringList{"TDekoEditDialog", "TDekoListeDialog", "TGeschmackListeDialog", "TKatEditDialog",
                                "TKategorieListeDialog", "TRListeDialog", "TReditdialog", "TZutatEditDialog",
                                "TZutatenListeDialog"}));
    QCOMPARE(outside, QStringList());
}

QTEST_MAIN(MaintenanceDialogsTest)
#include "MaintenanceDialogsTest.moc"
