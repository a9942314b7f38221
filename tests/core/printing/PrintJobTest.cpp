// The print job (K_D.DBF per recipe, both layouts) and the text export.
#include "core/printing/PrintJob.h"
#include "core/printing/TextExport.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/Progress.h"

#include "../rules/RulesFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace tarvo;
using namespace tarvo::printing;
using tarvo::testing::FixtureDatabase;
using tarvo::testing::TempDir;

namespace tarvo {
// Readable failures: the record as its fields.
void PrintTo(const PrintRecord &r, std::ostream *os)
{
    *os << ::testing::PrintToString(std::vector<std::string>{r.name, r.bild, r.s1, r.s2, r.s3, r.s4, r.s5, r.memo})
        << " lines " << ::testing::PrintToString(r.lines);
}
} // namespace tarvo

namespace {

// Builds a string of code cells, one per value, for the recipes set up below.
std::string cells(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += CodeCell(v);
    return s;
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument picks the measure: 0 prints in ounces, 1 as g, 2 as pieces, 3 as name
        // only and 4 as dash, as the expected lines show.
        f.addIngredient(101, "Rum", 80, 0);
        f.addIngredient(102, "Pineapple juice", 0, 0);
        f.addIngredient(103, "Coconut cream", 0, 0);
        f.addIngredient(104, "Sugar", 0, 1);
        f.addIngredient(105, "Cherry", 0, 2);
        f.addIngredient(106, "Ice", 0, 3);
        f.addIngredient(107, "Bitters", 90, 4);
        // The flag set on this ingredient keeps it out of bar-menu summaries, so Six lists Rum and
        // then Pineapple juice.
        const int cacao = f.addIngredient(108, "Cr\xE8me de cacao", 50, 0);
        xbase::Table &zu = f.db.ingredients().table();
        ASSERT_TRUE(zu.go(std::uint32_t(cacao)));
        ASSERT_TRUE(zu.replaceInteger(zu::WICHTIG, 1));
        ASSERT_TRUE(zu.commit());
        // The one garnish is record 1, which Colada's deko points to.
        f.addEntry(f.db.garnishes(), "Pineapple slice");

        // Its liquids total 6 + 12 + 5 = 23 quarter ounces, 5.75 oz. or 23 cl with a unit factor
        // of 1; kat 2 and gesch 1 pick Tropical and sweet.
        Recipe colada;
        colada.name = "Pi\xF1" "a Colada";
        colada.z = cells({101, 102, 103});
        colada.zmenge = cells({6, 12, 5});
        colada.kat = 2;
        colada.gesch = 1;
        colada.deko = 1;
        colada.alk = 24;
        colada.eigen = "MYPIC";
        colada.anleitung = JoinInstructions("Blend with ice.\r\nServe.", "Sweet.");
        colada_ = f.addRecipe(colada);

        // Code 999 has no ingredient and Ice has quantity 0; with no liquid the amount prints as a
        // bare oz., and its own bild value is printed as stored.
        Recipe mystery;
        mystery.name = "Mystery";
        mystery.z = cells({999, 104, 106});
        mystery.zmenge = cells({2, 10, 0});
        mystery.kat = 1;
        mystery.alk = 0;
        mystery.bild = "523";
        mystery_ = f.addRecipe(mystery);

        // Seven lines, more than a bar menu shows: four liquids of 4 give 16 quarters, 4 oz., and
        // the dash of Bitters adds nothing to it.
        Recipe six;
        six.name = "Six";
        six.z = cells({101, 108, 102, 103, 104, 105, 107});
        six.zmenge = cells({4, 4, 4, 4, 5, 2, 3});
        six.kat = 1;
        six.anleitung = "Shake.";
        six_ = f.addRecipe(six);

        // Twenty lines, each a quarter ounce of Rum, fill every line column of the print table.
        Recipe twenty;
        twenty.name = "Twenty";
        for (int i = 0; i < 20; ++i) {
            twenty.z += CodeCell(101);
            twenty.zmenge += CodeCell(1);
        }
        twenty.kat = 1;
        twenty_ = f.addRecipe(twenty);
    }

    // Each run builds the job from the current lists, options and settings, so a test can change
    // them between runs.
    Result<PrintJobResult> run(const std::vector<std::uint32_t> &selection, const JobProgress &progress = {})
    {
        return RunPrintJob({f.db, lists, options}, selection, settings, progress);
    }

