// Tests of the recipe encodings: ingredient cells, instructions, comment, ingredient lines.
#include "core/records/Encoding.h"

#include <gtest/gtest.h>

#include <map>

using namespace tarvo;

// CodeAt reads cell n from characters two to five of the five-character cell starting at n*5. In
// the field below, cell 1 is "   12", whose last four characters "  12" give 12. Indexes below 0
// or past the field, and a cell that is not a number, all give 0.
TEST(Encoding, CellReadersTakeCharactersTwoToFive)
{
    const std::string z = "  104   12 9999    7";
    EXPECT_EQ(CodeAt(z, 0), 104);
    EXPECT_EQ(CodeAt(z, 1), 12);
    EXPECT_EQ(CodeAt(z, 2), 9999);
    EXPECT_EQ(CodeAt(z, 3), 7);
    EXPECT_EQ(CodeAt(z, 4), 0); // beyond the field
    EXPECT_EQ(CodeAt(z, -1), 0);
    EXPECT_EQ(CodeAt("12345", 0), 2345); // the first character of a cell is never read
    EXPECT_EQ(CodeAt("   1", 0), 1);     // a short last cell is read as far as it goes
    // The letter makes the whole cell unreadable, so the result is 0 and not the 1 that follows
    // it.
    EXPECT_EQ(CodeAt("  x1 ", 0), 0);
    // QuantityAt reads the quantity field by the same rule: a blank cell or an empty string gives
    // 0.
    EXPECT_EQ(QuantityAt("     ", 0), 0);
    EXPECT_EQ(QuantityAt("", 3), 0);
}

TEST(Encoding, DecodeStopsAtFirstZeroCodeAndAfterTwentyCells)
{
    // z holds the code cells, zmenge the quantity cells in the same positions, and expected the
    // slots decoded from them. A code cell with no matching quantity cell decodes with quantity 0,
    // as in the second case.
    struct Case {
        const char *what;
        std::string z;
        std::string zmenge;
        std::vector<IngredientSlot> expected;
    } cases[] = {
        {"empty", "", "", {}},
        {"two lines", "  104   12", "    4     ", {{104, 4}, {12, 0}}},
        {"blank cell ends the list", "  104       55", "    4    8    9", {{104, 4}}},
        {"unreadable cell ends the list", "  104  abc   55", "", {{104, 0}}},
        {"longer quantities than codes are ignored", "    1", "    2    3", {{1, 2}}},
    };
    // In the blank and unreadable cases a later cell still holds 55, but it is never reached
    // because decoding ends at the first code that reads as 0.
    for (const Case &c : cases)
        EXPECT_EQ(DecodeIngredients(c.z, c.zmenge), c.expected) << c.what;

    // Builds 25 code cells (1 to 25) and 25 quantity cells (101 to 125). Decoding must keep only
    // the first twenty, so the last slot is {20, 120}.
    std::string z, zmenge;
    for (int i = 1; i <= 25; ++i) {
        z += CodeCell(i);
        zmenge += CodeCell(100 + i);
    }
    const auto slots = DecodeIngredients(z, zmenge);
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots.back(), (IngredientSlot{20, 120}));
}

