// Finds the controls of a skinned dialog that reach into its frame.
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

// The direct controls of a skinned dialog that reach outside its client
// area, (8, 25) to (width - 32, height - 9): under the caption, into the
// right rail with the close and help boxes, or past the bottom edge.
inline QStringList outsideClientArea(const QWidget &dialog)
{
    const QRect client(QPoint(8, 25), QPoint(dialog.width() - 32, dialog.height() - 9));
    QStringList out;
    for (const QWidget *w : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !client.contains(w->geometry()))
            out << dialog.objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char('/')
                       + QLatin1String(w->metaObject()->className());
    return out;
}
