// Tests of recipe view interaction: clicks, hand cursor, word lookups, low-colour photo.
#include "ProgramFixture.h"

#include "MainWindowParts.h"
#include "core/view/RecipeText.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/RecipeView.h"
#include "gui/mainwindow/ViewInteraction.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QWheelEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarvo;
using Opens = ViewInteraction::Opens;

namespace {

// What a click opened, read while the modal box was up.
struct Opened {
    bool opened = false;
    Opens what{};
    int number = 0;
    QString title;   // window title of the modal box
    QString heading; // its nameLabel, or the message text
    QString text;    // its textMemo
    QColor photo;    // the main window's photo meanwhile
};

// Codes: 1 white rum, 2 lime juice, 3 crushed ice, 4 egg; garnish record 1
// "Lime wheel"; categories Sour, Highball; flavors fruity, dry.
const std::string kInstructions =
    "Shake the rum with limes, then add Eggs and strain into Sours glasses. Finish with a lime, or two.";

class Session {
public:
    explicit Session(bool lowColour = false)
    {
        tarvo::Recipe sour = ProgramFixture::recipe("Daiquiri Sour", {{1, 4}, {2, 2}, {4, 1}}, kInstructions);
        sour.l1 = 3;
        sour.gesch = 1;
        sour.deko = 1;
        tarvo::Recipe highball = ProgramFixture::recipe("Rum Highball", {{1, 4}}, "Stir.");
        highball.kat = 2;
        fx.addRecipes({sour, highball});
        fx.addTerms({{"Shake", "To mix with ice in a closed shaker.", ""},
                     {"Sours", "Drinks of spirit, citrus and sugar.", ""},
                     {"Muddle", "To crush fruit or herbs in the glass.", ""}});
        ProgramFixture::picture(QSize(140, 200), Qt::magenta).save(fx.qdata() + QStringLiteral("DEF16.BMP"));
        if (lowColour)
            qputenv("TARVO_COLOR_DEPTH", "8");
        StartOptions options;
        options.executableDir = fx.dir.path();
        options.settingsFile = fx.settingsFile();
        options.message = [](const QString &, const QString &) {};
        program = Program::start(options);
        qunsetenv("TARVO_COLOR_DEPTH");
        if (!program)
            return;
        Options &o = program->context().options;
        o.blockInstructions = 0; // words then stand where their prefix ends
        o.centerIngredients = 0;
        o.markTerms = 1;
        o.liquidUnitFactor = 1;
        program->show();
        exposed = QTest::qWaitForWindowExposed(&main());
    }

    MainWindow &main() { return program->mainWindow(); }
    RecipeTextArea *area() { return viewOf(main())->textArea; }
    const view::RecipeText &text() { return viewOf(main())->text(); }
    const view::TextLayout &layout() { return viewOf(main())->shownLayout(); }

    // Applies the options, selects list entry `index` and paints the view.
    bool showRecipe(int index)
    {
        if (!exposed)
            return false;
        main().reapplyOptions(false);
        listOf(main())->select(index);
        main().showCurrentAgain();
        area()->repaint();
        return layout().lastDrawn >= 0;
    }

    // The middle of line `line` as drawn, at x.
    QPoint linePoint(int line, int x)
    {
        const view::DrawnLine *drawn = layout().drawn(line);
        return drawn ? QPoint(x, drawn->top + drawn->height / 2) : QPoint(x, -1);
    }

    // A point inside `word` of the instructions (its first occurrence).
    QPoint wordPoint(const std::string &word)
    {
        const view::TextWidth width = widthIn(viewOf(main())->settings().font);
        for (int line = text().firstInstructionLine; line <= layout().lastDrawn; ++line) {
            const std::string &t = text().lines[line].text;
            const std::size_t at = (" " + t + " ").find(" " + word + " ");
            if (at != std::string::npos)
                return linePoint(line, view::kTextMargin + width(t.substr(0, at)) + width(word) / 2);
        }
        return {-1, -1};
    }

    bool handAt(const QPoint &p)
    {
        QTest::mouseMove(area(), p);
        return area()->testAttribute(Qt::WA_SetCursor)
               && area()->cursor().shape() == lowerPanelOf(main())->handCursor().shape();
    }

    // Clicks at `p` and closes whatever opens modally, noting what it was.
    Opened click(const QPoint &p) { return press([&] { QTest::mouseClick(area(), Qt::LeftButton, {}, p); }); }

