// Tests of the xBase table: file layout, navigation, tags, edits, memos, queries, locks.
#include "core/xbase/Table.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

using namespace tarvo;
using namespace tarvo::xbase;
using tarvo::testing::TempDir;

namespace {

// A record is 27 bytes: the flag byte, NAME 10, CODE 5, OK 1 and the 10-byte memo block number of
// NOTE. Four fields make the header 32 + 4 * 32 + 1 = 161 bytes.
const std::vector<FieldDef> kFields = {
    {"NAME", FieldType::Character, 10, 0},
    {"CODE", FieldType::Numeric, 5, 0},
    {"OK", FieldType::Logical, 1, 0},
    {"NOTE", FieldType::Memo, 10, 0},
};

// The values of one record for fill(); an empty note leaves NOTE unwritten rather than storing an
// empty memo.
struct Row {
    std::string name;
    long code;
    bool ok;
    std::string note;
};

class TableTest : public ::testing::Test {
protected:
    TempDir dir;
    Environment env;

    // Each test gets its own temporary directory with a newly created, empty table T.
    void SetUp() override { ASSERT_TRUE(Table::create(dir.dir(), "T", kFields)); }

    void openTable(Table &t, bool readOnly = false)
    {
        t.setDirectory(dir.dir());
        t.setTableName("T");
        t.setReadOnly(readOnly);
        const Status s = t.open();
        ASSERT_TRUE(s) << s.errorString();
    }

    void fill(const std::vector<Row> &rows)
    {
        // The table is local, so it is released when fill returns. Tests then open T again, which
        // SecondOpenOfTheSameTableFails shows would fail while another Table still held it.
        Table t(env);
        openTable(t);
        for (const Row &r : rows) {
            ASSERT_TRUE(t.appendBlank());
            ASSERT_TRUE(t.replaceText("NAME", r.name));
            ASSERT_TRUE(t.replaceInteger("CODE", r.code));
            ASSERT_TRUE(t.replaceLogical("OK", r.ok));
            if (!r.note.empty()) {
                ASSERT_TRUE(t.replaceMemo("NOTE", r.note));
            }
            // Each row is committed before the next appendBlank, giving records 1 to 4 in the
            // order listed.
            ASSERT_TRUE(t.commit());
        }
    }

    // Record numbers navigation visits from the top.
    static std::vector<std::uint32_t> visited(Table &t)
    {
        std::vector<std::uint32_t> r;
        // skip(1) follows the current order and hides deleted records and those outside a query,
        // so the result is exactly what navigation reaches.
        for (t.goTop(); !t.eof(); t.skip(1))
            r.push_back(t.recNo());
        return r;
    }
};

// Codes 104, 17, 230 and 5 sort the records as 4, 2, 1, 3 by CODE, and the names sort them as 4,
// 1, 2, 3. Rum has no memo.
const std::vector<Row> kRows = {
    {"Gin", 104, true, "Juniper.\r\nDry."},
    {"Rum", 17, false, ""},
    {"Vodka", 230, true, "Neutral spirit"},
    {"Brandy", 5, false, "Grapes"},
};

TEST_F(TableTest, WrittenRecordsReadBackAfterReopening)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    ASSERT_EQ(t.recordCount(), 4u);
    std::size_t i = 0;
    for (t.goTop(); !t.eof(); t.skip(1), ++i) {
        ASSERT_LT(i, kRows.size());
        EXPECT_EQ(t.recNo(), i + 1);
        // getString keeps trailing blanks up to NAME's width of 10; getTrimmed drops them.
        EXPECT_EQ(t.getString("NAME"), (kRows[i].name + "          ").substr(0, 10));
        EXPECT_EQ(t.getTrimmed("NAME"), kRows[i].name);
        EXPECT_EQ(t.getInteger("CODE"), kRows[i].code);
        EXPECT_EQ(t.getLogical("OK"), kRows[i].ok);
        EXPECT_EQ(t.isBlank("NOTE"), kRows[i].note.empty());
        Result<std::string> memo = t.getMemo("NOTE");
        ASSERT_TRUE(memo) << memo.errorString();
        EXPECT_EQ(*memo, kRows[i].note);
    }
    EXPECT_EQ(i, kRows.size());
}

