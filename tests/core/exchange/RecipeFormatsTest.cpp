// The exchange formats: what they write, and every fault their readers report.
#include "core/exchange/RecipeFormats.h"
#include "core/quantity/Quantity.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// A recipe with every field set and texts that need quoting or escaping.
RecipeDocument sampleDocument()
{
    // The first recipe sets every field, and its texts hold a quote and a comma that CSV must
    // quote and JSON must escape, plus bytes above 0x7F; the second sets only a name, so unset
    // values make the round trip too.
    ExchangeRecipe full;
    full.name = "Caf\xE9 \"Royal\", hot";
    // Five measure kinds appear; the kMeasureNone entry carries a zero quantity, because the
    // readers reject any quantity for that unit ("has no quantity").
    full.ingredients = {{"cognac", kMeasureLiquid, 4, 80},     {"hot coffee", kMeasureLiquid, 12, 0},
                        {"sugar", kMeasureGrams, 5, 0},        {"orange", kMeasurePieces, 1, 0},
                        {"ice cubes", kMeasureNone, 0, 0},     {"aromatic bitters", kMeasureDash, 2, 90}};
    full.category = "Hot Drink";
    full.flavor = "sweet";
    full.garnish = "Orange peel";
    full.alcohol = 22;
    full.rating = 2;
    full.marked = true;
    full.assistantCode = 2131;
    full.picture = "0523";
    full.ownPhoto = "MYCAFE.JPG";
    // The stored line break is CR LF; the JSON check below expects it written as a single \n.
    full.instructions = "Warm the glass.\r\nPour, stir \x93gently\x94.";
    full.comment = "Costs \x80 3, \"worth it\"";
    ExchangeRecipe bare;
    bare.name = "Water";
    return RecipeDocument{{full, bare}};
}

TEST(RecipeFormats, JsonAndCsvReadBackWhatTheyWrite)
{
    const RecipeDocument doc = sampleDocument();
    // Both formats pass the same three checks. Reading the written text reports no problem. It
    // yields an equal document. Writing that document again gives the very same text, so output is
    // lossless and stable for these values.
    for (const auto &[write, read] :
         {std::pair{&RecipesToJson, &RecipesFromJson}, std::pair{&RecipesToCsv, &RecipesFromCsv}}) {
        const std::string text = write(doc);
        const DocumentRead back = read(text);
        EXPECT_TRUE(back.problems.empty()) << DescribeProblems(back.problems);
        EXPECT_EQ(back.document, doc);
        EXPECT_EQ(write(back.document), text);
    }
}

TEST(RecipeFormats, JsonWritesTheDocumentedShape)
{
    const std::string text = RecipesToJson(sampleDocument());
    // The first 61 characters fix the header members and their order: format, then version, then
    // the opening of the recipes array.
    EXPECT_EQ(text.substr(0, 61), "{\n  \"format\": \"tarvo-recipes\",\n  \"version\": 1,\n  \"recipes\": [");
    // The name's single byte 0xE9 is expected as the two bytes C3 A9, and its inner quotes as
    // backslash-escaped quotes.
    EXPECT_NE(text.find("\"name\": \"Caf\xC3\xA9 \\\"Royal\\\", hot\""), std::string::npos);
    EXPECT_NE(text.find("\"unit\": \"dash\""), std::string::npos);
    // CR LF comes out as \n, and the bytes 0x93 and 0x94 come out as three-byte UTF-8 sequences.
    EXPECT_NE(text.find("\"instructions\": \"Warm the glass.\\nPour, stir \xE2\x80\x9Cgently\xE2\x80\x9D.\""),
              std::string::npos);
    // Only the bare recipe leaves rating unset, so this shows that an unset rating is written as
    // null rather than left out.
    EXPECT_NE(text.find("\"rating\": null"), std::string::npos); // the bare recipe
}

TEST(RecipeFormats, ReadsOuncesAndAbsentOptionalMembers)
{
    const DocumentRead read = RecipesFromJson(R"({"format": "tarvo-recipes", "version": 1, "recipes": [
        {"name": "  Sour  ", "ingredients": [{"name": "whisky", "quantity": 1.75, "unit": "oz."},
                                             {"name": "ice", "unit": "none"}]}]})");
    ASSERT_TRUE(read.problems.empty()) << DescribeProblems(read.problems);
    const ExchangeRecipe &r = read.document.recipes.at(0);
    // Blanks round the name are trimmed on reading.
    EXPECT_EQ(r.name, "Sour");
    // Ounces are held as quarter ounces: 1.75 oz. times 4 gives the stored 7, with the liquid
    // measure kind.
    EXPECT_EQ(r.ingredients.at(0), (ExchangeIngredient{"whisky", kMeasureLiquid, 7, 0}));
    EXPECT_EQ(r.ingredients.at(1), (ExchangeIngredient{"ice", kMeasureNone, 0, 0}));
    // places keeps one location per recipe read, in the same form the problem reports use.
    EXPECT_EQ(read.places.at(0), "$.recipes[0] (line 2)");
}

