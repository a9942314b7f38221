// Reading and writing KA.DAT, the category and flavor lists.
#include "core/config/CategoryLists.h"

#include "core/fs/AtomicFile.h"
#include "core/quantity/Quantity.h"

namespace tarvo {

namespace {

// Each CR, LF or CR LF pair ends a line. A last line without an ending still counts, and a final
// ending adds no empty line, so "a\r\n\r\nb" gives "a", "", "b".
std::vector<std::string> splitLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        // CR LF counts as one break; without this skip, "a\r\nb" would give an empty line between
        // the two names.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// Line breaks inside a name become blanks so it cannot turn into two entries, or a false marker,
// when the file is read back.
std::string storedName(const std::string &name)
{
    std::string line = name.substr(0, kMaxCategoryNameLength);
    for (char &c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line + "\r\n";
}

} // namespace

CategoryLists parseCategoryLists(const std::string &bytes, std::string *damage)
{
    CategoryLists lists;
    std::vector<std::string> *current = &lists.categories;
    const std::vector<std::string> lines = splitLines(bytes);
    // The first line is the header and is skipped without being checked.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The line is cut before it is trimmed. A blank line becomes an empty name, not a skipped
        // one.
        const std::string name = TrimTrailingBlanks(TrimLeadingBlanks(lines[i].substr(0, kMaxCategoryNameLength)));
        // After the first marker line, every name goes to the flavors; a later marker line is
        // dropped, not stored as a name.
        if (name == kFlavorMarker)
            current = &lists.flavors;
        else
            current->push_back(name);
    }
    // The lists are still returned when the marker is missing, with every name among the
    // categories; only the damage text records the problem.
    if (damage && current != &lists.flavors)
        *damage = "the line that separates the categories from the flavors is missing";
    return lists;
}

std::string formatCategoryLists(const CategoryLists &lists)
{
    // The same layout parseCategoryLists reads: header, categories, marker, flavors, each line
    // ending in CR LF.
    std::string bytes = kCategoryFileHeader + "\r\n";
    for (const std::string &name : lists.categories)
        bytes += storedName(name);
    bytes += kFlavorMarker + "\r\n";
    for (const std::string &name : lists.flavors)
        bytes += storedName(name);
    return bytes;
}

CategoryLists readCategoryLists(const std::string &path, std::string *damage)
{
    return readConfigFileWith(path, damage, parseCategoryLists);
}

Status writeCategoryLists(const std::string &path, const CategoryLists &lists)
{
    return writeFileReplacing(path, formatCategoryLists(lists));
}

} // namespace tarvo
