// Seeded random mutations of a valid table, its memo file and query texts,
// run through the table engine's readers (and writers, on tables that still
// open), and of the settings files (OPTIONS.CFG, FILTER.CFG, KA.DAT) through
// their readers with a read, write, read round trip. Built with
// AddressSanitizer and UBSan: any memory error, undefined behaviour, endless
// loop or broken invariant ends the run with a report.
//
//   xbase_fuzz [--iterations N] [--seed S]
//
// Each iteration uses its own generator seeded from S and its number, so a
// failure is reproduced with --seed S --first I --iterations 1.

#include "ConfigRoundTrip.h"

#include "core/xbase/Expression.h"
#include "core/xbase/Table.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

using namespace tarvo;
using namespace tarvo::xbase;

namespace {

// One field of each type, including a numeric field with 2 decimals; the NOTE memo field is what
// makes the table use F.SMT.
const std::vector<FieldDef> kFields = {
    {"NAME", FieldType::Character, 10, 0}, {"Z", FieldType::Character, 20, 0},
    {"CODE", FieldType::Numeric, 5, 0},    {"PRICE", FieldType::Numeric, 7, 2},
    {"OK", FieldType::Logical, 1, 0},      {"NOTE", FieldType::Memo, 10, 0},
};

// Starting texts for mutateExpression; they use only kFields names and include a leading-dot
// number and a negative number.
const char *const kExpressions[] = {
    R"((AT("   17",Z)>0 .OR. AT("  105",Z)>0) .AND. AT("  230",Z)=0 .AND. CODE = 3 .AND. PRICE >= 0 .AND. PRICE <= 40)",
    R"(NAME="1" .AND. CODE > 0 .AND. CODE < 7 .AND. NAME = 'e')",
    "CODE = 2131",
    ".NOT. OK .OR. (CODE <> -5 .AND. PRICE > .5)",
};

// Aborts so that the sanitizer or a debugger reports the stack; the printed iteration is the value
// to pass to --first.
[[noreturn]] void fail(const std::string &what, unsigned long iteration)
{
    std::fprintf(stderr, "xbase_fuzz: iteration %lu: %s\n", iteration, what.c_str());
    std::abort();
}

// Reads the whole file as bytes; a file that cannot be opened reads as empty.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file; write errors are ignored.
void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Makes 1 to 8 edits, each of one of eight kinds, at a position drawn before the kind; the same
// function damages both the table file and the memo file.
void mutate(std::string &s, std::mt19937 &rng)
{
    static const unsigned char interesting[] = {0, 1, 0x7F, 0x80, 0xFF, 0x0D, 0x1A, ' ', '*', '0', '9', 'F', 'M'};
    const int count = 1 + int(rng() % 8);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 8) {
        case 0:
            if (!s.empty())
                s[at] = char(s[at] ^ (1 << (rng() % 8)));
            break;
        case 1:
            if (!s.empty())
                s[at] = char(interesting[rng() % sizeof interesting]);
            break;
        // Writes 4 little-endian bytes at one of the listed offsets, clipped at the end of the
        // file; half the values are any 32-bit number and half are below 600, small enough to stay
        // near the real sizes.
        case 2: { // a little-endian number in the file header
            static const std::size_t places[] = {4, 8, 10, 0, 6};
            const std::size_t p = places[rng() % 5];
            const std::uint32_t v = rng() % 2 ? std::uint32_t(rng()) : std::uint32_t(rng() % 600);
            for (std::size_t b = 0; b < 4 && p + b < s.size(); ++b)
                s[p + b] = char(v >> (8 * b));
            break;
        }
        case 3:
            // Truncates to any length from 0 to the current size.
            s.resize(rng() % (s.size() + 1));
            break;
        case 4:
            // Appends up to 299 copies of one random byte.
            s.append(rng() % 300, char(rng()));
            break;
        case 5:
            if (!s.empty()) {
                // Copies a slice starting at `at` and inserts it at a second random position, so
                // the result can repeat descriptors or records.
                const std::size_t len = rng() % (s.size() - at + 1);
                s.insert(rng() % s.size(), s.substr(at, len));
            }
            break;
        case 6: // a field descriptor byte: type, width, decimals
            if (s.size() > 64) {
                // 32 + 32*k is the start of the k-th 32-byte field descriptor after the 32-byte
                // header, and 11, 16 and 17 are the type, width and decimals bytes; for example,
                // k=2 with 16 hits byte 112, the width of CODE.
                const std::size_t d = 32 + 32 * (rng() % 6) + std::size_t(std::vector<int>{11, 16, 17}[rng() % 3]);
                if (d < s.size())
                    s[d] = char(rng() % 2 ? rng() : rng() % 40);
            }
            break;
        default:
            if (!s.empty())
                s.erase(at, rng() % 16);
            break;
        }
    }
}

