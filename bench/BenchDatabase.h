#pragma once

// Empty tables in a temporary directory for the benchmarks, opened, with
// helpers that append records; removed at the end.

#include "core/records/Database.h"
#include "core/records/Encoding.h"

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace tarvo::bench {

class BenchDatabase {
public:
    explicit BenchDatabase(const std::string &name)
        : m_dir(std::filesystem::temp_directory_path() / ("tarvo-bench-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        ok = Database::createAll(directory()).ok() && db.open(directory()).ok();
    }
    ~BenchDatabase()
    {
        (void)db.close(); // the directory goes next, whatever was left unwritten
        std::filesystem::remove_all(m_dir);
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    std::string directory() const { return m_dir.string() + "/"; }

    // Each record appended and committed; a failure clears `ok`.
    void append(const Ingredient &i)
    {
        keep(xbase::appendRecord(db.ingredients().table(), [&] { return db.ingredients().write(i); }));
    }
    void append(const Recipe &r)
    {
        keep(xbase::appendRecord(db.recipes().table(), [&] { return db.recipes().write(r, false); }));
    }

    // `ingredients` ingredients (codes from 1, random names, proof, kind and
    // home bar 1) and `recipes` recipes of two to eight random lines over
    // them, category 1; the same tables at every run.
    void generate(int ingredients, int recipes)
    {
        std::mt19937 random(42);
        for (int code = 1; code <= ingredients; ++code) {
            Ingredient i;
            i.index = code;
            i.name = "Ingredient " + std::to_string(random() % 100000) + " " + std::to_string(code);
            i.alkohol = static_cast<int>(random() % 120);
            i.kennung = static_cast<int>(random() % 5);
            i.h1 = random() % 2;
            append(i);
        }
        std::uniform_int_distribution<int> count(2, 8), code(1, ingredients), quantity(1, 12);
        for (int n = 0; n < recipes; ++n) {
            std::vector<IngredientSlot> slots(static_cast<std::size_t>(count(random)));
            for (IngredientSlot &s : slots)
                s = {code(random), quantity(random)};
            const EncodedIngredients cells = *EncodeIngredients(slots);
            Recipe r;
            r.name = "Recipe " + std::to_string(n);
            r.z = cells.z;
            r.zmenge = cells.zmenge;
            r.kat = 1;
            r.anleitung = "Shake with ice and strain into a chilled glass.";
            append(r);
        }
    }

    Database db;
    bool ok = false;

private:
    void keep(const Status &s) { ok = ok && s.ok(); }

    std::filesystem::path m_dir;
};

} // namespace tarvo::bench
