// Tests of damaged tables: refused or opened read-only, cut files, memo headers, numbers.
#include "core/xbase/Table.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;
using namespace tarvo::xbase;
using tarvo::testing::TempDir;

namespace {

// Each record holds a deletion flag byte followed by a 10-byte NAME, a 5-byte CODE and a 10-byte
// NOTE, whose text is the memo's block number in the memo file.
const std::vector<FieldDef> kFields = {
    {"NAME", FieldType::Character, 10, 0},
    {"CODE", FieldType::Numeric, 5, 0},
    {"NOTE", FieldType::Memo, 10, 0},
};

// 32-byte table header, then one 32-byte descriptor per field, then one terminator byte: 32 + 96 +
// 1 = 129, the value the header-length cases below compare against.
constexpr std::size_t kHeader = 32 + 3 * 32 + 1;
// Deletion flag plus the three field widths: 1 + 10 + 5 + 10 = 26; the cases expect the engine to
// insist on exactly this record length.
constexpr std::size_t kRecord = 1 + 10 + 5 + 10;

// Writes a little-endian 16-bit value, the byte order of the header's header-length and
// record-length words at bytes 8 and 10.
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
    // Pristine bytes of the table file after SetUp; each case damages a copy, so the cases never
    // affect one another.
    std::string dbf;
    // Pristine bytes of the memo file, copied the same way.
    std::string smt;

    void SetUp() override
    {
        // Both records get CODE 12 and a memo, so every damaged memo reference below has a real
        // memo to point past.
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
        // Two records and the single end-of-file mark byte: 129 + 52 + 1 = 182; the offsets used
        // by the cases assume this layout.
        ASSERT_EQ(dbf.size(), kHeader + 2 * kRecord + 1);
    }

    // Overwrites both files with the given bytes before opening, so every case starts from exactly
    // the files it describes; the returned Status carries the refusal text.
    Status openWith(const std::string &d, const std::string &m, Table &t)
    {
        dir.write("T.DBF", d);
        dir.write("T.SMT", m);
        t.setDirectory(dir.dir());
        t.setTableName("T");
        return t.open();
    }
};

// Two little-endian halves, low half first, as the record count at byte 4 and the field offset
// inside a descriptor are stored.
void put32(std::string &s, std::size_t at, std::uint32_t v)
{
    put16(s, at, v & 0xFFFF);
    put16(s, at + 2, v >> 16);
}

// Big-endian, unlike the table file: the memo block size at byte 6 of the memo file is written
// high byte first.
void putBe16(std::string &s, std::size_t at, unsigned v)
{
    s[at] = char(v >> 8);
    s[at + 1] = char(v & 0xFF);
}

// The memo field of record `recno` (10 digits).
void memoReference(std::string &d, int recno, const char *reference)
{
    // Skips the record's flag byte and NAME and CODE (1 + 15) to reach its memo field; record 2
    // gives 129 + 26 + 16 = 171. The reference must be 10 characters to keep the record length.
    d.replace(kHeader + std::size_t(recno - 1) * kRecord + 1 + 15, 10, reference);
}

// Outcomes of opening a damaged table: refused, opened with writes refused, or opened normally.
enum class Opens { Not, ReadOnly, ForWriting };

struct Damage {
    const char *what;
    std::function<void(std::string &dbf, std::string &smt)> apply;
    Opens opens;
    // Prefix matching lets refusals name only the stable start of a longer message; opened tables
    // must report damage() exactly, empty when nothing is wrong.
    const char *reason; // the whole reason, or for refusals its beginning
};