TEST_F(TableTest, FileLayoutIsFoxProWithFptMemo)
{
    fill({kRows[0]});
    const std::string dbf = TempDir::read(dir.dir() + "T.DBF");
    ASSERT_GE(dbf.size(), 32u);
    EXPECT_EQ(std::uint8_t(dbf[0]), 0xF5);
    EXPECT_EQ(std::uint8_t(dbf[29]), 0x03); // Windows-1252
    EXPECT_EQ(dbf[4], 1);                   // one record
    // The header length is a little-endian 16-bit value in bytes 8 and 9, and the byte just before
    // the first record ends the field list.
    const std::size_t header = std::uint8_t(dbf[8]) | std::uint8_t(dbf[9]) << 8;
    EXPECT_EQ(header, 32u + 4 * 32 + 1);
    EXPECT_EQ(dbf[header - 1], 0x0D);
    EXPECT_EQ(dbf.back(), 0x1A);
    // The first 17 bytes are the flag, "Gin" padded to 10, 104 right-aligned in 5, and T for OK.
    EXPECT_EQ(dbf.substr(header, 1 + 10 + 5 + 1), " Gin         104T");
    // NOTE holds block 8 because the 512-byte memo header fills blocks 0 to 7 at 64 bytes each.
    EXPECT_EQ(dbf.substr(header + 17, 10), "         8"); // first memo block after the header

    const std::string fpt = TempDir::read(dir.dir() + "T.SMT");
    // One 64-byte block holds the 8-byte block header and the 14 bytes of text, so the next free
    // block is 9.
    ASSERT_EQ(fpt.size(), 512u + 64u);
    EXPECT_EQ(fpt.substr(0, 4), std::string("\0\0\0\x09", 4)); // next free block
    EXPECT_EQ(fpt.substr(6, 2), std::string("\0\x40", 2));     // block size 64
    // Big-endian 1 and 14 precede the text, the second being its length: 8 for "Juniper.", 2 for
    // CR LF and 4 for "Dry.". The byte after the text is zero.
    EXPECT_EQ(fpt.substr(512, 8), std::string("\0\0\0\x01\0\0\0\x0E", 8));
    EXPECT_EQ(fpt.substr(520, 15), std::string("Juniper.\r\nDry.\0", 15));
}

TEST_F(TableTest, DeletedRecordsHiddenFromNavigationButReachableByNumber)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    ASSERT_TRUE(t.go(2));
    ASSERT_TRUE(t.deleteRecord());
    EXPECT_TRUE(t.deleted());
    ASSERT_TRUE(t.go(4));
    ASSERT_TRUE(t.deleteRecord());

    // With records 2 and 4 deleted, navigation, queryCount and goBottom all pass them by, yet
    // go(4) still reaches and reads Brandy.
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(t.queryCount(), 2u);
    t.goBottom();
    EXPECT_EQ(t.recNo(), 3u);
    ASSERT_TRUE(t.go(4));
    EXPECT_EQ(t.getTrimmed("NAME"), "Brandy");

    // Showing deleted records is a setting of the shared Environment, not of the table. It is
    // switched back off so the rest of the test sees them hidden.
    env.setShowDeleted(true);
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    env.setShowDeleted(false);

    ASSERT_TRUE(t.go(2));
    ASSERT_TRUE(t.undelete());
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{1, 2, 3}));

    // The flags are in the file.
    ASSERT_TRUE(t.close());
    Table again(env);
    openTable(again);
    EXPECT_EQ(visited(again), (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(TableTest, SkipStopsAtBothEnds)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    t.goTop();
    t.skip(2);
    EXPECT_EQ(t.recNo(), 3u);
    // Skipping past either end clamps. Back 5 from record 3 stops at record 1 with bof set;
    // forward 10 sets eof at recordCount + 1 = 5, where fields read empty; one step back from eof
    // lands on the last record.
    t.skip(-5);
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recNo(), 1u);
    t.skip(10);
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 5u);
    EXPECT_EQ(t.getString("NAME"), "");
    t.skip(-1);
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recNo(), 4u);
    // go with 0 or with a number past the end fails and leaves the table at eof.
    EXPECT_FALSE(t.go(0));
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.go(99));
    EXPECT_TRUE(t.eof());
}

