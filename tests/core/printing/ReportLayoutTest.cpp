// Page set-up and the element rectangles of both reports.
#include "core/printing/ReportLayout.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvo;
using namespace tarvo::printing;

namespace {

// Millimetres computed in different orders agree to far below a printer dot.
#define EXPECT_MM(a, b) EXPECT_NEAR(a, b, 1e-6)

// Round numbers instead of real fonts: a line is 0.4 mm per point high, a
// character 0.2 mm per point wide.
class FakeMetrics final : public TextMetrics {
public:
    // Each line is 0.4 mm per point high, so a 16 pt line is 6.4 mm and the 24 pt name is 9.6 mm.
    double lineHeight(const FontSpec &f) const override { return f.points * 0.4; }
    double width(const std::string &text, const FontSpec &f) const override
    {
        // Counts bytes of the std::string, so every byte is one character; five bytes at 16 pt
        // give 5 × 16 × 0.2 = 16 mm.
        return double(text.size()) * f.points * 0.2;
    }
    double wrappedHeight(const std::string &text, const FontSpec &f, double w) const override
    {
        // The number of lines is the unwrapped width divided by the box width, rounded up; for
        // example 100 characters at 10 pt are 200 mm, and in an 80 mm box that is ceil(2.5) = 3
        // lines of 4 mm, so 12 mm. Empty text gives zero height.
        return std::ceil(width(text, f) / w) * lineHeight(f);
    }
};

// One shared instance is passed to every layout call in this file, so all expected millimetres
// follow from the round factors above.
const FakeMetrics metrics;

// Builds a one-card record with a fixed name, photo id, category, strength and quantity. An empty
// s4 or s3 is how the layout tests get a card without the flavour (LGes) or garnish (LDek) row.
// The ingredient lines are numbered from 1.
PrintRecord card(int ingredients, bool flavor, bool garnish, std::string memo = "Stir.")
{
    PrintRecord r;
    r.name = "Caf\xE9 Royal";
    // The same id is expected as the QBild element's text and is the name CardPhotoPath looks up.
    r.bild = "523";
    r.s1 = "Hot drinks";
    r.s2 = "30 pr.";
    r.s3 = garnish ? "Cherry" : "";
    r.s4 = flavor ? "sweet" : "";
    r.s5 = "3 oz.";
    for (int i = 0; i < ingredients; ++i)
        r.lines.push_back("1 oz.  Ingredient " + std::to_string(i + 1));
    r.memo = std::move(memo);
    return r;
}

// Records a non-fatal failure naming the id when the element is missing. It then returns a
// default-constructed static Element, so the caller's rect and font reads still run without a null
// dereference.
const Element &at(const ReportPage &page, const std::string &id)
{
    const Element *e = page.find(id);
    EXPECT_NE(e, nullptr) << id;
    static const Element none;
    return e ? *e : none;
}

TEST(PageSetupTest, EveryRowOfTheTable)
{
    // Each row is a request (paper, orientation, centred feed) and the expected sheet, landscape
    // flag, paper size, four margins and band. In every row the band width is the paper width
    // minus both side margins. The band height is one millimetre less than the paper height minus
    // top and bottom; for A4 portrait that is 297 − 15 − 15 − 1 = 266. A5 is always laid out on an
    // A4 sheet that is not turned. A centred feed only changes A5 portrait, splitting 210 − 118.5
    // = 91.5 mm into two 45.75 mm side margins.
    struct Row {
        Paper paper;
        Orientation orientation;
        bool centred;
        Paper sheet;
        bool landscape;
        double w, h, top, bottom, left, right, bandW, bandH;
    } rows[] = {
        {Paper::Letter, Orientation::Portrait, false, Paper::Letter, false, 215.9, 279.4, 15, 15, 15, 15, 185.9, 248.4},
        {Paper::Letter, Orientation::Landscape, false, Paper::Letter, true, 279.4, 215.9, 15, 15, 15, 15, 249.4, 184.9},
        {Paper::Legal, Orientation::Portrait, false, Paper::Legal, false, 215.9, 355.6, 15, 15, 15, 15, 185.9, 324.6},
        {Paper::Legal, Orientation::Landscape, false, Paper::Legal, true, 355.6, 215.9, 15, 15, 15, 15, 325.6, 184.9},
        {Paper::A4, Orientation::Portrait, false, Paper::A4, false, 210, 297, 15, 15, 15, 15, 180, 266},
        {Paper::A4, Orientation::Landscape, false, Paper::A4, true, 297, 210, 15, 15, 15, 15, 267, 179},
        {Paper::A5, Orientation::Landscape, false, Paper::A4, false, 210, 297, 15, 163.5, 15, 15, 180, 117.5},
        {Paper::A5, Orientation::Landscape, true, Paper::A4, false, 210, 297, 15, 163.5, 15, 15, 180, 117.5},
        {Paper::A5, Orientation::Portrait, true, Paper::A4, false, 210, 297, 15, 102, 45.75, 45.75, 118.5, 179},
        {Paper::A5, Orientation::Portrait, false, Paper::A4, false, 210, 297, 15, 102, 15, 76.5, 118.5, 179},
    };
    for (const Row &r : rows) {
        // Enums are printed as integers so that a failing row can be told apart from the others.
        SCOPED_TRACE(::testing::Message() << int(r.paper) << "/" << int(r.orientation) << "/" << r.centred);
        const PageGeometry g = PageSetup(r.paper, r.orientation, r.centred);
        EXPECT_EQ(g.sheet, r.sheet);
        EXPECT_EQ(g.landscape, r.landscape);
        EXPECT_MM(g.paperWidth, r.w);
        EXPECT_MM(g.paperHeight, r.h);
        EXPECT_MM(g.top, r.top);
        EXPECT_MM(g.bottom, r.bottom);
        EXPECT_MM(g.left, r.left);
        EXPECT_MM(g.right, r.right);
        // The band is checked with a tolerance a thousand times tighter than EXPECT_MM.
        EXPECT_NEAR(g.bandWidth, r.bandW, 1e-9);
        EXPECT_NEAR(g.bandHeight, r.bandH, 1e-9);
        // The band fits between the margins.
        EXPECT_LE(g.left + g.bandWidth, g.paperWidth - g.right + 1e-9);
        // Because of the one-millimetre difference, the height check holds with room to spare; the
        // width check holds with equality, which is why the slack is added.
        EXPECT_LE(g.top + g.bandHeight, g.paperHeight - g.bottom + 1e-9);
    }
}

TEST(RecipeCardLayoutTest, PropertiesStackBelowTheIngredients)
{
    // The pitch in these tests is half a millimetre per point, so it is larger than the 0.4
    // mm-per-point line height.
    PrintSettings s; // Letter portrait, text font 16 pt: pitch 8 mm
    const double pitch = 8;
    // quantityBelowCategory is the distance from LKat down to LMen: one pitch plus one more for
    // each of the flavour and garnish rows present, so 24, 8 or 16 mm in the three cases.
    struct Case {
        bool flavor, garnish;
        std::vector<std::string> present, absent;
        double quantityBelowCategory;
    } cases[] = {
        {true, true, {"LGes", "LS4", "LDek", "LS3"}, {}, 3 * pitch},
        {false, false, {}, {"LGes", "LS4", "LDek", "LS3"}, pitch},
        {true, false, {"LGes"}, {"LDek"}, 2 * pitch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flavor << c.garnish);
        const Report report = LayOutRecipeCards({card(3, c.flavor, c.garnish)}, s, metrics);
        ASSERT_EQ(report.pages.size(), 1u);
        const ReportPage &p = report.pages[0];
        // With the name at the 15 mm top margin, LZ1 is expected at 15 + 9.6 + 12 = 36.6 mm.
        const double nameHeight = 24 * 0.4;
        EXPECT_MM(at(p, "LName").rect.top, 15);
        EXPECT_MM(at(p, "LZ1").rect.top, 15 + nameHeight + 1.5 * pitch);
        EXPECT_MM(at(p, "LZ3").rect.top, at(p, "LZ1").rect.top + 2 * pitch);
        // The card has three ingredient lines, so no fourth line element exists.
        EXPECT_EQ(p.find("LZ4"), nullptr);
        // The third line sits two pitches below LZ1; the strength label follows 2.5 pitches later,
        // so it is 36 mm below LZ1 in all.
        EXPECT_MM(at(p, "LAlk").rect.top, at(p, "LZ1").rect.top + 4.5 * pitch);
        EXPECT_MM(at(p, "LKat").rect.top, at(p, "LAlk").rect.top + pitch);
        if (c.flavor) {
            EXPECT_MM(at(p, "LGes").rect.top, at(p, "LKat").rect.top + pitch);
        }
        if (c.garnish) {
            EXPECT_MM(at(p, "LDek").rect.top, at(p, "LGes").rect.top + pitch);
        }
        EXPECT_MM(at(p, "LMen").rect.top, at(p, "LKat").rect.top + c.quantityBelowCategory);
        for (const std::string &id : c.present)
            EXPECT_NE(p.find(id), nullptr) << id;
        for (const std::string &id : c.absent)
            EXPECT_EQ(p.find(id), nullptr) << id;
        // Each field stands right of its label, half a pitch apart, at its height.
        const Element &label = at(p, "LAlk");
        // The expected offset assumes an eight-character label: 8 × 16 × 0.2 = 25.6 mm wide, plus
        // a 4 mm half pitch, so the field starts 29.6 mm right of the label.
        EXPECT_MM(at(p, "LS2").rect.left, label.rect.left + 8 * 16 * 0.2 + pitch / 2);
        EXPECT_MM(at(p, "LS2").rect.top, label.rect.top);
        EXPECT_EQ(at(p, "LS5").text, "3 oz.");
        EXPECT_TRUE(label.font.italic);
        EXPECT_TRUE(at(p, "LName").font.bold);
        EXPECT_EQ(at(p, "LName").font.family, "TIMES NEW ROMAN");
        // The instructions start 2.5 pitches below "Quantity:" and run to the band's end.
        const Element &memo = at(p, "LMem");
        // 2.5 pitches is 20 mm below the quantity row.
        EXPECT_MM(memo.rect.top, at(p, "LMen").rect.top + 2.5 * pitch);
        // The memo box ends at the Letter portrait band bottom, 15 + 248.4 = 263.4 mm, whatever
        // its text length.
        EXPECT_MM(memo.rect.bottom(), 15 + 248.4);
        EXPECT_MM(memo.rect.width, 185.9);
    }
}

TEST(RecipeCardLayoutTest, PhotoSizeAndTextStart)
{
    // The photo is 49 × 70 mm on Letter and 35 × 50 mm on A4 and A5. Without entireWidth the memo
    // only gets half the band, 133.5 mm on A4 landscape.
    struct Case {
        Paper paper;
        Orientation orientation;
        bool photo, entireWidth, info;
        double photoW, photoH, memoWidth;
    } cases[] = {
        {Paper::Letter, Orientation::Portrait, true, true, true, 49, 70, 185.9},
        {Paper::A4, Orientation::Landscape, true, false, true, 35, 50, 267 / 2.0},
        {Paper::A5, Orientation::Portrait, true, true, false, 35, 50, 118.5},
        {Paper::Legal, Orientation::Portrait, false, true, false, 0, 0, 185.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.paper) << int(c.orientation) << c.photo << c.entireWidth);
        PrintSettings s;
        s.paper = c.paper;
        s.orientation = c.orientation;
        s.photo = c.photo;
        s.entireWidth = c.entireWidth;
        s.additionalInfo = c.info;
        const Report report = LayOutRecipeCards({card(1, true, true)}, s, metrics);
        const ReportPage &p = report.pages.at(0);
        const PageGeometry &g = report.geometry;
        const Element *photo = p.find("QBild");
        ASSERT_EQ(photo != nullptr, c.photo);
        if (photo) {
            EXPECT_MM(photo->rect.width, c.photoW);
            EXPECT_MM(photo->rect.height, c.photoH);
            // The photo sits in the band's top right corner.
            EXPECT_MM(photo->rect.top, g.top);
            EXPECT_MM(photo->rect.right(), g.left + g.bandWidth);
            EXPECT_EQ(photo->text, "523");
            // Text beside the photo stops before it.
            EXPECT_LE(at(p, "LName").rect.right(), photo->rect.left);
        }
        const double pitch = 8;
        // With a single ingredient line, the block that follows starts 2.5 pitches below LZ1, as
        // it does after the last of several lines.
        const double y0 = at(p, "LZ1").rect.top + 2.5 * pitch; // one line: Z2 is the first empty one
        // Without additional info, the text starts right after the ingredients; with it, the text
        // starts 2.5 pitches below the quantity row.
        double textTop = c.info ? at(p, "LMen").rect.top + 2.5 * pitch : y0;
        // When the text runs under the photo, it may not start within a pitch of the photo's
        // bottom. With a 50 mm photo under a 15 mm margin, any start above 73 mm moves to 15 + 50
        // + 12 = 77 mm.
        if (c.entireWidth && g.top + c.photoH + pitch > textTop)
            textTop = g.top + c.photoH + 1.5 * pitch;
        EXPECT_MM(at(p, "LMem").rect.top, textTop);
        EXPECT_MM(at(p, "LMem").rect.width, c.memoWidth);
        // The strength and category rows only appear with additional info.
        EXPECT_EQ(p.find("LAlk") != nullptr, c.info);
    }
}