std::string mutateExpression(std::string e, std::mt19937 &rng)
{
    static const char *const pieces[] = {"(", ")", "\"", "'", ".", ".AND.", ".OR.", ".NOT.", ",",
                                         "AT(", "=", "<>", "<=", "-", "9", "Z", "NAME", " ", "\x01", "\xFE"};
    const int count = 1 + int(rng() % 4);
    for (int i = 0; i < count; ++i) {
        // `at` may equal the size, so an insert can go at the end; an erase is clamped to start at
        // the last character.
        const std::size_t at = e.empty() ? 0 : rng() % (e.size() + 1);
        if (rng() % 2)
            e.insert(at, pieces[rng() % (sizeof pieces / sizeof *pieces)]);
        else if (!e.empty())
            e.erase(std::min(at, e.size() - 1), 1 + rng() % 6);
    }
    return e;
}

// Opens the damaged table, reads every field in both directions, through each index it can build
// and under the query, and then, when writable, changes it and checks that it still opens; a table
// that fails to open is an accepted outcome.
void exercise(const std::string &dir, bool readOnly, std::mt19937 &rng, const std::string &query,
              unsigned long iteration)
{
    Environment env;
    // Deleted records are visible in about a quarter of the runs.
    env.setShowDeleted(rng() % 4 == 0);
    bool wrote = false;
    {
        Table t(env);
        t.setDirectory(dir);
        t.setTableName("F");
        t.setReadOnly(readOnly);
        if (!t.open())
            return;
        // The stored record count bounds every walk below, so a skip that never reaches eof is
        // caught instead of looping.
        const std::uint32_t count = t.recordCount();
        // Results are thrown away, because only crashes and sanitizer reports matter here, apart
        // from the blank-memo check.
        const auto readAll = [&] {
            for (int f = 0; f < int(t.fields().size()); ++f) {
                (void)t.getString(f);
                (void)t.getTrimmed(f);
                (void)t.getInteger(f);
                (void)t.getLogical(f);
                // The rule checked here: a memo field that reads as blank must not return text.
                if (t.isBlank(f) && t.fields()[std::size_t(f)].type == FieldType::Memo) {
                    Result<std::string> m = t.getMemo(f);
                    if (m && !m->empty())
                        fail("a blank memo field has text", iteration);
                }
                (void)t.getMemo(f);
            }
        };
        // Allows count + 1 steps in each direction; a filtered or indexed walk visits at most as
        // many records.
        const auto walk = [&] {
            std::uint32_t steps = 0;
            for (t.goTop(); !t.eof(); t.skip(1)) {
                if (++steps > count + 1)
                    fail("navigation does not reach the end", iteration);
                readAll();
            }
            steps = 0;
            for (t.goBottom(); !t.eof() && !t.bof(); t.skip(-1))
                if (++steps > count + 1)
                    fail("backward navigation does not reach the beginning", iteration);
        };
        walk();
        // Builds a tag on every field it can, seeks a random number as text, and walks in that
        // order; failures to build or seek are allowed on damaged files.
        for (int f = 0; f < int(t.fields().size()); ++f)
            if (t.buildIndexTag("T" + std::to_string(f), t.fields()[std::size_t(f)].name)) {
                (void)t.setOrder(t.tagNumber("T" + std::to_string(f)));
                (void)t.seek(std::to_string(rng() % 300));
                walk();
            }
        (void)t.setOrder(0);
        if (t.setQuery(query))
            walk();
        (void)t.queryCount();
        (void)t.setQuery("");
        // The write calls ignore their results because they may fail on damaged data; only a table
        // that no longer opens afterwards counts as a failure.
        if (!readOnly && count > 0) {
            // r lies in 1..count, so the record exists before the append.
            const std::uint32_t r = 1 + rng() % count;
            t.go(r);
            (void)t.replaceMemo("NOTE", std::string(rng() % 200, 'm'));
            (void)t.replaceText("NAME", "fuzz");
            (void)t.commit();
            (void)t.appendBlank();
            (void)t.replaceInteger("CODE", long(rng() % 1000));
            (void)t.replaceMemo("NOTE", "new");
            (void)t.commit();
            t.go(r);
            (void)t.deleteRecord();
            wrote = true;
        }
    }
    // The first Table's block has ended, so this reopen sees the files as that Table left them.
    if (wrote) {
        Table again(env);
        again.setDirectory(dir);
        again.setTableName("F");
        const Status s = again.open();
        if (!s)
            fail("a table that opened and was written no longer opens: " + s.errorString(), iteration);
    }
}

} // namespace

