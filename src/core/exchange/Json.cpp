// The JSON reader and writer of the exchange formats.
#include "core/exchange/Json.h"

#include "core/text/Windows1252.h"

#include <charconv>
#include <cstdlib>

namespace tarvo::json {

// The alternative indexes 1-5 must follow the order of Value's variant. Index 0 and any other
// index give Null.
Value::Type Value::type() const
{
    switch (m_v.index()) {
    case 1: return Type::Bool;
    case 2: return Type::Number;
    case 3: return Type::String;
    case 4: return Type::Array;
    case 5: return Type::Object;
    default: return Type::Null;
    }
}

// Searches the members in order. It returns nullptr for a value that is not an object and for a
// missing name; the parser refuses duplicate names, so for parsed text at most one member matches.
const Value *Value::find(std::string_view name) const
{
    if (type() != Type::Object)
        return nullptr;
    for (const auto &[key, value] : asObject())
        if (key == name)
            return &value;
    return nullptr;
}

const char *typeName(Value::Type type)
{
    switch (type) {
    case Value::Type::Null: return "null";
    case Value::Type::Bool: return "boolean";
    case Value::Type::Number: return "number";
    case Value::Type::String: return "string";
    case Value::Type::Array: return "array";
    case Value::Type::Object: return "object";
    }
    return "";
}

namespace {

// Bounds the recursion: a value nested more than 64 levels deep fails instead of growing the
// stack.
constexpr int kMaxDepth = 64;

// Thrown by fail and caught only in parse, so the first error unwinds the whole recursive read.
struct Failure {
    ParseError error;
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Accepts exactly one value with optional whitespace around it, so input such as "1 2" fails.
    Value document()
    {
        skipSpace();
        Value v = value(0);
        skipSpace();
        if (m_pos < m_text.size())
            fail("unexpected text after the end of the JSON value");
        return v;
    }

private:
    // Finds the line and column by rescanning the text up to m_pos. Continuation bytes do not
    // advance the column, so columns count UTF-8 characters: for "aäb" with m_pos at b, the column
    // is 3.
    [[noreturn]] void fail(const std::string &message) const
    {
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        throw Failure{{line, column, message}};
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Returns '\0' at the end. value() uses atEnd to tell this apart from a real NUL byte.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    // Skips JSON whitespace and counts each LF into m_line, which value() stamps on every value.
    void skipSpace()
    {
        while (!atEnd()) {
            const char c = m_text[m_pos];
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++m_pos;
        }
    }

    // Needs the exact word, so "tru" fails. substr stops at the end of the text, so a cut-off word
    // just compares unequal.
    void expectWord(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            fail("invalid literal (expected \"" + std::string(word) + "\")");
        m_pos += word.size();
    }

    Value value(int depth)
    {
        if (depth > kMaxDepth)
            fail("values are nested too deeply");
        // The line is taken before reading, so a multi-line object carries the line of its opening
        // brace.
        const int line = m_line;
        Value v;
        switch (peek()) {
        case '{': v = object(depth); break;
        case '[': v = array(depth); break;
        case '"': v = Value(string()); break;
        case 't': expectWord("true"); v = Value(true); break;
        case 'f': expectWord("false"); v = Value(false); break;
        case 'n': expectWord("null"); v = Value(nullptr); break;
        case '\0':
            if (atEnd())
                fail("unexpected end of the text");
            // A NUL byte inside the text falls through and is reported as an unexpected character.
            [[fallthrough]];
        default:
            // Only a minus sign or a digit starts a number, so "+1" and ".5" are refused.
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                v = Value(number());
            else
                fail(std::string("unexpected character '") + peek() + "'");
        }
        v.line = line;
        return v;
    }

    // Passes over blanks and then `c` when it comes next.
    bool skipTo(char c)
    {
        skipSpace();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // After an element of an object or array: true when a ',' announces
    // another, false at the `close` that ends the list.
    bool moreElements(char close, const char *list)
    {
        if (skipTo(','))
            return true;
        if (skipTo(close))
            return false;
        // fail never returns, so no value is returned on this path.
        fail(std::string("expected ',' or '") + close + "' in " + list);
    }

    // An object or array: the elements up to `close`, each read into
    // `elements` by `readElement`.
    template <class Elements, class ReadElement>
    Value elementsUpTo(char close, const char *list, ReadElement readElement)
    {
        // Skips the opening bracket. A closing bracket right after it gives an empty list; a
        // trailing comma, as in [1,], fails because value() then meets the bracket.
        ++m_pos;
        Elements elements;
        if (!skipTo(close)) {
            do {
                skipSpace();
                readElement(elements);
            } while (moreElements(close, list));
        }
        return Value(std::move(elements));
    }

    Value object(int depth)
    {
        return elementsUpTo<Object>('}', "an object", [&](Object &members) {
            if (peek() != '"')
                fail("expected a member name in double quotes");
            std::string name = string();
            // Members keep their order in the file. Duplicate names are found by a linear scan
            // over the members read so far.
            for (const auto &member : members)
                if (member.first == name)
                    fail("the member \"" + name + "\" appears twice");
            // Whitespace may come before the colon, since skipTo skips it first.
            if (!skipTo(':'))
                fail("expected ':' after a member name");
            skipSpace();
            Value v = value(depth + 1);
            members.emplace_back(std::move(name), std::move(v));
        });
    }

    Value array(int depth)
    {
        return elementsUpTo<Array>(']', "an array", [&](Array &items) { items.push_back(value(depth + 1)); });
    }

    // Checks the JSON number grammar by hand, then converts the text with strtod. Only one leading
    // zero is taken: in "01" the number ends after the 0, and the "1" is then reported by the
    // caller as unexpected text.
    double number()
    {
        const std::size_t start = m_pos;
        const auto digits = [&] {
            const std::size_t from = m_pos;
            while (peek() >= '0' && peek() <= '9')
                ++m_pos;
            return m_pos - from;
        };
        if (peek() == '-')
            ++m_pos;
        if (peek() == '0')
            ++m_pos;
        else if (digits() == 0)
            fail("invalid number");
        if (peek() == '.') {
            ++m_pos;
            if (digits() == 0)
                fail("invalid number: digits must follow the decimal point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (digits() == 0)
                fail("invalid number: digits must follow the exponent");
        }
        const std::string text(m_text.substr(start, m_pos - start));
        return std::strtod(text.c_str(), nullptr);
    }

    // Reads exactly four hex digits in either case: "00e9" gives 0xE9.
    unsigned hex4()
    {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                fail("invalid \\u escape");
            ++m_pos;
        }
        return v;
    }

    // One UTF-8 sequence copied as it is, after checking it.
    void utf8Sequence(std::string &out)
    {
        // Decodes the sequence only to check it, then copies the original bytes. Overlong forms,
        // surrogates and values above 0x10FFFF fail: C3 A9 decodes to 0xE9 and is kept, while E0
        // 80 80 decodes to 0, below 0x800, and fails.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(m_text[m_pos + i]); };
        const unsigned char b0 = byte(0);
        int length = 0;
        unsigned cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            cp = b0 & 0x07;
        } else {
            fail("the text is not valid UTF-8");
        }
        // A sequence cut short by the end of the text fails.
        if (m_pos + std::size_t(length) > m_text.size())
            fail("the text is not valid UTF-8");
        for (int i = 1; i < length; ++i) {
            if ((byte(std::size_t(i)) & 0xC0) != 0x80)
                fail("the text is not valid UTF-8");
            cp = (cp << 6) | (byte(std::size_t(i)) & 0x3F);
        }
        const unsigned minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            fail("the text is not valid UTF-8");
        out.append(m_text.substr(m_pos, std::size_t(length)));
        m_pos += std::size_t(length);
    }

    std::string string()
    {
        // Expects m_pos at the opening quote. Raw bytes below 0x20 are refused and bytes from 0x80
        // up are checked as UTF-8.
        ++m_pos;
        std::string out;
        for (;;) {
            if (atEnd())
                fail("a string is not closed");
            const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"') {
                ++m_pos;
                return out;
            }
            if (c < 0x20)
                fail("a control character must be escaped inside a string");
            if (c >= 0x80) {
                utf8Sequence(out);
                continue;
            }
            ++m_pos;
            if (c != '\\') {
                out += char(c);
                continue;
            }
            const char e = peek();
            ++m_pos;
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = hex4();
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    fail("unpaired surrogate in a \\u escape");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (m_text.substr(m_pos, 2) != "\\u")
                        fail("unpaired surrogate in a \\u escape");
                    m_pos += 2;
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        fail("unpaired surrogate in a \\u escape");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                // Steps back so that the error points at the character after the backslash.
                --m_pos;
                fail("invalid escape in a string");
            }
        }
    }

