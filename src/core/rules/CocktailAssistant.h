// The cocktail assistant: four questions whose answers form the code recipes carry in CANR.
#pragma once

#include <array>
#include <string>
#include <vector>

// The cocktail assistant: four questions whose answers form the code that
// recipes carry in CANR.
namespace tarvo {

inline const std::string kNoMoreDrinksMessage = "The database contains no (more) drinks\rwhich match your request.";

struct AssistantQuestion {
    std::string title;
    std::string question;
    std::vector<std::string> answers; // digit 1 first
};

// Occasion, flavor, alcohol, quantity, in the order their digits stand in the code.
const std::array<AssistantQuestion, 4> &AssistantQuestions();

// The 1-based answer chosen in each question.
using AssistantAnswers = std::array<int, 4>;

// The four digits as one number (1111 .. 4443). An answer outside its
// question's range is taken as 1.
int AssistantCode(const AssistantAnswers &answers);

// "CANR = " followed by the code.
std::string AssistantExpression(const AssistantAnswers &answers);

} // namespace tarvo
