// Tests of the tables: field widths, creation, round trips, read-only and refused opens.
#include "core/records/Database.h"
#include "core/records/Tables.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tarvo;
using tarvo::testing::TempDir;

namespace {

// Searches the table's field definitions for the name and returns its width. It returns -1 when no
// field has that name, so each check below fails instead of passing by chance.
int widthOf(TableId id, std::string_view name)
{
    for (const xbase::FieldDef &f : tableFields(id))
        if (f.name == name)
            return f.width;
    return -1;
}

TEST(TablesTest, FieldWidthsHoldWhatTheProgramStores)
{
    // Z and ZMENGE hold twenty five-character cells, which is 100 characters and the length
    // EncodeIngredients produces. NAME matches the 30 characters kept in ingredient lines. CANR
    // and INDEX need at least four digits for codes up to 9999.
    EXPECT_EQ(widthOf(TableId::Recipes, re::NAME), 30);
    EXPECT_EQ(widthOf(TableId::Recipes, "Z"), 100);
    EXPECT_EQ(widthOf(TableId::Recipes, "ZMENGE"), 100);
    EXPECT_EQ(widthOf(TableId::Recipes, "MARK"), 1);
    EXPECT_EQ(widthOf(TableId::Recipes, "EIGEN"), 8);
    EXPECT_GE(widthOf(TableId::Recipes, "CANR"), 4);
    EXPECT_EQ(widthOf(TableId::Ingredients, "NAME"), 30);
    EXPECT_EQ(widthOf(TableId::Ingredients, zu::KENNUNG), 1);
    EXPECT_GE(widthOf(TableId::Ingredients, zu::INDEX), 4);
    // Print line fields go up to number 20; a print record with 21 lines is refused below.
    EXPECT_EQ(widthOf(TableId::Print, kd::lineField(20)), 100);
    for (TableId id : {TableId::Recipes, TableId::Ingredients, TableId::Garnishes,
                       TableId::Dictionary, TableId::Print})
        EXPECT_TRUE(xbase::checkFieldDefs(tableFields(id))) << tableName(id);
}

// Each test gets a fresh temporary folder with every table created and opened. reopen closes and
// opens the folder again, optionally read-only, so later checks read what went through the files.
class DatabaseTest : public ::testing::Test {
protected:
    TempDir dir;
    Database db;

    void SetUp() override
    {
        ASSERT_TRUE(Database::createAll(dir.dir()));
        const Status s = db.open(dir.dir());
        ASSERT_TRUE(s) << s.errorString();
    }

