// The plain-text export of the print table.
#include "core/printing/TextExport.h"

#include "core/fs/AtomicFile.h"

#include <algorithm>
#include <cctype>

namespace tarvo::printing {

namespace {

const std::string kLineEnd = "\r\n";

// Only the space character counts as blank, so a memo of CR LF alone is not blank and is written.
bool blank(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

std::string FormatTextExport(const std::vector<PrintRecord> &records)
{
    std::string out;
    // An empty value writes nothing, not even its label. A value of spaces is written.
    auto line = [&out](const std::string &label, const std::string &value) {
        if (!value.empty())
            out += label + value + kLineEnd;
    };
    for (const PrintRecord &r : records) {
        line("", r.name);
        for (const std::string &z : r.lines)
            line("", z);
        line("Category: ", r.s1);
        line("Alcohol content: ", r.s2);
        line("Garnish: ", r.s3);
        line("Flavor: ", r.s4);
        line("Quantity: ", r.s5);
        line("Photo-bitmap: ", r.bild);
        if (!blank(r.memo))
            out += r.memo + kLineEnd;
        // Each record ends with an empty line, which separates it from the next.
        out += kLineEnd;
    }
    return out;
}

Status WriteTextExport(const std::string &path, const std::vector<PrintRecord> &records)
{
    return writeFileReplacing(path, FormatTextExport(records));
}

std::string TextExportDoneMessage(const std::string &path)
{
    std::string upper = path;
    // The cast to unsigned char keeps Latin-1 bytes from reaching toupper as negative values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    // The line break is a lone CR.
    return upper + "\rhas been created.";
}

} // namespace tarvo::printing
