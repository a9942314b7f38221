// Tests of quantities, number readers, trimming, unit and alcohol texts, and file copies.
#include "core/quantity/Quantity.h"

#include "core/fs/FileCopy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

using namespace tarvo;

namespace {

// The single bytes FormatQuantity writes for one, two and three quarters in fraction mode, as the
// cases below show.
const std::string Q = "\xBC", H = "\xBD", T = "\xBE";

} // namespace

TEST(Quantity, FormatQuantityInQuarters)
{
    // Quantities are counted in quarters: 6 units are one and a half, written "1" plus the half
    // mark or "1.5". Zero and negative counts give an empty text.
    struct Case {
        int units;
        std::string fractions;
        std::string decimals;
    } cases[] = {
        {0, "", ""},
        {1, Q, ".25"},
        {2, H, ".5"},
        {3, T, ".75"},
        {4, "1", "1"},
        {6, "1" + H, "1.5"},
        {11, "2" + T, "2.75"},
        {9999, "2499" + T, "2499.75"},
        {-3, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatQuantity(c.units, false), c.fractions) << c.units;
        EXPECT_EQ(FormatQuantity(c.units, true), c.decimals) << c.units;
    }
}

TEST(Quantity, ParseQuantityFromTheQuantityBox)
{
    // The number is the text before the first blank, so a number with no blank fails. Only ounce
    // texts are multiplied by factor, and only they may carry a point. The first character after
    // the point picks the quarter: 2 adds one, 5 and 6 add two, 7 and above add three, 1 or
    // nothing adds none. Results over 9999 units, negatives and non-numbers give
    // kQuantitySentinel; 2500 oz. is 10000 units and fails.
    struct Case {
        std::string text;
        bool decimal;
        int factor;
        int expected;
    } cases[] = {
        {"1.5 oz.", true, 4, 6},
        {".75 oz.", true, 4, 3},
        {"1.1 oz.", true, 4, 4},
        {"1.2 oz.", true, 4, 5},
        {"1.6 oz.", true, 4, 6},
        {"1.7 oz.", true, 4, 7},
        {"1.9 oz.", true, 4, 7},
        {"1.x oz.", true, 4, 7},   // any character above "6" is three quarters
        {"1. oz.", true, 4, 4},    // a point with nothing after it is cut off
        {".5 oz.", true, 4, 2},
        {"2 cl", true, 4, 2},
        {"2", true, 4, kQuantitySentinel},   // no blank: nothing is left
        {"3 dash", true, 4, 3},
        {"12 g", false, 4, 12},
        {"1.5 cl", true, 1, kQuantitySentinel}, // points only count for ounces
        {"abc oz.", true, 4, kQuantitySentinel},
        {"-1 oz.", true, 4, kQuantitySentinel},
        {"-1 cl", true, 1, kQuantitySentinel},
        {" 2 cl", true, 1, kQuantitySentinel}, // the text before the first blank is empty
        {"2499" + T + " oz.", false, 4, 9999},
        {"1" + H + " oz.", false, 4, 6},
        {"1" + Q + T + " oz.", false, 4, 5}, // quarter is tested first
        {T + " oz.", false, 4, 3},           // no whole part, like ".75 oz."
        {Q + " cl", false, 1, kQuantitySentinel},
        {"2499.75 oz.", true, 4, 9999},
        {"2500 oz.", true, 4, kQuantitySentinel},
        {"2500 oz.", false, 4, kQuantitySentinel},
        {"9999 cl", true, 1, 9999},
        {"10000 cl", true, 1, kQuantitySentinel},
        {"99999999999 cl", true, 1, kQuantitySentinel},
        {"900000000 oz.", true, 4, kQuantitySentinel}, // would overflow when multiplied
        {"3 oz.", true, 1, 3},                        // factor 1 in centilitre mode
        {"", true, 4, kQuantitySentinel},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseQuantity(c.text, c.decimal, c.factor), c.expected)
            << '"' << c.text << "\" decimal=" << c.decimal << " factor=" << c.factor;
}

TEST(Quantity, FormattedOuncesParseBack)
{
    // Every valid count, in both modes, must survive a round trip through text, so the formatter
    // and the parser agree on rounding.
    for (bool decimal : {false, true})
        for (int units = 1; units < kQuantitySentinel; ++units)
            ASSERT_EQ(ParseQuantity(FormatQuantity(units, decimal) + " oz.", decimal, 4), units)
                << units << " decimal=" << decimal;
}

