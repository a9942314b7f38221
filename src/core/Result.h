// Result and Status: failures reported as values rather than thrown.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tarvo {

// A failure the caller can show or log: core code reports errors as values,
// the GUI turns them into messages in one place.
struct Error {
    std::string message;
};

// Either a value or an Error. Used where an operation can fail on bad input
// or a failing file system; never thrown. Dropping one is a compile warning:
// handle it, or cast to void with a word on why ignoring it is right.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_v(std::move(value)) {}
    Result(Error error) : m_v(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_v); }
    explicit operator bool() const { return ok(); }

    T &value() { return std::get<T>(m_v); }
    const T &value() const { return std::get<T>(m_v); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    const std::string &errorString() const { return std::get<Error>(m_v).message; }

private:
    std::variant<T, Error> m_v;
};

// Success or an Error, for operations without a value; like Result, not to be dropped.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : m_error(std::move(error.message)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string &errorString() const { return m_error; }

private:
    std::string m_error;
    bool m_failed = false;
};

} // namespace tarvo