std::string jsonWith(const std::string &recipe)
{
    return "{\"format\": \"tarvo-recipes\", \"version\": 1, \"recipes\": [\n" + recipe + "\n]}";
}

std::string ingredient(const std::string &members)
{
    return jsonWith("{\"name\": \"X\", \"ingredients\": [{" + members + "}]}");
}

TEST(RecipeFormats, JsonFaultsNameTheirPath)
{
    // Twenty-one well-formed ingredients, one more than a recipe may hold.
    std::string twentyOne;
    for (int i = 0; i < 21; ++i)
        twentyOne += std::string(i ? "," : "") + "{\"name\": \"i" + std::to_string(i) + "\", \"quantity\": 1, \"unit\": \"cl\"}";
    struct Case {
        std::string text;
        std::string where;
        std::string message;
    };
    // Each case holds a single fault, and where and message are fragments. The truncated text is
    // 27 characters, so its fault sits at column 28, one past the end. 31 letters exceed the 30 a
    // name holds. 10000 cl exceeds 9999, and 2500 oz. would be 10000 quarter ounces, hence 2499.75
    // as the ounce maximum. 1.3 oz. is no multiple of 0.25. 1e300 gets the same maximum fault. A
    // name of blanks counts as empty after trimming.
    const Case cases[] = {
        {"{\"format\": \"tarvo-recipes\",", "line 1, column 28", "invalid JSON"},
        {"[]", "$", "must hold a JSON object"},
        {"{\"format\": \"other\", \"version\": 1, \"recipes\": []}", "$.format", "must be \"tarvo-recipes\""},
        {"{\"format\": \"tarvo-recipes\", \"version\": 2, \"recipes\": []}", "$.version", "reads version 1"},
        {"{\"format\": \"tarvo-recipes\", \"version\": 1}", "$ (line 1)", "\"recipes\" is missing"},
        {jsonWith("{\"name\": 5, \"ingredients\": []}"), "$.recipes[0].name (line 2)", "expected string, found number"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": {}}"), "$.recipes[0].ingredients", "expected array, found object"},
        {jsonWith("{\"name\": \"A\"}"), "$.recipes[0] (line 2)", "\"ingredients\" is missing"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"colour\": 1}"), "$.recipes[0].colour", "unknown member"},
        {jsonWith("{\"name\": \"" + std::string(31, 'a') + "\", \"ingredients\": []}"), "$.recipes[0].name",
         "31 characters long; at most 30 fit"},
        {jsonWith("{\"name\": \"Gin \xE2\x9C\x93\", \"ingredients\": []}"), "$.recipes[0].name",
         "the recipe name: The character \xE2\x80\x9C\xE2\x9C\x93\xE2\x80\x9D (U+2713) cannot be stored"},
        {jsonWith("{\"name\": \"   \", \"ingredients\": []}"), "$.recipes[0].name", "is empty"},
        {jsonWith("{\"name\": \"A\\nB\", \"ingredients\": []}"), "$.recipes[0].name", "line break"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [" + twentyOne + "]}"), "$.recipes[0].ingredients",
         "at most 20 ingredients, this one 21"},
        {ingredient("\"name\": \"gin\", \"quantity\": -2, \"unit\": \"cl\""), "$.recipes[0].ingredients[0].quantity",
         "is negative"},
        {ingredient("\"name\": \"gin\", \"quantity\": 10000, \"unit\": \"cl\""), "quantity", "exceeds the maximum of 9999"},
        {ingredient("\"name\": \"gin\", \"quantity\": 2500, \"unit\": \"oz.\""), "quantity", "maximum of 2499.75"},
        {ingredient("\"name\": \"gin\", \"quantity\": 1.3, \"unit\": \"oz.\""), "quantity", "quarter ounces"},
        {ingredient("\"name\": \"gin\", \"quantity\": 1.5, \"unit\": \"cl\""), "quantity", "not a whole number"},
        {ingredient("\"name\": \"gin\", \"quantity\": 1e300, \"unit\": \"g\""), "quantity", "exceeds the maximum"},
        {ingredient("\"name\": \"ice\", \"quantity\": 2, \"unit\": \"none\""), "quantity", "has no quantity"},
        {ingredient("\"name\": \"gin\", \"quantity\": 2, \"unit\": \"litre\""), "unit", "unknown unit \"litre\""},
        {ingredient("\"name\": \"gin\", \"unit\": \"cl\""), "$.recipes[0].ingredients[0] (line 2)",
         "\"quantity\" is missing"},
        {ingredient("\"name\": \"gin\", \"quantity\": 2, \"unit\": \"cl\", \"proof\": 199"), "proof",
         "from 0 to 198, not 199"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"rating\": 7}"), "rating", "from 1 to 6"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"assistantCode\": 1151}"), "assistantCode", "four digits"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"category\": \"~old\"}"), "category", "must not begin with \"~\""},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"picture\": \"12a\"}"), "picture", "photo number"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"ownPhoto\": \"../x.jpg\"}"), "ownPhoto", "at most 8"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"marked\": \"yes\"}"), "marked", "expected boolean"},
        {jsonWith("{\"name\": \"A\", \"ingredients\": [], \"comment\": \"a\xC3\xBE\xC3\xBDz\"}"), "comment",
         "separate instructions and comment"},
    };
    for (const Case &c : cases) {
        const DocumentRead read = RecipesFromJson(c.text);
        // Every case must yield exactly one problem, so a fault must not cascade into further
        // reports. Matching is by substring, hence the short fragments.
        ASSERT_EQ(read.problems.size(), 1u) << c.text << "\n" << DescribeProblems(read.problems);
        EXPECT_NE(read.problems[0].where.find(c.where), std::string::npos) << read.problems[0].where;
        EXPECT_NE(read.problems[0].message.find(c.message), std::string::npos) << read.problems[0].message;
    }
}

