// Export of recipes by name, and the all-or-nothing import.
#include "core/exchange/RecipeExchange.h"

#include "core/app/ReadOnly.h"
#include "core/config/Options.h"
#include "core/exchange/ExchangeFields.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/FileSetSwap.h"
#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholContent.h"
#include "core/rules/PickLists.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

namespace {

namespace fs = std::filesystem;

// The four tables an import works on. TablesInUse and the presence check go over all four, but a
// commit into existing tables names only the first three, since Dictionary is never written there.
const std::vector<TableId> kTables = {TableId::Recipes, TableId::Ingredients, TableId::Garnishes,
                                      TableId::Dictionary};
// Holds the category and flavor lists. It is rewritten in staging only when they change or the
// tables are new.
const std::string kCategoryFile = "KA.DAT";

// Lowers each byte with LowerLatin1. Every name comparison here goes through this, so "Gin" and
// "GIN" are the same ingredient, garnish, recipe or list entry.
std::string folded(const std::string &name)
{
    std::string out = name;
    for (char &c : out)
        c = LowerLatin1(c);
    return out;
}

// Each table is a .DBF and a .SMT file, which are copied and committed together.
std::vector<std::string> tableFiles(TableId id)
{
    const std::string base = tableName(id);
    return {base + ".DBF", base + ".SMT"};
}

// An ingredient as the database holds it, or as its first mention in the file gives it before it
// is stored.
struct KnownIngredient {
    int code = 0;
    int kind = 0;
    int proof = 0;
    std::string name;
};

// Liquids may be given in either cl or oz., so messages name both words.
std::string kindText(int kind)
{
    return kind == kMeasureLiquid ? "cl or oz." : ExchangeUnitWord(kind);
}

// Position + 1 of a name in a KA.DAT list (ignoring case, "~" entries
// skipped), 0 when absent.
int listNumber(const std::vector<std::string> &list, const std::string &name)
{
    const std::string key = folded(name);
    // Entries starting with "~" never match, so a name equal to one is later appended as a new
    // entry. For example, with the list {"Sour","~Old","Fizz"}, "fizz" gives 3 and "old" gives 0.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].empty() && list[i].front() != '~' && folded(list[i]) == key)
            return int(i + 1);
    return 0;
}

// Fits the name plus " (n)" within kMaxRecipeNameLength by cutting the base and dropping trailing
// blanks. For example, a 30-character name with n = 2 keeps 26 characters followed by " (2)".
std::string renamed(const std::string &name, int n)
{
    const std::string suffix = " (" + std::to_string(n) + ")";
    std::string base = name.substr(0, kMaxRecipeNameLength - suffix.size());
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    return base + suffix;
}

// Everything the import needs to know of the target, and what it adds.
class ImportPlan {
public:
    // Reads every ingredient, garnish and recipe once into maps keyed by folded name. When two
    // records fold to the same name, emplace keeps the first. New ingredient codes start at the
    // larger of the highest code + 1 and 400: a highest code of 120 gives 400, and 512 gives 513.
    ImportPlan(Database &db, CategoryLists lists) : m_db(db), m_lists(std::move(lists))
    {
        xbase::Table &zu = db.ingredients().table();
        for (zu.goTop(); !zu.eof(); zu.skip()) {
            KnownIngredient k{db.ingredients().index(), db.ingredients().kennung(), db.ingredients().alkohol(),
                              db.ingredients().name()};
            m_lastCode = std::max(m_lastCode, k.code);
            m_ingredients.emplace(folded(k.name), k);
            m_byCode.emplace(k.code, k);
        }
        xbase::Table &de = db.garnishes().table();
        for (de.goTop(); !de.eof(); de.skip())
            m_garnishes.emplace(folded(db.garnishes().name()), de.recNo());
        xbase::Table &re = db.recipes().table();
        for (re.goTop(); !re.eof(); re.skip())
            m_recipeNames.insert(folded(db.recipes().name()));
        m_nextCode = std::max(m_lastCode + 1, 400);
    }