// Arguments are read in flag/value pairs; unknown flags are skipped, and a non-numeric value reads
// as 0.
int main(int argc, char **argv)
{
    unsigned long iterations = 2000, seed = 1, first = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const unsigned long v = std::strtoul(argv[i + 1], nullptr, 10);
        if (arg == "--iterations")
            iterations = v;
        else if (arg == "--seed")
            seed = v;
        else if (arg == "--first")
            first = v;
    }
    // mkdtemp replaces the X's in place, so `pattern` becomes the unique directory name.
    std::string pattern = (std::filesystem::temp_directory_path() / "xbase-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 2;
    const std::string dir = pattern + "/";

    // The valid table every mutation starts from.
    {
        if (!Table::create(dir, "F", kFields))
            return 2;
        Environment env;
        Table t(env);
        t.setDirectory(dir);
        t.setTableName("F");
        if (!t.open())
            return 2;
        // Six records, where record i gets a memo of i*40 copies of one letter, so record 0 has an
        // empty memo; afterwards record 3, which is i=2, is deleted.
        for (int i = 0; i < 6; ++i) {
            const Status made = appendRecord(t, [&] {
                for (const Status &s : {t.replaceText("NAME", "Drink " + std::to_string(i)),
                                        t.replaceText("Z", "  104   17  230"), t.replaceInteger("CODE", i * 7),
                                        t.replaceInteger("PRICE", i), t.replaceLogical("OK", i % 2),
                                        t.replaceMemo("NOTE", std::string(std::size_t(i * 40), char('a' + i)))})
                    if (!s)
                        return s;
                return Status{};
            });
            if (!made)
                return 2;
        }
        if (!t.go(3) || !t.deleteRecord() || !t.commit())
            return 2;
    }
    // Settings files as the program writes them, every field away from its default.
    Options options;
    options.motif = 5;
    options.fontSize = 20;
    options.fontName = "Times New Roman";
    options.windowLeft = -300;
    SavedSearches searches;
    searches[3].name = "Brunch";
    searches[3].ingredients = {"Gin", "(no selection)", "Cr\xE8me", ""};
    searches[3].category = "Sour";
    const std::string configs[] = {
        encodeOptions(options),
        encodeSavedSearches(searches),
        formatCategoryLists({{"Sour", "~", "  Highball  ", ""}, {"fruity", "dry"}}),
    };

    // The valid files are read once, and each iteration starts again from these bytes.
    const std::string baseDbf = readFile(dir + "F.DBF");
    const std::string baseMemo = readFile(dir + "F.SMT");

    // The parsed layout gives the field offsets needed to size a raw record for the expression
    // test.
    std::vector<Field> fields;
    {
        Result<DbfLayout> layout = parseDbf(baseDbf.data(), baseDbf.size());
        if (!layout)
            return 2;
        fields = layout->fields;
    }

    for (unsigned long n = first; n < first + iterations; ++n) {
        // Seeds from seed and iteration alone, so one iteration can be rerun by itself; seed 1 and
        // n 5 give 1000008.
        std::mt19937 rng(std::uint32_t(seed * 1000003UL + n));
        std::string dbf = baseDbf, memo = baseMemo;
        // Targets 0 to 3 and 9 damage only the table file, 4 damages both files, and 5 to 8 damage
        // only the memo file.
        const unsigned target = rng() % 10;
        if (target < 5 || target == 9)
            mutate(dbf, rng);
        if (target >= 4 && target != 9)
            mutate(memo, rng);
        const std::string query = mutateExpression(kExpressions[rng() % 4], rng);

        // The parser and evaluator alone, on a record of random bytes.
        if (Result<Expression> e = Expression::parse(query, fields)) {
            // The buffer ends at the last field's end, so every field the expression reads lies
            // inside it.
            std::string record(std::size_t(fields.back().offset + fields.back().width), ' ');
            for (char &c : record)
                c = char(rng());
            (void)e->matches(record.data());
        }
        std::string config = configs[rng() % 3];
        mutate(config, rng);
        if (const std::string fault = fuzz::configRoundTripFault(config); !fault.empty())
            fail(fault, n);

        // Overwrites both files every iteration, so damage from the previous iteration and its
        // writes does not carry over.
        writeFile(dir + "F.DBF", dbf);
        writeFile(dir + "F.SMT", memo);
        // Half of the iterations open the table read-only, which skips the write steps.
        exercise(dir, rng() % 2 == 0, rng, query, n);
    }
    // Cleanup errors are ignored.
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    std::printf("xbase_fuzz: %lu iterations from seed %lu passed\n", iterations, seed);
    return 0;
}
