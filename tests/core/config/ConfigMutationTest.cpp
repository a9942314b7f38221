// Tests of the settings-file readers on damaged files: no crash, consistent values.
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/config/SavedSearches.h"

#include "../support/Fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace tarvo;
using tarvo::testing::fixture;

namespace {

// Damages a copy of `bytes` a few times: flipped, replaced, inserted and
// removed bytes, cuts and doubled stretches.
std::string mutate(std::string bytes, std::mt19937 &rng)
{
    // Applies one to eight edits, each one of six kinds drawn at random.
    const int steps = std::uniform_int_distribution<int>(1, 8)(rng);
    for (int s = 0; s < steps; ++s) {
        // Called afresh for every position because the edits change the size; an empty string
        // gives 0, which is still a valid place to insert or cut.
        auto pos = [&] {
            return bytes.empty() ? std::size_t(0)
                                 : std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(rng);
        };
        // Drawn on every step, but only the replace and insert edits use it.
        const auto byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0:
            if (!bytes.empty())
                bytes[pos()] ^= static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(rng));
            break;
        case 1:
            if (!bytes.empty())
                bytes[pos()] = byte;
            break;
        case 2:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pos()), byte);
            break;
        case 3:
            if (!bytes.empty())
                bytes.erase(pos(), 1);
            break;
        case 4:
            // pos() is below the size, so this always shortens a non-empty string.
            bytes.resize(pos());
            break;
        default: {
            const std::size_t at = pos();
            // Copies up to 64 bytes starting at the position, clamped at the end, and inserts them
            // at the same place, so the stretch appears twice in a row.
            bytes.insert(at, bytes.substr(at, std::uniform_int_distribution<std::size_t>(0, 64)(rng)));
        }
        }
    }
    return bytes;
}

} // namespace

TEST(ConfigMutation, ReadersSurviveDamagedFilesAndStayConsistent)
{
    const std::string options[] = {fixture("config/OPTIONS_DEFAULT.CFG"), fixture("config/OPTIONS_CUSTOM.CFG")};
    const std::string filters[] = {fixture("config/FILTER_DEFAULT.CFG"), fixture("config/FILTER_CUSTOM.CFG")};
    const std::string lists[] = {fixture("config/KA_SAMPLE.DAT"), fixture("config/KA_WRITTEN.DAT")};

    // A fixed seed makes every failure repeatable; the iteration number in each message finds the
    // failing input.
    std::mt19937 rng(20040223);
    for (int i = 0; i < 3000; ++i) {
        const std::string o = mutate(options[i % 2], rng);
        // Whatever the damage, decoding must give values within their limits, and encoding them
        // must give a record of the fixed size that decodes to the same values.
        const Options decoded = decodeOptions(o);
        ASSERT_LE(decoded.fontName.size(), kMaxFontNameLength);
        const std::string reencoded = encodeOptions(decoded);
        ASSERT_EQ(reencoded.size(), kOptionsRecordSize);
        ASSERT_EQ(decodeOptions(reencoded), decoded) << "iteration " << i;

        const std::string f = mutate(filters[i % 2], rng);
        // The same check for the saved searches: each name within its limit, the encoding the full
        // file size, and a lossless round trip.
        const SavedSearches searches = decodeSavedSearches(f);
        for (const SavedSearch &s : searches) {
            ASSERT_LE(s.name.size(), kMaxSearchNameLength);
            ASSERT_LE(s.category.size(), kMaxSearchListNameLength);
            for (const std::string &n : s.ingredients)
                ASSERT_LE(n.size(), kMaxSearchIngredientLength);
        }
        const std::string filterBytes = encodeSavedSearches(searches);
        ASSERT_EQ(filterBytes.size(), kSavedSearchFileSize);
        ASSERT_EQ(decodeSavedSearches(filterBytes), searches) << "iteration " << i;

        const CategoryLists parsed = parseCategoryLists(mutate(lists[i % 2], rng));
        // Parsed lists must come back unchanged after formatting, although the damaged input
        // itself need not survive.
        ASSERT_EQ(parseCategoryLists(formatCategoryLists(parsed)), parsed) << "iteration " << i;
    }
}

TEST(ConfigMutation, FileReadersTakeDamagedFilesFromDisk)
{
    tarvo::testing::TempDir tmp;
    std::mt19937 rng(7);
    for (int i = 0; i < 50; ++i) {
        // TempDir::write returns the written file's path, which the readers below are given.
        const std::string o = tmp.write("OPTIONS.CFG", mutate(fixture("config/OPTIONS_CUSTOM.CFG"), rng));
        const std::string f = tmp.write("FILTER.CFG", mutate(fixture("config/FILTER_CUSTOM.CFG"), rng));
        const std::string k = tmp.write("KA.DAT", mutate(fixture("config/KA_SAMPLE.DAT"), rng));
        // Reading a file from disk must give the same result as decoding its bytes.
        EXPECT_EQ(readOptions(o), decodeOptions(tarvo::testing::TempDir::read(o)));
        EXPECT_EQ(readSavedSearches(f), decodeSavedSearches(tarvo::testing::TempDir::read(f)));
        EXPECT_EQ(readCategoryLists(k), parseCategoryLists(tarvo::testing::TempDir::read(k)));
    }
    // A directory where a file is expected reads as a missing file.
    EXPECT_EQ(readOptions(tmp.dir()), Options{});
    // A directory at the path reads as a missing file and gives the default value.
    EXPECT_EQ(readSavedSearches(tmp.dir()), SavedSearches{});
    EXPECT_EQ(readCategoryLists(tmp.dir()), CategoryLists{});
}
