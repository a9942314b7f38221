#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// One overview picture of the written files: for every motif a mock main
// window and a mock dialog put together from its frame and background files
// exactly as the program cuts them, then the interface pictures and a grid of
// drink photos. For looking at, not shipped.
QImage contactSheet(const QString &dataDir, const QString &picDir);

} // namespace pictures
