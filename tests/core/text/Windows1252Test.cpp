// Tests of the Windows-1252 conversion: every byte round-trips, other characters refused.
#include "core/text/Windows1252.h"
#include "core/xbase/Table.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// ’ “ ” – € and two Latin-1 letters, as UTF-8 and as the files keep them.
const std::string kUtf8 = "\xE2\x80\x99 \xE2\x80\x9C \xE2\x80\x9D \xE2\x80\x93 \xE2\x82\xAC Cr\xC3\xA8me \xC3\xBF";
// kUtf8 written as single Windows-1252 bytes. The file test searches the raw table file for this
// exact byte run.
const std::string kStored = "\x92 \x93 \x94 \x96 \x80 Cr\xE8me \xFF";

// Every byte value must survive both round trips: byte to code point and back, and byte to UTF-8
// and back. The known pairs show that 0x81 and 0x9D decode to the code point of the same value;
// this is what lets those bytes come back too.
TEST(Windows1252, EveryByteHasACharacterAndComesBack)
{
    for (int b = 0; b < 256; ++b) {
        const char32_t c = windows1252ToUnicode(static_cast<unsigned char>(b));
        ASSERT_EQ(unicodeToWindows1252(c), char(b)) << b;
        const std::string utf8 = windows1252ToUtf8(std::string(1, char(b)));
        ASSERT_EQ(utf8ToWindows1252(utf8).value(), std::string(1, char(b))) << b;
    }
    const std::pair<unsigned char, char32_t> known[] = {
        {0x80, U'€'}, {0x92, U'’'}, {0x93, U'“'}, {0x94, U'”'}, {0x96, U'–'}, {0x9F, U'Ÿ'},
        {0x81, 0x81}, {0x9D, 0x9D}, {0xA0, 0xA0}, {0xBC, U'¼'}, {0xE9, U'é'}, {'A', U'A'},
    };
    for (const auto &[byte, c] : known)
        EXPECT_EQ(windows1252ToUnicode(byte), c) << int(byte);
}

// A refused character is named in quotes together with its U+ code. U+0080 is refused even though
// byte 0x80 exists, because that byte decodes to the euro sign.
TEST(Windows1252, CharactersOutsideAreRefusedByName)
{
    EXPECT_EQ(windows1252ToUtf8(kStored), kUtf8);
    EXPECT_EQ(utf8ToWindows1252(kUtf8).value(), kStored);
    const std::pair<std::string, std::string> refused[] = {
        {"Check \xE2\x9C\x93", "\xE2\x80\x9C\xE2\x9C\x93\xE2\x80\x9D (U+2713) cannot be stored"},
        {"\xC4\x80", "(U+0100)"},
        {"Party \xF0\x9F\x8E\x89", "(U+1F389)"},
        {"\xC2\x80", "(U+0080)"}, // the control, not the euro sign
    };
    for (const auto &[text, said] : refused) {
        const Result<std::string> r = utf8ToWindows1252(text);
        ASSERT_FALSE(r) << text;
        EXPECT_NE(r.errorString().find(said), std::string::npos) << r.errorString();
    }
    // Malformed UTF-8 is refused: a truncated sequence, an overlong encoding, a surrogate, and a
    // lone 0xFF byte.
    for (const std::string broken : {"\xE2\x80", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_FALSE(utf8ToWindows1252(broken)) << broken;
}

// Converted bytes go into both a character field and a memo. After the table is closed, the raw
// DBF must contain the stored bytes. The table is then reopened and both fields must read back as
// the original UTF-8.
TEST(Windows1252, TypographicCharactersRoundTripThroughATable)
{
    tarvo::testing::TempDir dir;
    const std::vector<xbase::FieldDef> fields = {{"NAME", xbase::FieldType::Character, 30, 0},
                                                 {"TEXT", xbase::FieldType::Memo, 10, 0}};
    ASSERT_TRUE(xbase::Table::create(dir.dir(), "T", fields));
    xbase::Environment env;
    xbase::Table t(env);
    t.setDirectory(dir.dir());
    t.setTableName("T");
    ASSERT_TRUE(t.open());
    const std::string bytes = utf8ToWindows1252(kUtf8).value();
    ASSERT_TRUE(t.appendBlank());
    ASSERT_TRUE(t.replaceText("NAME", bytes));
    ASSERT_TRUE(t.replaceMemo("TEXT", bytes));
    // The appended record is committed before close, so the file read below holds it.
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.close());

    const std::string file = tarvo::testing::TempDir::read(dir.dir() + "T.DBF");
    EXPECT_NE(file.find(kStored), std::string::npos);
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.go(1));
    // The NAME field is 30 wide and comes back padded, so it is read trimmed.
    EXPECT_EQ(windows1252ToUtf8(t.getTrimmed("NAME")), kUtf8);
    EXPECT_EQ(windows1252ToUtf8(t.getMemo("TEXT").value()), kUtf8);
}

} // namespace
