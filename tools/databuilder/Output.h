// Writing the shipped database into a folder, and the counts a build reports.
#pragma once

#include "Sources.h"

#include <string>

namespace tarvo::databuilder {

// Writes RE, ZU, DE, BA (with their memo files) and KA.DAT into `outDir`.
// The files are made in a staging folder first and moved into place only
// when all of them were written, so a failed run leaves the old set intact.
Status WriteDatabase(const SourceData &data, const std::string &outDir);

// The counts a build reports: recipes, alcohol-free recipes, ingredients,
// garnishes, terms and the assistant codes that some recipe answers.
std::string Summary(const SourceData &data);

} // namespace tarvo::databuilder
