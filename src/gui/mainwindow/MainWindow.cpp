// The main window: its parts, their layout, the options they follow, and the exit.
#include "gui/mainwindow/MainWindow.h"

#include "core/app/WindowPlacement.h"
#include "core/config/Options.h"
#include "core/rules/Dictionary.h"
#include "core/rules/Search.h"
#include "core/view/LeftColumn.h"
#include "gui/app/AppContext.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/dialogs/ProgressWindow.h"
#include "gui/mainwindow/AppEventFilter.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/MainFrame.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/MarkButton.h"
#include "gui/mainwindow/MarkCommands.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/ShortHint.h"
#include "gui/mainwindow/ToolbarPanel.h"
#include "gui/mainwindow/ViewInteraction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace tarvo {

namespace {

// What could not be written on the way out goes to the log: the window is closing.
void logFailure(const char *what, const Status &status)
{
    qWarning("Tarvo Cocktails: %s could not be written: %s", what, status.errorString().c_str());
}

QString fromPath(const std::string &path)
{
    // Paths are kept as std::string and read in the local 8-bit encoding.
    return QString::fromLocal8Bit(path.c_str());
}

// Every source points into ctx, so the view depends on ctx outliving it. findTerm captures the
// dictionary terms by reference, so lookups see later changes to that list.
ViewSources viewSources(AppContext &ctx)
{
    ViewSources sources;
    sources.database = &ctx.database;
    sources.categories = &ctx.lists.categories;
    sources.flavors = &ctx.lists.flavors;
    sources.dataDir = ctx.dirs.data;
    sources.picDir = ctx.dirs.pic;
    sources.ownDir = ctx.dirs.own;
    sources.findTerm = [&terms = ctx.pickLists.dictionaryTerms](const std::string &word) {
        return FindTerm(terms, word);
    };
    return sources;
}

} // namespace

MainWindow::MainWindow(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("Tarvo Cocktails"));
    setMinimumSize(620, 420);
    setMaximumSize(9000, 9000);
    setFont(arialFont(11));

    // The toolbar keeps its own height. The lower panel has stretch 1 and takes all the height
    // left over.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolbar = new ToolbarPanel(central);
    m_lowerPanel = new LowerPanel(central);
    column->addWidget(m_toolbar);
    column->addWidget(m_lowerPanel, 1);
    setCentralWidget(central);

    // The menu must exist before the toolbar gets its print menu and before the CommandTable is
    // built from that same menu.
    m_menu = std::make_unique<MainMenu>(*this);
    m_toolbar->setPrintMenu(&m_menu->printMenu());
    // The list, the view and the mark button are children of the lower panel. They are placed by
    // hand in layoutLowerPanel, not by a layout.
    m_list = new RecipeList(m_lowerPanel);
    m_view = new RecipeView(m_lowerPanel, viewSources(ctx));
    m_markButton = new MarkButton(m_lowerPanel);
    m_markButton->setToolTip(QStringLiteral("Mark recipe"));
    (new ShortHint(m_markButton))->attach(m_markButton);
    // This needs the toolbar, the list, the mark button and the lower panel, all created above.
    loadInterfacePictures();

    m_messages = new MessageDialog(ctx.dialogs, this);
    m_progress = new ProgressWindow(ctx.dialogs, this);
    m_commands = new CommandTable(*this, *m_toolbar, m_menu->printMenu());
    // Only Quit is registered here. The mark, rating and clipboard commands come from MarkCommands
    // below, which gets the same table.
    m_commands->add({{"Beenden1", "&Quit", QKeySequence(Qt::ALT | Qt::Key_F4), 0, 0, [this] { close(); }}});
    // Enabled once a query leaves recipes out of the list.
    m_commands->setAvailable(QStringLiteral("SucheAus"), false);
    m_interaction = new ViewInteraction(ctx.pickLists, *m_view, *m_lowerPanel, *m_commands, *m_messages);
    m_marks = new MarkCommands(ctx, *this, *m_list, *m_view, *m_lowerPanel, *m_markButton, *m_messages, *m_commands);

    connect(m_list, &RecipeList::showSelectionRequested, this, &MainWindow::showSelectionStep);
    connect(m_lowerPanel, &LowerPanel::resized, this, &MainWindow::layoutLowerPanel);

    // Installed on qApp, the filter sees events for every object of the application, not just this
    // window.
    m_appEvents = std::make_unique<AppEventFilter>(*this, *m_list, *m_view, *m_lowerPanel, m_menu->textMenu(),
                                                   *m_commands, [this] { showSelectionStep(); });
    qApp->installEventFilter(m_appEvents.get());
}