    // Checks that every recipe can be stored; adds every problem.
    void check(const RecipeDocument &document, const std::vector<std::string> &places, exchange::Problems &problems)
    {
        // Keyed by folded name. Holds the first mention of each ingredient the database lacks,
        // with where it occurred, so later mentions can be compared with it.
        std::map<std::string, std::pair<KnownIngredient, std::string>> fresh; // first mention of a new ingredient
        std::set<std::string> newCategories, newFlavors;
        for (std::size_t r = 0; r < document.recipes.size(); ++r) {
            const ExchangeRecipe &recipe = document.recipes[r];
            // Uses the reader's path and line when places covers this recipe, and "recipe n"
            // otherwise.
            const std::string at = r < places.size() ? places[r] : "recipe " + std::to_string(r + 1);
            for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
                const ExchangeIngredient &ing = recipe.ingredients[i];
                const std::string where = at + ", ingredient " + std::to_string(i + 1) + " \"" + ing.name + "\"";
                const std::string key = folded(ing.name);
                // For an ingredient the database knows, only the measure kind must agree. The
                // file's proof is ignored, and the stored ingredient is used unchanged.
                if (auto known = m_ingredients.find(key); known != m_ingredients.end()) {
                    if (known->second.kind != ing.kind)
                        problems.add(where, "this database measures \"" + known->second.name + "\" in "
                                                + kindText(known->second.kind) + ", the file in " + kindText(ing.kind));
                    continue;
                }
                // try_emplace keeps the first mention. A later mention with a different kind or
                // proof is reported with the place of the first.
                auto [first, inserted] = fresh.try_emplace(key, KnownIngredient{0, ing.kind, ing.proof, ing.name}, where);
                if (!inserted && (first->second.first.kind != ing.kind || first->second.first.proof != ing.proof))
                    problems.add(where, "the new ingredient is given as " + kindText(ing.kind) + " at "
                                            + std::to_string(ing.proof) + " proof here, but as "
                                            + kindText(first->second.first.kind) + " at "
                                            + std::to_string(first->second.first.proof) + " proof at "
                                            + first->second.second);
            }
            // New category and flavor names are counted once per folded name to predict the size
            // of each list.
            if (!recipe.category.empty() && !listNumber(m_lists.categories, recipe.category))
                newCategories.insert(folded(recipe.category));
            if (!recipe.flavor.empty() && !listNumber(m_lists.flavors, recipe.flavor))
                newFlavors.insert(folded(recipe.flavor));
        }
        // Codes are handed out one after another from m_nextCode, so n new ingredients need codes
        // up to m_nextCode + n - 1. For example, 400 with 3 new ingredients reaches 402, which
        // must not pass kMaxCellValue.
        if (!fresh.empty() && m_nextCode + int(fresh.size()) - 1 > kMaxCellValue)
            problems.add("file", std::to_string(fresh.size()) + " new ingredients need codes up to "
                                     + std::to_string(m_nextCode + int(fresh.size()) - 1) + "; recipes can store codes up to "
                                     + std::to_string(kMaxCellValue));
        // The lists grow only through listEntry during write(), so this size is the most they can
        // reach.
        if (m_lists.categories.size() + newCategories.size() > kMaxCategoryListEntries)
            problems.add("file", "the category list would hold " + std::to_string(m_lists.categories.size() + newCategories.size())
                                     + " entries; KA.DAT holds at most " + std::to_string(kMaxCategoryListEntries));
        if (m_lists.flavors.size() + newFlavors.size() > kMaxCategoryListEntries)
            problems.add("file", "the flavor list would hold " + std::to_string(m_lists.flavors.size() + newFlavors.size())
                                     + " entries; KA.DAT holds at most " + std::to_string(kMaxCategoryListEntries));
    }

