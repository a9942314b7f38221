#include "gui/mainwindow/MarkCommands.h"

#include "core/rules/Marks.h"
#include "core/rules/Progress.h"
#include "core/view/RecipeClipboard.h"
#include "gui/app/AppContext.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Sound.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/RatingDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace tarvo {

namespace {

constexpr int kMarkSound = 6;

// The mark passes show the wait cursor and no progress window.
class WaitCursorProgress final : public ProgressSink {
public:
    void open(const std::string &, int) override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void step(int) override {}
    void close() override { QApplication::restoreOverrideCursor(); }
};

} // namespace

MarkCommands::MarkCommands(AppContext &ctx, MainWindow &main, MessageDialog &messages)
    : QObject(&main)
    , m_ctx(ctx)
    , m_main(main)
    , m_messages(messages)
{
    MainMenu &menu = *main.menu;
    connect(menu.markCurrentAction, &QAction::triggered, this, &MarkCommands::toggleMark);
    connect(menu.markAllAction, &QAction::triggered, this, &MarkCommands::markAll);
    connect(menu.clearMarksAction, &QAction::triggered, this, &MarkCommands::clearMarks);
    connect(menu.ratingAction, &QAction::triggered, this, &MarkCommands::rate);
    connect(menu.copyRecipeAction, &QAction::triggered, this, &MarkCommands::copyRecipe);
    connect(menu.copyPhotoAction, &QAction::triggered, this, &MarkCommands::copyPhoto);
    // The symbol is drawn into the mark button, so a press on either lands here.
    main.markButton->installEventFilter(this);
}

bool MarkCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a quick double click is a press as well.
    if (watched == m_main.markButton
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        toggleMark();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MarkCommands::toggleMark()
{
    if (refusedReadOnly(m_ctx, m_messages))
        return;
    RecipeList &list = *m_main.list;
    RecipeView &view = *m_main.view;
    if (list.selectedIndex() < 0)
        return; // no recipe shown
    const bool marked = !view.text().marked;
    view.setMarked(marked);
    m_main.lowerPanel->update(m_main.lowerPanel->bannerRect());
    finishMarkChange(SetRecipeMark(m_ctx.database, list.selectedRecord(), marked));
}

void MarkCommands::markAll()
{
    if (refusedReadOnly(m_ctx, m_messages))
        return;
    RecipeList &list = *m_main.list;
    const int count = list.count();
    if (count != 1
        && m_messages.showModal(
               QStringLiteral("Do you really want to mark\rthe %1 selected drinks?").arg(count),
               QStringLiteral("Question"), 2, true)
               != mrYes)
        return;
    m_main.repaint();
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back(list.entryRecord(i));
    // Only a listed recipe can be the one shown.
    if (count > 0)
        m_main.view->setMarked(true);
    WaitCursorProgress cursor;
    finishMarkChange(MarkRecipes(m_ctx.database, records, &cursor));
}

void MarkCommands::clearMarks()
{
    if (refusedReadOnly(m_ctx, m_messages))
        return;
    if (m_messages.showModal(QStringLiteral("Do you really want to clear all marks?"),
                                   QStringLiteral("Question"), 1, true)
        != mrYes)
        return;
    m_main.repaint();
    m_main.view->setMarked(false);
    WaitCursorProgress cursor;
    finishMarkChange(ClearAllMarks(m_ctx.database, &cursor));
}

void MarkCommands::rate()
{
    // Refused up front: in read-only mode the tables take no write.
    if (refusedReadOnly(m_ctx, m_messages))
        return;
    RecipeList &list = *m_main.list;
    if (list.selectedIndex() < 0)
        return;
    auto dialog = std::make_unique<RatingDialog>(m_ctx.dialogs, &m_main);
    dialog->setRating(m_main.view->text().rating);
    if (dialog->exec() != mrOk)
        return;
    const int rating = dialog->rating();
    dialog.reset();
    if (const Status s = SetRecipeRating(m_ctx.database, list.selectedRecord(), rating); !s) {
        reportFailure(s);
        return;
    }
    m_main.view->clearShownName();
    m_main.showSelectionStep();
}

void MarkCommands::copyRecipe()
{
    const RecipeView &view = *m_main.view;
    QApplication::clipboard()->setText(fromWindows1252(view::RecipeClipboardText(toWindows1252(view.shownName()), view.text())));
    inform(QStringLiteral("The recipe's text has been copied to the clipboard."));
}

void MarkCommands::copyPhoto()
{
    QApplication::clipboard()->setPixmap(m_main.view->photoLabel->pixmap());
    inform(QStringLiteral("The photo has been copied to the clipboard."));
}

void MarkCommands::finishMarkChange(const Status &status)
{
    if (!status) {
        reportFailure(status);
        return;
    }
    m_main.showMarkSymbol();
    if (m_ctx.sounds)
        m_ctx.sounds->play(false, kMarkSound, {m_ctx.options.sounds != 0, m_ctx.options.voice != 0});
}

void MarkCommands::reportFailure(const Status &status)
{
    m_messages.showModal(QStringLiteral("The change could not be saved:\r")
                                   + fromWindows1252(status.errorString()),
                               QStringLiteral("Error"), 2, false);
    m_main.view->clearShownName();
    m_main.showSelectionStep();
}

void MarkCommands::inform(const QString &text)
{
    m_messages.showModal(text, QStringLiteral("Message"), 1, false);
}

} // namespace tarvo
