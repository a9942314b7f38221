// Parsing and evaluating xBase query conditions against record images.
#include "core/xbase/Expression.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tarvo::xbase {

namespace {

// A comparison node stores one of these values in its op byte; compareResult turns a -1/0/1
// ordering into the truth of the operator.
enum CompareOp : std::uint8_t { Eq, Ne, Lt, Le, Gt, Ge };

// Deep nesting only comes from damaged or hostile texts; the limit keeps the
// recursive parser and evaluator far from the end of the stack.
constexpr int kMaxDepth = 100;

// An identifier starts with a letter or '_' and continues with isIdentChar; this is how field
// names and AT are recognised.
bool isIdentStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Used so that field names and function names compare ignoring case.
std::string upper(std::string_view s)
{
    std::string u(s);
    for (char &c : u)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// xBase comparison with EXACT off: over the right side's length, the left
// side padded with blanks where it is shorter.
int compareStrings(std::string_view l, std::string_view r)
{
    // Only the right side's length is compared. For example, "ABC" = "AB" is equal, "AB" = "ABC"
    // compares a blank with 'C' and is less, and an empty right side equals anything.
    for (std::size_t i = 0; i < r.size(); ++i) {
        const unsigned char a = i < l.size() ? static_cast<unsigned char>(l[i]) : ' ';
        const unsigned char b = static_cast<unsigned char>(r[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

// AT's search. Cell texts start with blanks, which fill the fields too, so
// the scan looks for the needle's first non-blank byte instead.
std::size_t find(std::string_view haystack, std::string_view needle)
{
    if (needle.empty() || needle.size() > haystack.size())
        return std::string_view::npos;
    // k is the needle's first non-blank position; when the needle is all blanks, find_first_not_of
    // gives npos and k becomes the last position. For example, for "  ab", k is 2 and memchr looks
    // for 'a'.
    const std::size_t k = std::min(needle.find_first_not_of(' '), needle.size() - 1);
    const char *const begin = haystack.data();
    // Past this point, the needle starting at p-k would run beyond the haystack.
    const char *const last = begin + (haystack.size() - needle.size() + k); // last place of needle[k]
    for (const char *p = begin + k; p <= last;) {
        p = static_cast<const char *>(std::memchr(p, needle[k], std::size_t(last - p) + 1));
        if (!p)
            break;
        // The needle's last byte is checked before the full memcmp so that most false hits are
        // rejected cheaply.
        if (p[needle.size() - 1 - k] == needle.back()
            && std::memcmp(p - k, needle.data(), needle.size()) == 0)
            return std::size_t(p - k - begin);
        ++p;
    }
    return std::string_view::npos;
}

bool compareResult(std::uint8_t op, int c)
{
    switch (op) {
    case Eq: return c == 0;
    case Ne: return c != 0;
    case Lt: return c < 0;
    case Le: return c <= 0;
    case Gt: return c > 0;
    // Any other op value is treated as Ge.
    default: return c >= 0;
    }
}

} // namespace

// Only the member that matches the node's type is meaningful; text points into a node's literal or
// into the record, so it lives only as long as both of those.
struct Expression::Value {
    double number = 0;
    std::string_view text;
    bool logical = false;
};

// A recursive-descent parser whose precedence runs from low to high as .OR., .AND., .NOT.,
// comparison, unary minus and primary. Each parse step appends its node after its children to
// m_out.m_nodes and returns the node's index, or -1 after fail.
class ExpressionParser {
public:
    using Node = Expression::Node;
    using Kind = Expression::Kind;
    using Type = Expression::Type;

    ExpressionParser(std::string_view text, const std::vector<Field> &fields, Expression &out)
        : m_text(text), m_fields(fields), m_out(out)
    {
    }

    Status run()
    {
        int root = parseOr(0);
        if (root >= 0) {
            skipBlanks();
            // Text left after a complete expression is an error, for example a second comparison
            // in "A < B < C".
            if (m_pos < m_text.size())
                fail("unexpected text");
            else if (type(root) != Type::Logical)
                fail("the expression is not a condition");
        }
        // The reported position is 1-based; m_root is set only when no error was recorded.
        if (!m_error.empty())
            return Error{"Invalid query expression (" + m_error + " at position "
                         + std::to_string(m_errorPos + 1) + "): " + std::string(m_text)};
        m_out.m_root = root;
        return {};
    }

private:
    std::string_view m_text;
    const std::vector<Field> &m_fields;
    Expression &m_out;
    std::size_t m_pos = 0;
    std::string m_error;
    std::size_t m_errorPos = 0;

    // Keeps only the first error and its position, so the -1 results passed back up through the
    // callers do not overwrite it.
    int fail(const std::string &what)
    {
        if (m_error.empty()) {
            m_error = what;
            m_errorPos = m_pos;
        }
        return -1;
    }

    Type type(int node) const { return m_out.m_nodes[std::size_t(node)].type; }

    static Node node(Kind kind, Type type)
    {
        Node n;
        n.kind = kind;
        n.type = type;
        return n;
    }

    int add(Node n)
    {
        m_out.m_nodes.push_back(std::move(n));
        return int(m_out.m_nodes.size() - 1);
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }

    // Consumes `word` (a dotted keyword such as ".AND." or an operator) when it
    // comes next, ignoring case.
    bool accept(std::string_view word)
    {
        skipBlanks();
        // m_pos never passes the text's size, so the subtraction cannot wrap.
        if (m_text.size() - m_pos < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(m_text[m_pos + i])) != word[i])
                return false;
        m_pos += word.size();
        return true;
    }

    int parseOr(int depth)
    {
        // Depth rises by one only through parentheses, AT arguments, .NOT. and unary minus.
        if (depth > kMaxDepth)
            return fail("expression nested too deeply");
        return parseList(depth, ".OR.", Kind::Or);
    }

    int parseList(int depth, std::string_view word, Kind kind)
    {
        // For .OR. the items are .AND. lists; for .AND. they are .NOT. terms. For example, "A
        // .AND. B .OR. C" becomes Or[And[A, B], C].
        int first = kind == Kind::Or ? parseList(depth, ".AND.", Kind::And) : parseNot(depth);
        if (first < 0)
            return -1;
        // A single item is returned as it is, without a one-child list node.
        if (!accept(word))
            return first;
        Node list = node(kind, Type::Logical);
        list.children.push_back(first);
        do {
            int next = kind == Kind::Or ? parseList(depth, ".AND.", Kind::And) : parseNot(depth);
            if (next < 0)
                return -1;
            list.children.push_back(next);
        } while (accept(word));
        // Item types are checked only after the whole list has been read.
        for (int c : list.children)
            if (type(c) != Type::Logical)
                return fail(std::string(word) + " needs conditions on both sides");
        return add(std::move(list));
    }

    int parseNot(int depth)
    {
        if (depth > kMaxDepth)
            return fail("expression nested too deeply");
        if (accept(".NOT."))
            return prefixed(Kind::Not, Type::Logical, parseNot(depth + 1), ".NOT. needs a condition");
        return parseComparison(depth);
    }

    // The node of a prefix operator whose operand (already parsed, -1 after
    // a failure) must be of its own type.
    int prefixed(Kind kind, Type t, int operand, const char *mismatch)
    {
        if (operand < 0)
            return -1;
        if (type(operand) != t)
            return fail(mismatch);
        Node n = node(kind, t);
        n.children.push_back(operand);
        return add(std::move(n));
    }

    bool acceptCompareOp(std::uint8_t &op)
    {
        // The two-character operators are tried first; otherwise "<=" would be read as "<"
        // followed by a stray "=".
        if (accept("<>")) op = Ne;
        else if (accept("<=")) op = Le;
        else if (accept(">=")) op = Ge;
        else if (accept("<")) op = Lt;
        else if (accept(">")) op = Gt;
        else if (accept("=")) op = Eq;
        else return false;
        return true;
    }

    int parseComparison(int depth)
    {
        int left = parseUnary(depth);
        if (left < 0)
            return -1;
        std::uint8_t op = Eq;
        if (!acceptCompareOp(op))
            return left;
        const std::size_t opPos = m_pos;
        int right = parseUnary(depth);
        if (right < 0)
            return -1;
        // Both sides must have the same type and must not be logical; to combine conditions, use
        // .AND., .OR. and .NOT..
        if (type(left) != type(right) || type(left) == Type::Logical) {
            // The error position points just after the operator, at the start of the right side.
            m_pos = opPos;
            return fail("the two sides of a comparison are of different or logical types");
        }
        Node n = node(Kind::Compare, Type::Logical);
        n.op = op;
        n.children = {left, right};
        return add(std::move(n));
    }

    int parseUnary(int depth)
    {
        if (depth > kMaxDepth)
            return fail("expression nested too deeply");
        // A minus is taken here, before parsePrimary sees a digit, so "-5" becomes Negate(5).
        if (accept("-"))
            return prefixed(Kind::Negate, Type::Number, parseUnary(depth + 1), "a minus sign needs a number");
        return parsePrimary(depth);
    }

    int parsePrimary(int depth)
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            return fail("unexpected end of the expression");
        const char c = m_text[m_pos];
        if (c == '(') {
            ++m_pos;
            int inner = parseOr(depth + 1);
            if (inner < 0)
                return -1;
            if (!accept(")"))
                return fail("missing )");
            return inner;
        }
        if (c == '"' || c == '\'') {
            // A string ends at the next quote of the same kind, with no escapes, so one kind of
            // quote can hold the other.
            const std::size_t close = m_text.find(c, m_pos + 1);
            if (close == std::string_view::npos)
                return fail("unterminated string");
            Node n = node(Kind::StringLiteral, Type::String);
            n.text = std::string(m_text.substr(m_pos + 1, close - m_pos - 1));
            m_pos = close + 1;
            return add(std::move(n));
        }
        // A '.' followed by a digit starts a number such as ".5"; ".T." and ".AND." do not start
        // one.
        if (std::isdigit(static_cast<unsigned char>(c))
            || (c == '.' && m_pos + 1 < m_text.size()
                && std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1]))))
            return parseNumber();
        if (accept(".T.") || accept(".F.")) {
            Node n = node(Kind::LogicalLiteral, Type::Logical);
            // After accept, m_pos-2 is the letter between the two dots.
            n.number = std::toupper(static_cast<unsigned char>(m_text[m_pos - 2])) == 'T';
            return add(std::move(n));
        }
        if (isIdentStart(c))
            return parseName(depth);
        return fail("unexpected character");
    }

