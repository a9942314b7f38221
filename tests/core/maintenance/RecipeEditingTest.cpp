// The recipe editor's checks on OK and its save into RE.
#include "../rules/RulesFixture.h"

#include "core/maintenance/RecipeEditing.h"
#include "core/records/Encoding.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tarvo {
namespace {

using testing::FixtureDatabase;

// Gives a recipe with only its name and kat set, enough to occupy a name in RE.
Recipe named(const std::string &name)
{
    Recipe r;
    r.name = name;
    r.kat = 1;
    return r;
}

class RecipeEditing : public ::testing::Test {
protected:
    // One ingredient per measure, codes 104 to 109; only Gin (80) and Bitters (90) carry the
    // nonzero value used in the alcohol sum below.
    RecipeEditing()
    {
        fx.addIngredient(104, "Gin", 80, kMeasureLiquid);
        fx.addIngredient(105, "Lime Juice", 0, kMeasureLiquid);
        fx.addIngredient(106, "Bitters", 90, kMeasureDash);
        fx.addIngredient(107, "Sugar", 0, kMeasureGrams);
        fx.addIngredient(108, "Salt", 0, kMeasureNone);
        fx.addIngredient(109, "Olive", 0, kMeasurePieces);
    }

    // Name and photo carry spaces that saving must trim, the Salt line has a none measure and
    // quantity 0, and positions are zero-based: category 2 is stored as kat 3.
    static RecipeDraft gimlet()
    {
        RecipeDraft d;
        d.name = "  Gimlet  ";
        d.ingredients = {{104, "Gin", kMeasureLiquid, 4}, {105, "Lime Juice", kMeasureLiquid, 8},
                         {106, "Bitters", kMeasureDash, 2}, {108, "Salt", kMeasureNone, 0}};
        d.categoryPosition = 2;
        d.flavorPosition = 0;
        d.garnishRecord = 3;
        d.photo = " own1 ";
        d.instructions = "Shake.\nStrain.";
        d.comment = "Classic";
        d.canr = "2131";
        return d;
    }

    Recipe recordAt(int record)
    {
        EXPECT_TRUE(fx.db.recipes().table().go(static_cast<std::uint32_t>(record)));
        return fx.db.recipes().read();
    }

    std::string ownDir() const { return fx.dir.dir() + "OWN/"; }

