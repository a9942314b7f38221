// The recipe view: composing, painting and scrolling the recipe, and its photo.
#include "gui/mainwindow/RecipeView.h"

#include "core/records/PhotoPath.h"
#include "core/records/Database.h"
#include "gui/app/Contrast.h"
#include "gui/app/Windows1252.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/MainFrame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tarvo {

namespace {

// The photo control is 140 by 200 pixels at (41, 45) in the panel.
constexpr int kPhotoWidth = 140;
constexpr int kPhotoHeight = 200;

} // namespace

TextColours recipeTextColours(bool onPicture, bool darkBackground, const QPalette &palette)
{
    // Over a picture, fixed pairs are used: white text with pale green terms on a dark background,
    // black with navy terms on a light one.
    if (onPicture)
        return darkBackground ? TextColours{Qt::white, QColor(200, 255, 200)} : TextColours{Qt::black, QColor(0, 0, 128)};
    // The system's highlight blue is pale on a grey face (3:1 under Fusion).
    const QColor face = palette.color(QPalette::Button);
    return {readableOn(palette.color(QPalette::WindowText), face), readableOn(palette.color(QPalette::Highlight), face)};
}

view::TextWidth widthIn(const QFont &font)
{
    const QFontMetrics fm(font);
    // The metrics are captured by value, so the returned function does not depend on `font` living
    // on; texts are decoded from Windows-1252 before they are measured.
    return [fm](const std::string &s) { return fm.horizontalAdvance(fromWindows1252(s)); };
}

RecipeTextArea::RecipeTextArea(const view::RecipeText &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("AusgabePaintBox"));
    setMouseTracking(true);
    // Each paint covers the whole area, with tiles or the face colour, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

view::TextLayout RecipeTextArea::paintText(QPainter &painter, const QRect &area) const
{
    const QPalette &pal = palette();
    // The tiled picture is used only when all four hold; otherwise the face colour and the
    // system's colours are used.
    const bool tiles = m_settings.motif != 7 && m_settings.backgroundGraphics && m_settings.flickerFree
                       && !m_background.isNull();
    const TextColours colours = recipeTextColours(tiles, m_settings.darkBackground, pal);
    if (tiles) {
        painter.drawTiledPixmap(area, m_background);
        if (!m_advertising.isNull()) {
            // The advertising picture is centred horizontally; vertically, std::max keeps it from
            // starting above the area's top when it is taller than the area.
            const int x = area.left() + (area.width() - m_advertising.width()) / 2;
            const int y = area.top() + std::max(0, (area.height() - m_advertising.height()) / 2);
            painter.drawImage(x, y, m_advertising);
        }
    } else {
        painter.fillRect(area, pal.color(QPalette::Button));
    }

    const QFontMetrics fm(m_settings.font);
    view::PaintSettings ps;
    ps.areaWidth = area.width();
    ps.areaHeight = area.height();
    ps.lineHeight = fm.height();
    ps.centerProperties = m_settings.centerIngredients;
    ps.markTerms = m_settings.markTerms;
    ps.findTerm = m_findTerm;
    painter.setFont(m_settings.font);
    // The layout is recomputed on every paint, since it depends on m_text's current scroll
    // position.
    view::TextLayout layout = view::LayOut(m_text, widthIn(m_settings.font), ps);
    for (const view::DrawItem &item : layout.items) {
        painter.setPen(item.term ? colours.term : colours.text);
        // item.y is the line's top; adding the ascent gives the baseline that drawText expects.
        painter.drawText(area.left() + item.x, area.top() + item.y + fm.ascent(),
                         fromWindows1252(item.text));
    }
    return layout;
}

void RecipeTextArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The layout is stored before painted is emitted, so listeners read the layout of this paint.
    m_layout = paintText(p, rect());
    emit painted();
}

