// Texts between the maintenance dialogs' fields and the tables' Windows-1252 texts.
#pragma once

#include "core/Result.h"

#include <QString>

#include <string>

class QPlainTextEdit;

// Texts between the maintenance dialogs' fields and the tables' single-byte
// Windows-1252 texts.
namespace tarvo {

// A table text for a field.
QString shownText(const std::string &bytes);
// A field's text for a table; an error names a character the tables cannot hold.
Result<std::string> storedText(const QString &text);

// Keeps a memo field at no more than `maxLength` characters (typed or pasted).
void limitLength(QPlainTextEdit *memo, int maxLength);

} // namespace tarvo
