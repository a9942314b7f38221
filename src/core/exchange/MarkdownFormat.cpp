// The Markdown export: recipes for reading and printing, with quantities
// and alcohol shown as the user's options say.
#include "core/text/Windows1252.h"
#include "core/exchange/ExchangeFields.h"
#include "core/exchange/RecipeFormats.h"
#include "core/quantity/Quantity.h"
#include "core/records/Encoding.h"
#include "core/text/LineEnds.h"

namespace tarvo {

namespace {

// Inline text with the characters Markdown would act on escaped.
std::string escaped(const std::string &bytes)
{
    std::string out;
    for (const char c : windows1252ToUtf8(bytes)) {
        if (std::string_view("\\`*_[]<>#|").find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// A memo as paragraphs: every line break ends a line ("  " before it).
std::string block(const std::string &memo)
{
    std::string out;
    const std::string text = WithLf(memo);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        out += escaped(line);
        if (end < text.size())
            out += "  \n";
        start = end + 1;
    }
    return out;
}

} // namespace

std::string RecipesToMarkdown(const RecipeDocument &document, const MarkdownStyle &style)
{
    std::string out = "# Tarvo Cocktails recipes\n";
    for (const ExchangeRecipe &r : document.recipes) {
        out += "\n## " + escaped(r.name) + "\n\n";
        // Lines with a measure first, in recipe order, then those without.
        for (const bool measured : {true, false})
            for (const ExchangeIngredient &i : r.ingredients)
                if ((i.kind != kMeasureNone) == measured)
                    out += "- " + escaped(IngredientLineText(i.quantity, DisplayKind(i.kind, style.ounces), i.name,
                                                             style.decimalOunces))
                           + "\n";
        if (!r.ingredients.empty())
            out += "\n";
        std::vector<std::string> facts;
        if (!r.category.empty())
            facts.push_back("Category: " + escaped(r.category));
        if (!r.flavor.empty())
            facts.push_back("Flavor: " + escaped(r.flavor));
        if (!r.garnish.empty())
            facts.push_back("Garnish: " + escaped(r.garnish));
        facts.push_back("Alcohol: " + escaped(FormatAlcohol(r.alcohol, style.alcoholUnit, true)));
        if (r.rating > 0)
            facts.push_back("Rating: " + std::to_string(r.rating));
        if (r.marked)
            facts.push_back("Marked");
        for (std::size_t f = 0; f < facts.size(); ++f)
            out += (f ? "  \n" : "") + facts[f];
        out += "\n";
        if (!r.instructions.empty())
            out += "\n" + block(r.instructions) + "\n";
        if (!r.comment.empty())
            out += "\n*Comment:* " + block(r.comment) + "\n";
    }
    return out;
}

} // namespace tarvo