TEST_F(TableTest, EmptyTableIsAtBothEnds)
{
    Table t(env);
    openTable(t);
    // An empty table is at both ends at once, and with no current record there is nothing to edit.
    t.goTop();
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.queryCount(), 0u);
    EXPECT_FALSE(t.beginEdit());
}

TEST_F(TableTest, IndexTagOrdersAndSeeksNumerically)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    ASSERT_TRUE(t.buildIndexTag("CODES", "CODE"));
    // Tag numbers are 1-based and names match regardless of case; 0 means no such tag.
    EXPECT_EQ(t.tagNumber("codes"), 1);
    EXPECT_EQ(t.tagNumber("OTHER"), 0);
    EXPECT_FALSE(t.buildIndexTag("BAD", "NOPE"));
    ASSERT_TRUE(t.setOrder(1));
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{4, 2, 1, 3})); // 5, 17, 104, 230

    // Leading blanks in the key do not matter for the numeric tag. Skip after a seek moves in tag
    // order, so after Gin (104) comes Vodka (230).
    EXPECT_TRUE(t.seek("104"));
    EXPECT_EQ(t.getTrimmed("NAME"), "Gin");
    t.skip(1);
    EXPECT_EQ(t.getTrimmed("NAME"), "Vodka");
    EXPECT_TRUE(t.seek("  17"));
    EXPECT_EQ(t.recNo(), 2u);
    // A failed seek leaves the table at eof.
    EXPECT_FALSE(t.seek("18"));
    EXPECT_TRUE(t.eof());

    // The tag follows new records and changed keys.
    ASSERT_TRUE(t.appendBlank());
    // Appending code 18 and changing Brandy's 5 to 500 must each update the tag at commit. So 18
    // is found as record 5, and 5 is no longer found.
    ASSERT_TRUE(t.replaceInteger("CODE", 18));
    ASSERT_TRUE(t.replaceText("NAME", "Tequila"));
    ASSERT_TRUE(t.commit());
    EXPECT_TRUE(t.seek("18"));
    EXPECT_EQ(t.recNo(), 5u);
    ASSERT_TRUE(t.seek("5"));
    ASSERT_TRUE(t.replaceInteger("CODE", 500));
    ASSERT_TRUE(t.commit());
    EXPECT_FALSE(t.seek("5"));
    EXPECT_TRUE(t.seek("500"));
    EXPECT_EQ(t.recNo(), 4u);

    // A deleted record is not found while deleted records are hidden.
    ASSERT_TRUE(t.deleteRecord());
    EXPECT_FALSE(t.seek("500"));

    // Order 0 is record-number order, with record 4 now deleted and hidden. Only one tag exists,
    // so order 2 is refused.
    ASSERT_TRUE(t.setOrder(0));
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{1, 2, 3, 5}));
    EXPECT_FALSE(t.setOrder(2));
}

TEST_F(TableTest, TextTagSeeksByPrefix)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    ASSERT_TRUE(t.buildIndexTag("NAMES", "NAME"));
    ASSERT_TRUE(t.setOrder(t.tagNumber("NAMES")));
    // Names in tag order are Brandy, Gin, Rum and Vodka. "Ru" matches Rum as a prefix; "Rx"
    // matches nothing.
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{4, 1, 2, 3}));
    EXPECT_TRUE(t.seek("Ru"));
    EXPECT_EQ(t.recNo(), 2u);
    EXPECT_FALSE(t.seek("Rx"));
}

