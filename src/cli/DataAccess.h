// The data directory of tarvo-cli and its lock-free consistent reads of the tables.
#pragma once

#include "core/Result.h"
#include "core/app/Directories.h"
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/records/Database.h"
#include "core/rules/PickLists.h"

#include <memory>
#include <string>

// Where tarvo-cli finds its data, and how it reads them without getting in
// the desktop program's way.
namespace tarvo::cli {

// The installation settings the desktop program keeps (an INI file standing
// in for the registry): $XDG_CONFIG_HOME/DORSA/Tarvo.ini, or ~/.config/...;
// an installed copy keeps them in tarvo/tarvo.ini there.
std::string SettingsFilePath(bool installed);
// The name=value lines of such a file; quoted values lose their quotes.
Settings ParseSettingsFile(const std::string &text);

// The desktop program's directory set, found the same way (without writing
// the settings back; an installed copy's first use makes the user's data
// folder as the program's first start does); with `dataDir` given, that
// directory and its siblings.
DirectorySet ResolveDataDirectories(const std::string &dataDir);

// A consistent copy of the tables, read without taking their locks, so that
// the desktop program may run (and write) meanwhile: the files are read
// until two passes in a row give the same bytes, and the copy is opened.
class ReadAccess {
public:
    static Result<std::unique_ptr<ReadAccess>> open(const DirectorySet &dirs);
    ~ReadAccess();

    Database &database() { return m_db; }
    const CategoryLists &lists() const { return m_lists; }
    const Options &options() const { return m_options; }
    const DirectorySet &dirs() const { return m_dirs; }
    // The choice lists and home bars, built from the copy on first use.
    const PickLists &pickLists();

private:
    ReadAccess() = default;
    Database m_db;
    CategoryLists m_lists;
    Options m_options;
    DirectorySet m_dirs;
    std::string m_copy;
    std::unique_ptr<PickLists> m_pickLists;
};

} // namespace tarvo::cli
