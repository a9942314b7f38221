// Conversion between the files' Windows-1252 texts and the widgets' texts.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one conversion between the files' single-byte texts (Windows-1252)
// and the widgets' texts.
namespace tarvo {

QString fromWindows1252(std::string_view text);

// A character the files cannot hold becomes '?': input that is stored is
// checked with unstorableCharacter first.
std::string toWindows1252(const QString &text);

// The message naming the first character of `text` outside Windows-1252;
// empty when every character can be stored.
QString unstorableCharacter(const QString &text);

} // namespace tarvo