TEST_F(TableTest, EditIsCommittedWhenMovingOnAndDiscardedOnCancel)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    t.goTop();
    ASSERT_TRUE(t.beginEdit());
    ASSERT_TRUE(t.replaceText("NAME", "Genever"));
    EXPECT_EQ(t.getTrimmed("NAME"), "Genever"); // the edit buffer is what reads see
    // Moving on commits the pending Genever edit, and lastError reports that implicit commit as
    // successful.
    t.skip(1);
    EXPECT_TRUE(t.lastError());
    // A replace without beginEdit still starts an edit on Rum; cancelEdit discards it, so the
    // stored value reads again.
    ASSERT_TRUE(t.replaceText("NAME", "Cachaca"));
    t.cancelEdit();
    EXPECT_EQ(t.getTrimmed("NAME"), "Rum");

    ASSERT_TRUE(t.appendBlank());
    // The new record is current as number 5 before the file counts it. Cancelling drops it, so the
    // count stays 4, and the reopened table still has four records.
    EXPECT_EQ(t.recNo(), 5u);
    EXPECT_EQ(t.recordCount(), 4u); // counted only at commit
    t.cancelEdit();
    EXPECT_EQ(t.recordCount(), 4u);
    ASSERT_TRUE(t.close());

    Table again(env);
    openTable(again);
    again.goTop();
    EXPECT_EQ(again.getTrimmed("NAME"), "Genever");
    EXPECT_EQ(again.recordCount(), 4u);
}

TEST_F(TableTest, ReplaceRejectsWrongKindsAndOverflowingNumbers)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    t.goTop();
    EXPECT_FALSE(t.replaceInteger("NAME", 1));
    // 123456 needs six characters but CODE is 5 wide, while -42 fits as "  -42". Each replace must
    // match the field's kind, yet text longer than NAME is cut to 10 characters instead of
    // refused.
    EXPECT_FALSE(t.replaceInteger("CODE", 123456));
    EXPECT_FALSE(t.replaceLogical("CODE", true));
    EXPECT_FALSE(t.replaceText("CODE", "1"));
    EXPECT_FALSE(t.replaceMemo("NAME", "x"));
    EXPECT_FALSE(t.replaceText("MISSING", "x"));
    ASSERT_TRUE(t.replaceInteger("CODE", -42));
    EXPECT_EQ(t.getInteger("CODE"), -42);
    ASSERT_TRUE(t.replaceText("NAME", "A name longer than ten"));
    EXPECT_EQ(t.getString("NAME"), "A name lon");
}

TEST_F(TableTest, SetFieldTextConvertsEveryKind)
{
    Table t(env);
    openTable(t);
    ASSERT_TRUE(t.appendBlank());
    // Field names match regardless of case here too. For CODE, signs and points in the wrong
    // places are refused while "-1.5" passes, and empty text blanks the field.
    ASSERT_TRUE(t.setFieldText("name", "Sour"));
    for (const char *bad : {"4x2", "1.2.3", "--1", "-", ".", "+.", "1-"})
        EXPECT_FALSE(t.setFieldText("CODE", bad)) << bad;
    EXPECT_TRUE(t.setFieldText("CODE", "-1.5"));
    EXPECT_TRUE(t.setFieldText("CODE", ""));
    EXPECT_TRUE(t.isBlank("CODE"));
    ASSERT_TRUE(t.setFieldText("CODE", "42"));
    ASSERT_TRUE(t.setFieldText("OK", "T"));
    ASSERT_TRUE(t.setFieldText("NOTE", "Shake hard."));
    // 1234567 is 7 characters wide against CODE's 5, and "maybe" is not a logical value.
    EXPECT_FALSE(t.setFieldText("CODE", "1234567"));
    EXPECT_FALSE(t.setFieldText("OK", "maybe"));
    EXPECT_FALSE(t.setFieldText("NOPE", "1"));
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.go(1));
    EXPECT_EQ(t.getTrimmed("NAME"), "Sour");
    // The committed 42 is stored right-aligned in 5 characters.
    EXPECT_EQ(t.getString("CODE"), "   42");
    EXPECT_TRUE(t.getLogical("OK"));
    EXPECT_EQ(*t.getMemo("NOTE"), "Shake hard.");
}

