// The choice lists the dialogs offer, kept as plain data, and their refresh.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The choice lists the dialogs offer (categories, flavors, ingredients,
// garnishes, dictionary terms), kept as plain data. Dialogs show them; only
// the refresh below rebuilds them from the tables and the name lists.
namespace tarvo {

class Database;
struct CategoryLists;

// One entry of a choice list: the text shown and the number it carries
// (a list position, an ingredient code or a record number).
struct PickEntry {
    std::string text;
    int data = 0;
    bool operator==(const PickEntry &) const = default;
};

// Latin-1 letters folded to lower case.
char LowerLatin1(char c);
// Negative, zero or positive as `a` sorts before, with or after `b`, ignoring letter case.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// The index of the first entry beginning with `prefix` (ignoring case),
// looking from `start` to the end and then from the top; -1 when none.
int FindPrefix(const std::vector<PickEntry> &entries, std::string_view prefix, int start = 0);

// A choice list. Every change counts the revision up, so that a widget
// showing the list can tell whether it must reload.
class PickList {
public:
    const std::vector<PickEntry> &entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // The entry at `index`; nullptr outside the list.
    const PickEntry *at(int index) const;
    std::uint64_t revision() const { return m_revision; }

    void assign(std::vector<PickEntry> entries);
    // Keeps a list sorted by text (ignoring case): the entry goes after every
    // entry that does not sort after it.
    void insertSorted(PickEntry entry);

private:
    std::vector<PickEntry> m_entries;
    std::uint64_t m_revision = 0;
};

constexpr int kHomeBarCount = 3;
// Home bars hold ingredient codes 0..kMaxHomeBarCode.
constexpr int kMaxHomeBarCode = 1500;

// The three home bars: which ingredient codes each holds.
class HomeBarSets {
public:
    // bar 1..3; false for a bar or code outside the range.
    bool contains(int bar, int code) const;
    // Ignored for a bar or code outside the range.
    void set(int bar, int code, bool present);
    void clear();

private:
    std::array<std::bitset<kMaxHomeBarCode + 1>, kHomeBarCount> m_sets;
};

enum class PickKind { Categories, Flavors, Ingredients, Garnishes };

inline const std::string kNoClassification = "(no classification)";
inline const std::string kNoSelection = "(no selection)";
// Ingredient entries of the BAC assistant's drink list carry this + code;
// its recipe entries carry record numbers below it.
constexpr int kBacIngredientBase = 20000;
inline const std::string kBacIngredientSuffix = " ***";

// Every choice list of the program, process-wide. Each member names the
// dialog lists it feeds; those widgets are copies that reload after a change.
struct PickLists {
    // Categories: names sorted, each carrying its position in the category list.
    PickList editorCategories;   // recipe editor KatCombo, first "(no classification)"
    PickList searchCategories;   // search dialog katcombo, first "(no selection)"
    // Flavors: in list order, each carrying its position in the flavor list.
    PickList editorFlavors;      // recipe editor GeschmackCombo, first "(no classification)"
    PickList searchFlavors;      // search dialog geschmackcombo, first "(no selection)"

    // Ingredients, each carrying its code. The master list, sorted by name;
    // the recipe editor's ZutatenListbox, the dictionary's HListbox and the
    // ingredient list dialog show it as it is.
    PickList ingredients;
    PickList searchIngredients;  // the eight ingredient boxes of the search: "(no selection)" + master
    std::array<PickList, kHomeBarCount> homeBarLists; // hlistbox1, HListBox2, HListBox3, sorted
    // BlutListBox, sorted: recipe entries (record numbers, kept by the recipe
    // editor and the recipe list dialog) and liquid and dash ingredients
    // (name + " ***", kBacIngredientBase + code, kept by the refresh).
    PickList bacDrinks;
    HomeBarSets homeBars;

    // Garnishes, each carrying its DE record number.
    PickList editorGarnishes;    // recipe editor DekorationCombo, first "(no classification)"
    PickList garnishes;          // garnish list dialog and the dictionary's DekoListbox

    // The dictionary's term list (FachListbox), sorted, each carrying its BA
    // record number; loaded once at start-up (the recipe view marks terms).
    PickList dictionaryTerms;

    // Counts every refresh. The search dialog returns to its default criteria
    // when this changed since it last looked.
    std::uint64_t refreshes = 0;
};

// Rebuilds every list of one kind: categories and flavors from the name
// lists, ingredients (with the home bar sets) from ZU, garnishes from DE.
// Deleted records are left out. Leaves ZU and DE positioned anywhere.
void RefreshPickLists(PickLists &lists, PickKind kind, Database &db, const CategoryLists &names);

// Fills the term list from BA, each trimmed NAME with its record number. The
// table is locked for the walk; when it cannot be locked the list stays empty.
void LoadDictionaryTerms(PickList &terms, Database &db);

// The index of the entry whose whole name `text` begins with (ignoring case),
// the name's last word also in its plural (-s, -es), followed by the end of
// the text or a character that is no letter or digit: "whiskey" is not the
// name "Whisk", nor "bitters" the name "Bitter herbal liqueur". The longest
// name wins; among equal lengths the first looking from `start` and wrapping
// round. -1 when none.
int FindWholeName(const std::vector<PickEntry> &entries, std::string_view text, int start = 1);

// The list index of the dictionary term `text` (a word and what follows it
// on its line) stands for, by FindWholeName from the second entry.
int FindTerm(const PickList &terms, std::string_view text);

} // namespace tarvo
