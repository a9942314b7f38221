// The rating dialog: no rating, or ratings 1 (fantastic) to 6 (terrible).
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;

namespace tarvo {

// The rating dialog: seven flat toggle buttons of which exactly one is
// pressed, " &no rating" and ratings 1 (fantastic) to 6 (terrible). Made for
// one use and freed afterwards.
class RatingDialog : public SkinnedDialog {
    Q_OBJECT
public:
    static constexpr int kButtons = 7;

    explicit RatingDialog(DialogEnvironment &env, QWidget *parent = nullptr);

    // Presses the button of `rating` (0 = no rating); other values leave the
    // buttons as they are.
    void setRating(int rating);
    // The value of the pressed button.
    int rating() const;

    QLabel *promptLabel = nullptr;
    std::array<QToolButton *, kButtons> ratingButtons{}; // [0] no rating, [1]..[6] ratings 1..6
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QButtonGroup *m_group;
};

} // namespace tarvo
