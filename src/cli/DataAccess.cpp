// The data directory of tarvo-cli and its lock-free consistent reads.
#include "cli/DataAccess.h"

#include "core/app/UserData.h"
#include "core/exchange/RecipeExchange.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/FileSetSwap.h"
#include "core/quantity/Quantity.h"
#include "core/text/LineEnds.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace tarvo::cli {

namespace {

namespace fs = std::filesystem;

// Everything a read needs; the memo files are optional for a damaged set.
const std::array<const char *, 10> kSnapshotFiles = {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT", "DE.DBF",
                                                     "DE.SMT", "BA.DBF", "BA.SMT", "KA.DAT", "OPTIONS.CFG"};
// Up to 50 rereads, 20 ms apart, so a read gives up after roughly one second of constant change.
constexpr int kSnapshotAttempts = 50;

// Resolved through /proc/self/exe; an empty string when that link cannot be read.
std::string executableDirectory()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

using Files = std::array<std::string, kSnapshotFiles.size()>;

// A file that cannot be read stays an empty string, so a missing file and an empty one look alike
// in comparisons.
Files readAll(const std::string &dir)
{
    Files files;
    for (std::size_t i = 0; i < kSnapshotFiles.size(); ++i)
        if (Result<std::string> bytes = readWholeFile(dir + kSnapshotFiles[i]); bytes)
            files[i] = std::move(*bytes);
    return files;
}

} // namespace

// XDG_CONFIG_HOME is used when set and non-empty, otherwise HOME/.config. With only HOME set, an
// installed copy reads HOME/.config/tarvo/tarvo.ini.
std::string SettingsFilePath(bool installed)
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    const char *home = std::getenv("HOME");
    const std::string base = config && *config ? config : std::string(home ? home : "") + "/.config";
    return base + (installed ? "/tarvo/tarvo.ini" : "/DORSA/Tarvo.ini");
}

// Section headers are skipped, not tracked, so keys from every section land in one list in file
// order. One pair of enclosing quotes is removed: Data = "a b" gives ("Data", "a b").
Settings ParseSettingsFile(const std::string &text)
{
    Settings settings;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = TrimmedLine(line);
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == '[' || line[0] == ';' || eq == std::string::npos)
            continue;
        std::string value = TrimmedLine(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        settings.emplace_back(TrimmedLine(line.substr(0, eq)), value);
    }
    return settings;
}

DirectorySet ResolveDataDirectories(const std::string &dataDir)
{
    // With --data, the given directory serves as the data directory and the last field, and its
    // parent is the program directory holding OWN/ and PIC/. For example, /t/DATA gives /t/,
    // /t/DATA/, /t/OWN/ and /t/PIC/.
    if (!dataDir.empty()) {
        std::error_code ec;
        const fs::path data = fs::absolute(dataDir, ec);
        const std::string program = WithSlash(data.parent_path().string());
        return DirectorySet{program, WithSlash(data.string()), program + "OWN/", program + "PIC/", WithSlash(data.string())};
    }
    const std::string exeDir = executableDirectory();
    const std::optional<std::string> shared = findSharedInstallation(exeDir, kShareFromBin);
    Settings settings;
    if (Result<std::string> text = readWholeFile(SettingsFilePath(shared.has_value())); text)
        settings = ParseSettingsFile(*text);
    // An installed copy works on the user's data, made on first use exactly
    // as the desktop program's first start makes it, so both see one set.
    if (shared)
        return resolveInstalledDirectories(settings, *shared,
                                           defaultUserDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")))
            .dirs;
    return resolveDirectories(settings, exeDir, [](const std::string &path) { return fs::is_regular_file(path); })
        .dirs;
}

Result<std::unique_ptr<ReadAccess>> ReadAccess::open(const DirectorySet &dirs)
{
    std::error_code ec;
    // Only RE.DBF is required here; the other snapshot files may be absent.
    if (!fs::exists(dirs.data + "RE.DBF", ec))
        return Error{"there are no recipe tables in " + dirs.data + " (give another directory with --data DIR)"};
    // A finished import whose files were not all moved yet is completed
    // first, unless the tables are in use (then their owner completes it).
    if (!TablesInUse(dirs.data))
        if (Status s = RecoverFileSet(dirs.data); !s)
            return Error{"an interrupted import in " + dirs.data + " cannot be completed: " + s.errorString()};

    std::unique_ptr<ReadAccess> access(new ReadAccess);
    access->m_dirs = dirs;
    // No lock is taken. The whole set is reread until two consecutive reads are byte-identical,
    // which yields one consistent set while another process may be writing. After a mismatch the
    // newer read becomes the reference.
    Files files = readAll(dirs.data);
    bool stable = false;
    for (int attempt = 0; attempt < kSnapshotAttempts && !stable; ++attempt) {
        Files again = readAll(dirs.data);
        stable = again == files;
        if (!stable) {
            files = std::move(again);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (!stable)
        return Error{"the tables in " + dirs.data + " kept changing while they were read; try again"};

    // The copy directory is named by process id and cleared first, so leftovers from an earlier
    // process with the same id are dropped.
    const fs::path copy = fs::temp_directory_path(ec) / ("tarvo-cli-" + std::to_string(::getpid()));
    fs::remove_all(copy, ec);
    fs::create_directories(copy, ec);
    access->m_copy = WithSlash(copy.string());
    // A private copy that lives as long as the command: no need to flush it.
    for (std::size_t i = 0; i < kSnapshotFiles.size(); ++i) {
        // Empty or unreadable files are not copied, so the copy lacks them just as a damaged set
        // would.
        if (files[i].empty())
            continue;
        std::ofstream copyFile(access->m_copy + kSnapshotFiles[i], std::ios::binary);
        if (!copyFile.write(files[i].data(), std::streamsize(files[i].size())))
            return Error{"cannot copy the tables for reading into " + access->m_copy};
    }
    // The database, the lists and the options are all read from the copy, so they come from the
    // same snapshot.
    access->m_db.setReadOnly(true);
    if (Status s = access->m_db.open(access->m_copy); !s)
        return Error{"cannot open the tables in " + dirs.data + ": " + s.errorString()};
    access->m_lists = readCategoryLists(access->m_copy + "KA.DAT");
    access->m_options = readOptions(access->m_copy + "OPTIONS.CFG");
    return access;
}

// Built on the first call and cached for the life of the access.
const PickLists &ReadAccess::pickLists()
{
    if (!m_pickLists) {
        m_pickLists = std::make_unique<PickLists>();
        for (PickKind kind : {PickKind::Categories, PickKind::Flavors, PickKind::Ingredients})
            RefreshPickLists(*m_pickLists, kind, m_db, m_lists);
    }
    return *m_pickLists;
}

ReadAccess::~ReadAccess()
{
    (void)m_db.close(); // reading leaves nothing to write back
    // Removes the private copy, so nothing of the snapshot outlives the command.
    std::error_code ec;
    if (!m_copy.empty())
        fs::remove_all(m_copy, ec);
}

} // namespace tarvo::cli
