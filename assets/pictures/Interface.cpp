/*
 * Draws the larger interface pictures: the no-photo placeholder in full and low colour, the splash
 * screen, an advertising panel, five assistant pages, a shopping page and five BAC pictures.
 * Scenes are composed back to front from local helpers for backgrounds, shadowed captions,
 * balloons and bottles, together with paintDrink and paintGarnish, so later items cover earlier
 * ones. Scattered details take their positions and colours from hash01, called with the loop index
 * and a fixed constant per scene. writeInterface writes the icons into an ICONS subdirectory and
 * each picture here to its own file, returning false if any write failed.
 */
#include "Interface.h"

#include "Drinks.h"
#include "Garnish.h"
#include "Icons.h"
#include "Paint.h"
#include "Photos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pictures {

namespace {

constexpr double Pi = 3.14159265358979323846;
const QColor Gold(236, 196, 92);

// Text with a dark drop shadow, centred in `box`.
void title(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
           int flags = Qt::AlignCenter)
{
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(box.translated(1.5, 1.5), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

void verticalGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// A dark bar with a lit back wall and a glossy counter: splash and advertising.
void paintBar(QPainter &p, const QRectF &r, double counterTop)
{
    // Layers are painted in this order: a wine-to-black wall, a warm glow centred at 35 % of the
    // height with a radius of 0.55 of the width that fades to transparent, a row of bottles on a
    // shelf, then the counter from counterTop down.
    verticalGradient(p, r, QColor(60, 14, 24), QColor(12, 4, 8));
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.35), r.width() * 0.55);
    glow.setColorAt(0, QColor(255, 170, 90, 90));
    glow.setColorAt(1, QColor(255, 170, 90, 0));
    p.fillRect(r, glow);
    // Bottles on a shelf in the dark behind.
    p.setRenderHint(QPainter::Antialiasing);
    const double shelf = r.top() + r.height() * 0.34;
    p.fillRect(QRectF(r.left(), shelf, r.width(), 3), QColor(110, 60, 30, 160));
    for (int i = 0; i < 16; ++i) {
        // Sixteen bottles start 8 px in and are spaced (width - 16) / 16 apart. Each is 10 % to 16
        // % of the height tall, in a translucent hue taken from hash01. The narrower rectangle
        // above each body is its neck, rising 0.35 of the body's height above it.
        const double x = r.left() + 8 + i * (r.width() - 16) / 16.0;
        const double h = r.height() * (0.1 + 0.06 * hash01(uint(i), 1, 91));
        QColor c = QColor::fromHsv(int(hash01(uint(i), 2, 91) * 360), 120, 90, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x, shelf - h, r.width() / 24, h), 3, 3);
        p.drawRect(QRectF(x + r.width() / 72, shelf - h - h * 0.35, r.width() / 72, h * 0.4));
    }
    // The counter gradient starts lighter at its top edge and darkens within the first 6 %, which
    // gives the counter a lit front edge.
    QLinearGradient counter(QPointF(0, counterTop), r.bottomLeft());
    counter.setColorAt(0, QColor(120, 64, 34));
    counter.setColorAt(0.06, QColor(64, 30, 14));
    counter.setColorAt(1, QColor(24, 10, 4));
    p.fillRect(QRectF(r.left(), counterTop, r.width(), r.bottom() - counterTop), counter);
}

// A drink with its mirror image on the glossy counter.
void drinkWithReflection(QPainter &p, const QRectF &rect, const Drink &d, double counterTop)
{
    // The drink is painted once into a transparent layer the size of the whole device, so the
    // upright copy and the mirrored copy both use the same coordinates as rect.
    QImage layer(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        paintDrink(lp, rect, d);
    }
    // The floor line sits 18/200 of the rect's height above its bottom. For the splash's left
    // drink, rect (40, 60, 150, 210), that is 270 - 18.9 = 251.1.
    const double floorY = rect.bottom() - 18 * rect.height() / 200.0;
    p.save();
    p.setOpacity(0.22);
    // Translating by 2 floorY and scaling y by -1 maps y to 2 floorY - y, which mirrors the layer
    // about the floor line.
    p.translate(0, 2 * floorY);
    p.scale(1, -1);
    // The clip is given in mirrored coordinates. On the device it is a band of height floorY -
    // counterTop + 60 that ends at the bottom edge, so any reflection above that band is not
    // drawn.
    p.setClipRect(QRectF(0, 2 * floorY - p.device()->height(), p.device()->width(), floorY - counterTop + 60));
    p.drawImage(0, 0, layer);
    // save and restore keep the opacity, the mirror transform and the clip from reaching the
    // upright drink. The upright drink is drawn last, so it lies over its reflection.
    p.restore();
    p.drawImage(0, 0, layer);
}

