// Consistency of the shipped database as the program sees it: the built
// tables in the data directory are read back through the core, never through
// the text sources they were made from.

#include "core/config/CategoryLists.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace tarvo {
namespace {

// Loads the shipped recipe, ingredient, garnish and dictionary tables and the category and flavor
// lists once per suite from a temporary copy into plain vectors and maps. The tests then check
// them against the rules the program relies on: codes resolve, quantities fit each kind,
// references point at live entries, names are unique, stored alcohol matches the computed value,
// assistant codes fit each drink, preset codes exist and no text names a brand. upper is the case
// folding shared by the name, dictionary and brand comparisons. The last test reads the recipe
// table with a separate Python reader and compares the names in order.
std::string upper(std::string s)
{
    // Casting through unsigned char matters because toupper is undefined for negative char values,
    // which bytes above 127 have where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// The shipped files, copied so that the tables are opened exclusively without
// getting in the way of anything else using the build's data directory.
class ShippedCopy {
public:
    // The name depends only on the process id, so only one copy may exist at a time in a process;
    // load and the reader test each hold theirs just for their own duration.
    ShippedCopy()
        : m_dir(fs::temp_directory_path() / ("tarvo-shipped-" + std::to_string(::getpid())))
    {
        // copy_file fails when the target exists, so an earlier copy under the same name is
        // cleared first.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // KA.DAT is copied as well, for readCategoryLists in load.
        for (const char *name : {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT", "DE.DBF", "DE.SMT", "BA.DBF",
                                 "BA.SMT", "KA.DAT"})
            fs::copy_file(fs::path(TARVO_SHIPPED_DATA_DIR) / name, m_dir / name);
    }
    ~ShippedCopy()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // The trailing slash matters: callers append file names straight onto it, and Database::open
    // gets the directory in this form.
    std::string dir() const { return m_dir.string() + "/"; }

private:
    fs::path m_dir;
};

struct Shipped {
    std::vector<Recipe> recipes;
    std::map<int, Ingredient> ingredients; // by code
    std::vector<Entry> garnishes;          // by record number - 1
    // This runs in step with garnishes: the entry is false where the record is marked deleted, so
    // deko - 1 indexes both vectors.
    std::vector<bool> garnishLive;
    std::vector<Entry> terms;
    CategoryLists lists;
};

// Visits each record from goTop until eof; read takes no argument and reads whatever record the
// table is positioned on.
template <typename Read>
void walk(xbase::Table &table, Read read)
{
    for (table.goTop(); !table.eof(); table.skip())
        read();
}

Shipped load()
{
    // The copy is removed when load returns, so everything must be read into s before then.
    const ShippedCopy copy;
    Shipped s;
    s.lists = readCategoryLists(copy.dir() + "KA.DAT");
    Database db;
    db.setReadOnly(true);
    const Status opened = db.open(copy.dir());
    EXPECT_TRUE(opened.ok()) << opened.errorString();
    // If the open fails, the suite gets an empty Shipped, and the expectation above reports why.
    if (!opened)
        return s;
    walk(db.recipes().table(), [&] { s.recipes.push_back(db.recipes().read()); });
    walk(db.ingredients().table(), [&] {
        const Ingredient i = db.ingredients().read();
        // emplace keeps the first record of a repeated code, so the map holds one ingredient per
        // code and the repeat is reported.
        EXPECT_TRUE(s.ingredients.emplace(i.index, i).second) << "code " << i.index << " twice in ZU";
    });
    xbase::Table &de = db.garnishes().table();
    // Garnishes are read by record number 1 to recordCount, so index rec - 1 is the number a
    // recipe's deko stores, and liveness is kept alongside.
    for (std::uint32_t rec = 1; rec <= de.recordCount(); ++rec) {
        de.go(rec);
        s.garnishes.push_back(db.garnishes().read());
        s.garnishLive.push_back(!de.deleted());
    }
    walk(db.dictionary().table(), [&] { s.terms.push_back(db.dictionary().read()); });
    return s;
}

class ShippedData : public ::testing::Test {
protected:
    // The data is loaded once for the whole suite, since each test only reads it.
    static void SetUpTestSuite() { s_data = new Shipped(load()); }
    static void TearDownTestSuite()
    {
        delete s_data;
        s_data = nullptr;
    }
    // This is valid only between SetUpTestSuite and TearDownTestSuite.
    static const Shipped &data() { return *s_data; }

    static IngredientLookup lookup()
    {
        return [](int code) -> std::optional<IngredientDetails> {
            const auto found = s_data->ingredients.find(code);
            if (found == s_data->ingredients.end())
                return std::nullopt;
            return IngredientDetails{found->second.name, found->second.kennung, found->second.alkohol};
        };
    }

    // The sum of the liquid quantities, in cl.
    static int liquidTotal(const std::vector<IngredientSlot> &slots)
    {
        int total = 0;
        // Only lines whose ingredient has kind 0 are summed; at throws on a code absent from ZU,
        // which ends the test with an exception.
        for (const IngredientSlot &slot : slots)
            if (data().ingredients.at(slot.code).kennung == 0)
                total += slot.quantity;
        return total;
    }

private:
    // Defined inline in the class, so it needs no definition outside it.
    static inline Shipped *s_data = nullptr;
};

TEST_F(ShippedData, HasTheAdvertisedSize)
{
    const auto alcoholFree = std::count_if(data().recipes.begin(), data().recipes.end(),
                                           [](const Recipe &r) { return r.alk == 0; });
    // These are lower bounds only, so adding records never breaks this test.
    EXPECT_GE(data().recipes.size(), 750u);
    EXPECT_GE(alcoholFree, 100);
    EXPECT_GE(data().ingredients.size(), 300u);
    EXPECT_GE(data().garnishes.size(), 80u);
    EXPECT_GE(data().terms.size(), 250u);
}

TEST_F(ShippedData, RecipeIngredientsExistAndAreMeasuredByTheirKind)
{
    for (const Recipe &r : data().recipes) {
        const auto slots = DecodeIngredients(r.z, r.zmenge);
        EXPECT_GE(slots.size(), 1u) << r.name;
        EXPECT_LE(slots.size(), std::size_t(kMaxIngredients)) << r.name;
        for (const IngredientSlot &slot : slots) {
            const auto found = data().ingredients.find(slot.code);
            // ASSERT stops at the first unknown code, because its kind cannot be looked up for the
            // quantity check.
            ASSERT_NE(found, data().ingredients.end()) << r.name << " uses code " << slot.code;
            // Lines without a measure store no quantity; all others need one.
            if (found->second.kennung == 3) {
                EXPECT_EQ(slot.quantity, 0) << r.name << ": " << found->second.name;
            } else {
                EXPECT_GT(slot.quantity, 0) << r.name << ": " << found->second.name;
            }
        }
        // Nothing may follow the last cell, or a reader would see more lines.
        EXPECT_EQ(r.z.find_last_not_of(' ') / kCellWidth + 1, slots.size()) << r.name;
    }
}

TEST_F(ShippedData, GarnishesCategoriesAndFlavorsPointAtLiveEntries)
{
    const auto &lists = data().lists;
    for (const Recipe &r : data().recipes) {
        // deko 0 means no garnish; any other value is a 1-based record number into garnishes.
        if (r.deko != 0) {
            ASSERT_GE(r.deko, 1) << r.name;
            ASSERT_LE(std::size_t(r.deko), data().garnishes.size()) << r.name;
            // A deleted garnish record still has its slot, so a reference to it passes the bounds
            // checks and is caught here.
            EXPECT_TRUE(data().garnishLive[std::size_t(r.deko - 1)]) << r.name;
        }
        // kat and gesch are 1-based positions in the category and flavor lists, and unlike deko
        // both are required.
        ASSERT_GE(r.kat, 1) << r.name;
        ASSERT_LE(std::size_t(r.kat), lists.categories.size()) << r.name;
        // A list entry that begins with ~ may not be a recipe's category; the same holds for
        // flavors below.
        EXPECT_NE(lists.categories[std::size_t(r.kat - 1)].substr(0, 1), "~") << r.name;
        ASSERT_GE(r.gesch, 1) << r.name;
        ASSERT_LE(std::size_t(r.gesch), lists.flavors.size()) << r.name;
        EXPECT_NE(lists.flavors[std::size_t(r.gesch - 1)].substr(0, 1), "~") << r.name;
    }
}

// An ingredient or garnish that no drink uses is clutter in every pick list
// and a false promise in the home bar dialog.
TEST_F(ShippedData, EveryIngredientAndGarnishIsUsed)
{
    // Garnish 0 also enters its set, but it matches no record, since record numbers start at 1.
    std::set<int> ingredients, garnishes;
    for (const Recipe &r : data().recipes) {
        for (const IngredientSlot &slot : DecodeIngredients(r.z, r.zmenge))
            ingredients.insert(slot.code);
        garnishes.insert(r.deko);
    }
    for (const auto &[code, i] : data().ingredients)
        EXPECT_TRUE(ingredients.count(code)) << "no drink uses " << i.name;
    // Deleted garnish records are checked as well, as they still have a record number.
    for (std::size_t record = 1; record <= data().garnishes.size(); ++record)
        EXPECT_TRUE(garnishes.count(int(record))) << "no drink uses " << data().garnishes[record - 1].name;
}

TEST_F(ShippedData, NamesAreUniqueIgnoringCaseAndFitThirtyCharacters)
{
    const auto check = [](const std::vector<std::string> &names, const char *what) {
        std::set<std::string> seen;
        for (const std::string &name : names) {
            EXPECT_FALSE(name.empty()) << what;
            // size() counts the bytes of the stored string.
            EXPECT_LE(name.size(), 30u) << what << " " << name;
            // The upper-cased copy makes Sour and SOUR a repeat, while the message shows the name
            // as stored.
            EXPECT_TRUE(seen.insert(upper(name)).second) << what << " " << name << " twice";
        }
    };
    std::vector<std::string> recipes, ingredients;
    for (const Recipe &r : data().recipes)
        recipes.push_back(r.name);
    for (const auto &[code, i] : data().ingredients)
        ingredients.push_back(i.name);
    // Each kind gets its own set, so a recipe and an ingredient may share a name.
    check(recipes, "recipe");
    check(ingredients, "ingredient");
}

TEST_F(ShippedData, StoredAlcoholIsWhatTheEditorWouldStore)
{
    // A recipe whose stored alk was computed with another divisor than kDefaultDashDivisor fails
    // here.
    for (const Recipe &r : data().recipes)
        EXPECT_EQ(r.alk, AlcoholContent(DecodeIngredients(r.z, r.zmenge), lookup(), kDefaultDashDivisor)) << r.name;
}

// The assistant's alcohol and quantity answers must describe the drink:
// digit 2 "alcohol-free" only at 0 proof, 3 "low" at 1..29, 4 "high" from 30;
// quantity 2 "small" up to 10 cl of liquid, 3 "large" above.
TEST_F(ShippedData, AssistantCodesFitTheDrinks)
{
    for (const Recipe &r : data().recipes) {
        // Example: canr 2431 gives occasion 2, flavor 4, strength 3 and size 1.
        const int occasion = r.canr / 1000, flavor = r.canr / 100 % 10, strength = r.canr / 10 % 10,
                  size = r.canr % 10;
        // The range alone lets through codes such as 1501 or 1190; the digit checks below reject
        // those.
        ASSERT_TRUE(r.canr >= 1111 && r.canr <= 4443) << r.name << " " << r.canr;
        EXPECT_TRUE(occasion >= 1 && occasion <= 4 && flavor >= 1 && flavor <= 4 && strength >= 1
                    && strength <= 4 && size >= 1 && size <= 3)
            << r.name << " " << r.canr;
        const int total = liquidTotal(DecodeIngredients(r.z, r.zmenge));
        // Strength 1 and size 1 are not tied to alk or to the liquid total here.
        if (strength == 2) {
            EXPECT_EQ(r.alk, 0) << r.name;
        } else if (strength == 3) {
            EXPECT_TRUE(r.alk >= 1 && r.alk <= 29) << r.name << " " << r.alk;
        } else if (strength == 4) {
            EXPECT_GE(r.alk, 30) << r.name;
        }
        if (size == 2) {
            // Exactly 10 cl still counts as small.
            EXPECT_LE(total, 10) << r.name;
        } else if (size == 3) {
            EXPECT_GT(total, 10) << r.name;
        }
    }
}

// Two drinks at least for every answer, so the assistant always offers a choice.
TEST_F(ShippedData, EveryAssistantAnswerFindsTwoDrinks)
{
    // operator[] starts each code at zero, and the lookups below also insert unused codes as zero.
    std::map<int, int> answered;
    for (const Recipe &r : data().recipes)
        ++answered[r.canr];
    std::vector<int> missing;
    // 4 occasions, 4 flavors, 4 strengths and 3 sizes give 192 codes; each one must be used by two
    // recipes or more; example: o 2, f 3, a 1, q 2 gives 2312.
    for (int o = 1; o <= 4; ++o)
        for (int f = 1; f <= 4; ++f)
            for (int a = 1; a <= 4; ++a)
                for (int q = 1; q <= 3; ++q)
                    if (answered[o * 1000 + f * 100 + a * 10 + q] < 2)
                        missing.push_back(o * 1000 + f * 100 + a * 10 + q);
    // front() is read only when the vector is not empty.
    EXPECT_TRUE(missing.empty()) << missing.size() << " codes with fewer than two drinks, the first "
                                 << (missing.empty() ? 0 : missing.front());
}

TEST_F(ShippedData, ShippedRecipesHaveTheirPhotoAndNoUserState)
{
    std::set<std::string> photos;
    for (const Recipe &r : data().recipes) {
        EXPECT_NE(r.bild, "e") << r.name;
        // atoi gives 0 for text that does not start with a number, so bild must begin with a
        // positive number.
        EXPECT_GT(std::atoi(r.bild.c_str()), 0) << r.name;
        // Each photo name may belong to one recipe only.
        EXPECT_TRUE(photos.insert(r.bild).second) << r.name << " shares photo " << r.bild;
        EXPECT_TRUE(r.eigen.empty()) << r.name;
        EXPECT_EQ(r.l1, 0) << r.name;
        EXPECT_EQ(r.mark, "0") << r.name;
        const Instructions text = SplitInstructions(r.anleitung);
        EXPECT_FALSE(text.instructions.empty()) << r.name;
        // hasComment must be true exactly when a comment was split off.
        EXPECT_EQ(text.hasComment, !text.comment.empty()) << r.name;
    }
}

// The recipe view opens a category's dictionary entry by looking for the
// first term that begins with the category name, ignoring case.
TEST_F(ShippedData, EveryCategoryBeginsADictionaryTerm)
{
    for (const std::string &category : data().lists.categories) {
        const bool found = std::any_of(data().terms.begin(), data().terms.end(), [&](const Entry &term) {
            // rfind starting at position 0 only matches at the start, so this is a prefix test;
            // example: the category Sour matches the term SOURS.
            return upper(term.name).rfind(upper(category), 0) == 0;
        });
        EXPECT_TRUE(found) << category;
    }
}

// The three home bar presets as the home bar dialog fills them: each extends
// the one before.
const std::vector<int> kBasicPreset = {5, 26, 58, 74, 67, 99, 52, 93, 134, 2,  25, 15, 23, 10,
                                       8, 34, 1,  45, 85, 14, 97, 48, 4,   17, 7, 9,  6,  19};
// These are added to the basic list's first 27 codes; the list ends with 19, the basic list's last
// code, which that cut leaves out.
const std::vector<int> kStandardExtra = {91, 59, 70, 42, 83, 36, 44, 46, 105, 95, 137, 35,
                                         120, 130, 156, 189, 60, 29, 72, 21, 38, 3, 19};
const std::vector<int> kProExtra = {76, 47, 117, 16, 41, 61, 113, 12, 114, 119, 69, 144, 27,
                                    170, 55, 143, 75, 49, 88, 185, 128, 43, 18, 135, 86};

std::vector<std::vector<int>> presets()
{
    // Basic has 28 codes; its first 27 plus 23 extras give 50 for standard, holding every basic
    // code once, and pro adds 25 more for 75.
    std::vector<int> standard(kBasicPreset.begin(), kBasicPreset.begin() + 27);
    standard.insert(standard.end(), kStandardExtra.begin(), kStandardExtra.end());
    std::vector<int> pro = standard;
    pro.insert(pro.end(), kProExtra.begin(), kProExtra.end());
    return {kBasicPreset, standard, pro};
}

// The home bar presets name ingredient codes of the shipped table.
TEST_F(ShippedData, HomeBarPresetCodesExist)
{
    // Codes are looked up in the loaded map, so a code with no ZU record fails.
    for (const std::vector<int> &preset : presets())
        for (int code : preset)
            EXPECT_TRUE(data().ingredients.count(code)) << code;
}

// A preset holds what a bar of its level holds: ice in both forms from the
// second preset on, and both codes of a bottle that two measures split in
// two (a liquid and its drops), never only one of them.
TEST_F(ShippedData, PresetsHoldBothFormsOfWhatTheyHold)
{
    std::map<std::string, int> codeOf;
    // The map is walked by code, so when two ingredients share a name the one with the higher code
    // wins.
    for (const auto &[code, i] : data().ingredients)
        codeOf[i.name] = code;
    const auto holds = [&](const std::vector<int> &preset, const std::string &name) {
        // at throws for a name the table lacks, which is why the asserts below check codeOf first.
        return std::find(preset.begin(), preset.end(), codeOf.at(name)) != preset.end();
    };
    const auto all = presets();
    ASSERT_TRUE(codeOf.count("ice cubes") && codeOf.count("crushed ice"));
    // The basic preset needs only ice cubes; crushed ice is required from level index 1 on.
    EXPECT_TRUE(holds(all[0], "ice cubes"));
    for (std::size_t level = 1; level < all.size(); ++level) {
        EXPECT_TRUE(holds(all[level], "ice cubes")) << "preset " << level + 1;
        EXPECT_TRUE(holds(all[level], "crushed ice")) << "preset " << level + 1;
    }
    // Both codes of a pair must be in a preset, or neither.
    const std::pair<const char *, const char *> sameBottle[] = {{"absinthe", "absinthe drops"}};
    for (const auto &[one, other] : sameBottle) {
        ASSERT_TRUE(codeOf.count(one) && codeOf.count(other)) << one;
        for (std::size_t level = 0; level < all.size(); ++level)
            EXPECT_EQ(holds(all[level], one), holds(all[level], other)) << one << ", preset " << level + 1;
    }
}

TEST_F(ShippedData, IngredientsHaveAKindAndAPlausibleAlcohol)
{
    for (const auto &[code, i] : data().ingredients) {
        // Codes must lie between 1 and 399.
        EXPECT_TRUE(code >= 1 && code < 400) << i.name;
        EXPECT_TRUE(i.kennung >= 0 && i.kennung <= 4) << i.name;
        EXPECT_TRUE(i.alkohol >= 0 && i.alkohol <= 198) << i.name;
        EXPECT_FALSE(i.kommentar.empty()) << i.name;
        // All three of h1, h2 and h3 must be false.
        EXPECT_FALSE(i.h1 || i.h2 || i.h3) << i.name;
    }
}

// Makers' and brand names that must not appear in any shipped text: the
// texts describe styles so that any good bottle of the kind will do.
const char *const kBrandNames[] = {
    "Angostura", "Peychaud", "Campari", "Aperol", "Cointreau", "Grand Marnier", "Chartreuse", "Benedictine",
    "Drambuie", "Galliano", "Kahlua", "Baileys", "Frangelico", "Disaronno", "Lillet", "Cocchi", "Dubonnet",
    "Pimm", "Southern Comfort", "Jagermeister", "Fernet-Branca", "Fernet Branca", "Cynar", "Averna", "Nonino",
    "St-Germain", "St. Germain", "Midori", "Malibu", "Passoa", "Red Bull", "Coca-Cola", "Coke", "Pepsi",
    "7 Up", "7Up", "Schweppes", "Fever-Tree", "Luxardo", "Heering", "Gosling", "Pusser", "Bacardi",
    "Havana Club", "Smirnoff", "Absolut", "Grey Goose", "Tanqueray", "Beefeater", "Hendrick", "Jameson",
    "Jack Daniel", "Johnnie Walker", "Jim Beam", "Maker's Mark", "Wild Turkey", "Bulleit", "Laphroaig",
    "Lagavulin", "Talisker", "Glenfiddich", "Suntory", "Nikka", "Cuervo", "Don Julio", "Hennessy",
    "Remy Martin", "Martell", "Courvoisier", "Licor 43", "Punt e Mes", "Carpano", "Noilly Prat", "Dolin",
    "Suze", "Amer Picon", "Tabasco", "Lea & Perrins", "Clamato", "Ocean Spray", "Monin", "Torani",
    "Giffard", "Marie Brizard", "De Kuyper", "DeKuyper", "Goldschlager", "Fireball", "Molinari", "Ricard",
    "Pernod", "Herbsaint", "Seedlip", "Tia Maria", "Chambord", "Kraken", "Captain Morgan", "Appleton",
    "Wray & Nephew", "Mount Gay", "Zacapa", "Sailor Jerry", "Bundaberg", "Becherovka", "Underberg",
    "Unicum", "Ramazzotti", "Zwack", "Guinness", "Heineken", "Budweiser", "Moet", "Veuve Clicquot",
    "Dom Perignon", "Buffalo Trace", "Rittenhouse", "Old Forester"};

// Where a brand name stands as a whole word (or words) in a text, ignoring case.
std::string brandIn(const std::string &text)
{
    const std::string t = upper(text);
    // isalnum goes through unsigned char for the same reason as in upper.
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (const char *brand : kBrandNames) {
        const std::string b = upper(brand);
        // Every occurrence is tried in turn from the next position, so a hit inside a longer word
        // does not hide a later whole-word hit.
        for (auto at = t.find(b); at != std::string::npos; at = t.find(b, at + 1)) {
            const bool startsWord = at == 0 || !isWordChar(t[at - 1]);
            // A brand followed by an apostrophe or a space still ends a word, while one followed
            // by a letter does not.
            const bool endsWord = at + b.size() == t.size() || !isWordChar(t[at + b.size()]);
            if (startsWord && endsWord)
                return brand;
        }
    }
    // An empty string means no brand was found.
    return {};
}

TEST(BrandNames, AreFoundAsWholeWordsOnly)
{
    // Mixed case, a possessive and a two-word name must match, while a brand inside a longer word
    // and plain style words must not.
    const std::pair<const char *, const char *> cases[] = {
        {"Top with ginger beer from Gosling's.", "Gosling"}, {"a dash of ANGOSTURA", "Angostura"},
        {"made with grand marnier", "Grand Marnier"},        {"A cokeless highball of suzerain spirit.", ""},
        {"aromatic bitters", ""}};
    for (const auto &[text, brand] : cases)
        EXPECT_EQ(brandIn(text), brand) << text;
}

TEST_F(ShippedData, NoTextNamesABrand)
{
    const auto check = [](const std::string &text, const std::string &where) {
        const std::string brand = brandIn(text);
        EXPECT_TRUE(brand.empty()) << where << " names \"" << brand << "\"";
    };
    for (const Recipe &r : data().recipes) {
        check(r.name, "recipe name " + r.name);
        check(r.anleitung, "recipe " + r.name);
    }
    for (const auto &[code, i] : data().ingredients) {
        check(i.name, "ingredient name " + i.name);
        check(i.kommentar, "ingredient " + i.name);
    }
    // Garnish entries are checked whether their records are deleted or not.
    for (const std::vector<Entry> *entries : {&data().garnishes, &data().terms})
        for (const Entry &e : *entries) {
            check(e.name, "entry name " + e.name);
            check(e.text, "entry " + e.name);
        }
    for (const std::vector<std::string> *list : {&data().lists.categories, &data().lists.flavors})
        for (const std::string &name : *list)
            check(name, "list entry " + name);
}

// Another xBase reader sees the same recipes: the files are plain DBF with
// a FoxPro memo file (copied under its usual extension for the reader).
TEST_F(ShippedData, PythonDbfReaderSeesTheSameRecipes)
{
    // A fresh copy is needed, since the suite's copy was removed when load returned.
    const ShippedCopy copy;
    fs::copy_file(copy.dir() + "RE.SMT", copy.dir() + "RE.FPT");
    // The reader decodes as Latin-1 and prints one stripped NAME per record; PYTHONIOENCODING
    // keeps stdout in that encoding, so the bytes match the core's strings.
    const std::string command = "PYTHONIOENCODING=latin-1 /usr/bin/python3 -c \"import sys, dbfread; "
                                "[print(r['NAME'].strip()) for r in dbfread.DBF(sys.argv[1], encoding='latin-1')]\" "
                                + copy.dir() + "RE.DBF";
    // popen runs the command through the shell, so the leading variable assignment applies to the
    // python process alone.
    FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> names;
    // A name longer than 254 bytes would be split over two reads, but names are held to 30 bytes
    // by another test.
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string name(line);
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        names.push_back(name);
    }
    // A nonzero exit, for example when the dbfread module is missing, fails here.
    ASSERT_EQ(::pclose(pipe), 0) << "the reader failed";
    std::vector<std::string> expected;
    for (const Recipe &r : data().recipes)
        expected.push_back(r.name);
    // Order and count both matter: the two readers must list the same names in the same record
    // order.
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace tarvo
