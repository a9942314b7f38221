// The main window's commands on marks, ratings and the clipboard.
#include "gui/mainwindow/MarkCommands.h"

#include "core/rules/Marks.h"
#include "core/rules/Progress.h"
#include "core/view/RecipeClipboard.h"
#include "gui/app/AppContext.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Sound.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/MarkButton.h"
#include "gui/mainwindow/RecipeBrowser.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/RecipeView.h"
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

// The sound number passed to play when a mark change succeeds.
constexpr int kMarkSound = 6;

// The mark passes show the wait cursor and no progress window.
class WaitCursorProgress final : public ProgressSink {
public:
    // Each open must be matched by one close, because override cursors stack. The object is scoped
    // inside the calling command.
    void open(const std::string &, int) override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void step(int) override {}
    void close() override { QApplication::restoreOverrideCursor(); }
};

} // namespace

// With the button as QObject parent, these commands are deleted together with the button.
MarkCommands::MarkCommands(AppContext &ctx, RecipeBrowser &browser, RecipeList &list, RecipeView &view,
                           LowerPanel &panel, MarkButton &button, MessageDialog &messages, CommandTable &commands)
    : QObject(&button)
    , m_ctx(ctx)
    , m_browser(browser)
    , m_list(list)
    , m_view(view)
    , m_panel(panel)
    , m_button(button)
    , m_messages(messages)
{
    commands.add({
        {"Mark2", "C&urrent recipe", QKeySequence(Qt::Key_F6), 2210, 0, [this] { toggleMark(); }},
        {"GesamteAuswahl1", "E&ntire selection", {}, 2210, 0, [this] { markAll(); }},
        {"Markierungenaufheben1", "Clear &all marks", {}, 2210, 0, [this] { clearMarks(); }},
        {"Bewertung1", "R&ating", QKeySequence(Qt::Key_F8), 0, 0, [this] { rate(); }},
        {"Zwischenablage1", "Recipe", {}, 0, 0, [this] { copyRecipe(); }},
        {"Foto1", "Photo", {}, 0, 0, [this] { copyPhoto(); }},
    });
    // The symbol is drawn into the mark button, so a press on either lands here.
    connect(&button, &MarkButton::pressed, this, &MarkCommands::toggleMark);
}

void MarkCommands::toggleMark()
{
    if (refusedReadOnly(m_ctx.readOnly, m_messages))
        return;
    RecipeList &list = m_list;
    RecipeView &view = m_view;
    if (list.selectedIndex() < 0)
        return; // no recipe shown
    // The new state comes from the view's text. The view and the banner are updated before the
    // database write, which reports any failure through finishMarkChange.
    const bool marked = !view.text().marked;
    view.setMarked(marked);
    m_panel.update(m_panel.bannerRect());
    finishMarkChange(SetRecipeMark(m_ctx.database, list.selectedRecord(), marked));
}

void MarkCommands::markAll()
{
    if (refusedReadOnly(m_ctx.readOnly, m_messages))
        return;
    RecipeList &list = m_list;
    const int count = list.count();
    // Every count except 1 asks first, 0 included. For example, 12 listed entries asks "mark the
    // 12 selected drinks", while a single entry is marked at once.
    if (count != 1
        && !m_messages.ask(QStringLiteral("Do you really want to mark\rthe %1 selected drinks?").arg(count), 2))
        return;
    // The repaint is synchronous, so the area under the closed dialog is redrawn before the
    // wait-cursor pass starts.
    m_panel.window()->repaint();
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back(list.entryRecord(i));
    // Only a listed recipe can be the one shown.
    if (count > 0)
        m_view.setMarked(true);
    WaitCursorProgress cursor;
    finishMarkChange(MarkRecipes(m_ctx.database, records, &cursor));
}

void MarkCommands::clearMarks()
{
    if (refusedReadOnly(m_ctx.readOnly, m_messages))
        return;
    if (!m_messages.ask(QStringLiteral("Do you really want to clear all marks?")))
        return;
    m_panel.window()->repaint();
    // The view is unmarked before the database pass. Only the shown recipe's state is held in the
    // view.
    m_view.setMarked(false);
    WaitCursorProgress cursor;
    finishMarkChange(ClearAllMarks(m_ctx.database, &cursor));
}

void MarkCommands::rate()
{
    // Refused up front: in read-only mode the tables take no write.
    if (refusedReadOnly(m_ctx.readOnly, m_messages))
        return;
    RecipeList &list = m_list;
    if (list.selectedIndex() < 0)
        return;
    // unique_ptr, so that the dialog is destroyed on every return path.
    auto dialog = std::make_unique<RatingDialog>(m_ctx.dialogs, m_panel.window());
    dialog->setRating(m_view.text().rating);
    // Any result other than mrOk leaves the rating unchanged.
    if (dialog->exec() != mrOk)
        return;
    const int rating = dialog->rating();
    // The dialog is destroyed before the write, so an error box never stacks on top of it.
    dialog.reset();
    if (const Status s = SetRecipeRating(m_ctx.database, list.selectedRecord(), rating); !s) {
        reportFailure(s);
        return;
    }
    // The current recipe is redisplayed, so the new rating shows.
    m_browser.showCurrentAgain();
}

void MarkCommands::copyRecipe()
{
    const RecipeView &view = m_view;
    // The name goes to the core in Windows-1252 and the result comes back the same way before
    // reaching the clipboard.
    QApplication::clipboard()->setText(fromWindows1252(view::RecipeClipboardText(toWindows1252(view.shownName()), view.text())));
    m_messages.inform(QStringLiteral("The recipe's text has been copied to the clipboard."));
}

void MarkCommands::copyPhoto()
{
    QApplication::clipboard()->setPixmap(m_view.photoLabel->pixmap());
    m_messages.inform(QStringLiteral("The photo has been copied to the clipboard."));
}

void MarkCommands::finishMarkChange(const Status &status)
{
    // A failed write skips the button update and the sound.
    if (!status) {
        reportFailure(status);
        return;
    }
    // The button follows the view's mark, which the calling command set before the write.
    m_button.showMarked(m_view.text().marked);
    if (m_ctx.sounds)
        m_ctx.sounds->play(false, kMarkSound, {m_ctx.options.sounds != 0, m_ctx.options.voice != 0});
}

void MarkCommands::reportFailure(const Status &status)
{
    // The status text is Windows-1252 and is converted for the dialog. The current recipe is then
    // redisplayed after the failed write.
    m_messages.error(QStringLiteral("The change could not be saved:\r") + fromWindows1252(status.errorString()), 2);
    m_browser.showCurrentAgain();
}

} // namespace tarvo