TEST(RecipeCardLayoutTest, DinA5CentredFeedUsesA118mmAreaInTheMiddle)
{
    PrintSettings s;
    s.paper = Paper::A5;
    s.orientation = Orientation::Portrait;
    s.centredFeed = true;
    const Report report = LayOutRecipeCards({card(3, true, true)}, s, metrics);
    const ReportPage &p = report.pages.at(0);
    // 45.75 mm is the centred left margin from the A5 portrait row of the PageSetup table, so the
    // band runs from 45.75 to 164.25 mm.
    EXPECT_MM(at(p, "LName").rect.left, 45.75);
    EXPECT_MM(at(p, "QBild").rect.right(), 210 - 45.75);
    EXPECT_MM(at(p, "LMem").rect.width, 118.5);
    EXPECT_MM(at(p, "LMem").rect.left, 45.75);
}

TEST(RecipeCardLayoutTest, OverflowIsCutAtTheBand)
{
    // DIN A5 landscape: a band of 117.5 mm, too short for 20 lines.
    PrintSettings s;
    s.paper = Paper::A5;
    s.orientation = Orientation::Landscape;
    // The second card forces a second page, which shows that each card starts its own page even
    // after an overflowing one.
    const Report report =
        LayOutRecipeCards({card(20, true, true, std::string(5000, 'x')), card(1, false, false)}, s, metrics);
    ASSERT_EQ(report.pages.size(), 2u);
    // The band bottom is 132.5 mm.
    const double bandBottom = 15 + 117.5;
    const ReportPage &p = report.pages[0];
    // Ingredient lines that would reach past the band are left out, while earlier ones stay.
    EXPECT_NE(p.find("LZ10"), nullptr);
    EXPECT_EQ(p.find("LZ20"), nullptr);
    EXPECT_EQ(p.find("LMem"), nullptr); // starts below the band
    // Every element that is kept, not only the text, ends at or above the band bottom.
    for (const Element &e : p.elements)
        EXPECT_LE(e.rect.bottom(), bandBottom + 1e-9) << e.id;
    // A long text on a roomy card is cut at the band too.
    const Report letter = LayOutRecipeCards({card(2, false, false, std::string(50000, 'x'))}, PrintSettings{}, metrics);
    // A memo that would run far past the page is clipped to end exactly at 263.4 mm, the Letter
    // band bottom.
    EXPECT_MM(at(letter.pages.at(0), "LMem").rect.bottom(), 15 + 248.4);
}

