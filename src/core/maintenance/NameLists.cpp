// Editing the category and flavor lists: adding, removing, and the dialogs' texts.
#include "core/maintenance/NameLists.h"

#include "core/config/CategoryLists.h"
#include "core/maintenance/EditedName.h"

#include <algorithm>

namespace tarvo {

const NameListTexts &CategoryTexts()
{
    // The texts are built once on first use and shared by every later call.
    static const NameListTexts texts{"You must first choose a category from the list.", "Rename",
                                     " drinks have been assigned the category '",
                                     "Do you really want to delete the category '"};
    return texts;
}

const NameListTexts &FlavorTexts()
{
    static const NameListTexts texts{"You must first choose a flavor from the list.", "Edit",
                                     " drinks have been assigned the flavor '",
                                     "Do you really want to delete the flavor '"};
    return texts;
}

bool IsRemovedName(const std::string &name)
{
    // Any leading '~' marks an entry as removed, so "~" and "~old" both count.
    return !name.empty() && name.front() == '~';
}

std::vector<PickEntry> LiveNames(const std::vector<std::string> &list, bool sorted)
{
    std::vector<PickEntry> entries;
    // Each entry keeps its index in the list, so a choice in the sorted view maps back to the
    // position that recipes store.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!IsRemovedName(list[i]))
            entries.push_back({list[i], static_cast<int>(i)});
    if (sorted)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const PickEntry &a, const PickEntry &b) { return CompareIgnoringCase(a.text, b.text) < 0; });
    return entries;
}

Result<std::string> ListName(const std::string &typed)
{
    std::string name = EditedName(typed, kListNameLength);
    // The test runs after trimming, so " ~a" is refused as well.
    if (IsRemovedName(name))
        return Error{kTildeNameMessage};
    return name;
}

Result<int> AddListName(std::vector<std::string> &list, const std::string &name)
{
    // The scan runs from the end down to index 1, so the last removed entry is reused and position
    // 0 never is; a list of one or no entries skips the loop.
    for (std::size_t i = list.size(); i-- > 1;)
        if (IsRemovedName(list[i])) {
            list[i] = name;
            return static_cast<int>(i);
        }
    // The limit applies only when no removed entry could be reused.
    if (list.size() >= kMaxCategoryListEntries)
        return Error{kListFullMessage};
    list.push_back(name);
    return static_cast<int>(list.size() - 1);
}

void RemoveListName(std::vector<std::string> &list, int position)
{
    // A position outside the list is ignored.
    if (position >= 0 && static_cast<std::size_t>(position) < list.size())
        list[static_cast<std::size_t>(position)] = kRemovedName;
}

std::string RenameQuestion(const NameListTexts &texts, const std::string &name, int usage)
{
    // Example: usage 3 and "Sours" with CategoryTexts give "3 drinks have been assigned the
    // category 'Sours'. Do you really want to rename it?"
    return std::to_string(usage) + texts.renameQuestionPart + name + "'. Do you really want to rename it?";
}

std::string DeleteQuestion(const NameListTexts &texts, const std::string &name)
{
    return texts.deleteQuestionStart + name + "'?";
}

std::string CategoryInUseMessage(const std::string &name, int usage)
{
    return "The category \"" + name + "\" cannot be deleted as there are " + std::to_string(usage)
           + " drinks which use it.";
}

std::string FlavorInUseMessage(const std::string &name, int usage)
{
    return "You cannot delete the flavor type '" + name + "'.\r" + std::to_string(usage)
           + " drinks have this assignment.";
}

} // namespace tarvo