    // A quick second press, which the window system reports as a double click.
    Opened doubleClick(const QPoint &p)
    {
        return press([&] {
            QMouseEvent event(QEvent::MouseButtonDblClick, p, area()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(area(), &event);
        });
    }

    Opened press(const std::function<void()> &send)
    {
        Opened result;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            closer.stop();
            result.title = modal->windowTitle();
            if (auto *message = qobject_cast<MessageDialog *>(modal))
                result.heading = message->textLabel()->text();
            else if (auto *label = modal->findChild<QLabel *>(QStringLiteral("Namelabel")))
                result.heading = label->text();
            if (auto *memo = modal->findChild<QPlainTextEdit *>(QStringLiteral("Ausgabememo")))
                result.text = memo->toPlainText();
            else if (auto *consumed = modal->findChild<QListWidget *>(QStringLiteral("SuffListbox")))
                for (int i = 0; i < consumed->count(); ++i)
                    result.text += consumed->item(i)->text() + QLatin1Char('\n');
            result.photo = viewOf(main())->photoLabel->pixmap().toImage().pixelColor(70, 100);
            modal->reject();
        });
        const auto connection = QObject::connect(interactionOf(main()), &ViewInteraction::opening,
                                                 [&](Opens what, int number) {
                                                     result.opened = true;
                                                     result.what = what;
                                                     result.number = number;
                                                 });
        // Running from the start, it also closes a box that opened unannounced.
        closer.start();
        send();
        closer.stop();
        QObject::disconnect(connection);
        return result;
    }

    ProgramFixture fx;
    std::unique_ptr<Program> program;
    bool exposed = false;
};

} // namespace

class ViewInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void clicksOpenWhatEachLineLeadsTo();
    void handCursorOverClickableLines();
    void wordsAreLookedUpAmongIngredientsAndTerms();
    void categoryWithoutTermShowsTheMessage();
    void scrolledViewHitsTheLinesDrawnAtThePoint();
    void wheelAndTouchpadScrollTheView();
    void lowColourScreenSwapsThePhotoAroundTheBoxes();
};

void ViewInteractionTest::clicksOpenWhatEachLineLeadsTo()
{
    Session s;
    QVERIFY(s.program);
    QVERIFY(s.showRecipe(0));
    const view::RecipeText &t = s.text();
    // white rum, lime juice, egg; separator; rating; alcohol; category; flavor; garnish; quantity
    QCOMPARE(t.lastIngredientLine, 2);
    QCOMPARE(t.garnishLine, 8);

    const struct {
        int line, x;
        bool opens;
        Opens what;
        int number;
        QString title, heading;
    } cases[] = {
        {0, 30, true, Opens::IngredientInfo, 1, "Ingredients info", "white rum"},
        {1, 600, true, Opens::IngredientInfo, 2, "Ingredients info", "lime juice"}, // right of its text
        {2, 30, true, Opens::IngredientInfo, 4, "Ingredients info", "egg"},
        {3, 30, false, {}, 0, {}, {}},  // separator
        {4, 30, false, {}, 0, {}, {}},  // rating
        {5, 600, true, Opens::BacAssistant, 1, "BAC Assistant", {}}, // record 1, the shown drink
        {6, 600, true, Opens::DictionaryEntry, 2, "Barman's Dictionary", "Sours"},
        {7, 30, false, {}, 0, {}, {}},  // flavor
        {8, 30, true, Opens::GarnishInfo, 1, "Garnish", "Lime wheel"},
        {9, 600, true, Opens::QuantityCalculator, 0, "Calculate Quantity", {}},
        {10, 30, false, {}, 0, {}, {}}, // the empty line before the instructions
    };
    for (const auto &c : cases) {
        const Opened o = s.click(s.linePoint(c.line, c.x));
        QVERIFY2(o.opened == c.opens, qPrintable(QStringLiteral("line %1").arg(c.line)));
        if (!c.opens) {
            QVERIFY(o.title.isEmpty());
            continue;
        }
        QCOMPARE(o.what, c.what);
        QCOMPARE(o.number, c.number);
        QCOMPARE(o.title, c.title);
        if (!c.heading.isEmpty())
            QCOMPARE(o.heading, c.heading);
    }
    // The boxes show the record's text too; the BAC assistant starts with a glass of the drink (4 + 2 cl).
    QCOMPARE(s.click(s.linePoint(5, 600)).text, QStringLiteral("6 cl Daiquiri Sour\n"));
    QCOMPARE(s.click(s.linePoint(8, 30)).text, QStringLiteral("A thin round of lime."));
    QCOMPARE(s.click(s.linePoint(6, 30)).text, QStringLiteral("Drinks of spirit, citrus and sugar."));
    const Opened twice = s.doubleClick(s.linePoint(8, 30));
    QCOMPARE(twice.what, Opens::GarnishInfo);
    QCOMPARE(twice.title, QStringLiteral("Garnish"));
    // Above the first line and below the last drawn one nothing is hit.
    QVERIFY(!s.click(QPoint(30, 5)).opened);
    QVERIFY(!s.click(QPoint(30, s.area()->height() - 2)).opened);
}

