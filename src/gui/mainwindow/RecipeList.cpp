// The recipe list of the main window: filling, selection, type-ahead and the count.
#include "gui/mainwindow/RecipeList.h"

#include "core/rules/PickLists.h"
#include "core/rules/Search.h"
#include "core/view/LeftColumn.h"
#include "gui/app/PickListBinding.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/DialogFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

// The record number rides on the item under Qt::UserRole, where entryRecord reads it back; the
// fixed height matches kItemHeight, which pageStep divides by.
QListWidgetItem *makeItem(const QString &name, int record)
{
    auto *item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, record);
    item->setSizeHint(QSize(0, RecipeList::kItemHeight));
    return item;
}

} // namespace

RecipeList::RecipeList(QWidget *parent)
    : QObject(parent)
{
    const QFont font = formFont();

    searchEdit = new QLineEdit(parent);
    searchEdit->setObjectName(QStringLiteral("HauptEdit"));
    searchEdit->setMaxLength(30);
    searchEdit->setFont(font);

    recipeList = new QListWidget(parent);
    recipeList->setObjectName(QStringLiteral("HauptListBox"));
    recipeList->setFont(font);
    recipeList->setUniformItemSizes(true);
    // The list never takes the focus, so typing keeps going to searchEdit; clicks hand the focus
    // back to it.
    recipeList->setFocusPolicy(Qt::NoFocus);
    recipeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    countLabel = new QLabel(parent);
    countLabel->setObjectName(QStringLiteral("AnzLabel"));
    countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countLabel->setFixedWidth(kCountWidth);

    nextButton = new QToolButton(parent);
    nextButton->setObjectName(QStringLiteral("OListe"));
    previousButton = new QToolButton(parent);
    previousButton->setObjectName(QStringLiteral("UListe"));
    for (QToolButton *b : {nextButton, previousButton}) {
        b->setFixedSize(19, 17);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
    }

    connect(searchEdit, &QLineEdit::textChanged, this, &RecipeList::incrementalSearch);
    // A click moves the focus to the field and asks the owner to compose the clicked entry.
    connect(recipeList, &QListWidget::itemClicked, this, [this] {
        searchEdit->setFocus();
        emit showSelectionRequested();
    });
    // A double click only returns the focus; its first click has already emitted
    // showSelectionRequested.
    connect(recipeList, &QListWidget::itemDoubleClicked, this, [this] { searchEdit->setFocus(); });
    // nextButton moves down the list, previousButton up; only the first takes the focus.
    connect(nextButton, &QToolButton::clicked, this, [this] {
        // With no selection (-1) in a non-empty list, -1 < count() - 1 holds and entry 0 is
        // selected; with an empty list, -1 < -1 fails and nothing happens.
        if (selectedIndex() < count() - 1) {
            select(selectedIndex() + 1);
            searchEdit->setFocus();
            emit showSelectionRequested();
        }
    });
    connect(previousButton, &QToolButton::clicked, this, [this] {
        // With no selection (-1) this does nothing; unlike the next button it leaves the focus
        // where it is.
        if (selectedIndex() > 0) {
            select(selectedIndex() - 1);
            emit showSelectionRequested();
        }
    });
}

int RecipeList::fill(const std::vector<RecipeMatch> &recipes)
{
    // Entries are listed in the order SortedByName returns.
    const std::vector<RecipeMatch> entries = SortedByName(recipes);
    // Repaints are held back and signals blocked while the list is rebuilt, so no listener sees a
    // selection change for each added item.
    recipeList->setUpdatesEnabled(false);
    {
        const QSignalBlocker blocker(recipeList);
        recipeList->clear();
        for (const RecipeMatch &e : entries)
            recipeList->addItem(makeItem(fromWindows1252(e.name), e.record));
    }
    recipeList->setUpdatesEnabled(true);
    // An empty list gets row -1, which leaves nothing selected.
    select(entries.empty() ? -1 : 0);
    showRecipeCount();
    return static_cast<int>(entries.size());
}

int RecipeList::addEntry(const QString &name, int record)
{
    // After the last entry that does not sort after the new name.
    const std::string sortName = toWindows1252(name);
    // Names are compared in Windows-1252, the encoding fill reads them from. Example: entries
    // "Apple", "Mango"; a new "banana" stops at place 1, because it does not sort after "Mango". A
    // name equal to an entry, ignoring case, goes after it.
    int place = 0;
    while (place < count() && CompareIgnoringCase(sortName, toWindows1252(entryText(place))) >= 0)
        ++place;
    recipeList->insertItem(place, makeItem(name, record));
    return place;
}

int RecipeList::replaceEntry(int record, const QString &name)
{
    // Only the first entry carrying the record is taken out and freed.
    for (int i = 0; i < count(); ++i)
        if (entryRecord(i) == record) {
            delete recipeList->takeItem(i);
            break;
        }
    // When the record was not listed, this simply adds it.
    return addEntry(name, record);
}

int RecipeList::count() const
{
    return recipeList->count();
}

int RecipeList::selectedIndex() const
{
    return recipeList->currentRow();
}

