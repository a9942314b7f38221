// The skinned dialog frame: edge pictures, motif colours, fonts, painting, hit areas.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

namespace tarvo {

// The four edge pictures of a frame set: set + "O.BMP", "U.BMP", "R.BMP", "L.BMP".
struct FramePictures {
    QImage top;
    QImage bottom;
    QImage right;
    QImage left;
    bool isComplete() const;
};

// Loads the four pictures of a frame set from the data directory (which ends
// in '/'). Returns false, leaving `out` untouched, when any one is missing or
// unreadable.
bool loadFramePictures(const QString &dataDirectory, const QString &setName, FramePictures &out);

// The user-facing failure texts of the dialog and the main frame loaders.
QString dialogFrameLoadError(const QString &dataDirectory, const QString &setName);
QString mainFrameLoadError(const QString &dataDirectory, const QString &setName);

// Dialog frame set and accent colour (centre lines of the right-hand stripes) of a motif 1..7.
QString dialogFrameSetName(int motif);
QColor motifAccentColour(int motif);

// The forms' font: "MS Sans Serif" at 11 pixels; where it is not installed the
// metric-compatible sans serif stands in rather than the system's wider default.
QFont formFont();
// Arial (or its metric twin) at a pixel size, for headings and large figures.
QFont arialFont(int pixelSize, bool bold = false);

// Font sizes of the frame's caption and "?" mark for a display's pixels per inch.
int captionPointSize(int pixelsPerInch);
int helpMarkPointSize(int pixelsPerInch);

// Copies `source` (a rectangle of `picture`) into `target`, repeating it from
// the start of the range and cutting the last copy to fit.
void drawTiled(QPainter &painter, const QRect &target, const QImage &picture, const QRect &source);

struct DialogFrameStyle {
    QString caption;
    bool hasHelp = false;          // draws the "?" box and starts the stripes lower
    QColor accent;
    int pixelsPerInch = 96;
    QPalette palette;              // button face, highlight, shadow, window frame, window text
};

// Paints the skinned dialog frame into `client` (the whole client area of the window).
void paintDialogFrame(QPainter &painter, const QRect &client, const FramePictures &pictures,
                      const DialogFrameStyle &style);

// Hit areas of the frame, in client coordinates.
QRect closeBoxHitArea(const QRect &client);
QRect helpBoxHitArea(const QRect &client);

} // namespace tarvo