    FixtureDatabase fx;
};

TEST_F(RecipeEditing, ChecksRunInOrderAndStopAtTheFirstFailure)
{
    fx.addRecipe(named("Gimlet"));
    RecipeDraft onlyNone = gimlet();
    onlyNone.ingredients = {{108, "Salt", kMeasureNone, 0}};
    RecipeDraft noQuantity = gimlet();
    noQuantity.ingredients = {{104, "Gin", kMeasureLiquid, 0}};
    RecipeDraft blankName = onlyNone; // also lacks a quantity: the name is checked first
    blankName.name = "    ";
    RecipeDraft empty = gimlet();
    empty.ingredients.clear();
    RecipeDraft otherCase = gimlet();
    otherCase.name = "gIMLET";
    struct Case {
        const char *what;
        RecipeDraft draft;
        std::string failure;
    };
    // Each draft breaks one rule while passing the earlier ones, so each failure shows which check
    // comes at that point; none lines and a liquid of quantity 0 do not count as a liquid.
    const Case cases[] = {
        {"blank name", blankName, kEmptyRecipeNameMessage},
        {"no ingredient", empty, kNoIngredientsMessage},
        {"only lines without a measure", onlyNone, kNoLiquidMessage},
        {"a liquid of quantity 0", noQuantity, kNoLiquidMessage},
        {"a name taken in another letter case", otherCase, kDuplicateRecipeMessage},
    };
    // Passing record 0 checks the draft as a new recipe, so the existing Gimlet counts against it
    // in any letter case.
    for (const Case &c : cases)
        EXPECT_EQ(CheckRecipe(fx.db, c.draft, 0, ownDir()).failure, c.failure) << c.what;
}

TEST_F(RecipeEditing, OnlyGramsPassAndTheEditedRecipeMayKeepItsNameInAnotherCase)
{
    const int record = fx.addRecipe(named("Gimlet"));
    RecipeDraft grams = gimlet();
    grams.name = "Sugar Cube";
    grams.photo.clear();
    grams.ingredients = {{107, "Sugar", kMeasureGrams, 5}};
    // A grams line alone passes the liquid check that none lines and zero liquids fail above.
    EXPECT_EQ(CheckRecipe(fx.db, grams, 0, ownDir()).failure, "");
    RecipeDraft renamed = gimlet();
    renamed.name = "GIMLET";
    renamed.photo.clear();
    // With its own record number the recipe may keep its name in another case; as a new recipe the
    // same name is a duplicate.
    EXPECT_EQ(CheckRecipe(fx.db, renamed, record, ownDir()).failure, "");
    EXPECT_EQ(CheckRecipe(fx.db, renamed, 0, ownDir()).failure, kDuplicateRecipeMessage);
}

TEST_F(RecipeEditing, AMissingPhotoIsANoticeNotAFailure)
{
    RecipeDraft d = gimlet();
    RecipeCheck check = CheckRecipe(fx.db, d, 0, ownDir());
    EXPECT_EQ(check.failure, "");
    // The photo is named upper-cased and trimmed in the notice, while the check still succeeds.
    EXPECT_EQ(check.photoNotice, "Could not find the file OWN1.\r\rIf you have no entry in the field 'Photo "
                                 "file'\rthe standard photo will be displayed.");
    fx.dir.write("OWN/own1.bmp", "BM");
    EXPECT_EQ(CheckRecipe(fx.db, d, 0, ownDir()).photoNotice, ""); // a .BMP alone is enough, in any case
    d.photo = "";
    fx.dir.write("OWN/x", "");
    EXPECT_EQ(CheckRecipe(fx.db, d, 0, ownDir()).photoNotice, "");
}

TEST_F(RecipeEditing, ANewRecipeIsOneRecordWithEveryField)
{
    // Record 0 adds a new recipe; the returned record number is also where the table is left
    // positioned.
    const Result<int> saved = SaveRecipe(fx.db, gimlet(), 0, true, 12);
    ASSERT_TRUE(saved.ok()) << saved.errorString();
    EXPECT_EQ(static_cast<int>(fx.db.recipes().table().recNo()), *saved);
    const Recipe r = recordAt(*saved);
    EXPECT_EQ(r.name, "Gimlet");
    EXPECT_EQ(r.bild, "e");
    EXPECT_EQ(r.mark, "0");
    EXPECT_EQ(r.eigen, "own1");
    // Four right-aligned five-character cells, followed by 80 spaces that fill the remaining
    // sixteen of twenty cells.
    EXPECT_EQ(r.z, std::string("  104  105  106  108") + std::string(80, ' '));
    // The Salt line's quantity 0 is stored as a blank cell rather than a zero.
    EXPECT_EQ(r.zmenge, std::string("    4    8    2     ") + std::string(80, ' '));
    // Category position 2 becomes 3 and flavor position 0 becomes 1, the garnish record is stored
    // as given, and the canr text becomes a number.
    EXPECT_EQ(r.kat, 3);
    EXPECT_EQ(r.gesch, 1);
    EXPECT_EQ(r.deko, 3);
    EXPECT_EQ(r.canr, 2131);
    // V = 4 + 8 + 2/12, A = 320 + 15: 27.53 proof.
    EXPECT_EQ(r.alk, 28);
    // Line breaks are stored as CR LF and the comment follows the instructions after two separator
    // bytes.
    EXPECT_EQ(r.anleitung, "Shake.\r\nStrain.\xFE\xFD" "Classic");
}

TEST_F(RecipeEditing, EditingKeepsPhotoNumberMarkAndRatingAndRecomputesAlcohol)
{
    Recipe old = named("Old");
    old.kat = 4;
    old.alk = 99;
    old.l1 = 2;
    old.mark = "1";
    old.bild = "523";
    const int record = fx.addRecipe(old);
    xbase::Table &table = fx.db.recipes().table();
    // Sets canr on the stored record directly, so saving outside maintenance mode can be seen to
    // keep it.
    ASSERT_TRUE(xbase::changeCurrentRecord(table, [&] { return table.replaceInteger(re::CANR, 77); }).ok());
    RecipeDraft d = gimlet();
    d.categoryPosition = std::nullopt; // the box lost its selection: the category stays
    // A flavor position of -1 is stored as 0.
    d.flavorPosition = -1;
    d.comment.clear();
    const Result<int> saved = SaveRecipe(fx.db, d, record, false, 12);
    ASSERT_TRUE(saved.ok()) << saved.errorString();
    EXPECT_EQ(*saved, record);
    const Recipe r = recordAt(record);
    EXPECT_EQ(r.name, "Gimlet");
    EXPECT_EQ(r.bild, "523");
    EXPECT_EQ(r.mark, "1");
    EXPECT_EQ(r.l1, 2);
    EXPECT_EQ(r.kat, 4);
    EXPECT_EQ(r.gesch, 0);
    EXPECT_EQ(r.canr, 77); // written only in maintenance mode
    EXPECT_EQ(r.alk, 28);
    EXPECT_EQ(r.anleitung, "Shake.\r\nStrain."); // no separator without a comment
    // Editing rewrites the record in place instead of appending a second one.
    EXPECT_EQ(fx.db.recipes().table().recordCount(), 1u);
}

TEST_F(RecipeEditing, CategoryAndAlcoholFallBacks)
{
    RecipeDraft d = gimlet();
    d.categoryPosition = std::nullopt;
    // Neither grams nor pieces add any volume, the case the alcohol check below covers.
    d.ingredients = {{107, "Sugar", kMeasureGrams, 5}, {109, "Olive", kMeasurePieces, 2}};
    d.instructions.clear();
    const Result<int> saved = SaveRecipe(fx.db, d, 0, false, 12);
    ASSERT_TRUE(saved.ok());
    const Recipe r = recordAt(*saved);
    EXPECT_EQ(r.kat, 1);  // a new recipe without a category gets the first
    EXPECT_EQ(r.alk, 0);  // no volume at all: no alcohol, not a division by zero
    // Empty instructions still get the separator before the comment, and loading strips it again
    // so the draft shows them empty.
    EXPECT_EQ(r.anleitung, "\xFE\xFD" "Classic");
    EXPECT_EQ(LoadRecipeDraft(fx.db, *saved).instructions, "");
}

TEST_F(RecipeEditing, NamesAreCutToTheFieldAndPhotoToEightCharacters)
{
    RecipeDraft d = gimlet();
    d.name = "  " + std::string(29, 'a') + "bcdef";
    d.photo = "abcdefghij";
    const Result<int> saved = SaveRecipe(fx.db, d, 0, false, 12);
    ASSERT_TRUE(saved.ok());
    const Recipe r = recordAt(*saved);
    EXPECT_EQ(r.name, std::string(29, 'a') + "b");
    EXPECT_EQ(r.eigen, "abcdefgh");
    // The cut name is what the uniqueness check compares.
    d.name = std::string(29, 'A') + "BXYZ";
    // 29 A plus BXYZ is cut to 29 A plus B, which matches the saved name in another case.
    EXPECT_EQ(CheckRecipe(fx.db, d, 0, ownDir()).failure, kDuplicateRecipeMessage);
}

TEST_F(RecipeEditing, LoadingGivesBackWhatWasSavedAndKeepsUnknownCodes)
{
    fx.addIngredient(110, "Rum", 80, kMeasureLiquid);
    RecipeDraft d = gimlet();
    d.ingredients.push_back({110, "Rum", kMeasureLiquid, 3});
    d.name = "Gimlet";
    // Name and photo are set already trimmed so that the loaded draft can equal the saved one.
    d.photo = "own1";
    const Result<int> saved = SaveRecipe(fx.db, d, 0, true, 12);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(LoadRecipeDraft(fx.db, *saved), d);

    // Rum was the seventh ingredient added, so record 7 is its record.
    FixtureDatabase::remove(fx.db.ingredients().table(), 7); // Rum
    RecipeDraft loaded = LoadRecipeDraft(fx.db, *saved);
    ASSERT_EQ(loaded.ingredients.size(), 5u);
    // The unknown code keeps its place and quantity, while its name is the placeholder and its
    // measure none.
    EXPECT_EQ(loaded.ingredients[4], (WorkingIngredient{110, kUnknownIngredientName, kMeasureNone, 3}));
    ASSERT_TRUE(SaveRecipe(fx.db, loaded, *saved, true, 12).ok());
    // The fifth cell starts at 4 times 5, 20, and still holds the quantity 3 after the resave.
    EXPECT_EQ(recordAt(*saved).zmenge.substr(20, 5), "    3");
}

TEST_F(RecipeEditing, ReadOnlyAndMissingRecordsAreRefused)
{
    EXPECT_FALSE(SaveRecipe(fx.db, gimlet(), 5, false, 12).ok());
    EXPECT_FALSE(DeleteRecipe(fx.db, 5).ok());
    ASSERT_TRUE(fx.db.close().ok());
    fx.db.setReadOnly(true);
    ASSERT_TRUE(fx.db.open(fx.dir.dir()).ok());
    EXPECT_FALSE(SaveRecipe(fx.db, gimlet(), 0, false, 12).ok());
    EXPECT_EQ(fx.db.recipes().table().recordCount(), 0u);
}

TEST_F(RecipeEditing, The5000thRecipeIsTheLastUntilOneIsDeleted)
{
    // One below the limit is added directly, so the editor's save fills the last place.
    for (int i = 1; i < kMaxRecipes; ++i)
        fx.addRecipe(named("R" + std::to_string(i)));
    RecipeDraft d = gimlet();
    const Result<int> last = SaveRecipe(fx.db, d, 0, false, 12);
    ASSERT_TRUE(last.ok()) << last.errorString();
    d.name = "One Too Many";
    const Result<int> refused = SaveRecipe(fx.db, d, 0, false, 12);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorString(), kRecipeLimitMessage);
    EXPECT_EQ(LiveRecipeCount(fx.db), kMaxRecipes);
    // Deleting any recipe drops the live count by one, and the freed place takes a new recipe
    // again.
    ASSERT_TRUE(DeleteRecipe(fx.db, 17).ok());
    EXPECT_EQ(LiveRecipeCount(fx.db), kMaxRecipes - 1);
    EXPECT_TRUE(SaveRecipe(fx.db, d, 0, false, 12).ok());
}

