// The alcohol content update pass over a copy of the shipped tables: every
// recipe ends with the content its ingredients give.

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholContent.h"
#include "core/rules/AlcoholUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tarvo {
namespace {

// Copies the shipped recipe, ingredient, garnish and dictionary tables with their memo files into
// a temporary directory named by the process id. It runs the bulk alcohol update over all recipes,
// then recomputes each live recipe's content from its decoded ingredient lines and compares that
// with the stored value. The lookup seeks the ingredient table by code, so the check reads the
// same records the update used.
TEST(ShippedAlcoholUpdate, EveryRecipeEndsWithItsOwnContent)
{
    const fs::path dir = fs::temp_directory_path() / ("tarvo-shipped-alk-" + std::to_string(::getpid()));
    // copy_file fails when the target already exists, so anything an earlier run with this process
    // id left behind is removed first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char *name : {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT", "DE.DBF", "DE.SMT", "BA.DBF", "BA.SMT"})
        fs::copy_file(fs::path(TARVO_SHIPPED_DATA_DIR) / name, dir / name);
    {
        // The inner scope ends the database object's life before the directory is removed at the
        // end.
        Database db;
        ASSERT_TRUE(db.open(dir.string() + "/").ok());
        xbase::Table &re = db.recipes().table();
        const int count = static_cast<int>(re.queryCount());
        ASSERT_GT(count, 0);
        // The 12 here must equal the third argument of AlcoholContent below, or the comparison
        // would check a different rule.
        ASSERT_TRUE(UpdateAllAlcoholContents(db, 12, count, nullptr).ok());

        IngredientTable &zu = db.ingredients();
        const IngredientLookup lookup = [&zu](int code) -> std::optional<IngredientDetails> {
            if (!zu.seekCode(code))
                return std::nullopt;
            return IngredientDetails{zu.name(), zu.kennung(), zu.alkohol()};
        };
        int checked = 0;
        for (std::uint32_t recno = 1; recno <= re.recordCount(); ++recno) {
            ASSERT_TRUE(re.go(recno));
            if (re.deleted())
                continue;
            const int expected = AlcoholContent(DecodeIngredients(db.recipes().z(), db.recipes().zmenge()), lookup, 12);
            EXPECT_EQ(db.recipes().alk(), expected) << db.recipes().name();
            ++checked;
        }
        // These are equal only if queryCount counts exactly the records that are not marked
        // deleted.
        EXPECT_EQ(checked, count);
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace tarvo