QImage lowColourPhoto()
{
    // DEF16.BMP: flat shapes in the 16 VGA colours, readable on a 256-colour screen.
    QImage img = blankImage(PhotoWidth, PhotoHeight, QColor(0, 128, 128));
    QPainter p(&img);
    p.fillRect(QRect(0, 172, PhotoWidth, 28), QColor(0, 0, 128));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(QPolygon({QPoint(28, 50), QPoint(112, 50), QPoint(70, 104)}));
    p.setBrush(QColor(255, 255, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(38, 60), QPoint(102, 60), QPoint(70, 98)}));
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(70, 104, 70, 160);
    p.drawLine(46, 162, 94, 162);
    p.setBrush(QColor(255, 0, 0));
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPoint(84, 66), 6, 6);
    p.setFont(pixelFont("Liberation Sans", 14, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 10, PhotoWidth, 24), Qt::AlignCenter, "Tarvo");
    p.drawText(QRect(0, 176, PhotoWidth, 20), Qt::AlignCenter, "Cocktails");
    // The painter must end before the image is handed to toPalette. The result uses the VGA
    // palette with no transparent entry.
    p.end();
    return toPalette(img, vgaPalette());
}

void paintPageBackground(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    verticalGradient(p, r, top, bottom);
    p.setRenderHint(QPainter::Antialiasing);
    // Fourteen soft bubbles are drawn. Each radial gradient fills the whole rect, but beyond its
    // radius of 6 to 20 px the gradient's end colour, alpha 0, is used, so only the disc shows.
    for (int i = 0; i < 14; ++i) {
        const QPointF c(r.left() + r.width() * hash01(uint(i), 1, 77), r.top() + r.height() * hash01(uint(i), 2, 77));
        QRadialGradient bubble(c, 6 + 14 * hash01(uint(i), 3, 77));
        bubble.setColorAt(0, QColor(255, 255, 255, 40));
        bubble.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(r, bubble);
    }
}

void pageCaption(QPainter &p, const QRectF &r, const QString &text)
{
    // The caption strip is 34 px high and starts 40 px above the bottom edge.
    title(p, QRectF(r.left(), r.bottom() - 40, r.width(), 34), text, pixelFont("Z003", 26), QColor(255, 248, 230));
}

void balloon(QPainter &p, QPointF c, double r, const QColor &colour)
{
    // The string is drawn first, running from 1.2 r to 3.4 r below the centre, just below the
    // balloon's lower edge at 1.05 r. The gradient's centre is moved up and left of the balloon's
    // centre.
    p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
    QPainterPath string;
    string.moveTo(c + QPointF(0, r * 1.2));
    string.cubicTo(c + QPointF(-r * 0.5, r * 2), c + QPointF(r * 0.5, r * 2.6), c + QPointF(0, r * 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    g.setColorAt(0, shade(colour, 1.5));
    g.setColorAt(1, shade(colour, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 0.85, r * 1.05);
}

// The neck is 0.32 of the width, centred, reaching down to 0.2 of the height, and curved shoulders
// reach full width at 0.38. A horizontal gradient, brightest at 30 % of the width, rounds the
// glass.
void bottleShape(QPainter &p, const QRectF &r, const QColor &glass, const QColor &label)
{
    QPainterPath body;
    body.moveTo(r.left(), r.bottom());
    body.lineTo(r.left(), r.top() + r.height() * 0.38);
    body.quadTo(r.left(), r.top() + r.height() * 0.25, r.center().x() - r.width() * 0.16, r.top() + r.height() * 0.2);
    body.lineTo(r.center().x() - r.width() * 0.16, r.top());
    body.lineTo(r.center().x() + r.width() * 0.16, r.top());
    body.lineTo(r.center().x() + r.width() * 0.16, r.top() + r.height() * 0.2);
    body.quadTo(r.right(), r.top() + r.height() * 0.25, r.right(), r.top() + r.height() * 0.38);
    body.lineTo(r.right(), r.bottom());
    body.closeSubpath();
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, shade(glass, 0.6));
    g.setColorAt(0.3, shade(glass, 1.4));
    g.setColorAt(1, shade(glass, 0.5));
    p.setPen(QPen(shade(glass, 0.35), 0.8));
    p.setBrush(g);
    p.drawPath(body);
    // The outline pen is still set, so the label band gets the same dark edge. The band runs from
    // 50 % to 75 % of the height and is inset 2 px on each side.
    p.setBrush(label);
    p.drawRect(QRectF(r.left() + 2, r.top() + r.height() * 0.5, r.width() - 4, r.height() * 0.25));
}

} // namespace

// Low colour takes the flat VGA version. Otherwise the picture is a backdrop, a cocktail glass
// whose rect starts 22 px above the top edge, the title and a small caption.
QImage noPhoto(bool lowColour)
{
    if (lowColour)
        return lowColourPhoto();
    QImage img = blankImage(PhotoWidth, PhotoHeight);
    QPainter p(&img);
    paintBackdrop(p, img.rect(), 5);
    paintDrink(p, QRectF(0, -22, 140, 222), Drink{"cocktail", {}, "none", "", 1});
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRectF(0, 8, PhotoWidth, 34), "Tarvo", pixelFont("Z003", 30), QColor(120, 60, 30));
    p.setFont(pixelFont("Liberation Sans", 11, false, true));
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRectF(0, 182, PhotoWidth, 16), Qt::AlignCenter, "no photo");
    return img;
}