    PrintSettings barMenu(IngredientSummary summary, bool comments)
    {
        PrintSettings s;
        s.layout = Layout::BarMenu;
        s.ingredients = summary;
        s.comments = comments;
        return s;
    }

    FixtureDatabase f;
    // Category positions are one-based against these lists: kat 2 prints Tropical and kat 1 Short
    // drinks.
    CategoryLists lists{{"Short drinks", "Tropical"}, {"sweet", "sour"}};
    Options options; // ounces, fractions, proof
    PrintSettings settings;
    std::uint32_t colada_ = 0, mystery_ = 0, six_ = 0, twenty_ = 0;
};

// The five values are padded with empty strings, so cases may list fewer.
PrintRecord record(std::string name, std::string bild, std::vector<std::string> s, std::vector<std::string> lines,
                   std::string memo)
{
    s.resize(5);
    return {std::move(name), std::move(bild), s[0], s[1], s[2], s[3], s[4], std::move(lines), std::move(memo)};
}

// Colada's instructions and comment as the recipe card prints them, the comment under its own
// label.
const std::string kColadaMemo = "Blend with ice.\r\nServe.\r\n\r\nComment: \r\nSweet.";

// The records read back through the engine from K_D.DBF in `dir`.
std::vector<PrintRecord> readPrintTable(const std::string &dir)
{
    // Opens K_D.DBF read-only through a separate environment, so the check sees what the file
    // holds rather than the job's returned records.
    xbase::Environment env;
    xbase::Table table(env);
    PrintTable view(table);
    table.setDirectory(dir);
    table.setTableName("K_D.DBF");
    table.setReadOnly(true);
    EXPECT_TRUE(table.open());
    EXPECT_TRUE(view.bind());
    std::vector<PrintRecord> out;
    for (table.goTop(); !table.eof(); table.skip())
        out.push_back(view.read());
    return out;
}

// The same through python3-dbfread: one line per record, fields separated by
// 0x1F, in the order NAME BILD S1..S5 MEMO Z1..Z20, values trimmed.
std::vector<std::vector<std::string>> readWithDbfread(const std::string &dir)
{
    // The .SMT memo file is copied to the .FPT name dbfread reads, replacing the copy made for an
    // earlier case.
    std::filesystem::copy_file(dir + "K_D.SMT", dir + "K_D.FPT", std::filesystem::copy_options::overwrite_existing);
    const std::string script =
        "import dbfread,sys\n"
        "t=dbfread.DBF(sys.argv[1]+'K_D.DBF',encoding='latin-1',char_decode_errors='strict')\n"
        "names=['NAME','BILD','S1','S2','S3','S4','S5','MEMO']+['Z%d'%i for i in range(1,21)]\n"
        "for r in t:\n"
        "  v=[(r[n] or '').strip(' ') if n!='MEMO' else (r[n] or '') for n in names]\n"
        "  sys.stdout.buffer.write('\\x1f'.join(v).replace('\\r','\\x1d').replace('\\n','\\x1c').encode('latin-1')+b'\\n')\n";
    // The script goes to a file rather than the command line, which keeps its quotes and escapes
    // away from the shell.
    const std::string scriptPath = dir + "read.py";
    std::ofstream(scriptPath, std::ios::binary) << script;
    std::FILE *p = ::popen(("/usr/bin/python3 " + scriptPath + " " + dir).c_str(), "r");
    EXPECT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    // Reads until fread returns 0; when popen failed, the loop never runs.
    for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(p ? ::pclose(p) : -1, 0) << out;
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    // Each output line is one record: 0x1F starts a new field, and 0x1D and 0x1C are turned back
    // into the CR and LF the script replaced.
    for (std::size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::vector<std::string> row(1);
        for (char c : out.substr(start, nl - start)) {
            if (c == '\x1f')
                row.emplace_back();
            else
                row.back().push_back(c == '\x1d' ? '\r' : c == '\x1c' ? '\n' : c);
        }
        rows.push_back(row);
    }
    return rows;
}

// Lays a record out in dbfread's column order, padding the lines to twenty columns.
std::vector<std::string> asRow(const PrintRecord &r)
{
    std::vector<std::string> row = {r.name, r.bild, r.s1, r.s2, r.s3, r.s4, r.s5, r.memo};
    for (std::size_t i = 0; i < 20; ++i)
        row.push_back(i < r.lines.size() ? r.lines[i] : "");
    return row;
}

