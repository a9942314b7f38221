// The exchange file formats: JSON, CSV and Markdown writers, and the readers.
#pragma once

#include "core/exchange/RecipeDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The exchange files: JSON (complete and versioned), CSV (one row per
// recipe, for spreadsheets; reads back to the same recipes) and Markdown
// (for reading and printing; written only). All are UTF-8.
namespace tarvo {

enum class ExchangeFormat { Json, Csv, Markdown };

// "json", "csv", "markdown" (also "md"); nullopt for anything else.
std::optional<ExchangeFormat> ExchangeFormatByName(std::string_view name);

std::string RecipesToJson(const RecipeDocument &document);
std::string RecipesToCsv(const RecipeDocument &document);

// How the Markdown shows quantities and alcohol: as the user's options say.
struct MarkdownStyle {
    bool ounces = false;
    bool decimalOunces = false;
    int alcoholUnit = 1; // 1 proof, 2 percent
};
std::string RecipesToMarkdown(const RecipeDocument &document, const MarkdownStyle &style);

// A file read: the recipes when `problems` is empty; otherwise every problem
// found, each with its JSON path or line.
struct DocumentRead {
    RecipeDocument document;
    std::vector<std::string> places; // where each recipe stands: JSON path or line
    std::vector<ExchangeProblem> problems;
};

DocumentRead RecipesFromJson(std::string_view text);
DocumentRead RecipesFromCsv(std::string_view text);

// Reads a JSON or CSV file, refusing one larger than kMaxExchangeFileSize
// before reading it.
DocumentRead ReadRecipeFile(const std::string &path, ExchangeFormat format);

// The CSV header row's cells, in order.
std::vector<std::string> CsvHeader();

} // namespace tarvo
