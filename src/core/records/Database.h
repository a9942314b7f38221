// The data module: the environment and the tables the whole program shares.
#pragma once

#include "core/Result.h"
#include "core/records/Tables.h"
#include "core/xbase/Table.h"

#include <string>
#include <vector>

namespace tarvo {

// The data module: the environment and the table objects every part of the
// program shares for the whole run. RE, ZU, DE and BA stay open between
// open() and close(); the print table K_D.DBF is opened by each print job.
class Database {
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Applies to the tables opened afterwards.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }

    // Opens RE (with its password), ZU, DE and BA in the data directory,
    // exclusively, deleted records hidden; builds ZU's tag "INDEX" and makes
    // it the current order. On failure nothing stays open.
    Status open(const std::string &dataDirectory);
    // Commits pending changes and closes every table.
    Status close();
    bool isOpen() const { return m_re.isOpen(); }
    // What is damaged in the open tables, one reason per table; such a table
    // reads what it can and refuses changes.
    std::vector<std::string> damage() const;
    const std::string &dataDirectory() const { return m_directory; }

    // Opens K_D.DBF in `directory` (empty: the data directory), creating it
    // when it is missing. A directory other than the data directory is
    // opened for writing even in read-only mode (a print job's scratch copy).
    Status openPrintTable(const std::string &directory = {});
    Status closePrintTable();

    xbase::Environment &environment() { return m_environment; }
    RecipeTable &recipes() { return m_recipes; }
    IngredientTable &ingredients() { return m_ingredients; }
    EntryTable &garnishes() { return m_garnishes; }
    EntryTable &dictionary() { return m_dictionary; }
    PrintTable &print() { return m_print; }

    // Creates empty RE, ZU, DE, BA and K_D.DBF in the directory.
    static Status createAll(const std::string &dataDirectory);

private:
    Status openTable(xbase::Table &table, TableId id, BoundTable &view, const std::string &directory,
                     bool readOnly);

    xbase::Environment m_environment;
    xbase::Table m_re;
    xbase::Table m_zu;
    xbase::Table m_de;
    xbase::Table m_ba;
    xbase::Table m_kd;
    RecipeTable m_recipes;
    IngredientTable m_ingredients;
    EntryTable m_garnishes;
    EntryTable m_dictionary;
    PrintTable m_print;
    std::string m_directory;
    bool m_readOnly = false;
};

} // namespace tarvo
