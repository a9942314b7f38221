// The recipe selection in the left column: type-ahead field, list, count and arrows.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <vector>

class QCursor;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

namespace tarvo {

struct RecipeMatch;
namespace view {
struct LeftColumn;
}

// The recipe selection in the left column: the type-ahead field, the sorted
// list whose entries carry a record number of RE, the count label and the
// two arrow buttons.
class RecipeList : public QObject {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 13;
    // The count label: right-aligned up to the list's right edge, beside the arrows.
    static constexpr int kCountWidth = 109;

    explicit RecipeList(QWidget *parent);

    QLineEdit *searchEdit = nullptr;
    QListWidget *recipeList = nullptr;
    QLabel *countLabel = nullptr;
    QToolButton *nextButton = nullptr; // next entry
    QToolButton *previousButton = nullptr; // previous entry

    // Lists the recipes sorted by name; selects the first entry. Returns the
    // number listed.
    int fill(const std::vector<RecipeMatch> &recipes);
    // Adds an entry at its sorted place and returns that place.
    int addEntry(const QString &name, int record);
    // Removes the entry of `record` (when listed) and adds it as `name`;
    // returns its new place.
    int replaceEntry(int record, const QString &name);

    int count() const;
    int selectedIndex() const;
    // Selects an entry without running the show-selection step.
    void select(int index);
    QString selectedText() const;
    int selectedRecord() const; // 0 when nothing is selected
    QString entryText(int index) const;
    int entryRecord(int index) const;

    // Rows that fit, minus one: the step of Page Up and Page Down.
    int pageStep() const;
    // Moves the selection by `delta` entries, clamped to the list; false when
    // it did not move.
    bool moveSelection(int delta);

    // Focus to searchEdit, the selected entry's text in it, all selected.
    void syncSearchEdit();
    // "606 Recipes", followed by ", read-only" once markReadOnly was called
    // (then "606, read-only" where both do not fit).
    void showRecipeCount();
    // Announces read-only mode in the count label for the rest of the run;
    // the label's tool tip gives `notice`, which says why and what to do.
    void markReadOnly(const QString &notice);

    // Places the field, the list and the controls under it in the left column.
    void layout(const view::LeftColumn &column);
    // The arrow buttons show font glyphs instead of pictures on low-colour screens.
    void setArrowGlyphs(bool lowColour);
    void setArrowPictures(const QIcon &down, const QIcon &up);
    void setArrowCursor(const QCursor &cursor);

signals:
    // The selected entry changed by a click or an arrow button: compose it.
    void showSelectionRequested();

private:
    QIcon m_downPicture;
    QIcon m_upPicture;
    bool m_readOnly = false;
    void incrementalSearch(const QString &text);
};

} // namespace tarvo
