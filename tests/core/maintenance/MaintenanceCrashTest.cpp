// Saves of recipes, ingredients and garnishes killed at random moments:
// the tables reopen and every record is whole.
#include "../support/KilledChild.h"
#include "../support/TempDir.h"

#include "core/maintenance/Garnishes.h"
#include "core/maintenance/IngredientEditing.h"
#include "core/maintenance/RecipeEditing.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"

#include <gtest/gtest.h>

#include <iostream>
#include <tuple>
#include <map>
#include <random>
#include <sstream>

#include <unistd.h>

namespace tarvo {
namespace {

using testing::TempDir;
using testing::runAndKill;
using testing::sendLine;

// The number of live garnish records the test keeps, since every delete in saver is followed by an
// add.
constexpr int kGarnishes = 6;

std::string recipeMemo(int record, long edit)
{
    // The memo's length varies with edit, which adds edit % 400 plus signs; edit 100401 adds 1.
    // Successive saves therefore rewrite memos of different sizes, and the checker rebuilds this
    // text from the number it reads back.
    return "edited " + std::to_string(record) + " " + std::to_string(edit) + std::string(std::size_t(edit % 400), '+');
}

RecipeDraft draft(int record)
{
    RecipeDraft d;
    d.name = "R" + std::to_string(record);
    // Codes 1 and 2 are the two ingredients created before the rounds, and every recipe is checked
    // for exactly these slots and an alk of 40.
    d.ingredients = {{1, "Gin", kMeasureLiquid, 4}, {2, "Juice", kMeasureLiquid, 4}};
    d.instructions = "base " + std::to_string(record);
    return d;
}

// Adds and edits recipes, adds ingredients, deletes and re-adds garnishes,
// reporting each save once it has returned. Runs until killed.
[[noreturn]] void saver(const std::string &dir, int report, unsigned seed, long round)
{
    Database db;
    // Exit codes 2 and 4 to 8 tell which step failed in the child.
    if (!db.open(dir))
        ::_exit(2);
    // This line has three fields like every report, so the parser's kind, a, b read stays in step;
    // the parser ignores kind S.
    sendLine(report, "S 0 0");
    std::mt19937 rng(seed);
    for (long op = 0;; ++op) {
        // Each round adds 100000 to edit, so a later round's edits number higher than all earlier
        // ones as long as a round stays under 100000 operations.
        const long edit = round * 100000 + op;
        const std::uint32_t recipes = db.recipes().table().recordCount();
        switch (rng() % 4) {
        case 0: {
            // A new recipe becomes record count + 1 and is named R followed by that number, so its
            // name must match its position, as the read-back check requires.
            const int record = int(recipes) + 1;
            if (!SaveRecipe(db, draft(record), 0, false, 12))
                ::_exit(4);
            // Reports go out only after the save has returned, so every reported change must
            // survive the kill.
            sendLine(report, "A " + std::to_string(record) + " 0");
            break;
        }
        case 1: {
            if (recipes == 0)
                break;
            const int record = int(1 + rng() % recipes);
            RecipeDraft d = draft(record);
            d.instructions = recipeMemo(record, edit);
            if (!SaveRecipe(db, d, record, false, 12))
                ::_exit(5);
            sendLine(report, "E " + std::to_string(record) + " " + std::to_string(edit));
            break;
        }
        case 2: {
            const Result<int> code = NextIngredientCode(db);
            if (!code)
                break;
            IngredientForm f{"I" + std::to_string(*code), "40 pr.", kMeasureLiquid, false, "made " + std::to_string(edit)};
            if (!SaveIngredient(db, f, 0, kAlcoholProof))
                ::_exit(6);
            sendLine(report, "I " + std::to_string(*code) + " 0");
            break;
        }
        default: {
            const int record = int(1 + rng() % kGarnishes);
            xbase::Table &de = db.garnishes().table();
            // Only a live garnish is deleted, and AddGarnish then refills a deleted record. This
            // keeps six live garnishes unless the kill falls between the two calls. Garnish saves
            // are not reported.
            if (de.go(std::uint32_t(record)) && !de.deleted() && !DeleteGarnish(db, record))
                ::_exit(7);
            if (!AddGarnish(db, "G" + std::to_string(edit), "garnish " + std::to_string(edit)))
                ::_exit(8);
            break;
        }
        }
    }
}

TEST(MaintenanceCrash, SavesKilledAtRandomLeaveEveryTableReadableAndWhole)
{
    TempDir dir;
    ASSERT_TRUE(Database::createAll(dir.dir()).ok());
    {
        Database db;
        ASSERT_TRUE(db.open(dir.dir()).ok());
        xbase::Table &zu = db.ingredients().table();
        for (const auto &[code, name, proof] : {std::tuple{1, "Gin", 80}, std::tuple{2, "Juice", 0}}) {
            Ingredient i;
            i.index = code;
            i.name = name;
            i.alkohol = proof;
            ASSERT_TRUE(zu.appendBlank().ok());
            ASSERT_TRUE(db.ingredients().write(i).ok());
            ASSERT_TRUE(zu.commit().ok());
        }
        // The first garnishes are named G0, G-1 and so on, with texts "garnish 0", "garnish -1"
        // and so on; this pairing is checked for every live garnish later.
        for (int g = 0; g < kGarnishes; ++g)
            ASSERT_TRUE(AddGarnish(db, "G" + std::to_string(-g), "garnish " + std::to_string(-g)).ok());
    }
    // A fixed seed makes the child seeds and kill delays repeat from run to run.
    std::mt19937 rng(20261213);
    std::map<int, long> lastEdit; // recipe record -> the last edit reported done
    int highestRecipe = 0;
    std::vector<int> codes;
    int rounds = 0;
    for (; rounds < 60; ++rounds) {
        const unsigned seed = unsigned(rng());
        const std::string reports =
            runAndKill([&](int report) { saver(dir.dir(), report, seed, rounds); }, useconds_t(rng() % 20000));
        std::istringstream lines(reports);
        char kind;
        long a, b;
        while (lines >> kind >> a >> b) {
            if (kind == 'A')
                highestRecipe = std::max(highestRecipe, int(a));
            else if (kind == 'E')
                lastEdit[int(a)] = b;
            else if (kind == 'I')
                codes.push_back(int(a));
        }

        Database db;
        const Status opened = db.open(dir.dir());
        ASSERT_TRUE(opened.ok()) << "round " << rounds << ": " << opened.errorString();
        xbase::Table &re = db.recipes().table();
        // An add may finish without being reported, so the count may exceed the highest reported
        // record but never fall below it.
        ASSERT_GE(int(re.recordCount()), highestRecipe) << "round " << rounds;
        for (std::uint32_t r = 1; r <= re.recordCount(); ++r) {
            ASSERT_TRUE(re.go(r));
            ASSERT_FALSE(re.deleted());
            const Recipe got = db.recipes().read();
            ASSERT_EQ(got.name, "R" + std::to_string(r)) << "round " << rounds;
            ASSERT_EQ(DecodeIngredients(got.z, got.zmenge), (std::vector<IngredientSlot>{{1, 4}, {2, 4}}));
            ASSERT_EQ(got.alk, 40);
            ASSERT_TRUE(re.getMemo(re::ANLEITUNG).ok()) << "round " << rounds << ", recipe " << r;
            const auto edited = lastEdit.find(int(r));
            if (edited == lastEdit.end()) {
                // No edit of this record was reported, yet an unreported edit may have completed.
                // So either the base memo or some edit of this very record is accepted.
                if (got.anleitung != "base " + std::to_string(r)) {
                    ASSERT_EQ(got.anleitung.rfind("edited " + std::to_string(r) + " ", 0), 0u) << got.anleitung;
                }
            } else {
                std::istringstream memo(got.anleitung);
                std::string word;
                int record = 0;
                long edit = -1;
                memo >> word >> record >> edit;
                ASSERT_EQ(record, int(r));
                // The memo may hold a later, unreported edit but never an older one. It must also
                // equal the text rebuilt for that edit number, so its length and padding are
                // whole.
                ASSERT_GE(edit, edited->second) << "round " << rounds << ", recipe " << r;
                ASSERT_EQ(got.anleitung, recipeMemo(int(r), edit));
            }
        }
        for (int code : codes) {
            // Each reported ingredient is found by its code and carries the name it was saved
            // under.
            ASSERT_TRUE(db.ingredients().seekCode(code)) << "round " << rounds << ", code " << code;
            ASSERT_EQ(db.ingredients().name(), "I" + std::to_string(code));
        }
        xbase::Table &de = db.garnishes().table();
        int liveGarnishes = 0;
        for (std::uint32_t r = 1; r <= de.recordCount(); ++r) {
            ASSERT_TRUE(de.go(r));
            // Memos of deleted garnishes must be readable too, because deleted records stay in the
            // table.
            const Result<std::string> text = de.getMemo(entry::TEXT);
            ASSERT_TRUE(text.ok()) << "round " << rounds << ", garnish " << r;
            if (de.deleted())
                continue;
            ++liveGarnishes;
            const std::string name = db.garnishes().name();
            // G plus a number pairs with "garnish " plus the same number, so the name after its
            // first letter must match the text's suffix.
            ASSERT_EQ("garnish " + name.substr(1), *text) << "round " << rounds << ", garnish " << r;
        }
        ASSERT_GE(liveGarnishes, kGarnishes - 1) << "round " << rounds; // at most one delete awaits its add
        // The next round starts from whole tables, so a garnish lost to a kill
        // between delete and add is added back before going on.
        if (liveGarnishes < kGarnishes) {
            ASSERT_TRUE(AddGarnish(db, "G-r" + std::to_string(rounds), "garnish -r" + std::to_string(rounds)).ok());
        }
    }
    EXPECT_EQ(rounds, 60);
    std::cout << rounds << " rounds: " << highestRecipe << " recipes, " << lastEdit.size() << " of them edited, "
              << codes.size() << " ingredients saved\n";
    // These lower bounds show that the kills did not all land before real work had been done.
    EXPECT_GT(highestRecipe, 30);
    EXPECT_GT(lastEdit.size(), 10u);
    EXPECT_GT(codes.size(), 30u);
}

} // namespace
} // namespace tarvo
