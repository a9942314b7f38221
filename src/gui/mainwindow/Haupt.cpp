/*
 * TMain builds the main window: a toolbar panel above a lower panel that hosts the recipe list,
 * the recipe view, its interaction helper and the mark label, plus the main menu. The start-up
 * fills in the dialogs and bar tools later through setDialogs(), setTools() and setDictionary();
 * until then the clicks that need them do nothing. setUp() must run after construction: it fills
 * the list, adapts the options to the screen, loads the frame skin and applies the options.
 * Display state is derived from m_ctx.options; the lower panel is laid out only once the window
 * has first been shown, and closing saves geometry and configuration once.
 */
#include "gui/mainwindow/Haupt.h"

#include "core/app/WindowPlacement.h"
#include "core/config/Options.h"
#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/app/HelpWindow.h"
#include "gui/dialogs/About.h"
#include "gui/dialogs/Meldung.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/MainFrame.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/MarkCommands.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/ShortHint.h"
#include "gui/mainwindow/ToolbarPanel.h"
#include "gui/mainwindow/ViewInteraction.h"
#include "gui/tools/Lexikon.h"
#include "gui/tools/blut.h"
#include "gui/tools/mengedia.h"
#include "gui/tools/zutinfo.h"

#include <QAction>
#include <QIcon>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace tarvo {

namespace {

// Tool buttons of the bar tools.
constexpr int kQuantityButton = 7;
// Button numbers match those the constructor leaves enabled and the buttonClicked handler
// dispatches.
constexpr int kBacButton = 8;
constexpr int kDictionaryButton = 9;

QString fromPath(const std::string &path)
{
    // Converts through the local 8-bit encoding, the one the std::string paths in the context are
    // taken to use.
    return QString::fromLocal8Bit(path.c_str());
}

} // namespace

TMain::TMain(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("Tarvo Cocktails"));
    setMinimumSize(620, 420);
    setMaximumSize(9000, 9000);
    // Pixel size rather than point size, so the fixed widget geometry below does not change with
    // screen resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel1 = new ToolbarPanel(central);
    Panel2 = new LowerPanel(central);
    column->addWidget(Panel1);
    column->addWidget(Panel2, 1);
    setCentralWidget(central);

    menu = new MainMenu(this);
    // The toolbar gets the menu's print popup to drop down from its print button.
    Panel1->setPrintMenu(menu->DruckPopup);
    // Tools whose windows are not there yet stay off.
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n)
        Panel1->setButtonEnabled(n, n == kQuantityButton || n == kBacButton || n == kDictionaryButton);

    // The list and view are parented to the lower panel; layoutLowerPanel() positions them
    // absolutely inside it.
    list = new RecipeList(Panel2);
    ViewSources sources;
    sources.database = &ctx.database;
    sources.categories = &ctx.lists.categories;
    sources.flavors = &ctx.lists.flavors;
    sources.dataDir = ctx.dirs.data;
    sources.picDir = ctx.dirs.pic;
    sources.ownDir = ctx.dirs.own;
    // Captures the dictionary terms by reference, so the context must outlive the view.
    sources.findTerm = [&terms = ctx.pickLists.dictionaryTerms](const std::string &word) {
        return FindTerm(terms, word);
    };
    view = new RecipeView(Panel2, std::move(sources));
    // The interaction helper receives the BAC and quantity actions as callbacks rather than a
    // pointer back to this window.
    interaction = new ViewInteraction(ctx, *view, *Panel2, [this] { BlutClick(); }, [this] { MengeClick(); });

    Markipanel = new QLabel(Panel2);
    Markipanel->setObjectName(QStringLiteral("Markipanel"));
    Markipanel->setFixedSize(19, 19);
    Markipanel->setToolTip(QStringLiteral("Mark recipe"));
    (new ShortHint(Markipanel))->attach(Markipanel);
    // Must follow the creation of Markipanel and the list, because it sets the hand cursor on
    // both.
    loadInterfacePictures();

    connect(list, &RecipeList::showSelectionRequested, this, &TMain::showSelectionStep);
    connect(Panel2, &LowerPanel::resized, this, &TMain::layoutLowerPanel);
    connect(menu->Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(menu->Index1, &QAction::triggered, this, &TMain::openHelpIndex);
    connect(menu->Infober1, &QAction::triggered, this, &TMain::showAbout);
    connect(menu->Menge, &QAction::triggered, this, &TMain::MengeClick);
    connect(menu->Blut, &QAction::triggered, this, &TMain::BlutClick);
    connect(menu->BarmansDictionary, &QAction::triggered, this, &TMain::BarmansDictionaryClick);
    connect(menu->IngredientsInfo, &QAction::triggered, this, &TMain::IngredientsInfoClick);
    connect(menu->PopupIngredientsInfo, &QAction::triggered, this, &TMain::IngredientsInfoClick);
    // Only the three bar-tool buttons are dispatched here; other numbers are ignored by this
    // handler.
    connect(Panel1, &ToolbarPanel::buttonClicked, this, [this](int n) {
        if (n == kQuantityButton)
            MengeClick();
        else if (n == kBacButton)
            BlutClick();
        else if (n == kDictionaryButton)
            BarmansDictionaryClick();
    });

    messageHook = new AppMessage(*this);
    // Installed application-wide, so the hook sees events for every object, not only this window.
    qApp->installEventFilter(messageHook);
}