MainWindow::~MainWindow() = default;

void MainWindow::loadInterfacePictures()
{
    const QString icons = fromPath(m_ctx.dirs.data) + QStringLiteral("ICONS/");
    std::array<QIcon, ToolbarPanel::kButtons> hi, lo;
    // Icon files are numbered from 1 with two digits. For example, n = 3 gives HI03.PNG and
    // LO03.PNG, stored at index 2.
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n) {
        const QString number = QStringLiteral("%1.PNG").arg(n, 2, 10, QLatin1Char('0'));
        hi[n - 1] = QIcon(icons + QStringLiteral("HI") + number);
        lo[n - 1] = QIcon(icons + QStringLiteral("LO") + number);
    }
    m_toolbar->setGlyphs(hi, lo);
    m_list->setArrowPictures(QIcon(icons + QStringLiteral("LISTDOWN.PNG")), QIcon(icons + QStringLiteral("LISTUP.PNG")));
    m_markButton->setSymbol(QPixmap(icons + QStringLiteral("MARK.PNG")));
    QPixmap hand(icons + QStringLiteral("CURSOR_1.PNG"));
    // The custom cursor is set only when its picture loaded. Otherwise the panel, mark button and
    // list arrows keep their cursors.
    if (!hand.isNull()) {
        const QCursor cursor(hand, 9, 2); // the fingertip
        m_lowerPanel->setHandCursor(cursor);
        m_markButton->setCursor(cursor);
        m_list->setArrowCursor(cursor);
    }
}

int MainWindow::execModal(QDialog &dialog)
{
    // The photo is swapped out while the dialog runs and swapped back once exec() returns, with
    // the same low-colour flag both times.
    m_view->swapPhotoForDialog(false, m_ctx.lowColour());
    const int result = dialog.exec();
    m_view->swapPhotoForDialog(true, m_ctx.lowColour());
    return result;
}

bool MainWindow::setUp()
{
    // The read-only notice is put on the list before its first fill.
    if (m_ctx.readOnly)
        m_list->markReadOnly(readOnlyNoticeText(m_ctx.dialogs.dataDirectory));
    refillList();
    // These options are forced before the frame is loaded. loadMainFrame therefore picks motif 7's
    // set "LOW_D", and backgroundPrefix gives it no prefix.
    if (m_ctx.colourDepth <= 8) {
        // Pictures of many colours would dither badly on such a screen.
        m_ctx.options.motif = 7;
        m_ctx.options.hiColourIcons = 0;
        m_ctx.options.backgroundGraphics = 0;
    }
    // The advertising picture is read only when the switch is on. A failed load leaves the view
    // without one and reports nothing.
    if (m_ctx.switches.advertising) {
        QImage advertising;
        if (advertising.load(fromPath(m_ctx.dirs.data + "WERBUNG.BMP")))
            m_view->setAdvertising(advertising);
    }
    // On failure the fatal message has already been shown, and the options are not applied.
    if (!loadMainFrame())
        return false;
    // false, because the frame was just loaded and must not be loaded a second time.
    reapplyOptions(false);
    return true;
}

void MainWindow::place(const QRect &screen)
{
    const Options &o = m_ctx.options;
    // placeMainWindow works in screen-relative coordinates, so the screen's origin is added below.
    // Its maximized decision is written back to the options.
    const WindowPlacement placement = placeMainWindow(
        {o.windowLeft, o.windowTop, o.windowWidth, o.windowHeight}, o.maximized != 0, screen.width(), screen.height());
    setGeometry(screen.left() + placement.rect.left, screen.top() + placement.rect.top, placement.rect.width,
                placement.rect.height);
    m_ctx.options.maximized = placement.maximized ? 1 : 0;
}