// A bar menu entry only needs a name, ingredient lines and an optional comment; all other record
// fields keep their defaults.
PrintRecord entry(const std::string &name, std::vector<std::string> lines, const std::string &memo = {})
{
    PrintRecord r;
    r.name = name;
    r.lines = std::move(lines);
    r.memo = memo;
    return r;
}

// Starts from default settings, so paper, fonts and header are the defaults: Letter portrait with
// a 185.9 mm band.
PrintSettings menu(Separator separator, Alignment alignment = Alignment::Centered)
{
    PrintSettings s;
    s.layout = Layout::BarMenu;
    s.separator = separator;
    s.alignment = alignment;
    return s;
}

// Collects matches page by page in element order. The pointers point into report and stay valid
// only while report does.
std::vector<const Element *> all(const Report &report, const std::string &id)
{
    std::vector<const Element *> out;
    for (const ReportPage &p : report.pages)
        for (const Element &e : p.elements)
            if (e.id == id)
                out.push_back(&e);
    return out;
}

TEST(BarMenuLayoutTest, LineSeparatorNeverOnTheFirstEntryOfAPage)
{
    const std::vector<PrintRecord> entries(40, entry("Mojito", {"Rum, Mint, Lime"}));
    const Report report = LayOutBarMenu(entries, menu(Separator::Line), metrics);
    ASSERT_GE(report.pages.size(), 2u);
    std::size_t names = 0;
    for (const ReportPage &p : report.pages) {
        // LName and Rule elements are gathered in element order, which the checks below expect to
        // alternate, starting with a name.
        std::vector<const Element *> onPage;
        for (const Element &e : p.elements)
            if (e.id == "LName" || e.id == "Rule")
                onPage.push_back(&e);
        ASSERT_FALSE(onPage.empty());
        EXPECT_EQ(onPage.front()->id, "LName"); // no rule above the page's first entry
        for (std::size_t i = 1; i < onPage.size(); i += 2) {
            EXPECT_EQ(onPage[i]->id, "Rule");
            // Each rule is followed by the next entry's name, 18 × 0.2 = 3.6 mm lower.
            EXPECT_MM(onPage[i + 1]->rect.top - onPage[i]->rect.top, 18 * 0.2); // name offset
        }
        // A page of k names has k − 1 rules, so 2k − 1 elements; for example 7 elements give (7 +
        // 1) / 2 = 4 names.
        names += (onPage.size() + 1) / 2;
        // Every page repeats the title and stays inside the margins.
        EXPECT_EQ(at(p, "LTitel").text, "Tarvo Cocktails");
        for (const Element &e : p.elements)
            EXPECT_LE(e.rect.bottom(), 279.4 - 15 + 1e-9) << e.id;
    }
    // The per-page counts add up to every entry, so none is lost or repeated across a page break.
    EXPECT_EQ(names, 40u);
}