TEST_F(PrintJobTest, FillsThePrintTableForEitherLayout)
{
    std::vector<std::string> twentyLines(20, "\xBC oz.  Rum");
    // Cards fill every field with one line per ingredient, an unknown code as a notice line; bar
    // menus leave all but the amount empty and join names three to a line, with a trailing comma
    // on a continued line, skipping unknown codes and stopping after five or three. With comments
    // on, a recipe that has one gets a * in its third line and the bare comment as memo.
    struct Case {
        std::string what;
        PrintSettings settings;
        std::vector<PrintRecord> expected; // colada, mystery, six, twenty
    } cases[] = {
        {"recipe cards",
         PrintSettings{},
         {record("Pi\xF1" "a Colada", "-MYPIC", {"Tropical", "24 pr.", "Pineapple slice", "sweet", "5\xBE oz."},
                 {"1\xBD oz.  Rum", "3 oz.  Pineapple juice", "1\xBC oz.  Coconut cream"}, kColadaMemo),
          record("Mystery", "523", {"Short drinks", "0 pr.", "", "", "oz."},
                 {"not in the database!", "10 g  Sugar", "Ice"}, ""),
          record("Six", "e", {"Short drinks", "0 pr.", "", "", "4 oz."},
                 {"1 oz.  Rum", "1 oz.  Cr\xE8me de cacao", "1 oz.  Pineapple juice", "1 oz.  Coconut cream",
                  "5 g  Sugar", "2   Cherry", "3 dash  Bitters"},
                 "Shake."),
          record("Twenty", "e", {"Short drinks", "0 pr.", "", "", "5 oz."}, twentyLines, "")}},
        {"bar menu, first five, comments",
         barMenu(IngredientSummary::FirstFive, true),
         {record("Pi\xF1" "a Colada", "", {"", "", "", "", "5\xBE oz."},
                 {"Rum, Pineapple juice, Coconut cream", "", "*"}, "Sweet."),
          record("Mystery", "", {"", "", "", "", "oz."}, {"Sugar, Ice"}, ""),
          record("Six", "", {"", "", "", "", "4 oz."},
                 {"Rum, Pineapple juice, Coconut cream,", "Sugar, Cherry"}, ""),
          record("Twenty", "", {"", "", "", "", "5 oz."}, {"Rum, Rum, Rum,", "Rum, Rum"}, "")}},
        {"bar menu, first three, no comments",
         barMenu(IngredientSummary::FirstThree, false),
         {record("Pi\xF1" "a Colada", "", {"", "", "", "", "5\xBE oz."}, {"Rum, Pineapple juice, Coconut cream"}, ""),
          record("Mystery", "", {"", "", "", "", "oz."}, {"Sugar, Ice"}, ""),
          record("Six", "", {"", "", "", "", "4 oz."}, {"Rum, Pineapple juice, Coconut cream"}, ""),
          record("Twenty", "", {"", "", "", "", "5 oz."}, {"Rum, Rum, Rum"}, "")}},
        {"bar menu, no ingredients, comments",
         barMenu(IngredientSummary::None, true),
         {record("Pi\xF1" "a Colada", "", {}, {"", "", "*"}, "Sweet."), record("Mystery", "", {}, {}, ""),
          record("Six", "", {}, {}, ""), record("Twenty", "", {}, {}, "")}},
    };
    // The same four recipes run under each settings value, so each job must replace the records of
    // the one before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings = c.settings;
        const Result<PrintJobResult> result = run({colada_, mystery_, six_, twenty_});
        ASSERT_TRUE(result) << result.errorString();
        EXPECT_FALSE(result->cancelled);
        // The returned records, the engine's read-back and dbfread's read-back must all agree.
        EXPECT_EQ(result->records, c.expected);
        EXPECT_EQ(readPrintTable(f.dir.dir()), c.expected);
        std::vector<std::vector<std::string>> expectedRows;
        for (const PrintRecord &r : c.expected)
            expectedRows.push_back(asRow(r));
        EXPECT_EQ(readWithDbfread(f.dir.dir()), expectedRows);
    }
}

