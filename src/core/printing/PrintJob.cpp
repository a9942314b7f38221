// The print job: selected recipes -> records of K_D.DBF.
#include "core/printing/PrintJob.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/Progress.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace tarvo::printing {

namespace {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the job ends.
class ScratchDirectory {
public:
    // mkdtemp fills in the XXXXXX part of the pattern in place. When it fails, m_path stays empty,
    // and RunPrintJob treats that as an error.
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-print-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern + "/";
    }
    // Errors during removal are ignored through the error_code.
    ~ScratchDirectory()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    ScratchDirectory(const ScratchDirectory &) = delete;
    ScratchDirectory &operator=(const ScratchDirectory &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// Numbers are 1-based. Zero, negative numbers and numbers past the end give an empty name.
std::string nameAt(const std::vector<std::string> &list, int number)
{
    return number >= 1 && std::size_t(number) <= list.size() ? list[std::size_t(number) - 1] : std::string();
}

// Joins names[from, to) with ", ", and stops at the end of the list.
std::string joined(const std::vector<std::string> &names, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to && i < names.size(); ++i)
        text += (i > from ? ", " : "") + names[i];
    return text;
}

class JobBuilder {
public:
    JobBuilder(const PrintJobContext &context, const PrintSettings &settings)
        : m_ctx(context), m_settings(settings), m_cards(settings.layout == Layout::RecipeCards),
          m_ounces(context.options.liquidUnitFactor == kUnitsPerOunce)
    {
    }

    // The record for RE's current recipe.
    PrintRecord record()
    {
        RecipeTable &re = m_ctx.db.recipes();
        PrintRecord p;
        p.name = re.name();
        if (m_cards) {
            // An own photo is marked with a leading "-"; without one, the stored picture name is
            // used.
            p.bild = re.eigen().empty() ? re.bild() : "-" + re.eigen();
            p.s1 = nameAt(m_ctx.lists.categories, re.kat());
            p.s2 = FormatAlcohol(re.alk(), m_ctx.options.alcoholUnit, false);
            // A garnish is looked up only for a DEKO above 0. This moves the garnish table to that
            // record.
            if (re.deko() > 0 && m_ctx.db.garnishes().table().go(std::uint32_t(re.deko())))
                p.s3 = m_ctx.db.garnishes().name();
            p.s4 = nameAt(m_ctx.lists.flavors, re.gesch());
        }
        // Cards print the instructions with the comment appended under its heading, while lists
        // print only the comment.
        const bool readMemo = m_cards ? m_settings.instructions : m_settings.comments;
        bool commentFound = false;
        if (readMemo) {
            const Instructions parts = SplitInstructions(re.anleitung());
            commentFound = parts.hasComment;
            if (m_cards)
                p.memo = parts.instructions + (commentFound ? kCommentHeading + parts.comment : "");
            else
                p.memo = parts.comment;
        }
        if (m_cards || m_settings.ingredients != IngredientSummary::None)
            addIngredients(p, DecodeIngredients(re.z(), re.zmenge()));
        // A list record with a comment gets "*" as its third line. The resize creates any missing
        // lines before it as empty strings.
        if (!m_cards && commentFound) {
            p.lines.resize(3);
            p.lines[2] = "*";
        }
        return p;
    }

private:
    void addIngredients(PrintRecord &p, const std::vector<IngredientSlot> &slots)
    {
        IngredientTable &zu = m_ctx.db.ingredients();
        const bool decimal = m_ctx.options.decimalOunces != 0;
        int total = 0;
        std::vector<std::string> summary;
        // Codes without a record print with the placeholder name and no measure. They never enter
        // the summary.
        for (const IngredientSlot &slot : slots) {
            const bool found = zu.seekCode(slot.code);
            const std::string name = found ? zu.name().substr(0, 30) : kUnknownIngredientName;
            const int kind = found ? DisplayKind(zu.kennung(), m_ounces) : kMeasureNone;
            // Only liquid quantities add to the total, whether they are in cl or oz.
            if (kind == kMeasureLiquid || kind == kMeasureOunces)
                total += slot.quantity;
            if (m_cards)
                p.lines.push_back(IngredientLineText(slot.quantity, kind, name, decimal));
            else if (found && zu.wichtig() != 1 && summary.size() < 5)
                summary.push_back(name);
        }
        if (!m_cards) {
            // The first three names go on line one. FirstFive adds names four and five on a second
            // line and ends line one with a comma.
            p.lines = {joined(summary, 0, 3)};
            if (m_settings.ingredients == IngredientSummary::FirstFive && summary.size() > 3) {
                p.lines[0] += ",";
                p.lines.push_back(joined(summary, 3, 5));
            }
        }
        p.s5 = FormatTotalQuantity(total, m_ounces, decimal);
    }