void ViewInteractionTest::handCursorOverClickableLines()
{
    Session s;
    QVERIFY(s.program);
    QVERIFY(s.showRecipe(0));
    const view::TextLayout &drawn = s.layout();
    QVERIFY(drawn.drawn(0) && drawn.drawn(8));
    const int rumRight = drawn.drawn(0)->right;
    const int garnishRight = drawn.drawn(8)->right;
    QVERIFY(!drawn.terms.empty());
    const view::TermHit shake = drawn.terms.front();

    const struct {
        QPoint at;
        bool hand;
    } cases[] = {
        {s.linePoint(0, view::kTextMargin + 1), true},
        {s.linePoint(0, rumRight + 5), false},       // right of the ingredient's text
        {s.linePoint(3, 30), false},                 // separator
        {s.linePoint(4, 30), false},                 // rating
        {s.linePoint(5, s.area()->width() - 5), true}, // alcohol: the whole row
        {s.linePoint(6, 2), true},                   // category
        {s.linePoint(7, 30), false},                 // flavor
        {s.linePoint(8, garnishRight - 1), true},
        {s.linePoint(8, garnishRight + 5), false},
        {s.linePoint(9, s.area()->width() - 5), true}, // quantity
        {QPoint(shake.left + 1, shake.top + 1), true}, // a marked term
        {s.wordPoint("rum"), false},
        {QPoint(30, 5), false},
    };
    for (const auto &c : cases)
        QVERIFY2(s.handAt(c.at) == c.hand, qPrintable(QStringLiteral("at %1,%2").arg(c.at.x()).arg(c.at.y())));

    // Without term marking the terms are plain words.
    s.program->context().options.markTerms = 0;
    QVERIFY(s.showRecipe(0));
    QVERIFY(!s.handAt(QPoint(shake.left + 1, shake.top + 1)));
    QVERIFY(s.handAt(s.linePoint(0, view::kTextMargin + 1)));
}

void ViewInteractionTest::wordsAreLookedUpAmongIngredientsAndTerms()
{
    Session s;
    QVERIFY(s.program);
    QVERIFY(s.showRecipe(0));
    const QString none = QStringLiteral("No additional information found.");
    const struct {
        std::string word;
        Opens what;
        int number;
        QString heading;
    } cases[] = {
        {"Shake", Opens::DictionaryEntry, 1, "Shake"},      // a marked term
        {"Sours", Opens::DictionaryEntry, 2, "Sours"},
        {"limes,", Opens::Message, 0, none},                 // no name is "lime" or "limes"
        {"lime,", Opens::Message, 0, none},                  // "lime juice" is more than the word
        {"Eggs", Opens::IngredientInfo, 4, "egg"},           // the plural of a whole name
        {"rum", Opens::Message, 0, none},                    // "white rum" does not begin with it
        {"glasses.", Opens::Message, 0, none},
    };
    for (const auto &c : cases) {
        const QPoint p = s.wordPoint(c.word);
        QVERIFY2(p.y() >= 0, c.word.c_str());
        const Opened o = s.click(p);
        QVERIFY2(o.opened, c.word.c_str());
        QCOMPARE(o.what, c.what);
        QCOMPARE(o.number, c.number);
        QCOMPARE(o.heading, c.heading);
    }
    // Words of fewer than three characters and the room right of a line's
    // last word look nothing up.
    QVERIFY(!s.click(s.wordPoint("a")).opened);
    QVERIFY(!s.click(s.linePoint(s.text().lastLine, s.area()->width() - 3)).opened);

    // With term marking off a term is still found through the word lookup.
    s.program->context().options.markTerms = 0;
    QVERIFY(s.showRecipe(0));
    QVERIFY(s.layout().terms.empty());
    const Opened shake = s.click(s.wordPoint("Shake"));
    QCOMPARE(shake.what, Opens::DictionaryEntry);
    QCOMPARE(shake.heading, QStringLiteral("Shake"));
}

