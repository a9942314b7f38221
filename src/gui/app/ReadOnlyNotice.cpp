// The read-only notice and the check every data-changing command makes first.
#include "gui/app/ReadOnlyNotice.h"

#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/MessageDialog.h"

#include <QDir>
#include <QFileInfo>

namespace tarvo {

QString readOnlyNoticeText(const QString &dataDirectory)
{
    const QString data = QDir::toNativeSeparators(QDir::cleanPath(dataDirectory));
    const QString program = QDir::toNativeSeparators(QFileInfo(QDir::cleanPath(dataDirectory)).path());
    // The message box wraps the sentences; only the folder names stand on
    // lines of their own. The command's hyphen does not break.
    return QStringLiteral("The data files in\r%1\rare read-only, so Tarvo Cocktails cannot change them.\r\r"
                          "For a copy you can change, copy the folder\r%2\rto a folder of your own, make its files "
                          "writable (chmod %3R u+w) and start Tarvo Cocktails from there.")
        .arg(data, program, QString(QChar(0x2011)));
}

bool refusedReadOnly(bool readOnly, MessageDialog &messages)
{
    if (!readOnly)
        return false;
    messages.inform(readOnlyNoticeText(messages.environment().dataDirectory), 3);
    return true;
}

} // namespace tarvo