    // A recipe whose folded name is taken is either skipped or renamed with the first free " (n)".
    // For example, if "Mint" and "Mint (2)" exist, it becomes "Mint (3)". Names stored earlier in
    // the same import are taken too, so duplicates within one file are also resolved.
    Status write(const ExchangeRecipe &recipe, ConflictRule rule, int dashDivisor, ImportSummary &summary)
    {
        std::string name = recipe.name;
        if (m_recipeNames.count(folded(name))) {
            if (rule == ConflictRule::Skip) {
                summary.skipped.push_back(name);
                return {};
            }
            int n = 2;
            while (m_recipeNames.count(folded(renamed(recipe.name, n))))
                ++n;
            name = renamed(recipe.name, n);
            summary.renamed.emplace_back(recipe.name, name);
        }
        std::vector<IngredientSlot> slots;
        for (const ExchangeIngredient &ing : recipe.ingredients) {
            // May append and commit a new ingredient record in the staging tables. Any failure
            // aborts the whole import.
            Result<int> code = ingredientCode(ing, summary);
            if (!code)
                return Error{code.errorString()};
            slots.push_back({*code, ing.quantity});
        }
        // Packs the codes and quantities into the z and zmenge cells; this can fail, which ends
        // the import.
        Result<EncodedIngredients> cells = EncodeIngredients(slots);
        if (!cells)
            return Error{cells.errorString()};
        Recipe r;
        r.name = name;
        r.z = cells->z;
        r.zmenge = cells->zmenge;
        // Category and flavor are stored as 1-based positions in the lists, and 0 means none. New
        // names are appended to the plan's lists.
        r.kat = listEntry(m_lists.categories, recipe.category, summary.newCategories);
        r.gesch = listEntry(m_lists.flavors, recipe.flavor, summary.newFlavors);
        if (!recipe.garnish.empty()) {
            Result<int> deko = garnish(recipe.garnish, summary);
            if (!deko)
                return Error{deko.errorString()};
            r.deko = *deko;
        }
        // The stored alcohol is computed from the ingredients. The lookup goes through m_byCode,
        // which already holds ingredients added by this import, and recipe.alcohol from the file
        // is not used.
        r.alk = AlcoholContent(slots, [this](int code) -> std::optional<IngredientDetails> {
            const auto it = m_byCode.find(code);
            if (it == m_byCode.end())
                return std::nullopt;
            return IngredientDetails{it->second.name, it->second.kind, it->second.proof};
        }, dashDivisor);
        r.l1 = recipe.rating;
        r.mark = recipe.marked ? "1" : "0";
        // A recipe without a picture stores "e" in bild.
        r.bild = recipe.picture.empty() ? "e" : recipe.picture;
        r.eigen = exchange::OwnPhotoBase(recipe.ownPhoto);
        r.canr = recipe.assistantCode;
        // Instructions and comment share one memo; CollectRecipes splits them back with
        // SplitInstructions.
        r.anleitung = JoinInstructions(recipe.instructions, recipe.comment);
        xbase::Table &re = m_db.recipes().table();
        // A blank record is appended, then filled, then committed. The first failing step's status
        // is returned.
        Status s = re.appendBlank();
        if (s)
            s = m_db.recipes().write(r, true);
        if (s)
            s = re.commit();
        if (!s)
            return s;
        // The name is recorded only after the record is committed, so later recipes in the file
        // see it as taken.
        m_recipeNames.insert(folded(name));
        summary.imported.push_back(name);
        return {};
    }

    const CategoryLists &lists() const { return m_lists; }

private:
    // A known folded name reuses the database code. A new ingredient takes the next code and is
    // written and committed. It is then added to both maps so that later lines and AlcoholContent
    // find it.
    Result<int> ingredientCode(const ExchangeIngredient &ing, ImportSummary &summary)
    {
        const std::string key = folded(ing.name);
        if (auto known = m_ingredients.find(key); known != m_ingredients.end())
            return known->second.code;
        KnownIngredient k{m_nextCode++, ing.kind, ing.proof, ing.name};
        Ingredient record;
        record.index = k.code;
        record.name = k.name;
        record.alkohol = k.proof;
        record.kennung = k.kind;
        xbase::Table &zu = m_db.ingredients().table();
        Status s = zu.appendBlank();
        if (s)
            s = m_db.ingredients().write(record);
        if (s)
            s = zu.commit();
        if (!s)
            return Error{s.errorString()};
        m_ingredients.emplace(key, k);
        m_byCode.emplace(k.code, k);
        summary.newIngredients.push_back(k.name);
        return k.code;
    }

    // A garnish is referred to by its DE record number. A new garnish is appended, and its recNo
    // after the append becomes that number.
    Result<int> garnish(const std::string &name, ImportSummary &summary)
    {
        if (auto known = m_garnishes.find(folded(name)); known != m_garnishes.end())
            return int(known->second);
        xbase::Table &de = m_db.garnishes().table();
        Status s = de.appendBlank();
        if (s)
            s = m_db.garnishes().write(Entry{name, "", ""});
        if (s)
            s = de.commit();
        if (!s)
            return Error{s.errorString()};
        m_garnishes.emplace(folded(name), de.recNo());
        summary.newGarnishes.push_back(name);
        return int(de.recNo());
    }