TEST(BarMenuLayoutTest, SymbolSeparatorsLeaveOutTheFirstOfEachPage)
{
    const std::vector<PrintRecord> entries(40, entry("Mojito", {"Rum, Mint, Lime"}));
    const Report report = LayOutBarMenu(entries, menu(Separator::Stars), metrics);
    ASSERT_GE(report.pages.size(), 2u);
    for (const ReportPage &p : report.pages) {
        const Element *firstName = p.find("LName");
        ASSERT_NE(firstName, nullptr);
        // The first entry's name moves up to the band's top, with no symbol above.
        const Element *firstSymbol = p.find("LTrenn");
        ASSERT_NE(firstSymbol, nullptr);
        // The page's first symbol lies below its first name, so no symbol stands above the first
        // entry.
        EXPECT_GT(firstSymbol->rect.top, firstName->rect.top);
        EXPECT_EQ(firstSymbol->text, "\u2736");
        EXPECT_EQ(firstSymbol->font.family, kOrnamentFontFamily);
    }
    const Element &title = at(report.pages[0], "LTitel");
    // On the first page, the first name starts 2.2 title heights below the 15 mm top margin.
    EXPECT_MM(all(report, "LName")[0]->rect.top, 15 + title.rect.height * 2.2);
    // Later names sit the offset (0.8 x 16 pt) below their symbol.
    EXPECT_MM(all(report, "LName")[1]->rect.top - all(report, "LTrenn")[0]->rect.top, 16 * 0.8);
}

