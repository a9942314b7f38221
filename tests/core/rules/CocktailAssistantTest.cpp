// The cocktail assistant's code and the recipes it selects.
#include "core/rules/CocktailAssistant.h"

#include "core/rules/Search.h"
#include "RulesFixture.h"

#include <gtest/gtest.h>

using namespace tarvo;
using tarvo::testing::FixtureDatabase;

namespace {

TEST(CocktailAssistant, CodeFromTheFourAnswers)
{
    // Each answer becomes one digit of the code, in question order. An answer outside its
    // question's range becomes 1: 0, 5 and -1 do, and so does 4 for the last question, which has
    // three answers.
    struct Case {
        AssistantAnswers answers;
        int code;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, 1111},
        {{2, 1, 3, 1}, 2131}, // Dinner Party, fruity, low alcohol content, makes no difference
        {{4, 4, 4, 3}, 4443},
        {{1, 1, 1, 4}, 1111}, // quantity has three answers
        {{0, 5, 2, -1}, 1121},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AssistantCode(c.answers), c.code);
    EXPECT_EQ(AssistantExpression({2, 1, 3, 1}), "CANR = 2131");
    // Indexes count from 0, so this is the third answer of the third question, the one giving
    // digit 3 in 2131.
    EXPECT_EQ(AssistantQuestions()[2].answers[2], "low alcohol content");
}

TEST(CocktailAssistant, SelectsExactlyTheRecipesCarryingTheCode)
{
    FixtureDatabase f;
    Recipe r;
    int wanted = 0;
    // 1111 is written twice, so the count and the listing must keep both. The records come in as 1
    // to 4, so the matches are records 2 and 4.
    for (const int canr : {0, 1111, 2131, 1111}) {
        r.name = "Drink " + std::to_string(canr);
        r.canr = canr;
        RecipeTable &re = f.db.recipes();
        EXPECT_TRUE(re.table().appendBlank().ok());
        EXPECT_TRUE(re.write(r, true).ok());
        EXPECT_TRUE(re.table().commit().ok());
        wanted += canr == 1111;
    }
    Result<SearchOutcome> out = RunSearch(f.db, AssistantExpression({1, 1, 1, 1}), nullptr, true);
    ASSERT_TRUE(out.ok()) << out.errorString();
    EXPECT_EQ(out->found, wanted);
    ASSERT_TRUE(out->listing);
    EXPECT_EQ((std::vector<RecipeMatch>{{2, "Drink 1111"}, {4, "Drink 1111"}}), *out->listing);

    out = RunSearch(f.db, AssistantExpression({4, 4, 4, 3}), nullptr, true);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->found, 0);
    // When nothing matches, the listing is expected to be absent rather than an empty vector.
    EXPECT_FALSE(out->listing);
}

} // namespace
