// The main window's lower panel, which hosts the photo, the list and the recipe text.
#pragma once

#include "gui/dialogs/DialogFrame.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace tarvo {

// The lower part of the main window. Paints the
// motif's frame skin, the title banner with the drink's name and the two
// scroll buttons under the text area; hosts the photo, the recipe list, the
// text area and the mark button.
class LowerPanel : public QWidget {
    Q_OBJECT
public:
    explicit LowerPanel(QWidget *parent = nullptr);

    void setFramePictures(const FramePictures &pictures);
    void setBannerName(const QString &name);
    // The display font; the banner takes it at the largest of 22, 20, 18 and
    // 16 points at which a capital letter stays within the banner.
    void setBannerFont(const QFont &displayFont);
    void setScrollable(bool scrollable);
    // The program's hand cursor, shown over a scroll button.
    void setHandCursor(const QCursor &cursor) { m_handCursor = cursor; }
    const QCursor &handCursor() const { return m_handCursor; }

    QRect scrollDownRect() const;
    QRect scrollUpRect() const;
    QRect bannerRect() const;
    const QFont &bannerFont() const { return m_bannerFont; }
    // The name as the banner shows it: one too long for the banner ends in
    // "…" inside it rather than being cut off at its edge.
    QString bannerText() const;

    // Hover from a move over the text area, whose points never lie on a button.
    void clearHover();

signals:
    void scrollPressed(bool down, bool up);
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void paintBanner(QPainter &p);
    void paintScrollButton(QPainter &p, const QRect &r, bool down, bool hover);
    void trackHover(const QPoint &pos);

    FramePictures m_pictures;
    QString m_name;
    QFont m_bannerFont;
    QCursor m_handCursor{Qt::PointingHandCursor};
    bool m_scrollable = false;
    bool m_hoverDown = false;
    bool m_hoverUp = false;
};

} // namespace tarvo
