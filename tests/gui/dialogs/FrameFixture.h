// Frame pictures whose pixels tell where they came from, for checking painted frames.
#pragma once

#include "gui/dialogs/DialogFrame.h"

#include <QImage>
#include <QString>

// Frame pictures whose every pixel tells where it came from: red = column,
// green = row, blue = which picture. Painted frames can then be checked
// pixel by pixel against the source they should show.
namespace framefixture {

enum Tag { Top = 10, Bottom = 20, Right = 30, Left = 40 };

inline QImage coded(int width, int height, Tag tag)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, tag));
    return image;
}

inline tarvo::FramePictures pictures()
{
    tarvo::FramePictures p;
    p.top = coded(40, 30, Top);
    p.bottom = coded(25, 12, Bottom);
    p.right = coded(30, 20, Right);
    p.left = coded(9, 20, Left);
    return p;
}

// Writes the pictures as set + "O.BMP", "U.BMP", "R.BMP", "L.BMP" into `dir` (ending in '/').
inline bool writeSet(const QString &dir, const QString &set)
{
    const tarvo::FramePictures p = pictures();
    return p.top.save(dir + set + "O.BMP", "BMP") && p.bottom.save(dir + set + "U.BMP", "BMP")
        && p.right.save(dir + set + "R.BMP", "BMP") && p.left.save(dir + set + "L.BMP", "BMP");
}

} // namespace framefixture
