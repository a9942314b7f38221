// Texts between the maintenance dialogs' fields and the tables' Windows-1252 texts.
#include "gui/maintenance/FileText.h"

#include "core/text/Windows1252.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace tarvo {

// Table bytes are converted from Windows-1252 to UTF-8 before they become a QString.
QString shownText(const std::string &bytes)
{
    return QString::fromStdString(windows1252ToUtf8(bytes));
}

Result<std::string> storedText(const QString &text)
{
    return utf8ToWindows1252(text.toStdString());
}

// Trims after every change, e.g. pasting 2001 characters keeps the first 2000; the signal blocker
// stops the trimming from setting off this handler again.
void limitLength(QPlainTextEdit *memo, int maxLength)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength] {
        const QString text = memo->toPlainText();
        if (text.size() <= maxLength)
            return;
        const QSignalBlocker block(memo);
        memo->setPlainText(text.left(maxLength));
        memo->moveCursor(QTextCursor::End);
    });
}

} // namespace tarvo
