// A query condition in xBase syntax, parsed once and tested against records.
#pragma once

#include "core/Result.h"
#include "core/xbase/Dbf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::xbase {

// A query condition in xBase syntax, parsed once and then tested against
// records. Understood: AT(text, text), the comparisons = <> < <= > >=,
// .AND. .OR. .NOT., parentheses, string literals in ' or ", numbers
// (with a leading minus), .T. and .F., and the names of C, N, F, L and D
// fields. Strings compare as xBase does with EXACT off: the left side is
// compared over the length of the right side, so NAME = "Ma" holds for
// "Mai Tai". Anything else is a parse error naming the position.
class Expression {
public:
    static Result<Expression> parse(std::string_view text, const std::vector<Field> &fields);

    // `record` is a whole record image, deletion flag byte first.
    bool matches(const char *record) const;

private:
    friend class ExpressionParser;
    enum class Kind : std::uint8_t {
        NumberLiteral, StringLiteral, LogicalLiteral,
        NumberField, StringField, LogicalField,
        At, Negate, Not, And, Or, Compare,
    };
    enum class Type : std::uint8_t { Number, String, Logical };
    struct Value;
    struct Node {
        Kind kind;
        Type type;
        std::uint8_t op = 0; // comparison operator
        int offset = 0;      // field offset in the record
        int width = 0;       // field width
        double number = 0;   // number literal; logical literal as 0/1
        std::string text;    // string literal
        std::vector<int> children;
    };
    Value eval(int node, const char *record) const;

    std::vector<Node> m_nodes;
    int m_root = -1;
};

} // namespace tarvo::xbase
