// Conversion between the files' Windows-1252 texts and QString.
#include "gui/app/Windows1252.h"

#include "core/text/Windows1252.h"

#include <QList>

namespace tarvo {

QString fromWindows1252(std::string_view text)
{
    QString out;
    // Each byte yields exactly one QChar, so the final length is known in advance.
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char b : text)
        out += QChar(static_cast<char16_t>(windows1252ToUnicode(static_cast<unsigned char>(b))));
    return out;
}

std::string toWindows1252(const QString &text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character outside the BMP counts once and becomes a
    // single '?'.
    for (const char32_t c : text.toUcs4())
        out += unicodeToWindows1252(c).value_or('?');
    return out;
}

QString unstorableCharacter(const QString &text)
{
    // Only the first unstorable character is reported; an empty text gives an empty result.
    for (const char32_t c : text.toUcs4())
        if (!unicodeToWindows1252(c))
            return QString::fromStdString(unstorableCharacterMessage(c));
    return {};
}

} // namespace tarvo