    // An empty name gives 0, and a listed name gives its 1-based position. Otherwise the name is
    // appended and its number is the new size: with 5 entries, a new name gets 6.
    int listEntry(std::vector<std::string> &list, const std::string &name, std::vector<std::string> &added)
    {
        if (name.empty())
            return 0;
        if (const int n = listNumber(list, name))
            return n;
        list.push_back(name);
        added.push_back(name);
        return int(list.size());
    }

    Database &m_db;
    CategoryLists m_lists;
    std::unordered_map<std::string, KnownIngredient> m_ingredients; // folded name -> ingredient
    std::unordered_map<int, KnownIngredient> m_byCode;
    // Record numbers are what recipes store in deko.
    std::unordered_map<std::string, std::uint32_t> m_garnishes; // folded name -> DE record
    std::set<std::string> m_recipeNames;                         // folded
    int m_lastCode = 0;
    // The next code to hand out; it only grows.
    int m_nextCode = 400;
};

// Chooses .BMP only when the .JPG is absent and the .BMP exists, and .JPG otherwise, even when
// neither exists. ownDir is concatenated directly, so it must end with a separator.
std::string photoFileName(const std::string &eigen, const std::string &ownDir)
{
    std::error_code ec;
    if (!fs::exists(ownDir + eigen + ".JPG", ec) && fs::exists(ownDir + eigen + ".BMP", ec))
        return eigen + ".BMP";
    return eigen + ".JPG";
}

// Copies both files of each of the four tables into staging. The first failure stops the copy.
Status copyTables(const std::string &from, const std::string &to)
{
    for (TableId id : kTables)
        for (const std::string &file : tableFiles(id))
            if (!CopyFileTo(from + file, to + file))
                return Error{"Cannot copy " + from + file + " for the import."};
    return {};
}

} // namespace

// Gives record numbers in the order goTop and skip visit them.
std::vector<std::uint32_t> AllRecipeNumbers(Database &db)
{
    std::vector<std::uint32_t> out;
    xbase::Table &re = db.recipes().table();
    for (re.goTop(); !re.eof(); re.skip())
        out.push_back(re.recNo());
    return out;
}

