// Another program (python's dbf module, which ignores our lock) writes to a
// table between our reading a record and our commit: its changes survive.

#include "core/xbase/Table.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarvo;
using namespace tarvo::xbase;
using tarvo::testing::TempDir;

namespace {

const std::vector<FieldDef> kFields = {
    {"NAME", FieldType::Character, 20, 0},
    {"MARK", FieldType::Character, 1, 0},
    {"L1", FieldType::Numeric, 2, 0},
};

class OtherWriterTest : public ::testing::Test {
protected:
    TempDir dir;
    Environment env;
    Table table{env};

    void SetUp() override
    {
        ASSERT_TRUE(Table::create(dir.dir(), "RE", kFields));
        table.setDirectory(dir.dir());
        table.setTableName("RE");
        ASSERT_TRUE(table.open());
        for (const char *name : {"Eggnog", "Coffee Cocktail"}) {
            ASSERT_TRUE(table.appendBlank());
            ASSERT_TRUE(table.replaceText("NAME", name));
            ASSERT_TRUE(table.replaceText("MARK", "0"));
            ASSERT_TRUE(table.commit());
        }
        ASSERT_TRUE(table.go(1));
    }

    // Runs python statements on the open dbf.Table `t` of RE.DBF.
    void otherWriter(const std::string &statements)
    {
        const std::string script = dir.write("writer.py", "import dbf\n"
                                                          "t = dbf.Table('"
                                                              + dir.dir() + "RE.DBF')\n"
                                                              "t.open(dbf.READ_WRITE)\n"
                                                              + statements + "\nt.close()\n");
        ASSERT_EQ(std::system(("/usr/bin/python3 " + script).c_str()), 0) << statements;
    }
};

TEST_F(OtherWriterTest, ARenameMadeWhileWeChangeTheMarkSurvivesOurCommit)
{
    // Between our read of the record and our commit, in both orders of our
    // own steps: before the edit began and while it is pending.
    ASSERT_EQ(table.getTrimmed("NAME"), "Eggnog");
    otherWriter("with t[0] as r:\n    r.name = 'Eggnog Deluxe'");
    ASSERT_TRUE(table.replaceText("MARK", "1"));
    otherWriter("with t[0] as r:\n    r.l1 = 3");
    ASSERT_TRUE(table.commit());

    ASSERT_TRUE(table.close());
    table.setReadOnly(true);
    ASSERT_TRUE(table.open());
    ASSERT_TRUE(table.go(1));
    EXPECT_EQ(table.getTrimmed("NAME"), "Eggnog Deluxe");
    EXPECT_EQ(table.getTrimmed("MARK"), "1");
    EXPECT_EQ(table.getInteger("L1"), 3);
    ASSERT_TRUE(table.go(2));
    EXPECT_EQ(table.getTrimmed("NAME"), "Coffee Cocktail");
}

TEST_F(OtherWriterTest, ARecordAppendedMeanwhileIsNotOverwrittenByOurAppend)
{
    otherWriter("t.append(('Flip', '0', 2))");
    ASSERT_TRUE(table.appendBlank());
    ASSERT_TRUE(table.replaceText("NAME", "Sour"));
    ASSERT_TRUE(table.commit());
    EXPECT_EQ(table.recNo(), 4u);
    EXPECT_EQ(table.recordCount(), 4u);

    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open());
    std::vector<std::string> names;
    for (table.goTop(); !table.eof(); table.skip())
        names.push_back(table.getTrimmed("NAME"));
    EXPECT_EQ(names, (std::vector<std::string>{"Eggnog", "Coffee Cocktail", "Flip", "Sour"}));
}

} // namespace
