// The files of a backup set, the chooser's refusals and the checks that a
// set (or a copy of one) is whole.
#include "core/backup/BackupSet.h"

#include "core/config/CategoryLists.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/FileCopy.h"
#include "core/quantity/Quantity.h"
#include "core/records/Tables.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <stdlib.h>

namespace tarvo::backup {

namespace fs = std::filesystem;

namespace {

const std::string kCategoryFile = "KA.DAT";
// The tables checkSet and compareSets inspect, in this order. Their files appear in setFiles.
const std::vector<std::string> kTableBases = {"RE", "ZU", "DE"};

// Binds the typed view that knows which fields the program needs of a table.
Status bindView(const std::string &base, xbase::Table &table)
{
    // Any base other than RE or ZU binds as an entry table. The callers pass only the names of
    // kTableBases.
    if (base == "RE")
        return RecipeTable(table).bind();
    if (base == "ZU")
        return IngredientTable(table).bind();
    return EntryTable(table).bind();
}

bool sameFolder(const std::string &a, const std::string &b)
{
    std::error_code ea, eb;
    // canonical resolves links and ".." and fails on a missing path. A failure on either side
    // counts as "not the same folder".
    const fs::path ca = fs::canonical(a, ea);
    const fs::path cb = fs::canonical(b, eb);
    return !ea && !eb && ca == cb;
}

Status checkCategoryFile(const std::string &path)
{
    Result<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return Error{bytes.errorString()};
    // An empty file, or one holding a NUL byte, is refused before parsing.
    if (bytes->empty())
        return Error{path + " is empty."};
    if (bytes->find('\0') != std::string::npos)
        return Error{path + " is not a text file."};
    const CategoryLists lists = parseCategoryLists(*bytes);
    // The limit is checked on the parsed lists, so a file the parser accepts can still be refused
    // when one list is too long.
    if (lists.categories.size() > kMaxCategoryListEntries || lists.flavors.size() > kMaxCategoryListEntries)
        return Error{path + " holds more than " + std::to_string(kMaxCategoryListEntries)
                     + " entries in one list."};
    return {};
}

} // namespace

const std::vector<std::string> &setFiles()
{
    // Copy, comparison and swap all walk this order. The function-local static is built once, on
    // the first call.
    static const std::vector<std::string> files = {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT",
                                                   "DE.DBF", "DE.SMT", kCategoryFile};
    return files;
}

std::string refuseBackupTarget(const std::string &dir, const std::string &dataDir)
{
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec))
        return kDirectoryRefused;
    const fs::path canonical = fs::canonical(dir, ec);
    // A folder whose canonical path is its own root, such as "/", gets its own message. If
    // canonical fails, this test is skipped.
    if (!ec && canonical == canonical.root_path())
        return kRootRefused;
    // A folder holding DEFAULT.BMP is refused with the same message as the data folder itself.
    if (sameFolder(dir, dataDir) || fs::exists(fs::path(dir) / "DEFAULT.BMP", ec))
        return kDirectoryRefused;
    return {};
}

std::string refuseRestoreSource(const std::string &dir)
{
    std::error_code ec;
    // Only the marker's presence is tested. Whether the files are whole is left to checkSet.
    if (dir.empty() || !fs::is_regular_file(fs::path(dir) / kMarkerName, ec))
        return kNoSetFound;
    return {};
}

Result<TableFacts> inspectTable(const std::string &dir, const std::string &base)
{
    xbase::Environment environment;
    xbase::Table table(environment);
    table.setDirectory(WithSlash(dir));
    table.setTableName(base);
    table.setReadOnly(true);
    if (Status s = table.open(); !s)
        return Error{s.errorString()};
    if (Status s = bindView(base, table); !s)
        return Error{s.errorString()};
    TableFacts facts;
    facts.records = table.recordCount();
    facts.declared = table.declaredCount();
    facts.damage = table.damage();
    std::vector<int> memoFields;
    for (std::size_t i = 0; i < table.fields().size(); ++i)
        if (table.fields()[i].type == xbase::FieldType::Memo)
            memoFields.push_back(int(i));
    // Record numbers start at 1. Each record is selected with go before its memos are read.
    for (std::uint32_t r = 1; r <= facts.records; ++r) {
        table.go(r);
        for (int field : memoFields)
            if (!table.getMemo(field)) {
                if (facts.badMemos++ == 0)
                    facts.firstBadMemo = r;
                break;
            }
    }
    return facts;
}