TMain::~TMain() = default;

void TMain::loadInterfacePictures()
{
    const QString icons = fromPath(m_ctx.dirs.data) + QStringLiteral("ICONS/");
    std::array<QIcon, ToolbarPanel::kButtons> hi, lo;
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n) {
        // Two-digit numbering: button 3 loads HI03.PNG and LO03.PNG into index 2 of the two
        // arrays.
        const QString number = QStringLiteral("%1.PNG").arg(n, 2, 10, QLatin1Char('0'));
        hi[n - 1] = QIcon(icons + QStringLiteral("HI") + number);
        lo[n - 1] = QIcon(icons + QStringLiteral("LO") + number);
    }
    Panel1->setGlyphs(hi, lo);
    list->setArrowPictures(QIcon(icons + QStringLiteral("LISTDOWN.PNG")), QIcon(icons + QStringLiteral("LISTUP.PNG")));
    m_markSymbol.load(icons + QStringLiteral("MARK.PNG"));
    QPixmap hand(icons + QStringLiteral("CURSOR_1.PNG"));
    // When the cursor picture is missing, every widget keeps its own cursor; the lower panel keeps
    // its default pointing hand.
    if (!hand.isNull()) {
        const QCursor cursor(hand, 9, 2); // the fingertip
        Panel2->setHandCursor(cursor);
        for (QWidget *w : {static_cast<QWidget *>(Markipanel), static_cast<QWidget *>(list->OListe),
                           static_cast<QWidget *>(list->UListe)})
            w->setCursor(cursor);
    }
}

void TMain::setDialogs(TMeldungDialog *messages, TAboutDialog *about)
{
    m_messages = messages;
    m_about = about;
    // The mark commands are created only once, and only when a message dialog is given; later
    // calls only replace the stored pointers.
    if (messages && !marks)
        marks = new MarkCommands(m_ctx, *this, *messages);
}

void TMain::setTools(TMengeDialog *quantity, TBlutdialog *bac)
{
    m_menge = quantity;
    m_blut = bac;
}

void TMain::MengeClick()
{
    // Nothing happens without a quantity dialog or while the list has no selection.
    if (!m_menge || list->selectedIndex() < 0)
        return;
    m_menge->showFor(view->currentRecord(), view->shownName());
}

void TMain::BlutClick()
{
    if (m_blut)
        showPictureDialog(*m_blut);
}

void TMain::setDictionary(TLexikonDialog *dictionary, TZutateninfodialog *ingredientsInfo)
{
    m_lexikon = dictionary;
    m_zutateninfo = ingredientsInfo;
}

void TMain::showPictureDialog(QDialog &dialog)
{
    // The photo is swapped out before the modal dialog and restored after it returns, with the
    // current low-colour setting both times.
    view->swapPhotoForDialog(false, m_ctx.lowColour());
    dialog.exec();
    view->swapPhotoForDialog(true, m_ctx.lowColour());
}

void TMain::BarmansDictionaryClick()
{
    if (m_lexikon)
        showPictureDialog(*m_lexikon);
}

void TMain::IngredientsInfoClick()
{
    if (!m_zutateninfo)
        return;
    // With no selection in the list, record 0 is passed instead of the view's current record.
    const int record = list->selectedIndex() < 0 ? 0 : view->currentRecord();
    m_zutateninfo->setEntries(RecipeIngredientEntries(m_ctx.database, record));
    showPictureDialog(*m_zutateninfo);
}

