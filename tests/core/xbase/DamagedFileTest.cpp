#include "core/xbase/Table.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;
using namespace tarvo::xbase;
using tarvo::testing::TempDir;

namespace {

const std::vector<FieldDef> kFields = {
    {"NAME", FieldType::Character, 10, 0},
    {"CODE", FieldType::Numeric, 5, 0},
    {"NOTE", FieldType::Memo, 10, 0},
};

constexpr std::size_t kHeader = 32 + 3 * 32 + 1;
constexpr std::size_t kRecord = 1 + 10 + 5 + 10;

void put16(std::string &s, std::size_t at, unsigned v)
{
    s[at] = char(v & 0xFF);
    s[at + 1] = char(v >> 8);
}

// Two records, each with a memo, written by the engine itself.
class DamagedFileTest : public ::testing::Test {
protected:
    TempDir dir;
    Environment env;
    std::string dbf;
    std::string smt;

    void SetUp() override
    {
        ASSERT_TRUE(Table::create(dir.dir(), "T", kFields));
        Table t(env);
        t.setDirectory(dir.dir());
        t.setTableName("T");
        ASSERT_TRUE(t.open());
        for (const char *name : {"Gin", "Rum"}) {
            ASSERT_TRUE(t.appendBlank());
            ASSERT_TRUE(t.replaceText("NAME", name));
            ASSERT_TRUE(t.replaceInteger("CODE", 12));
            ASSERT_TRUE(t.replaceMemo("NOTE", std::string("About ") + name));
            ASSERT_TRUE(t.commit());
        }
        ASSERT_TRUE(t.close());
        dbf = TempDir::read(dir.dir() + "T.DBF");
        smt = TempDir::read(dir.dir() + "T.SMT");
        ASSERT_EQ(dbf.size(), kHeader + 2 * kRecord + 1);
    }

    Status openWith(const std::string &d, const std::string &m, Table &t)
    {
        dir.write("T.DBF", d);
        dir.write("T.SMT", m);
        t.setDirectory(dir.dir());
        t.setTableName("T");
        return t.open();
    }
};

struct Damage {
    const char *what;
    std::function<void(std::string &dbf, std::string &smt)> apply;
};

TEST_F(DamagedFileTest, DamagedHeadersAreRefusedWithAMessageAndNoWrite)
{
    const Damage cases[] = {
        {"empty table file", [](std::string &d, std::string &) { d.clear(); }},
        {"file cut inside the header", [](std::string &d, std::string &) { d.resize(31); }},
        {"file cut inside the descriptors", [](std::string &d, std::string &) { d.resize(70); }},
        {"unknown version", [](std::string &d, std::string &) { d[0] = 0x42; }},
        {"header longer than the file", [](std::string &d, std::string &) { put16(d, 8, 60000); }},
        {"header too short", [](std::string &d, std::string &) { put16(d, 8, 40); }},
        {"record length 0", [](std::string &d, std::string &) { put16(d, 10, 0); }},
        {"fields wider than the record", [](std::string &d, std::string &) { put16(d, 10, 20); }},
        {"field width 0", [](std::string &d, std::string &) { d[32 + 16] = 0; }},
        {"memo width 7", [](std::string &d, std::string &) { d[32 + 64 + 16] = 7; }},
        {"unknown field type", [](std::string &d, std::string &) { d[32 + 11] = 'X'; }},
        {"field name empty", [](std::string &d, std::string &) { d[32] = 0; }},
        {"descriptors run past the header",
         [](std::string &d, std::string &) { put16(d, 8, unsigned(kHeader - 10)); }},
        {"no descriptor terminator", [](std::string &d, std::string &) { d[kHeader - 1] = 'A'; }},
        {"memo field in a dBASE III table", [](std::string &d, std::string &) { d[0] = char(0x83); }},
        {"memo file missing its header", [](std::string &, std::string &m) { m.resize(100); }},
        {"memo block size 0", [](std::string &, std::string &m) { m[6] = m[7] = 0; }},
    };
    for (const Damage &c : cases) {
        std::string d = dbf, m = smt;
        c.apply(d, m);
        Table t(env);
        const Status s = openWith(d, m, t);
        EXPECT_FALSE(s) << c.what;
        EXPECT_FALSE(t.isOpen()) << c.what;
        EXPECT_FALSE(s.errorString().empty()) << c.what;
        EXPECT_EQ(TempDir::read(dir.dir() + "T.DBF"), d) << c.what;
        EXPECT_EQ(TempDir::read(dir.dir() + "T.SMT"), m) << c.what;
    }
}

TEST_F(DamagedFileTest, RecordCountBeyondTheFileReadsTheRecordsPresent)
{
    std::string d = dbf;
    d[4] = 100; // claims 100 records
    d.resize(kHeader + kRecord + 5); // the second record cut short
    Table t(env);
    ASSERT_TRUE(openWith(d, smt, t));
    EXPECT_EQ(t.recordCount(), 1u);
    t.goTop();
    EXPECT_EQ(t.getTrimmed("NAME"), "Gin");
    t.skip(1);
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.go(2));
}

