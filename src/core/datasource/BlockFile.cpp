// Reading the source files under data/: "KEY: value" blocks, key checks and list files.
#include "core/datasource/BlockFile.h"

#include "core/text/LineEnds.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tarvo::datasource {

namespace {

// A key is one or more capital letters, digits or underscores; lower case or blanks make the line
// invalid.
bool isKey(const std::string &key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The file is read in binary mode, so CR bytes reach the parsers unchanged.
Result<std::string> readWhole(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Error{path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool contains(const std::vector<std::string> &list, const std::string &s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

} // namespace

// With a repeated key, this returns the first occurrence.
const Field *Block::find(const std::string &key) const
{
    for (const Field &f : fields)
        if (f.key == key)
            return &f;
    return nullptr;
}

std::vector<const Field *> Block::all(const std::string &key) const
{
    std::vector<const Field *> out;
    for (const Field &f : fields)
        if (f.key == key)
            out.push_back(&f);
    return out;
}

// Messages look like "file:line: what", the same form parseBlocks uses.
std::string Block::where(int atLine, const std::string &what) const
{
    return file + ":" + std::to_string(atLine) + ": " + what;
}

Result<std::vector<Block>> parseBlocks(const std::string &text, const std::string &fileName)
{
    std::vector<Block> blocks;
    Block current;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // A blank line with no fields before it adds no empty block. `current` is reset, so the next
    // field begins a new block.
    auto finish = [&] {
        if (!current.fields.empty())
            blocks.push_back(std::move(current));
        current = Block{};
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Removing a trailing CR lets files with CR LF endings parse like LF files.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        // Only a '#' in the first column makes a comment. A comment does not end a block, so it
        // can sit between fields.
        if (!raw.empty() && raw[0] == '#')
            continue;
        // A blank line, including one made only of spaces, ends the current block. It is tested
        // before the continuation check, so "   " never counts as a continuation.
        if (TrimmedLine(raw).empty()) {
            finish();
            continue;
        }
        // Two leading spaces continue the last field, joined by one space: "NOTE: a" followed by "
        // b" gives "a b". An empty value takes the text with no space in front.
        if (raw.rfind("  ", 0) == 0) {
            if (current.fields.empty())
                return Error{fileName + ":" + std::to_string(lineNo)
                             + ": continuation line without a field above it"};
            std::string &value = current.fields.back().value;
            value += (value.empty() ? "" : " ") + TrimmedLine(raw);
            continue;
        }
        const auto colon = raw.find(':');
        // A line without a colon gets an empty key, which fails isKey below.
        const std::string key = colon == std::string::npos ? std::string() : raw.substr(0, colon);
        if (!isKey(key))
            return Error{fileName + ":" + std::to_string(lineNo)
                         + ": expected \"KEY: value\", found \"" + raw + "\""};
        // A block's file and line are those of its first field; checkKeys reports missing keys
        // there.
        if (current.fields.empty()) {
            current.file = fileName;
            current.line = lineNo;
        }
        // The value is trimmed after the colon, and each field keeps its own line for later
        // messages.
        current.fields.push_back(Field{key, TrimmedLine(raw.substr(colon + 1)), lineNo});
    }
    // The last block is kept even when the file does not end with a blank line.
    finish();
    return blocks;
}

Result<std::vector<Block>> readBlockFile(const std::string &path)
{
    auto text = readWhole(path);
    if (!text)
        return Error{text.errorString()};
    return parseBlocks(*text, path);
}

Status checkKeys(const Block &block, const std::vector<std::string> &allowed,
                 const std::vector<std::string> &required,
                 const std::vector<std::string> &repeatable)
{
    for (const Field &f : block.fields) {
        if (!contains(allowed, f.key))
            return Error{block.where(f.line, "unknown key " + f.key)};
        // find() returns the first occurrence, so a repeated key is reported at its second and
        // later lines. Two NAME lines, for example, give an error at the second one.
        if (!contains(repeatable, f.key) && block.all(f.key).size() > 1 && block.find(f.key) != &f)
            return Error{block.where(f.line, "key " + f.key + " given twice")};
    }
    // All fields are checked before required keys, so an unknown or repeated key is reported
    // first.
    for (const std::string &key : required)
        if (!block.find(key))
            return Error{block.where(block.line, "missing key " + key)};
    return {};
}

Result<std::vector<std::string>> readListFile(const std::string &path)
{
    auto text = readWhole(path);
    if (!text)
        return Error{text.errorString()};
    std::vector<std::string> entries;
    std::istringstream in(*text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Unlike block files, a '#' is tested after trimming, so an indented comment line is
        // skipped too. Blank lines are dropped.
        const std::string line = TrimmedLine(raw);
        if (!line.empty() && line[0] != '#')
            entries.push_back(line);
    }
    return entries;
}

} // namespace tarvo::datasource
