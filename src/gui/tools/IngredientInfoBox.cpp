// Information on one ingredient: name, alcohol and comment.
#include "gui/tools/IngredientInfoBox.h"

#include <QPushButton>

namespace tarvo {

// m_view is built in the initializer list with this window as parent, so its memo already has its
// geometry when measureCapacity runs below.
IngredientInfoBox::IngredientInfoBox(Database &database, const Options &options, DialogEnvironment &env,
                                     MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_options(options)
    , m_view(this, QRect(16, 33, 344, 179))
{
    setObjectName(QStringLiteral("ZInfoDialog"));
    setWindowTitle(QStringLiteral("Ingredients info"));
    setHelpContext(2460);
    setClientSize(400, 260);

    m_okButton = addOkButton(QRect(285, 220, 75, 25));
    m_view.memo()->setFocusTarget(m_okButton);
    m_view.memo()->measureCapacity();
    addCopyItem(
        *this, QStringLiteral("Clipboard"), [this] { return clipboardText(); }, messages);
}

// On failure it returns before moving focus, and the window keeps what it showed before; the
// caller decides what to do with false.
bool IngredientInfoBox::load(int code)
{
    if (!m_view.load(m_database, code, m_options))
        return false;
    m_okButton->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace tarvo
