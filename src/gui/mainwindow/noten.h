#pragma once

#include "gui/dialogs/OwnFenster.h"

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;

namespace tarvo {

// The rating dialog: seven flat toggle buttons of which exactly one is
// pressed, " &no rating" and ratings 1 (fantastic) to 6 (terrible). Made for
// one use and freed afterwards.
class TNotenDia : public TOwnFenster {
    Q_OBJECT
public:
    static constexpr int kButtons = 7;

    explicit TNotenDia(DialogEnvironment &env, QWidget *parent = nullptr);

    // Presses the button of `rating` (0 = no rating); other values leave the
    // buttons as they are.
    void setRating(int rating);
    // The value of the pressed button.
    int rating() const;

    QLabel *Label1 = nullptr;
    std::array<QToolButton *, kButtons> c{}; // c[0] is c1 (no rating) .. c[6] is c7 (rating 6)
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QButtonGroup *m_group;
};

} // namespace tarvo
