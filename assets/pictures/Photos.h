#pragma once
#include <QString>
namespace pictures {
bool writePhotos(const QString &source, const QString &picDir, int limit);
bool writeExtras(const QString &source, const QString &picDir);
}