TEST_F(TableTest, GrowingMemoMovesToNewBlocksAndLeavesOthersIntact)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    // 1000 characters plus the 8-byte block header need 16 blocks of 64, more than Gin's old
    // single block. Record 4's empty text makes NOTE blank, and Rum's never-written memo reads as
    // empty.
    const std::string longText(1000, 'x');
    ASSERT_TRUE(t.go(1));
    ASSERT_TRUE(t.replaceMemo("NOTE", longText));
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.go(3));
    ASSERT_TRUE(t.replaceMemo("NOTE", "short"));
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.go(4));
    ASSERT_TRUE(t.replaceMemo("NOTE", ""));
    ASSERT_TRUE(t.commit());
    EXPECT_TRUE(t.isBlank("NOTE"));
    ASSERT_TRUE(t.close());

    Table again(env);
    openTable(again);
    const std::vector<std::string> expected = {longText, "", "short", ""};
    for (std::uint32_t r = 1; r <= 4; ++r) {
        ASSERT_TRUE(again.go(r));
        EXPECT_EQ(*again.getMemo("NOTE"), expected[r - 1]) << r;
    }
}

TEST_F(TableTest, RewritingAnUnchangedMemoDoesNotGrowTheMemoFile)
{
    fill(kRows);
    const std::size_t before = TempDir::read(dir.dir() + "T.SMT").size();
    Table t(env);
    openTable(t);
    // Each record's memo is replaced with its own text; the file must keep the size measured
    // before, so an unchanged memo allocates no blocks.
    for (t.goTop(); !t.eof(); t.skip(1))
        ASSERT_TRUE(t.replaceMemo("NOTE", *t.getMemo("NOTE")));
    ASSERT_TRUE(t.close());
    EXPECT_EQ(TempDir::read(dir.dir() + "T.SMT").size(), before);
}

TEST_F(TableTest, ZapEmptiesTableAndMemo)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    // Zap must shrink the memo file too: one new memo afterwards gives the 512-byte header plus
    // one 64-byte block, as in a new table.
    ASSERT_TRUE(t.zap());
    EXPECT_EQ(t.recordCount(), 0u);
    t.goTop();
    EXPECT_TRUE(t.eof());
    ASSERT_TRUE(t.appendBlank());
    ASSERT_TRUE(t.replaceMemo("NOTE", "again"));
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.close());
    EXPECT_EQ(TempDir::read(dir.dir() + "T.SMT").size(), 512u + 64u);
    Table again(env);
    openTable(again);
    EXPECT_EQ(again.recordCount(), 1u);
    again.goTop();
    EXPECT_EQ(*again.getMemo("NOTE"), "again");
}

TEST_F(TableTest, SecondOpenOfTheSameTableFails)
{
    Table first(env);
    openTable(first);
    Table second(env);
    second.setDirectory(dir.dir());
    second.setTableName("T");
    const Status s = second.open();
    EXPECT_FALSE(s);
    // The error names the cause. A read-only open is refused as well while the first Table holds
    // T, and it succeeds once that table is closed.
    EXPECT_NE(s.errorString().find("in use"), std::string::npos) << s.errorString();
    second.setReadOnly(true);
    EXPECT_FALSE(second.open());
    ASSERT_TRUE(first.close());
    EXPECT_TRUE(second.open());
}

TEST_F(TableTest, ReadOnlyTableRefusesEveryWrite)
{
    fill(kRows);
    // Both files are copied and then made read-only in the file system. After every write call
    // fails and the reads still work, their bytes must be unchanged.
    const std::string before = TempDir::read(dir.dir() + "T.DBF") + TempDir::read(dir.dir() + "T.SMT");
    ::chmod((dir.dir() + "T.DBF").c_str(), 0444);
    ::chmod((dir.dir() + "T.SMT").c_str(), 0444);
    Table t(env);
    openTable(t, true);
    t.goTop();
    EXPECT_FALSE(t.beginEdit());
    EXPECT_FALSE(t.replaceText("NAME", "x"));
    EXPECT_FALSE(t.appendBlank());
    EXPECT_FALSE(t.deleteRecord());
    EXPECT_FALSE(t.zap());
    EXPECT_FALSE(t.lockTable());
    EXPECT_EQ(t.getTrimmed("NAME"), "Gin");
    EXPECT_EQ(*t.getMemo("NOTE"), kRows[0].note);
    ASSERT_TRUE(t.close());
    EXPECT_EQ(TempDir::read(dir.dir() + "T.DBF") + TempDir::read(dir.dir() + "T.SMT"), before);
}

