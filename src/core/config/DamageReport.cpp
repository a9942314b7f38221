// Collecting what start-up found damaged into one notice, keeping copies of damaged files.
#include "core/config/DamageReport.h"

#include "core/fs/AtomicFile.h"

namespace tarvo {

void DamageReport::configFile(const std::string &path, const std::string &reason)
{
    // Only the part after the last '/' is shown, so "data/KA.DAT" is named "KA.DAT".
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string line = name + ": " + reason + ".";
    // In read-only mode no copy is tried, and the line says nothing about copies.
    if (!m_readOnly) {
        if (keepDamagedCopy(path).ok()) {
            line += " It is kept as " + name + ".damaged.";
            // Set only when a copy was kept; it adds the closing sentence of notice() about new
            // settings files.
            m_copies = true;
        } else {
            line += " No copy of it could be kept.";
        }
    }
    m_lines.push_back(line);
}

void DamageReport::table(const std::string &reason)
{
    m_lines.push_back(reason + ".");
    m_tables = true;
}

std::string DamageReport::notice() const
{
    // An empty text means there is nothing to tell the user.
    if (m_lines.empty())
        return {};
    std::string text = "Some data files are damaged:";
    for (const std::string &line : m_lines)
        text += "\r" + line;
    // These closing sentences appear once, however many lines set the flags.
    if (m_tables)
        text += "\rDamaged tables are open for reading only; nothing is written to them.";
    if (m_copies)
        text += "\rThe program will write new settings files in place of the damaged ones.";
    return text;
}

} // namespace tarvo
