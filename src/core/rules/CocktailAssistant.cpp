// The cocktail assistant's questions and the code its answers form.
#include "core/rules/CocktailAssistant.h"

namespace tarvo {

const std::array<AssistantQuestion, 4> &AssistantQuestions()
{
    // Built once, on the first call. Each answer list puts digit 1 first, in the order the code's
    // digits read.
    static const std::array<AssistantQuestion, 4> questions = {{
        {"Occasion", "What's the occasion?", {"Caribbean Night", "Dinner Party", "Evening for Two", "Garden Party"}},
        {"Flavor", "Which flavor do you prefer?", {"fruity", "sweet", "tart", "extravagant"}},
        {"Alcohol",
         "Do you want drinks with alcohol or without?",
         {"makes no difference", "alcohol-free", "low alcohol content", "high alcohol content"}},
        {"Quantity", "Do you want a small drink or a large one?", {"makes no difference", "small drink", "large drink"}},
    }};
    return questions;
}

int AssistantCode(const AssistantAnswers &answers)
{
    int code = 0;
    for (std::size_t q = 0; q < answers.size(); ++q) {
        const int count = static_cast<int>(AssistantQuestions()[q].answers.size());
        // An answer outside its question's range, such as 0, or 4 for the three-answer quantity
        // question, becomes 1.
        const int digit = answers[q] >= 1 && answers[q] <= count ? answers[q] : 1;
        // Each question shifts the code one decimal place. For example, answers {2, 3, 1, 2} give
        // 2, 23, 231 and then 2312.
        code = code * 10 + digit;
    }
    return code;
}

std::string AssistantExpression(const AssistantAnswers &answers)
{
    // For example, answers {2, 3, 1, 2} give "CANR = 2312".
    return "CANR = " + std::to_string(AssistantCode(answers));
}

} // namespace tarvo