bool MainWindow::loadMainFrame()
{
    const QString set = mainFrameSetName(m_ctx.options.motif);
    const QString dataDir = fromPath(m_ctx.dirs.data);
    FramePictures pictures;
    // The message names the data directory and the set that failed. The panel keeps whatever
    // pictures it had.
    if (!loadFramePictures(dataDir, set, pictures)) {
        m_ctx.fatalMessage(mainFrameLoadError(dataDir, set), QStringLiteral("Error"));
        return false;
    }
    m_lowerPanel->setFramePictures(pictures);
    return true;
}

int MainWindow::currentRecord() const
{
    // With no entry selected there is no current recipe: record 0 and an empty name.
    return m_list->selectedIndex() < 0 ? 0 : m_view->currentRecord();
}

QString MainWindow::currentName() const
{
    return m_list->selectedIndex() < 0 ? QString() : m_view->shownName();
}

std::vector<int> MainWindow::listedRecords() const
{
    std::vector<int> records;
    // Records are collected in list order, one per listed entry.
    records.reserve(static_cast<std::size_t>(m_list->count()));
    for (int i = 0; i < m_list->count(); ++i)
        records.push_back(m_list->entryRecord(i));
    return records;
}

void MainWindow::refillList()
{
    showListing(ListRecipes(m_ctx.database));
}

void MainWindow::showListing(const std::vector<RecipeMatch> &recipes)
{
    // Only the enabling case is handled here. A fill that lists exactly totalRecipes leaves
    // SucheAus as it was.
    if (m_list->fill(recipes) != m_ctx.totalRecipes)
        m_commands->setAvailable(QStringLiteral("SucheAus"), true);
}

bool MainWindow::listsEveryRecipe() const
{
    return m_list->count() == m_ctx.totalRecipes;
}

void MainWindow::replaceEntry(int record, const QString &name)
{
    // The entry now holding the record is selected, so that showCurrentAgain displays it.
    m_list->select(m_list->replaceEntry(record, name));
    m_list->showRecipeCount();
    showCurrentAgain();
}

void MainWindow::clearNameField()
{
    m_list->searchEdit->clear();
}

void MainWindow::showCurrentAgain()
{
    m_view->clearShownName();
    showSelectionStep();
}

ViewSettings MainWindow::viewSettings() const
{
    const Options &o = m_ctx.options;
    ViewSettings s;
    // Only a factor of exactly 4 counts as ounces. Any other value shows the other unit.
    s.ounces = o.liquidUnitFactor == 4;
    s.decimalOunces = o.decimalOunces != 0;
    s.alcoholUnit = o.alcoholUnit;
    s.centerIngredients = o.centerIngredients != 0;
    s.blockType = o.blockInstructions != 0;
    s.markTerms = o.markTerms != 0;
    s.backgroundGraphics = o.backgroundGraphics != 0;
    s.flickerFree = o.flickerFree != 0;
    // Only textBackground 1 gives the dark background.
    s.darkBackground = o.textBackground == 1;
    s.displayPhotos = o.displayPhotos != 0;
    s.motif = o.motif;
    s.font = QFont(fromWindows1252(o.fontName));
    // A size of 0 or below falls back to 14 points.
    s.font.setPointSize(o.fontSize > 0 ? o.fontSize : 14);
    s.font.setBold(o.bold != 0);
    s.font.setItalic(o.italic != 0);
    return s;
}

void MainWindow::reapplyOptions(bool motifChanged)
{
    // The dialog settings are copied first, so dialogs opened from here on follow the new options.
    m_ctx.dialogs.motif = m_ctx.options.motif;
    m_ctx.dialogs.recentreDialogs = m_ctx.options.recentreDialogs != 0;
    m_view->setSettings(viewSettings());
    m_view->loadBackground();
    m_toolbar->showButtonSet(m_ctx.options.hiColourIcons != 0);
    m_view->wrapInstructions();
    m_toolbar->setHintsEnabled(m_ctx.options.quickHelp != 0);
    m_markButton->setToolTip(m_ctx.options.quickHelp != 0 ? QStringLiteral("Mark recipe") : QString());
    // The frame is reloaded only on a motif change. If the reload fails, the panel keeps its old
    // pictures and is not repainted.
    if (motifChanged && loadMainFrame())
        m_lowerPanel->update();
    showCurrentAgain();
}