    // A view only: the text must outlive the Reader, which parse keeps just for the call.
    std::string_view m_text;
    std::size_t m_pos = 0;
    // Raw control characters are refused inside strings, so in valid text every LF passes through
    // skipSpace and m_line stays exact.
    int m_line = 1;
};

void writeString(std::string &out, const std::string &s)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void writeNumber(std::string &out, double n)
{
    char buffer[32];
    // Whole numbers under 1e15 in size are written as integers: 1e14 becomes "100000000000000"
    // instead of the shorter "1e+14" that to_chars would pick.
    const auto r = (n == double(static_cast<long long>(n)) && n > -1e15 && n < 1e15)
                       ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(n))
                       : std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, r.ptr);
}

// The elements of an array or object between `open` and `close`, one a line
// indented one level deeper than `indent`, each written by `element`.
template <class Elements, class WriteElement>
void writeList(std::string &out, const Elements &elements, char open, char close, int indent, WriteElement element)
{
    // An empty list stays on one line as "[]" or "{}". Otherwise each element goes on its own
    // line, two blanks per level: [1,2] at indent 0 becomes "[\n  1,\n  2\n]".
    out += open;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out.append(std::size_t(indent + 1) * 2, ' ');
        element(elements[i]);
    }
    if (!elements.empty()) {
        out += '\n';
        out.append(std::size_t(indent) * 2, ' ');
    }
    out += close;
}

void writeValue(std::string &out, const Value &v, int indent)
{
    switch (v.type()) {
    case Value::Type::Null: out += "null"; break;
    case Value::Type::Bool: out += v.asBool() ? "true" : "false"; break;
    case Value::Type::Number: writeNumber(out, v.asNumber()); break;
    case Value::Type::String: writeString(out, v.asString()); break;
    case Value::Type::Array:
        writeList(out, v.asArray(), '[', ']', indent, [&](const Value &item) { writeValue(out, item, indent + 1); });
        break;
    case Value::Type::Object:
        // Members are written in their stored order, name first, then ": ", then the value.
        writeList(out, v.asObject(), '{', '}', indent, [&](const auto &member) {
            writeString(out, member.first);
            out += ": ";
            writeValue(out, member.second, indent + 1);
        });
        break;
    }
}

} // namespace

// Returns the value, or the first error with its line and column. A partly read value is never
// returned.
std::variant<Value, ParseError> parse(std::string_view text)
{
    try {
        return Reader(text).document();
    } catch (const Failure &f) {
        return f.error;
    }
}

std::string write(const Value &value)
{
    std::string out;
    writeValue(out, value, 0);
    // The output ends with a line break after the closing bracket or value.
    out += '\n';
    return out;
}

} // namespace tarvo::json
