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

struct AppContext;
class MessageDialog;
class UpDownArrows;

// "Calculate Quantity": scales the recipe shown in the main window to a
// number of glasses or a volume and lists its ingredients in a chosen unit.
class QuantityCalculatorDialog : public SkinnedDialog {
    Q_OBJECT
public:
    QuantityCalculatorDialog(AppContext &ctx, MessageDialog &messages, QWidget *parent = nullptr);

    // Takes the recipe of RE record `record`, shown under `name`, and
    // prepares the dialog as its showing does (units, captions, lines).
    void load(int record, const QString &name);
    // load(), then shows the dialog modally.
    int showFor(int record, const QString &name);

    // The headline and the lines for the current amount and units.
    void compute();
    // Copies headline and lines to the clipboard and says so.
    void copyLines();

    QGroupBox *amountGroup = nullptr;
    QLineEdit *amountEdit = nullptr;
    UpDownArrows *amountArrows = nullptr;
    std::array<QRadioButton *, kInputUnits> inputUnitButtons{};
    std::array<QRadioButton *, kOutputUnits> outputUnitButtons{};
    QLabel *nameLabel = nullptr;
    QPlainTextEdit *textMemo = nullptr;
    QMenu *linesMenu = nullptr;
    QAction *copyAction = nullptr;
    QPushButton *okButton = nullptr;

    const QuantityResult &result() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void amountChanged(const QString &text);
    void setCaptions();
    void updateMemoScrollBar();
    int checkedIndex(const QRadioButton *const *buttons, int count) const;

    AppContext &m_ctx;
    MessageDialog &m_messages;
    QuantityRequest m_request;
    QuantityResult m_result;
};

} // namespace tarvo