TEST_F(DamagedFileTest, BadMemoReferencesAreErrorsOfThatRecordOnly)
{
    struct Case {
        const char *what;
        std::string reference; // the memo field of record 1
        std::function<void(std::string &smt)> memo;
    };
    const Case cases[] = {
        {"block past the end", "     99999", nullptr},
        {"block number overflowing", "9999999999", nullptr},
        {"block inside the header", "         1", nullptr},
        {"not a number", "      12x4", nullptr},
        {"length running off the file", "         8",
         [](std::string &m) { m[512 + 4] = 0x7F; }},
        {"block header cut off", "         8", [](std::string &m) { m.resize(515); }},
    };
    for (const Case &c : cases) {
        std::string d = dbf, m = smt;
        d.replace(kHeader + 1 + 15, 10, c.reference);
        if (c.memo)
            c.memo(m);
        Table t(env);
        ASSERT_TRUE(openWith(d, m, t)) << c.what;
        ASSERT_TRUE(t.go(1));
        Result<std::string> memo = t.getMemo("NOTE");
        EXPECT_FALSE(memo) << c.what;
        EXPECT_FALSE(t.isBlank("NOTE")) << c.what;
        ASSERT_TRUE(t.go(2));
        if (m.size() > 600) {
            Result<std::string> other = t.getMemo("NOTE");
            ASSERT_TRUE(other) << c.what << ": " << other.errorString();
            EXPECT_EQ(*other, "About Rum") << c.what;
        }
        // Replacing the damaged memo repairs the record.
        ASSERT_TRUE(t.go(1));
        ASSERT_TRUE(t.replaceMemo("NOTE", "Fresh"));
        ASSERT_TRUE(t.commit());
        EXPECT_EQ(*t.getMemo("NOTE"), "Fresh") << c.what;
    }
}

TEST_F(DamagedFileTest, MemoHeaderLaggingBehindTheFileNeverOverwritesMemos)
{
    std::string m = smt;
    m[3] = 8; // next free block says 8, but blocks 8 and 9 are in use
    Table t(env);
    ASSERT_TRUE(openWith(dbf, m, t));
    ASSERT_TRUE(t.appendBlank());
    ASSERT_TRUE(t.replaceMemo("NOTE", "Third"));
    ASSERT_TRUE(t.commit());
    for (std::uint32_t r = 1; r <= 3; ++r) {
        ASSERT_TRUE(t.go(r));
        EXPECT_EQ(*t.getMemo("NOTE"), std::vector<std::string>({"About Gin", "About Rum", "Third"})[r - 1]);
    }
}

TEST_F(DamagedFileTest, NumbersThatAreNotNumbersReadAsTheirLeadingDigits)
{
    struct Case {
        const char *stored;
        long value;
    };
    const Case cases[] = {{"   12", 12}, {"12x4 ", 12}, {"abc  ", 0}, {"     ", 0},
                          {"  -7 ", -7}, {" 3.75", 3},  {"*****", 0}};
    for (const Case &c : cases) {
        std::string d = dbf;
        d.replace(kHeader + 1 + 10, 5, c.stored);
        Table t(env);
        ASSERT_TRUE(openWith(d, smt, t));
        ASSERT_TRUE(t.go(1));
        EXPECT_EQ(t.getInteger("CODE"), c.value) << c.stored;
    }
}

} // namespace
