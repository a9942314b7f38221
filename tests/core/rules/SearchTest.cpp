// Search criteria: filter expressions, alcohol fields, saved slots and the search run.
#include "core/rules/Search.h"

#include "../support/Fixture.h"
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;
using tarvo::testing::FixtureDatabase;
using tarvo::testing::cells;
using tarvo::testing::fixture;

namespace {

// Alcohol unit numbers passed to DefaultCriteria and to the field helpers.
constexpr int kProof = 1;
constexpr int kPercent = 2;

// One FilterExpression case: a description, the edits to the default criteria, the unit and the
// expected expression text.
struct ExpressionCase {
    const char *what;
    std::function<void(SearchCriteria &)> set;
    int unit;
    std::string expected;
};

// FilterExpression joins clauses with .AND. in a fixed order: ingredient rows, category, flavor,
// alcohol range, marked, rating, own recipes. Untouched defaults give the empty string.
TEST(FilterExpression, EveryClauseInItsOrder)
{
    const std::vector<ExpressionCase> cases = {
        {"nothing chosen", [](SearchCriteria &) {}, kProof, ""},
        {"nothing chosen, percent", [](SearchCriteria &) {}, kPercent, ""},
        {"the worked example",
         [](SearchCriteria &c) {
             // Row fields are without, code and alternative. A plain row becomes an .OR. of two AT
             // searches in Z, with each code right-aligned in five characters, as in "   17".
             c.rows[0] = {false, 17, 105};
             // A without row tests for absence with AT(...)=0 and drops its alternative, as the
             // next case shows.
             c.rows[1] = {true, 230, 0};
             // Category index 2 becomes KAT = 3, one higher; flavor 0 likewise gives GESCH = 1.
             c.category = 2;
             c.alcoholMax = 40;
         },
         kProof,
         R"((AT("   17",Z)>0 .OR. AT("  105",Z)>0) .AND. AT("  230",Z)=0 .AND. KAT = 3 .AND. ALK >= 0 .AND. ALK <= 40)"},
        {"without ignores its alternative", [](SearchCriteria &c) { c.rows[0] = {true, 230, 105}; }, kProof,
         R"(AT("  230",Z)=0)"},
        {"an alternative alone is no clause", [](SearchCriteria &c) { c.rows[2] = {false, 0, 105}; }, kProof, ""},
        {"a code below 1 is no clause", [](SearchCriteria &c) { c.rows[0] = {false, -3, 0}; }, kProof, ""},
        {"rows 2 and 4 only",
         [](SearchCriteria &c) {
             c.rows[1] = {false, 5, 0};
             c.rows[3] = {true, 1234, 0};
         },
         kProof, R"(AT("    5",Z)>0 .AND. AT(" 1234",Z)=0)"},
        {"proof range up to 197", [](SearchCriteria &c) { c.alcoholMax = 197; }, kProof, "ALK >= 0 .AND. ALK <= 197"},
        {"percent range is doubled",
         [](SearchCriteria &c) {
             // In percent the bounds are doubled before being compared with ALK: 10..20 percent
             // becomes ALK 20..40, and 1..99 becomes 2..198.
             c.alcoholMin = 10;
             c.alcoholMax = 20;
         },
         kPercent, "ALK >= 20 .AND. ALK <= 40"},
        {"percent 0..99 is no criterion", [](SearchCriteria &c) { c.alcoholMax = 99; }, kPercent, ""},
        {"percent 1..99 is one",
         [](SearchCriteria &c) {
             c.alcoholMin = 1;
             c.alcoholMax = 99;
         },
         kPercent, "ALK >= 2 .AND. ALK <= 198"},
        {"first flavor", [](SearchCriteria &c) { c.flavor = 0; }, kProof, "GESCH = 1"},
        {"rating 6", [](SearchCriteria &c) { c.rating = 6; }, kProof, "L1 > 0 .AND. L1 < 7"},
        {"rating 1", [](SearchCriteria &c) { c.rating = 1; }, kProof, "L1 > 0 .AND. L1 < 2"},
        {"home bar settings add no clause",
         [](SearchCriteria &c) {
             // Home bar filtering is not part of the expression; RunSearch applies it through
             // HomeBarTest.
             c.homeBarOnly = true;
             c.homeBar = 3;
             c.allowance = 2;
         },
         kProof, ""},
        {"all clauses",
         [](SearchCriteria &c) {
             c.rows[3] = {false, 7, 8};
             c.category = 0;
             c.flavor = 4;
             c.alcoholMin = 30;
             c.alcoholMax = 60;
             // markedOnly adds MARK="1", rating 3 adds L1 > 0 .AND. L1 < 4, and ownOnly adds BILD
             // = "e".
             c.markedOnly = true;
             c.rating = 3;
             c.ownOnly = true;
         },
         kPercent,
         R"((AT("    7",Z)>0 .OR. AT("    8",Z)>0) .AND. KAT = 1 .AND. GESCH = 5 .AND. ALK >= 60 .AND. ALK <= 120)"
         R"( .AND. MARK="1" .AND. L1 > 0 .AND. L1 < 4 .AND. BILD = "e")"},
    };
    for (const ExpressionCase &c : cases) {
        // Each case starts from the defaults of its unit, so only what the lambda changes may
        // appear in the expression.
        SearchCriteria criteria = DefaultCriteria(c.unit);
        c.set(criteria);
        EXPECT_EQ(FilterExpression(criteria), c.expected) << c.what;
    }
}

// NormalizeAlcoholField keeps only the typed digits, as many as fit with the unit suffix in seven
// characters. It appends " pr." or "%" and reports how many digits it kept.
TEST(AlcoholFields, KeepDigitsAndAddTheUnit)
{
    struct Case {
        std::string typed;
        int unit;
        AlcoholFieldText expected;
    };
    // "12345" keeps three digits because "123 pr." already fills seven characters, while "%"
    // leaves room for six. "-1" loses its sign, and text with no digits leaves the suffix alone.
    const std::vector<Case> cases = {
        {"  40", kProof, {"40 pr.", 2}},
        {"4a0 pr.", kProof, {"40 pr.", 2}},
        {"40%", kProof, {"40 pr.", 2}},
        {"4 0", kPercent, {"40%", 2}},
        {"999", kProof, {"999 pr.", 3}},
        {"12345", kProof, {"123 pr.", 3}},   // the whole fits 7 characters
        {"1234567", kPercent, {"123456%", 6}},
        {"abc", kProof, {" pr.", 0}},
        {"", kPercent, {"%", 0}},
        {"-1", kProof, {"1 pr.", 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NormalizeAlcoholField(c.typed, c.unit), c.expected) << '"' << c.typed << '"';
    EXPECT_EQ(AlcoholFieldFor(198, kProof), "198 pr.");
    EXPECT_EQ(AlcoholFieldFor(0, kPercent), "0%");
    // A field holding only the suffix reads back as 0.
    EXPECT_EQ(LeadingNumber(NormalizeAlcoholField("abc", kProof).text), 0);
}

// CheckAlcoholRange first rejects a bound above the unit's limit, 198 proof or 99 percent, and
// only then a minimum above the maximum, so 999..0 reports the limit, not the order.
TEST(AlcoholFields, RangeChecksInTheirOrder)
{
    const std::string tooHighProof = "Please enter an alcohol content between 0 and 198.";
    const std::string tooHighPercent = "Please enter an alcohol content between 0 and 99.";
    struct Case {
        int min, max, unit;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {0, 198, kProof, std::nullopt},     {40, 40, kProof, std::nullopt},
        {0, 199, kProof, tooHighProof},     {999, 0, kProof, tooHighProof},
        {50, 40, kProof, kMinAboveMaxMessage}, {0, 99, kPercent, std::nullopt},
        {0, 100, kPercent, tooHighPercent}, {100, 50, kPercent, tooHighPercent},
        {60, 10, kPercent, kMinAboveMaxMessage},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckAlcoholRange(c.min, c.max, c.unit), c.expected) << c.min << ".." << c.max << " unit " << c.unit;
}

// The search dialog's lists for the saved-search tests.
PickLists searchLists()
{
    // Ingredient entries carry their codes, and category and flavor entries carry the values the
    // criteria store. Each list starts with the kNoSelection placeholder valued 0.
    PickLists lists;
    lists.searchIngredients.assign(
        {{kNoSelection, 0}, {"Cr\xE8me de cassis", 230}, {"Gin", 17}, {"Lime juice", 9}, {"Vodka", 105}});
    lists.searchCategories.assign({{kNoSelection, 0}, {"Aperitif", 0}, {"Long drinks", 2}});
    lists.searchFlavors.assign({{kNoSelection, 0}, {"Sweet", 0}, {"Sour", 1}});
    return lists;
}

SearchCriteria savedCriteria()
{
    // Sets every kind of saved field, including an alternative under a without row that the
    // expression drops but the slot must keep.
    SearchCriteria c = DefaultCriteria(kProof);
    c.rows[0] = {false, 17, 105};
    c.rows[1] = {true, 230, 105};
    c.category = 2;
    c.alcoholMin = 20;
    c.alcoholMax = 60;
    c.markedOnly = true;
    c.homeBarOnly = true;
    c.homeBar = 3;
    c.allowance = 2;
    c.rating = 6;
    return c;
}

// SaveSearchSlot trims the name, stores the slot and writes the whole file at once. The bytes must
// equal the stored fixture, and reading the slot back must give the same criteria.
TEST(SavedSearchSlots, SaveWritesTheFileAtOnce)
{
    FixtureDatabase f; // for its directory
    const std::string path = f.dir.dir() + "FILTER.CFG";
    SavedSearches slots;
    const SlotSave save =
        SaveSearchSlot(slots, 4, "  Cr\xE8me party ", SavedSearchOf(savedCriteria(), "", searchLists()), path);
    EXPECT_TRUE(save.saved);
    EXPECT_TRUE(save.written.ok()) << save.written.errorString();
    EXPECT_EQ(slots[4].name, "Cr\xE8me party");
    EXPECT_EQ(tarvo::testing::TempDir::read(path), fixture("config/FILTER_SAVED.CFG"));
    EXPECT_EQ(CriteriaOf(slots[4], searchLists(), kProof), savedCriteria());
}

// A name that is empty or all blanks leaves the slots as they were and writes no file.
TEST(SavedSearchSlots, BlankNamesSaveNothing)
{
    FixtureDatabase f;
    const std::string path = f.dir.dir() + "FILTER.CFG";
    SavedSearches slots;
    for (const std::string name : {"", "   "}) {
        const SlotSave save = SaveSearchSlot(slots, 0, name, SavedSearchOf(savedCriteria(), "", searchLists()), path);
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(slots, SavedSearches{});
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// When the file cannot be written, the slot still changes in memory and the failure comes back in
// written.
TEST(SavedSearchSlots, AnUnwritableFileKeepsTheSaveInMemory)
{
    SavedSearches slots;
    const SlotSave save = SaveSearchSlot(slots, 9, "Late", SavedSearch{}, "/nonexistent-dir/FILTER.CFG");
    EXPECT_TRUE(save.saved);
    EXPECT_FALSE(save.written.ok());
    EXPECT_EQ(slots[9].name, "Late");
}

// CriteriaOf resolves saved names against the current lists, ignoring case for Latin-1 letters
// too. Names no longer listed become code 0 or flavor -1, and out-of-range numbers are reset: home
// bar choice 7 gives bar 1, and rating 9 and allowance 12 give 0.
TEST(SavedSearchSlots, LoadingResolvesNamesAndDefaultsWhatIsDamaged)
{
    const PickLists lists = searchLists();

    // The default record (what a missing FILTER.CFG gives): 0..99 in the
    // unit now in force, and "Home Bar No. 2".
    for (const int unit : {kProof, kPercent}) {
        // The range 0..99 gives an alcohol clause only in proof; in percent it is no criterion.
        const SearchCriteria c = CriteriaOf(SavedSearch{}, lists, unit);
        EXPECT_EQ(c.alcoholMin, 0);
        EXPECT_EQ(c.alcoholMax, 99);
        EXPECT_EQ(c.homeBar, 2);
        EXPECT_EQ(FilterExpression(c), unit == kProof ? "ALK >= 0 .AND. ALK <= 99" : "");
    }

    SavedSearch s;
    s.ingredients = {"gin", "Absinthe", kNoSelection, ""}; // case ignored; a deleted ingredient
    s.alternatives = {"VODKA", "", "", "cr\xC8me de cassis"};  // Latin-1 letters fold too
    s.category = "long DRINKS";
    s.flavor = "Bitter";                                      // no longer in the list
    // Only a without value of 1 makes a without row; the 7 in the third row loads as false.
    s.without = {0, 1, 7, 0};
    s.homeBarChoice = 7;
    s.rating = 9;
    s.shoppingAllowance = 12;
    s.alcoholMin = 20;
    s.alcoholMax = 60;
    // The alcohol numbers are read in the unit in force, so 20..60 is taken as percent and doubled
    // to 40..120 in the expression.
    const SearchCriteria c = CriteriaOf(s, lists, kPercent);
    EXPECT_EQ(c.rows[0], (IngredientCondition{false, 17, 105}));
    EXPECT_EQ(c.rows[1], (IngredientCondition{true, 0, 0}));
    EXPECT_EQ(c.rows[2], (IngredientCondition{false, 0, 0}));
    EXPECT_EQ(c.rows[3], (IngredientCondition{false, 0, 230}));
    EXPECT_EQ(c.category, 2);
    EXPECT_EQ(c.flavor, -1);
    EXPECT_EQ(c.homeBar, 1);
    EXPECT_EQ(c.rating, 0);
    EXPECT_EQ(c.allowance, 0);
    // Saved under proof as 20..60, it loads as 20..60 percent.
    EXPECT_EQ(FilterExpression(c), R"((AT("   17",Z)>0 .OR. AT("  105",Z)>0) .AND. KAT = 3 .AND. ALK >= 40 .AND. ALK <= 120)");
}

// SavedSearchOf stores list names, not codes: code 9 becomes "Lime juice", and code 0 and the
// unlisted 4444 become kNoSelection. Alcohol bounds keep only their low byte, so 300 is stored as
// 44.
TEST(SavedSearchSlots, StoresNamesAndLowBytes)
{
    SearchCriteria c = DefaultCriteria(kProof);
    c.rows[2] = {false, 9, 4444}; // an alternative no list carries
    c.category = 0;               // position 0, not the "(no selection)" entry
    c.flavor = 1;
    c.alcoholMax = 300;
    const SavedSearch s = SavedSearchOf(c, "x", searchLists());
    EXPECT_EQ(s.ingredients[2], "Lime juice");
    EXPECT_EQ(s.alternatives[2], kNoSelection);
    EXPECT_EQ(s.ingredients[0], kNoSelection);
    EXPECT_EQ(s.category, "Aperitif");
    EXPECT_EQ(s.flavor, "Sour");
    EXPECT_EQ(s.alcoholMax, 300 % 256);
    EXPECT_EQ(s.homeBarChoice, 0);
}

class SearchRun : public ::testing::Test {
protected:
    // Adds five live recipes and one deleted. Gin Sour (17, 9), Vodka Sour (105, 9) and Cassis Gin
    // (17, 230) have category 3 and alcohol 40, Strong Gin (17) has 80, and Water has no slots,
    // category 1 and alcohol 0. r is reused, so fields not reset carry over.
    void SetUp() override
    {
        Recipe r;
        r.name = "Gin Sour";
        r.z = cells({17, 9});
        r.kat = 3;
        r.alk = 40;
        gin = f.addRecipe(r);
        r.name = "Vodka Sour";
        r.z = cells({105, 9});
        vodka = f.addRecipe(r);
        r.name = "Cassis Gin";
        r.z = cells({17, 230});
        cassis = f.addRecipe(r);
        r.name = "Strong Gin";
        r.z = cells({17});
        r.alk = 80;
        strong = f.addRecipe(r);
        r.name = "Gone";
        r.z = cells({17});
        r.alk = 40;
        // "Gone" is appended and deleted in one step, so no search may return it even though it
        // matches gin rows.
        FixtureDatabase::remove(f.db.recipes().table(), f.addRecipe(r));
        r.name = "Water";
        r.z = "";
        r.kat = 1;
        r.alk = 0;
        water = f.addRecipe(r);
    }

    // Reduces matches to their record numbers, in the order RunSearch gave them.
    std::vector<int> records(const std::vector<RecipeMatch> &matches)
    {
        std::vector<int> out;
        for (const RecipeMatch &m : matches)
            out.push_back(m.record);
        return out;
    }

    FixtureDatabase f;
    int gin = 0, vodka = 0, cassis = 0, strong = 0, water = 0;
};

// Gin Sour and Vodka Sour hold 17 or 105. Cassis Gin is excluded by 230, Strong Gin by ALK 80 >
// 40, Water by lacking both codes, and "Gone" by its deletion.
TEST_F(SearchRun, TheExampleFindsItsRecipesAndClearsTheQuery)
{
    SearchCriteria c = DefaultCriteria(kProof);
    c.rows[0] = {false, 17, 105};
    c.rows[1] = {true, 230, 0};
    c.category = 2;
    c.alcoholMax = 40;
    const Result<SearchOutcome> out = RunSearch(f.db, FilterExpression(c), nullptr, true);
    ASSERT_TRUE(out.ok()) << out.errorString();
    EXPECT_EQ(out->found, 2);
    ASSERT_TRUE(out->listing);
    EXPECT_EQ(records(*out->listing), (std::vector<int>{gin, vodka}));
    EXPECT_EQ((*out->listing)[0].name, "Gin Sour");
    // After the search the table's query is cleared, and its count is back to all five live
    // records.
    EXPECT_EQ(f.db.recipes().table().query(), "");
    EXPECT_EQ(f.db.recipes().table().queryCount(), 5u);
}

TEST_F(SearchRun, EmptyExpressionsAndNothingFound)
{
    // With an empty expression and a last argument of true, RunSearch reports -1 and no listing;
    // with false it lists every live record in record order.
    const Result<SearchOutcome> showsAll = RunSearch(f.db, "", nullptr, true);
    ASSERT_TRUE(showsAll.ok());
    EXPECT_EQ(showsAll->found, -1);
    EXPECT_FALSE(showsAll->listing);

    const Result<SearchOutcome> refill = RunSearch(f.db, "", nullptr, false);
    ASSERT_TRUE(refill.ok());
    EXPECT_EQ(refill->found, 5);
    ASSERT_TRUE(refill->listing);
    EXPECT_EQ(records(*refill->listing), (std::vector<int>{gin, vodka, cassis, strong, water}));

    SearchCriteria c = DefaultCriteria(kProof);
    c.rows[0] = {false, 4444, 0};
    const Result<SearchOutcome> none = RunSearch(f.db, FilterExpression(c), nullptr, false);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none->found, 0);
    // When the query itself finds nothing there is no listing at all, not an empty one.
    EXPECT_FALSE(none->listing); // the list keeps what it shows
    EXPECT_EQ(f.db.recipes().table().query(), "");
}

TEST_F(SearchRun, HomeBarTestOnTopOfTheQuery)
{
    HomeBarSets sets;
    sets.set(1, 17, true);
    sets.set(1, 9, true);
    // HomeBarTest holds the sets, the bar number and how many missing ingredients a recipe may
    // have; it filters what the query let through.
    HomeBarTest test{&sets, 1, 0};

    // No expression: every recipe through the test; Water has no slots.
    Result<SearchOutcome> out = RunSearch(f.db, "", &test, true);
    ASSERT_TRUE(out.ok());
    // Bar 1 holds 17 and 9, so Gin Sour and Strong Gin have everything and Water has nothing to
    // miss. Vodka Sour lacks 105 and Cassis Gin lacks 230.
    EXPECT_EQ(records(*out->listing), (std::vector<int>{gin, strong, water}));

    SearchCriteria c = DefaultCriteria(kProof);
    c.alcoholMin = 40;
    // With one missing ingredient allowed and ALK >= 40, Vodka Sour and Cassis Gin come back,
    // while Water fails the alcohol clause.
    test.allowance = 1;
    out = RunSearch(f.db, FilterExpression(c), &test, true);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->found, 4);
    EXPECT_EQ(records(*out->listing), (std::vector<int>{gin, vodka, cassis, strong}));

    // The test removes everything: the list is refilled empty.
    HomeBarSets empty;
    test = {&empty, 1, 0};
    c.rows[0] = {false, 17, 0};
    out = RunSearch(f.db, FilterExpression(c), &test, true);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->found, 0);
    // Here the query finds recipes but the test drops them all, so, unlike a query that finds
    // nothing, the listing is present and empty.
    ASSERT_TRUE(out->listing);
    EXPECT_TRUE(out->listing->empty());
}

TEST_F(SearchRun, MarkedOwnAndRatedRecipes)
{
    RecipeTable &re = f.db.recipes();
    // setMarked and setRating work on the current record, so each go() selects the record first.
    ASSERT_TRUE(re.table().go(std::uint32_t(vodka)));
    ASSERT_TRUE(xbase::changeCurrentRecord(re.table(), [&] { return re.setMarked(true); }));
    ASSERT_TRUE(re.table().go(std::uint32_t(strong)));
    ASSERT_TRUE(xbase::changeCurrentRecord(re.table(), [&] { return re.setRating(6); }));
    ASSERT_TRUE(re.table().go(std::uint32_t(cassis)));
    ASSERT_TRUE(xbase::changeCurrentRecord(re.table(), [&] { return re.setRating(2); }));

    const auto find = [&](const std::function<void(SearchCriteria &)> &set) {
        SearchCriteria c = DefaultCriteria(kProof);
        set(c);
        const Result<SearchOutcome> out = RunSearch(f.db, FilterExpression(c), nullptr, true);
        EXPECT_TRUE(out.ok());
        return out.ok() && out->listing ? records(*out->listing) : std::vector<int>{};
    };
    EXPECT_EQ(find([](SearchCriteria &c) { c.markedOnly = true; }), std::vector<int>{vodka});
    // Rating 6 means L1 from 1 to 6: Cassis Gin (2) and Strong Gin (6) match, and the unrated
    // records, at 0, do not. Rating 5 keeps only Cassis Gin.
    EXPECT_EQ(find([](SearchCriteria &c) { c.rating = 6; }), (std::vector<int>{cassis, strong}));
    EXPECT_EQ(find([](SearchCriteria &c) { c.rating = 5; }), std::vector<int>{cassis});
    // Every fixture recipe was written with BILD "e" (an own recipe).
    EXPECT_EQ(find([](SearchCriteria &c) { c.ownOnly = true; }).size(), 5u);
}

TEST_F(SearchRun, AMalformedExpressionIsAnErrorAndLeavesNoQuery)
{
    // Even when the expression cannot be parsed and an error comes back, the table's query is
    // cleared and all five records are counted.
    const Result<SearchOutcome> out = RunSearch(f.db, "AT(\"   17\",Z", nullptr, true);
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(f.db.recipes().table().query(), "");
    EXPECT_EQ(f.db.recipes().table().queryCount(), 5u);
}

} // namespace

// SortedByName orders by name ignoring case and keeps equal names in input order, so "Martini" (2)
// stays before "MARTINI" (5). The empty name comes first, and a name comes before longer names it
// begins, as "Mart" before "Martini".
TEST(RecipeListing, SortsByNameIgnoringCaseAndKeepsTheOrderOfEqualNames)
{
    const std::vector<RecipeMatch> listing = {
        {1, "zombie"}, {2, "Martini"}, {3, "\xC4pfel Cooler"}, {4, "apple"}, {5, "MARTINI"}, {6, "\xE4pfel"},
        {7, "Mart"},   {8, ""},
    };
    // Latin-1 letters fold like ASCII ones and sort after them, by their code.
    const std::vector<RecipeMatch> expected = {
        {8, ""},       {4, "apple"},  {7, "Mart"}, {2, "Martini"}, {5, "MARTINI"}, {1, "zombie"},
        {6, "\xE4pfel"}, {3, "\xC4pfel Cooler"},
    };
    // The lowercase and uppercase Latin-1 forms fold together, so the shorter name, record 6,
    // precedes record 3; an empty input gives an empty result.
    EXPECT_EQ(SortedByName(listing), expected);
    EXPECT_TRUE(SortedByName({}).empty());
}