QImage splash()
{
    QImage img = blankImage(SplashWidth, SplashHeight);
    QPainter p(&img);
    // The counter line at y = 250 is shared by the bar and the three reflections. The middle drink
    // is drawn last: its rect (150..330) overlaps the side drinks (40..190 and 290..440), so it
    // stands in front of both.
    const double counter = 250;
    paintBar(p, img.rect(), counter);
    drinkWithReflection(p, QRectF(40, 60, 150, 210), Drink{"hurricane", {QColor(220, 60, 30), QColor(246, 160, 40)},
                                                          "crushed", "Orange wheel", 11}, counter);
    drinkWithReflection(p, QRectF(290, 66, 150, 204), Drink{"collins", {QColor(40, 120, 200), QColor(120, 200, 230)},
                                                           "cubes", "Lime wheel", 12}, counter);
    drinkWithReflection(p, QRectF(150, 54, 180, 216), Drink{"cocktail", {QColor(200, 20, 50)}, "none",
                                                           "Maraschino cherry", 13}, counter);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRectF(0, 2, SplashWidth, 70), "Tarvo Cocktails", pixelFont("Z003", 58), Gold);
    p.setFont(pixelFont("C059", 13, false, true));
    p.setPen(QColor(240, 220, 190));
    p.drawText(QRectF(0, 284, SplashWidth, 20), Qt::AlignCenter,
               QString::fromUtf8("Recipes \u00b7 Home Bar \u00b7 Bar Tools"));
    p.setFont(pixelFont("Liberation Sans", 10));
    p.setPen(QColor(190, 160, 140));
    p.drawText(QRectF(0, 302, SplashWidth - 10, 14), Qt::AlignRight | Qt::AlignVCenter, "Loading ...");
    return img;
}

QImage advert()
{
    QImage img = blankImage(AdvertWidth, AdvertHeight);
    QPainter p(&img);
    paintBar(p, img.rect(), 130);
    paintDrink(p, QRectF(124, 20, 110, 134), Drink{"margarita", {QColor(170, 220, 90)}, "none", "Salt rim", 21});
    // The highball's rect overlaps the margarita's, and because it is drawn second it stands in
    // front.
    paintDrink(p, QRectF(166, 8, 110, 146), Drink{"highball", {QColor(240, 120, 30)}, "cubes", "Orange slice", 22});
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRectF(10, 8, 170, 40), "Tarvo Cocktails", pixelFont("Z003", 28), Gold, Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(pixelFont("Liberation Sans", 12, true));
    p.setPen(QColor(255, 240, 220));
    p.drawText(QRectF(12, 50, 140, 60), Qt::AlignLeft | Qt::TextWordWrap,
               "Hundreds of drinks, your own home bar and a barman's dictionary.");
    p.setPen(QPen(Gold, 1));
    // The rounded rectangle and its text use the same rect, so the text is centred in the frame.
    p.drawRoundedRect(QRectF(12, 112, 130, 26), 6, 6);
    p.setFont(pixelFont("Liberation Sans", 12, true));
    p.drawText(QRectF(12, 112, 130, 26), Qt::AlignCenter, "Mix it yourself!");
    p.setPen(QPen(Gold, 2));
    p.setBrush(Qt::NoBrush);
    // The 2 px gold border is inset 1 px, so its stroke, which is centred on the rect, stays
    // inside the image.
    p.drawRect(QRectF(1, 1, AdvertWidth - 2, AdvertHeight - 2));
    return img;
}

