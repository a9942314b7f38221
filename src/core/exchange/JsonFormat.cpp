// The JSON exchange file: writing and the strict reader.
#include "core/text/Windows1252.h"
#include "core/exchange/ExchangeFields.h"
#include "core/exchange/Json.h"
#include "core/exchange/RecipeFormats.h"
#include "core/records/Encoding.h"
#include "core/text/LineEnds.h"

#include <set>

namespace tarvo {

using exchange::Problems;
using exchange::TextKind;

namespace {

// Stored texts are single-byte and JSON strings are UTF-8, so every text passes through
// windows1252ToUtf8 before it becomes a value.
json::Value text(const std::string &bytes)
{
    return json::Value(windows1252ToUtf8(bytes));
}

// An empty text is written as null instead of "". The reader treats null and an absent member
// alike, because Members::get is nullable by default, so such a field round-trips as empty.
json::Value textOrNull(const std::string &bytes)
{
    return bytes.empty() ? json::Value(nullptr) : text(bytes);
}

// Builds one recipe object with its members in a fixed order, which write() keeps. A rating or
// assistant code of 0 is written as null. Instructions and comment go through WithLf, so their
// line ends are "\n". Each ingredient carries its quantity in stored units, with the unit word
// chosen by ExchangeUnitWord from its kind.
json::Value recipeValue(const ExchangeRecipe &r)
{
    json::Array ingredients;
    for (const ExchangeIngredient &i : r.ingredients)
        ingredients.push_back(json::Object{{"name", text(i.name)},
                                           {"quantity", i.quantity},
                                           {"unit", ExchangeUnitWord(i.kind)},
                                           {"proof", i.proof}});
    return json::Object{
        {"name", text(r.name)},
        {"ingredients", std::move(ingredients)},
        {"category", textOrNull(r.category)},
        {"flavor", textOrNull(r.flavor)},
        {"garnish", textOrNull(r.garnish)},
        {"alcohol", r.alcohol},
        {"rating", r.rating > 0 ? json::Value(r.rating) : json::Value(nullptr)},
        {"marked", r.marked},
        {"assistantCode", r.assistantCode > 0 ? json::Value(r.assistantCode) : json::Value(nullptr)},
        {"picture", textOrNull(r.picture)},
        {"ownPhoto", textOrNull(r.ownPhoto)},
        {"instructions", text(WithLf(r.instructions))},
        {"comment", text(WithLf(r.comment))},
    };
}

std::string place(const std::string &path, const json::Value &v)
{
    return v.line > 0 ? path + " (line " + std::to_string(v.line) + ")" : path;
}

// The members of one object, read by name with their types checked; members
// nobody asked for are reported by finish().
class Members {
public:
    // Keeps a reference to the object, so the object must outlive this Members. finish() calls
    // asObject(), so callers check isObject() before building one.
    Members(const json::Value &object, std::string path, Problems &problems)
        : m_object(object), m_path(std::move(path)), m_problems(problems)
    {
    }

    // The member when present with the type; nullptr (after a problem when it
    // is required or of the wrong type) otherwise. null counts as absent
    // where `nullable`.
    const json::Value *get(const std::string &name, json::Value::Type type, bool required, bool nullable = true)
    {
        // The name is recorded before the lookup. A member that was asked for therefore counts as
        // known even when it is missing or of the wrong type, and finish() does not report it a
        // second time.
        m_known.insert(name);
        const json::Value *v = m_object.find(name);
        // When nullable is false, as for the root's format, version and recipes, an explicit null
        // is not treated as absent. It falls through to the type check and is reported as
        // "expected string, found null" rather than as missing.
        if (!v || (nullable && v->isNull())) {
            if (required)
                m_problems.add(place(m_path, m_object), "the member \"" + name + "\" is missing");
            return nullptr;
        }
        if (v->type() != type) {
            m_problems.add(place(m_path + "." + name, *v), std::string("expected ") + json::typeName(type)
                                                               + ", found " + json::typeName(v->type()));
            return nullptr;
        }
        return v;
    }