bool TMain::setUp()
{
    fillRecipeList();
    // Runs before loadMainFrame(), because the frame's picture set is chosen from the motif set
    // here.
    if (m_ctx.colourDepth <= 8) {
        // Pictures of many colours would dither badly on such a screen.
        m_ctx.options.motif = 7;
        m_ctx.options.hiColourIcons = 0;
        m_ctx.options.backgroundGraphics = 0;
    }
    if (m_ctx.switches.advertising) {
        QImage advertising;
        if (advertising.load(fromPath(m_ctx.dirs.data + "WERBUNG.BMP")))
            view->setAdvertising(advertising);
    }
    if (!loadMainFrame())
        return false;
    // false because the frame was loaded just above; a true here would load it a second time.
    applyOptions(false);
    return true;
}

void TMain::place(const QRect &screen)
{
    const Options &o = m_ctx.options;
    // The placement is computed relative to the screen and then offset by the screen's origin;
    // with a screen at (1920, 0) and a placed left of 100, the window lands at x = 2020.
    const WindowPlacement placement = placeMainWindow(
        {o.windowLeft, o.windowTop, o.windowWidth, o.windowHeight}, o.maximized != 0, screen.width(), screen.height());
    setGeometry(screen.left() + placement.rect.left, screen.top() + placement.rect.top, placement.rect.width,
                placement.rect.height);
    // The placement may override the stored maximized flag, so the options record follows what was
    // actually decided.
    m_ctx.options.maximized = placement.maximized ? 1 : 0;
}

bool TMain::loadMainFrame()
{
    const QString set = mainFrameSetName(m_ctx.options.motif);
    const QString dataDir = fromPath(m_ctx.dirs.data);
    FramePictures pictures;
    // On failure the message is shown and false propagates to setUp(), whose caller must quit.
    if (!loadFramePictures(dataDir, set, pictures)) {
        m_ctx.fatalMessage(mainFrameLoadError(dataDir, set), QStringLiteral("Error"));
        return false;
    }
    Panel2->setFramePictures(pictures);
    return true;
}

void TMain::fillRecipeList()
{
    // Deleted records are hidden before the list is filled, so they are not counted in the listed
    // total.
    m_ctx.database.environment().setShowDeleted(false);
    const int listed = list->fill(m_ctx.database.recipes().table());
    // A list shorter or longer than the total enables the search-off item; nothing here ever
    // disables it.
    if (listed != m_ctx.totalRecipes)
        menu->SucheAus->setEnabled(true);
}

ViewSettings TMain::viewSettings() const
{
    const Options &o = m_ctx.options;
    ViewSettings s;
    // Only a unit factor of exactly 4 counts as ounces.
    s.ounces = o.liquidUnitFactor == 4;
    s.decimalOunces = o.decimalOunces != 0;
    s.alcoholUnit = o.alcoholUnit;
    s.centerIngredients = o.centerIngredients != 0;
    s.blockType = o.blockInstructions != 0;
    s.markTerms = o.markTerms != 0;
    s.backgroundGraphics = o.backgroundGraphics != 0;
    s.flickerFree = o.flickerFree != 0;
    s.darkBackground = o.textBackground == 1;
    s.displayPhotos = o.displayPhotos != 0;
    s.motif = o.motif;
    s.font = QFont(QString::fromLatin1(o.fontName.c_str()));
    // A size of zero or below falls back to 14 points.
    s.font.setPointSize(o.fontSize > 0 ? o.fontSize : 14);
    s.font.setBold(o.bold != 0);
    s.font.setItalic(o.italic != 0);
    return s;
}

void TMain::applyOptions(bool motifChanged)
{
    m_ctx.dialogs.motif = m_ctx.options.motif;
    m_ctx.dialogs.recentreDialogs = m_ctx.options.recentreDialogs != 0;
    // Settings go to the view before the background is loaded and the instructions are rewrapped,
    // since both read them.
    view->setSettings(viewSettings());
    view->loadBackground();
    Panel1->showButtonSet(m_ctx.options.hiColourIcons != 0);
    view->wrapInstructions();
    Panel1->setHintsEnabled(m_ctx.options.quickHelp != 0);
    Markipanel->setToolTip(m_ctx.options.quickHelp != 0 ? QStringLiteral("Mark recipe") : QString());
    // The frame skin is reloaded only when the motif changed; a failed reload leaves the old
    // pictures and skips the repaint.
    if (motifChanged && loadMainFrame())
        Panel2->update();
    // Clearing the shown name forces the selection step below to recompose the text under the new
    // settings.
    view->clearShownName();
    showSelectionStep();
}