void MainWindow::showSelectionStep()
{
    // With nothing selected, the mark symbol is left as it is too.
    if (m_list->selectedIndex() < 0)
        return;
    // Only a successful compose syncs the search field and shows the photo. The mark symbol is
    // refreshed either way.
    if (m_view->compose(m_list->selectedRecord(), m_list->selectedText())) {
        m_list->syncSearchEdit();
        m_view->showPhoto();
    }
    showMarkSymbol();
}

void MainWindow::showMarkSymbol()
{
    m_markButton->showMarked(m_view->text().marked);
}

void MainWindow::layoutLowerPanel()
{
    // Before the first show, sizes are not final. showEvent sets m_shown and then lays out once.
    if (!m_shown)
        return;
    const int W = m_lowerPanel->width();
    const int H = m_lowerPanel->height();
    // This sits two pixels inside the sunken box that paintMainFrame draws at span(255, 70, W -
    // 37, H - 37). For example, with W = 800 the text area runs from x 257 to 760, and the box's
    // outer right line is at 762.
    m_view->textArea->setGeometry(257, 72, W - 296, H - 111);
    const view::LeftColumn column = view::LayOutLeftColumn(H, RecipeList::kItemHeight);
    m_view->photoLabel->setGeometry(column.photoLeft, column.photoTop, column.photoWidth, column.photoHeight);
    m_list->layout(column);
    // The 19-pixel button at W - 34 ends at W - 16. It sits inside the raised box the frame draws
    // from W - 36 to W - 14.
    m_markButton->move(W - 34, 18);
    // The instructions are wrapped again after the text area's width changed.
    m_view->wrapInstructions();
}

void MainWindow::formActivate()
{
    if (m_ctx.options.maximized && !isMaximized())
        showMaximized();
    m_toolbar->setHintsEnabled(m_ctx.options.quickHelp != 0);
    if (m_list->selectedIndex() < 0)
        return;
    // Unlike showSelectionStep, activation shows the photo and syncs the search field whatever
    // compose returns.
    m_view->compose(m_list->selectedRecord(), m_list->selectedText());
    m_view->showPhoto();
    m_list->syncSearchEdit();
    showMarkSymbol();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The arrow glyphs and the first layout happen on the first show only.
    if (m_shown)
        return;
    m_shown = true;
    m_list->setArrowGlyphs(m_ctx.lowColour());
    layoutLowerPanel();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Every move and resize recomputes the rectangle that dialogs are placed against.
    updateDialogReference();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    updateDialogReference();
}

void MainWindow::updateDialogReference()
{
    const QRect g = geometry();
    const WindowRect r = dialogReferenceRect({g.left(), g.top(), g.width(), g.height()});
    m_ctx.dialogs.referenceRect = QRect(r.left, r.top, r.width, r.height);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only activation runs formActivate. Losing activation does nothing here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        formActivate();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // m_closed makes the saving run once, so a second close event neither writes again nor counts
    // a second run. The event is accepted every time.
    if (!m_closed) {
        m_closed = true;
        Options &o = m_ctx.options;
        // normalGeometry keeps the restored size of a maximized window, so the next start can
        // restore it.
        const QRect r = normalGeometry();
        o.windowLeft = r.left();
        o.windowTop = r.top();
        o.windowWidth = r.width();
        o.windowHeight = r.height();
        o.maximized = isMaximized() ? 1 : 0;
        // The tables are closed before the configuration is written. A failure is only logged and
        // does not stop the writes.
        if (const Status closed = m_ctx.database.close(); !closed)
            logFailure("the tables", closed);
        // The counter is raised before writing, so the saved value includes this run.
        ++o.runCounter;
        writeConfiguration();
    }
    event->accept();
}

void MainWindow::writeConfiguration()
{
    // In read-only mode nothing is written, and the raised run counter stays in memory only.
    if (m_ctx.readOnly)
        return;
    // Failures keep the previous files whole; the window is going, so the log is told.
    if (const Status s = writeSavedSearches(m_ctx.dirs.data + "FILTER.CFG", m_ctx.searches); !s)
        logFailure("FILTER.CFG", s);
    // Each file is attempted on its own, so a failure with FILTER.CFG does not stop OPTIONS.CFG.
    if (const Status s = writeOptions(m_ctx.dirs.data + "OPTIONS.CFG", m_ctx.options); !s)
        logFailure("OPTIONS.CFG", s);
}

} // namespace tarvo
