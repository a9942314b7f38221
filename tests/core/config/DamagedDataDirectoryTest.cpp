// A data directory with one damaged file at a time, opened as start-up opens
// it: what the notice says, which tables refuse changes, and that nothing in
// the directory changes but the ".damaged" copies.

#include "core/config/DataFiles.h"
#include "core/records/Database.h"
#include "core/xbase/Dbf.h"

#include "../rules/RulesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace tarvo;
using tarvo::testing::TempDir;

namespace {

using Files = std::map<std::string, std::string>;

// Maps each file name directly in dir to its contents; std::map sorts by name, so two snapshots
// compare equal regardless of the order the directory lists them in.
Files snapshot(const std::string &dir)
{
    Files files;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = TempDir::read(entry.path().string());
    return files;
}

// Stores v as two little-endian bytes at offset at; for 65520 these are 0xF0, then 0xFF.
void put16(std::string &s, std::size_t at, unsigned v)
{
    s[at] = char(v & 0xFF);
    s[at + 1] = char(v >> 8);
}

// The memo field ANLEITUNG (or KOMMENTAR) of record 1 of a table image.
void setFirstMemo(std::string &dbf, const char *field, const char *reference)
{
    // Parses the table image to find where the field lies in record 1, then overwrites its first
    // 10 bytes with the given reference; both references used below are 10 characters long.
    const Result<xbase::DbfLayout> layout = xbase::parseDbf(dbf.data(), dbf.size());
    ASSERT_TRUE(layout);
    const xbase::Field &f = layout->fields[std::size_t(layout->fieldIndex(field))];
    dbf.replace(layout->recordOffset(1) + std::size_t(f.offset), 10, reference);
}

// Builds a directory with one ingredient, three recipes and valid OPTIONS.CFG, KA.DAT and
// FILTER.CFG; pristine holds its bytes for each case to start from and compare against.
class DamagedDataDirectoryTest : public ::testing::Test {
protected:
    tarvo::testing::FixtureDatabase fx;
    Files pristine;