void TMain::showSelectionStep()
{
    if (list->selectedIndex() < 0)
        return;
    // When compose() reports nothing new, the search field and photo stay as they are, but the
    // mark symbol is still refreshed.
    if (view->compose(list->selectedRecord(), list->selectedText())) {
        list->syncSearchEdit();
        view->showPhoto();
    }
    showMarkSymbol();
}

void TMain::showMarkSymbol()
{
    if (view->text().marked && !m_markSymbol.isNull())
        Markipanel->setPixmap(m_markSymbol);
    else
        Markipanel->clear();
}

void TMain::layoutLowerPanel()
{
    // Layout waits for the first show, when the panel has its real size; showEvent() then calls
    // this once.
    if (!m_shown)
        return;
    const int W = Panel2->width();
    const int H = Panel2->height();
    // The text area follows the panel size: for an 800 by 600 panel it sits at (257, 72) and is
    // 504 by 489.
    view->AusgabePaintBox->setGeometry(257, 72, W - 296, H - 111);
    view->FotoImageHi->setGeometry(41, 45, 140, 200);
    list->layout(H, ToolbarPanel::kHeight);
    Markipanel->move(W - 34, 18);
    view->wrapInstructions();
}

void TMain::stopScrolling()
{
    view->stopScrolling();
}

void TMain::formActivate()
{
    // Restores the stored maximized state each time the window becomes active.
    if (m_ctx.options.maximized && !isMaximized())
        showMaximized();
    Panel1->setHintsEnabled(m_ctx.options.quickHelp != 0);
    if (list->selectedIndex() < 0)
        return;
    // Recomposes on every activation, unlike showSelectionStep(), and always refreshes the photo
    // and search field.
    view->compose(list->selectedRecord(), list->selectedText());
    view->showPhoto();
    list->syncSearchEdit();
    showMarkSymbol();
}

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Everything below runs only on the first show.
    if (m_shown)
        return;
    m_shown = true;
    list->setArrowGlyphs(m_ctx.lowColour());
    layoutLowerPanel();
}

void TMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Both moves and resizes keep the context's dialog reference rectangle in step with this
    // window's geometry.
    updateDialogReference();
}

void TMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    updateDialogReference();
}

void TMain::updateDialogReference()
{
    const QRect g = geometry();
    const WindowRect r = dialogReferenceRect({g.left(), g.top(), g.width(), g.height()});
    m_ctx.dialogs.referenceRect = QRect(r.left, r.top, r.width, r.height);
}

void TMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only activation changes that leave this window active trigger formActivate().
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        formActivate();
}

void TMain::openHelpIndex()
{
    if (m_ctx.help)
        m_ctx.help->showContents();
}

void TMain::showAbout()
{
    if (m_about)
        showPictureDialog(*m_about);
}

void TMain::closeEvent(QCloseEvent *event)
{
    // The guard makes the save run once even if the close event arrives again.
    if (!m_closed) {
        m_closed = true;
        Options &o = m_ctx.options;
        // normalGeometry() is the non-maximized rectangle, so a maximized window still stores a
        // size to restore to.
        const QRect r = normalGeometry();
        o.windowLeft = r.left();
        o.windowTop = r.top();
        o.windowWidth = r.width();
        o.windowHeight = r.height();
        o.maximized = isMaximized() ? 1 : 0;
        m_ctx.database.close();
        // Incremented before writing so the new count is what the options file keeps.
        ++o.runCounter;
        writeConfiguration();
    }
    event->accept();
}

void TMain::writeConfiguration()
{
    // A read-only run writes neither file.
    if (m_ctx.readOnly)
        return;
    // Failures keep the previous files whole; there is nobody left to tell.
    writeSavedSearches(m_ctx.dirs.data + "FILTER.CFG", m_ctx.searches);
    writeOptions(m_ctx.dirs.data + "OPTIONS.CFG", m_ctx.options);
}

} // namespace tarvo
