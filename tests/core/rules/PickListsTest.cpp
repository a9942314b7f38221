// Tests of the pick lists: refresh from tables and lists, sorting, prefix and term search.
#include "RulesFixture.h"

#include "core/config/CategoryLists.h"
#include "core/rules/PickLists.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using testing::FixtureDatabase;
using Entries = std::vector<PickEntry>;

// Entries whose text starts with "~" are dropped; the rest are sorted by name ignoring case, and
// each keeps its index in names.categories as its value.
TEST(PickListsTest, RemovedCategoriesAreLeftOutAndTheOthersKeepTheirPositions)
{
    FixtureDatabase f;
    CategoryLists names;
    // "~" at index 1 and "~old" at index 4 both vanish, yet "aperitifs" keeps 2 and "Fizzes" keeps
    // 3, so the values still point into this list.
    names.categories = {"Sours", "~", "aperitifs", "Fizzes", "~old"};
    PickLists lists;
    RefreshPickLists(lists, PickKind::Categories, f.db, names);

    // The editor copy starts with "(no classification)" and the search copy with "(no selection)",
    // both valued 0. "Sours" at index 0 also carries 0, so a value alone does not tell the
    // placeholder from the first category.
    EXPECT_EQ(lists.editorCategories.entries(),
              (Entries{{"(no classification)", 0}, {"aperitifs", 2}, {"Fizzes", 3}, {"Sours", 0}}));
    EXPECT_EQ(lists.searchCategories.entries(),
              (Entries{{"(no selection)", 0}, {"aperitifs", 2}, {"Fizzes", 3}, {"Sours", 0}}));
}

// Unlike categories, flavors are not sorted: "sweet", "Bitter" and "dry" appear in list order,
// each valued by its index, and the "~" at index 1 is dropped.
TEST(PickListsTest, FlavorsKeepListOrder)
{
    FixtureDatabase f;
    CategoryLists names;
    names.flavors = {"sweet", "~", "Bitter", "dry"};
    PickLists lists;
    RefreshPickLists(lists, PickKind::Flavors, f.db, names);

    EXPECT_EQ(lists.editorFlavors.entries(),
              (Entries{{"(no classification)", 0}, {"sweet", 0}, {"Bitter", 2}, {"dry", 3}}));
    EXPECT_EQ(lists.searchFlavors.entries(),
              (Entries{{"(no selection)", 0}, {"sweet", 0}, {"Bitter", 2}, {"dry", 3}}));
}

// Builds six live ingredients and one deleted one. The last three bools of addIngredient set home
// bars 1 to 3 in that order, so vodka sits in bars 1 and 3.
class IngredientRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.addIngredient(3, "vodka", 80, kMeasureLiquid, true, false, true);
        f.addIngredient(1, "Aromatic bitters", 90, kMeasureDash, false, true);
        f.addIngredient(7, "Lime", 0, kMeasurePieces, true);
        f.addIngredient(2, "Sugar", 0, kMeasureGrams);
        // Absinthe is appended and then marked deleted, so every list and set below must skip code
        // 5.
        const int removed = f.addIngredient(5, "Absinthe", 130, kMeasureLiquid, true);
        FixtureDatabase::remove(f.db.ingredients().table(), removed);
        // Ice, code 1200, is in bar 3 only and has no measure, so it shows up in home bar 3 but
        // never in the BAC list.
        f.addIngredient(1200, "Ice", 0, kMeasureNone, false, false, true);
        // A user's own ingredient with a code no home bar can hold.
        f.addIngredient(1600, "Cola", 0, kMeasureLiquid, false, false, true);
        // The recipe entries the BAC assistant's list is given by the recipe lists.
        lists.bacDrinks.assign({{"Daiquiri", 2}, {"Mojito", 1}, {"Zombie", 3}});
    }

    FixtureDatabase f;
    // The same PickLists object lives through every refresh in a test, which lets the later tests
    // see whether old entries are replaced or piled up.
    PickLists lists;
    CategoryLists names;
};

