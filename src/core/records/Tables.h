// The program's tables: their fields, creation, and typed access to the current record.
#pragma once

#include "core/Result.h"
#include "core/xbase/Table.h"

#include <string>
#include <string_view>
#include <vector>

// The program's tables: their fields, the files they are created with, and
// typed access to the current record of each.
namespace tarvo {

// The names of the fields other code looks up by name; tableFields() lists
// every field.
namespace re {
inline constexpr std::string_view NAME = "NAME";
inline constexpr std::string_view ALK = "ALK";
inline constexpr std::string_view CANR = "CANR";
inline constexpr std::string_view ANLEITUNG = "ANLEITUNG";
} // namespace re

namespace zu {
inline constexpr std::string_view INDEX = "INDEX";
inline constexpr std::string_view ALKOHOL = "ALKOHOL";
inline constexpr std::string_view KENNUNG = "KENNUNG";
inline constexpr std::string_view WICHTIG = "WICHTIG";
// The index tag ZU is ordered by, keyed on INDEX.
inline constexpr std::string_view IndexTag = "INDEX";
} // namespace zu

// DE (garnishes) and BA (dictionary) share these fields.
namespace entry {
inline constexpr std::string_view NAME = "NAME";
inline constexpr std::string_view TEXT = "TEXT";
inline constexpr std::string_view BILD = "BILD";
} // namespace entry

namespace kd {
inline constexpr int LineCount = 20;
// "Z1" .. "Z20".
std::string lineField(int line);
} // namespace kd

enum class TableId { Recipes, Ingredients, Garnishes, Dictionary, Print };

// "RE", "ZU", "DE", "BA", "K_D.DBF": the name a table is opened by.
std::string tableName(TableId id);
// The password the recipe table is opened with.
inline constexpr std::string_view kRecipeTablePassword = "Wq4!tz9p";
// Field layout of the shipped files.
std::vector<xbase::FieldDef> tableFields(TableId id);
// Creates the table's empty files in the directory (replacing existing ones).
Status createTable(const std::string &directory, TableId id);

// A whole recipe record.
struct Recipe {
    std::string name;   // trimmed
    std::string z;      // ingredient code cells
    std::string zmenge; // quantity cells
    int kat = 0;
    int gesch = 0;
    int deko = 0;
    int alk = 0;
    int l1 = 0;
    std::string mark = "0";
    std::string bild = "e";
    std::string eigen;
    int canr = 0;
    std::string anleitung;
    bool operator==(const Recipe &) const = default;
};

struct Ingredient {
    int index = 0;
    std::string name;
    int alkohol = 0; // stored as decimal text in ALKOHOL
    int kennung = 0; // stored as one digit in KENNUNG
    bool h1 = false;
    bool h2 = false;
    bool h3 = false;
    int wichtig = 0;
    int menge = 0;
    int preis = 0;
    int vol = 0;
    std::string kommentar;
    bool operator==(const Ingredient &) const = default;
};

// A garnish (DE) or dictionary entry (BA).
struct Entry {
    std::string name;
    std::string text;
    std::string bild;
    bool operator==(const Entry &) const = default;
};

// One record of the print table.
struct PrintRecord {
    std::string name;
    std::string bild;
    std::string s1, s2, s3, s4, s5;
    std::vector<std::string> lines; // Z1.. in order, at most kd::LineCount
    std::string memo;
    bool operator==(const PrintRecord &) const = default;
};

// Base of the typed views: the table and its field positions, looked up once
// by bind() after the table is opened.
class BoundTable {
public:
    xbase::Table &table() const { return m_table; }
    // Resolves the fields of the view's layout, in the order tableFields()
    // lists them; an error names a field the file lacks.
    Status bind();

protected:
    BoundTable(xbase::Table &table, TableId layout) : m_table(table), m_layout(layout) {}
    ~BoundTable() = default;
    int field(std::size_t i) const { return m_fields[i]; }
    // A memo of the current record; "" when blank or damaged.
    std::string memo(std::size_t i) const;

private:
    xbase::Table &m_table;
    TableId m_layout;
    std::vector<int> m_fields;
};

// RE. Readers act on the current record; write() replaces the fields of the
// current record in its edit state (after appendBlank or beginEdit); the
// caller commits.
class RecipeTable final : public BoundTable {
public:
    explicit RecipeTable(xbase::Table &table) : BoundTable(table, TableId::Recipes) {}
    std::string name() const;   // trimmed
    std::string z() const;      // padded
    std::string zmenge() const; // padded
    int kat() const;
    int gesch() const;
    int deko() const;
    int alk() const;
    int l1() const;
    std::string mark() const;   // padded
    // MARK reads as a non-zero number.
    bool marked() const;
    std::string bild() const;   // trimmed
    std::string eigen() const;  // trimmed
    int canr() const;
    std::string anleitung() const;
    Recipe read() const;

    // Every field; CANR only when `withCanr` (maintenance mode).
    Status write(const Recipe &recipe, bool withCanr);
    Status setMarked(bool marked);
    Status setRating(int l1);
};

// ZU, ordered by the tag "INDEX" once the data module has opened it.
class IngredientTable final : public BoundTable {
public:
    explicit IngredientTable(xbase::Table &table) : BoundTable(table, TableId::Ingredients) {}
    // Seeks the ingredient with this code (the decimal text of INDEX).
    bool seekCode(int code);
    int index() const;
    std::string name() const; // trimmed
    int alkohol() const;
    int kennung() const;
    // Home bar 1..3.
    bool inHomeBar(int bar) const;
    int wichtig() const;
    int menge() const;
    std::string kommentar() const;
    Ingredient read() const;

    Status write(const Ingredient &ingredient);
    Status setHomeBar(int bar, bool present);
};

// DE and BA.
class EntryTable final : public BoundTable {
public:
    // BA has the fields of DE.
    explicit EntryTable(xbase::Table &table) : BoundTable(table, TableId::Garnishes) {}
    std::string name() const; // trimmed
    std::string text() const;
    std::string bild() const; // trimmed
    Entry read() const;
    Status write(const Entry &entry);
};

// K_D.DBF.
class PrintTable final : public BoundTable {
public:
    explicit PrintTable(xbase::Table &table) : BoundTable(table, TableId::Print) {}
    PrintRecord read() const;
    Status write(const PrintRecord &record);
};

} // namespace tarvo