TEST(RecipeFormats, EveryProblemOfAFileIsReported)
{
    const DocumentRead read = RecipesFromJson(jsonWith(
        "{\"name\": \"A\", \"ingredients\": [{\"name\": \"gin\", \"quantity\": -1, \"unit\": \"cl\"}]},\n"
        "{\"name\": 3, \"ingredients\": []},\n"
        "{\"name\": \"C\", \"ingredients\": [], \"rating\": 0}"));
    ASSERT_EQ(read.problems.size(), 3u) << DescribeProblems(read.problems);
    EXPECT_EQ(read.problems[0].where, "$.recipes[0].ingredients[0].quantity (line 2)");
    EXPECT_EQ(read.problems[1].where, "$.recipes[1].name (line 3)");
    EXPECT_EQ(read.problems[2].where, "$.recipes[2].rating (line 4)");
}

TEST(RecipeFormats, CsvFaultsNameTheirLineAndColumn)
{
    std::string header;
    // The header row is built from CsvHeader, so the data rows below line up with it.
    for (const std::string &h : CsvHeader())
        header += (header.empty() ? "" : ",") + h;
    const auto row = [](const std::string &start, const std::string &ingredients) {
        // name .. comment are 12 cells; then twenty groups of four.
        std::string r = start;
        // Counting | gives the number of groups supplied. The last | is cut before appending, and
        // the missing groups are padded. For example, "gin,abc,cl,0|" is one group: the row gets
        // ",gin,abc,cl,0" plus nineteen ",,,,", making 12 + 4 + 76 = 92 cells.
        int groups = 0;
        for (char c : ingredients)
            groups += c == '|';
        r += ingredients.empty() ? "" : "," + ingredients.substr(0, ingredients.size() - 1);
        for (int i = groups; i < 20; ++i)
            r += ",,,,";
        // Group ends are written as | until here, so the count above sees only them and not the
        // commas inside each group.
        for (std::size_t k = 0; k < r.size(); ++k)
            if (r[k] == '|')
                r[k] = ',';
        // Rows end in CR LF, like the header line the cases add.
        return r + "\r\n";
    };
    // Twelve cells from eleven commas; the seventh, no, sits in the marked column, which the maybe
    // case replaces.
    const std::string base = "Sour,,,,0,,no,,,,,";
    struct Case {
        std::string text;
        std::string where;
        std::string message;
    };
    const Case cases[] = {
        {"name,category\r\n", "line 1", "header row"},
        {header + "\r\nSour,,\r\n", "line 2", "the row has 3 cells"},
        {header + "\r\n" + row(base, "gin,abc,cl,0|"), "line 2, column quantity1", "\"abc\" is not a number"},
        {header + "\r\n" + row(base, "gin,-1,cl,0|"), "line 2, column quantity1", "negative"},
        {header + "\r\n" + row(base, "gin,1,cl,0|,,,|lime,1,piece,0|"), "line 2, column ingredient3",
         "follows an empty ingredient"},
        {header + "\r\n" + row("Sour,,,,0,,maybe,,,,,", ""), "line 2, column marked", "\"yes\", \"no\""},
        {header + "\r\n\"Sour,,\r\n", "line 2", "quoted cell is not closed"},
        {header + "\r\n" + row("\"Multi\nline\",,,,0,,no,,,,,", "") + row(base, "gin,1,floz,0|"),
         "line 4, column unit1", "unknown unit"},
        {header + "\r\n" + row("S\xFF", ""), "file", "not valid UTF-8"},
    };
    for (const Case &c : cases) {
        const DocumentRead read = RecipesFromCsv(c.text);
        // A CSV fault can bring more than one problem, so only the last one is matched.
        ASSERT_FALSE(read.problems.empty()) << c.text;
        EXPECT_NE(read.problems.back().where.find(c.where), std::string::npos) << read.problems.back().where;
        EXPECT_NE(read.problems.back().message.find(c.message), std::string::npos) << read.problems.back().message;
    }
}

} // namespace
} // namespace tarvo