// Every damage a table can carry, with what opening it must do: a table
// whose header contradicts itself is refused (writes would land at wrong
// places), one that lost records or memos opens for reading only with its
// reason, and the variants other tools write open as usual. Whatever
// happens, the files stay as they were.
TEST_F(DamagedFileTest, EachDamageIsRefusedOrOpensReadOnlyWithItsReason)
{
    // Offsets used: byte 0 version, 4 record count, 8 header length, 10 record length; inside the
    // descriptor at 32 + 32·i, byte 11 is the type, 12 the field's offset in the record and 16 its
    // width. CODE lies after the flag and NAME, hence 11.
    const Damage cases[] = {
        {"empty table file", [](std::string &d, std::string &) { d.clear(); }, Opens::Not,
         "T.DBF: too short for a table header"},
        {"file cut inside the header", [](std::string &d, std::string &) { d.resize(31); }, Opens::Not,
         "T.DBF: too short"},
        {"file cut inside the descriptors", [](std::string &d, std::string &) { d.resize(70); }, Opens::Not,
         "T.DBF: the header length 129 is longer than the file"},
        {"unknown version", [](std::string &d, std::string &) { d[0] = 0; }, Opens::Not,
         "T.DBF: unknown version 0x00"},
        {"header longer than the file", [](std::string &d, std::string &) { put16(d, 8, 60000); }, Opens::Not,
         "T.DBF: the header length 60000 is longer"},
        {"header length inside the records",
         [](std::string &d, std::string &) { put16(d, 8, unsigned(kHeader + kRecord)); }, Opens::Not,
         "T.DBF: the header length 155 does not match its 3 field descriptors"},
        {"header too short", [](std::string &d, std::string &) { put16(d, 8, 40); }, Opens::Not,
         "T.DBF: the header length 40 is too small"},
        {"record length 0", [](std::string &d, std::string &) { put16(d, 10, 0); }, Opens::Not,
         "T.DBF: the record length 0 is too small"},
        {"record length longer than the fields", [](std::string &d, std::string &) { put16(d, 10, 65520); },
         Opens::Not, "T.DBF: the record length 65520 does not match its fields (26 bytes)"},
        {"record length one byte long", [](std::string &d, std::string &) { put16(d, 10, kRecord + 1); },
         Opens::Not, "T.DBF: the record length 27 does not match"},
        {"fields wider than the record", [](std::string &d, std::string &) { put16(d, 10, 20); }, Opens::Not,
         "T.DBF: the fields are wider"},
        {"field placed elsewhere than its width says",
         [](std::string &d, std::string &) { put32(d, 32 + 32 + 12, 12); }, Opens::Not,
         "T.DBF: field CODE says it lies at byte 12 of a record, its width puts it at 11"},
        {"field width 0", [](std::string &d, std::string &) { d[32 + 16] = 0; }, Opens::Not, "T.DBF: Field NAME"},
        {"memo width 7", [](std::string &d, std::string &) { d[32 + 64 + 16] = 7; }, Opens::Not,
         "T.DBF: Field NOTE"},
        {"unknown field type", [](std::string &d, std::string &) { d[32 + 11] = 'X'; }, Opens::Not,
         "T.DBF: field NAME has an unsupported type"},
        {"field name empty", [](std::string &d, std::string &) { d[32] = 0; }, Opens::Not,
         "T.DBF: a field descriptor has an invalid name"},
        {"descriptors run past the header",
         [](std::string &d, std::string &) { put16(d, 8, unsigned(kHeader - 10)); }, Opens::Not,
         "T.DBF: a field descriptor runs past"},
        {"no descriptor terminator", [](std::string &d, std::string &) { d[kHeader - 1] = 'A'; }, Opens::Not,
         "T.DBF: "},
        {"memo field in a dBASE III table", [](std::string &d, std::string &) { d[0] = char(0x83); }, Opens::Not,
         "T.DBF: memo field NOTE needs an FPT memo file"},
        {"memo file missing its header", [](std::string &, std::string &m) { m.resize(100); }, Opens::Not,
         "T.SMT: too short for a memo file header"},

        {"file cut in half", [](std::string &d, std::string &) { put32(d, 4, 4); }, Opens::ReadOnly,
         "T.DBF: the header promises 4 records, the file holds 2"},
        {"one record more promised than the file holds", [](std::string &d, std::string &) { put32(d, 4, 3); },
         Opens::ReadOnly, "T.DBF: the header promises 3 records, the file holds 2"},
        {"count far beyond the file", [](std::string &d, std::string &) { put32(d, 4, 606); }, Opens::ReadOnly,
         "T.DBF: the header promises 606 records, the file holds 2"},
        {"memo block size 0", [](std::string &, std::string &m) { putBe16(m, 6, 0); }, Opens::ReadOnly,
         "T.SMT: the memo block size 0 is not possible"},
        {"memo block size 1", [](std::string &, std::string &m) { putBe16(m, 6, 1); }, Opens::ReadOnly,
         "T.SMT: the memo block size 1 is not possible"},
        {"memo block size 65535", [](std::string &, std::string &m) { putBe16(m, 6, 65535); }, Opens::ReadOnly,
         "T.SMT: the memo block size 65535 is not possible"},
        {"memo past the end of the memo file", [](std::string &d, std::string &) { memoReference(d, 2, "     99999"); },
         Opens::ReadOnly, "T.SMT: record 2: a memo lies past the end of the memo file"},
        {"memo number overflowing", [](std::string &d, std::string &) { memoReference(d, 1, "9999999999"); },
         Opens::ReadOnly, "T.SMT: record 1: a memo block number is too large"},
        {"memo in the memo file's header", [](std::string &d, std::string &) { memoReference(d, 1, "         1"); },
         Opens::ReadOnly, "T.SMT: record 1: a memo lies in the memo file's header"},
        {"memo reference not a number", [](std::string &d, std::string &) { memoReference(d, 1, "      12x4"); },
         Opens::ReadOnly, "T.SMT: record 1: a memo field holds no block number"},
        {"memo length running off the file", [](std::string &, std::string &m) { m[512 + 4] = 0x7F; },
         Opens::ReadOnly, "T.SMT: record 1: a memo runs past the end of the memo file"},
        {"memo file cut after the first memo", [](std::string &, std::string &m) { m.resize(515); },
         Opens::ReadOnly, "T.SMT: record 1: a memo lies past the end of the memo file (2 memos in all)"},

        {"no end-of-file mark", [](std::string &d, std::string &) { d.pop_back(); }, Opens::ForWriting, ""},
        {"last record short, as some tools write it",
         [](std::string &d, std::string &) { d.resize(kHeader + kRecord + 12); }, Opens::ForWriting, ""},
        {"an append cut short before its count",
         [](std::string &d, std::string &) { d += std::string(" Half"); }, Opens::ForWriting, ""},
        {"header padded by one byte after its terminator",
         [](std::string &d, std::string &) {
             // One zero byte after the terminator moves all records one byte on, and the header
             // length is raised to 130 to match, so the records are still found.
             d.insert(kHeader, 1, '\0');
             put16(d, 8, unsigned(kHeader + 1));
         },
         Opens::ForWriting, ""},
    };
    for (const Damage &c : cases) {
        // Fresh copies per case; the copies are also what the files must still hold after close.
        std::string d = dbf, m = smt;
        c.apply(d, m);
        Table t(env);
        const Status s = openWith(d, m, t);
        switch (c.opens) {
        case Opens::Not:
            EXPECT_FALSE(s) << c.what;
            EXPECT_FALSE(t.isOpen()) << c.what;
            // An unexpected success has already failed above; its error text would be empty and
            // say nothing.
            if (s)
                break;
            // rfind at position 0 only matches at the start, so this checks that the message
            // begins with the reason.
            EXPECT_EQ(s.errorString().rfind(c.reason, 0), 0u) << c.what << ": " << s.errorString();
            break;
        case Opens::ReadOnly:
        case Opens::ForWriting:
            // ASSERT rather than EXPECT: the reads below need an open table, so a failed open
            // stops the whole test.
            ASSERT_TRUE(s) << c.what << ": " << s.errorString();
            EXPECT_EQ(t.damage(), c.reason) << c.what;
            t.goTop();
            // The first record is intact in every damage that opens, so it must read the same.
            EXPECT_EQ(t.getTrimmed("NAME"), "Gin") << c.what;
            break;
        }
        if (c.opens == Opens::ReadOnly) {
            // Every kind of change is refused, and says why.
            t.goTop();
            const Status edit = t.replaceText("NAME", "Changed");
            EXPECT_FALSE(edit) << c.what;
            // The refusal must carry the damage reason, not only a generic read-only message.
            EXPECT_NE(edit.errorString().find(c.reason), std::string::npos) << edit.errorString();
            EXPECT_FALSE(t.appendBlank()) << c.what;
            EXPECT_FALSE(t.deleteRecord()) << c.what;
            EXPECT_FALSE(t.zap()) << c.what;
        }
        EXPECT_TRUE(t.close()) << c.what;
        // Opening, reading and closing never write, not even to repair the ForWriting variants.
        EXPECT_EQ(TempDir::read(dir.dir() + "T.DBF"), d) << c.what;
        EXPECT_EQ(TempDir::read(dir.dir() + "T.SMT"), m) << c.what;
    }
}