void ViewInteractionTest::categoryWithoutTermShowsTheMessage()
{
    Session s;
    QVERIFY(s.program);
    QVERIFY(s.showRecipe(1)); // Rum Highball: no term begins with "Highball"
    const Opened o = s.click(s.linePoint(s.text().categoryLine, 30));
    QVERIFY(o.opened);
    QCOMPARE(o.what, Opens::Message);
    QCOMPARE(o.title, QStringLiteral("Message"));
    QCOMPARE(o.heading, QStringLiteral("The Barman's Dictionary contains no\ninformation about this category."));
}

void ViewInteractionTest::scrolledViewHitsTheLinesDrawnAtThePoint()
{
    Session s;
    QVERIFY(s.program);
    // A short window, so that the text scrolls.
    s.main().resize(700, 430);
    QVERIFY(s.showRecipe(0));
    QTRY_VERIFY(s.layout().lastDrawn < s.text().lastLine);
    const QPoint top = s.linePoint(0, 30);
    QCOMPARE(s.click(top).what, Opens::IngredientInfo);

    // Hold the scroll-down button until the alcohol line is at the top.
    const int target = s.text().alcoholLine;
    LowerPanel *panel = lowerPanelOf(s.main());
    QTest::mousePress(panel, Qt::LeftButton, {}, panel->scrollDownRect().center());
    QElapsedTimer waited;
    waited.start();
    while (s.text().scrollOffset < target && waited.elapsed() < 5000)
        QTest::qWait(2);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->scrollDownRect().center());
    QCOMPARE(s.text().scrollOffset, target);

    const Opened o = s.click(top);
    QVERIFY(o.opened);
    QCOMPARE(o.what, Opens::BacAssistant);
    QCOMPARE(s.click(s.linePoint(s.text().categoryLine, 30)).heading, QStringLiteral("Sours"));
    QVERIFY(s.handAt(top));
}

void ViewInteractionTest::wheelAndTouchpadScrollTheView()
{
    Session s;
    QVERIFY(s.program);
    s.main().resize(700, 430); // short, so that the text scrolls
    QVERIFY(s.showRecipe(0));
    QTRY_VERIFY(s.layout().lastDrawn < s.text().lastLine);
    const int perNotch = QApplication::wheelScrollLines();
    QVERIFY(perNotch > 0);
    const auto wheel = [&](int delta) {
        const QPoint at = s.area()->rect().center();
        QWheelEvent event(at, s.area()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(s.area(), &event);
    };
    // One notch down scrolls the desktop's lines, as far as the text goes.
    wheel(-120);
    const int afterNotch = s.text().scrollOffset;
    QVERIFY(afterNotch > 0);
    QVERIFY(afterNotch <= perNotch);
    // Upwards never goes above the first line.
    wheel(120);
    wheel(120);
    QCOMPARE(s.text().scrollOffset, 0);
    // Touchpad steps smaller than a line add up.
    const int step = 120 / perNotch / 4 + 1; // a quarter line and a bit
    for (int i = 0; i < 3; ++i)
        wheel(-step);
    QCOMPARE(s.text().scrollOffset, 0);
    wheel(-step);
    QCOMPARE(s.text().scrollOffset, 1);
    // Scrolled down as far as it goes, the last line is drawn.
    for (int i = 0; i < 40; ++i)
        wheel(-120);
    QCOMPARE(s.layout().lastDrawn, s.text().lastLine);
}

void ViewInteractionTest::lowColourScreenSwapsThePhotoAroundTheBoxes()
{
    Session s(true);
    QVERIFY(s.program);
    QVERIFY(s.program->context().lowColour());
    QVERIFY(s.showRecipe(0));
    QLabel *photo = viewOf(s.main())->photoLabel;
    QCOMPARE(photo->pixmap().toImage().pixelColor(70, 100), QColor(Qt::gray)); // DEFAULT.BMP
    for (int line : {0, 6, 8}) { // ingredient, category term, garnish
        const Opened o = s.click(s.linePoint(line, 30));
        QVERIFY(o.opened);
        QCOMPARE(o.photo, QColor(Qt::magenta));
        QCOMPARE(photo->pixmap().toImage().pixelColor(70, 100), QColor(Qt::gray));
    }
    // The message and the quantity calculator show no pictures.
    const Opened quantity = s.click(s.linePoint(s.text().quantityLine, 30));
    QCOMPARE(quantity.what, Opens::QuantityCalculator);
    QCOMPARE(quantity.photo, QColor(Qt::gray));
}

QTEST_MAIN(ViewInteractionTest)
#include "ViewInteractionTest.moc"
