// The plain-text export of the print table.
#pragma once

#include "core/Result.h"
#include "core/records/Tables.h"

#include <string>
#include <vector>

// The plain-text export of the print table.
namespace tarvo::printing {

inline const std::string kTextExportName = "Tarvo.txt";

// Per record, each non-empty value on its own line: the name, the lines
// Z1..Z20, "Category: ", "Alcohol content: ", "Garnish: ", "Flavor: ",
// "Quantity: ", "Photo-bitmap: " with their values; then the memo and a line
// end when the memo is not blank; then an empty line. Lines end in CR LF,
// as the memo texts do.
std::string FormatTextExport(const std::vector<PrintRecord> &records);

// Writes the export through a temporary file renamed over `path`, so a
// failure leaves no partial file behind.
Status WriteTextExport(const std::string &path, const std::vector<PrintRecord> &records);

// The message after a successful export: the upper-cased file name, a line
// break, "has been created.".
std::string TextExportDoneMessage(const std::string &path);

} // namespace tarvo::printing
