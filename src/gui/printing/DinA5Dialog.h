#pragma once

// The question before printing on DIN A5: centred or edge paper feed.

#include "gui/dialogs/SkinnedDialog.h"

class QCheckBox;

namespace tarvo {

// "Printing on DIN A5". Made for one use; OK lets the print go ahead.
class DinA5Dialog : public SkinnedDialog {
    Q_OBJECT
public:
    DinA5Dialog(DialogEnvironment &env, bool centredFeed, QWidget *parent = nullptr);

    bool centredFeed() const;

private:
    QCheckBox *m_centred;
};

} // namespace tarvo