// Converts the given records to exchange form. Unreadable record numbers are skipped, and unknown
// ingredient codes are left out with a note when notes is not null.
RecipeDocument CollectRecipes(Database &db, const CategoryLists &lists, const std::vector<std::uint32_t> &recnos,
                              const std::string &ownPhotoDir, std::vector<std::string> *notes)
{
    RecipeDocument doc;
    doc.recipes.reserve(recnos.size());
    RecipeTable &re = db.recipes();
    std::unordered_map<int, std::optional<ExchangeIngredient>> ingredients;
    // Caches each code, including codes not found, which are kept as nullopt, so each is sought
    // only once. The returned reference stays valid as the map grows, because unordered_map does
    // not move its elements.
    const auto lookUp = [&](int code) -> const std::optional<ExchangeIngredient> & {
        auto it = ingredients.find(code);
        if (it != ingredients.end())
            return it->second;
        std::optional<ExchangeIngredient> found;
        if (db.ingredients().seekCode(code)) {
            const int kind = db.ingredients().kennung();
            // A kind outside 0..4 is exported as none and the proof is clamped to 0..kMaxProof.
            // The quantity is filled in per line below.
            found = ExchangeIngredient{db.ingredients().name(), kind >= 0 && kind <= 4 ? kind : int(kMeasureNone), 0,
                                       std::clamp(db.ingredients().alkohol(), 0, kMaxProof)};
        }
        return ingredients.emplace(code, std::move(found)).first->second;
    };
    // List numbers are 1-based. Out-of-range numbers, empty entries and "~" entries give "".
    const auto listName = [](const std::vector<std::string> &list, int number) -> std::string {
        if (number < 1 || std::size_t(number) > list.size() || list[std::size_t(number - 1)].empty()
            || list[std::size_t(number - 1)].front() == '~')
            return {};
        return list[std::size_t(number - 1)];
    };
    for (std::uint32_t recno : recnos) {
        if (!re.table().go(recno))
            continue;
        const Recipe stored = re.read();
        ExchangeRecipe r;
        r.name = stored.name;
        for (const IngredientSlot &slot : DecodeIngredients(stored.z, stored.zmenge)) {
            const std::optional<ExchangeIngredient> &ing = lookUp(slot.code);
            if (!ing) {
                if (notes)
                    notes->push_back("\"" + stored.name + "\": ingredient code " + std::to_string(slot.code)
                                     + " is not in the database and was left out");
                continue;
            }
            ExchangeIngredient line = *ing;
            // Lines with the none measure export quantity 0, whatever the cell held.
            line.quantity = line.kind == kMeasureNone ? 0 : slot.quantity;
            r.ingredients.push_back(std::move(line));
        }
        r.category = listName(lists.categories, stored.kat);
        r.flavor = listName(lists.flavors, stored.gesch);
        // A garnish is exported only when its record can be reached and is not deleted.
        if (stored.deko > 0 && db.garnishes().table().go(std::uint32_t(stored.deko)) && !db.garnishes().table().deleted())
            r.garnish = db.garnishes().name();
        // Values are clamped or dropped to the ranges RecipesFromJson accepts; for example, an alk
        // of 250 exports as 198.
        r.alcohol = std::clamp(stored.alk, 0, kMaxProof);
        r.rating = stored.l1 >= 1 && stored.l1 <= 6 ? stored.l1 : 0;
        r.marked = re.marked();
        r.assistantCode = exchange::ValidAssistantCode(stored.canr) ? stored.canr : 0;
        if (exchange::ValidPicture(stored.bild))
            r.picture = stored.bild;
        if (!stored.eigen.empty())
            r.ownPhoto = photoFileName(stored.eigen, ownPhotoDir);
        const Instructions split = SplitInstructions(stored.anleitung);
        r.instructions = split.instructions;
        r.comment = split.comment;
        doc.recipes.push_back(std::move(r));
    }
    return doc;
}

