#include "gui/mainwindow/MainWindow.h"

#include "core/app/WindowPlacement.h"
#include "core/config/Options.h"
#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/AppEventFilter.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/MainFrame.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/MarkCommands.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/ShortHint.h"
#include "gui/mainwindow/ToolbarPanel.h"
#include "gui/mainwindow/ViewInteraction.h"
#include "gui/tools/DictionaryDialog.h"
#include "gui/tools/BacAssistantDialog.h"
#include "gui/tools/QuantityCalculatorDialog.h"
#include "gui/tools/IngredientsInfoDialog.h"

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
constexpr int kBacButton = 8;
constexpr int kDictionaryButton = 9;

QString fromPath(const std::string &path)
{
    return QString::fromLocal8Bit(path.c_str());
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
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolbar = new ToolbarPanel(central);
    lowerPanel = new LowerPanel(central);
    column->addWidget(toolbar);
    column->addWidget(lowerPanel, 1);
    setCentralWidget(central);

    menu = new MainMenu(this);
    toolbar->setPrintMenu(menu->printMenu);
    // Tools whose windows are not there yet stay off.
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n)
        toolbar->setButtonEnabled(n, n == kQuantityButton || n == kBacButton || n == kDictionaryButton);

    list = new RecipeList(lowerPanel);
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
    view = new RecipeView(lowerPanel, std::move(sources));
    interaction = new ViewInteraction(ctx, *view, *lowerPanel, [this] { openBacAssistant(); }, [this] { openQuantityCalculator(); });

    markButton = new QLabel(lowerPanel);
    markButton->setObjectName(QStringLiteral("Markipanel"));
    markButton->setFixedSize(19, 19);
    markButton->setToolTip(QStringLiteral("Mark recipe"));
    (new ShortHint(markButton))->attach(markButton);
    loadInterfacePictures();

    connect(list, &RecipeList::showSelectionRequested, this, &MainWindow::showSelectionStep);
    connect(lowerPanel, &LowerPanel::resized, this, &MainWindow::layoutLowerPanel);
    connect(menu->quitAction, &QAction::triggered, this, &QWidget::close);
    connect(menu->helpIndexAction, &QAction::triggered, this, &MainWindow::openHelpIndex);
    connect(menu->aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(menu->quantityAction, &QAction::triggered, this, &MainWindow::openQuantityCalculator);
    connect(menu->bacAction, &QAction::triggered, this, &MainWindow::openBacAssistant);
    connect(menu->dictionaryAction, &QAction::triggered, this, &MainWindow::openDictionary);
    connect(menu->ingredientsInfoAction, &QAction::triggered, this, &MainWindow::openIngredientsInfo);
    connect(menu->popupIngredientsInfoAction, &QAction::triggered, this, &MainWindow::openIngredientsInfo);
    connect(toolbar, &ToolbarPanel::buttonClicked, this, [this](int n) {
        if (n == kQuantityButton)
            openQuantityCalculator();
        else if (n == kBacButton)
            openBacAssistant();
        else if (n == kDictionaryButton)
            openDictionary();
    });

    appEvents = new AppEventFilter(*this);
    qApp->installEventFilter(appEvents);
}

MainWindow::~MainWindow() = default;

void MainWindow::loadInterfacePictures()
{
    const QString icons = fromPath(m_ctx.dirs.data) + QStringLiteral("ICONS/");
    std::array<QIcon, ToolbarPanel::kButtons> hi, lo;
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n) {
        const QString number = QStringLiteral("%1.PNG").arg(n, 2, 10, QLatin1Char('0'));
        hi[n - 1] = QIcon(icons + QStringLiteral("HI") + number);
        lo[n - 1] = QIcon(icons + QStringLiteral("LO") + number);
    }
    toolbar->setGlyphs(hi, lo);
    list->setArrowPictures(QIcon(icons + QStringLiteral("LISTDOWN.PNG")), QIcon(icons + QStringLiteral("LISTUP.PNG")));
    m_markSymbol.load(icons + QStringLiteral("MARK.PNG"));
    QPixmap hand(icons + QStringLiteral("CURSOR_1.PNG"));
    if (!hand.isNull()) {
        const QCursor cursor(hand, 9, 2); // the fingertip
        lowerPanel->setHandCursor(cursor);
        for (QWidget *w : {static_cast<QWidget *>(markButton), static_cast<QWidget *>(list->nextButton),
                           static_cast<QWidget *>(list->previousButton)})
            w->setCursor(cursor);
    }
}

void MainWindow::setDialogs(MessageDialog *messages, AboutDialog *about)
{
    m_messages = messages;
    m_about = about;
    if (messages && !marks)
        marks = new MarkCommands(m_ctx, *this, *messages);
}

void MainWindow::setTools(QuantityCalculatorDialog *quantity, BacAssistantDialog *bac)
{
    m_quantityCalculator = quantity;
    m_bacAssistant = bac;
}

void MainWindow::openQuantityCalculator()
{
    if (!m_quantityCalculator || list->selectedIndex() < 0)
        return;
    m_quantityCalculator->showFor(view->currentRecord(), view->shownName());
}

void MainWindow::openBacAssistant()
{
    if (m_bacAssistant)
        showPictureDialog(*m_bacAssistant);
}