TEST(Quantity, NumberReaders)
{
    // LeadingNumber skips leading whitespace and reads digits up to the first other character,
    // with no sign. NonNegativeNumber needs the whole rest to be digits, with an optional plus.
    // NumberOrZero also accepts a minus. Any value outside int gives 0, but the negative limit
    // stays exact.
    struct Case {
        std::string text;
        int leading;
        int nonNegative;
        int orZero;
    } cases[] = {
        {" 40 pr.", 40, 0, 0},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"12", 12, 12, 12},
        {"  12", 12, 12, 12},
        {"12 ", 12, 0, 0},
        {"\t\r\n7%\r\n", 7, 0, 0},
        {"-5", 0, 0, -5},
        {"+5", 0, 5, 5},
        {"-", 0, 0, 0},
        {"0x10", 0, 0, 0},
        {"2147483647", 2147483647, 2147483647, 2147483647},
        {"2147483648", 0, 0, 0},
        {"-2147483648", 0, 0, -2147483647 - 1},
        {"99999999999999999999", 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.leading) << '"' << c.text << '"';
        EXPECT_EQ(NonNegativeNumber(c.text), c.nonNegative) << '"' << c.text << '"';
        EXPECT_EQ(NumberOrZero(c.text), c.orZero) << '"' << c.text << '"';
    }
}

TEST(Quantity, CodeCellPadsToFiveCharacters)
{
    // Numbers are right-aligned in five characters; zero prints as five blanks, and wider numbers
    // are not cut.
    EXPECT_EQ(CodeCell(104), "  104");
    EXPECT_EQ(CodeCell(0), "     ");
    EXPECT_EQ(CodeCell(9999), " 9999");
    EXPECT_EQ(CodeCell(12345), "12345");
    EXPECT_EQ(CodeCell(123456), "123456");
}

TEST(Quantity, TrimOnlyBlanks)
{
    EXPECT_EQ(TrimLeadingBlanks("  a b "), "a b ");
    EXPECT_EQ(TrimTrailingBlanks("  a b "), "  a b");
    // Only spaces count as blanks; tabs are kept.
    EXPECT_EQ(TrimLeadingBlanks("\ta"), "\ta");
    EXPECT_EQ(TrimTrailingBlanks("a\t"), "a\t");
    EXPECT_EQ(TrimLeadingBlanks("   "), "");
    EXPECT_EQ(TrimTrailingBlanks("   "), "");
    EXPECT_EQ(TrimTrailingBlanks(""), "");
}

TEST(Quantity, FormatDecimal)
{
    // Without two, the value rounds to a whole number; with it, to two decimals. Rounding is half
    // away from zero. Magnitudes below one lose the leading zero, except for negatives that keep a
    // nonzero value; -0.001 rounds to zero and prints as ".00".
    struct Case {
        double value;
        bool two;
        std::string expected;
    } cases[] = {
        {3.0, false, "3"},
        {0.25, true, ".25"},
        {0.5, true, ".50"},
        {0.0, false, "0"},
        {0.0, true, ".00"},
        {0.4, false, "0"},
        {0.5, false, "1"},
        {2.5, false, "3"},   // half away from zero, not to even
        {0.125, true, ".13"},
        {2.675, true, "2.68"}, // binary value lies below, twelve digits round it up
        {1.005, true, "1.01"},
        {0.005, true, ".01"},
        {0.004, true, ".00"},
        {99.995, true, "100.00"},
        {9.5, false, "10"},
        {1234.5678, true, "1234.57"},
        {-0.5, true, "-0.50"},
        {-2.345, true, "-2.35"},
        {-0.001, true, ".00"},
        {0.08, true, ".08"},
        {123456789.125, true, "123456789.13"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.two), c.expected) << c.value << " two=" << c.two;
}

TEST(Quantity, WithSlash)
{
    // An empty path stays empty instead of becoming the root.
    EXPECT_EQ(WithSlash(""), "");
    EXPECT_EQ(WithSlash("/opt/tarvo"), "/opt/tarvo/");
    EXPECT_EQ(WithSlash("/opt/tarvo/"), "/opt/tarvo/");
}