// An ingredient refresh fills the master list, sorted by name ignoring case and valued by
// ingredient code. It also fills the search list with a placeholder on top, one list per home bar,
// and the sets behind homeBars.contains.
TEST_F(IngredientRefresh, FillsEveryIngredientListAndTheHomeBarSets)
{
    RefreshPickLists(lists, PickKind::Ingredients, f.db, names);

    const Entries master{{"Aromatic bitters", 1}, {"Cola", 1600}, {"Ice", 1200}, {"Lime", 7}, {"Sugar", 2}, {"vodka", 3}};
    EXPECT_EQ(lists.ingredients.entries(), master);
    Entries search{{"(no selection)", 0}};
    search.insert(search.end(), master.begin(), master.end());
    EXPECT_EQ(lists.searchIngredients.entries(), search);

    // homeBarLists is indexed from 0, while homeBars.contains takes the bar number from 1, so list
    // 0 goes with contains(1, ...).
    EXPECT_EQ(lists.homeBarLists[0].entries(), (Entries{{"Lime", 7}, {"vodka", 3}}));
    EXPECT_EQ(lists.homeBarLists[1].entries(), (Entries{{"Aromatic bitters", 1}}));
    // Cola (1600) is listed under bar 3, yet contains(3, 1600) is false: for codes above 1500 the
    // per-bar list and the set differ.
    EXPECT_EQ(lists.homeBarLists[2].entries(), (Entries{{"Cola", 1600}, {"Ice", 1200}, {"vodka", 3}}));
    EXPECT_TRUE(lists.homeBars.contains(1, 3));
    EXPECT_TRUE(lists.homeBars.contains(1, 7));
    EXPECT_FALSE(lists.homeBars.contains(1, 5)) << "a deleted ingredient is in no bar";
    EXPECT_TRUE(lists.homeBars.contains(2, 1));
    EXPECT_TRUE(lists.homeBars.contains(3, 1200));
    EXPECT_FALSE(lists.homeBars.contains(3, 1600)) << "codes above 1500 cannot be in a set";
    EXPECT_FALSE(lists.homeBars.contains(2, 3));
}

// Liquids and dashes enter the BAC list as the name plus " ***", valued 20000 plus the code: vodka
// 3 gives 20003 and Cola 1600 gives 21600. Pieces, grams and unmeasured ingredients stay out, and
// all entries are sorted by name ignoring case among the recipe entries set up earlier.
TEST_F(IngredientRefresh, BacListGetsLiquidsAndDashesOnceHoweverOftenItRuns)
{
    const Entries expected{{"Aromatic bitters ***", 20001}, {"Cola ***", 21600}, {"Daiquiri", 2},
                           {"Mojito", 1},            {"vodka ***", 20003}, {"Zombie", 3}};
    // Three refreshes must leave exactly six entries, so each refresh replaces the ingredient
    // entries it added before instead of appending them again.
    for (int run = 0; run < 3; ++run) {
        RefreshPickLists(lists, PickKind::Ingredients, f.db, names);
        EXPECT_EQ(lists.bacDrinks.entries(), expected) << "after refresh " << run + 1;
    }
}

// An ingredient added between two refreshes shows up in the master, search and bar 1 lists and in
// the bar 1 set. As a pieces ingredient it adds nothing to the BAC list, which stays at six
// entries.
TEST_F(IngredientRefresh, ANewPiecesIngredientIsListedEverywhereButInTheBacList)
{
    RefreshPickLists(lists, PickKind::Ingredients, f.db, names);
    f.addIngredient(400, "Orange slice", 0, kMeasurePieces, true);
    RefreshPickLists(lists, PickKind::Ingredients, f.db, names);

    const PickEntry orange{"Orange slice", 400};
    // A plain linear search, since only presence is checked here, not the place among the sorted
    // names.
    auto has = [](const PickList &l, const PickEntry &e) {
        return std::find(l.entries().begin(), l.entries().end(), e) != l.entries().end();
    };
    EXPECT_TRUE(has(lists.ingredients, orange));
    EXPECT_TRUE(has(lists.searchIngredients, orange));
    EXPECT_TRUE(has(lists.homeBarLists[0], orange));
    EXPECT_TRUE(lists.homeBars.contains(1, 400));
    for (const PickEntry &e : lists.bacDrinks.entries())
        EXPECT_EQ(e.text.find("Orange"), std::string::npos) << e.text;
    EXPECT_EQ(lists.bacDrinks.size(), 6u);
}

// Clearing bar 1 on vodka's record and refreshing must drop code 3 from both the set and the list,
// so the refresh rebuilds the home bar data rather than only adding to it.
TEST_F(IngredientRefresh, AHomeBarIngredientTakenOutOfTheTableLeavesTheSet)
{
    RefreshPickLists(lists, PickKind::Ingredients, f.db, names);
    ASSERT_TRUE(lists.homeBars.contains(1, 3));
    IngredientTable &zu = f.db.ingredients();
    // seekCode positions the table on the record with code 3. The edit is opened, changed and
    // committed before the refresh reads the table.
    ASSERT_TRUE(zu.seekCode(3));
    ASSERT_TRUE(zu.table().beginEdit().ok());
    ASSERT_TRUE(zu.setHomeBar(1, false).ok());
    ASSERT_TRUE(zu.table().commit().ok());
    RefreshPickLists(lists, PickKind::Ingredients, f.db, names);
    EXPECT_FALSE(lists.homeBars.contains(1, 3));
    EXPECT_EQ(lists.homeBarLists[0].entries(), (Entries{{"Lime", 7}}));
}

