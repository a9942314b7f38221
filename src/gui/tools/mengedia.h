#pragma once

#include "core/rules/QuantityCalculator.h"
#include "gui/dialogs/OwnFenster.h"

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
class TMeldungDialog;
class TUpDown;

// "Calculate Quantity": scales the recipe shown in the main window to a
// number of glasses or a volume and lists its ingredients in a chosen unit.
class TMengeDialog : public TOwnFenster {
    Q_OBJECT
public:
    TMengeDialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent = nullptr);

    // Takes the recipe of RE record `record`, shown under `name`, and
    // prepares the dialog as its showing does (units, captions, lines).
    void load(int record, const QString &name);
    // load(), then shows the dialog modally.
    int showFor(int record, const QString &name);

    // The headline and the lines for the current amount and units.
    void Compute();
    // Copies headline and lines to the clipboard and says so.
    void Zwischenablage1Click();

    QGroupBox *MengeGroup = nullptr;
    QLineEdit *MengeEdit = nullptr;
    TUpDown *UpDown1 = nullptr;
    std::array<QRadioButton *, kInputUnits> MU{};
    std::array<QRadioButton *, kOutputUnits> ausg{};
    QLabel *Namelabel = nullptr;
    QPlainTextEdit *Ausgabememo = nullptr;
    QMenu *PanelPopup = nullptr;
    QAction *Zwischenablage1 = nullptr;
    QPushButton *OkButton = nullptr;

    const QuantityResult &result() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MengeEditChange(const QString &text);
    void setCaptions();
    void updateMemoScrollBar();
    int checkedIndex(const QRadioButton *const *buttons, int count) const;

    AppContext &m_ctx;
    TMeldungDialog &m_messages;
    QuantityRequest m_request;
    QuantityResult m_result;
};

} // namespace tarvo