    // Gives the member's own path and line when it is present, otherwise the enclosing object's. A
    // problem about a rejected or missing member therefore still points at a place in the file.
    std::string path(const std::string &name) const
    {
        const json::Value *v = m_object.find(name);
        return v ? place(m_path + "." + name, *v) : place(m_path, m_object);
    }

    // Must run after every get() on this object. Any member that was never asked for is reported
    // as unknown, in file order.
    void finish()
    {
        for (const auto &[name, value] : m_object.asObject())
            if (!m_known.count(name))
                m_problems.add(place(m_path + "." + name, value), "unknown member \"" + name + "\"");
    }

private:
    // A reference into the parsed tree, not a copy.
    const json::Value &m_object;
    std::string m_path;
    Problems &m_problems;
    // Names passed to get(), whether or not they were found.
    std::set<std::string> m_known;
};

using Type = json::Value::Type;

// An absent or null member gives "", and a wrong type gives "" after a problem. Empty strings skip
// CheckText except for memos, which are always checked. A rejected text also yields "", so only
// the problems list tells rejection from absence.
std::string optionalText(Members &m, const std::string &name, TextKind kind, std::size_t maxLength,
                         const std::string &what, Problems &problems)
{
    const json::Value *v = m.get(name, Type::String, false);
    if (!v || (kind != TextKind::Memo && v->asString().empty()))
        return {};
    return exchange::CheckText(v->asString(), kind, maxLength, m.path(name), what, problems).value_or("");
}

// Whether `v` is an object; a problem at `path` when it is not.
bool isObject(const json::Value &v, const std::string &path, Problems &problems)
{
    if (v.type() == Type::Object)
        return true;
    problems.add(place(path, v), std::string("expected object, found ") + json::typeName(v.type()));
    return false;
}

// The member "name", which must be there and not be empty; "" after a problem.
std::string requiredName(Members &m, std::size_t maxLength, const std::string &what, Problems &problems)
{
    const json::Value *name = m.get("name", Type::String, true);
    if (!name)
        return {};
    // Checked as a Name against the field's length limit. A rejected name gives "" with its
    // problem already added.
    return exchange::CheckText(name->asString(), TextKind::Name, maxLength, m.path("name"), what, problems).value_or("");
}

// A non-object entry yields a default ingredient after one problem. The caller still appends it,
// so indices stay aligned, and ImportRecipeFile refuses any document that has problems.
ExchangeIngredient readIngredient(const json::Value &v, const std::string &path, Problems &problems)
{
    ExchangeIngredient ing;
    if (!isObject(v, path, problems))
        return ing;
    Members m(v, path, problems);
    ing.name = requiredName(m, kMaxIngredientNameLength, "ingredient name", problems);
    // Set by KindOfUnit and handed on to CheckQuantity, so the quantity is read in the unit word
    // the file used.
    bool ounces = false;
    const json::Value *unit = m.get("unit", Type::String, true);
    std::optional<int> kind;
    if (unit) {
        kind = exchange::KindOfUnit(unit->asString(), ounces);
        if (!kind)
            problems.add(m.path("unit"), "unknown unit \"" + unit->asString()
                                             + "\" (cl, oz., dash, g, piece or none)");
    }
    // A missing or unknown unit leaves kind empty. The ingredient then falls back to kMeasureNone,
    // and its quantity is never checked.
    ing.kind = kind.value_or(kMeasureNone);
    const json::Value *quantity = m.get("quantity", Type::Number, false);
    // The quantity is optional only for the none measure; for every other kind its absence is a
    // problem. When the unit was unknown, neither branch runs, so the unit problem is the only one
    // reported for that line.
    if (quantity && kind)
        ing.quantity = exchange::CheckQuantity(quantity->asNumber(), *kind, ounces, m.path("quantity"), problems).value_or(0);
    else if (!quantity && kind && *kind != kMeasureNone)
        problems.add(place(path, v), "the member \"quantity\" is missing");
    // The proof must be a whole number from 0 to kMaxProof; a rejected proof leaves 0.
    if (const json::Value *proof = m.get("proof", Type::Number, false))
        ing.proof = exchange::CheckInteger(proof->asNumber(), 0, kMaxProof, m.path("proof"), "proof", problems).value_or(0);
    m.finish();
    return ing;
}

ExchangeRecipe readRecipe(const json::Value &v, const std::string &path, Problems &problems)
{
    ExchangeRecipe r;
    if (!isObject(v, path, problems))
        return r;
    Members m(v, path, problems);
    r.name = requiredName(m, kMaxRecipeNameLength, "recipe name", problems);
    if (const json::Value *list = m.get("ingredients", Type::Array, true)) {
        const json::Array &items = list->asArray();
        // An over-long list is reported, but its items are still read so that their own problems
        // are listed too.
        if (items.size() > std::size_t(kMaxIngredients))
            problems.add(m.path("ingredients"), "a recipe has at most " + std::to_string(kMaxIngredients)
                                                    + " ingredients, this one " + std::to_string(items.size()));
        // Stops reading further ingredients once problems.full() is true.
        for (std::size_t i = 0; i < items.size() && !problems.full(); ++i)
            r.ingredients.push_back(
                readIngredient(items[i], path + ".ingredients[" + std::to_string(i) + "]", problems));
    }
    r.category = optionalText(m, "category", TextKind::ListEntry, kMaxCategoryEntryLength, "category", problems);
    r.flavor = optionalText(m, "flavor", TextKind::ListEntry, kMaxCategoryEntryLength, "flavor", problems);
    r.garnish = optionalText(m, "garnish", TextKind::Name, kMaxGarnishNameLength, "garnish", problems);
    // Range-checked and kept on the document only. ImportPlan::write computes the stored alcohol
    // from the ingredients instead of using this value.
    if (const json::Value *alcohol = m.get("alcohol", Type::Number, false))
        r.alcohol = exchange::CheckInteger(alcohol->asNumber(), 0, kMaxProof, m.path("alcohol"), "alcohol", problems).value_or(0);
    // Accepted range is 1..6. Since the writer emits null for "not rated", an explicit 0 in the
    // file is a problem.
    if (const json::Value *rating = m.get("rating", Type::Number, false))
        r.rating = exchange::CheckInteger(rating->asNumber(), 1, 6, m.path("rating"), "rating", problems).value_or(0);
    if (const json::Value *marked = m.get("marked", Type::Bool, false))
        r.marked = marked->asBool();
    if (const json::Value *code = m.get("assistantCode", Type::Number, false)) {
        const double n = code->asNumber();
        // The code must be whole, accepted by ValidAssistantCode and not 0, because 0 means none
        // and is written as null. For example, 2131 is stored, 2131.5 fails the first test, and 0
        // fails the last.
        if (n != double(int(n)) || !exchange::ValidAssistantCode(int(n)) || n == 0)
            problems.add(m.path("assistantCode"), "the assistant code must have four digits: occasion 1-4, "
                                                  "flavor 1-4, alcohol 1-4, quantity 1-3 (such as 2131), not "
                                                      + exchange::FormatExchangeNumber(n));
        else
            r.assistantCode = int(n);
    }
    // A picture string that ValidPicture rejects is reported and not stored.
    if (const json::Value *picture = m.get("picture", Type::String, false)) {
        if (exchange::ValidPicture(picture->asString()))
            r.picture = picture->asString();
        else
            problems.add(m.path("picture"), "the picture must be a photo number of 1 to 10 digits, not \""
                                                + picture->asString() + "\"");
    }
    if (const json::Value *photo = m.get("ownPhoto", Type::String, false))
        r.ownPhoto = exchange::CheckOwnPhoto(photo->asString(), m.path("ownPhoto"), problems).value_or("");
    // Memos go through CheckText even when they are empty.
    r.instructions = optionalText(m, "instructions", TextKind::Memo, kMaxMemoTextLength, "instructions", problems);
    r.comment = optionalText(m, "comment", TextKind::Memo, kMaxMemoTextLength, "comment", problems);
    // Runs after the last get(), so only members this reader never asks for are reported as
    // unknown.
    m.finish();
    return r;
}

} // namespace

// Names are matched exactly, with "md" as a second name for Markdown, so "JSON" gives nullopt.
std::optional<ExchangeFormat> ExchangeFormatByName(std::string_view name)
{
    if (name == "json")
        return ExchangeFormat::Json;
    if (name == "csv")
        return ExchangeFormat::Csv;
    if (name == "markdown" || name == "md")
        return ExchangeFormat::Markdown;
    return std::nullopt;
}

// The root holds the same three members that RecipesFromJson requires, with format and version
// taken from the shared constants.
std::string RecipesToJson(const RecipeDocument &document)
{
    json::Array recipes;
    recipes.reserve(document.recipes.size());
    for (const ExchangeRecipe &r : document.recipes)
        recipes.push_back(recipeValue(r));
    return json::write(json::Object{{"format", kExchangeFormatName},
                                    {"version", kExchangeFormatVersion},
                                    {"recipes", std::move(recipes)}});
}

// Returns the document together with every problem. The document may be partly filled even when
// problems exist, so callers must check problems first, as ImportRecipeFile does.
DocumentRead RecipesFromJson(std::string_view textIn)
{
    DocumentRead out;
    Problems problems;
    // A leading UTF-8 byte order mark is dropped before the text reaches json::parse.
    if (textIn.substr(0, 3) == "\xEF\xBB\xBF")
        textIn.remove_prefix(3);
    auto parsed = json::parse(textIn);
    // A syntax error ends reading at once. The result is one problem carrying the line and column,
    // and an empty document.
    if (const auto *error = std::get_if<json::ParseError>(&parsed)) {
        out.problems.push_back({"line " + std::to_string(error->line) + ", column " + std::to_string(error->column),
                                "invalid JSON: " + error->message});
        return out;
    }
    const json::Value &root = std::get<json::Value>(parsed);
    // The root type is checked here because Members::finish needs an object.
    if (root.type() != Type::Object) {
        out.problems.push_back({"$", "the file must hold a JSON object with \"format\", \"version\" and \"recipes\""});
        return out;
    }
    Members m(root, "$", problems);
    // Passing nullable as false makes a null format, version or recipes a type problem rather than
    // a missing member.
    if (const json::Value *format = m.get("format", Type::String, true, false))
        if (format->asString() != kExchangeFormatName)
            problems.add(m.path("format"), "the format must be \"" + kExchangeFormatName + "\", not \""
                                               + format->asString() + "\"");
    if (const json::Value *version = m.get("version", Type::Number, true, false)) {
        // The version is compared as a double, so 1 and 1.0 pass while 1.5 or 2 are reported.
        if (version->asNumber() != kExchangeFormatVersion)
            problems.add(m.path("version"), "this program reads version " + std::to_string(kExchangeFormatVersion)
                                                + " of the format, not "
                                                + exchange::FormatExchangeNumber(version->asNumber()));
    }
    if (const json::Value *list = m.get("recipes", Type::Array, true, false)) {
        const json::Array &items = list->asArray();
        out.document.recipes.reserve(items.size());
        // places grows in step with recipes, so ImportPlan::check can name each recipe by its path
        // and line. A place is recorded even for a recipe that had problems.
        for (std::size_t i = 0; i < items.size() && !problems.full(); ++i) {
            const std::string path = "$.recipes[" + std::to_string(i) + "]";
            out.document.recipes.push_back(readRecipe(items[i], path, problems));
            out.places.push_back(place(path, items[i]));
        }
    }
    m.finish();
    // Problems gathered through Members replace the list. Only the early returns above fill
    // out.problems directly.
    out.problems = problems.list();
    return out;
}

} // namespace tarvo