TEST_F(DamagedFileTest, ATableCutShortShowsTheRecordsItStillHolds)
{
    std::string d = dbf;
    // Header + 26 + 5 bytes: the second record has only 5 of its 26 bytes; the low byte of the
    // count at byte 4 raises the promise to 4.
    d.resize(kHeader + kRecord + 5); // the second record cut short ...
    d[4] = 4;                        // ... of four
    Table t(env);
    ASSERT_TRUE(openWith(d, smt, t));
    // With more records promised than the file holds, the partial record is dropped; contrast the
    // next test, where the same 5 bytes count as a record because the header promises only 2.
    EXPECT_EQ(t.recordCount(), 1u);
    t.goTop();
    EXPECT_EQ(t.getTrimmed("NAME"), "Gin");
    EXPECT_EQ(*t.getMemo("NOTE"), "About Gin");
    t.skip(1);
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.go(2));
}

TEST_F(DamagedFileTest, AShortLastRecordReadsAsBlanksAndIsCompletedByTheNextWrite)
{
    std::string d = dbf;
    // Flag byte plus four name bytes; the header still promises 2 records, so this short tail is
    // kept.
    d.resize(kHeader + kRecord + 1 + 4); // "Rum " of the second record's name
    Table t(env);
    ASSERT_TRUE(openWith(d, smt, t));
    ASSERT_EQ(t.recordCount(), 2u);
    ASSERT_TRUE(t.go(2));
    EXPECT_EQ(t.getTrimmed("NAME"), "Rum");
    // The missing CODE bytes read as blanks, which read as 0.
    EXPECT_EQ(t.getInteger("CODE"), 0);
    EXPECT_TRUE(t.isBlank("NOTE"));

    ASSERT_TRUE(t.close());

    // Changing the short record itself (with an index following it), or
    // appending after it, writes its missing tail first.
    for (bool append : {false, true}) {
        ASSERT_TRUE(openWith(d, smt, t));
        ASSERT_TRUE(t.buildIndexTag("NAME", "NAME"));
        if (append) {
            ASSERT_TRUE(t.appendBlank());
        } else {
            ASSERT_TRUE(t.go(2));
        }
        ASSERT_TRUE(t.replaceInteger("CODE", 7));
        ASSERT_TRUE(t.commit());
        ASSERT_TRUE(t.close());
        const std::string written = TempDir::read(dir.dir() + "T.DBF");
        const std::string code = "    7";
        // Appending adds a third record and an end-of-file mark; rewriting record 2 in place
        // leaves the file exactly two records long with no mark.
        ASSERT_EQ(written.size(), kHeader + (append ? 3 : 2) * kRecord + (append ? 1 : 0)) << append;
        // The second record comes out full length: flag, "Rum" padded to 10, CODE blank when only
        // appended after or "    7" when changed, and a blank memo field.
        EXPECT_EQ(written.substr(kHeader + kRecord, kRecord),
                  " Rum" + std::string(7, ' ') + (append ? "     " : code) + std::string(10, ' '))
            << append;
        if (append) {
            // The appended record's CODE sits after its flag and NAME, 11 bytes into the third
            // record.
            EXPECT_EQ(written.substr(kHeader + 2 * kRecord + 11, 5), code);
        }
    }
}