TEST(BarMenuLayoutTest, EntryHeightsFollowIngredientsAndComment)
{
    PrintSettings s = menu(Separator::None);
    // The pitch is 9 mm.
    const double pitch = 18 * 0.5; // name font 16 + 2 points
    const Report report = LayOutBarMenu({entry("A", {"Rum, Gin, Vodka,", "Lime, Mint"}), entry("B", {"Rum", ""}),
                                         entry("C", {"Rum", "", "*"}, "House special"), entry("D", {})},
                                        s, metrics);
    const auto names = all(report, "LName");
    ASSERT_EQ(names.size(), 4u);
    // Two ingredient lines, then one (empty Z2): the band is 0.8 pitch shorter.
    EXPECT_MM(names[1]->rect.top - names[0]->rect.top, (1.2 + 1.6 + 0.5) * pitch);
    EXPECT_MM(names[2]->rect.top - names[1]->rect.top, (1.2 + 0.8 + 0.5) * pitch);
    // Neither B's empty second line nor C's lines produce a second ingredient element, so only A
    // has one.
    EXPECT_EQ(all(report, "LZutaten2").size(), 1u);
    const Element &memo = *all(report, "LMem").at(0);
    // The comment starts 2.3 pitches (20.7 mm) below C's name.
    EXPECT_MM(memo.rect.top, names[2]->rect.top + (1.2 + 0.8 + 0.3) * pitch);
    EXPECT_EQ(memo.text, "House special");
    EXPECT_EQ(memo.align, TextAlign::Center);
    // A comment adds 0.6 pitch to the entry unless its own bottom is lower. Here max(3.1 × 9 =
    // 27.9, 20.7 + 6.4 = 27.1) gives 27.9 mm.
    EXPECT_MM(names[3]->rect.top - names[2]->rect.top, std::max((1.2 + 0.8 + 0.6 + 0.5) * pitch,
                                                                       (1.2 + 0.8 + 0.3) * pitch + 16 * 0.4));

    // Only the first ingredient line is printed with FirstThree.
    s.ingredients = IngredientSummary::FirstThree;
    const Report three = LayOutBarMenu({entry("A", {"Rum, Gin, Vodka,", "Lime, Mint"})}, s, metrics);
    EXPECT_TRUE(all(three, "LZutaten2").empty());
    // None removes the ingredient lines entirely.
    s.ingredients = IngredientSummary::None;
    const Report none = LayOutBarMenu({entry("A", {"Rum"})}, s, metrics);
    EXPECT_TRUE(all(none, "LZutaten1").empty());
}

