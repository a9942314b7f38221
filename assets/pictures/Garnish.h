#pragma once

// Garnishes, drawn as objects of their own: on a drink in its photo and, large,
// on the garnish pictures of the dictionary.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace pictures {

// Where a garnish goes on a drink.
enum class Placement {
    Rim,     // a wheel, wedge or slice cut onto the rim
    Pick,    // fruit on a cocktail pick, in the drink
    Twist,   // a strip of peel hanging over the rim
    Sprig,   // standing up out of the drink (herbs, sticks, umbrella)
    Surface, // dusted or floated on the surface
    Crust,   // a crust around the rim (salt, sugar)
    None,
};

// Placement by garnish name (the NAME of data/garnishes.txt), ignoring case;
// unknown names get None.
Placement garnishPlacement(const QString &name);

// The garnish as an object filling `box` (keeping its own proportions).
// Returns false, having drawn nothing, for a name it has no drawing for.
bool paintGarnish(QPainter &p, const QRectF &box, const QString &name);

// A dusting, floated item or cream on a drink's surface ellipse.
void paintSurfaceGarnish(QPainter &p, const QRectF &surface, const QString &name, unsigned seed);

// A crust (salt, sugar, coconut ...) along a rim ellipse.
void paintRimCrust(QPainter &p, const QRectF &rim, const QString &name, unsigned seed);

} // namespace pictures
