// The shopping assistant: the three purchases that complete the most drinks.
#pragma once

#include "core/rules/ShoppingAssistant.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/finding/WizardLayout.h"

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QProgressBar;

namespace tarvo {

class Database;
class HomeBarSets;
class MessageDialog;

// "Shopping Assistant": choose a home bar, Next counts over every recipe
// (a progress page), and the result page names the three ingredients that
// would each, bought alone, make the most further drinks mixable.
// Created once: the chosen home bar persists between uses.
class ShoppingAssistantDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `setUpHomeBar` opens the home bar dialog (its button is on only while
    // `homeBarVisible` says that dialog is not open). e1.bmp is read from
    // the environment's data directory.
    ShoppingAssistantDialog(Database &db, const HomeBarSets &sets, MessageDialog &messages,
                            std::function<void()> setUpHomeBar, std::function<bool()> homeBarVisible,
                            DialogEnvironment &env, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildIntroPage();
    QWidget *buildWaitPage();
    QWidget *buildResultPage();
    void goNext();
    void goBack();
    void pageChanged(int page);
    void propose();

    Database &m_db;
    const HomeBarSets &m_sets;
    MessageDialog &m_messages;
    std::function<void()> m_setUpHomeBar;
    std::function<bool()> m_homeBarVisible;
    WizardLayout m_wizard;
    QButtonGroup *m_bar = nullptr;
    QPushButton *m_setUp = nullptr;
    QProgressBar *m_progress = nullptr;
    std::array<QLabel *, 3> m_names{};
    std::array<QLabel *, 3> m_counts{};
};

} // namespace tarvo
