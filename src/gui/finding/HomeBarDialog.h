// The home bar dialog: three bars filled by hand or from presets.
#pragma once

#include "core/rules/HomeBar.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/mainwindow/TypeAhead.h"

#include <array>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace tarvo {

class IngredientTable;
class MessageDialog;

// "Setting up Your Home Bar": the available ingredients with a type-ahead
// field, and the three bar lists, which are an editable copy of the home
// bars; they take effect when the caller saves them (see changed()).
class HomeBarDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `openShopping` runs the shopping assistant (its button is on only
    // while `shoppingVisible` says it is not open); `showIngredient` shows
    // the information window on one ingredient code (Info).
    HomeBarDialog(const PickLists &lists, IngredientTable &ingredients, MessageDialog &messages,
                  std::function<void()> openShopping, std::function<bool()> shoppingVisible,
                  std::function<void(int)> showIngredient, DialogEnvironment &env, QWidget *parent);

    // Whether the bar lists were edited since the dialog was shown.
    bool changed() const { return m_changed; }
    // The codes in the three bar lists.
    HomeBarCodes barCodes() const;
    // The bar lists as the home bars hold them.
    void reloadBars();
    // The type-ahead pair for the application's key routing.
    TypeAheadRoute typeAheadRoute();

    void add();
    void remove();
    void applyPreset(HomeBarPreset preset);
    void emptyBar();
    void showInfo();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *visibleBar() const;

    const PickLists &m_lists;
    IngredientTable &m_ingredients;
    MessageDialog &m_messages;
    std::function<bool()> m_shoppingVisible;
    std::function<void(int)> m_showIngredient;
    QLineEdit *m_field;
    QListWidget *m_available;
    QTabWidget *m_pages;
    std::array<QListWidget *, kHomeBarCount> m_bars{};
    QPushButton *m_shopping;
    bool m_changed = false;
    bool m_barFocusedLast = false; // Info: a bar list, not the available list, had the focus last
};

} // namespace tarvo