    // numberValue supplies the value, and the loops below only move m_pos past digits, a point and
    // decimals. No sign can be seen here, because parsePrimary enters only at a digit or '.'.
    int parseNumber()
    {
        const std::size_t start = m_pos;
        Node n = node(Kind::NumberLiteral, Type::Number);
        n.number = numberValue(m_text.data() + start, m_text.size() - start);
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
                ++m_pos;
        }
        // More than 20 characters of digits and point are rejected, and the error is placed at the
        // number's start.
        if (m_pos - start > 20) {
            m_pos = start;
            return fail("number too long");
        }
        // A letter, digit or '_' right after the number, as in "12abc", is an error rather than a
        // new token.
        if (m_pos < m_text.size() && isIdentChar(m_text[m_pos]))
            return fail("malformed number");
        return add(std::move(n));
    }

    int parseName(int depth)
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isIdentChar(m_text[m_pos]))
            ++m_pos;
        const std::string name = upper(m_text.substr(start, m_pos - start));
        // A name followed by "(" is a function call; AT is the only function, and both of its
        // arguments are full expressions that must be texts.
        if (accept("(")) {
            if (name != "AT") {
                m_pos = start;
                return fail("unknown function " + name);
            }
            int needle = parseOr(depth + 1);
            if (needle < 0)
                return -1;
            if (!accept(","))
                return fail("AT needs two arguments");
            int haystack = parseOr(depth + 1);
            if (haystack < 0)
                return -1;
            if (!accept(")"))
                return fail("missing )");
            if (type(needle) != Type::String || type(haystack) != Type::String)
                return fail("AT needs two texts");
            Node n = node(Kind::At, Type::Number);
            n.children = {needle, haystack};
            return add(std::move(n));
        }
        // Fields are matched through upper-cased names; any field that is not a number, logical or
        // memo field, Character and Date included, is read as text.
        for (const Field &f : m_fields) {
            if (upper(f.name) != name)
                continue;
            Node n = node(Kind::StringField, Type::String);
            n.offset = f.offset;
            n.width = f.width;
            if (f.isNumber()) {
                n.kind = Kind::NumberField;
                n.type = Type::Number;
            } else if (f.type == FieldType::Logical) {
                n.kind = Kind::LogicalField;
                n.type = Type::Logical;
            } else if (f.type == FieldType::Memo) {
                m_pos = start;
                return fail("memo field " + name + " cannot be queried");
            }
            return add(std::move(n));
        }
        m_pos = start;
        return fail("unknown field " + name);
    }
};

