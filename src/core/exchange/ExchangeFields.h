// Field checks shared by the exchange readers, collecting problems instead of failing.
#pragma once

#include "core/exchange/RecipeDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The checks every exchange reader applies to a field, whatever the file's
// layout: each takes the field's place for its message and adds a problem
// instead of failing, so that one pass reports everything.
namespace tarvo::exchange {

class Problems {
public:
    void add(std::string where, std::string message) { m_list.push_back({std::move(where), std::move(message)}); }
    const std::vector<ExchangeProblem> &list() const { return m_list; }
    bool empty() const { return m_list.empty(); }
    // Reading stops adding after this many, so a broken file cannot flood the report.
    bool full() const { return m_list.size() >= 200; }

private:
    std::vector<ExchangeProblem> m_list;
};

enum class TextKind {
    Name,      // one line, trimmed, must not be empty
    ListEntry, // category or flavor: one line, trimmed, must not begin with "~"
    Memo,      // instructions or comment: "\n" becomes CR LF
};

// The field's UTF-8 text in the code page, or nullopt after adding a problem.
std::optional<std::string> CheckText(std::string_view utf8, TextKind kind, std::size_t maxLength,
                                     const std::string &where, const std::string &what, Problems &problems);

// Measure kind of a unit word, with `ounces` set for "oz."; nullopt when unknown.
std::optional<int> KindOfUnit(std::string_view unit, bool &ounces);

// The stored quantity for a number in a unit; nullopt after adding a problem.
std::optional<int> CheckQuantity(double quantity, int kind, bool ounces, const std::string &where,
                                 Problems &problems);

// A whole number in [low, high]; nullopt after adding a problem.
std::optional<int> CheckInteger(double value, int low, int high, const std::string &where,
                                const std::string &what, Problems &problems);

// 0 (none) or four digits: occasion 1-4, flavor 1-4, alcohol 1-4, quantity 1-3.
bool ValidAssistantCode(int code);
// A built-in photo number: 1 to 10 digits.
bool ValidPicture(std::string_view text);
// The own photo's file name as given, when its base name fits EIGEN; nullopt after a problem.
std::optional<std::string> CheckOwnPhoto(const std::string &text, const std::string &where, Problems &problems);
// The base name stored in EIGEN: the file name without .JPG or .BMP.
std::string OwnPhotoBase(const std::string &fileName);

// A number as the formats write it: whole numbers without a fraction,
// ounces in quarters as ".25", ".5", ".75".
std::string FormatExchangeNumber(double value);

} // namespace tarvo::exchange
