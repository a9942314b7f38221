// What the subsystems may ask of the main window's recipe list and view.
#pragma once

#include <QString>

#include <vector>

class QDialog;

namespace tarvo {

struct RecipeMatch;

// The main window as its collaborators see it: the recipe shown, the list
// of recipes, and the steps after a change. The main window implements it
// and keeps its parts to itself.
class RecipeBrowser {
public:
    // RE record of the recipe shown; 0 when the list is empty.
    virtual int currentRecord() const = 0;
    // The list text of the recipe shown; empty when none.
    virtual QString currentName() const = 0;
    // RE records of the listed recipes, in list order.
    virtual std::vector<int> listedRecords() const = 0;

    // Refills the list from RE under the current query and shows its first entry.
    virtual void refillList() = 0;
    // Replaces the list by these recipes (a search's result) and selects the
    // first; Clear search criteria comes on when not every recipe is listed.
    virtual void showListing(const std::vector<RecipeMatch> &recipes) = 0;
    // The list holds as many entries as RE holds recipes.
    virtual bool listsEveryRecipe() const = 0;
    // After an edit: the entry of `record` takes `name` and its sorted place
    // (a record not listed is added) and is shown.
    virtual void replaceEntry(int record, const QString &name) = 0;
    // Composes the shown recipe again from its record (after a change to it).
    virtual void showCurrentAgain() = 0;
    // Empties the name entry field above the list (the selection stays).
    virtual void clearNameField() = 0;
    // Applies every display option after the options changed.
    virtual void reapplyOptions(bool motifChanged) = 0;

    // Runs a modal window over the main window; on low-colour screens the
    // photo gives way to a placeholder while it is open.
    virtual int execModal(QDialog &dialog) = 0;

protected:
    ~RecipeBrowser() = default;
};

} // namespace tarvo
