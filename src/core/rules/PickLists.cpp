// The choice lists: sorting, prefix and term search, and the refresh from the tables.
#include "core/rules/PickLists.h"

#include "core/config/CategoryLists.h"
#include "core/records/Database.h"
#include "core/rules/HomeBar.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace tarvo {

namespace {

// Shared by every sort, insertSorted's upper_bound and the merge of the drink list, so all sorted
// lists use one order; merge and upper_bound give correct results only on ranges already sorted by
// it.
bool sortsBefore(const PickEntry &a, const PickEntry &b)
{
    return CompareIgnoringCase(a.text, b.text) < 0;
}

void sortByText(std::vector<PickEntry> &entries)
{
    // Stable, so names that compare equal ignoring case, such as "Rum" and "rum", keep the order
    // they were read in.
    std::stable_sort(entries.begin(), entries.end(), sortsBefore);
}

// `head` first, then the entries.
std::vector<PickEntry> headed(const std::string &head, const std::vector<PickEntry> &entries)
{
    std::vector<PickEntry> out;
    out.reserve(entries.size() + 1);
    out.push_back({head, 0});
    out.insert(out.end(), entries.begin(), entries.end());
    return out;
}

// Names that were removed ("~") keep their place in the name list but are
// offered nowhere.
std::vector<PickEntry> liveNames(const std::vector<std::string> &names)
{
    std::vector<PickEntry> out;
    // Each entry carries its index in the full name list, so removed names leave gaps: {"A", "~B",
    // "C"} gives A:0 and C:2. An empty name is kept.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty() || names[i].front() != '~')
            out.push_back({names[i], static_cast<int>(i)});
    return out;
}

void refreshCategories(PickLists &lists, const CategoryLists &names)
{
    std::vector<PickEntry> categories = liveNames(names.categories);
    sortByText(categories);
    lists.editorCategories.assign(headed(kNoClassification, categories));
    lists.searchCategories.assign(headed(kNoSelection, categories));
}

void refreshFlavors(PickLists &lists, const CategoryLists &names)
{
    // Flavors stay in name-list order; only categories are sorted.
    const std::vector<PickEntry> flavors = liveNames(names.flavors);
    lists.editorFlavors.assign(headed(kNoClassification, flavors));
    lists.searchFlavors.assign(headed(kNoSelection, flavors));
}

void refreshIngredients(PickLists &lists, Database &db)
{
    IngredientTable &zu = db.ingredients();
    xbase::Table &table = zu.table();
    // When ZU has no KENNUNG field the index is negative, the kind reads empty and no ingredient
    // enters the drink list.
    const int kennung = table.fieldIndex(zu::KENNUNG);

    std::vector<PickEntry> master;
    std::vector<PickEntry> measured;
    // Switched off again once the walk ends; the later LoadHomeBars walk runs without it.
    table.setFastSequential(true);
    for (table.goTop(); !table.eof(); table.skip()) {
        if (table.deleted())
            continue;
        const int code = zu.index();
        const std::string name = zu.name();
        master.push_back({name, code});
        // Only liquids and dashes can be drunk by the glass; a blank or
        // damaged measure is not one of them.
        const std::string kind = kennung >= 0 ? table.getTrimmed(kennung) : std::string();
        if (kind == "0" || kind == "4")
            measured.push_back({name + kBacIngredientSuffix, kBacIngredientBase + code});
    }
    table.setFastSequential(false);

    sortByText(master);
    lists.ingredients.assign(master);
    // A second walk over ZU that rebuilds the home bar sets and lists; ZU's position moves again.
    LoadHomeBars(lists, zu);

    // The drink list keeps its recipes and gets the ingredients afresh, so
    // repeated refreshes never pile up ingredient entries.
    std::vector<PickEntry> recipes;
    // Keeps the recipe entries in their existing order, which must already be sorted by
    // sortsBefore for the merge below.
    std::copy_if(lists.bacDrinks.entries().begin(), lists.bacDrinks.entries().end(), std::back_inserter(recipes),
                 [](const PickEntry &e) { return e.data < kBacIngredientBase; });
    sortByText(measured);
    std::vector<PickEntry> drinks;
    drinks.reserve(recipes.size() + measured.size());
    // Where a recipe and an ingredient compare equal, the recipe from the first range comes first.
    std::merge(recipes.begin(), recipes.end(), measured.begin(), measured.end(), std::back_inserter(drinks),
               sortsBefore);
    lists.bacDrinks.assign(std::move(drinks));

    lists.searchIngredients.assign(headed(kNoSelection, master));
}

void refreshGarnishes(PickLists &lists, Database &db)
{
    EntryTable &de = db.garnishes();
    xbase::Table &table = de.table();
    std::vector<PickEntry> garnishes;
    for (table.goTop(); !table.eof(); table.skip())
        if (!table.deleted())
            garnishes.push_back({de.name(), static_cast<int>(table.recNo())});
    sortByText(garnishes);
    lists.editorGarnishes.assign(headed(kNoClassification, garnishes));
    // Moved only after headed has copied the entries.
    lists.garnishes.assign(std::move(garnishes));
}

} // namespace

