// Calculate Quantity: the shown recipe scaled to glasses or a volume.
#pragma once

#include "core/rules/QuantityCalculator.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tarvo {

class Database;
struct DialogEnvironment;
struct Options;
class SoundEffects;
class MessageDialog;
class UpDownArrows;

// "Calculate Quantity": scales the recipe shown in the main window to a
// number of glasses or a volume and lists its ingredients in a chosen unit.
class QuantityCalculatorDialog : public SkinnedDialog {
    Q_OBJECT
public:
    QuantityCalculatorDialog(Database &database, const Options &options, SoundEffects *sounds, DialogEnvironment &env,
                             MessageDialog &messages, QWidget *parent = nullptr);

    // Takes the recipe of RE record `record`, shown under `name`, and
    // prepares the dialog as its showing does (units, captions, lines).
    void load(int record, const QString &name);
    // load(), then shows the dialog modally.
    int showFor(int record, const QString &name);

    // The headline and the lines for the current amount and units.
    void compute();
    // Copies headline and lines to the clipboard and says so.
    void copyLines();

    const QuantityResult &result() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void amountChanged(const QString &text);
    void setCaptions();
    void updateMemoScrollBar();
    int checkedIndex(const QRadioButton *const *buttons, int count) const;

    QGroupBox *m_amountGroup = nullptr;
    QLineEdit *m_amountEdit = nullptr;
    UpDownArrows *m_amountArrows = nullptr;
    std::array<QRadioButton *, kInputUnits> m_inputUnitButtons{};
    std::array<QRadioButton *, kOutputUnits> m_outputUnitButtons{};
    QLabel *m_nameLabel = nullptr;
    QPlainTextEdit *m_textMemo = nullptr;
    QMenu *m_linesMenu = nullptr;
    QAction *m_copyAction = nullptr;
    QPushButton *m_okButton = nullptr;

    Database &m_database;
    const Options &m_options;
    SoundEffects *m_sounds;
    MessageDialog &m_messages;
    QuantityRequest m_request;
    QuantityResult m_result;
};

} // namespace tarvo