QImage assistantPicture(int page)
{
    QImage img = blankImage(WizardWidth, WizardHeight);
    QPainter p(&img);
    const QRectF r = img.rect();
    // Pages 1 to 4 have their own scenes. Any other value draws the quantity page, which
    // writeInterface uses as page 5.
    switch (page) {
    case 1: // welcome: three drinks and a question
        paintPageBackground(p, r, QColor(70, 30, 90), QColor(20, 10, 40));
        // Rects with negative x, or that run past the edges, crop the drinks at the picture
        // border, and later drinks cover earlier ones.
        paintDrink(p, QRectF(-10, 70, 110, 150), Drink{"collins", {QColor(250, 150, 40)}, "cubes", "Orange wheel", 1});
        paintDrink(p, QRectF(50, 80, 110, 140), Drink{"hurricane", {QColor(210, 40, 90)}, "crushed", "Cocktail umbrella", 2});
        paintDrink(p, QRectF(10, 110, 110, 110), Drink{"cocktail", {QColor(120, 210, 230)}, "none", "Lemon twist", 3});
        title(p, QRectF(0, 8, r.width(), 70), "?", pixelFont("C059", 64, true), Gold);
        pageCaption(p, r, "Welcome");
        break;
    case 2: // occasion: a party
        paintPageBackground(p, r, QColor(20, 90, 120), QColor(10, 30, 60));
        p.setRenderHint(QPainter::Antialiasing);
        balloon(p, QPointF(30, 40), 16, QColor(230, 50, 70));
        balloon(p, QPointF(75, 30), 18, QColor(250, 200, 40));
        balloon(p, QPointF(118, 46), 15, QColor(60, 180, 90));
        // Thirty 3 x 5 confetti pieces are placed at hash01 positions across the width and between
        // y = 90 and y = 150, each in its own bright hue.
        for (int i = 0; i < 30; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromHsv(int(hash01(uint(i), 1, 33) * 360), 200, 250));
            p.drawRect(QRectF(hash01(uint(i), 2, 33) * r.width(), 90 + hash01(uint(i), 3, 33) * 60, 3, 5));
        }
        paintDrink(p, QRectF(0, 100, 110, 120), Drink{"flute", {QColor(246, 226, 150)}, "none", "Strawberry", 4});
        paintDrink(p, QRectF(46, 100, 110, 120), Drink{"flute", {QColor(246, 200, 180)}, "none", "", 5});
        pageCaption(p, r, "Occasion");
        break;
    case 3: // flavor: fruit
        paintPageBackground(p, r, QColor(120, 170, 60), QColor(30, 80, 30));
        paintGarnish(p, QRectF(10, 20, 70, 70), "Lemon wheel");
        paintGarnish(p, QRectF(70, 40, 70, 70), "Strawberry");
        paintGarnish(p, QRectF(20, 90, 60, 60), "Maraschino cherry");
        paintGarnish(p, QRectF(70, 105, 70, 70), "Pineapple wedge");
        paintGarnish(p, QRectF(15, 150, 60, 50), "Mint sprig");
        pageCaption(p, r, "Flavor");
        break;
    case 4: // alcohol: bottles
        paintPageBackground(p, r, QColor(150, 90, 40), QColor(50, 25, 10));
        p.setRenderHint(QPainter::Antialiasing);
        bottleShape(p, QRectF(14, 60, 34, 130), QColor(40, 110, 50), QColor(240, 230, 200));
        bottleShape(p, QRectF(58, 40, 36, 150), QColor(150, 70, 20), QColor(220, 40, 40));
        bottleShape(p, QRectF(104, 70, 32, 120), QColor(200, 220, 235), QColor(30, 60, 140));
        pageCaption(p, r, "Alcohol");
        break;
    default: // quantity: small and large
        paintPageBackground(p, r, QColor(40, 120, 170), QColor(10, 40, 80));
        paintDrink(p, QRectF(-14, 30, 130, 180), Drink{"collins", {QColor(240, 110, 40), QColor(250, 190, 60)},
                                                        "cubes", "Orange wheel", 6});
        paintDrink(p, QRectF(52, 90, 110, 120), Drink{"shot", {QColor(200, 40, 40)}, "none", "", 7});
        pageCaption(p, r, "Quantity");
        break;
    }
    return img;
}