// Garnish values are record numbers, not codes: Olive is record 1, cherry 3 and Lemon twist 4.
// Celery, record 2, is deleted and left out, and "  Olive " is listed trimmed.
TEST(PickListsTest, GarnishesCarryTheirRecordNumbersAndDeletedOnesAreHidden)
{
    FixtureDatabase f;
    EntryTable &de = f.db.garnishes();
    f.addEntry(de, "  Olive ");
    const int removed = f.addEntry(de, "Celery");
    f.addEntry(de, "cherry");
    f.addEntry(de, "Lemon twist");
    FixtureDatabase::remove(de.table(), removed);
    PickLists lists;
    // Garnishes do not use the category lists, so an empty CategoryLists is enough.
    RefreshPickLists(lists, PickKind::Garnishes, f.db, CategoryLists{});

    const Entries garnishes{{"cherry", 3}, {"Lemon twist", 4}, {"Olive", 1}};
    EXPECT_EQ(lists.garnishes.entries(), garnishes);
    Entries editor{{"(no classification)", 0}};
    editor.insert(editor.end(), garnishes.begin(), garnishes.end());
    EXPECT_EQ(lists.editorGarnishes.entries(), editor);
}

// Every refresh raises lists.refreshes by exactly one, whatever its kind. A refresh over an empty
// table still raises the revision of the list it rebuilds.
TEST(PickListsTest, EveryRefreshCountsSoTheSearchReturnsToItsDefaults)
{
    FixtureDatabase f;
    PickLists lists;
    std::uint64_t before = lists.refreshes;
    for (PickKind kind : {PickKind::Categories, PickKind::Flavors, PickKind::Ingredients, PickKind::Garnishes}) {
        // The revision is read before the refresh; only the ingredients and garnishes cases
        // compare it afterwards.
        const std::uint64_t revision = kind == PickKind::Ingredients ? lists.ingredients.revision()
                                                                      : lists.editorGarnishes.revision();
        RefreshPickLists(lists, kind, f.db, CategoryLists{});
        EXPECT_EQ(lists.refreshes, before + 1);
        before = lists.refreshes;
        if (kind == PickKind::Ingredients) {
            EXPECT_GT(lists.ingredients.revision(), revision) << "an empty list is still rebuilt";
        } else if (kind == PickKind::Garnishes) {
            EXPECT_GT(lists.editorGarnishes.revision(), revision);
        }
    }
}

// insertSorted puts a new entry after any existing entry whose name is equal ignoring case, so
// "APPLE" lands behind the earlier "apple" and the Latin-1 name goes to the end.
TEST(PickListsTest, InsertSortedKeepsNameOrderIgnoringCase)
{
    PickList list;
    list.assign({{"apple", 1}, {"Cherry", 2}});
    list.insertSorted({"banana", 3});
    list.insertSorted({"APPLE", 4});
    list.insertSorted({"Zest", 5});
    list.insertSorted({"\xC4pfel", 6}); // Latin-1 A umlaut sorts after the ASCII letters
    EXPECT_EQ(list.entries(), (Entries{{"apple", 1}, {"APPLE", 4}, {"banana", 3}, {"Cherry", 2}, {"Zest", 5},
                                       {"\xC4pfel", 6}}));
}

// FindPrefix returns the index of the first entry at or after start whose name begins with the
// prefix ignoring case. It wraps round to the top and returns -1 when no entry matches.
TEST(PickListsTest, FindPrefixIgnoresCaseAndWrapsRound)
{
    const Entries entries{{"Bitters", 1}, {"Blend", 2}, {"build", 3}, {"Dash", 4}, {"\xC9tage", 5}};
    struct Case {
        std::string prefix;
        int start;
        int found;
    };
    // "bit" from 1 passes "Blend", "build", "Dash" and the Latin-1 entry, then wraps to index 0.
    // An empty prefix matches at start itself, and a prefix longer than every name finds nothing.
    for (const Case &c : std::vector<Case>{{"b", 0, 0},
                                           {"b", 1, 1},
                                           {"BU", 0, 2},
                                           {"bit", 1, 0}, // wraps round to the first entry
                                           {"dash", 4, 3},
                                           {"\xE9t", 0, 4}, // Latin-1 letters ignore case too
                                           {"x", 0, -1},
                                           {"", 2, 2},
                                           {"Bitterness", 0, -1}}) {
        EXPECT_EQ(FindPrefix(entries, c.prefix, c.start), c.found) << c.prefix << " from " << c.start;
    }
    // With two arguments the search starts at 0, and an empty list gives -1.
    EXPECT_EQ(FindPrefix({}, "a"), -1);
}

