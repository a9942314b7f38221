// FILTER.CFG: ten saved sets of search criteria, 440 bytes each.
#pragma once

#include "core/Result.h"

#include <array>
#include <cstdint>
#include <string>

// FILTER.CFG: ten saved sets of search criteria, 440 bytes each, no header.
// Every member starts at the default record's value.
namespace tarvo {

constexpr std::size_t kSavedSearchSize = 440;
constexpr std::size_t kSavedSearchCount = 10;
constexpr std::size_t kSavedSearchFileSize = kSavedSearchSize * kSavedSearchCount;
constexpr std::size_t kMaxSearchNameLength = 70;
constexpr std::size_t kMaxSearchIngredientLength = 30;
constexpr std::size_t kMaxSearchListNameLength = 50;

struct SavedSearch {
    std::string name = "Empty";                 // at most 70 characters
    std::uint8_t reserved71 = 0;
    std::int32_t homeBarChoice = 1;             // 0..2 = "Home Bar No. 1".."Home Bar No. 3"
    std::uint8_t ownOnly = 0;
    std::array<std::uint8_t, 4> without{};      // per row: 0 "with", 1 "without"
    std::uint8_t alcoholMin = 0;                // as the dialog showed it, low byte
    std::uint8_t alcoholMax = 99;
    std::uint8_t markedOnly = 0;
    std::uint8_t homeBarIngredientsOnly = 0;
    std::uint8_t shoppingAllowance = 0;         // 0..9
    std::array<std::string, 4> ingredients;     // names, at most 30 characters
    std::array<std::string, 4> alternatives;
    std::string category;                       // at most 50 characters
    std::string flavor;
    std::uint8_t rating = 0;                    // 0 none, 1..6 "till rating n"
    std::array<std::uint8_t, 3> reserved437{};

    bool operator==(const SavedSearch &) const = default;
};

using SavedSearches = std::array<SavedSearch, kSavedSearchCount>;

// 4400 bytes; texts are cut to their fields and zero-padded.
std::string encodeSavedSearches(const SavedSearches &searches);

// The slots of a file's bytes: every complete 440-byte record of the first
// 4400 bytes, default records for the slots a short file lacks (and then
// `damage`, when given, says how many were there). A length byte beyond its
// field counts as the field's size.
SavedSearches decodeSavedSearches(const std::string &bytes, std::string *damage = nullptr);

// A missing file gives ten default records without damage.
SavedSearches readSavedSearches(const std::string &path, std::string *damage = nullptr);
Status writeSavedSearches(const std::string &path, const SavedSearches &searches);

} // namespace tarvo
