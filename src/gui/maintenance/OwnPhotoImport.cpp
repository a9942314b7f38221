// Copies a picture the user picked into the own-photos folder.
#include "gui/maintenance/OwnPhotoImport.h"

#include "core/maintenance/OwnPhotoName.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace tarvo {

Result<QString> importOwnPhoto(const QString &source, const std::string &ownPhotoDirectory)
{
    const QFileInfo info(source);
    const QString shown = info.fileName();
    // Checks run cheapest first: the file, its size, the format the reader reports, then the
    // decode.
    if (!info.isFile() || !info.isReadable())
        return Error{"The file " + shown.toStdString() + " cannot be read."};
    if (static_cast<std::uintmax_t>(info.size()) > kMaxPhotoFileBytes)
        return Error{"The file " + shown.toStdString() + " is too large for a photo (more than 20 MB)."};
    QImageReader reader(source);
    const QByteArray format = reader.format();
    // An empty format, when the reader recognises nothing, also fails here.
    if (format != "jpeg" && format != "png" && format != "bmp")
        return Error{"The file " + shown.toStdString() + " is not a JPEG, PNG or BMP picture."};
    const QImage image = reader.read();
    if (image.isNull())
        return Error{"The picture " + shown.toStdString() + " cannot be read: " + reader.errorString().toStdString()};
    const QString dir = QString::fromStdString(ownPhotoDirectory);
    // An empty name is treated as a failure at the store below.
    const std::string name = FreeOwnPhotoName(ownPhotoDirectory, info.fileName().toStdString());
    // The recipe view stretches every photo to 140 x 200, so the picture is
    // stored at that size, scaled to fit and centred on black.
    const QImage scaled = image.scaled(kOwnPhotoWidth, kOwnPhotoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage framed(kOwnPhotoWidth, kOwnPhotoHeight, QImage::Format_RGB32);
    framed.fill(Qt::black);
    // E.g. a 400 x 400 picture scales to 140 x 140 and is drawn at (0, 30). The temporary painter
    // ends its painting with this statement, before the save.
    QPainter(&framed).drawImage((kOwnPhotoWidth - scaled.width()) / 2, (kOwnPhotoHeight - scaled.height()) / 2,
                                scaled);
    // mkpath creates missing folders; the picture is written as JPEG at quality 90 under the name
    // plus .JPG.
    if (name.empty() || !QDir().mkpath(dir)
        || !framed.save(dir + QString::fromStdString(name) + QStringLiteral(".JPG"), "JPG", 90))
        return Error{"The photo cannot be stored in " + ownPhotoDirectory + "."};
    return QString::fromStdString(name);
}

} // namespace tarvo