    void SetUp() override
    {
        // Ingredient 104 is the one the recipes name in their z field.
        fx.addIngredient(104, "Gin", 80, 0, false, false, false, "Juniper");
        for (const char *name : {"Eggnog", "Coffee Cocktail", "Flip"}) {
            Recipe r;
            r.name = name;
            r.z = "  104";
            r.zmenge = "    4";
            r.kat = 1;
            r.gesch = 1;
            r.anleitung = std::string("Shake the ") + name + ".";
            fx.addRecipe(r);
        }
        ASSERT_TRUE(fx.db.close());
        ASSERT_TRUE(writeOptions(fx.dir.dir() + "OPTIONS.CFG", Options{}));
        ASSERT_TRUE(writeCategoryLists(fx.dir.dir() + "KA.DAT", {{"Sour", "Flip"}, {"fruity"}}));
        SavedSearches searches;
        // Names every saved search, so a read-back search can be identified, as "Search 10" is for
        // index 9.
        for (std::size_t i = 0; i < searches.size(); ++i)
            searches[i].name = "Search " + std::to_string(i + 1);
        ASSERT_TRUE(writeSavedSearches(fx.dir.dir() + "FILTER.CFG", searches));
        pristine = snapshot(fx.dir.dir());
    }
};

// When opens is false, said must start the error openTables returns; otherwise said is a line the
// notice must hold once, or empty when the report must stay empty.
struct Case {
    const char *file;
    std::function<void(std::string &)> damage;
    const char *said;             // a line of the notice, or the open error's start
    bool opens;
    std::vector<TableId> readOnly; // the tables that refuse changes
};

TEST_F(DamagedDataDirectoryTest, EachDamageIsSaidOnceAndNothingButTheCopiesIsWritten)
{
    const Case cases[] = {
        {"RE.DBF", [](std::string &d) { put16(d, 10, 65520); },
         "RE.DBF: the record length 65520 does not match its fields", false, {}},
        {"RE.DBF", [](std::string &d) { put16(d, 8, 65520); }, "RE.DBF: the header length 65520", false, {}},
        {"RE.DBF", [](std::string &d) { d[0] = 0; }, "RE.DBF: unknown version 0x00", false, {}},
        {"BA.SMT", [](std::string &m) { m.resize(100); }, "BA.SMT: too short for a memo file header", false, {}},
        {"RE.DBF",
         [](std::string &d) {
             // Keeps record 1 whole and only 7 bytes of record 2, while the header still counts
             // three records.
             const Result<xbase::DbfLayout> l = xbase::parseDbf(d.data(), d.size());
             d.resize(l->recordOffset(2) + 7);
         },
         "RE.DBF: the header promises 3 records, the file holds 1.", true, {TableId::Recipes}},
        {"RE.SMT", [](std::string &m) { m[6] = char(0xFF), m[7] = char(0xFF); },
         "RE.SMT: the memo block size 65535 is not possible.", true, {TableId::Recipes}},
        {"RE.DBF", [](std::string &d) { setFirstMemo(d, "ANLEITUNG", "     99999"); },
         "RE.SMT: record 1: a memo lies past the end of the memo file.", true, {TableId::Recipes}},
        {"ZU.DBF", [](std::string &d) { setFirstMemo(d, "KOMMENTAR", "         2"); },
         "ZU.SMT: record 1: a memo lies in the memo file's header.", true, {TableId::Ingredients}},
        {"KA.DAT", [](std::string &k) { k = k.substr(0, k.find("@@@")); },
         "KA.DAT: the line that separates the categories from the flavors is missing. It is kept as "
         "KA.DAT.damaged.",
         true, {TableId::Recipes}},
        {"FILTER.CFG", [](std::string &f) { f.pop_back(); },
         "FILTER.CFG: only 9 of its 10 saved searches are complete. It is kept as FILTER.CFG.damaged.", true, {}},
        {"OPTIONS.CFG", [](std::string &o) { o.resize(40); },
         "OPTIONS.CFG: only 40 of its 88 bytes are there. It is kept as OPTIONS.CFG.damaged.", true, {}},
        {"OPTIONS.CFG", [](std::string &o) { o[1] = 'X'; },
         "OPTIONS.CFG: it does not begin like an options file. It is kept as OPTIONS.CFG.damaged.", true, {}},
        {"OPTIONS.CFG", [](std::string &o) { o[18] = char(255); }, "", true, {}}, // clamped, nothing lost
        {"FILTER.CFG", [](std::string &f) { f += "trailing"; }, "", true, {}},
        {"KA.DAT", [](std::string &) {}, "", true, {}},
    };
    // Every case works on a fresh copy of pristine with only its own file damaged.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + c.said);
        TempDir copy;
        for (const auto &[name, bytes] : pristine)
            copy.write(name, bytes);
        // expected holds the damaged bytes too, so the final comparison checks that opening writes
        // no changes into the damaged file.
        Files expected = pristine;
        c.damage(expected[c.file]);
        copy.write(c.file, expected[c.file]);

        // Built with false, unlike the report of the read-only test below.
        DamageReport report(false);
        Database db;
        const ConfigFiles files = readConfigFiles(copy.dir(), false, report);
        // The flag from the config files is passed on; in the KA.DAT case without its separator
        // line it makes the recipe table refuse changes.
        const Status opened = openTables(db, copy.dir(), files.listsDamaged, report);
        if (!c.opens) {
            ASSERT_FALSE(opened);
            // rfind with position 0 finds only a match at the very start, so this checks that the
            // error begins with said.
            EXPECT_EQ(opened.errorString().rfind(c.said, 0), 0u) << opened.errorString();
        } else {
            ASSERT_TRUE(opened) << opened.errorString();
            const std::string notice = report.notice();
            if (*c.said) {
                // Every notice line follows a "\r"; equal first and last positions mean the line
                // appears exactly once.
                EXPECT_NE(notice.find(std::string("\r") + c.said), std::string::npos) << notice;
                EXPECT_EQ(notice.find(c.said), notice.rfind(c.said)) << "said twice: " << notice;
            } else {
                EXPECT_TRUE(report.empty()) << notice;
            }
            const std::pair<TableId, xbase::Table *> tables[] = {
                {TableId::Recipes, &db.recipes().table()},
                {TableId::Ingredients, &db.ingredients().table()},
                {TableId::Garnishes, &db.garnishes().table()},
                {TableId::Dictionary, &db.dictionary().table()},
            };
            // Tries to append to each table: the ones listed as read-only must refuse, the others
            // must accept. cancelEdit drops the new record, so no table file changes.
            for (const auto &[id, table] : tables) {
                const bool refused = std::find(c.readOnly.begin(), c.readOnly.end(), id) != c.readOnly.end();
                table->goTop();
                const Status change = table->appendBlank();
                EXPECT_EQ(bool(change), !refused) << tableName(id) << ": " << change.errorString();
                table->cancelEdit();
            }
        }
        ASSERT_TRUE(db.close().ok());
        const std::string damaged = std::string(c.file) + ".damaged";
        // A ".damaged" copy holding the damaged bytes is expected only when the notice says the
        // file is kept as one.
        if (std::string(c.said).find(damaged) != std::string::npos)
            expected[damaged] = expected[c.file];
        EXPECT_EQ(snapshot(copy.dir()), expected);
    }
}