// Errors come from the parser's first failure; the partly filled Expression is discarded.
Result<Expression> Expression::parse(std::string_view text, const std::vector<Field> &fields)
{
    Expression e;
    ExpressionParser parser(text, fields, e);
    if (Status s = parser.run(); !s)
        return Error{s.errorString()};
    return e;
}

bool Expression::matches(const char *record) const
{
    // A negative root matches no record.
    return m_root >= 0 && eval(m_root, record).logical;
}

// record must be a whole record image starting at the deletion flag, because field offsets count
// that byte; the recursion follows the node tree.
Expression::Value Expression::eval(int index, const char *record) const
{
    const Node &n = m_nodes[std::size_t(index)];
    Value v;
    switch (n.kind) {
    case Kind::NumberLiteral:
        v.number = n.number;
        break;
    case Kind::StringLiteral:
        v.text = n.text;
        break;
    case Kind::LogicalLiteral:
        v.logical = n.number != 0;
        break;
    case Kind::NumberField:
        v.number = numberValue(record + n.offset, std::size_t(n.width));
        break;
    case Kind::StringField:
        v.text = std::string_view(record + n.offset, std::size_t(n.width));
        break;
    case Kind::LogicalField: {
        const char c = record[n.offset];
        // Only T, t, Y and y read as true; a blank or any other byte reads as false.
        v.logical = c == 'T' || c == 't' || c == 'Y' || c == 'y';
        break;
    }
    case Kind::At: {
        const std::string_view needle = eval(n.children[0], record).text;
        const std::string_view haystack = eval(n.children[1], record).text;
        const std::size_t at = find(haystack, needle);
        // The position is 1-based, with 0 for no match, so AT("x", F) > 0 tests whether F contains
        // the text.
        v.number = at == std::string_view::npos ? 0 : double(at + 1);
        break;
    }
    case Kind::Negate:
        v.number = -eval(n.children[0], record).number;
        break;
    case Kind::Not:
        v.logical = !eval(n.children[0], record).logical;
        break;
    case Kind::And:
        // .AND. stops at the first false item, and .OR. at the first true one.
        v.logical = true;
        for (int c : n.children)
            if (!eval(c, record).logical) {
                v.logical = false;
                break;
            }
        break;
    case Kind::Or:
        for (int c : n.children)
            if (eval(c, record).logical) {
                v.logical = true;
                break;
            }
        break;
    case Kind::Compare: {
        const Value l = eval(n.children[0], record);
        const Value r = eval(n.children[1], record);
        // The left child's type decides how to compare, and parse has made both sides the same
        // type. Text uses compareStrings, so NAME = "AB" is true for any name beginning with "AB".
        const int c = m_nodes[std::size_t(n.children[0])].type == Type::Number
            ? (l.number < r.number ? -1 : l.number > r.number ? 1 : 0)
            : compareStrings(l.text, r.text);
        v.logical = compareResult(n.op, c);
        break;
    }
    }
    return v;
}

} // namespace tarvo::xbase