    const PrintJobContext &m_ctx;
    const PrintSettings &m_settings;
    bool m_cards;
    bool m_ounces;
};

Status fillTable(const PrintJobContext &ctx, const std::vector<std::uint32_t> &recipes,
                 const PrintSettings &settings, const JobProgress &progress, bool &cancelled)
{
    xbase::Table &kd = ctx.db.print().table();
    // The print table is emptied first, so it holds only this job's records.
    if (Status s = kd.zap(); !s)
        return s;
    JobBuilder builder(ctx, settings);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // A cancel returns success with the flag set, and the records written so far stay in the
        // table.
        if (progress.cancelRequested && progress.cancelRequested()) {
            cancelled = true;
            return {};
        }
        if (!ctx.db.recipes().table().go(recipes[i]))
            return Error{"Recipe " + std::to_string(recipes[i]) + " is not in the recipe table."};
        const PrintRecord record = builder.record();
        if (Status s = kd.appendBlank(); !s)
            return s;
        // When the write fails, the pending edit is cancelled before the error is returned.
        if (Status s = ctx.db.print().write(record); !s) {
            kd.cancelEdit();
            return s;
        }
        if (Status s = kd.commit(); !s)
            return s;
        if (progress.sink && recipes.size() > kProgressThreshold)
            progress.sink->step(int(i));
    }
    return {};
}

std::vector<PrintRecord> readBack(PrintTable &table)
{
    std::vector<PrintRecord> records;
    for (table.table().goTop(); !table.table().eof(); table.table().skip())
        records.push_back(table.read());
    return records;
}

} // namespace

Result<PrintJobResult> RunPrintJob(const PrintJobContext &ctx, const std::vector<std::uint32_t> &recipes,
                                   const PrintSettings &settings, const JobProgress &progress)
{
    // In read-only mode nothing may be written into the data directory.
    std::optional<ScratchDirectory> scratch;
    // Read-only mode puts the print table in a fresh scratch directory. That directory is removed
    // when the function returns, which happens after the table is closed.
    if (ctx.db.readOnly()) {
        scratch.emplace();
        if (scratch->path().empty())
            return Error{"No temporary directory for the print table could be made."};
    }
    // The table is closed and opened again so that it is at the chosen location, where an empty
    // path is passed when not read-only.
    if (Status s = ctx.db.closePrintTable(); !s)
        return Error{s.errorString()};
    if (Status s = ctx.db.openPrintTable(scratch ? scratch->path() : std::string()); !s)
        return Error{s.errorString()};

    const bool showProgress = progress.sink && recipes.size() > kProgressThreshold;
    if (showProgress)
        progress.sink->open(kProgressHint, int(recipes.size()) - 1);
    PrintJobResult result;
    Status filled = fillTable(ctx, recipes, settings, progress, result.cancelled);
    if (showProgress)
        progress.sink->close();
    // Records are read back only when filling succeeded, including a cancelled fill.
    if (filled)
        result.records = readBack(ctx.db.print());
    // The table is closed on every path. A fill error is reported before a close error.
    const Status closed = ctx.db.closePrintTable();
    if (!filled)
        return Error{filled.errorString()};
    if (!closed)
        return Error{closed.errorString()};
    return result;
}

} // namespace tarvo::printing
