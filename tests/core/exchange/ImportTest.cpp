// The import: recipes by name into a database, conflicts, and its refusals
// that leave every file as it was.
#include "../rules/RulesFixture.h"

#include "core/config/CategoryLists.h"
#include "core/exchange/RecipeExchange.h"
#include "core/fs/FileSetSwap.h"
#include "core/records/Encoding.h"

#include <filesystem>
#include <map>

#include <unistd.h>

namespace tarvo {
namespace {

using testing::FixtureDatabase;
using testing::TempDir;

// The data directory's entries: each file with its bytes, each folder by
// name (a leftover staging folder would show), the test's input folder "in" aside.
std::map<std::string, std::string> snapshot(const std::string &dir)
{
    // Folders are recorded as "(folder)" rather than skipped, so a staging folder left behind
    // makes two snapshots differ.
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "in")
            files[entry.path().filename().string()] =
                entry.is_regular_file() ? TempDir::read(entry.path().string()) : "(folder)";
    return files;
}

// Gin, lemon juice and bitters, one garnish, the recipe "Gimlet"; closed.
class ImportTest : public ::testing::Test {
protected:
    ImportTest()
    {
        // Arguments are code, name, proof and measure. The codes 12, 7 and 300 are the ones the
        // import must reuse when it matches names.
        fixture.addIngredient(12, "gin", 80, kMeasureLiquid);
        fixture.addIngredient(7, "lemon juice", 0, kMeasureLiquid);
        fixture.addIngredient(300, "bitters", 90, kMeasureDash);
        fixture.addEntry(fixture.db.garnishes(), "Lemon twist");
        Recipe gimlet;
        gimlet.name = "Gimlet";
        gimlet.z = CodeCell(12);
        gimlet.zmenge = CodeCell(5);
        fixture.addRecipe(gimlet);
        // The tables are closed so that the import can open them; an import refuses while another
        // Database holds them open.
        EXPECT_TRUE(fixture.db.close().ok());
        // The first list holds categories and the second holds flavors; an imported category's
        // number is its 1-based position, so "Classic" is 3.
        EXPECT_TRUE(writeCategoryLists(dir() + "KA.DAT", {{"Sour", "~", "Classic"}, {"tart"}}).ok());
    }

    std::string dir() const { return fixture.dir.dir(); }

    // Skip is the default, so tests that do not care about conflicts leave existing recipes
    // untouched.
    ImportRequest request(ConflictRule rule = ConflictRule::Skip) const
    {
        ImportRequest r;
        r.dataDir = dir();
        r.onConflict = rule;
        return r;
    }

    static ExchangeRecipe recipe(const std::string &name, std::vector<ExchangeIngredient> ingredients = {})
    {
        ExchangeRecipe r;
        r.name = name;
        r.ingredients = std::move(ingredients);
        return r;
    }