QImage shoppingPicture()
{
    QImage img = blankImage(WizardWidth, WizardHeight);
    QPainter p(&img);
    const QRectF r = img.rect();
    paintPageBackground(p, r, QColor(230, 160, 60), QColor(120, 50, 20));
    p.setRenderHint(QPainter::Antialiasing);
    bottleShape(p, QRectF(40, 50, 30, 110), QColor(40, 110, 50), QColor(240, 230, 200));
    bottleShape(p, QRectF(78, 40, 32, 120), QColor(150, 70, 20), QColor(220, 40, 40));
    paintGarnish(p, QRectF(14, 110, 46, 46), "Lemon wheel");
    paintGarnish(p, QRectF(92, 112, 46, 46), "Lime wheel");
    // The basket in front.
    QPainterPath basket;
    basket.moveTo(12, 140);
    basket.lineTo(138, 140);
    basket.lineTo(124, 206);
    basket.lineTo(26, 206);
    basket.closeSubpath();
    p.setPen(QPen(QColor(90, 50, 20), 1.5));
    p.setBrush(QColor(196, 140, 70));
    p.drawPath(basket);
    p.setPen(QPen(QColor(120, 72, 30), 1.2));
    // The horizontal weave lines step inwards 2.3 px for every 11 px down, following the slanted
    // sides, which narrow by 14 px over 66 px.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(12 + i * 2.3, 140 + i * 11), QPointF(138 - i * 2.3, 140 + i * 11));
    // Vertical strands join top points 14 px apart to bottom points 11 px apart, fanning out like
    // the sides.
    for (int i = 1; i < 9; ++i)
        p.drawLine(QPointF(12 + i * 14, 140), QPointF(26 + i * 11, 206));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 64, 26), 4));
    // Angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the ellipse,
    // forming the handle over the basket.
    p.drawArc(QRectF(30, 90, 90, 100), 0, 180 * 16);
    pageCaption(p, r, "Shopping");
    return img;
}

