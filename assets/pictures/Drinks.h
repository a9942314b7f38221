#pragma once

// Drinks in their glasses: the recipe photos, and the glasses of the splash,
// placeholder and dictionary pictures.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace pictures {

struct Drink {
    QString glass;         // one of glassNames(); unknown names draw a highball
    QList<QColor> layers;  // bottom up; empty = an empty glass
    QString ice;           // "none", "cubes" or "crushed"
    QString garnish;       // a garnish NAME or empty
    unsigned seed = 0;     // places ice and garnish; the photo number
};

QStringList glassNames();

// Paints the drink with its glass, standing on the bottom of `rect`. The glass
// keeps its proportions; the design height of every glass is 200 units.
void paintDrink(QPainter &p, const QRectF &rect, const Drink &drink);

// A studio backdrop with a counter for a photo; `variant` picks the colours.
void paintBackdrop(QPainter &p, const QRectF &rect, unsigned variant);

// A 140 x 200 photo: backdrop and drink.
QImage drinkPhoto(const Drink &drink, unsigned variant);

// Parses "#rrggbb / #rrggbb ..." (bottom up); a bad entry becomes amber.
QList<QColor> parseLayers(const QString &text);

} // namespace pictures
