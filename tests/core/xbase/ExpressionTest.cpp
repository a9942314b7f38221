// Tests of xBase conditions: evaluation, bad numbers, malformed texts, deep nesting.
#include "core/xbase/Expression.h"

#include <gtest/gtest.h>

#include <map>

using namespace tarvo;
using namespace tarvo::xbase;

namespace {

// Eleven fields whose widths sum to 172, so a record image is 173 bytes with the leading flag
// byte. Z is 100 wide, so the 15 characters of kZ are followed by 85 blanks, which the AT cases
// below rely on.
const std::vector<FieldDef> kDefs = {
    {"NAME", FieldType::Character, 30, 0}, {"Z", FieldType::Character, 100, 0},
    {"KAT", FieldType::Numeric, 3, 0},     {"ALK", FieldType::Numeric, 3, 0},
    {"L1", FieldType::Numeric, 2, 0},      {"MARK", FieldType::Character, 1, 0},
    {"BILD", FieldType::Character, 10, 0}, {"CANR", FieldType::Numeric, 6, 0},
    {"H1", FieldType::Logical, 1, 0},      {"PRICE", FieldType::Numeric, 6, 2},
    {"NOTE", FieldType::Memo, 10, 0},
};

// Field offsets come from a header that the library builds and parses itself, so record() and
// Expression::parse agree on where each field lies. If parsing fails, the list is empty and every
// case naming a field fails at its parse assertion.
std::vector<Field> fields()
{
    std::string header = makeDbfHeader(kDefs, 0);
    Result<DbfLayout> layout = parseDbf(header.data(), header.size());
    return layout ? layout->fields : std::vector<Field>{};
}

// A record image from field texts; numbers are right-aligned as stored.
std::string record(const std::map<std::string, std::string> &values)
{
    const std::vector<Field> f = fields();
    // The image starts with one blank, the xBase deletion flag of a live record, before the first
    // field.
    std::string r(1, ' ');
    for (const Field &field : f) {
        auto it = values.find(field.name);
        std::string v = it == values.end() ? "" : it->second;
        // Numeric texts are padded on the left to the field width, as stored: KAT "3" becomes "
        // 3" and PRICE "12.50" becomes " 12.50".
        if (field.isNumber())
            v = std::string(std::size_t(field.width) - v.size(), ' ') + v;
        // Every field, including those absent from the map such as NOTE, is padded with blanks or
        // cut to its width, so the image is the flag followed by each field in definition order.
        v.resize(std::size_t(field.width), ' ');
        r += v;
    }
    return r;
}

// Code cells as the program writes them: five characters per ingredient.
const std::string kZ = "  104   17  230";

const std::string kRecord = record({{"NAME", "Mai Tai"},
                                    {"Z", kZ},
                                    {"KAT", "3"},
                                    {"ALK", "40"},
                                    {"L1", "2"},
                                    {"MARK", "1"},
                                    {"BILD", "e"},
                                    {"CANR", "2131"},
                                    {"H1", "T"},
                                    {"PRICE", "12.50"}});

// Each case pairs a condition with whether kRecord must satisfy it. NAME = "" matches because an
// empty right side compares no characters, and NAME > "Ma" fails because the first two characters
// are equal.
struct Case {
    const char *expression;
    bool matches;
};

TEST(ExpressionTest, ConditionsTheProgramBuildsEvaluateAsXBaseDoes)
{
    // AT gives the 1-based start of the first occurrence, or 0 if there is none. In Z, "  104" is
    // at 1, "   17" at 6 and "  230" at 11. "4   1" straddles the first two cells at 5, and "i" in
    // "Mai Tai" is found at 3, not 7.
    const Case cases[] = {
        // ingredient rows, with and without, with an alternative
        {R"(AT("  104",Z)>0)", true},
        {R"(AT("   17",Z)>0)", true},
        {R"(AT("  105",Z)>0)", false},
        {R"(AT("  230",Z)=0)", false},
        {R"(AT("  999",Z)=0)", true},
        {R"((AT("  105",Z)>0 .OR. AT("  230",Z)>0))", true},
        {R"(AT("  230",Z) = 11)", true},
        {R"(AT("  104",Z) = 1)", true},
        {R"(AT("230",Z) = 13)", true},
        {R"(AT("4   1",Z) = 5)", true},
        {R"(AT("     ",Z) = 16)", true}, // the blanks after the last cell
        {R"(AT("Tai",NAME) = 5)", true},
        {R"(AT("",NAME) = 0)", true},
        {R"(AT(NAME,"Mai") = 0)", true}, // needle longer than the text
        {R"(AT("i",NAME) = 3)", true},
        // the other criteria
        {"KAT = 3", true},
        {"KAT = 4", false},
        {"ALK >= 0 .AND. ALK <= 40", true},
        {"ALK >= 0 .AND. ALK <= 39", false},
        {"ALK >= 20 .AND. ALK <= 60", true},
        {R"(MARK="1")", true},
        {R"(MARK="0")", false},
        {"L1 > 0 .AND. L1 < 7", true},
        {"L1 > 0 .AND. L1 < 2", false},
        {R"(BILD = "e")", true},
        {"CANR = 2131", true},
        {"CANR = 1111", false},
        // a whole search
        {R"((AT("   17",Z)>0 .OR. AT("  105",Z)>0) .AND. AT("  230",Z)=0 .AND. KAT = 3 .AND. ALK >= 0 .AND. ALK <= 40)",
         false},
        {R"((AT("   17",Z)>0 .OR. AT("  105",Z)>0) .AND. AT("  231",Z)=0 .AND. KAT = 3 .AND. ALK >= 0 .AND. ALK <= 40)",
         true},
        // xBase string comparison: the left side over the right side's length
        {R"(NAME = "Mai")", true},
        {R"(NAME = 'Mai Tai')", true},
        {R"(NAME = "Mai Tai Punch")", false},
        {R"(NAME = "")", true},
        {R"(NAME <> "Mai")", false},
        {R"(NAME < "Mb")", true},
        {R"(NAME > "Ma")", false},
        {R"(NAME >= "Ma")", true},
        // logic, literals, case of keywords and names
        {".NOT. KAT = 4", true},
        {".not. (kat = 3 .or. alk = 1)", false},
        {"H1", true},
        {".NOT. H1 .OR. .F.", false},
        {".T.", true},
        {"PRICE = 12.5", true},
        {"PRICE > -1", true},
        {"-KAT = -3", true},
        {"KAT = 3 .AND. ALK = 40 .AND. L1 = 2 .AND. CANR = 2131", true},
    };
    const std::vector<Field> f = fields();
    for (const Case &c : cases) {
        // The ASSERT stops at the first text that fails to parse and prints its error, while a
        // wrong match only marks that case and the loop goes on.
        Result<Expression> e = Expression::parse(c.expression, f);
        ASSERT_TRUE(e) << c.expression << ": " << e.errorString();
        EXPECT_EQ(e->matches(kRecord.data()), c.matches) << c.expression;
    }
}

TEST(ExpressionTest, NumbersThatAreNotNumbersReadAsZero)
{
    const std::vector<Field> f = fields();
    // KAT holds " x7" and ALK holds three blanks; neither is a number, and both must compare equal
    // to 0.
    const std::string r = record({{"KAT", "x7"}, {"ALK", "  "}});
    EXPECT_TRUE(Expression::parse("KAT = 0 .AND. ALK = 0", f)->matches(r.data()));
}

TEST(ExpressionTest, MalformedExpressionsAreErrorsWithTheirPosition)
{
    // Each text must be refused with an error that mentions a position. The unnoted ones are a
    // 24-digit literal, a control character and the empty text, so an empty condition is an error
    // here, unlike Table::setQuery("").
    const char *bad[] = {
        R"(AT("  104,Z)>0)",          // unbalanced quote
        R"(AT('  104",Z)>0)",         // mismatched quotes
        "(KAT = 3",                   // missing )
        "KAT = 3)",                   // stray )
        "KAT = ",                     // missing operand
        "KAT = 3 .AND.",              // missing operand
        "KAT 3",                      // missing operator
        "GESCH = 1",                  // unknown field
        R"(KAT = "3")",               // type mismatch
        "KAT",                        // not a condition
        "AT(\"x\", KAT) > 0",         // AT needs texts
        "AT(\"x\") > 0",              // one argument
        "LEFT(NAME, 2) = \"Ma\"",     // unknown function
        "NOTE = \"x\"",               // memo field
        "KAT = 3 .AND. 5",            // .AND. with a number
        "KAT = 3 .XOR. ALK = 1",      // unknown keyword
        "KAT = 3x",                   // malformed number
        "H1 = .T.",                   // logical comparison
        "KAT = 123456789012345678901234",
        "\x01",
        "",
    };
    const std::vector<Field> f = fields();
    for (const char *text : bad) {
        Result<Expression> e = Expression::parse(text, f);
        ASSERT_FALSE(e) << text;
        EXPECT_NE(e.errorString().find("position"), std::string::npos) << e.errorString();
    }
}

// Parentheses 100000 deep or 50000 chained .NOT. operators must come back as an error rather than
// exhaust the stack. Meanwhile, 5001 comparisons joined by .AND. at one level must still parse and
// match, so any limit applies to depth, not length.
TEST(ExpressionTest, DeepNestingIsRefusedNotOverflowed)
{
    const std::vector<Field> f = fields();
    const std::string open(100000, '(');
    EXPECT_FALSE(Expression::parse(open + "KAT = 3" + std::string(100000, ')'), f));
    std::string nots;
    for (int i = 0; i < 50000; ++i)
        nots += ".NOT. ";
    EXPECT_FALSE(Expression::parse(nots + "H1", f));
    // Long flat chains are fine.
    std::string chain = "KAT = 3";
    for (int i = 0; i < 5000; ++i)
        chain += " .AND. KAT = 3";
    Result<Expression> e = Expression::parse(chain, f);
    ASSERT_TRUE(e) << e.errorString();
    EXPECT_TRUE(e->matches(kRecord.data()));
}

} // namespace