TEST(BarMenuLayoutTest, AlignmentNumbersAndHeader)
{
    PrintSettings left = menu(Separator::Rhombs, Alignment::Left);
    left.sequenceNumbers = true;
    const Report numbered = LayOutBarMenu({entry("A", {"Rum"}), entry("B", {"Gin"})}, left, metrics);
    // Numbers use the 18 pt name font: 7.2 mm high, and a four-character column 14.4 + 3.6 = 18 mm
    // wide.
    const double nrHeight = 18 * 0.4;
    const double nrWidth = 4 * 18 * 0.2 + nrHeight / 2;
    const auto nrs = all(numbered, "LNr");
    ASSERT_EQ(nrs.size(), 2u);
    EXPECT_EQ(nrs[0]->text, "1.");
    EXPECT_EQ(nrs[1]->text, "2.");
    const Element &name = *all(numbered, "LName")[0];
    // The name starts 15 + 18 + 3.6 = 36.6 mm from the page edge.
    EXPECT_MM(name.rect.left, 15 + nrWidth + nrHeight / 2);
    EXPECT_EQ(name.align, TextAlign::Left);
    const Element &symbol = *all(numbered, "LTrenn").at(0);
    EXPECT_MM(symbol.rect.left, name.rect.left);
    // The separator is a quarter band wide, 46.475 mm, left-aligned with the name.
    EXPECT_MM(symbol.rect.width, 185.9 / 4);

    // Numbers only with left-justified entries.
    PrintSettings right = menu(Separator::Ornamental, Alignment::Right);
    right.sequenceNumbers = true;
    // A header of blanks counts as no header: no title and no header band.
    right.header = "   ";
    const Report r = LayOutBarMenu({entry("A", {"Rum"}), entry("B", {"Gin"})}, right, metrics);
    EXPECT_TRUE(all(r, "LNr").empty());
    EXPECT_TRUE(all(r, "LTitel").empty());
    EXPECT_MM(all(r, "LName")[0]->rect.top, 15); // no header band
    EXPECT_EQ(all(r, "LName")[0]->align, TextAlign::Right);
    // With right alignment the symbol takes the band's last quarter, starting at 15 + 139.425 =
    // 154.425 mm.
    EXPECT_MM(all(r, "LTrenn").at(0)->rect.left, 15 + 185.9 * 3 / 4);

    PrintSettings longHeader = menu(Separator::None);
    longHeader.header = std::string(80, 'H');
    const Report h = LayOutBarMenu({entry("A", {})}, longHeader, metrics);
    // 80 characters at the title size are wider than the band, so the title box is clamped to the
    // 185.9 mm band.
    EXPECT_MM(all(h, "LTitel").at(0)->rect.width, 185.9);
    // An empty entry list yields no pages, not an empty page with a title.
    EXPECT_TRUE(LayOutBarMenu({}, longHeader, metrics).pages.empty());
}

TEST(CardPhotoPathTest, OwnLibraryAndPlaceholder)
{
    tarvo::testing::TempDir dir;
    dir.write("OWN/MINE.BMP", "b");
    dir.write("PIC/05/523.JPG", "j");
    dir.write("DATA/DEFAULT.BMP", "d");
    const std::string own = dir.dir() + "OWN/", pic = dir.dir() + "PIC/", data = dir.dir() + "DATA/";
    // A leading minus selects the own library; the rest of the id names a BMP file there.
    EXPECT_EQ(CardPhotoPath("-MINE", own, pic, data), own + "MINE.BMP");
    // A numeric id is found in a subfolder of the picture library, as laid out above.
    EXPECT_EQ(CardPhotoPath("523", own, pic, data), pic + "05/523.JPG");
    // Missing own or numbered files, non-numeric ids and an empty id all fall back to the
    // placeholder in the data folder.
    for (const std::string bild : {"-GONE", "524", "e", ""})
        EXPECT_EQ(CardPhotoPath(bild, own, pic, data), data + "DEFAULT.BMP") << bild;
}

} // namespace