TEST_F(DamagedFileTest, MemoHeaderLaggingBehindTheFileNeverOverwritesMemos)
{
    std::string m = smt;
    // Byte 3 is the low byte of the big-endian next-free-block number at the start of the memo
    // file.
    m[3] = 8; // next free block says 8, but blocks 8 and 9 are in use
    Table t(env);
    ASSERT_TRUE(openWith(dbf, m, t));
    ASSERT_TRUE(t.appendBlank());
    ASSERT_TRUE(t.replaceMemo("NOTE", "Third"));
    ASSERT_TRUE(t.commit());
    for (std::uint32_t r = 1; r <= 3; ++r) {
        ASSERT_TRUE(t.go(r));
        // All three memos read back unchanged, so "Third" went after the blocks already in use
        // rather than at block 8.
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
        // Record 1's CODE lies after the header, its flag byte and the 10-byte NAME.
        d.replace(kHeader + 1 + 10, 5, c.stored);
        Table t(env);
        ASSERT_TRUE(openWith(d, smt, t));
        ASSERT_TRUE(t.go(1));
        // Parsing skips leading blanks, takes an optional minus and stops at the first non-digit:
        // "12x4 " gives 12, " 3.75" gives 3, and text with no digits gives 0.
        EXPECT_EQ(t.getInteger("CODE"), c.value) << c.stored;
    }
}

} // namespace
