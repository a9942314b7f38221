/*
 * Interface pictures come down to the icon set, written under ICONS.
 */
#include "Interface.h"
#include "Icons.h"
namespace pictures {
bool writeInterface(const QString &d) { return writeIcons(d + "/ICONS"); }
}
