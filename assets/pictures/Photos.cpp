/*
 * Turns the recipe, garnish and dictionary block files into JPEG pictures. writePhotos builds a
 * Drink from each recipe with a numeric PHOTO and paints it with drinkPhoto, on a backdrop chosen
 * from the drink's lightness. writeExtras sends each block with a PICTURE through extraPicture.
 * extraPicture tries the name against placeholders, garnishes, bar tools and glass terms in turn,
 * and falls back to a lettered card. The random-looking choices here come from hash01 with fixed
 * inputs.
 */
#include "Photos.h"

#include "Drinks.h"
#include "Garnish.h"
#include "Paint.h"

#include "core/datasource/BlockFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace pictures {

namespace {

namespace datasource = tarvo::datasource;

QString field(const datasource::Block &b, const char *key)
{
    const datasource::Field *f = b.find(key);
    // Values are read as Latin-1 and trimmed; an absent key gives an empty string, so callers
    // treat missing and blank fields alike.
    return f ? QString::fromLatin1(f->value.c_str()).trimmed() : QString();
}

std::vector<datasource::Block> readBlocks(const QString &path)
{
    // A missing file gives no blocks silently. A file that fails to parse is reported and also
    // gives none; neither case clears the callers' ok flag.
    if (!QFileInfo::exists(path))
        return {};
    auto blocks = datasource::readBlockFile(path.toStdString());
    if (!blocks) {
        std::fprintf(stderr, "pictures: %s\n", blocks.errorString().c_str());
        return {};
    }
    return *blocks;
}

double lightness(const QList<QColor> &layers)
{
    if (layers.isEmpty())
        return 1;
    // Luma-weighted brightness per layer, averaged; an empty list counts as fully light.
    double sum = 0;
    for (const auto &c : layers)
        sum += 0.3 * c.redF() + 0.59 * c.greenF() + 0.11 * c.blueF();
    return sum / layers.size();
}

// Pale drinks go before darker backdrops and dark drinks before light ones,
// so that no drink vanishes into its background.
unsigned backdropFor(const QList<QColor> &layers, unsigned seed)
{
    static const unsigned darkSchemes[] = {1, 3, 6};
    static const unsigned lightSchemes[] = {0, 2, 4, 5, 7};
    // The hash of the seed picks within the allowed group. A white layer (lightness 1.0 > 0.78)
    // gets one of the three dark schemes, black one of the five light ones, and anything between
    // any of eight.
    const unsigned h = unsigned(hash01(seed, 5, 5) * 1000);
    const double l = lightness(layers);
    if (l > 0.78)
        return darkSchemes[h % 3];
    if (l < 0.25)
        return lightSchemes[h % 5];
    return h % 8;
}

// ---- dictionary and garnish pictures -------------------------------------------

struct GlassTerm {
    // word is matched as a substring of the lower-cased term, and the rest fill a Drink. Colour
    // strings such as "#2a1408 / #f4ecd8" go whole to parseLayers.
    const char *word, *glass, *colour, *ice, *garnish;
};

// Terms naming a glass or a kind of drink, shown as that drink.
const GlassTerm GlassTerms[] = {
    {"martini", "cocktail", "#f0eedc", "none", "Green olive"},
    {"cocktail glass", "cocktail", "#e8a040", "none", "Lemon twist"},
    {"coupe", "coupe", "#e8c070", "none", "Lemon twist"},
    {"nick and nora", "coupe", "#f0e0b0", "none", ""},
    {"goblet", "wine", "#c04050", "none", ""},
    {"highball", "highball", "#d89a50", "cubes", ""},
    {"collins", "collins", "#f4ecc0", "cubes", "Lemon wheel"},
    {"fizz", "collins", "#f6f0d0", "none", "Lemon wheel"},
    {"old fashioned", "oldfashioned", "#b86a28", "cubes", "Orange peel"},
    {"rocks", "oldfashioned", "#c07a30", "cubes", ""},
    {"hurricane", "hurricane", "#e85a30 / #f0a030", "crushed", "Orange wheel"},
    {"flute", "flute", "#f2e4a0", "none", ""},
    {"champagne", "flute", "#f2e4a0", "none", ""},
    {"sparkling", "flute", "#f2d890", "none", ""},
    {"wine", "wine", "#9a1830", "none", ""},
    {"shot", "shot", "#c06020", "none", ""},
    {"shooter", "shot", "#3a1a10 / #e8d8b0", "none", ""},
    {"copper", "copper", "#e8e0c0", "cubes", "Lime wedge"},
    {"balloon", "wine", "#e8f0e0", "cubes", "Cucumber slice"},
    {"mug", "mug", "#6a3410", "none", "Whipped cream"},
    {"hot drink", "mug", "#8a4a18", "none", "Cinnamon stick"},
    {"punch", "punchcup", "#d84050", "none", "Orange slice"},
    {"margarita", "margarita", "#e0eab0", "none", "Salt rim"},
    {"snifter", "snifter", "#a85a20", "none", ""},
    {"brandy", "snifter", "#a85a20", "none", ""},
    {"tiki", "tiki", "#e08030", "crushed", "Pineapple leaves"},
    {"mule", "copper", "#e8e0c0", "cubes", "Lime wedge"},
    {"julep", "julep", "#d8b060", "crushed", "Mint sprig"},
    {"irish coffee", "irish", "#2a1408 / #f4ecd8", "none", ""},
    {"beer", "beer", "#e0a020", "none", ""},
    {"sour", "oldfashioned", "#f0d890", "cubes", "Brandied cherry"},
    {"daisy", "coupe", "#f0b0a0", "none", "Lemon twist"},
    {"cobbler", "oldfashioned", "#d09050", "crushed", "Orange slice"},
    {"cooler", "collins", "#f0c0a0", "cubes", "Mint sprig"},
    {"rickey", "highball", "#e8f0d0", "cubes", "Lime wedge"},
    {"sling", "collins", "#e86070", "cubes", "Cherry and orange flag"},
    {"smash", "oldfashioned", "#d0a860", "crushed", "Mint sprig"},
    {"swizzle", "collins", "#d05030", "crushed", "Mint sprig"},
    {"frozen", "margarita", "#f0a0b0", "crushed", "Strawberry"},
    {"smoothie", "hurricane", "#e06080", "none", "Strawberry"},
    {"eggnog", "punchcup", "#f4e6c0", "none", "Nutmeg"},
    {"flip", "coupe", "#e8d0a0", "none", "Nutmeg"},
    {"cream", "coupe", "#f0e0c0", "none", "Nutmeg"},
    {"layered", "shot", "#5a1a10 / #d0a020 / #f4ecd8", "none", ""},
    {"pousse", "shot", "#5a1a10 / #d0a020 / #f4ecd8", "none", ""},
    {"aperitif", "wine", "#e85020", "cubes", "Orange slice"},
    {"after dinner", "snifter", "#6a3010", "none", ""},
};

enum class Tool { None, Shaker, Jigger, Strainer, Muddler, Spoon, MixingGlass, Blender, Ice };

// The first hit wins, so "shaken, not stirred" gives Shaker and "mixing glass and spoon" gives
// Spoon. Matching is case-sensitive, so callers pass lower-cased names.
Tool toolFor(const QString &n)
{
    if (n.contains("shaker") || n.contains("shake"))
        return Tool::Shaker;
    if (n.contains("jigger") || n.contains("measure"))
        return Tool::Jigger;
    if (n.contains("strain"))
        return Tool::Strainer;
    if (n.contains("muddl"))
        return Tool::Muddler;
    if (n.contains("spoon") || n.contains("stir"))
        return Tool::Spoon;
    if (n.contains("mixing glass"))
        return Tool::MixingGlass;
    if (n.contains("blend"))
        return Tool::Blender;
    // Word boundaries keep "juice" and "slice" out while "crushed ice" matches; the regex is
    // compiled once.
    static const QRegularExpression ice("\\bice\\b"); // "ice", not "juice"
    if (n.contains(ice))
        return Tool::Ice;
    return Tool::None;
}

QLinearGradient steel(const QRectF &r)
{
    // Only x matters here. Callers pass a rectangle of height 1 that gives just the horizontal
    // span to shade.
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, QColor(110, 116, 124));
    g.setColorAt(0.25, QColor(244, 246, 248));
    g.setColorAt(0.5, QColor(170, 176, 184));
    g.setColorAt(0.85, QColor(96, 100, 108));
    g.setColorAt(1, QColor(150, 156, 164));
    return g;
}