    void reopen(bool readOnly = false)
    {
        ASSERT_TRUE(db.close());
        // The read-only setting takes effect on the open that follows it.
        db.setReadOnly(readOnly);
        const Status s = db.open(dir.dir());
        ASSERT_TRUE(s) << s.errorString();
    }
};

TEST_F(DatabaseTest, CreatesTheFilesOfEveryTable)
{
    // Each of the five tables has a .DBF file and a .SMT file; the memo test below edits RE.SMT to
    // damage a recipe's memo.
    for (const char *file : {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT", "DE.DBF", "DE.SMT", "BA.DBF",
                             "BA.SMT", "K_D.DBF", "K_D.SMT"})
        EXPECT_TRUE(std::filesystem::exists(dir.dir() + file)) << file;
}

TEST_F(DatabaseTest, RecipeSurvivesWriteAndReopen)
{
    Recipe r;
    r.name = "Mai Tai";
    for (int i = 0; i < 20; ++i) { // twenty ingredients fill the cells exactly
        r.z += " 9999";
        r.zmenge += "   12";
    }
    r.kat = 3;
    r.gesch = 2;
    r.deko = 17;
    r.alk = 40;
    r.l1 = 6;
    r.mark = "1";
    r.bild = "e";
    r.eigen = "MYPHOTO1";
    r.canr = 2131;
    // The memo keeps a CR LF pair and the FE FD separator between instructions and comment, and
    // both must come back byte for byte.
    r.anleitung = "Shake.\r\nStrain.\xFE\xFDNice.";

    RecipeTable &t = db.recipes();
    // Each new record is appended blank, then written, then committed.
    ASSERT_TRUE(t.table().appendBlank());
    ASSERT_TRUE(t.write(r, true));
    ASSERT_TRUE(t.table().commit());
    ASSERT_TRUE(t.table().appendBlank());
    Recipe second = r;
    second.name = "Zombie";
    second.canr = 0;
    ASSERT_TRUE(t.write(second, false)); // CANR left as it was (blank reads 0)
    ASSERT_TRUE(t.table().commit());
    reopen();

    ASSERT_TRUE(t.table().go(1));
    // Both records compare equal as whole recipes: the first with CANR 2131, the second with the 0
    // that a blank CANR reads as.
    EXPECT_EQ(t.read(), r);
    EXPECT_TRUE(t.marked());
    ASSERT_TRUE(t.table().go(2));
    EXPECT_EQ(t.read(), second);
    // setMarked(false) stores "0" in MARK and setRating(0) stores 0 in the field read by l1();
    // both are checked after another reopen.
    ASSERT_TRUE(t.setMarked(false));
    ASSERT_TRUE(t.setRating(0));
    ASSERT_TRUE(t.table().commit());
    reopen();
    ASSERT_TRUE(t.table().go(2));
    EXPECT_EQ(t.mark(), "0");
    EXPECT_FALSE(t.marked());
    EXPECT_EQ(t.l1(), 0);
}

TEST_F(DatabaseTest, MarkThatIsNotANonZeroNumberCountsAsUnmarked)
{
    RecipeTable &t = db.recipes();
    ASSERT_TRUE(t.table().appendBlank());
    // "0", a blank and a letter all read as unmarked; only "1" below reads as marked.
    for (const char *mark : {"0", " ", "x"}) {
        ASSERT_TRUE(t.table().replaceText("MARK", mark));
        EXPECT_FALSE(t.marked()) << mark;
    }
    ASSERT_TRUE(t.table().replaceText("MARK", "1"));
    EXPECT_TRUE(t.marked());
}

TEST_F(DatabaseTest, IngredientsAreSoughtByCodeInIndexOrder)
{
    IngredientTable &t = db.ingredients();
    // Appended out of code order. kennung is code % 5, so 17 gets 2. h2 is set only for 104,
    // wichtig only for 400, and a comment only for 230.
    for (int code : {230, 17, 104, 400}) {
        Ingredient i;
        i.index = code;
        i.name = "Ingredient " + std::to_string(code);
        i.alkohol = code == 17 ? 80 : 0;
        i.kennung = code % 5;
        i.h2 = code == 104;
        i.wichtig = code == 400;
        i.menge = 4;
        i.kommentar = code == 230 ? "A comment" : "";
        ASSERT_TRUE(t.table().appendBlank());
        ASSERT_TRUE(t.write(i));
        ASSERT_TRUE(t.table().commit());
    }
    reopen();
    // seekCode finds a record by its code, whatever the append order; code 5 was never stored, so
    // that seek fails.
    ASSERT_TRUE(t.seekCode(17));
    EXPECT_EQ(t.name(), "Ingredient 17");
    EXPECT_EQ(t.alkohol(), 80);
    EXPECT_EQ(t.kennung(), 2);
    ASSERT_TRUE(t.seekCode(104));
    // 104 was stored with h2 set, and it is in home bar 2 but not in 1 or 4.
    EXPECT_TRUE(t.inHomeBar(2));
    EXPECT_FALSE(t.inHomeBar(1));
    EXPECT_FALSE(t.inHomeBar(4));
    ASSERT_TRUE(t.seekCode(230));
    EXPECT_EQ(t.kommentar(), "A comment");
    EXPECT_FALSE(t.seekCode(5));

    std::vector<int> order;
    // Walking from the top with skip gives 17, 104, 230, 400, which is code order and not append
    // order.
    for (t.table().goTop(); !t.table().eof(); t.table().skip())
        order.push_back(t.index());
    EXPECT_EQ(order, (std::vector<int>{17, 104, 230, 400}));

    ASSERT_TRUE(t.seekCode(400));
    // Bar numbers start at 1, so bar 0 is refused. Setting bar 3 leaves the wichtig value of 1 in
    // place.
    ASSERT_TRUE(t.setHomeBar(3, true));
    EXPECT_FALSE(t.setHomeBar(0, true));
    ASSERT_TRUE(t.table().commit());
    reopen();
    ASSERT_TRUE(t.seekCode(400));
    EXPECT_TRUE(t.inHomeBar(3));
    EXPECT_EQ(t.read().wichtig, 1);
}

TEST_F(DatabaseTest, GarnishAndDictionaryEntriesRoundTrip)
{
    // The dictionary text holds a CR LF that must survive the memo. No commit comes before reopen
    // here, yet both entries still read back after the close and open.
    const Entry garnish{"Lemon twist", "Cut a strip of peel.", "TWIST"};
    const Entry term{"Muddle", "Crush in the glass.\r\nGently.", "MUDDLE"};
    ASSERT_TRUE(db.garnishes().table().appendBlank());
    ASSERT_TRUE(db.garnishes().write(garnish));
    ASSERT_TRUE(db.dictionary().table().appendBlank());
    ASSERT_TRUE(db.dictionary().write(term));
    reopen();
    db.garnishes().table().goTop();
    EXPECT_EQ(db.garnishes().read(), garnish);
    db.dictionary().table().goTop();
    EXPECT_EQ(db.dictionary().read(), term);
}

TEST_F(DatabaseTest, PrintTableIsCreatedWhenMissingAndRefilled)
{
    // With K_D.DBF removed, openPrintTable must create the print table again.
    std::filesystem::remove(dir.dir() + "K_D.DBF");
    ASSERT_TRUE(db.openPrintTable());
    PrintRecord p;
    p.name = "Mai Tai";
    p.bild = "-MYPHOTO1";
    p.s1 = "Tiki";
    p.s2 = "40 pr.";
    p.s5 = "9 cl";
    p.lines = {"4 cl  Rum", "2 cl  Lime juice"};
    p.memo = "Shake.\r\n\r\nComment: \r\nStrong.";
    xbase::Table &t = db.print().table();
    ASSERT_TRUE(t.zap());
    ASSERT_TRUE(t.appendBlank());
    ASSERT_TRUE(db.print().write(p));
    ASSERT_TRUE(t.commit());
    // lineField counts from 1, so field 3 is the line after the two that were written. This is why
    // the expected record gains a third line, "*".
    ASSERT_TRUE(t.setFieldText(kd::lineField(3), "*")); // fields by name, as the print job sets them
    ASSERT_TRUE(t.commit());
    p.lines.push_back("*");
    ASSERT_TRUE(db.closePrintTable());
    ASSERT_TRUE(db.openPrintTable());
    t.goTop();
    EXPECT_EQ(db.print().read(), p);
    // Twenty-one lines is one more than there are line fields, so write fails.
    p.lines.resize(21);
    EXPECT_FALSE(db.print().write(p));
    ASSERT_TRUE(t.zap());
    EXPECT_EQ(t.recordCount(), 0u);
}

TEST_F(DatabaseTest, ReadOnlyDatabaseRefusesChanges)
{
    ASSERT_TRUE(db.recipes().table().appendBlank());
    ASSERT_TRUE(db.recipes().write(Recipe{}, false));
    // The recipe was written before the reopen, so goTop lands on a record. In read-only mode both
    // changing it and appending are refused.
    reopen(true);
    db.recipes().table().goTop();
    EXPECT_FALSE(db.recipes().setMarked(true));
    EXPECT_FALSE(db.ingredients().table().appendBlank());
}

TEST_F(DatabaseTest, FailedOpenLeavesNothingOpen)
{
    ASSERT_TRUE(db.close());
    // Without BA.DBF the open fails, its message names the missing file, and the database reports
    // itself closed.
    std::filesystem::remove(dir.dir() + "BA.DBF");
    const Status s = db.open(dir.dir());
    EXPECT_FALSE(s);
    EXPECT_NE(s.errorString().find("BA.DBF"), std::string::npos) << s.errorString();
    EXPECT_FALSE(db.isOpen());
    // RE, ZU and DE were released: another data module can open them.
    Database other;
    // Recreating the removed table lets a fresh Database open the whole folder. The next test
    // shows that this fails while another Database still holds the tables.
    ASSERT_TRUE(createTable(dir.dir(), TableId::Dictionary));
    EXPECT_TRUE(other.open(dir.dir()));
}

TEST_F(DatabaseTest, SecondDataModuleCannotOpenTheTables)
{
    Database other;
    EXPECT_FALSE(other.open(dir.dir()));
}

TEST_F(DatabaseTest, TableLackingAFieldIsRefused)
{
    ASSERT_TRUE(db.close());
    // Replaces DE with a table that has only a 30-character NAME field. The open is refused, and
    // its message names the missing TEXT field.
    ASSERT_TRUE(xbase::Table::create(dir.dir(), "DE", {{"NAME", xbase::FieldType::Character, 30, 0}}));
    const Status s = db.open(dir.dir());
    EXPECT_FALSE(s);
    EXPECT_NE(s.errorString().find("TEXT"), std::string::npos) << s.errorString();
}

TEST_F(DatabaseTest, DamagedMemoReadsAsEmptyText)
{
    Recipe r;
    r.name = "Damaged";
    r.anleitung = "Stir.";
    ASSERT_TRUE(db.recipes().table().appendBlank());
    ASSERT_TRUE(db.recipes().write(r, false));
    ASSERT_TRUE(db.close());
    std::string smt = TempDir::read(dir.dir() + "RE.SMT");
    // Makes sure byte 516 exists before it is overwritten.
    ASSERT_GT(smt.size(), 520u);
    smt[516] = 0x7F; // the memo's length now runs far past the file
    dir.write("RE.SMT", smt);
    ASSERT_TRUE(db.open(dir.dir()));
    db.recipes().table().goTop();
    // getMemo reports the failure, anleitung() falls back to empty text, and the record's other
    // fields still read normally.
    EXPECT_FALSE(db.recipes().table().getMemo(re::ANLEITUNG));
    EXPECT_EQ(db.recipes().anleitung(), "");
    EXPECT_EQ(db.recipes().name(), "Damaged");
}

} // namespace