TEST_F(PrintJobTest, CentilitresPercentAndDecimalOunces)
{
    options.liquidUnitFactor = 1;
    options.alcoholUnit = kAlcoholPercent;
    Result<PrintJobResult> r = run({colada_});
    ASSERT_TRUE(r);
    // With a unit factor of 1 the 23 units print as cl, and percent halves the proof value 24 to
    // 12.
    EXPECT_EQ(r->records[0].s5, "23 cl");
    EXPECT_EQ(r->records[0].s2, "12%");
    EXPECT_EQ(r->records[0].lines[0], "6 cl  Rum");
    // Back to quarter ounces with decimals: 23 / 4 gives 5.75 and Rum's 6 gives 1.5.
    options.liquidUnitFactor = 4;
    options.decimalOunces = 1;
    r = run({colada_});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->records[0].s5, "5.75 oz.");
    EXPECT_EQ(r->records[0].lines[0], "1.5 oz.  Rum");
}

TEST_F(PrintJobTest, SelectionOrderRepeatsAndInstructionsSwitch)
{
    settings.instructions = false;
    // Records follow the selection order, and a recipe selected twice prints twice.
    const Result<PrintJobResult> r = run({six_, colada_, six_});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->records.size(), 3u);
    EXPECT_EQ(r->records[0].name, "Six");
    EXPECT_EQ(r->records[1].name, "Pi\xF1" "a Colada");
    EXPECT_EQ(r->records[2].name, "Six");
    // With instructions off no memo is written, not even Colada's comment.
    for (const PrintRecord &p : r->records)
        EXPECT_EQ(p.memo, "");
    // The next job replaces the table's records.
    ASSERT_TRUE(run({mystery_}));
    EXPECT_EQ(readPrintTable(f.dir.dir()).size(), 1u);
}

// Records each call so the test can see whether, how often and with which numbers the progress was
// shown.
class CountingProgress final : public ProgressSink {
public:
    void open(const std::string &hint, int total) override { opened.push_back(hint + " " + std::to_string(total)); }
    void step(int position) override { steps.push_back(position); }
    void close() override { ++closed; }
    std::vector<std::string> opened;
    std::vector<int> steps;
    int closed = 0;
};

TEST_F(PrintJobTest, ProgressFromElevenRecipesAndCancel)
{
    CountingProgress ten;
    // Ten recipes are too few to open the progress at all.
    ASSERT_TRUE(run(std::vector<std::uint32_t>(10, six_), {&ten, {}}));
    EXPECT_TRUE(ten.opened.empty());
    EXPECT_TRUE(ten.steps.empty());

    CountingProgress eleven;
    // Eleven recipes open it once with a total of 10, one less than the count, and step eleven
    // times up to that total.
    ASSERT_TRUE(run(std::vector<std::uint32_t>(11, six_), {&eleven, {}}));
    EXPECT_EQ(eleven.opened, std::vector<std::string>{"Processing printout... 10"});
    EXPECT_EQ(eleven.steps.size(), 11u);
    EXPECT_EQ(eleven.steps.back(), 10);
    EXPECT_EQ(eleven.closed, 1);

    CountingProgress cancelled;
    int asked = 0;
    // The cancel check returns true from its 251st call, after 250 records were made; the result
    // is still a success, only marked cancelled.
    const Result<PrintJobResult> r =
        run(std::vector<std::uint32_t>(600, six_), {&cancelled, [&] { return ++asked > 250; }});
    ASSERT_TRUE(r) << r.errorString();
    EXPECT_TRUE(r->cancelled);
    EXPECT_EQ(r->records.size(), 250u);
    EXPECT_EQ(cancelled.closed, 1);
    EXPECT_FALSE(f.db.print().table().isOpen());
    // The table is free for the next job.
    EXPECT_TRUE(run({six_}));
}

TEST_F(PrintJobTest, ReadOnlyModeBuildsTheTableOutsideTheDataDirectory)
{
    const std::string kd = f.dir.dir() + "K_D.DBF";
    // The file's bytes and the count of directory entries are taken before the run, to show the
    // read-only job writes nothing in the data directory.
    const std::string before = TempDir::read(kd);
    ASSERT_TRUE(f.db.close());
    f.db.setReadOnly(true);
    ASSERT_TRUE(f.db.open(f.dir.dir()));
    const auto filesBefore = std::distance(std::filesystem::directory_iterator(f.dir.dir()), {});

    const Result<PrintJobResult> r = run({colada_, mystery_});
    ASSERT_TRUE(r) << r.errorString();
    ASSERT_EQ(r->records.size(), 2u);
    // The records are complete even though the print table was built elsewhere.
    EXPECT_EQ(r->records[0].memo, kColadaMemo);
    EXPECT_EQ(TempDir::read(kd), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir.dir()), {}), filesBefore);
    EXPECT_FALSE(f.db.print().table().isOpen());
}

