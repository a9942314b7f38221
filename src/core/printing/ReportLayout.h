// The recipe cards and the bar menu laid out as pages of positioned elements.
#pragma once

#include "core/printing/PageSetup.h"
#include "core/printing/PrintSettings.h"
#include "core/records/Tables.h"

#include <string>
#include <vector>

// The two reports laid out as pages of positioned elements, in millimetres
// from the sheet's top-left corner. Text sizes come from the caller, so the
// rules run without a screen; one painter draws the pages for the preview,
// the printer and PDF files alike.
namespace tarvo::printing {

struct FontSpec {
    std::string family;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec &) const = default;
};

// The font the separator ornaments are drawn in (installed by the scripts).
inline const std::string kOrnamentFontFamily = "DejaVu Sans";

// Text measures in millimetres.
class TextMetrics {
public:
    virtual double lineHeight(const FontSpec &font) const = 0;
    virtual double width(const std::string &text, const FontSpec &font) const = 0;
    // Height of the text word-wrapped to `width`.
    virtual double wrappedHeight(const std::string &text, const FontSpec &font, double width) const = 0;

protected:
    ~TextMetrics() = default;
};

struct RectMm {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

enum class ElementKind {
    Text,    // one line, clipped to its rectangle
    Wrapped, // word-wrapped, clipped to its rectangle
    Photo,   // text = the BILD value of the print table
    Symbol,  // text = UTF-8 ornaments, drawn in kOrnamentFontFamily
    Rule,    // a line along the rectangle's top edge
};

enum class TextAlign { Left, Center, Right };

struct Element {
    std::string id; // the report element it stands for: "LName", "LZ3", "LAlk", "LS2", ...
    ElementKind kind = ElementKind::Text;
    RectMm rect;
    std::string text; // Latin-1, except Symbol
    FontSpec font;
    TextAlign align = TextAlign::Left;
};

struct ReportPage {
    std::vector<Element> elements;
    // The first element with this id, or nullptr.
    const Element *find(const std::string &id) const;
};

struct Report {
    PageGeometry geometry;
    std::vector<ReportPage> pages;
};

// The ornament text of a separator choice (UTF-8); "" for none and line.
std::string SeparatorText(Separator separator);

// Photo size on a card: 49 x 70 on portrait Letter, Legal and A4 pages,
// 35 x 50 on landscape pages and on DIN A5; nothing without photos.
RectMm CardPhotoSize(const PrintSettings &settings);

// One card per record and page.
Report LayOutRecipeCards(const std::vector<PrintRecord> &records, const PrintSettings &settings,
                         const TextMetrics &metrics);
// The header on every page, then the entries as long as they fit.
Report LayOutBarMenu(const std::vector<PrintRecord> &records, const PrintSettings &settings,
                     const TextMetrics &metrics);
// The report of the settings' layout.
Report LayOutReport(const std::vector<PrintRecord> &records, const PrintSettings &settings,
                    const TextMetrics &metrics);

// The picture file of a card's BILD value: "-" + name is an own photo
// (JPG, else BMP), anything else a library photo number; DEFAULT.BMP of the
// data directory when no file is found.
std::string CardPhotoPath(const std::string &bild, const std::string &ownDir, const std::string &picDir,
                          const std::string &dataDir);

} // namespace tarvo::printing