    FixtureDatabase fixture;
};

TEST_F(ImportTest, StoresRecipesByNameAndCreatesWhatIsMissing)
{
    ExchangeRecipe sour = recipe("Gin Sour", {{"GIN", kMeasureLiquid, 4, 80},
                                              {"lemon juice", kMeasureLiquid, 2, 0},
                                              {"egg white", kMeasurePieces, 1, 0},
                                              {"Bitters", kMeasureDash, 2, 45}});
    sour.category = "classic";
    sour.flavor = "smoky";
    sour.garnish = "lemon TWIST";
    sour.rating = 2;
    sour.marked = true;
    sour.assistantCode = 2131;
    sour.ownPhoto = "SOUR.BMP";
    sour.instructions = "Shake.\r\nStrain.";
    sour.comment = "Dry shake first.";
    ExchangeRecipe fizz = recipe("Fizz", {{"gin", kMeasureLiquid, 4, 80}, {"soda", kMeasureLiquid, 8, 0}});
    fizz.category = "Highball";
    fizz.garnish = "Lime wheel";
    fizz.picture = "0523";

    Result<ImportSummary> result = ImportRecipes({{sour, fizz}}, {}, request());
    ASSERT_TRUE(result) << result.errorString();
    EXPECT_EQ(result->imported, (std::vector<std::string>{"Gin Sour", "Fizz"}));
    // New ingredients are listed in the order first met; "GIN" and "Bitters" match existing names
    // ignoring case and so are not new.
    EXPECT_EQ(result->newIngredients, (std::vector<std::string>{"egg white", "soda"}));
    EXPECT_EQ(result->newGarnishes, (std::vector<std::string>{"Lime wheel"}));
    EXPECT_EQ(result->newCategories, (std::vector<std::string>{"Highball"}));
    EXPECT_EQ(result->newFlavors, (std::vector<std::string>{"smoky"}));

    Database db;
    ASSERT_TRUE(db.open(dir()));
    // Record 1 is the fixture's Gimlet, so the imported recipes are records 2 and 3.
    ASSERT_TRUE(db.recipes().table().go(2));
    const Recipe stored = db.recipes().read();
    EXPECT_EQ(stored.name, "Gin Sour");
    // Existing ingredients by name ignoring case; new codes from 400.
    EXPECT_EQ(DecodeIngredients(stored.z, stored.zmenge),
              (std::vector<IngredientSlot>{{12, 4}, {7, 2}, {400, 1}, {300, 2}}));
    // The database's proof of "bitters" counts, not the file's:
    // (4 x 80 + 2/12 x 90) / (4 + 2 + 2/12) = 54.3.
    EXPECT_EQ(stored.alk, 54);
    // kat 3 is "Classic" matched ignoring case, gesch 2 is "smoky" appended after "tart", deko 1
    // is the existing garnish, and l1 holds the rating.
    EXPECT_EQ(stored.kat, 3);
    EXPECT_EQ(stored.gesch, 2);
    EXPECT_EQ(stored.deko, 1);
    EXPECT_EQ(stored.l1, 2);
    EXPECT_EQ(stored.mark, "1");
    EXPECT_EQ(stored.canr, 2131);
    // With an own photo set, bild holds "e" and eigen holds the file name without its extension.
    EXPECT_EQ(stored.bild, "e");
    EXPECT_EQ(stored.eigen, "SOUR");
    // The comment is appended to the instructions after a two-byte separator.
    EXPECT_EQ(stored.anleitung, "Shake.\r\nStrain.\xFE\xFD" "Dry shake first.");
    ASSERT_TRUE(db.recipes().table().go(3));
    EXPECT_EQ(db.recipes().read().kat, 4);
    EXPECT_EQ(db.recipes().read().deko, 2);
    EXPECT_EQ(db.recipes().read().bild, "0523");
    // The second new ingredient, soda, gets 401, the code after egg white's 400.
    ASSERT_TRUE(db.ingredients().seekCode(401));
    const Ingredient soda = db.ingredients().read();
    EXPECT_EQ(soda.name, "soda");
    EXPECT_EQ(soda.kennung, kMeasureLiquid);
    // New names are appended at the end of each list, so existing positions keep their numbers.
    EXPECT_EQ(readCategoryLists(dir() + "KA.DAT"),
              (CategoryLists{{"Sour", "~", "Classic", "Highball"}, {"tart", "smoky"}}));

    // Read back by name, the recipes are the file's (the alcohol computed).
    sour.alcohol = 54;
    // Reading back gives the database's spelling and data, not the file's: "gin", bitters at proof
    // 90, "Classic" and "Lemon twist".
    sour.ingredients[0].name = "gin";
    sour.ingredients[3] = {"bitters", kMeasureDash, 2, 90};
    sour.category = "Classic";
    sour.flavor = "smoky";
    sour.garnish = "Lemon twist";
    sour.ownPhoto = "SOUR.JPG"; // no photo file: the JPG is assumed
    // Fizz: (4 x 80 + 8 x 0) / 12 = 26.7, rounded to 27.
    fizz.alcohol = 27;
    const RecipeDocument back = CollectRecipes(db, readCategoryLists(dir() + "KA.DAT"), {2, 3}, dir());
    EXPECT_EQ(back, (RecipeDocument{{sour, fizz}}));
}

TEST_F(ImportTest, ExistingNamesAreSkippedOrRenamed)
{
    const std::string longName(30, 'L');
    // The same document is imported twice on the same database, so the second run also meets the
    // 30-character name the first run stored.
    const RecipeDocument doc{{recipe("gimlet"), recipe("GIMLET"), recipe(longName), recipe(longName)}};
    Result<ImportSummary> skipped = ImportRecipes(doc, {}, request(ConflictRule::Skip));
    ASSERT_TRUE(skipped) << skipped.errorString();
    EXPECT_EQ(skipped->imported, (std::vector<std::string>{longName}));
    // Both spellings of gimlet clash with the existing Gimlet ignoring case, and the second long
    // name clashes with the first one just imported.
    EXPECT_EQ(skipped->skipped, (std::vector<std::string>{"gimlet", "GIMLET", longName}));

    Result<ImportSummary> renamed = ImportRecipes(doc, {}, request(ConflictRule::Rename));
    ASSERT_TRUE(renamed) << renamed.errorString();
    // Renaming appends " (n)" and cuts the name to 26 characters, so the result still fits 30
    // characters. The first free number counts across case: "GIMLET" gets 3 because "gimlet (2)"
    // exists.
    const std::string cut = std::string(26, 'L') + " (2)";
    EXPECT_EQ(renamed->imported, (std::vector<std::string>{"gimlet (2)", "GIMLET (3)", cut, std::string(26, 'L') + " (3)"}));
    EXPECT_EQ(renamed->renamed.at(0), (std::pair<std::string, std::string>{"gimlet", "gimlet (2)"}));
    EXPECT_TRUE(renamed->skipped.empty());
}

TEST_F(ImportTest, EveryRefusalNamesItsCauseAndWritesNothing)
{
    std::string twentyOne;
    for (int i = 0; i < 21; ++i)
        twentyOne += std::string(i ? "," : "") + R"({"name": "gin", "quantity": 1, "unit": "cl"})";
    const auto file = [](const std::string &recipes) {
        return R"({"format": "tarvo-recipes", "version": 1, "recipes": [)" + recipes + "]}";
    };
    struct Case {
        std::string name;
        std::string content;
        std::string message;
    };
    // Each case breaks one rule: the ingredient name is 31 characters, one over the width; gin is
    // measured as liquid in the database but as dash in the file; the new ingredient "rum" is
    // given with two different proofs in two recipes.
    const Case cases[] = {
        {"broken.json", "{\"format\": ", "invalid JSON"},
        {"types.json", file(R"({"name": ["A"], "ingredients": []})"), "$.recipes[0].name (line 1): expected string"},
        {"negative.json", file(R"({"name": "A", "ingredients": [{"name": "gin", "quantity": -4, "unit": "cl"}]})"),
         "is negative"},
        {"absurd.json", file(R"({"name": "A", "ingredients": [{"name": "gin", "quantity": 12000, "unit": "cl"}]})"),
         "exceeds the maximum of 9999"},
        {"many.json", file(R"({"name": "A", "ingredients": [)" + twentyOne + "]}"), "at most 20 ingredients"},
        {"long.json", file(R"({"name": "A", "ingredients": [{"name": "an ingredient name far too long", "unit": "none"}]})"),
         "\"an ingredient name far too long\" is 31 characters long"},
        {"charset.json", file("{\"name\": \"Na\xC5\x9Bwi\", \"ingredients\": []}"), "(U+015B) cannot be stored"},
        {"measure.json", file(R"({"name": "A", "ingredients": [{"name": "Gin", "quantity": 2, "unit": "dash"}]})"),
         "this database measures \"gin\" in cl or oz., the file in dash"},
        {"twice.json",
         file(R"({"name": "A", "ingredients": [{"name": "rum", "quantity": 2, "unit": "cl", "proof": 80}]},)"
              R"({"name": "B", "ingredients": [{"name": "RUM", "quantity": 2, "unit": "cl", "proof": 75}]})"),
         "\"RUM\": the new ingredient is given as cl or oz. at 75 proof here, but as cl or oz. at 80 proof at $.recipes[0]"},
        {"rows.csv", "name\r\n", "header row"},
        {"notes.md", "# Recipes\n", "Markdown files cannot be imported"},
    };
    const std::map<std::string, std::string> before = snapshot(dir());
    for (const Case &c : cases) {
        const std::string path = fixture.dir.write("in/" + c.name, c.content);
        // The format is chosen from the file's extension, and JSON is the fallback.
        const ExchangeFormat format = c.name.ends_with(".csv")  ? ExchangeFormat::Csv
                                      : c.name.ends_with(".md") ? ExchangeFormat::Markdown
                                                                : ExchangeFormat::Json;
        Result<ImportSummary> result = ImportRecipeFile(path, format, request());
        ASSERT_FALSE(result) << c.name;
        EXPECT_NE(result.errorString().find(c.message), std::string::npos) << c.name << ": " << result.errorString();
        // Each refusal must leave every file byte for byte as before and no staging folder behind.
        EXPECT_TRUE(snapshot(dir()) == before) << c.name;
    }
}

TEST_F(ImportTest, AHugeFileIsRefusedUnread)
{
    const std::string path = fixture.dir.write("in/huge.json", "");
    // truncate extends the empty file to 200 MB without writing its contents, so the size check
    // must come before any reading.
    ASSERT_EQ(::truncate(path.c_str(), 200L * 1024 * 1024), 0);
    const std::map<std::string, std::string> before = snapshot(dir());
    Result<ImportSummary> result = ImportRecipeFile(path, ExchangeFormat::Json, request());
    ASSERT_FALSE(result);
    EXPECT_NE(result.errorString().find("the file is 200 MB; files of more than 50 MB are not read"), std::string::npos)
        << result.errorString();
    EXPECT_TRUE(snapshot(dir()) == before);
}

TEST_F(ImportTest, RefusedWhileAnotherProgramHoldsTheTables)
{
    const std::map<std::string, std::string> before = snapshot(dir());
    {
        Database running;
        ASSERT_TRUE(running.open(dir()));
        // TablesInUse reports the open Database, and the import refuses with the same message.
        EXPECT_TRUE(TablesInUse(dir()));
        Result<ImportSummary> result = ImportRecipes({{recipe("Fizz")}}, {}, request());
        ASSERT_FALSE(result);
        EXPECT_EQ(result.errorString(), TablesInUseMessage(dir()));
    }
    // After the Database is closed the tables are free again, and nothing was written.
    EXPECT_FALSE(TablesInUse(dir()));
    EXPECT_TRUE(snapshot(dir()) == before);
}

TEST(Import, AMissingDirectoryGetsNewTablesWithTheGivenLists)
{
    TempDir root;
    ImportRequest request;
    request.dataDir = root.dir() + "fresh/DATA";
    // With no data directory, the import creates the tables and writes these lists to KA.DAT, so
    // "Classic" gets category 2.
    request.initialLists = {{"Sour", "Classic"}, {"tart"}};
    ExchangeRecipe r;
    r.name = "Daiquiri";
    r.ingredients = {{"rum", kMeasureLiquid, 6, 80}};
    r.category = "Classic";
    Result<ImportSummary> result = ImportRecipes({{r}}, {}, request);
    ASSERT_TRUE(result) << result.errorString();
    EXPECT_TRUE(result->createdTables);
    EXPECT_EQ(readCategoryLists(request.dataDir + "/KA.DAT"), request.initialLists);
    Database db;
    ASSERT_TRUE(db.open(request.dataDir + "/"));
    ASSERT_TRUE(db.recipes().table().go(1));
    EXPECT_EQ(db.recipes().read().kat, 2);
    // The first new ingredient in fresh tables also starts at code 400.
    EXPECT_TRUE(db.ingredients().seekCode(400));
    EXPECT_FALSE(std::filesystem::exists(StagingDirectory(request.dataDir)));
}

} // namespace
} // namespace tarvo
