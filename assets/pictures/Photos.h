#pragma once

// Pictures made from the source texts under data/: one photo per recipe and
// one picture per garnish or dictionary entry that names a PICTURE.

#include <QImage>
#include <QString>

namespace pictures {

// Size of the garnish and term pictures (PIC/EXTRA) and of DD.BMP and BD.BMP.
constexpr int ExtraWidth = 160, ExtraHeight = 120;

// PIC/NN/<PHOTO>.JPG for every recipe of <source>/recipes/*.txt; at most
// `limit` photos when limit >= 0. Recipes without PHOTO, or with "e", get none.
bool writePhotos(const QString &source, const QString &picDir, int limit);

// PIC/EXTRA/<PICTURE>.JPG for <source>/garnishes.txt and, when it exists,
// <source>/dictionary.txt.
bool writeExtras(const QString &source, const QString &picDir);

// The picture of a term or garnish by its name (an illustration where the
// name is a glass, a garnish or a bar tool, else a lettered card).
QImage extraPicture(const QString &name, bool garnish);

// The folder of a photo: PHOTO div 100 as two digits ("523" → "05").
QString photoFolder(const QString &photo);

} // namespace pictures
