// Helpers of the rules tests: ingredient cells, and empty tables with appending helpers.
#pragma once

#include "../support/TempDir.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {

// The Z field of a recipe holding these ingredient codes.
inline std::string cells(const std::vector<int> &codes)
{
    std::string z;
    for (const int code : codes)
        z += CodeCell(code);
    return z;
}

// Empty tables in a fresh directory, opened, with helpers that append records.
class FixtureDatabase {
public:
    FixtureDatabase()
    {
        EXPECT_TRUE(Database::createAll(dir.dir()).ok());
        const Status opened = db.open(dir.dir());
        EXPECT_TRUE(opened.ok()) << opened.errorString();
    }

    // Appends and commits; returns the new record number.
    int addIngredient(int code, const std::string &name, int proof, int kind, bool h1 = false, bool h2 = false,
                      bool h3 = false, const std::string &comment = {})
    {
        Ingredient i;
        i.index = code;
        i.name = name;
        i.alkohol = proof;
        i.kennung = kind;
        i.h1 = h1;
        i.h2 = h2;
        i.h3 = h3;
        i.kommentar = comment;
        return append(db.ingredients(), [&](IngredientTable &t) { return t.write(i); });
    }

    int addRecipe(const Recipe &r)
    {
        return append(db.recipes(), [&](RecipeTable &t) { return t.write(r, false); });
    }

    int addEntry(EntryTable &table, const std::string &name, const std::string &text = {},
                 const std::string &bild = {})
    {
        return append(table, [&](EntryTable &t) { return t.write({name, text, bild}); });
    }

    // Marks record `recno` of `table` deleted.
    static void remove(xbase::Table &table, int recno)
    {
        ASSERT_TRUE(table.go(static_cast<std::uint32_t>(recno)));
        ASSERT_TRUE(table.deleteRecord().ok());
        ASSERT_TRUE(table.commit().ok());
    }

    // Appends a record written by `write(view)` and commits; returns its number.
    template <typename View, typename Write>
    int append(View &view, Write write)
    {
        xbase::Table &t = view.table();
        EXPECT_TRUE(t.appendBlank().ok());
        EXPECT_TRUE(write(view).ok());
        EXPECT_TRUE(t.commit().ok());
        return static_cast<int>(t.recNo());
    }

    TempDir dir;
    Database db;
};

} // namespace tarvo::testing
