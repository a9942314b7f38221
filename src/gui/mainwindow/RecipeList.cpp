#include "gui/mainwindow/RecipeList.h"

#include "core/xbase/Table.h"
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

bool lessByName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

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
    QFont font = msSansSerifFont();
    font.setPixelSize(11);

    HauptEdit = new QLineEdit(parent);
    HauptEdit->setObjectName(QStringLiteral("HauptEdit"));
    HauptEdit->setMaxLength(30);
    HauptEdit->setFont(font);

    HauptListBox = new QListWidget(parent);
    HauptListBox->setObjectName(QStringLiteral("HauptListBox"));
    HauptListBox->setFont(font);
    HauptListBox->setUniformItemSizes(true);
    HauptListBox->setFocusPolicy(Qt::NoFocus);
    HauptListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    AnzLabel = new QLabel(parent);
    AnzLabel->setObjectName(QStringLiteral("AnzLabel"));
    AnzLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AnzLabel->setFixedWidth(97);

    OListe = new QToolButton(parent);
    OListe->setObjectName(QStringLiteral("OListe"));
    UListe = new QToolButton(parent);
    UListe->setObjectName(QStringLiteral("UListe"));
    for (QToolButton *b : {OListe, UListe}) {
        b->setFixedSize(19, 17);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
    }
    setArrowGlyphs(false);

    connect(HauptEdit, &QLineEdit::textChanged, this, &RecipeList::incrementalSearch);
    connect(HauptListBox, &QListWidget::itemClicked, this, [this] {
        HauptEdit->setFocus();
        emit showSelectionRequested();
    });
    connect(HauptListBox, &QListWidget::itemDoubleClicked, this, [this] { HauptEdit->setFocus(); });
    // OListe moves down the list, UListe up; only the first takes the focus.
    connect(OListe, &QToolButton::clicked, this, [this] {
        if (selectedIndex() < count() - 1) {
            select(selectedIndex() + 1);
            HauptEdit->setFocus();
            emit showSelectionRequested();
        }
    });
    connect(UListe, &QToolButton::clicked, this, [this] {
        if (selectedIndex() > 0) {
            select(selectedIndex() - 1);
            emit showSelectionRequested();
        }
    });
}

int RecipeList::fill(xbase::Table &recipes, const std::function<bool()> &accept)
{
    struct Entry {
        QString name;
        int record;
    };
    std::vector<Entry> entries;
    entries.reserve(recipes.queryCount());
    const int nameField = recipes.fieldIndex("NAME");
    recipes.setFastSequential(true);
    for (recipes.goTop(); !recipes.eof(); recipes.skip(1)) {
        if (accept && !accept())
            continue;
        entries.push_back({QString::fromLatin1(recipes.getTrimmed(nameField)), static_cast<int>(recipes.recNo())});
    }
    recipes.setFastSequential(false);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return lessByName(a.name, b.name); });

    HauptListBox->setUpdatesEnabled(false);
    {
        const QSignalBlocker blocker(HauptListBox);
        HauptListBox->clear();
        for (const Entry &e : entries)
            HauptListBox->addItem(makeItem(e.name, e.record));
    }
    HauptListBox->setUpdatesEnabled(true);
    select(entries.empty() ? -1 : 0);
    showRecipeCount();
    return static_cast<int>(entries.size());
}

int RecipeList::addEntry(const QString &name, int record)
{
    // After the last entry that does not sort after the new name.
    int place = 0;
    while (place < count() && !lessByName(name, entryText(place)))
        ++place;
    HauptListBox->insertItem(place, makeItem(name, record));
    return place;
}

int RecipeList::count() const
{
    return HauptListBox->count();
}

int RecipeList::selectedIndex() const
{
    return HauptListBox->currentRow();
}

void RecipeList::select(int index)
{
    const QSignalBlocker blocker(HauptListBox);
    HauptListBox->setCurrentRow(index);
    if (index >= 0)
        HauptListBox->scrollToItem(HauptListBox->item(index));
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
    const QListWidgetItem *item = HauptListBox->item(index);
    return item ? item->text() : QString();
}

int RecipeList::entryRecord(int index) const
{
    const QListWidgetItem *item = HauptListBox->item(index);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int RecipeList::pageStep() const
{
    return HauptListBox->height() / kItemHeight - 1;
}

bool RecipeList::moveSelection(int delta)
{
    const int index = selectedIndex();
    if (index < 0 || (delta < 0 && index == 0) || (delta > 0 && index >= count() - 1))
        return false;
    select(std::clamp(index + delta, 0, count() - 1));
    return true;
}

void RecipeList::syncSearchEdit()
{
    HauptEdit->setFocus();
    HauptEdit->setText(selectedText());
    HauptEdit->selectAll();
}

void RecipeList::showRecipeCount()
{
    const int n = count();
    AnzLabel->setText(QString::number(n) + (n == 1 ? QStringLiteral(" Recipe") : QStringLiteral(" Recipes")));
}

void RecipeList::incrementalSearch(const QString &text)
{
    if (text.isEmpty())
        return; // an emptied field keeps the selection
    // Like the platform's select-string request from entry 0: the search
    // starts at the second entry and wraps round to the first.
    const int n = count();
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (entryText(i).startsWith(text, Qt::CaseInsensitive)) {
            select(i);
            return;
        }
    }
}

void RecipeList::layout(int panelHeight, int toolbarHeight)
{
    HauptEdit->setGeometry(36, 253, 150, HauptEdit->sizeHint().height());
    const int listHeight = std::max(0, panelHeight - 253 - toolbarHeight - 20) / kItemHeight * kItemHeight;
    HauptListBox->setGeometry(36, 283, 150, listHeight);
    const int below = 283 + listHeight + 5;
    AnzLabel->setGeometry(89, below, 97, OListe->height());
    OListe->move(36, below);
    UListe->move(36 + OListe->width() + 1, below);
}

void RecipeList::setArrowGlyphs(bool lowColour)
{
    if (lowColour) {
        // Plain arrow characters where pictures would dither badly.
        OListe->setIcon(QIcon());
        UListe->setIcon(QIcon());
        OListe->setText(QString(QChar(0x21E9)));
        UListe->setText(QString(QChar(0x21E7)));
    } else {
        OListe->setText(QString());
        UListe->setText(QString());
        OListe->setIcon(m_downPicture.isNull() ? OListe->style()->standardIcon(QStyle::SP_ArrowDown) : m_downPicture);
        UListe->setIcon(m_upPicture.isNull() ? UListe->style()->standardIcon(QStyle::SP_ArrowUp) : m_upPicture);
    }
}

void RecipeList::setArrowPictures(const QIcon &down, const QIcon &up)
{
    m_downPicture = down;
    m_upPicture = up;
}

} // namespace tarvo