TEST(Quantity, UnitWordsAndAlcoholTexts)
{
    // Kinds 0 to 5 map to these words, including two without a word; anything outside that range
    // gives an empty text.
    const char *words[] = {"cl", "g", "", "", "dash", "oz."};
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(UnitWord(kind), words[kind]);
    EXPECT_EQ(UnitWord(6), "");
    EXPECT_EQ(UnitWord(-1), "");

    EXPECT_EQ(FormatAlcohol(80, kAlcoholProof, false), "80 pr.");
    EXPECT_EQ(FormatAlcohol(80, kAlcoholProof, true), "80 proof");
    // Strength is stored in proof, and percent is half of it rounded down: 81 proof is 40%. The
    // long form only changes the proof suffix.
    EXPECT_EQ(FormatAlcohol(81, kAlcoholPercent, true), "40%");
    EXPECT_EQ(FormatAlcohol(81, kAlcoholPercent, false), "40%");

    EXPECT_EQ(ProofFromInput("40", kAlcoholPercent), 80);
    EXPECT_EQ(ProofFromInput(" 40 pr.", kAlcoholProof), 40);
    EXPECT_EQ(ProofFromInput("abc", kAlcoholPercent), 0);
    // Doubling 2000000000 percent overflows int, so the result is clamped to 2147483647.
    EXPECT_EQ(ProofFromInput("2000000000", kAlcoholPercent), 2147483647);

    EXPECT_EQ(ConvertAlcoholBox("40%", kAlcoholProof), "80 pr.");
    EXPECT_EQ(ConvertAlcoholBox("81 pr.", kAlcoholPercent), "40%");
    EXPECT_EQ(ConvertAlcoholBox("81 pr.", kAlcoholProof), "81 pr.");
    EXPECT_EQ(ConvertAlcoholBox("40%", kAlcoholPercent), "40%");
    // The box text is only converted when its marker differs from the target unit; a bare number
    // is returned unchanged.
    EXPECT_EQ(ConvertAlcoholBox("40", kAlcoholPercent), "40");
}

namespace {

class CopyFileToTest : public ::testing::Test {
protected:
    // Each test gets its own directory, named after the process id and the test, so concurrent
    // runs do not share files; TearDown removes it.
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("tarvo-copy-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        const std::string path = (dir / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
};

} // namespace

TEST_F(CopyFileToTest, CopiesBlockMultiplesAndRemainders)
{
    // The sizes sit around 49152 bytes: empty, one below, exact, one above, and two blocks plus
    // seven, so full blocks and leftovers are both copied.
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(49151), std::size_t(49152),
                             std::size_t(49153), std::size_t(2 * 49152 + 7)}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + 7) % 256);
        const std::string source = write("src.bin", bytes);
        // The target starts longer than the small sources, so the equality check also proves the
        // old tail is truncated.
        const std::string target = write("dst.bin", "old contents that are longer than some sources");
        ASSERT_TRUE(CopyFileTo(source, target)) << size;
        EXPECT_EQ(read(target), bytes) << size;
    }
}

TEST_F(CopyFileToTest, SamePathAndFailures)
{
    const std::string source = write("a.bin", "abc");
    // Copying a file onto itself succeeds and leaves its bytes intact.
    EXPECT_TRUE(CopyFileTo(source, source));
    EXPECT_EQ(read(source), "abc");

    const std::string target = write("b.bin", "keep");
    EXPECT_FALSE(CopyFileTo((dir / "missing").string(), target));
    // A failed open of the source must leave the existing target untouched.
    EXPECT_EQ(read(target), "keep");

    EXPECT_FALSE(CopyFileTo(source, (dir / "no-such-dir" / "x").string()));
    EXPECT_FALSE(CopyFileTo(dir.string(), target)); // a directory cannot be read as a file
}

// The copy's fault seam: a write that fails part-way reports the file and the
// system's reason, and later copies run normally once the hook is removed.
TEST_F(CopyFileToTest, InjectedWriteFaultFailsTheCopyWithItsReason)
{
    // Three full 49152-byte blocks plus ten bytes, so the copy makes four writes if none fails.
    const std::string bytes(3 * 49152 + 10, 'x');
    const std::string source = write("big.bin", bytes);
    const std::string target = (dir / "copy.bin").string();
    std::vector<std::uint64_t> offsets;
    setCopyFaultHook([&](const std::string &to, std::uint64_t offset) {
        EXPECT_EQ(to, target);
        offsets.push_back(offset);
        // Returning a nonzero errno makes that write fail; the third write, at offset 98304,
        // reports a full disk.
        return offset >= 2 * 49152 ? ENOSPC : 0;
    });
    const Status s = copyFile(source, target);
    // The hook is cleared straight after the copy, since it captures local variables by reference
    // and must not outlive them or affect later copies.
    setCopyFaultHook({});
    EXPECT_FALSE(s);
    EXPECT_EQ(s.errorString(), "Cannot write " + target + ": " + std::strerror(ENOSPC));
    // There is no fourth offset, so the copy stops at the first failed write.
    EXPECT_EQ(offsets, (std::vector<std::uint64_t>{0, 49152, 2 * 49152}));
    EXPECT_EQ(read(target).size(), 2u * 49152); // what was written before the disk filled up
    // With the hook gone, the same copy runs normally and replaces the partial file.
    ASSERT_TRUE(CopyFileTo(source, target));
    EXPECT_EQ(read(target), bytes);
}
