// A small JSON reader and writer for the exchange files; values keep their line.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A small JSON reader and writer for the recipe exchange files: values keep
// the line they started on, so that a problem can be reported where it is.
namespace tarvo::json {

class Value;
using Array = std::vector<Value>;
// Members in file order; duplicate names are refused by the reader.
using Object = std::vector<std::pair<std::string, Value>>;

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_v(b) {}
    Value(double n) : m_v(n) {}
    Value(int n) : m_v(double(n)) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(const char *s) : m_v(std::string(s)) {}
    Value(Array a) : m_v(std::make_shared<Array>(std::move(a))) {}
    Value(Object o) : m_v(std::make_shared<Object>(std::move(o))) {}

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool asBool() const { return std::get<bool>(m_v); }
    double asNumber() const { return std::get<double>(m_v); }
    const std::string &asString() const { return std::get<std::string>(m_v); }
    const Array &asArray() const { return *std::get<std::shared_ptr<Array>>(m_v); }
    const Object &asObject() const { return *std::get<std::shared_ptr<Object>>(m_v); }
    // The member of an object, nullptr when absent or not an object.
    const Value *find(std::string_view name) const;

    int line = 0; // where the value starts in the text read; 0 when built

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>> m_v;
};

// "null", "boolean", "number", "string", "array", "object".
const char *typeName(Value::Type type);

struct ParseError {
    int line = 0;
    int column = 0;
    std::string message;
};

// Reads a whole UTF-8 text (RFC 8259). Strings keep their UTF-8 bytes;
// invalid UTF-8, unpaired surrogates, duplicate member names, nesting deeper
// than 64 levels and anything after the value are errors.
std::variant<Value, ParseError> parse(std::string_view text);

// Pretty text with two-blank indentation and "\n" line ends; numbers that
// are whole are written without a fraction. Object members keep their order.
std::string write(const Value &value);

} // namespace tarvo::json