void paintTool(QPainter &p, const QRectF &box, Tool tool)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 64, 70), 1));
    const double cx = box.center().x(), w = box.width(), h = box.height();
    switch (tool) {
    case Tool::Shaker: {
        QPainterPath body;
        body.moveTo(cx - w * 0.16, box.bottom());
        body.lineTo(cx - w * 0.2, box.top() + h * 0.45);
        body.lineTo(cx + w * 0.2, box.top() + h * 0.45);
        body.lineTo(cx + w * 0.16, box.bottom());
        body.closeSubpath();
        QPainterPath cap;
        cap.moveTo(cx - w * 0.19, box.top() + h * 0.43);
        cap.lineTo(cx - w * 0.12, box.top() + h * 0.18);
        cap.lineTo(cx + w * 0.12, box.top() + h * 0.18);
        cap.lineTo(cx + w * 0.19, box.top() + h * 0.43);
        cap.closeSubpath();
        p.setBrush(steel(QRectF(cx - w * 0.2, 0, w * 0.4, 1)));
        p.drawPath(body);
        p.drawPath(cap);
        p.drawRoundedRect(QRectF(cx - w * 0.06, box.top() + h * 0.05, w * 0.12, h * 0.14), 3, 3);
        break;
    }
    case Tool::Jigger: {
        QPainterPath j;
        j.moveTo(cx - w * 0.22, box.top() + h * 0.1);
        j.lineTo(cx + w * 0.22, box.top() + h * 0.1);
        j.lineTo(cx + w * 0.05, box.top() + h * 0.5);
        j.lineTo(cx + w * 0.18, box.bottom() - h * 0.05);
        j.lineTo(cx - w * 0.18, box.bottom() - h * 0.05);
        j.lineTo(cx - w * 0.05, box.top() + h * 0.5);
        j.closeSubpath();
        p.setBrush(steel(QRectF(cx - w * 0.22, 0, w * 0.44, 1)));
        p.drawPath(j);
        break;
    }
    case Tool::Strainer: {
        p.setBrush(steel(QRectF(cx - w * 0.3, 0, w * 0.6, 1)));
        p.drawEllipse(QPointF(cx - w * 0.1, box.center().y()), w * 0.22, h * 0.32);
        p.drawRoundedRect(QRectF(cx + w * 0.08, box.center().y() - h * 0.06, w * 0.38, h * 0.12), 4, 4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 94, 100), 1.2));
        // Nine arcs stepped w·0.05 apart draw the coil. Qt angles are in sixteenths of a degree,
        // so a start of 90° and a span of 180° give each ellipse's left half.
        for (int i = 0; i < 9; ++i)
            p.drawArc(QRectF(cx - w * 0.32 + i * w * 0.05, box.center().y() - h * 0.3, w * 0.06, h * 0.6), 90 * 16,
                      180 * 16);
        break;
    }
    case Tool::Muddler: {
        QLinearGradient wood(cx - w * 0.06, 0, cx + w * 0.06, 0);
        wood.setColorAt(0, QColor(120, 70, 30));
        wood.setColorAt(0.4, QColor(210, 160, 100));
        wood.setColorAt(1, QColor(110, 60, 25));
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(cx - w * 0.06, box.top() + h * 0.05, w * 0.12, h * 0.9), 5, 5);
        p.drawRoundedRect(QRectF(cx - w * 0.09, box.bottom() - h * 0.25, w * 0.18, h * 0.2), 4, 4);
        break;
    }
    case Tool::Spoon: {
        p.setPen(QPen(QColor(120, 126, 134), 3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath twist;
        twist.moveTo(cx - w * 0.3, box.top() + h * 0.15);
        // Thirty segments with a 1.2 px sine wobble along a diagonal give a twisted shaft. The pen
        // is then reset for the bowl.
        for (int i = 1; i <= 30; ++i) {
            const double t = i / 30.0;
            twist.lineTo(cx - w * 0.3 + t * w * 0.5 + std::sin(t * 40) * 1.2, box.top() + h * (0.15 + 0.6 * t));
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(twist);
        p.setPen(QPen(QColor(60, 64, 70), 1));
        p.setBrush(steel(QRectF(cx + w * 0.1, 0, w * 0.2, 1)));
        p.drawEllipse(QPointF(cx + w * 0.24, box.top() + h * 0.82), w * 0.08, h * 0.1);
        break;
    }
    case Tool::MixingGlass:
        // A fixed stirred drink with seed 3, then a spoon in the box's upper right. The nested
        // call goes one level deep, since the Spoon case does not recurse.
        paintDrink(p, box, Drink{"oldfashioned", {QColor(190, 110, 40)}, "cubes", "", 3});
        paintTool(p, QRectF(box.left() + w * 0.3, box.top(), w * 0.5, h * 0.7), Tool::Spoon);
        break;
    case Tool::Blender: {
        p.setBrush(QColor(230, 240, 250, 150));
        QPainterPath jar;
        jar.moveTo(cx - w * 0.2, box.top() + h * 0.1);
        jar.lineTo(cx + w * 0.2, box.top() + h * 0.1);
        jar.lineTo(cx + w * 0.13, box.top() + h * 0.65);
        jar.lineTo(cx - w * 0.13, box.top() + h * 0.65);
        jar.closeSubpath();
        p.drawPath(jar);
        p.setBrush(QColor(240, 140, 160));
        p.drawRect(QRectF(cx - w * 0.15, box.top() + h * 0.35, w * 0.3, h * 0.3));
        p.setBrush(QColor(60, 60, 66));
        p.drawRoundedRect(QRectF(cx - w * 0.2, box.top() + h * 0.65, w * 0.4, h * 0.3), 4, 4);
        break;
    }
    case Tool::Ice:
        for (int i = 0; i < 3; ++i) {
            p.save();
            // Cubes sit 0.2·w apart, the middle one 0.1·h lower, turned −15°, 0° and 15°. Their
            // sides come from h, so they stay square.
            p.translate(cx - w * 0.2 + i * w * 0.2, box.center().y() + (i % 2) * h * 0.1);
            p.rotate(-15 + 15 * i);
            p.setPen(QPen(QColor(160, 190, 220), 1.2));
            p.setBrush(QColor(225, 240, 252, 220));
            p.drawRoundedRect(QRectF(-h * 0.18, -h * 0.18, h * 0.36, h * 0.36), 4, 4);
            p.restore();
        }
        break;
    case Tool::None:
        break;
    }
    p.restore();
}

// A polished wooden board (garnishes) or a light marble slab (terms).
void paintExtraBackground(QPainter &p, const QRectF &r, bool garnish)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (garnish) {
        g.setColorAt(0, QColor(176, 124, 78));
        g.setColorAt(1, QColor(120, 76, 42));
    } else {
        g.setColorAt(0, QColor(246, 244, 238));
        g.setColorAt(1, QColor(210, 206, 198));
    }
    p.fillRect(r, g);
    // The hint is not undone, so it stays on for whatever the caller paints next with p.
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        QPainterPath vein;
        // Vein rows and bends come from hash01 with fixed arguments. The garnish flag changes
        // them, so board and slab differ but each repeats every time.
        const double y = r.top() + r.height() * hash01(uint(i), garnish ? 1 : 2, 81);
        vein.moveTo(r.left(), y);
        vein.cubicTo(r.left() + r.width() * 0.3, y + 8 * (hash01(uint(i), 3, 81) - 0.5), r.left() + r.width() * 0.6,
                     y + 10 * (hash01(uint(i), 4, 81) - 0.5), r.right(), y + 6 * (hash01(uint(i), 5, 81) - 0.5));
        p.setPen(QPen(garnish ? QColor(90, 55, 28, 70) : QColor(150, 150, 160, 60), garnish ? 1.2 : 0.8));
        p.drawPath(vein);
    }
}

