// What start-up found damaged in the data directory, said to the user once.
#pragma once

#include <string>
#include <vector>

// What start-up found damaged in the data directory, said to the user once.
namespace tarvo {

class DamageReport {
public:
    // In read-only mode nothing is rewritten, so no copies are kept.
    explicit DamageReport(bool readOnly) : m_readOnly(readOnly) {}

    // A configuration file at `path` that could not be read fully: it is
    // copied to `path` + ".damaged" first, so that the new file the program
    // writes later loses nothing. `reason` is the reader's damage text.
    void configFile(const std::string &path, const std::string &reason);
    // A table that opened for reading only; `reason` names the file.
    void table(const std::string &reason);

    bool empty() const { return m_lines.empty(); }
    // Lines joined by "\r" (the message box's line break).
    std::string notice() const;

private:
    bool m_readOnly;
    bool m_tables = false;
    bool m_copies = false;
    std::vector<std::string> m_lines;
};

} // namespace tarvo
