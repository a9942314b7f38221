// The print dialog and its print, preview, text and PDF actions.
#include "gui/printing/PrintDialog.h"

#include "core/app/Directories.h"
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/printing/PrintJob.h"
#include "core/printing/ReportLayout.h"
#include "core/printing/TextExport.h"
#include "core/records/Database.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Sound.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/dialogs/ProgressWindow.h"
#include "gui/dialogs/ProgressWindowSink.h"
#include "gui/printing/DinA5Dialog.h"
#include "gui/printing/PrintFontDialog.h"
#include "gui/printing/PrintPreviewWindow.h"
#include "gui/printing/ReportPainter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tarvo {

using namespace printing;

namespace {

// Passed to setHelpContext for this dialog.
constexpr int kHelpContext = 2060;
// Sound number played through SoundEffects when the dialog becomes active and no preview is open.
constexpr int kActivateSound = 31;
// Tab indices in the order the constructor adds the tabs; showPage and pageChanging compare
// against them.
constexpr int kChoicePage = 0;
constexpr int kSettingsPage = 1;
// Shown whenever the user tries to leave the choice page with nothing in the chosen list.
const char *const kEmptySelection = "You must first choose the recipes to be printed.";

QComboBox *combo(QWidget *parent, const char *name, std::initializer_list<const char *> items, const QRect &where)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char *item : items)
        box->addItem(QString::fromLatin1(item));
    box->setGeometry(where);
    return box;
}

QLabel *label(QWidget *parent, const char *text, QWidget *buddy, const QRect &where)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setBuddy(buddy);
    l->setGeometry(where);
    return l;
}

QCheckBox *check(QWidget *parent, const char *name, const char *text, bool on, const QRect &where)
{
    auto *box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    box->setGeometry(where);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const char *text, const QRect &where)
{
    auto *b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(where);
    return b;
}

// The record number travels with the entry under Qt::UserRole. selection(), addChosen and "Select
// all drinks" read it back from there.
void addEntry(QListWidget *list, const QString &name, int record)
{
    auto *item = new QListWidgetItem(name, list);
    item->setData(Qt::UserRole, record);
}

// The progress window as a print job's progress: its close box or Esc
// cancels. It is modal while it shows, so nothing else can start a job.
class CancellableProgress {
public:
    // For this object's lifetime the progress window is application-modal, and a rejection (close
    // box or Esc) is noted as a cancel. The destructor disconnects and makes the window non-modal
    // again, so each job uses its own short-lived instance.
    explicit CancellableProgress(ProgressWindow &window) : m_window(window), m_sink(window)
    {
        m_window.setWindowModality(Qt::ApplicationModal);
        m_connection = QObject::connect(&m_window, &QDialog::rejected, [this] { m_cancelled = true; });
    }
    ~CancellableProgress()
    {
        QObject::disconnect(m_connection);
        m_window.setWindowModality(Qt::NonModal);
    }
    CancellableProgress(const CancellableProgress &) = delete;
    CancellableProgress &operator=(const CancellableProgress &) = delete;

    // The JobProgress captures this object's sink and flag, so it must not be used after the
    // instance is destroyed. Each poll pumps events only while the window shows, which lets the
    // close box get through during a long job, then reports whether a cancel came.
    JobProgress progress()
    {
        return {&m_sink, [this] {
                    if (m_window.isVisible())
                        QApplication::processEvents();
                    return m_cancelled;
                }};
    }

private:
    ProgressWindow &m_window;
    ProgressWindowSink m_sink;
    QMetaObject::Connection m_connection;
    bool m_cancelled = false;
};

} // namespace

