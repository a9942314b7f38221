#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/dialogs/OwnFenster.h"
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

struct AppContext;
class TMeldungDialog;
class TUpDown;

// "BAC Assistant": a four-page wizard that estimates the blood alcohol
// content from the drinks consumed, the body weight and the drinking period,
// and speaks the result.
class TBlutdialog : public TOwnFenster {
    Q_OBJECT
public:
    enum Page { DrinksPage = 0, WeightPage = 1, PeriodPage = 2, ResultPage = 3 };

    // Puts every recipe of RE into the program's drink list (whose
    // ingredient entries come from the pick-list refresh) and shows it; sets
    // unit, weight and period from the options.
    TBlutdialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent = nullptr);

    // Shows the program's drink list as it is now (also done at every showing).
    void syncDrinkList();
    // Refills the amount unit list for the liquid unit and selects the stored unit.
    void refillUnitList();

    // What the message hook needs to drive the type-ahead pair.
    TypeAheadRoute typeAheadRoute();

    void hinzubuttonClick();
    void entbuttonClick();
    void weiterbuttonClick();
    void zurueckbuttonClick();

    // Total grams of alcohol consumed.
    double total() const { return m_total; }

    QStackedWidget *note = nullptr;
    std::array<QLabel *, 5> banner{}; // b1..b5
    QLineEdit *Editfeld = nullptr;
    QListWidget *BlutListBox = nullptr;
    QLineEdit *ZukaufEdit = nullptr;
    TUpDown *UpdownButton = nullptr;
    QComboBox *combo = nullptr;
    QPushButton *hinzubutton = nullptr;
    QPushButton *entbutton = nullptr;
    QListWidget *SuffListbox = nullptr;
    QSpinBox *GewichtEdit = nullptr;
    QLabel *GewichtLabel = nullptr;
    QSpinBox *ZeitEdit = nullptr;
    QLabel *hpanel = nullptr;
    QLabel *PromilleLabel = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *zurueckbutton = nullptr;
    QPushButton *weiterbutton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildDrinksPage();
    QWidget *buildWeightPage();
    QWidget *buildPeriodPage();
    QWidget *buildResultPage();
    void EditfeldChange(const QString &text);
    void selectDrink(int row);
    void notePageChanged(int page);
    void goToPage(int page);
    void loadPictures();
    void releasePictures();
    void message(const char *text);
    bool kilograms() const;
    bool ounces() const;

    AppContext &m_ctx;
    TMeldungDialog &m_messages;
    double m_total = 0;
    int m_weight = 0;         // kilograms, from the weight page
    bool m_resultReached = false; // page clips stop once the result was shown
    PickListBinding m_drinks;
};

} // namespace tarvo
