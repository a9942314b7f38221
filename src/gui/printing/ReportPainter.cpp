// Painting report pages for the preview, the printer and PDF files.
#include "gui/printing/ReportPainter.h"

#include "core/rules/Progress.h"
#include "gui/app/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace tarvo {

using namespace printing;

namespace {

// Painting and measuring happen in hundredths of a millimetre.
constexpr double kUnitsPerMm = 100.0;
// A point is 1/72 inch and an inch is 25.4 mm, so one point is about 0.3528 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

// Turns a rectangle in millimetres into painting units, e.g. a left edge of 12.5 mm becomes 1250.
QRectF units(const RectMm &r)
{
    return {r.left * kUnitsPerMm, r.top * kUnitsPerMm, r.width * kUnitsPerMm, r.height * kUnitsPerMm};
}

// Symbol elements carry UTF-8 text and every other kind carries Windows-1252. Only the latter have
// CR LF pairs folded to LF, so that drawText breaks the line once per line end rather than twice.
QString elementText(const Element &e)
{
    if (e.kind == ElementKind::Symbol)
        return QString::fromUtf8(e.text.data(), qsizetype(e.text.size()));
    QString text = fromWindows1252(e.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Left, and any value not named here, falls through to AlignLeft.
Qt::Alignment alignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// Letter and Legal get their own Qt sizes; every other sheet is laid out on an A4 page.
QPageSize pageSize(Paper sheet)
{
    switch (sheet) {
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Legal: return QPageSize(QPageSize::Legal);
    case Paper::A4:
    case Paper::A5: break;
    }
    return QPageSize(QPageSize::A4);
}

} // namespace

QFont printFont(const FontSpec &spec)
{
    QFont font(QString::fromUtf8(spec.family.data(), qsizetype(spec.family.size())));
    // Pixel size in hundredths of a millimetre: 10 pt gives 10 × 0.3528 × 100 ≈ 352.8, rounded to
    // 353. It is held at 1 or more because a font needs a positive pixel size.
    font.setPixelSize(std::max(1, int(std::lround(spec.points * kMmPerPoint * kUnitsPerMm))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

double PrintTextMetrics::lineHeight(const FontSpec &font) const
{
    // Measured at the painting scale, then divided by 100 so that the layout gets millimetres.
    return QFontMetricsF(printFont(font)).height() / kUnitsPerMm;
}

double PrintTextMetrics::width(const std::string &text, const FontSpec &font) const
{
    return QFontMetricsF(printFont(font)).horizontalAdvance(fromWindows1252(text)) / kUnitsPerMm;
}

double PrintTextMetrics::wrappedHeight(const std::string &text, const FontSpec &font, double width) const
{
    // Empty text, or a width of zero or less, takes no height.
    if (text.empty() || width <= 0)
        return 0;
    QString t = fromWindows1252(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The 1e9 height only sets a box tall enough that wrapping depends on the width alone.
    const QRectF bounds = QFontMetricsF(printFont(font))
                              .boundingRect(QRectF(0, 0, width * kUnitsPerMm, 1e9), Qt::TextWordWrap, t);
    return bounds.height() / kUnitsPerMm;
}

CardPhotos::CardPhotos(std::string ownDir, std::string picDir, std::string dataDir)
    : m_ownDir(std::move(ownDir)), m_picDir(std::move(picDir)), m_dataDir(std::move(dataDir))
{
}

const QImage &CardPhotos::image(const std::string &bild)
{
    const QString key = fromWindows1252(bild);
    // Each name is read from disk at most once; a failed load is cached too, as a null image.
    auto it = m_images.find(key);
    if (it != m_images.end())
        return *it;
    QImage picture(QString::fromStdString(CardPhotoPath(bild, m_ownDir, m_picDir, m_dataDir)));
    if (picture.isNull()) // a damaged photo shows the placeholder as a missing one does
        picture.load(QString::fromStdString(CardPhotoPath({}, m_ownDir, m_picDir, m_dataDir)));
    return *m_images.insert(key, picture);
}

void paintPage(QPainter &painter, const QRectF &sheet, const Report &report, int page, CardPhotos &photos)
{
    // Page numbers outside the report draw nothing.
    if (page < 0 || std::size_t(page) >= report.pages.size())
        return;
    // The save and restore around the drawing hand the caller's painter back with its transform,
    // pen and font unchanged.
    painter.save();
    painter.translate(sheet.topLeft());
    // The scale maps the paper width onto the sheet, e.g. a 4960 px wide sheet for 210 mm paper
    // gives 4960 / 21000 ≈ 0.236 px per unit.
    const double scale = sheet.width() / (report.geometry.paperWidth * kUnitsPerMm);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const Element &e : report.pages[std::size_t(page)].elements) {
        const QRectF r = units(e.rect);
        switch (e.kind) {
        case ElementKind::Photo: {
            const QImage &picture = photos.image(e.text);
            if (!picture.isNull())
                painter.drawImage(r, picture);
            break;
        }
        case ElementKind::Rule:
            // The pen is 0.3 mm, i.e. 30 units; only the rectangle's top edge is drawn.
            painter.setPen(QPen(Qt::black, 0.3 * kUnitsPerMm));
            painter.drawLine(r.topLeft(), r.topRight());
            painter.setPen(Qt::black);
            break;
        case ElementKind::Text:
        case ElementKind::Symbol:
        case ElementKind::Wrapped: {
            painter.setFont(printFont(e.font));
            int flags = int(alignment(e.align)) | Qt::AlignTop;
            flags |= e.kind == ElementKind::Wrapped ? Qt::TextWordWrap : Qt::TextSingleLine;
            // Clipped to the element: a long text never reaches into the next one.
            painter.save();
            painter.setClipRect(r, Qt::IntersectClip);
            painter.drawText(r, flags, elementText(e));
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

void setUpPrinter(QPrinter &printer, const PageGeometry &geometry)
{
    // Full page puts the origin at the paper's corner instead of the printable area, matching the
    // zero margins below.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(pageSize(geometry.sheet),
                                      geometry.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
}

Result<PrintOutcome> printReport(QPrinter &printer, const Report &report, CardPhotos &photos,
                                 const JobProgress &progress)
{
    // An empty report is refused before the printer is started.
    if (report.pages.empty())
        return Error{"There is nothing to print."};
    QPainter painter;
    if (!painter.begin(&printer))
        return Error{"The printer could not be started."};
    // Progress is shown only for two or more pages; the range 0 to pages − 1 matches the step(i)
    // sent after each page.
    const bool showProgress = progress.sink && report.pages.size() > 1;
    if (showProgress)
        progress.sink->open(kProgressHint, int(report.pages.size()) - 1);
    PrintOutcome outcome;
    const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        // Cancel is checked before each page, so the page being painted is finished first.
        if (progress.cancelRequested && progress.cancelRequested()) {
            outcome.cancelled = true;
            break;
        }
        // newPage goes between pages, never before the first one.
        if (i > 0)
            printer.newPage();
        paintPage(painter, QRectF(0, 0, sheet.width(), sheet.height()), report, int(i), photos);
        if (showProgress)
            progress.sink->step(int(i));
    }
    // The printer is aborted before the painter ends, so a cancelled job is dropped instead of
    // finished.
    if (outcome.cancelled)
        printer.abort();
    painter.end();
    if (showProgress)
        progress.sink->close();
    return outcome;
}

Result<PrintOutcome> writePdf(const QString &path, const Report &report, CardPhotos &photos,
                              const JobProgress &progress)
{
    const QString part = path + QStringLiteral(".part");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part);
    printer.setCreator(QStringLiteral("Tarvo Cocktails"));
    setUpPrinter(printer, report.geometry);
    Result<PrintOutcome> outcome = printReport(printer, report, photos, progress);
    // Complete means painted without error or cancel, with a non-empty .part file.
    const bool complete = outcome && !outcome->cancelled && QFileInfo(part).size() > 0;
    if (complete) {
        // QFile::rename does not replace an existing file, so the old target is removed first.
        QFile::remove(path);
        if (QFile::rename(part, path))
            return outcome;
        outcome = Error{"Cannot write " + toWindows1252(QDir::toNativeSeparators(path)) + "."};
    }
    QFile::remove(part);
    // A painting that succeeded but left an empty file is reported as a write error; errors and
    // cancels from printReport pass through unchanged.
    if (outcome && !outcome->cancelled)
        return Error{"Cannot write " + toWindows1252(QDir::toNativeSeparators(path)) + "."};
    return outcome;
}

} // namespace tarvo