void paintCaption(QPainter &p, const QRectF &r, const QString &text, bool garnish)
{
    const QRectF band(r.left(), r.bottom() - 22, r.width(), 22);
    p.fillRect(band, garnish ? QColor(40, 24, 12, 170) : QColor(30, 40, 70, 190));
    p.setPen(Qt::white);
    QFont font = pixelFont("Liberation Serif", 14, true);
    p.setFont(font);
    const QString shown = p.fontMetrics().elidedText(text, Qt::ElideRight, int(band.width() - 10));
    p.drawText(band, Qt::AlignCenter, shown);
}

// A lettered card: the term in large letters on a framed card.
void paintTermCard(QPainter &p, const QRectF &r, const QString &name)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = r.adjusted(8, 8, -8, -8);
    p.setPen(QPen(QColor(160, 120, 50), 2));
    p.setBrush(QColor(252, 248, 236));
    p.drawRoundedRect(card, 6, 6);
    p.setPen(QPen(QColor(190, 150, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(4, 4, -4, -4), 4, 4);
    int size = 26;
    QFont font = pixelFont("C059", size, true, true);
    p.setFont(font);
    const QRectF textBox = card.adjusted(10, 10, -10, -10);
    // The font shrinks a pixel at a time from 26 until the wrapped text fits. At 11 px the loop
    // stops and the text is drawn even if it overflows.
    while (size > 11) {
        const QRect need = p.fontMetrics().boundingRect(textBox.toRect(), Qt::AlignCenter | Qt::TextWordWrap, name);
        if (need.width() <= textBox.width() && need.height() <= textBox.height())
            break;
        font.setPixelSize(--size);
        p.setFont(font);
    }
    p.setPen(QColor(80, 30, 20));
    p.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, name);
}

} // namespace

