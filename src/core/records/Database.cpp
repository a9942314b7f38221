// The data module: opening, closing and creating the program's tables.
#include "core/records/Database.h"

#include "core/fs/FileSetSwap.h"

#include <filesystem>

namespace tarvo {

Database::Database()
    : m_re(m_environment), m_zu(m_environment), m_de(m_environment), m_ba(m_environment),
      m_kd(m_environment), m_recipes(m_re), m_ingredients(m_zu), m_garnishes(m_de),
      m_dictionary(m_ba), m_print(m_kd)
{
    m_environment.setShowDeleted(false);
}

Database::~Database()
{
    (void)close(); // too late to tell anyone: callers that care close() first
}

Status Database::openTable(xbase::Table &table, TableId id, BoundTable &view, const std::string &directory,
                           bool readOnly)
{
    table.setDirectory(directory);
    table.setTableName(tableName(id));
    table.setReadOnly(readOnly);
    if (id == TableId::Recipes)
        table.setPassword(kRecipeTablePassword);
    if (Status s = table.open(); !s)
        return s;
    if (Status s = view.bind(); !s) {
        (void)table.close(); // nothing was written; the missing field is the reason
        return s;
    }
    return {};
}

Status Database::open(const std::string &dataDirectory)
{
    if (Status s = close(); !s)
        return s;
    m_directory = dataDirectory;
    // An import cut short after its point of no return is completed first,
    // so the tables are never a mix of old and new files; when that fails
    // they are not opened at all.
    Status s;
    if (!m_readOnly && !dataDirectory.empty())
        s = RecoverFileSet(dataDirectory);
    if (s)
        s = openTable(m_re, TableId::Recipes, m_recipes, m_directory, m_readOnly);
    if (s)
        s = openTable(m_zu, TableId::Ingredients, m_ingredients, m_directory, m_readOnly);
    if (s)
        s = openTable(m_de, TableId::Garnishes, m_garnishes, m_directory, m_readOnly);
    if (s)
        s = openTable(m_ba, TableId::Dictionary, m_dictionary, m_directory, m_readOnly);
    if (s)
        s = m_zu.buildIndexTag(zu::IndexTag, zu::INDEX);
    if (s)
        s = m_zu.setOrder(m_zu.tagNumber(zu::IndexTag));
    if (!s) {
        (void)close(); // the reason the open failed is the one to report
        return s;
    }
    m_zu.goTop();
    return {};
}

std::vector<std::string> Database::damage() const
{
    std::vector<std::string> reasons;
    for (const xbase::Table *t : {&m_re, &m_zu, &m_de, &m_ba})
        if (t->isOpen() && !t->damage().empty())
            reasons.push_back(t->damage());
    return reasons;
}

Status Database::close()
{
    Status result;
    for (xbase::Table *t : {&m_kd, &m_ba, &m_de, &m_zu, &m_re})
        if (Status s = t->close(); !s && result)
            result = s;
    return result;
}

Status Database::openPrintTable(const std::string &directory)
{
    if (m_kd.isOpen())
        return {};
    const std::string dir = directory.empty() ? m_directory : directory;
    const bool readOnly = m_readOnly && dir == m_directory;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::path(dir) / tableName(TableId::Print);
    if (!std::filesystem::exists(path, ec))
        if (Status s = createTable(dir, TableId::Print); !s)
            return s;
    return openTable(m_kd, TableId::Print, m_print, dir, readOnly);
}

Status Database::closePrintTable()
{
    return m_kd.close();
}

Status Database::createAll(const std::string &dataDirectory)
{
    for (TableId id : {TableId::Recipes, TableId::Ingredients, TableId::Garnishes,
                       TableId::Dictionary, TableId::Print})
        if (Status s = createTable(dataDirectory, id); !s)
            return s;
    return {};
}

} // namespace tarvo
