// Painting the skinned frame of the main window's lower panel.
#include "gui/mainwindow/MainFrame.h"

#include <QPainter>

#include <algorithm>

namespace tarvo {

namespace {

struct Bevel {
    QColor topLeft, bottomRight, outerBottomRight;
};

Bevel raised(const QPalette &pal)
{
    return {pal.color(QPalette::Light), pal.color(QPalette::Dark), pal.color(QPalette::Shadow)};
}

Bevel sunken(const QPalette &pal)
{
    return {pal.color(QPalette::Dark), pal.color(QPalette::Light), pal.color(QPalette::Light)};
}

// A box (left, top)-(right, bottom), right and bottom excluded, drawn as two
// lines on each side like a raised or sunken control edge.
void drawBox(QPainter &p, const QRect &r, const Bevel &b)
{
    const int l = r.left(), t = r.top(), rt = r.right(), bt = r.bottom();
    p.setPen(b.topLeft);
    p.drawLine(l, t, rt, t);
    p.drawLine(l, t, l, bt);
    p.setPen(b.outerBottomRight);
    p.drawLine(l, bt, rt, bt);
    p.drawLine(rt, t, rt, bt);
    p.setPen(b.bottomRight);
    p.drawLine(l + 1, bt - 1, rt - 1, bt - 1);
    p.drawLine(rt - 1, t + 1, rt - 1, bt - 1);
}

// Rectangle from (left, top) to (right, bottom), both ends excluded.
QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Repeats two columns of an edge tiled over `edge` from `source` of `picture`
// at x = `left`, rows [top, bottom): the same pixels in the same phase of the
// tiling, as if copied from the edge.
void repeatEdgeStrip(QPainter &p, int left, int top, int bottom, const QRect &edge, const QImage &picture,
                     const QRect &source, int column)
{
    const QRect tile = source.intersected(picture.rect());
    if (tile.isEmpty())
        return;
    p.save();
    p.setClipRect(span(left, top, left + 2, bottom), Qt::IntersectClip);
    const int x = tile.left() + (column - edge.left()) % tile.width();
    drawTiled(p, QRect(left, edge.top(), 2, edge.height()), picture, QRect(x, tile.top(), 2, tile.height()));
    p.restore();
}

} // namespace

QString mainFrameSetName(int motif)
{
    static const char *const sets[] = {"ORI_D", "BEACH_D", "TOP_D", "BEACH_D", "ORI_F", "BEA2_F", "LOW_D"};
    return QString::fromLatin1(sets[std::clamp(motif, 1, 7) - 1]);
}

QString backgroundPrefix(int motif)
{
    static const char *const prefixes[] = {"K1_", "K2_", "K3_", "K2_", "K1_", "K2_", ""};
    return QString::fromLatin1(prefixes[std::clamp(motif, 1, 7) - 1]);
}

QRect bannerRect(int panelWidth)
{
    const int w = std::min(520, panelWidth - 300);
    return QRect(255 + (panelWidth - w - 295) / 2, 5, w, 37);
}

void paintRidge(QPainter &p, const QPalette &pal, int x1, int x2, int top)
{
    if (x2 < x1)
        return;
    const QPalette::ColorRole rows[] = {QPalette::Light, QPalette::Light, QPalette::Button,
                                        QPalette::Button, QPalette::Dark, QPalette::Shadow};
    for (int i = 0; i < 6; ++i) {
        p.setPen(pal.color(rows[i]));
        p.drawLine(x1, top + i, x2, top + i);
    }
}

void paintMainFrame(QPainter &p, const QSize &panel, const FramePictures &pic, const QPalette &pal)
{
    const int W = panel.width();
    const int H = panel.height();
    p.fillRect(QRect(QPoint(0, 0), panel), pal.color(QPalette::Button));

    const int topW = pic.top.width();
    const int leftH = pic.left.height();
    const int bottomH = pic.bottom.height();
    const int rightW = pic.right.width();
    const int rightH = pic.right.height();

    const QRect leftEdge = span(0, 11, 11, H - 3);
    const QRect leftSource = span(0, 0, 11, leftH - 3);
    const QRect rightEdge = span(W - 12, 43, W, H - 3);
    const QRect rightSource = span(rightW - 12, 0, rightW, rightH - 3);
    p.drawImage(span(0, 0, 210, 11), pic.top, span(0, 0, 210, 11));
    drawTiled(p, leftEdge, pic.left, leftSource);
    p.drawImage(span(0, H - 3, 11, H), pic.left, span(0, leftH - 3, 11, leftH));
    drawTiled(p, span(11, H - 11, W - 1, H), pic.bottom, span(0, bottomH - 11, pic.bottom.width(), bottomH));
    p.drawImage(span(W - 12, H - 11, W, H), pic.right, span(rightW - 12, rightH - 11, rightW, rightH));
    drawTiled(p, span(210, 0, W - 3, 44), pic.top, span(5, 0, topW - 5, 44));
    p.drawImage(span(W - 3, 0, W, 43), pic.top, span(topW - 3, 0, topW, 43));
    drawTiled(p, rightEdge, pic.right, rightSource);

    // The separators between the left column and the text side repeat strips
    // of the left and right edges.
    repeatEdgeStrip(p, 211, 44, H - 11, leftEdge, pic.left, leftSource, 4);
    repeatEdgeStrip(p, 219, 44, H - 11, leftEdge, pic.left, leftSource, 8);
    repeatEdgeStrip(p, 227, 44, H - 11, rightEdge, pic.right, rightSource, W - 10);

    const QRect banner = bannerRect(W);
    drawBox(p, span(12, 12, 209, H - 12), raised(pal));
    drawBox(p, span(39, 43, 183, 246), sunken(pal));
    paintRidge(p, pal, 210, banner.left() - 1, 24);
    paintRidge(p, pal, banner.right() + 1, W - 37, 24);
    p.fillRect(span(W - 36, 16, W - 13, 39), pal.color(QPalette::Button));
    drawBox(p, span(W - 36, 16, W - 13, 39), raised(pal));
    drawBox(p, span(214, 45, 218, H - 12), raised(pal));
    drawBox(p, span(222, 45, 226, H - 12), raised(pal));
    drawBox(p, span(230, 45, W - 14, H - 12), raised(pal));
    drawBox(p, span(255, 70, W - 37, H - 37), sunken(pal));
}

} // namespace tarvo
