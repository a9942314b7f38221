#include "Interface.h"
#include "Photos.h"
namespace pictures {
bool writeInterface(const QString &) { return true; }
bool writePhotos(const QString &, const QString &, int) { return true; }
bool writeExtras(const QString &, const QString &) { return true; }
}
