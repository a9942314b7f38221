#pragma once

// The print dialog: which drinks, which layout, and where they go.

#include "core/printing/PrintSettings.h"
#include "core/records/Tables.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <QPointer>
#include <QPrinter>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvo {

struct CategoryLists;
class Database;
struct DialogEnvironment;
struct DirectorySet;
struct Options;
class SoundEffects;
class MessageDialog;
class PrintPreviewWindow;
class ProgressWindow;

namespace printing {
struct Report;
}

// A drink the print dialog offers: its name and RE record number.
struct PrintEntry {
    QString name;
    int record = 0;
};

// "Print Recipes and Bar Menu". Made once per run; its settings keep their
// values between uses.
class PrintDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // Printing is refused while `database` is read-only; exports still work.
    PrintDialog(Database &database, const CategoryLists &lists, const Options &options, const DirectorySet &dirs,
                SoundEffects *sounds, DialogEnvironment &env, MessageDialog &messages, ProgressWindow &progress,
                QWidget *parent = nullptr);
    ~PrintDialog() override;

    // The current drink alone, as a recipe printout, on the second page.
    int showSingle(const PrintEntry &drink);
    // Drinks to choose from (the main window's list), on the first page.
    int showList(const std::vector<PrintEntry> &available, const QString &countText);

    printing::PrintSettings settings() const;
    // Record numbers to print, in order.
    std::vector<std::uint32_t> selection() const;

    // The save dialogs and the system print dialog; replaceable for tests.
    // A save dialog returns the chosen path, "" when cancelled.
    std::function<QString(const QString &caption, const QString &proposed, const QString &filter)> chooseSaveFile;
    std::function<bool(QPrinter &printer)> choosePrinter;
    // The DIN A5 question; returns false when cancelled. Replaceable for tests.
    std::function<bool(bool &centredFeed)> askDinA5;

    // The open preview, or nullptr.
    PrintPreviewWindow *preview() const;

    // Closing the dialog closes its preview too.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildChoicePage(QWidget *page);
    void buildSettingsPage(QWidget *page);
    void showPage(int page);
    void pageChanging(int page);
    void layoutChosen();
    void alignmentChosen();
    void addChosen();
    void removeChosen();
    void chooseFont(bool header);
    void printerSetup();
    void nextOrPrint();
    void previewClicked();
    void textFileClicked();
    void pdfClicked();
    // The question is asked at most once a run.
    bool dinA5Allowed(bool portraitOnly);
    // Print job, layout; nothing when it failed or was cancelled (said so).
    bool prepare(std::vector<PrintRecord> &records);
    printing::Report layOut(const std::vector<PrintRecord> &records) const;
    void printAction(bool withPreview);
    bool printOnPrinter(const printing::Report &report);
    void showError(const std::string &text);

    Database &m_database;
    const CategoryLists &m_lists;
    const Options &m_options;
    const DirectorySet &m_dirs;
    SoundEffects *m_sounds;
    MessageDialog &m_messages;
    ProgressWindow &m_progress;
    bool m_single = false;
    bool m_dinA5Asked = false;
    bool m_centredFeed = false;
    printing::PrintFont m_headerFont = printing::kDefaultHeaderFont;
    printing::PrintFont m_textFont = printing::kDefaultTextFont;
    // Made at the first use: a printer asks the print system (CUPS) for its
    // printers, which the start-up of the program need not wait for.
    QPrinter &printer();
    std::unique_ptr<QPrinter> m_printer;
    QPointer<PrintPreviewWindow> m_preview;

    QTabWidget *m_pages;
    QListWidget *m_available;
    QListWidget *m_chosen;
    QLabel *m_countLabel;
    QRadioButton *m_cards;
    QRadioButton *m_barMenu;
    QLineEdit *m_header;
    QComboBox *m_separator;
    QComboBox *m_alignment;
    QComboBox *m_ingredients;
    QCheckBox *m_comments;
    QCheckBox *m_numbers;
    QCheckBox *m_entireWidth;
    QCheckBox *m_instructions;
    QCheckBox *m_photo;
    QCheckBox *m_info;
    QComboBox *m_paper;
    QComboBox *m_orientation;
    std::vector<QWidget *> m_barMenuControls;
    QPushButton *m_printButton;
    QPushButton *m_previewButton;
    QPushButton *m_textButton;
    QPushButton *m_pdfButton;
};

} // namespace tarvo
