// The JSON reader's refusals and the writer's output.
#include "core/exchange/Json.h"

#include <gtest/gtest.h>

namespace tarvo::json {
namespace {

// Tests the JSON parser and writer. parse returns either a Value, with the line on which each
// value starts, or a ParseError with a line and a message. The refusal table covers structure,
// literals, numbers, escapes, UTF-8 validity, duplicate member names and nesting depth. The writer
// test checks the exact indented text and that writing the reparsed value gives the same text
// again.
TEST(Json, RefusesMalformedTextWithItsPlace)
{
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"", 1, "unexpected end"},
        {"{\"a\": 1,}", 1, "member name"},
        {"{\"a\": 1}\n\n x", 3, "after the end"},
        {"[1, 2", 1, "expected ',' or ']'"},
        {"{\"a\": tru}", 1, "invalid literal"},
        {"{\n\"a\": 01}", 2, "expected ',' or '}'"},
        {"[1.]", 1, "decimal point"},
        {"[\"a\nb\"]", 1, "control character"},
        {"[\"\\x\"]", 1, "invalid escape"},
        {"[\"\\ud800\"]", 1, "unpaired surrogate"},
        {"[\"\\udc00\"]", 1, "unpaired surrogate"},
        {"[\"\xC3\"]", 1, "not valid UTF-8"},
        {"[\"\xC0\xAF\"]", 1, "not valid UTF-8"},       // overlong "/"
        {"[\"\xED\xA0\x80\"]", 1, "not valid UTF-8"},   // encoded surrogate
        {"{\"a\": 1, \"a\": 2}", 1, "appears twice"},
        {std::string(70, '[') + std::string(70, ']'), 1, "nested too deeply"},
    };
    for (const Case &c : cases) {
        const auto result = parse(c.text);
        ASSERT_TRUE(std::holds_alternative<ParseError>(result)) << c.text;
        const ParseError &e = std::get<ParseError>(result);
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.text << " -> " << e.message;
    }
}

TEST(Json, ReadsValuesWithTheirLinesAndEscapes)
{
    const auto result = parse("{\n  \"n\": -12.5e1,\n  \"s\": \"\\u00e9\\ud83c\\udf78\\t\",\n  \"a\": [true, null]\n}");
    ASSERT_TRUE(std::holds_alternative<Value>(result));
    const Value &v = std::get<Value>(result);
    // -12.5e1 is -12.5 x 10 = -125, an exact double.
    EXPECT_EQ(v.find("n")->asNumber(), -125.0);
    EXPECT_EQ(v.find("n")->line, 2);
    EXPECT_EQ(v.find("s")->asString(), "\xC3\xA9\xF0\x9F\x8D\xB8\t");
    EXPECT_EQ(v.find("a")->line, 4);
    EXPECT_TRUE(v.find("a")->asArray()[0].asBool());
    EXPECT_TRUE(v.find("a")->asArray()[1].isNull());
    EXPECT_EQ(v.find("missing"), nullptr);
}

TEST(Json, WritesStableTextThatReadsBack)
{
    // Members are written in insertion order ("b" before "a"), not sorted.
    const Value v = Object{{"b", 3}, {"a", Array{1.5, "x\"\\\n\x01", Value(nullptr), false}}, {"e", Array{}},
                           {"o", Object{}}};
    const std::string text = write(v);
    EXPECT_EQ(text, "{\n  \"b\": 3,\n  \"a\": [\n    1.5,\n    \"x\\\"\\\\\\n\\u0001\",\n    null,\n    false\n  ],\n"
                    "  \"e\": [],\n  \"o\": {}\n}\n");
    const auto again = parse(text);
    ASSERT_TRUE(std::holds_alternative<Value>(again));
    // Comparing text rather than values shows that writing is stable after a parse.
    EXPECT_EQ(write(std::get<Value>(again)), text);
}

} // namespace
} // namespace tarvo::json
