#include "gui/app/ReadOnlyNotice.h"

#include "gui/app/AppContext.h"
#include "gui/dialogs/MessageDialog.h"

namespace tarvo {

QString readOnlyNoticeText()
{
    return QStringLiteral("This function does not work when you start the program directly\r"
                          "from CD-ROM. Run SETUP.EXE to install Tarvo Cocktails.");
}

bool refusedReadOnly(const AppContext &ctx, MessageDialog &messages)
{
    if (!ctx.readOnly)
        return false;
    messages.showModal(readOnlyNoticeText(), QStringLiteral("Message"), 3, false);
    return true;
}

} // namespace tarvo