Status checkSet(const std::string &dir)
{
    const std::string folder = WithSlash(dir);
    std::error_code ec;
    for (const std::string &file : setFiles())
        if (!fs::is_regular_file(folder + file, ec))
            return Error{folder + file + " is missing."};
    for (const std::string &base : kTableBases) {
        Result<TableFacts> facts = inspectTable(folder, base);
        if (!facts)
            return Error{facts.errorString()};
        // Fewer records than declared means truncation, e.g. 120 present of 150 declared.
        if (facts->records < facts->declared)
            return Error{folder + base + ".DBF is cut short: it holds " + std::to_string(facts->records) + " of the "
                         + std::to_string(facts->declared) + " records its header names."};
        if (facts->badMemos > 0)
            return Error{folder + base + ".SMT is damaged: the memo of record " + std::to_string(facts->firstBadMemo)
                         + " cannot be read."};
        // damage carries the engine's own message, here prefixed with the folder.
        if (!facts->damage.empty())
            return Error{folder + facts->damage};
    }
    return checkCategoryFile(folder + kCategoryFile);
}

Status compareSets(const std::string &originalDir, const std::string &copyDir)
{
    const std::string original = WithSlash(originalDir);
    const std::string copy = WithSlash(copyDir);
    const auto differs = [&](const std::string &file) {
        return Error{copy + file + " does not match " + original + file + "."};
    };
    for (const std::string &file : setFiles()) {
        std::error_code eo, ec;
        // Sizes are a cheap first check that catches a short copy before any table is opened. A
        // size that cannot be read counts as a mismatch.
        const auto a = fs::file_size(original + file, eo);
        const auto b = fs::file_size(copy + file, ec);
        if (eo || ec || a != b)
            return differs(file);
    }
    for (const std::string &base : kTableBases) {
        Result<TableFacts> a = inspectTable(original, base);
        if (!a)
            return Error{a.errorString()};
        Result<TableFacts> b = inspectTable(copy, base);
        if (!b)
            return Error{b.errorString()};
        // Every field of TableFacts is compared, so a different damage text or bad-memo count is
        // also a mismatch.
        if (!(*a == *b))
            return differs(base + ".DBF");
    }
    Result<std::string> a = readWholeFile(original + kCategoryFile);
    Result<std::string> b = readWholeFile(copy + kCategoryFile);
    // KA.DAT is compared byte for byte. A read failure on either side is reported as a mismatch,
    // not as the read error.
    if (!a || !b || *a != *b)
        return differs(kCategoryFile);
    return {};
}

void removeFolder(const std::string &path)
{
    std::error_code ec;
    fs::remove_all(path, ec);
}

Result<std::string> makeTemporaryFolder(const std::string &parent, const std::string &prefix)
{
    std::string name = WithSlash(parent) + prefix + "XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the folder
    // for its owner only.
    if (!::mkdtemp(name.data()))
        return Error{"Cannot create a folder in " + parent + ": " + std::strerror(errno)};
    // The trailing "/" lets callers append file names. Restore strips it to add its ready suffix.
    return name + "/";
}

Status copySetFiles(const std::string &fromDir, const std::string &toDir)
{
    for (const std::string &file : setFiles())
        if (Status s = copyFile(WithSlash(fromDir) + file, WithSlash(toDir) + file); !s)
            return s;
    return {};
}

} // namespace tarvo::backup
