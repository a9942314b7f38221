#include "gui/app/ReadOnlyNotice.h"

#include "gui/dialogs/MessageDialog.h"

namespace tarvo {

QString readOnlyNoticeText()
{
    return QStringLiteral("This function does not work when you start the program directly\r"
                          "from CD-ROM. Run SETUP.EXE to install Tarvo Cocktails.");
}

bool refusedReadOnly(bool readOnly, MessageDialog &messages)
{
    if (!readOnly)
        return false;
    messages.inform(readOnlyNoticeText(), 3);
    return true;
}

} // namespace tarvo