QString photoFolder(const QString &photo)
{
    const int number = photo.toInt();
    // arg pads to at least two digits but never cuts: "7" gives "00", "1234" "12", "12345" "123".
    // A non-numeric PHOTO gives 0 from toInt, so "00".
    return QString("%1").arg(number / 100, 2, 10, QChar('0'));
}

bool writePhotos(const QString &source, const QString &picDir, int limit)
{
    const QDir recipes(source + "/recipes");
    bool ok = true;
    int written = 0;
    for (const QString &file : recipes.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        for (const auto &block : readBlocks(recipes.filePath(file))) {
            const QString photo = field(block, "PHOTO");
            if (photo.isEmpty() || photo == "e")
                continue;
            // The limit counts only recipes with a photo, and counts every photo handed to
            // saveJpeg, failed or not. A non-numeric PHOTO below is reported, clears ok and is not
            // counted.
            if (limit >= 0 && written >= limit)
                return ok;
            bool number = false;
            const unsigned seed = photo.toUInt(&number);
            if (!number) {
                std::fprintf(stderr, "pictures: %s:%d: PHOTO is not a number\n", block.file.c_str(), block.line);
                ok = false;
                continue;
            }
            Drink d{field(block, "GLASS").toLower(), parseLayers(field(block, "COLOUR")),
                    field(block, "ICE").toLower(), field(block, "GARNISH"), seed};
            // With no COLOUR, or one that yields no layers, a fixed amber is used, so drinkPhoto
            // and backdropFor get at least one layer.
            if (d.layers.isEmpty())
                d.layers << QColor(214, 150, 60);
            // The PHOTO number seeds both the drink and the backdrop. The file keeps the PHOTO
            // text: "523" goes to <pic>/05/523.JPG.
            ok &= saveJpeg(drinkPhoto(d, backdropFor(d.layers, seed)),
                           picDir + "/" + photoFolder(photo) + "/" + photo + ".JPG", 90);
            ++written;
        }
    }
    return ok;
}