// A recipe the editor wrote is an ordinary xBase record for other readers.
TEST_F(RecipeEditing, DbfreadReadsTheSavedRecord)
{
    RecipeDraft d = gimlet();
    // A name with single-byte non-ASCII letters checks that the stored bytes decode under cp1252.
    d.name = "Caf\xE9 \xF1" "and\xFA";
    const Result<int> saved = SaveRecipe(fx.db, d, 0, true, 12);
    ASSERT_TRUE(saved.ok());
    ASSERT_TRUE(fx.db.close().ok());
    const std::string dir = fx.dir.dir();
    // dbfread looks for memo text in a .FPT file beside the table, so the .SMT memo file is copied
    // under that name.
    std::filesystem::copy_file(dir + "RE.SMT", dir + "RE.FPT");
    // The script prints the first record's fields joined by |, as hex of their UTF-8 bytes so only
    // ASCII passes the pipe; the instructions are hex of their raw single-byte form so the
    // separator bytes arrive unchanged.
    const std::string script =
        "import dbfread,sys\n"
        "r=list(dbfread.DBF(sys.argv[1]+'RE.DBF',encoding='cp1252',char_decode_errors='strict'))[0]\n"
        "a=r['ANLEITUNG'].encode('latin-1').hex()\n"
        "print('|'.join([r['NAME'],r['Z'].strip(),r['ZMENGE'].strip(),str(r['KAT']),str(r['GESCH']),"
        "str(r['DEKO']),str(r['ALK']),r['BILD'],r['MARK'],r['EIGEN'],str(r['CANR']),a]).encode('utf-8').hex())\n";
    // Needs python3 at /usr/bin with dbfread installed; the directory is the script's only
    // argument.
    const std::string command = "/usr/bin/python3 -c \"" + script + "\" " + dir;
    FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string hex;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe))
        hex += buf;
    ASSERT_EQ(::pclose(pipe), 0) << hex;
    std::string line;
    // Turns each hex pair back into a byte, stopping at the line end.
    for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '\n'; i += 2)
        line += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    // The name comes back as UTF-8, the code and quantity cells trimmed, the blank Salt cell
    // leaving only three quantities.
    EXPECT_EQ(line, "Caf\xC3\xA9 \xC3\xB1" "and\xC3\xBA|104  105  106  108|4    8    2|3|1|3|28|e|0|own1|2131|"
                    "5368616b652e0d0a53747261696e2efefd436c6173736963");
}

} // namespace
} // namespace tarvo