// The file chooser, printer dialog and DIN A5 question are stored in the members chooseSaveFile,
// choosePrinter and askDinA5. The actions call only these members, never the dialogs directly.
PrintDialog::PrintDialog(Database &database, const CategoryLists &lists, const Options &options,
                         const DirectorySet &dirs, SoundEffects *sounds, DialogEnvironment &env,
                         MessageDialog &messages, ProgressWindow &progress, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_lists(lists)
    , m_options(options)
    , m_dirs(dirs)
    , m_sounds(sounds)
    , m_messages(messages)
    , m_progress(progress)
{
    setObjectName(QStringLiteral("TDruckdialog"));
    setWindowTitle(QStringLiteral("Print Recipes and Bar Menu"));
    setHelpContext(kHelpContext);
    setClientSize(520, 360);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(14, 32, 470, 286);
    auto *choice = new QWidget;
    choice->setObjectName(QStringLiteral("TabSheet1"));
    auto *how = new QWidget;
    how->setObjectName(QStringLiteral("TabSheet2"));
    m_pages->addTab(choice, QStringLiteral("&What to print?"));
    m_pages->addTab(how, QStringLiteral("&How to print?"));
    buildChoicePage(choice);
    buildSettingsPage(how);

    m_printButton = button(this, "PrintButton", "&Next", QRect(14, 326, 80, 25));
    m_printButton->setDefault(true);
    m_previewButton = button(this, "PreviewButton", "Pre&view", QRect(100, 326, 80, 25));
    m_textButton = button(this, "TextButton", "&Text file", QRect(186, 326, 80, 25));
    m_pdfButton = button(this, "PdfButton", "PDF file", QRect(272, 326, 80, 25));
    QPushButton *cancel = button(this, "CancelButton", "Cancel", QRect(404, 326, 80, 25));

    // The proposed name starts in the home directory, and its suffix becomes the default, so a PDF
    // name typed without an extension gets ".pdf". Cancelling returns an empty string, which the
    // callers treat as stop.
    chooseSaveFile = [this](const QString &caption, const QString &proposed, const QString &filter) {
        QFileDialog dialog(this, caption, QDir::home().filePath(proposed), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    choosePrinter = [this](QPrinter &printer) { return QPrintDialog(&printer, this).exec() == QDialog::Accepted; };
    // centred is in and out: the question starts from it and writes the box state back even on
    // Cancel. Only the return value tells whether to go on.
    askDinA5 = [this](bool &centred) {
        DinA5Dialog question(environment(), centred, this);
        const bool ok = question.exec() == QDialog::Accepted;
        centred = question.centredFeed();
        return ok;
    };

    connect(m_pages, &QTabWidget::currentChanged, this, &PrintDialog::pageChanging);
    connect(m_printButton, &QPushButton::clicked, this, &PrintDialog::nextOrPrint);
    connect(m_previewButton, &QPushButton::clicked, this, &PrintDialog::previewClicked);
    connect(m_textButton, &QPushButton::clicked, this, &PrintDialog::textFileClicked);
    connect(m_pdfButton, &QPushButton::clicked, this, &PrintDialog::pdfClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Applies the enabling rules for the layout that starts checked, Recipe Printout.
    layoutChosen();
}

PrintDialog::~PrintDialog() = default;

// The available list sorts itself, while the chosen list keeps insertion order. selection()
// therefore returns records in the order they were added.
void PrintDialog::buildChoicePage(QWidget *page)
{
    m_countLabel = new QLabel(page);
    m_countLabel->setObjectName(QStringLiteral("AnzahlLabel"));
    m_countLabel->setGeometry(10, 8, 200, 16);
    m_available = new QListWidget(page);
    m_available->setObjectName(QStringLiteral("WasListBox"));
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_available->setSortingEnabled(true);
    m_available->setGeometry(10, 28, 180, 222);
    m_chosen = new QListWidget(page);
    m_chosen->setObjectName(QStringLiteral("DruckListbox"));
    m_chosen->setGeometry(280, 28, 176, 222);
    label(page, "To be printed:", m_chosen, QRect(280, 8, 176, 16));

    QPushButton *add = button(page, "AddButton", "&Add", QRect(197, 60, 76, 25));
    QPushButton *remove = button(page, "RemoveButton", "&Remove", QRect(197, 92, 76, 25));
    QPushButton *defaults = button(page, "DefaultButton", " &Default", QRect(197, 150, 76, 25));
    auto *menu = new QMenu(defaults);
    menu->setObjectName(QStringLiteral("DefaultMenu"));
    // "Empty selection" simply clears the chosen list.
    connect(menu->addAction(QStringLiteral("&Empty selection")), &QAction::triggered, m_chosen, &QListWidget::clear);
    // Clears first, so choosing "Select all drinks" twice gives no duplicates. Entries are copied
    // in the available list's sorted order.
    connect(menu->addAction(QStringLiteral("&Select all drinks")), &QAction::triggered, this, [this] {
        m_chosen->clear();
        for (int i = 0; i < m_available->count(); ++i)
            addEntry(m_chosen, m_available->item(i)->text(), m_available->item(i)->data(Qt::UserRole).toInt());
    });
    defaults->setMenu(menu);

    connect(add, &QPushButton::clicked, this, &PrintDialog::addChosen);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &PrintDialog::addChosen);
    connect(remove, &QPushButton::clicked, this, &PrintDialog::removeChosen);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &PrintDialog::removeChosen);
}

void PrintDialog::buildSettingsPage(QWidget *page)
{
    // Both radio buttons share one parent page, so Qt's auto-exclusivity keeps exactly one
    // checked.
    m_cards = new QRadioButton(QStringLiteral("&Recipe Printout"), page);
    m_cards->setObjectName(QStringLiteral("lay1"));
    m_cards->setGeometry(10, 8, 150, 20);
    m_cards->setChecked(true);
    m_barMenu = new QRadioButton(QStringLiteral("&Bar Menu/List"), page);
    m_barMenu->setObjectName(QStringLiteral("lay2"));
    m_barMenu->setGeometry(250, 8, 150, 20);

    // Bar menu, left column.
    m_header = new QLineEdit(QStringLiteral("Tarvo Cocktails"), page);
    m_header->setObjectName(QStringLiteral("HeaderEdit"));
    m_header->setMaxLength(int(kMaxHeaderLength));
    m_header->setGeometry(100, 36, 130, 21);
    // The item order must match the enum that settings() casts the index to. Reordering the texts
    // changes what gets printed.
    m_separator = combo(page, "Trennedit",
                        {"no separator", "line", "rhombs", "stars", "rudder", "ornamental"}, QRect(100, 62, 130, 21));
    m_alignment =
        combo(page, "AusrichtungCombo", {"centered", "left-justified", "right-justified"}, QRect(100, 88, 130, 21));
    m_ingredients =
        combo(page, "ZutCombo", {"no ingredients", "first three", "first five"}, QRect(100, 114, 130, 21));
    // Defaults to the "first five" entry by casting the enum back to an index.
    m_ingredients->setCurrentIndex(int(IngredientSummary::FirstFive));
    m_comments = check(page, "BemCheck", "Print &comments", false, QRect(10, 142, 200, 20));
    m_numbers = check(page, "NumCheck", "Seq&uence drinks", false, QRect(10, 164, 200, 20));
    // These ten widgets belong to the Bar Menu layout; layoutChosen enables them only when that
    // layout is chosen.
    m_barMenuControls = {m_header, m_separator, m_alignment, m_ingredients, m_comments, m_numbers,
                         label(page, "Hea&der:", m_header, QRect(10, 38, 88, 16)),
                         label(page, "S&eparator:", m_separator, QRect(10, 64, 88, 16)),
                         label(page, "&Alignment:", m_alignment, QRect(10, 90, 88, 16)),
                         label(page, "&Ingredients:", m_ingredients, QRect(10, 116, 88, 16))};

    // Recipe printout, right column.
    m_entireWidth = check(page, "BreiteCheck", "Use entire &width", true, QRect(250, 36, 220, 20));
    m_instructions = check(page, "AnleitungCheck", "Print &mixing instructions", true, QRect(250, 58, 220, 20));
    m_photo = check(page, "BildCheck", "Print p&hoto", true, QRect(250, 80, 220, 20));
    m_info = check(page, "InfoCheck", "Print additi&onal info", true, QRect(250, 102, 220, 20));

    m_paper = combo(page, "PapCombo", {"Letter", "Legal", "DIN A4", "DIN A5"}, QRect(100, 196, 130, 21));
    label(page, "Paper &format:", m_paper, QRect(10, 198, 88, 16));
    m_orientation = combo(page, "AusCombo", {"Portrait", "Landscape"}, QRect(100, 222, 130, 21));
    label(page, "Paper &orientation:", m_orientation, QRect(10, 224, 88, 16));

    QPushButton *fonts = button(page, "FontButton", "&Fonts", QRect(250, 196, 100, 25));
    auto *fontMenu = new QMenu(fonts);
    fontMenu->setObjectName(QStringLiteral("FontMenu"));
    connect(fontMenu->addAction(QStringLiteral("&Header")), &QAction::triggered, this, [this] { chooseFont(true); });
    connect(fontMenu->addAction(QStringLiteral("&Text")), &QAction::triggered, this, [this] { chooseFont(false); });
    fonts->setMenu(fontMenu);
    QPushButton *setup = button(page, "SetupButton", "&Setup", QRect(350, 196, 100, 25));
    connect(setup, &QPushButton::clicked, this, &PrintDialog::printerSetup);

    // Checking either radio toggles m_cards, so this one connection covers both buttons.
    connect(m_cards, &QRadioButton::toggled, this, &PrintDialog::layoutChosen);
    connect(m_alignment, &QComboBox::currentIndexChanged, this, &PrintDialog::alignmentChosen);
}

// Single-drink mode: the chosen list holds just this drink, the layout is forced to recipe cards,
// and the choice tab is disabled so the settings page is the only way on. Returns exec's result.
int PrintDialog::showSingle(const PrintEntry &drink)
{
    m_single = true;
    m_chosen->clear();
    addEntry(m_chosen, drink.name, drink.record);
    m_cards->setChecked(true);
    m_pages->widget(kChoicePage)->setEnabled(false);
    m_pages->setTabEnabled(kChoicePage, false);
    showPage(kSettingsPage);
    return exec();
}

// Resets everything from any earlier call: refills the available list, empties the chosen list,
// and re-enables the choice tab that showSingle may have locked. The first sorted row is
// preselected so Add works at once.
int PrintDialog::showList(const std::vector<PrintEntry> &available, const QString &countText)
{
    m_single = false;
    m_pages->widget(kChoicePage)->setEnabled(true);
    m_pages->setTabEnabled(kChoicePage, true);
    m_available->clear();
    for (const PrintEntry &e : available)
        addEntry(m_available, e.name, e.record);
    m_chosen->clear();
    m_countLabel->setText(countText);
    showPage(kChoicePage);
    if (m_available->count() > 0) {
        m_available->setCurrentRow(0);
        m_available->item(0)->setSelected(true);
    }
    m_available->setFocus();
    return exec();
}

// Built fresh from the widgets on each call, plus the remembered feed and fonts. Combo indexes are
// cast straight to enums, and the header is converted to Windows-1252.
PrintSettings PrintDialog::settings() const
{
    PrintSettings s;
    s.layout = m_cards->isChecked() ? Layout::RecipeCards : Layout::BarMenu;
    s.header = toWindows1252(m_header->text());
    s.separator = Separator(m_separator->currentIndex());
    s.alignment = Alignment(m_alignment->currentIndex());
    s.ingredients = IngredientSummary(m_ingredients->currentIndex());
    s.comments = m_comments->isChecked();
    s.sequenceNumbers = m_numbers->isChecked();
    s.entireWidth = m_entireWidth->isChecked();
    s.instructions = m_instructions->isChecked();
    s.photo = m_photo->isChecked();
    s.additionalInfo = m_info->isChecked();
    s.paper = Paper(m_paper->currentIndex());
    s.orientation = Orientation(m_orientation->currentIndex());
    s.centredFeed = m_centredFeed;
    s.headerFont = m_headerFont;
    s.textFont = m_textFont;
    return s;
}

// One record per chosen entry, in list order; empty when nothing is chosen.
std::vector<std::uint32_t> PrintDialog::selection() const
{
    std::vector<std::uint32_t> records;
    for (int i = 0; i < m_chosen->count(); ++i)
        records.push_back(std::uint32_t(m_chosen->item(i)->data(Qt::UserRole).toInt()));
    return records;
}

// On each activation, an open preview is raised in front so the dialog does not cover it. Without
// a preview, the activation sound plays if sound effects were supplied.
void PrintDialog::changeEvent(QEvent *event)
{
    SkinnedDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (m_preview) {
        m_preview->raise();
        m_preview->activateWindow();
    } else if (m_sounds) {
        m_sounds->play(false, kActivateSound, {m_options.sounds != 0, m_options.voice != 0});
    }
}

PrintPreviewWindow *PrintDialog::preview() const
{
    return m_preview;
}

// Closes any open preview before the dialog finishes, so none stays up after the result is set.
void PrintDialog::done(int result)
{
    if (m_preview)
        m_preview->close();
    SkinnedDialog::done(result);
}

// With signals blocked, setting the tab here does not re-enter pageChanging. The main button reads
// "&Next" on the choice page and "&Print" on the settings page, and the three output buttons show
// only on the settings page.
void PrintDialog::showPage(int page)
{
    {
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(page);
    }
    const bool settingsPage = page == kSettingsPage;
    m_printButton->setText(settingsPage ? QStringLiteral("&Print") : QStringLiteral("&Next"));
    for (QPushButton *b : {m_previewButton, m_textButton, m_pdfButton})
        b->setVisible(settingsPage);
}

// A tab click to the settings page with an empty chosen list is sent back to the choice page with
// a one-line message.
void PrintDialog::pageChanging(int page)
{
    if (page == kSettingsPage && m_chosen->count() == 0) {
        showPage(kChoicePage);
        m_messages.inform(QString::fromLatin1(kEmptySelection), 1);
        return;
    }
    showPage(page);
}

// Recipe cards enable the right column, the bar menu the left. Switching to the bar menu
// re-applies the alignment rule, because the loop above has just re-enabled the sequence box.
void PrintDialog::layoutChosen()
{
    const bool cards = m_cards->isChecked();
    for (QWidget *w : m_barMenuControls)
        w->setEnabled(!cards);
    for (QWidget *w : {m_entireWidth, m_instructions, m_photo, m_info})
        w->setEnabled(cards);
    if (!cards)
        alignmentChosen();
}

// Sequence numbers are allowed only for a left-justified bar menu. For example, choosing
// "centered" both unchecks and disables "Sequence drinks".
void PrintDialog::alignmentChosen()
{
    const bool left = Alignment(m_alignment->currentIndex()) == Alignment::Left;
    if (!left)
        m_numbers->setChecked(false);
    m_numbers->setEnabled(left && m_barMenu->isChecked());
}

// Walks the available list rather than the picked list, so entries go in in list order. Picked
// items stay in the available list.
void PrintDialog::addChosen()
{
    const QList<QListWidgetItem *> picked = m_available->selectedItems();
    // In list order, whatever order they were picked in.
    for (int i = 0; i < m_available->count(); ++i) {
        QListWidgetItem *item = m_available->item(i);
        if (picked.contains(item))
            addEntry(m_chosen, item->text(), item->data(Qt::UserRole).toInt());
    }
}

// After a removal the row above becomes current (row 0 stays at 0). Repeated Remove clicks
// therefore work upward from that point.
void PrintDialog::removeChosen()
{
    const int row = m_chosen->currentRow();
    if (row < 0)
        return;
    delete m_chosen->takeItem(row);
    if (m_chosen->count() > 0)
        m_chosen->setCurrentRow(std::max(0, row - 1));
}

// font refers to the member itself, so an accepted dialog changes what settings() reports next.
void PrintDialog::chooseFont(bool header)
{
    PrintFont &font = header ? m_headerFont : m_textFont;
    PrintFontDialog dialog(environment(), font, this);
    if (dialog.exec() == QDialog::Accepted)
        font = dialog.font();
}

// Created on first use and kept, so page setup and printer choices carry over between printouts
// from this dialog.
QPrinter &PrintDialog::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// The setup dialog edits the shared printer directly; its result needs no checking.
void PrintDialog::printerSetup()
{
    QPageSetupDialog setup(&printer(), this);
    setup.exec();
}

// On the choice page the button only advances, or warns in two lines if nothing is chosen. On the
// settings page it prints once the A5 question allows it.
void PrintDialog::nextOrPrint()
{
    if (m_pages->currentIndex() == kChoicePage) {
        if (m_chosen->count() == 0)
            m_messages.inform(QString::fromLatin1(kEmptySelection), 2);
        else
            showPage(kSettingsPage);
        return;
    }
    if (dinA5Allowed(false))
        printAction(false);
}

void PrintDialog::previewClicked()
{
    if (dinA5Allowed(true))
        printAction(true);
}

// Asks only for DIN A5 paper; a preview asks only for A5 in portrait. For example, A5 landscape
// asks on Print but not on Preview. Once asked, even if cancelled, later calls return true without
// asking again. The answer is stored in m_centredFeed.
bool PrintDialog::dinA5Allowed(bool portraitOnly)
{
    const PrintSettings s = settings();
    if (m_dinA5Asked || s.paper != Paper::A5 || (portraitOnly && s.orientation != Orientation::Portrait))
        return true;
    m_dinA5Asked = true;
    return askDinA5(m_centredFeed);
}

// The progress object lives only inside the lambda, so the window is non-modal again before any
// error message shows. A failure or a cancel returns false and leaves records untouched.
bool PrintDialog::prepare(std::vector<PrintRecord> &records)
{
    Result<PrintJobResult> job = [this] {
        CancellableProgress progress(m_progress);
        return RunPrintJob({m_database, m_lists, m_options}, selection(), settings(), progress.progress());
    }();
    if (!job) {
        showError(job.errorString());
        return false;
    }
    if (job->cancelled)
        return false;
    records = std::move(job->records);
    return true;
}

Report PrintDialog::layOut(const std::vector<PrintRecord> &records) const
{
    return LayOutReport(records, settings(), PrintTextMetrics());
}

// A read-only database shows its notice and closes the dialog. Otherwise a direct print accepts
// the dialog on success. A preview replaces any earlier one, prints through dinA5Allowed and
// printOnPrinter, and closes this dialog with reject when it emits printed.
void PrintDialog::printAction(bool withPreview)
{
    if (refusedReadOnly(m_database.readOnly(), m_messages)) {
        reject();
        return;
    }
    std::vector<PrintRecord> records;
    if (!prepare(records))
        return;
    CardPhotos photos(m_dirs.own, m_dirs.pic, m_dirs.data);
    if (!withPreview) {
        if (printOnPrinter(layOut(records)))
            accept();
        return;
    }
    if (m_preview)
        m_preview->close();
    m_preview = new PrintPreviewWindow(
        environment(), layOut(records), std::move(photos),
        [this](const Report &report) { return dinA5Allowed(true) && printOnPrinter(report); }, this);
    connect(m_preview, &PrintPreviewWindow::printed, this, &QDialog::reject);
    m_preview->show();
}

bool PrintDialog::printOnPrinter(const Report &report)
{
    // The first setup lets the printer dialog open with the report's paper and orientation.
    tarvo::setUpPrinter(printer(), report.geometry);
    // Cancelling the printer dialog returns false, so the print dialog stays open.
    if (!choosePrinter(printer()))
        return false;
    tarvo::setUpPrinter(printer(), report.geometry); // the layout fixes paper and orientation
    CardPhotos photos(m_dirs.own, m_dirs.pic, m_dirs.data);
    CancellableProgress progress(m_progress);
    // A fresh progress instance for the print run; the records were already prepared under another
    // one.
    const Result<PrintOutcome> printed = printReport(printer(), report, photos, progress.progress());
    if (!printed)
        showError(printed.errorString());
    // True only when printing succeeded and was not cancelled; only then does printAction accept.
    return printed && !printed->cancelled;
}

// The chosen path is trimmed, and an empty path (Cancel) stops before the print job runs. The
// success message shows the path with native separators.
void PrintDialog::textFileClicked()
{
    const QString path = chooseSaveFile(QStringLiteral("Text file"), QString::fromStdString(kTextExportName),
                                        QStringLiteral("Text files (*.TXT *.txt)"))
                             .trimmed();
    std::vector<PrintRecord> records;
    if (path.isEmpty() || !prepare(records))
        return;
    if (const Status written = WriteTextExport(path.toStdString(), records); !written) {
        showError(written.errorString());
        return;
    }
    m_messages.inform(fromWindows1252(TextExportDoneMessage(toWindows1252(QDir::toNativeSeparators(path)))), 3);
}

// Follows the text export's flow, but lays the records out first. A cancelled PDF write ends
// quietly without the success message.
void PrintDialog::pdfClicked()
{
    const QString path = chooseSaveFile(QStringLiteral("PDF file"), QStringLiteral("Tarvo.pdf"),
                                        QStringLiteral("PDF files (*.pdf *.PDF)"))
                             .trimmed();
    std::vector<PrintRecord> records;
    if (path.isEmpty() || !prepare(records))
        return;
    CardPhotos photos(m_dirs.own, m_dirs.pic, m_dirs.data);
    CancellableProgress progress(m_progress);
    const Result<PrintOutcome> written = writePdf(path, layOut(records), photos, progress.progress());
    if (!written) {
        showError(written.errorString());
        return;
    }
    if (!written->cancelled)
        m_messages.inform(fromWindows1252(TextExportDoneMessage(toWindows1252(QDir::toNativeSeparators(path)))), 3);
}

// Error texts arrive as Windows-1252 and are converted before the three-line error box shows.
void PrintDialog::showError(const std::string &text)
{
    m_messages.error(fromWindows1252(text), 3);
}

} // namespace tarvo