QImage extraPicture(const QString &name, bool garnish)
{
    // Cases run in this order: the two unnamed placeholders, named garnishes, bar tools, glass
    // terms, terms naming a garnish, then the lettered card.
    QImage img = blankImage(ExtraWidth, ExtraHeight);
    QPainter p(&img);
    const QRectF r(0, 0, ExtraWidth, ExtraHeight);
    const QString n = name.toLower();
    // adjusted(8, 4, −8, −4) turns this stage into the 84 × 84 square at (38, 8) used for
    // garnishes.
    const QRectF stage(30, 4, 100, 92);
    if (name.isEmpty() && garnish) {
        // DD.BMP: a garnish without a picture of its own.
        paintExtraBackground(p, r, true);
        paintGarnish(p, QRectF(14, 18, 62, 62), "Lemon wheel");
        paintGarnish(p, QRectF(66, 30, 44, 50), "Maraschino cherry");
        paintGarnish(p, QRectF(100, 6, 46, 80), "Mint sprig");
        paintCaption(p, r, "Garnish", true);
        return img;
    }
    if (name.isEmpty()) {
        // BD.BMP: a term without a picture of its own.
        p.fillRect(r, QColor(60, 40, 30));
        paintTermCard(p, r, "Barman's Dictionary");
        return img;
    }
    if (garnish) {
        paintExtraBackground(p, r, true);
        // If paintGarnish returns false, a lemon wheel stands in, but the caption still shows the
        // real name.
        if (!paintGarnish(p, stage.adjusted(8, 4, -8, -4), name))
            paintGarnish(p, stage.adjusted(8, 4, -8, -4), "Lemon wheel");
        paintCaption(p, r, name, true);
        return img;
    }
    if (const Tool tool = toolFor(n); tool != Tool::None) {
        paintExtraBackground(p, r, false);
        paintTool(p, stage, tool);
        paintCaption(p, r, name, false);
        return img;
    }
    // The first table match wins. "sparkling wine" takes the flute row before "wine", and "irish
    // coffee mug" takes the mug row, which comes earlier than "irish coffee".
    for (const auto &t : GlassTerms) {
        if (n.contains(QLatin1String(t.word))) {
            paintBackdrop(p, r, 0);
            // Drawn on backdrop 0 with the fixed seed 7; the drink box runs from y = −6 to 116,
            // past the top edge.
            Drink d{t.glass, parseLayers(t.colour), t.ice, t.garnish, 7};
            paintDrink(p, QRectF(20, -6, 120, 122), d);
            paintCaption(p, r, name, false);
            return img;
        }
    }
    // A term naming a garnish (a twist, a wedge ...) shows that garnish.
    paintExtraBackground(p, r, true);
    // The board is painted before the name is known to be a garnish. If it is not, fillRect below
    // covers it with the card's dark ground.
    if (paintGarnish(p, stage.adjusted(8, 4, -8, -4), name)) {
        paintCaption(p, r, name, true);
        return img;
    }
    p.fillRect(r, QColor(60, 40, 30));
    paintTermCard(p, r, name);
    return img;
}

bool writeExtras(const QString &source, const QString &picDir)
{
    bool ok = true;
    // Garnishes are written before dictionary terms. An absent file gives no blocks, so it just
    // adds no pictures.
    for (const auto &[file, garnish] : {std::pair{"garnishes.txt", true}, std::pair{"dictionary.txt", false}}) {
        for (const auto &block : readBlocks(source + "/" + file)) {
            const QString picture = field(block, "PICTURE");
            // Blocks without PICTURE are skipped. A block with PICTURE but no NAME gets its kind's
            // placeholder.
            if (picture.isEmpty())
                continue;
            ok &= saveJpeg(extraPicture(field(block, "NAME"), garnish), picDir + "/EXTRA/" + picture + ".JPG", 90);
        }
    }
    return ok;
}

} // namespace pictures