TEST_F(PrintJobTest, UnknownRecordNumberIsAnError)
{
    // Record 77 does not exist; the error names it, and the table is closed despite the failure
    // midway.
    const Result<PrintJobResult> r = run({colada_, 77});
    ASSERT_FALSE(r);
    EXPECT_NE(r.errorString().find("77"), std::string::npos);
    EXPECT_FALSE(f.db.print().table().isOpen());
}

TEST_F(PrintJobTest, TextExportListsEveryRecordAsItsLines)
{
    Result<PrintJobResult> cards = run({colada_, mystery_});
    ASSERT_TRUE(cards);
    // Card export writes the name, the lines, each non-empty summary field under its label, the
    // bild value and the memo, with CR LF line ends and a blank line after each record; Mystery's
    // empty garnish and flavor leave no line.
    EXPECT_EQ(FormatTextExport(cards->records),
              "Pi\xF1" "a Colada\r\n1\xBD oz.  Rum\r\n3 oz.  Pineapple juice\r\n1\xBC oz.  Coconut cream\r\n"
              "Category: Tropical\r\nAlcohol content: 24 pr.\r\nGarnish: Pineapple slice\r\nFlavor: sweet\r\n"
              "Quantity: 5\xBE oz.\r\nPhoto-bitmap: -MYPIC\r\n"
              "Blend with ice.\r\nServe.\r\n\r\nComment: \r\nSweet.\r\n\r\n"
              "Mystery\r\nnot in the database!\r\n10 g  Sugar\r\nIce\r\nCategory: Short drinks\r\n"
              "Alcohol content: 0 pr.\r\nQuantity: oz.\r\nPhoto-bitmap: 523\r\n\r\n");

    settings = barMenu(IngredientSummary::FirstFive, true);
    Result<PrintJobResult> menu = run({six_, colada_});
    ASSERT_TRUE(menu);
    // A bar-menu record exports only its name, lines, amount and memo, and Colada's empty second
    // line is skipped.
    EXPECT_EQ(FormatTextExport(menu->records),
              "Six\r\nRum, Pineapple juice, Coconut cream,\r\nSugar, Cherry\r\nQuantity: 4 oz.\r\n\r\n"
              "Pi\xF1" "a Colada\r\nRum, Pineapple juice, Coconut cream\r\n*\r\nQuantity: 5\xBE oz.\r\nSweet.\r\n\r\n");
    EXPECT_EQ(FormatTextExport({}), "");
}

TEST(TextExportTest, WritesWholeFilesOrNothing)
{
    TempDir dir;
    const std::vector<PrintRecord> records = {record("A", "", {}, {"x"}, "")};
    const std::string path = dir.dir() + "Tarvo.txt";
    // The old, longer contents must vanish completely, not only be overwritten at the start.
    dir.write("Tarvo.txt", "old contents that are longer");
    ASSERT_TRUE(WriteTextExport(path, records));
    EXPECT_EQ(TempDir::read(path), "A\r\nx\r\n\r\n");
    // The done message shows the path upper-cased, followed by CR and the text.
    EXPECT_EQ(TextExportDoneMessage("/tmp/Tarvo.txt"), "/TMP/TARVO.TXT\rhas been created.");

    // One path lies in a folder that does not exist and the other is itself a folder; both must
    // fail with a message.
    for (const std::string &bad : {dir.dir() + "missing/Tarvo.txt", dir.dir() + "folder"}) {
        SCOPED_TRACE(bad);
        std::filesystem::create_directories(dir.dir() + "folder");
        const Status s = WriteTextExport(bad, records);
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.errorString().empty());
    }
    // Nothing but the one written file and the folder is left behind.
    std::vector<std::string> names;
    // Listing the directory afterwards catches any temporary file a failed write left behind.
    for (const auto &e : std::filesystem::directory_iterator(dir.dir()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Tarvo.txt", "folder"}));
}

} // namespace