TEST(Encoding, EncodeRoundTripsAndRefusesWhatCannotBeRead)
{
    // Twenty slots at the top of the range: codes 9999 down to 9980, all quantities 9999 except
    // slot 3, which is 0. Both fields then fill exactly twenty five-character cells, 100
    // characters each.
    std::vector<IngredientSlot> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({9999 - i, i == 3 ? 0 : 9999});
    auto encoded = EncodeIngredients(twenty);
    ASSERT_TRUE(encoded.ok()) << encoded.errorString();
    EXPECT_EQ(encoded->z.size(), 100u);
    EXPECT_EQ(encoded->zmenge.size(), 100u);
    // Each cell is right-aligned in five characters, so 9999 takes one leading blank.
    EXPECT_EQ(encoded->z.substr(0, 10), " 9999 9998");
    EXPECT_EQ(encoded->zmenge.substr(15, 5), "     "); // quantity 0 is five blanks
    // The blank quantity cell reads back as 0, so the round trip gives the same twenty slots.
    EXPECT_EQ(DecodeIngredients(encoded->z, encoded->zmenge), twenty);

    // An empty list encodes as empty text, not as a row of blank cells.
    auto none = EncodeIngredients({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none->z, "");

    std::vector<IngredientSlot> tooMany(21, {1, 1});
    // Refused in order: more than twenty slots, a code above 9999, a code of 0 (which decoding
    // would read as the end of the list), a negative code, and a quantity above 9999 or below 0.
    const std::vector<IngredientSlot> refused[] = {
        tooMany, {{10000, 1}}, {{0, 1}}, {{-3, 1}}, {{5, 10000}}, {{5, -1}},
    };
    // Every refused list has at least one slot, so slots[0] exists for the failure message.
    for (const auto &slots : refused)
        EXPECT_FALSE(EncodeIngredients(slots).ok()) << slots.size() << " " << slots[0].code;
}

TEST(Encoding, InstructionsAndComment)
{
    // memo is split at the first adjacent byte pair FE FD: the text before it gives instructions
    // and the text after it gives comment. hasComment is true whenever that pair occurs, even when
    // both sides are empty. The reversed pair FD FE does not split, and a later FE FD stays inside
    // the comment. The string literals are broken after \xFE and \xFD so that the letters that
    // follow are not read as part of the hex escape.
    struct Case {
        std::string memo;
        std::string instructions;
        std::string comment;
        bool hasComment;
    } cases[] = {
        {"Shake.", "Shake.", "", false},
        {"Shake.\xFE\xFDGood with lime.", "Shake.", "Good with lime.", true},
        {"\xFE\xFD", "", "", true},
        {"a\xFE" "b\xFD" "c", "a\xFE" "b\xFD" "c", "", false}, // the pair must be adjacent
        {"a\xFD\xFE" "b\xFE\xFD" "c\xFE\xFD" "d", "a\xFD\xFE" "b", "c\xFE\xFD" "d", true},
        {"", "", "", false},
    };
    for (const Case &c : cases) {
        const Instructions parts = SplitInstructions(c.memo);
        EXPECT_EQ(parts.instructions, c.instructions) << c.memo;
        EXPECT_EQ(parts.comment, c.comment) << c.memo;
        EXPECT_EQ(parts.hasComment, c.hasComment) << c.memo;
    }
    // With an empty comment no separator is added, so splitting the result gives hasComment false.
    // Line breaks pass through unchanged.
    EXPECT_EQ(JoinInstructions("Stir.\r\nServe.", ""), "Stir.\r\nServe.");
    EXPECT_EQ(JoinInstructions("Stir.", "Sweet."), "Stir.\xFE\xFDSweet.");
    // Joining and then splitting gives back both parts.
    const Instructions back = SplitInstructions(JoinInstructions("Stir.", "Sweet."));
    EXPECT_EQ(back.instructions, "Stir.");
    EXPECT_EQ(back.comment, "Sweet.");
}

TEST(Encoding, IngredientLineTexts)
{
    // Ounce texts put this byte after the whole number where the decimal form shows .5: quantity 6
    // gives "1" plus this byte, or "1.5".
    const std::string half = "\xBD";
    struct Case {
        int quantity;
        int kind;
        bool decimal;
        std::string expected;
    } cases[] = {
        {6, kMeasureOunces, false, "1" + half + " oz.  Gin"},
        {6, kMeasureOunces, true, "1.5 oz.  Gin"},
        {6, kMeasureLiquid, false, "6 cl  Gin"},
        {0, kMeasureLiquid, false, "cl  Gin"},
        {0, kMeasureOunces, false, "oz.  Gin"},
        {2, kMeasurePieces, false, "2   Gin"},
        {15, kMeasureGrams, false, "15 g  Gin"},
        {3, kMeasureDash, false, "3 dash  Gin"},
        {5, kMeasureNone, false, "Gin"},
    };
    // A line is quantity, unit, two blanks and name. In ounces the quantity is divided by four. A
    // quantity of 0 drops the number but keeps the unit. Pieces have an empty unit, which leaves
    // three blanks. kMeasureNone shows the name only.
    for (const Case &c : cases)
        EXPECT_EQ(IngredientLineText(c.quantity, c.kind, "Gin", c.decimal), c.expected)
            << c.quantity << " kind " << c.kind;

    // DisplayKind turns liquid into ounces only when the ounce flag is set and leaves the other
    // kinds as they are. Kinds outside the known set, such as 7 or -1, become kMeasureNone.
    EXPECT_EQ(DisplayKind(kMeasureLiquid, true), kMeasureOunces);
    EXPECT_EQ(DisplayKind(kMeasureLiquid, false), kMeasureLiquid);
    EXPECT_EQ(DisplayKind(kMeasureDash, true), kMeasureDash);
    EXPECT_EQ(DisplayKind(7, false), kMeasureNone);
    EXPECT_EQ(DisplayKind(-1, true), kMeasureNone);
}

TEST(Encoding, ComposedLinesPutUnmeasuredLastAndTotalOnlyLiquids)
{
    // The Gin name carries blanks that the lines must trim, and the 40-character name must be cut
    // to 30. Bitters has a proof but is measured in dashes.
    const std::map<int, IngredientDetails> table = {
        {1, {"  Gin   ", kMeasureLiquid, 80}},
        {2, {"Mint leaves", kMeasurePieces, 0}},
        {3, {"Ice", kMeasureNone, 0}},
        {4, {"Lime juice", kMeasureLiquid, 0}},
        {5, {"Bitters", kMeasureDash, 90}},
        {6, {std::string(40, 'X'), kMeasureGrams, 0}},
    };
    // The lookup returns nothing for codes missing from the table, such as 77 in the slots below.
    const IngredientLookup lookup = [&](int code) -> std::optional<IngredientDetails> {
        auto it = table.find(code);
        if (it == table.end())
            return std::nullopt;
        return it->second;
    };
    const std::vector<IngredientSlot> slots = {{3, 0}, {1, 6}, {77, 4}, {2, 2}, {4, 3}, {5, 2}, {6, 10}};

    // Measured ingredients keep their slot order (codes 1, 2, 4, 5, 6). The unmeasured Ice follows
    // them, even though it comes first in the slots, and the unknown code 77 comes last.
    // liquidTotal adds only the liquid quantities: 6 for Gin plus 3 for Lime juice gives 9.
    // Pieces, dashes and grams are not counted.
    const IngredientLines oz = ComposeIngredientLines(slots, lookup, true, false);
    std::vector<std::string> texts;
    std::vector<int> codes;
    for (const IngredientLine &line : oz.lines) {
        texts.push_back(line.text);
        codes.push_back(line.code);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1\xBD oz.  Gin", "2   Mint leaves", "\xBE oz.  Lime juice",
                                                "2 dash  Bitters", "10 g  " + std::string(30, 'X'), "Ice",
                                                "not in the database!"}));
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 4, 5, 6, 3, 77}));
    EXPECT_EQ(oz.liquidTotal, 9);
    // The total of 9 divided by four is 2.25 oz., shown as 2 plus a fraction byte, or as 2.25 in
    // decimal form.
    EXPECT_EQ(FormatTotalQuantity(oz.liquidTotal, true, false), "2\xBC oz.");
    EXPECT_EQ(FormatTotalQuantity(oz.liquidTotal, true, true), "2.25 oz.");

    const IngredientLines cl = ComposeIngredientLines(slots, lookup, false, false);
    EXPECT_EQ(cl.lines[0].text, "6 cl  Gin");
    EXPECT_EQ(cl.liquidTotal, 9);
    EXPECT_EQ(FormatTotalQuantity(cl.liquidTotal, false, false), "9 cl");
    // A total of 0 drops the number and leaves the blank before the unit.
    EXPECT_EQ(FormatTotalQuantity(0, true, false), " oz.");

    // An empty lookup function finds nothing, so every slot becomes a "not in the database!" line
    // and no liquid is counted.
    const IngredientLines nothing = ComposeIngredientLines(slots, IngredientLookup{}, true, false);
    ASSERT_EQ(nothing.lines.size(), slots.size());
    EXPECT_EQ(nothing.lines[0].text, "not in the database!");
    EXPECT_EQ(nothing.liquidTotal, 0);
}