char LowerLatin1(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Adds 0x20 to A–Z and to Latin-1 0xC0–0xDE, skipping 0xD7, the multiplication sign. So 0xC9
    // 'É' becomes 0xE9, while 0xDF is left alone.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

int CompareIgnoringCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes, so accented letters sort after every ASCII character.
        const auto x = static_cast<unsigned char>(LowerLatin1(a[i]));
        const auto y = static_cast<unsigned char>(LowerLatin1(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // On a common prefix the shorter string sorts first: "Gin" before "gin fizz".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // The size check comes first so that substr never takes a shorter piece than the prefix.
    return text.size() >= prefix.size() && CompareIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
}

int FindPrefix(const std::vector<PickEntry> &entries, std::string_view prefix, int start)
{
    const int n = static_cast<int>(entries.size());
    if (n == 0)
        return -1;
    // A start past the end is moved to the last entry, and a negative start to 0.
    start = std::clamp(start, 0, n - 1);
    for (int k = 0; k < n; ++k) {
        // With n = 5 and start = 3, entries are visited in the order 3, 4, 0, 1, 2.
        const int i = (start + k) % n;
        if (StartsWithIgnoringCase(entries[i].text, prefix))
            return i;
    }
    return -1;
}

const PickEntry *PickList::at(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return nullptr;
    return &m_entries[index];
}

void PickList::assign(std::vector<PickEntry> entries)
{
    m_entries = std::move(entries);
    // assign always counts a revision, even when the entries are the same.
    ++m_revision;
}

void PickList::insertSorted(PickEntry entry)
{
    // Equal entries stay in front: inserting "rum" into {"Gin", "Rum", "Vodka"} places it between
    // "Rum" and "Vodka".
    const auto place = std::upper_bound(m_entries.begin(), m_entries.end(), entry, sortsBefore);
    m_entries.insert(place, std::move(entry));
    ++m_revision;
}

bool HomeBarSets::contains(int bar, int code) const
{
    // Out-of-range bars and codes are rejected here; bitset::test would throw for them.
    if (bar < 1 || bar > kHomeBarCount || code < 0 || code > kMaxHomeBarCode)
        return false;
    return m_sets[bar - 1].test(static_cast<std::size_t>(code));
}

void HomeBarSets::set(int bar, int code, bool present)
{
    if (bar < 1 || bar > kHomeBarCount || code < 0 || code > kMaxHomeBarCode)
        return;
    m_sets[bar - 1].set(static_cast<std::size_t>(code), present);
}

void HomeBarSets::clear()
{
    for (auto &set : m_sets)
        set.reset();
}

void RefreshPickLists(PickLists &lists, PickKind kind, Database &db, const CategoryLists &names)
{
    switch (kind) {
    case PickKind::Categories: refreshCategories(lists, names); break;
    case PickKind::Flavors: refreshFlavors(lists, names); break;
    case PickKind::Ingredients: refreshIngredients(lists, db); break;
    case PickKind::Garnishes: refreshGarnishes(lists, db); break;
    }
    // Counted once for each refresh, whatever its kind.
    ++lists.refreshes;
}

void LoadDictionaryTerms(PickList &terms, Database &db)
{
    EntryTable &ba = db.dictionary();
    xbase::Table &table = ba.table();
    std::vector<PickEntry> entries;
    // A read-only table cannot be locked, but nobody can change it either.
    const bool locked = !table.readOnly() && table.lockTable().ok();
    if (locked || (table.isOpen() && table.readOnly())) {
        for (table.goTop(); !table.eof(); table.skip())
            if (!table.deleted())
                entries.push_back({ba.name(), static_cast<int>(table.recNo())});
    }
    // Only a lock taken here is released.
    if (locked)
        table.unlock();
    sortByText(entries);
    terms.assign(std::move(entries));
}

namespace {

bool isWordCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0xC0 upward count as letters, so an accented letter does not end a word.
    return std::isalnum(u) || u >= 0xC0;
}

// Length of the text's beginning that is `name`, maybe with a plural ending,
// up to a word boundary; 0 when the text does not begin with the name.
std::size_t wholeNameLength(std::string_view text, std::string_view name)
{
    if (name.empty() || !StartsWithIgnoringCase(text, name))
        return 0;
    // Endings are tried shortest first. Example: name "Bitter" with text "Bitters are": the bare
    // name fails because 's' follows it, "s" matches and ' ' follows, so the result is 7.
    for (std::string_view ending : {"", "s", "es"}) {
        const std::size_t length = name.size() + ending.size();
        // When a longer ending no longer fits in the text, the ones after it cannot fit either.
        if (length > text.size())
            break;
        if (CompareIgnoringCase(text.substr(name.size(), ending.size()), ending) != 0)
            continue;
        if (length == text.size() || !isWordCharacter(text[length]))
            return length;
    }
    return 0;
}

} // namespace

int FindWholeName(const std::vector<PickEntry> &entries, std::string_view text, int start)
{
    const int n = static_cast<int>(entries.size());
    if (n == 0)
        return -1;
    start = std::clamp(start, 0, n - 1);
    int best = -1;
    std::size_t bestLength = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        const std::size_t length = wholeNameLength(text, entries[i].text);
        // The strict comparison keeps the first hit in visiting order among names of equal length.
        if (length > bestLength) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

int FindTerm(const PickList &terms, std::string_view text)
{
    // A search from index 1 skips entry 0 on its first pass; in a list of one entry the clamp sets
    // the start to 0.
    return FindWholeName(terms.entries(), text, 1);
}

} // namespace tarvo