TEST_F(DamagedDataDirectoryTest, ReadOnlyModeKeepsNoCopiesAndLeavesTemporaryFiles)
{
    std::string filter = pristine["FILTER.CFG"];
    // Dropping the last byte leaves 9 of the 10 saved searches complete.
    filter.pop_back();
    fx.dir.write("FILTER.CFG", filter);
    fx.dir.write("OPTIONS.CFG.tmp-Ab12Cd", "half");
    const Files before = snapshot(fx.dir.dir());

    // In read-only mode the notice lacks the "It is kept as" sentence, and neither a ".damaged"
    // copy is made nor the leftover temporary file removed.
    DamageReport report(true);
    readConfigFiles(fx.dir.dir(), true, report);
    EXPECT_EQ(report.notice(), "Some data files are damaged:\rFILTER.CFG: only 9 of its 10 saved searches are complete.");
    EXPECT_EQ(snapshot(fx.dir.dir()), before);
}

TEST_F(DamagedDataDirectoryTest, TemporaryFilesOfAnInterruptedWriteAreRemovedAtStart)
{
    // The first two names are a config file's name followed by ".tmp-"; the other two do not fit
    // that form and must survive. Since expected is pristine plus only those two, the first two
    // must be gone.
    fx.dir.write("OPTIONS.CFG.tmp-Ab12Cd", "half");
    fx.dir.write("KA.DAT.tmp-zzzzzz", "half");
    fx.dir.write("notes.tmp-1", "the user's");
    fx.dir.write("RE.tmp-Ab12Cd.DBF", "not ours");
    DamageReport report(false);
    const ConfigFiles files = readConfigFiles(fx.dir.dir(), false, report);
    EXPECT_TRUE(report.empty()) << report.notice();
    Files expected = pristine;
    expected["notes.tmp-1"] = "the user's";
    expected["RE.tmp-Ab12Cd.DBF"] = "not ours";
    EXPECT_EQ(snapshot(fx.dir.dir()), expected);
    // FILTER.CFG itself is still read completely, up to its tenth search.
    EXPECT_EQ(files.searches[9].name, "Search 10");
}

TEST_F(DamagedDataDirectoryTest, ATableInUseIsNamedInTheReason)
{
    Database first;
    // The first Database keeps the tables open, so the second open must fail and name RE.DBF.
    ASSERT_TRUE(first.open(fx.dir.dir()));
    DamageReport report(false);
    Database second;
    const Status s = openTables(second, fx.dir.dir(), false, report);
    EXPECT_EQ(s.errorString(), "RE.DBF is in use by another Tarvo Cocktails");
}

} // namespace
