#pragma once

#include <QString>

#include <string>

namespace tarvo {

// The core keeps its texts as single-byte Latin-1; widgets convert at the boundary.
inline QString fromLatin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string latin1(const QString &text)
{
    return text.toLatin1().toStdString();
}

} // namespace tarvo