TEST_F(TableTest, MissingTableOrMemoFileIsAnError)
{
    Table t(env);
    t.setDirectory(dir.dir());
    t.setTableName("NONE");
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.isOpen());
    // With T.DBF present but its memo file removed, open must fail with an error that names T.SMT.
    std::filesystem::remove(dir.dir() + "T.SMT");
    t.setTableName("T");
    const Status s = t.open();
    EXPECT_FALSE(s);
    EXPECT_NE(s.errorString().find("T.SMT"), std::string::npos) << s.errorString();
}

TEST_F(TableTest, AppendAfterUncountedTailOverwritesIt)
{
    fill(kRows);
    // A writer killed after writing a record but before counting it.
    std::string dbf = TempDir::read(dir.dir() + "T.DBF");
    // A 27-byte record goes in before the end-of-file byte, between the last counted record and
    // that byte, so the header's count of 4 excludes it.
    dbf.pop_back();
    dbf += " Garbage       1F          ";
    dbf.push_back(0x1A);
    dir.write("T.DBF", dbf);
    Table t(env);
    openTable(t);
    // Open ignores the uncounted record, and the next append writes record 5 over it, so the count
    // becomes 5 and record 5 reads Port.
    EXPECT_EQ(t.recordCount(), 4u);
    ASSERT_TRUE(t.appendBlank());
    ASSERT_TRUE(t.replaceText("NAME", "Port"));
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.close());
    openTable(t);
    ASSERT_TRUE(t.go(5));
    EXPECT_EQ(t.getTrimmed("NAME"), "Port");
    EXPECT_EQ(t.recordCount(), 5u);
}

TEST_F(TableTest, QueryRestrictsNavigationAndCounts)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    // Gin (104, T) and Vodka (230, T) match; Rum fails on OK and Brandy on both parts.
    ASSERT_TRUE(t.setQuery("CODE > 10 .AND. OK"));
    EXPECT_EQ(t.queryCount(), 2u);
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{1, 3}));
    t.goBottom();
    EXPECT_EQ(t.recNo(), 3u);
    // Going to a record outside the query still works; skipping leaves it.
    ASSERT_TRUE(t.go(2));
    // From record 2, which is outside the query, skip(1) goes to the next matching record, 3.
    t.skip(1);
    EXPECT_EQ(t.recNo(), 3u);

    // Deleted records stay hidden under a query.
    ASSERT_TRUE(t.go(3));
    ASSERT_TRUE(t.deleteRecord());
    EXPECT_EQ(t.queryCount(), 1u);

    // A malformed query is an error and matches nothing, never everything.
    const Status bad = t.setQuery(R"(AT("  104,NAME)>0)");
    EXPECT_FALSE(bad);
    EXPECT_EQ(t.queryCount(), 0u);
    t.goTop();
    EXPECT_TRUE(t.eof());

    // Empty text removes the query rather than being an error, leaving live records 1, 2 and 4,
    // since 3 is deleted.
    ASSERT_TRUE(t.setQuery(""));
    EXPECT_EQ(t.queryCount(), 3u);
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{1, 2, 4}));
}

TEST_F(TableTest, QueryAndOrderCombine)
{
    fill(kRows);
    Table t(env);
    openTable(t);
    ASSERT_TRUE(t.buildIndexTag("CODES", "CODE"));
    ASSERT_TRUE(t.setOrder(1));
    ASSERT_TRUE(t.setQuery(R"(NAME <> "Gin")"));
    // The tag orders by CODE as 4, 2, 1, 3, and the query drops record 1. Seek respects the query,
    // so Gin's 104 is not found.
    EXPECT_EQ(visited(t), (std::vector<std::uint32_t>{4, 2, 3}));
    EXPECT_FALSE(t.seek("104")); // the match is outside the query
    EXPECT_TRUE(t.seek("230"));
}

} // namespace
