// Names typed into the maintenance dialogs, made fit for a table field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names the user types into the maintenance dialogs, made fit for a table field.
namespace tarvo {

// Widths of the name fields: recipes, ingredients and garnishes keep 30
// characters, category and flavor names 50.
constexpr std::size_t kRecordNameLength = 30;
constexpr std::size_t kListNameLength = 50;

// Blanks cut at both ends, then cut to `width` characters (and blanks cut
// again), so that what is compared is exactly what the field will hold.
std::string EditedName(std::string_view typed, std::size_t width);

} // namespace tarvo