void RecipeTextArea::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedTo(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void RecipeTextArea::wheelEvent(QWheelEvent *event)
{
    // A wheel notch is 120 and scrolls the desktop's number of lines;
    // touchpads send smaller steps, which add up.
    m_wheelRest += event->angleDelta().y() * QApplication::wheelScrollLines();
    const int lines = m_wheelRest / 120;
    m_wheelRest -= lines * 120;
    if (lines != 0)
        emit wheelScrolled(lines);
    // Accepted, so the wheel does not also reach the parent.
    event->accept();
}

void RecipeTextArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressedAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

RecipeView::RecipeView(LowerPanel *panel, ViewSources sources)
    : QObject(panel)
    , m_panel(panel)
    , m_sources(std::move(sources))
{
    // Both controls are children of the panel, and the view is a QObject child of the panel too,
    // so all three go with it.
    textArea = new RecipeTextArea(m_text, panel);
    textArea->setObjectName(QStringLiteral("AusgabePaintBox"));
    textArea->setFindTerm(m_sources.findTerm);
    photoLabel = new QLabel(panel);
    photoLabel->setObjectName(QStringLiteral("FotoImageHi"));
    photoLabel->setScaledContents(true); // any other size is stretched to the control
    photoLabel->setGeometry(41, 45, kPhotoWidth, kPhotoHeight);

    // 40 ms gives 25 scroll steps a second while a button is held.
    m_scrollTimer.setInterval(40);
    connect(&m_scrollTimer, &QTimer::timeout, this, &RecipeView::scrollTick);
    connect(textArea, &RecipeTextArea::painted, this,
            [this] { m_panel->setScrollable(m_text.scrollable(textArea->shownLayout())); });
    connect(textArea, &RecipeTextArea::mouseMovedTo, m_panel, &LowerPanel::clearHover);
    connect(m_panel, &LowerPanel::scrollPressed, this, &RecipeView::pressScroll);
    connect(textArea, &RecipeTextArea::wheelScrolled, this, &RecipeView::scrollLines);
}

void RecipeView::setSettings(const ViewSettings &settings)
{
    m_settings = settings;
    textArea->setSettings(settings);
    m_panel->setBannerFont(settings.font);
}

bool RecipeView::compose(int record, const QString &name)
{
    // Only the first 40 characters count; an unchanged name returns false at once, and
    // clearShownName forces a new compose.
    const QString shown = name.left(40);
    if (shown == m_shownName)
        return false;
    m_shownName = shown;
    m_record = record;
    // The old layout is dropped, so scroll checks do not use the previous recipe's positions
    // before the first paint.
    textArea->unsetCursor();
    textArea->forgetLayout();

    // Table lookups come first, then the lists and the unit options are set on them.
    view::ComposeContext ctx = view::TableLookups(*m_sources.database);
    ctx.categories = m_sources.categories;
    ctx.flavors = m_sources.flavors;
    ctx.ounces = m_settings.ounces;
    ctx.decimalOunces = m_settings.decimalOunces;
    ctx.alcoholUnit = m_settings.alcoholUnit;
    m_text.composeRecord(m_sources.database->recipes(), static_cast<std::uint32_t>(record), ctx);

    m_panel->setBannerName(m_shownName);
    wrapInstructions();
    return true;
}

void RecipeView::wrapInstructions()
{
    // Wraps at the text area's current width; update() asks for a paint later rather than painting
    // now.
    m_text.wrapInstructions(widthIn(m_settings.font), textArea->width(), m_settings.blockType);
    textArea->update();
}

void RecipeView::showPhoto()
{
    // With photos off the path is empty, which leads to the placeholder below.
    const std::string path = m_settings.displayPhotos
                                 ? ResolvePhotoPath(m_text.photoKey, m_text.ownPhoto, m_sources.ownDir, m_sources.picDir)
                                 : std::string();
    const QString photo = QString::fromLocal8Bit(path.c_str());
    if (!photo.isEmpty()) {
        // The same file already on the label is not loaded again.
        if (photo == m_lastLoadedPhotoPath)
            return;
        QPixmap pixmap;
        if (pixmap.load(photo)) {
            // The last loaded path guards against reloading; the current path is what
            // swapPhotoForDialog restores.
            m_lastLoadedPhotoPath = photo;
            m_currentPhotoPath = photo;
            photoLabel->setPixmap(pixmap);
            m_placeholderShown = false;
            return;
        }
        // A damaged photo file shows the placeholder like a missing one.
    }
    // A placeholder already showing is not reloaded.
    if (m_placeholderShown)
        return;
    m_currentPhotoPath = QString::fromLocal8Bit((m_sources.dataDir + kDefaultPhotoName).c_str());
    // Cleared so that the next real photo loads even when it is the one shown before the
    // placeholder.
    m_lastLoadedPhotoPath.clear();
    m_placeholderShown = true;
    QPixmap placeholder;
    if (placeholder.load(m_currentPhotoPath))
        photoLabel->setPixmap(placeholder);
}

void RecipeView::swapPhotoForDialog(bool restore, bool lowColour)
{
    if (!lowColour)
        return;
    QPixmap pixmap;
    // Restoring reloads the current path, which is the photo or the placeholder, whichever was
    // shown last.
    const QString path = restore ? m_currentPhotoPath
                                 : QString::fromLocal8Bit((m_sources.dataDir + "DEF16.BMP").c_str());
    if (pixmap.load(path))
        photoLabel->setPixmap(pixmap);
    // Repaints at once rather than at a later pass of the event loop.
    photoLabel->repaint();
}

void RecipeView::loadBackground()
{
    const QString prefix = backgroundPrefix(m_settings.motif);
    // A motif without a prefix keeps whatever background was loaded before.
    if (prefix.isEmpty())
        return;
    const QString path = QString::fromLocal8Bit(m_sources.dataDir.c_str()) + prefix
                         + (m_settings.darkBackground ? QStringLiteral("D.BMP") : QStringLiteral("H.BMP"));
    // The path is recorded before loading, so a file that fails to load is not tried again until
    // the path changes.
    if (path == m_backgroundPath)
        return;
    m_backgroundPath = path;
    QImage picture;
    if (picture.load(path))
        textArea->setBackground(picture); // a failed load keeps the previous picture
}

void RecipeView::setAdvertising(const QImage &picture)
{
    textArea->setAdvertising(picture);
}

void RecipeView::pressScroll(bool down, bool up)
{
    m_scrollDown = down;
    m_scrollUp = up;
    // The timer only starts here; a call with both flags false leaves a running timer ticking with
    // nothing to do until stopScrolling.
    if (down || up)
        m_scrollTimer.start();
}

void RecipeView::stopScrolling()
{
    m_scrollTimer.stop();
    m_scrollDown = false;
    m_scrollUp = false;
}

void RecipeView::scrollLines(int lines)
{
    // One line at a time: each step needs the layout its paint left.
    for (; lines > 0 && m_text.scrollUp(); --lines)
        textArea->repaint();
    for (; lines < 0 && m_text.scrollDown(textArea->shownLayout()); ++lines)
        textArea->repaint();
}

void RecipeView::scrollTick()
{
    // Down is tried first; when both flags are set and down moves, up is not tried on that tick.
    if ((m_scrollDown && m_text.scrollDown(textArea->shownLayout())) || (m_scrollUp && m_text.scrollUp()))
        textArea->repaint();
}

} // namespace tarvo