// Tries a non-blocking exclusive flock on each .DBF and closes the descriptor at once, which
// releases the lock. A file that cannot be opened is skipped, and the first lock that fails means
// the tables are in use.
bool TablesInUse(const std::string &dataDir)
{
    const std::string dir = WithSlash(dataDir);
    for (TableId id : kTables) {
        const int fd = ::open((dir + tableName(id) + ".DBF").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        if (busy)
            return true;
    }
    return false;
}

std::string TablesInUseMessage(const std::string &dataDir)
{
    return "The tables in " + WithSlash(dataDir)
           + " are in use: Tarvo Cocktails is running. Close it and try again; nothing was written.";
}

// All writes go to a staging copy, which is committed as a set only at the end, so any earlier
// return leaves the data directory's tables as they were.
Result<ImportSummary> ImportRecipes(const RecipeDocument &document, const std::vector<std::string> &places,
                                    const ImportRequest &request)
{
    const std::string dir = WithSlash(request.dataDir);
    std::error_code ec;
    // An error here is ignored; is_directory below decides.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec))
        return Error{"Cannot create the data directory " + dir + "."};
    // Runs before the tables are inspected or copied. A failure stops the import.
    if (Status s = RecoverFileSet(dir); !s)
        return Error{"An earlier import could not be completed: " + s.errorString()};
    if (decideReadOnly(dir))
        return Error{"The data directory " + dir + " is read-only; nothing was written."};
    if (TablesInUse(dir))
        return Error{TablesInUseMessage(dir)};

    // Either all four .DBF files are present, or none is and the tables are created. A partial set
    // is refused.
    std::size_t present = 0;
    for (TableId id : kTables)
        present += fs::exists(dir + tableName(id) + ".DBF", ec) ? 1 : 0;
    const bool fresh = present == 0;
    if (!fresh && present < kTables.size())
        return Error{"The data directory " + dir + " lacks some of its tables (RE, ZU, DE, BA); nothing was written."};

    // The live tables stay open, and so locked, until the swap is done.
    Database live;
    if (!fresh)
        if (Status s = live.open(dir); !s)
            return Error{"Cannot open the tables: " + s.errorString()};

    Result<std::unique_ptr<FileSetStaging>> staging = FileSetStaging::create(dir);
    if (!staging)
        return Error{staging.errorString()};
    const std::string work = (*staging)->directory();
    // Fresh tables are created in staging; otherwise the live files are copied there.
    if (Status s = fresh ? Database::createAll(work) : copyTables(dir, work); !s)
        return Error{s.errorString()};

    Database db;
    if (Status s = db.open(work); !s)
        return Error{s.errorString()};
    const Options options = readOptions(dir + "OPTIONS.CFG");
    // A dash divisor that is not positive falls back to the default.
    const int dashDivisor = options.dashDivisor > 0 ? options.dashDivisor : kDefaultDashDivisor;
    // New tables take the request's initial lists; existing ones read KA.DAT from the data
    // directory.
    const CategoryLists lists = fresh ? request.initialLists : readCategoryLists(dir + kCategoryFile);
    ImportPlan plan(db, lists);
    exchange::Problems problems;
    // Every recipe is checked before anything is written, and any problem refuses the whole file.
    plan.check(document, places, problems);
    if (!problems.empty())
        return Error{"Nothing was imported:\n" + DescribeProblems(problems.list())};

    ImportSummary summary;
    summary.createdTables = fresh;
    // Recipes are written in file order into staging, and the first failure returns without a
    // commit.
    for (const ExchangeRecipe &recipe : document.recipes)
        if (Status s = plan.write(recipe, request.onConflict, dashDivisor, summary); !s)
            return Error{"Nothing was imported: " + s.errorString()};
    if (Status s = db.close(); !s)
        return Error{"Nothing was imported: " + s.errorString()};
    // When every recipe was skipped, nothing was added to any table, so the staging copy is
    // dropped uncommitted.
    if (summary.imported.empty() && !fresh)
        return summary;

    std::vector<std::string> names;
    // Fresh tables commit all four; otherwise only the three that write() changes.
    for (TableId id : fresh ? kTables : std::vector<TableId>{TableId::Recipes, TableId::Ingredients, TableId::Garnishes})
        for (const std::string &file : tableFiles(id))
            names.push_back(file);
    // Compares the final lists with those read at the start and writes KA.DAT into staging only
    // when they differ or the tables are new.
    if (fresh || plan.lists() != lists) {
        if (Status s = writeFileReplacing(work + kCategoryFile, formatCategoryLists(plan.lists())); !s)
            return Error{"Nothing was imported: " + s.errorString()};
        names.push_back(kCategoryFile);
    }
    // Hands the named staged files to the staging commit into the data directory.
    if (Status s = (*staging)->commit(names); !s)
        return Error{"The import could not be completed: " + s.errorString()};
    return summary;
}

// Reader problems stop the import before the data directory is touched.
Result<ImportSummary> ImportRecipeFile(const std::string &path, ExchangeFormat format, const ImportRequest &request)
{
    const DocumentRead read = ReadRecipeFile(path, format);
    if (!read.problems.empty())
        return Error{"Nothing was imported:\n" + DescribeProblems(read.problems)};
    return ImportRecipes(read.document, read.places, request);
}

// Accepts only regular files and checks the size before reading. Markdown is refused after the
// file is read; any other format goes to the CSV reader.
DocumentRead ReadRecipeFile(const std::string &path, ExchangeFormat format)
{
    DocumentRead out;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        out.problems.push_back({path, "cannot read the file"});
        return out;
    }
    if (std::uint64_t(st.st_size) > kMaxExchangeFileSize) {
        // Whole megabytes, rounded down: a file of 50.5 MB is reported as "50 MB" while still
        // being over the limit.
        out.problems.push_back({path, "the file is " + std::to_string(std::uint64_t(st.st_size) / (1024 * 1024))
                                          + " MB; files of more than "
                                          + std::to_string(kMaxExchangeFileSize / (1024 * 1024))
                                          + " MB are not read"});
        return out;
    }
    Result<std::string> bytes = readWholeFile(path);
    if (!bytes) {
        out.problems.push_back({path, bytes.errorString()});
        return out;
    }
    if (format == ExchangeFormat::Markdown) {
        out.problems.push_back({path, "Markdown files cannot be imported; use JSON or CSV"});
        return out;
    }
    return format == ExchangeFormat::Json ? RecipesFromJson(*bytes) : RecipesFromCsv(*bytes);
}

} // namespace tarvo