void RecipeList::select(int index)
{
    // Signals are blocked, so callers that want the entry composed emit showSelectionRequested
    // themselves.
    const QSignalBlocker blocker(recipeList);
    recipeList->setCurrentRow(index);
    // Index -1 clears the selection and does not scroll.
    if (index >= 0)
        recipeList->scrollToItem(recipeList->item(index));
}

QString RecipeList::selectedText() const
{
    return entryText(selectedIndex());
}

int RecipeList::selectedRecord() const
{
    return entryRecord(selectedIndex());
}

QString RecipeList::entryText(int index) const
{
    const QListWidgetItem *item = recipeList->item(index);
    // An index outside the list gives an empty text; selectedText is therefore empty when nothing
    // is selected.
    return item ? item->text() : QString();
}

int RecipeList::entryRecord(int index) const
{
    const QListWidgetItem *item = recipeList->item(index);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int RecipeList::pageStep() const
{
    // Example: a list 200 pixels high fits 200 / 13 = 15 rows, which gives a step of 14.
    return recipeList->height() / kItemHeight - 1;
}

bool RecipeList::moveSelection(int delta)
{
    const int index = selectedIndex();
    // False with no selection, or when already at the end the delta points to. Otherwise the move
    // is clamped: index 3 with delta -10 lands on 0 and returns true.
    if (index < 0 || (delta < 0 && index == 0) || (delta > 0 && index >= count() - 1))
        return false;
    select(std::clamp(index + delta, 0, count() - 1));
    return true;
}

void RecipeList::syncSearchEdit()
{
    searchEdit->setFocus();
    // setText also fires textChanged, so incrementalSearch runs on the selected text.
    searchEdit->setText(selectedText());
    searchEdit->selectAll();
}

void RecipeList::showRecipeCount()
{
    const int n = count();
    // Only exactly 1 takes the singular; 0 reads "0 Recipes".
    const QString recipes = QString::number(n) + (n == 1 ? QStringLiteral(" Recipe") : QStringLiteral(" Recipes"));
    if (!m_readOnly) {
        countLabel->setText(recipes);
        return;
    }
    // The mark replaces the word when both do not fit beside the arrows.
    const QString marked = recipes + QStringLiteral(", read-only");
    // Measured against the label's fixed width of kCountWidth, 109 pixels.
    const bool fits = countLabel->fontMetrics().horizontalAdvance(marked) <= countLabel->width();
    countLabel->setText(fits ? marked : QString::number(n) + QStringLiteral(", read-only"));
}

void RecipeList::markReadOnly(const QString &notice)
{
    m_readOnly = true;
    // Carriage returns become newlines, so the notice's line breaks show in the tool tip.
    countLabel->setToolTip(QString(notice).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    showRecipeCount();
}

void RecipeList::incrementalSearch(const QString &text)
{
    if (text.isEmpty())
        return; // an emptied field keeps the selection
    // Like the platform's select-string request from entry 0: the search
    // starts at the second entry and wraps round to the first.
    const int row = prefixRow(recipeList, text, 1);
    // When no entry starts with the text, the selection stays.
    if (row >= 0)
        select(row);
}

void RecipeList::layout(const view::LeftColumn &column)
{
    // The field and the list share x = 36 and a width of 150, so they line up.
    searchEdit->setGeometry(36, column.editTop, 150, searchEdit->sizeHint().height());
    // The rows inside the list's frame, so that the last one shows whole.
    const int height = column.listHeight + 2 * recipeList->frameWidth();
    recipeList->setGeometry(36, column.listTop, 150, height);
    // The controls sit 5 pixels below the list's lower edge.
    const int below = column.listTop + height + 5;
    // The label's right edge is 186, the list's right edge (36 + 150), so its left edge is 186 -
    // 109 = 77.
    countLabel->setGeometry(186 - kCountWidth, below, kCountWidth, nextButton->height());
    nextButton->move(36, below);
    // The previous button stands 1 pixel to the right of the next button: x = 36 + 19 + 1 = 56.
    previousButton->move(36 + nextButton->width() + 1, below);
}

void RecipeList::setArrowGlyphs(bool lowColour)
{
    if (lowColour) {
        // Plain arrow characters where pictures would dither badly.
        nextButton->setIcon(QIcon());
        previousButton->setIcon(QIcon());
        nextButton->setText(QString(QChar(0x21E9)));
        previousButton->setText(QString(QChar(0x21E7)));
    } else {
        nextButton->setText(QString());
        previousButton->setText(QString());
        // Without a picture set by setArrowPictures, the style's standard arrows are used.
        nextButton->setIcon(m_downPicture.isNull() ? nextButton->style()->standardIcon(QStyle::SP_ArrowDown) : m_downPicture);
        previousButton->setIcon(m_upPicture.isNull() ? previousButton->style()->standardIcon(QStyle::SP_ArrowUp) : m_upPicture);
    }
}

void RecipeList::setArrowCursor(const QCursor &cursor)
{
    nextButton->setCursor(cursor);
    previousButton->setCursor(cursor);
}

void RecipeList::setArrowPictures(const QIcon &down, const QIcon &up)
{
    // These are only stored; they show at the next setArrowGlyphs(false).
    m_downPicture = down;
    m_upPicture = up;
}

} // namespace tarvo
