#pragma once

// Draws report pages laid out by the core; the preview, the printer and PDF
// files all go through paintPage, so what the preview shows is what prints.

#include "core/Result.h"
#include "core/printing/PrintJob.h"
#include "core/printing/ReportLayout.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

#include <map>
#include <tuple>

class QPainter;
class QPrinter;
class QRectF;

namespace tarvo {

// Text measures of the print fonts, in millimetres, independent of any screen.
class PrintTextMetrics final : public printing::TextMetrics {
public:
    double lineHeight(const printing::FontSpec &font) const override;
    double width(const std::string &text, const printing::FontSpec &font) const override;
    double wrappedHeight(const std::string &text, const printing::FontSpec &font, double width) const override;
};

// The font of a report element, sized in hundredths of a millimetre: the
// unit paintPage draws in.
QFont printFont(const printing::FontSpec &spec);

// The card photos of a run, loaded once each: the file the print table's
// BILD value names, DEFAULT.BMP when it is missing or unreadable.
class CardPhotos {
public:
    CardPhotos(std::string ownDir, std::string picDir, std::string dataDir);
    // A null image when not even the placeholder can be read.
    const QImage &image(const std::string &bild);

private:
    std::string m_ownDir, m_picDir, m_dataDir;
    QHash<QString, QImage> m_images;
};

// Paints page `page` of the report with the sheet's top-left corner and
// width given by `sheet` (in the painter's coordinates).
void paintPage(QPainter &painter, const QRectF &sheet, const printing::Report &report, int page, CardPhotos &photos);

// Paper size and orientation of the report, no margins (the layout has its own).
void setUpPrinter(QPrinter &printer, const printing::PageGeometry &geometry);

struct PrintOutcome {
    bool cancelled = false;
};

// Paints every page onto the printer (set up for the report first). The
// progress reports pages; a cancel stops after the current page.
Result<PrintOutcome> printReport(QPrinter &printer, const printing::Report &report, CardPhotos &photos,
                                 const printing::JobProgress &progress = {});

// Writes the report as a PDF file. It is written beside the target and
// renamed over it when complete, so a failure or a cancel leaves no partial file.
Result<PrintOutcome> writePdf(const QString &path, const printing::Report &report, CardPhotos &photos,
                              const printing::JobProgress &progress = {});

} // namespace tarvo