QImage bacPicture(int number)
{
    // Picture 5 is a warning on a white square of WarningSize and returns early. Pictures 1 to 4
    // are banners.
    if (number == 5) {
        // Never drink and drive: a car key beside a glass, crossed out.
        QImage img = blankImage(WarningSize, WarningSize, Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintDrink(p, QRectF(10, 14, 70, 90), Drink{"cocktail", {QColor(220, 60, 60)}, "none", "", 8});
        // A car key: a black head with a ring hole and a toothed metal blade.
        p.setPen(QPen(QColor(20, 20, 24), 1.2));
        p.setBrush(QColor(40, 40, 46));
        p.drawRoundedRect(QRectF(70, 30, 22, 28), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(81, 37), 3, 3);
        p.setPen(QPen(QColor(90, 94, 100), 1));
        QLinearGradient blade(74, 0, 88, 0);
        blade.setColorAt(0, QColor(150, 154, 160));
        blade.setColorAt(0.4, QColor(236, 238, 240));
        blade.setColorAt(1, QColor(130, 134, 140));
        p.setBrush(blade);
        p.drawPolygon(QPolygonF({QPointF(76, 58), QPointF(86, 58), QPointF(86, 100), QPointF(81, 106), QPointF(76, 100),
                                 QPointF(76, 94), QPointF(73, 91), QPointF(76, 88), QPointF(76, 80), QPointF(73, 77),
                                 QPointF(76, 74)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(210, 20, 20), 9));
        // The red ring and the diagonal from (25, 25) to (95, 95) are drawn last, so they lie over
        // the glass and the key.
        p.drawEllipse(QPointF(60, 60), 50, 50);
        p.drawLine(QPointF(25, 25), QPointF(95, 95));
        return img;
    }
    struct Banner {
        const char *text;
        QColor left, right;
    };
    const Banner banners[] = {
        {"Your drinks", QColor(120, 20, 40), QColor(220, 90, 60)},
        {"Drinking time", QColor(20, 60, 120), QColor(60, 150, 200)},
        {"Body weight", QColor(30, 100, 60), QColor(120, 190, 90)},
        {"Your result", QColor(90, 40, 110), QColor(200, 110, 170)},
    };
    // The text and colours come from the number clamped to 1..4, but the art switch below uses the
    // number as given. Every value other than 1, 2 and 3 therefore gets the gauge.
    const Banner &b = banners[std::clamp(number, 1, 4) - 1];
    QImage img = blankImage(BannerWidth, BannerHeight);
    QPainter p(&img);
    QLinearGradient g(0, 0, BannerWidth, 0);
    g.setColorAt(0, b.left);
    g.setColorAt(1, b.right);
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    // The art area is the 120 x 56 rectangle ending 10 px from the right edge. The title box below
    // ends 144 px before the right edge, 14 px short of the art.
    const QRectF art(BannerWidth - 130, 2, 120, 56);
    switch (number) {
    case 1:
        paintDrink(p, QRectF(art.left() - 10, -4, 50, 66), Drink{"beer", {QColor(230, 160, 30)}, "none", "", 1});
        paintDrink(p, QRectF(art.left() + 30, -4, 50, 66), Drink{"wine", {QColor(150, 20, 40)}, "none", "", 2});
        paintDrink(p, QRectF(art.left() + 70, -4, 50, 66), Drink{"cocktail", {QColor(240, 120, 40)}, "none", "", 3});
        break;
    case 2: { // a clock
        const QPointF c(art.center().x(), 30);
        p.setPen(QPen(QColor(40, 40, 50), 2));
        p.setBrush(QColor(250, 250, 245));
        p.drawEllipse(c, 24, 24);
        // Twelve ticks every 30 degrees run from radius 19 to radius 22. The hands point at (10,
        // -8) and straight up.
        for (int i = 0; i < 12; ++i) {
            const double a = i * Pi / 6;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 19, c + QPointF(std::cos(a), std::sin(a)) * 22);
        }
        p.setPen(QPen(QColor(30, 30, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(10, -8));
        p.drawLine(c, c + QPointF(0, -18));
        break;
    }
    case 3: { // bathroom scales
        p.setPen(QPen(QColor(60, 60, 70), 1.5));
        p.setBrush(QColor(235, 235, 240));
        p.drawRoundedRect(QRectF(art.center().x() - 34, 8, 68, 46), 8, 8);
        p.setBrush(QColor(255, 255, 250));
        p.drawRoundedRect(QRectF(art.center().x() - 18, 14, 36, 16), 3, 3);
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(QPointF(art.center().x(), 28), QPointF(art.center().x() + 6, 17));
        break;
    }
    default: { // a gauge
        const QPointF c(art.center().x(), 50);
        const QColor zones[] = {QColor(40, 170, 60), QColor(240, 200, 30), QColor(210, 40, 30)};
        for (int z = 0; z < 3; ++z) {
            p.setPen(QPen(zones[z], 8, Qt::SolidLine, Qt::FlatCap));
            // drawArc takes sixteenths of a degree: green covers 180..120, yellow 120..60 and red
            // 60..0, each swept clockwise by -60 degrees. With the centre at y = 50 and radius 36,
            // the arcs reach up to y = 14.
            p.drawArc(QRectF(c.x() - 36, c.y() - 36, 72, 72), (180 - 60 * z) * 16, -60 * 16);
        }
        p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        // The needle to (-18, -26) points at about 125 degrees, inside the green zone.
        p.drawLine(c, c + QPointF(-18, -26));
        break;
    }
    }
    title(p, QRectF(16, 0, BannerWidth - 160, BannerHeight), b.text, pixelFont("Z003", 34), QColor(255, 250, 236),
          Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

bool writeInterface(const QString &dataDir)
{
    // Each picture is written even after an earlier failure, and ok &= keeps false once any write
    // fails. The splash is a JPEG at quality 92; the rest are BMP files.
    bool ok = writeIcons(dataDir + "/ICONS");
    ok &= saveBmp(noPhoto(false), dataDir + "/DEFAULT.BMP");
    ok &= saveBmp(noPhoto(true), dataDir + "/DEF16.BMP");
    ok &= saveBmp(extraPicture(QString(), true), dataDir + "/DD.BMP");
    ok &= saveBmp(extraPicture(QString(), false), dataDir + "/BD.BMP");
    ok &= saveJpeg(splash(), dataDir + "/INTROHI.JPG", 92);
    ok &= saveBmp(advert(), dataDir + "/WERBUNG.BMP");
    // The assistant pages are written as c1.bmp to c5.bmp, with page 5 being the quantity page.
    // The BAC pictures are written as b1.bmp to b5.bmp.
    for (int page = 1; page <= 5; ++page)
        ok &= saveBmp(assistantPicture(page), dataDir + QString("/c%1.bmp").arg(page));
    ok &= saveBmp(shoppingPicture(), dataDir + "/e1.bmp");
    for (int n = 1; n <= 5; ++n)
        ok &= saveBmp(bacPicture(n), dataDir + QString("/b%1.bmp").arg(n));
    return ok;
}

} // namespace pictures
