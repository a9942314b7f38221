// The BAC assistant: a four-page wizard estimating the blood alcohol content.
#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/mainwindow/TypeAhead.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace tarvo {

class Database;
struct DialogEnvironment;
struct Options;
class PickList;
class SoundEffects;
class MessageDialog;
class UpDownArrows;

// "BAC Assistant": a four-page wizard that estimates the blood alcohol
// content from the drinks consumed, the body weight and the drinking period,
// and speaks the result.
class BacAssistantDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum Page { DrinksPage = 0, WeightPage = 1, PeriodPage = 2, ResultPage = 3 };

    // Puts every recipe of RE into the program's drink list (whose
    // ingredient entries come from the pick-list refresh) and shows it; sets
    // unit, weight and period from the options.
    BacAssistantDialog(Database &database, PickList &drinks, const Options &options, SoundEffects *sounds,
                       DialogEnvironment &env, MessageDialog &messages, QWidget *parent = nullptr);

    // Shows the program's drink list as it is now (also done at every showing).
    void syncDrinkList();
    // Refills the amount unit list for the liquid unit and selects the stored unit.
    void refillUnitList();

    // What the message hook needs to drive the type-ahead pair.
    TypeAheadRoute typeAheadRoute();

    // The next showing starts with one glass of recipe `record` consumed
    // (the alcohol line of the recipe view opens it so).
    void startWithGlassOf(int record) { m_startRecord = record; }

    void addDrink();
    void removeDrink();
    void goForward();
    void goBack();

    // Total grams of alcohol consumed.
    double total() const { return m_total; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // A page with banner picture `banner` across its top.
    QWidget *bannerPage(std::size_t banner);
    QWidget *buildDrinksPage();
    QWidget *buildWeightPage();
    QWidget *buildPeriodPage();
    QWidget *buildResultPage();
    void searchTextChanged(const QString &text);
    void selectDrink(int row);
    void pageChanged(int page);
    void goToPage(int page);
    void loadPictures();
    void releasePictures();
    void message(const char *text);
    void addStartGlass();
    bool kilograms() const;
    bool ounces() const;

    QStackedWidget *m_pages = nullptr;
    std::array<QLabel *, 5> m_banner{}; // b1..b5
    QLineEdit *m_searchEdit = nullptr;
    QListWidget *m_availableList = nullptr;
    QLineEdit *m_quantityEdit = nullptr;
    UpDownArrows *m_quantityArrows = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QListWidget *m_consumedList = nullptr;
    QSpinBox *m_weightEdit = nullptr;
    QLabel *m_weightUnitLabel = nullptr;
    QSpinBox *m_hoursEdit = nullptr;
    QLabel *m_hoursUnitLabel = nullptr;
    QLabel *m_resultLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_nextButton = nullptr;

    Database &m_database;
    const Options &m_options;
    SoundEffects *m_sounds;
    MessageDialog &m_messages;
    double m_total = 0;
    int m_weight = 0;         // kilograms, from the weight page
    bool m_resultReached = false; // page clips stop once the result was shown
    int m_startRecord = 0;        // a recipe to start with, for one showing
    PickListBinding m_drinks;
};

} // namespace tarvo
