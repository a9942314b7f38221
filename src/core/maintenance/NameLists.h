// Editing the category and flavor lists, where a removed name keeps its place as "~".
#pragma once

#include "core/Result.h"
#include "core/rules/PickLists.h"

#include <string>
#include <vector>

// Editing the category and flavor lists. A recipe keeps a position, so a
// removed name becomes "~" and keeps its place, and a new name takes the
// place of the last removed one (never position 0).
namespace tarvo {

inline const std::string kRemovedName = "~";
inline const std::string kListFullMessage =
    "The list is full: it holds 255 entries.\rPlease rename an entry instead of adding a new one.";
inline const std::string kTildeNameMessage = "A name cannot begin with \"~\".";

// The category dialog's texts, or the flavor dialog's.
struct NameListTexts {
    std::string noSelection;   // nothing chosen for rename or delete
    std::string renameCaption; // the name dialog's caption for a rename
    std::string renameQuestionPart;
    std::string deleteQuestionStart;
};
const NameListTexts &CategoryTexts();
const NameListTexts &FlavorTexts();

inline const std::string kLastEntryMessage = "You cannot delete the last entry!\rHowever, you can rename it.";

// Whether an entry is hidden as removed.
bool IsRemovedName(const std::string &name);
// The entries shown: every name not beginning with "~", carrying its
// position; sorted by name (categories) or in list order (flavors).
std::vector<PickEntry> LiveNames(const std::vector<std::string> &list, bool sorted);

// A typed name fit for the list: trimmed, at most 50 characters, not
// beginning with "~" (that would hide it at once).
Result<std::string> ListName(const std::string &typed);
// Stores a new name; returns its position. Refused when the list has no
// removed entry to reuse and already holds 255 entries.
Result<int> AddListName(std::vector<std::string> &list, const std::string &name);
// Puts "~" in the entry's place.
void RemoveListName(std::vector<std::string> &list, int position);

// Questions and refusals that name an entry and a usage count.
std::string RenameQuestion(const NameListTexts &texts, const std::string &name, int usage);
std::string DeleteQuestion(const NameListTexts &texts, const std::string &name);
std::string CategoryInUseMessage(const std::string &name, int usage);
std::string FlavorInUseMessage(const std::string &name, int usage);

} // namespace tarvo
