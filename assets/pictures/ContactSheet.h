// The contact sheet: every painted picture on one page.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// One overview picture of the written files: for every motif a mock main
// window and a mock dialog framed by the program's own painters from its
// frame and background files, then the interface pictures and a grid of
// drink photos. For looking at, not shipped.
QImage contactSheet(const QString &dataDir, const QString &picDir);

} // namespace pictures