// FindWholeName returns the index of a name the text holds as whole words, optionally followed by
// "s" or "es", and prefers the longest such name.
TEST(PickListsTest, AWordStandsForAWholeNameOrItsPlural)
{
    // The empty name at index 9 must never match, not even against the empty text.
    const std::vector<PickEntry> names = {{"After Dinner Drink", 1}, {"Bitter herbal liqueur", 2}, {"Bitters", 3},
                                          {"Glass", 4},  {"Lime", 5}, {"Lime juice", 6}, {"Whisk", 7},
                                          {"\xC4pfel", 8}, {"", 9}};
    // Each case pairs a text with the index expected in names, or -1.
    const struct {
        const char *text;
        int found;
    } cases[] = {
        {"whiskey and ice", -1},                    // "Whisk" is only the word's beginning
        {"Whisk the egg white.", 6},
        {"whisks", 6},                              // plural -s
        {"glasses.", 3},                            // plural -es
        {"glassware", -1},
        {"bitters, then stir", 2},                  // not "Bitter herbal liqueur"
        {"bitter herbal liqueur.", 1},              // a whole multi-word name
        {"after a Broadway musical", -1},           // the first word of a longer name only
        {"After dinner drinks are sweet", 0},      // its plural too
        {"lime juice and soda", 5},                 // the longest whole name wins
        {"lime wheel", 4},
        {"limejuice", -1},
        {"\xE4PFEL", 7},                            // Latin-1 case ignored
        {"\xC4pfel\xE9", -1},                      // a Latin-1 letter continues the word
        {"", -1},                                   // a blank name matches nothing
    };
    // "lime juice and soda" matches both "Lime" and "Lime juice" and gets 5, the longer one.
    // "limejuice" gets -1 because the letter after "lime" continues the word.
    for (const auto &c : cases)
        EXPECT_EQ(FindWholeName(names, c.text), c.found) << c.text;
    EXPECT_EQ(FindWholeName({}, "lime"), -1);
}

// FindTerm starts at the second entry, so of two "Shake" entries it finds index 1 and reaches
// index 0 only when no later entry has the name. Text after the term, as in "shake well", still
// matches.
TEST(PickListsTest, TermLookupStartsAtTheSecondTerm)
{
    PickList terms;
    terms.assign({{"Shake", 7}, {"Shake", 3}, {"Stir", 9}});
    EXPECT_EQ(FindTerm(terms, "shake"), 1) << "the first term is found only when no other has the name";
    EXPECT_EQ(FindTerm(terms, "stir"), 2);
    terms.assign({{"Shake", 7}, {"Stir", 9}});
    EXPECT_EQ(FindTerm(terms, "shake well"), 0);
    EXPECT_EQ(FindTerm(terms, "muddle"), -1);
}

// LoadDictionaryTerms lists the live dictionary records sorted by trimmed name ignoring case,
// valued by record number: "Stir " is record 1, "build" 2 and "Muddle" 4, while the deleted "Old",
// record 3, is left out.
TEST(PickListsTest, DictionaryTermsAreSortedAndCarryRecordNumbers)
{
    FixtureDatabase f;
    EntryTable &ba = f.db.dictionary();
    f.addEntry(ba, "Stir ");
    f.addEntry(ba, "build");
    const int removed = f.addEntry(ba, "Old");
    f.addEntry(ba, "Muddle");
    FixtureDatabase::remove(ba.table(), removed);
    PickList terms;
    LoadDictionaryTerms(terms, f.db);
    EXPECT_EQ(terms.entries(), (Entries{{"build", 2}, {"Muddle", 4}, {"Stir", 1}}));
    EXPECT_FALSE(ba.table().locked()) << "the lock is released after the walk";

    // Read-only tables cannot be locked, yet their terms are listed.
    const std::string dir = f.dir.dir();
    ASSERT_TRUE(f.db.close().ok());
    Database readOnly;
    readOnly.setReadOnly(true);
    ASSERT_TRUE(readOnly.open(dir).ok());
    // The read-only open cannot lock the table, and the walk still yields all three terms.
    LoadDictionaryTerms(terms, readOnly);
    EXPECT_EQ(terms.size(), 3u);

    // A table that is not open gives no terms.
    ASSERT_TRUE(readOnly.close().ok());
    // terms still holds three entries from the previous load, so the empty result shows that a
    // load from a closed table clears the list.
    LoadDictionaryTerms(terms, readOnly);
    EXPECT_TRUE(terms.empty());
}

} // namespace
} // namespace tarvo