void MainWindow::setDictionary(DictionaryDialog *dictionary, IngredientsInfoDialog *ingredientsInfo)
{
    m_dictionary = dictionary;
    m_ingredientsInfo = ingredientsInfo;
}

void MainWindow::showPictureDialog(QDialog &dialog)
{
    view->swapPhotoForDialog(false, m_ctx.lowColour());
    dialog.exec();
    view->swapPhotoForDialog(true, m_ctx.lowColour());
}

void MainWindow::openDictionary()
{
    if (m_dictionary)
        showPictureDialog(*m_dictionary);
}

void MainWindow::openIngredientsInfo()
{
    if (!m_ingredientsInfo)
        return;
    const int record = list->selectedIndex() < 0 ? 0 : view->currentRecord();
    m_ingredientsInfo->setEntries(RecipeIngredientEntries(m_ctx.database, record));
    showPictureDialog(*m_ingredientsInfo);
}

bool MainWindow::setUp()
{
    fillRecipeList();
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
    applyOptions(false);
    return true;
}

void MainWindow::place(const QRect &screen)
{
    const Options &o = m_ctx.options;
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
    if (!loadFramePictures(dataDir, set, pictures)) {
        m_ctx.fatalMessage(mainFrameLoadError(dataDir, set), QStringLiteral("Error"));
        return false;
    }
    lowerPanel->setFramePictures(pictures);
    return true;
}

void MainWindow::fillRecipeList()
{
    m_ctx.database.environment().setShowDeleted(false);
    const int listed = list->fill(m_ctx.database.recipes().table());
    if (listed != m_ctx.totalRecipes)
        menu->clearSearchAction->setEnabled(true);
}

ViewSettings MainWindow::viewSettings() const
{
    const Options &o = m_ctx.options;
    ViewSettings s;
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
    s.font = QFont(fromWindows1252(o.fontName));
    s.font.setPointSize(o.fontSize > 0 ? o.fontSize : 14);
    s.font.setBold(o.bold != 0);
    s.font.setItalic(o.italic != 0);
    return s;
}

void MainWindow::applyOptions(bool motifChanged)
{
    m_ctx.dialogs.motif = m_ctx.options.motif;
    m_ctx.dialogs.recentreDialogs = m_ctx.options.recentreDialogs != 0;
    view->setSettings(viewSettings());
    view->loadBackground();
    toolbar->showButtonSet(m_ctx.options.hiColourIcons != 0);
    view->wrapInstructions();
    toolbar->setHintsEnabled(m_ctx.options.quickHelp != 0);
    markButton->setToolTip(m_ctx.options.quickHelp != 0 ? QStringLiteral("Mark recipe") : QString());
    if (motifChanged && loadMainFrame())
        lowerPanel->update();
    view->clearShownName();
    showSelectionStep();
}

void MainWindow::showSelectionStep()
{
    if (list->selectedIndex() < 0)
        return;
    if (view->compose(list->selectedRecord(), list->selectedText())) {
        list->syncSearchEdit();
        view->showPhoto();
    }
    showMarkSymbol();
}

void MainWindow::showMarkSymbol()
{
    if (view->text().marked && !m_markSymbol.isNull())
        markButton->setPixmap(m_markSymbol);
    else
        markButton->clear();
}

void MainWindow::layoutLowerPanel()
{
    if (!m_shown)
        return;
    const int W = lowerPanel->width();
    const int H = lowerPanel->height();
    view->textArea->setGeometry(257, 72, W - 296, H - 111);
    view->photoLabel->setGeometry(41, 45, 140, 200);
    list->layout(H, ToolbarPanel::kHeight);
    markButton->move(W - 34, 18);
    view->wrapInstructions();
}

void MainWindow::stopScrolling()
{
    view->stopScrolling();
}

void MainWindow::formActivate()
{
    if (m_ctx.options.maximized && !isMaximized())
        showMaximized();
    toolbar->setHintsEnabled(m_ctx.options.quickHelp != 0);
    if (list->selectedIndex() < 0)
        return;
    view->compose(list->selectedRecord(), list->selectedText());
    view->showPhoto();
    list->syncSearchEdit();
    showMarkSymbol();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    list->setArrowGlyphs(m_ctx.lowColour());
    layoutLowerPanel();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        formActivate();
}

void MainWindow::openHelpIndex()
{
    if (m_ctx.help)
        m_ctx.help->showContents();
}

void MainWindow::showAbout()
{
    if (m_about)
        showPictureDialog(*m_about);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        Options &o = m_ctx.options;
        const QRect r = normalGeometry();
        o.windowLeft = r.left();
        o.windowTop = r.top();
        o.windowWidth = r.width();
        o.windowHeight = r.height();
        o.maximized = isMaximized() ? 1 : 0;
        m_ctx.database.close();
        ++o.runCounter;
        writeConfiguration();
    }
    event->accept();
}

void MainWindow::writeConfiguration()
{
    if (m_ctx.readOnly)
        return;
    // Failures keep the previous files whole; there is nobody left to tell.
    writeSavedSearches(m_ctx.dirs.data + "FILTER.CFG", m_ctx.searches);
    writeOptions(m_ctx.dirs.data + "OPTIONS.CFG", m_ctx.options);
}

} // namespace tarvo
