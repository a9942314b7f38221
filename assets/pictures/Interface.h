#pragma once
#include <QString>
namespace pictures {
bool writeInterface(const QString &dataDir);
}
