#pragma once

// Empty tables in a temporary directory for the benchmarks, opened, with
// helpers that append records; removed at the end.

#include "core/records/Database.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tarvo::bench {

class BenchDatabase {
public:
    explicit BenchDatabase(const std::string &name)
        : m_dir(std::filesystem::temp_directory_path() / ("tarvo-bench-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        Database::createAll(directory());
        ok = db.open(directory()).ok();
    }
    ~BenchDatabase()
    {
        db.close();
        std::filesystem::remove_all(m_dir);
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    std::string directory() const { return m_dir.string() + "/"; }

    void append(const Ingredient &i)
    {
        db.ingredients().table().appendBlank();
        db.ingredients().write(i);
        db.ingredients().table().commit();
    }
    void append(const Recipe &r)
    {
        db.recipes().table().appendBlank();
        db.recipes().write(r, false);
        db.recipes().table().commit();
    }

    Database db;
    bool ok = false;

private:
    std::filesystem::path m_dir;
};

} // namespace tarvo::bench
