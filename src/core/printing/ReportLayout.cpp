// Layout of the recipe cards and the bar menu.
#include "core/printing/ReportLayout.h"

#include "core/quantity/Quantity.h"
#include "core/records/PhotoPath.h"

#include <algorithm>

namespace tarvo::printing {

namespace {


// True for empty text and for text of blanks only, since TrimBlanks strips spaces and leaves
// nothing then.
bool blank(const std::string &text) { return TrimBlanks(text).empty(); }

// Adds extraPoints to the print font's size, so a 16-point text font with extraPoints 2 gives an
// 18-point FontSpec.
FontSpec font(const PrintFont &f, double extraPoints = 0, bool bold = false, bool italic = false)
{
    return {f.name, double(f.size) + extraPoints, bold, italic};
}

// Moves band-relative elements onto the page and cuts them at the band's
// bottom, so nothing of a card reaches into the next one.
void placeInBand(std::vector<Element> &band, double left, double top, double bandHeight, ReportPage &page)
{
    // Elements whose top lies at or past the band's bottom are dropped, as are zero-height
    // elements other than a Rule, which is drawn along its top edge and so has no height. A kept
    // element is cut to the band, so a 20-high element at top 90 of a 100 band keeps a height of
    // 10. Elements are moved out, which leaves `band` spent.
    for (Element &e : band) {
        if (e.rect.top >= bandHeight || (e.rect.height <= 0 && e.kind != ElementKind::Rule))
            continue;
        e.rect.height = std::min(e.rect.height, bandHeight - e.rect.top);
        e.rect.left += left;
        e.rect.top += top;
        page.elements.push_back(std::move(e));
    }
}

// Indexes past the record's lines read as an empty line, so a record with fewer lines than
// kd::LineCount is laid out as if the rest were empty.
std::string lineAt(const PrintRecord &r, std::size_t i) { return i < r.lines.size() ? r.lines[i] : std::string(); }

// Keeps references to the settings, the metrics and the geometry, so all three must outlive the
// layout. The pitch is half the text font's size, so 16-point text gives a pitch of 8.
class CardLayout {
public:
    CardLayout(const PrintSettings &settings, const TextMetrics &metrics, const PageGeometry &geometry)
        : m_settings(settings), m_metrics(metrics), m_band(geometry), m_photo(CardPhotoSize(settings)),
          m_nameFont(font(settings.headerFont, 0, true)), m_textFont(font(settings.textFont)),
          m_labelFont(font(settings.textFont, 0, false, true)), m_pitch(settings.textFont.size * 0.5)
    {
    }

    // Builds one card in band coordinates, from top to bottom: the photo at the top right, the
    // name, the ingredient lines one pitch apart, the properties, then the memo. placeInBand later
    // moves the card onto its page.
    std::vector<Element> band(const PrintRecord &r) const
    {
        std::vector<Element> out;
        if (m_settings.photo)
            out.push_back({"QBild", ElementKind::Photo,
                           {m_band.bandWidth - m_photo.width, 0, m_photo.width, m_photo.height}, r.bild, {}, {}});
        const double nameHeight = m_metrics.lineHeight(m_nameFont);
        out.push_back(text("LName", 0, 0, nameHeight, r.name, m_nameFont));
        const double firstLine = nameHeight + 1.5 * m_pitch;
        const double lineHeight = m_metrics.lineHeight(m_textFont);
        std::size_t n = 0; // first empty ingredient line, counting from 0
        while (n + 1 < std::size_t(kd::LineCount) && !lineAt(r, n).empty())
            ++n;
        // Each non-empty line keeps the slot of its index, so an empty line between filled ones
        // leaves a gap. The ids run LZ1 upwards by index + 1.
        for (std::size_t i = 0; i < std::size_t(kd::LineCount); ++i)
            if (!lineAt(r, i).empty())
                out.push_back(text("LZ" + std::to_string(i + 1), 0, firstLine + double(i) * m_pitch, lineHeight,
                                   lineAt(r, i), m_textFont));
        const double y0 = firstLine + (double(n + 1) + 0.5) * m_pitch;
        double textTop = y0;
        // With the properties shown, the memo starts 2.5 pitches below the top of "Quantity:".
        if (m_settings.additionalInfo)
            textTop = addProperties(out, r, y0) + 2.5 * m_pitch;
        // A full-width memo cannot sit beside the photo, so when the photo's bottom plus one pitch
        // reaches past textTop, the memo moves to 1.5 pitches below the photo.
        if (m_settings.entireWidth && m_photo.height + m_pitch > textTop)
            textTop = m_photo.height + 1.5 * m_pitch;
        if (!blank(r.memo)) {
            // Without entireWidth the memo takes the left half. Its height runs to the band's
            // bottom; when textTop is already past that bottom, placeInBand drops it.
            const double width = m_settings.entireWidth ? m_band.bandWidth : m_band.bandWidth / 2;
            out.push_back({"LMem", ElementKind::Wrapped, {0, textTop, width, m_band.bandHeight - textTop}, r.memo,
                           m_textFont, TextAlign::Left});
        }
        return out;
    }

private:
    // The five stacked properties from y0; returns the top of "Quantity:".
    double addProperties(std::vector<Element> &out, const PrintRecord &r, double y0) const
    {
        // Flavor and garnish take a row only when their values are non-empty. With both empty
        // "Quantity:" sits at y0 + 2 pitches; with both set it sits at y0 + 4.
        const double alcohol = y0;
        const double category = alcohol + m_pitch;
        const double flavor = r.s4.empty() ? category : category + m_pitch;
        const double garnish = r.s3.empty() ? flavor : flavor + m_pitch;
        const double quantity = garnish + m_pitch;
        addProperty(out, "LAlk", "Alcohol:", "LS2", r.s2, alcohol);
        addProperty(out, "LKat", "Category:", "LS1", r.s1, category);
        if (!r.s4.empty())
            addProperty(out, "LGes", "Flavor:", "LS4", r.s4, flavor);
        if (!r.s3.empty())
            addProperty(out, "LDek", "Garnish:", "LS3", r.s3, garnish);
        addProperty(out, "LMen", "Quantity:", "LS5", r.s5, quantity);
        return quantity;
    }

    void addProperty(std::vector<Element> &out, const std::string &labelId, const std::string &label,
                     const std::string &fieldId, const std::string &value, double top) const
    {
        const double height = m_metrics.lineHeight(m_textFont);
        // The italic label is measured so that the value can start half a pitch after the label's
        // right end.
        const double labelWidth = m_metrics.width(label, m_labelFont);
        out.push_back({labelId, ElementKind::Text, {0, top, labelWidth, height}, label, m_labelFont, TextAlign::Left});
        out.push_back(text(fieldId, labelWidth + m_pitch / 2, top, height, value, m_textFont));
    }

    // A one-line text from `left` to the band's right edge, or to the photo
    // when the line lies beside it.
    Element text(const std::string &id, double left, double top, double height, const std::string &value,
                 const FontSpec &f) const
    {
        // A line whose top lies above the photo's bottom stops half a pitch before the photo. With
        // a band 180 wide, a photo 49 wide and a pitch of 8, it ends at 127. The width never goes
        // below 0.
        double right = m_band.bandWidth;
        if (m_settings.photo && top < m_photo.height)
            right -= m_photo.width + m_pitch / 2;
        return {id, ElementKind::Text, {left, top, std::max(0.0, right - left), height}, value, f, TextAlign::Left};
    }

    const PrintSettings &m_settings;
    const TextMetrics &m_metrics;
    const PageGeometry &m_band;
    RectMm m_photo;
    FontSpec m_nameFont, m_textFont, m_labelFont;
    double m_pitch;
};

// The name font is the text font plus 2 points, in bold, and the pitch is half of that size:
// 16-point text gives an 18-point name and a pitch of 9.
class BarMenuLayout {
public:
    BarMenuLayout(const PrintSettings &settings, const TextMetrics &metrics, const PageGeometry &geometry)
        : m_settings(settings), m_metrics(metrics), m_width(geometry.bandWidth),
          m_nameFont(font(settings.textFont, 2, true)), m_nrFont(font(settings.textFont, 2)),
          m_lineFont(font(settings.textFont, 0, false, true)), m_memoFont(font(settings.textFont)),
          m_symbolFont{kOrnamentFontFamily, double(settings.textFont.size), false, false},
          m_symbol(SeparatorText(settings.separator)), m_pitch(m_nameFont.points * 0.5)
    {
        // m_offset leaves room at the band's top. A Line separator gets 0.2 of the name's points
        // below the rule. An ornament gets 0.8 of the line font's points, so 12.8 for a 16-point
        // text font.
        if (settings.separator == Separator::Line)
            m_offset = m_nameFont.points * 0.2;
        else if (!m_symbol.empty())
            m_offset = m_lineFont.points * 0.8;
        // Sequence numbers appear only when left-justified. The number column is as wide as "333."
        // plus half a number line height, and the name starts another half line height further
        // right. A positive m_nameLeft later tells band() to draw the number.
        if (settings.sequenceNumbers && settings.alignment == Alignment::Left) {
            const double height = metrics.lineHeight(m_nrFont);
            m_nrWidth = metrics.width("333.", m_nrFont) + height / 2;
            m_nameLeft = m_nrWidth + height / 2;
        }
        switch (settings.alignment) {
        case Alignment::Centered: m_align = TextAlign::Center; break;
        case Alignment::Left: m_align = TextAlign::Left; break;
        case Alignment::Right: m_align = TextAlign::Right; break;
        }
    }

    // The band of entry `counter` (from 1); `firstOnPage` drops the
    // separator above it.
    std::vector<Element> band(const PrintRecord &r, int counter, bool firstOnPage, double &height) const
    {
        std::vector<Element> out;
        // The rule sits on the band's top edge with zero height, which placeInBand keeps because
        // it is a Rule. The first entry on a page gets none.
        if (m_settings.separator == Separator::Line && !firstOnPage)
            out.push_back({"Rule", ElementKind::Rule, {0, 0, m_width, 0}, {}, {}, {}});
        double nameTop = m_offset;
        // The first entry on a page draws no ornament, and its name moves up to top 0. With a Line
        // separator m_symbol is empty, so the name stays at m_offset even first on a page.
        if (!m_symbol.empty()) {
            if (firstOnPage)
                nameTop = 0;
            else
                out.push_back({"LTrenn", ElementKind::Symbol, symbolRect(), m_symbol, m_symbolFont,
                               TextAlign::Center});
        }
        if (m_nameLeft > 0)
            out.push_back({"LNr", ElementKind::Text, {0, nameTop, m_nrWidth, m_metrics.lineHeight(m_nrFont)},
                           std::to_string(counter) + ".", m_nrFont, TextAlign::Left});
        out.push_back(line("LName", nameTop, r.name, m_nameFont));
        double y = nameTop + 1.2 * m_pitch;
        // The first ingredient line is added even when blank. FirstFive adds the second line only
        // when it is not blank, and FirstThree never adds it.
        if (m_settings.ingredients != IngredientSummary::None) {
            out.push_back(line("LZutaten1", y, lineAt(r, 0), m_lineFont));
            y += 0.8 * m_pitch;
            if (m_settings.ingredients == IngredientSummary::FirstFive && !blank(lineAt(r, 1))) {
                out.push_back(line("LZutaten2", y, lineAt(r, 1), m_lineFont));
                y += 0.8 * m_pitch;
            }
        }
        double bottom = 0;
        // The comment prints only when the third ingredient line, trimmed, is exactly "*". Its
        // width loses three times m_nameLeft, so a 180 band with a name column at 12 gives 144.
        if (TrimBlanks(lineAt(r, 2)) == "*") {
            const double width = m_width - 3 * m_nameLeft;
            const double top = y + 0.3 * m_pitch;
            // The comment stretches its band to hold every line.
            const double textHeight = m_metrics.wrappedHeight(r.memo, m_memoFont, width);
            out.push_back({"LMem", ElementKind::Wrapped, {m_nameLeft, top, width, textHeight}, r.memo, m_memoFont,
                           m_align});
            y = top + 0.3 * m_pitch;
            bottom = top + textHeight;
        }
        // The band's height is whichever is lower: 0.5 pitch below the last line or the comment's
        // bottom. Name only, with offset 0 and pitch 9, gives 1.7 × 9 = 15.3.
        height = std::max(y + 0.5 * m_pitch, bottom);
        return out;
    }

private:
    // The line spans from the name column to the band's right edge, aligned as chosen.
    Element line(const std::string &id, double top, const std::string &text, const FontSpec &f) const
    {
        return {id, ElementKind::Text, {m_nameLeft, top, m_width - m_nameLeft, m_metrics.lineHeight(f)}, text, f,
                m_align};
    }

    // Left-aligned ornaments take the quarter starting at the name column, right-aligned ones take
    // the last quarter, and centred ones take the full width.
    RectMm symbolRect() const
    {
        const double height = m_metrics.lineHeight(m_symbolFont);
        switch (m_settings.alignment) {
        case Alignment::Left: return {m_nameLeft, 0, m_width / 4, height};
        case Alignment::Right: return {m_width * 3 / 4, 0, m_width / 4, height};
        case Alignment::Centered: break;
        }
        return {0, 0, m_width, height};
    }

    const PrintSettings &m_settings;
    const TextMetrics &m_metrics;
    double m_width;
    FontSpec m_nameFont, m_nrFont, m_lineFont, m_memoFont, m_symbolFont;
    std::string m_symbol;
    double m_pitch;
    double m_offset = 0;
    double m_nameLeft = 0;
    double m_nrWidth = 0;
    TextAlign m_align = TextAlign::Center;
};

} // namespace

// Searches linearly. The pointer points into `elements` and is invalidated when that vector
// changes.
const Element *ReportPage::find(const std::string &id) const
{
    for (const Element &e : elements)
        if (e.id == id)
            return &e;
    return nullptr;
}

std::string SeparatorText(Separator separator)
{
    switch (separator) {
    case Separator::Rhombs: return "\u2756 \u2756 \u2756";     // ❖ ❖ ❖
    case Separator::Stars: return "\u2736";                    // ✶
    case Separator::Rudder: return "\u2638";                   // ☸, a ship's wheel
    case Separator::Ornamental: return "\u2619\u2767";         // ☙❧
    case Separator::None:
    case Separator::Line: break;
    }
    // None and Line fall through to "", which band() reads as "no ornament row".
    return {};
}

// Only the width and height are used; the rectangle stays at the origin.
RectMm CardPhotoSize(const PrintSettings &settings)
{
    if (!settings.photo)
        return {};
    const bool large = settings.paper != Paper::A5 && settings.orientation == Orientation::Portrait;
    return large ? RectMm{0, 0, 49, 70} : RectMm{0, 0, 35, 50};
}

// Each record, including each repeat of a number, gets a page of its own, placed inside the page
// margins. No records give no pages.
Report LayOutRecipeCards(const std::vector<PrintRecord> &records, const PrintSettings &settings,
                         const TextMetrics &metrics)
{
    Report report{PageSetup(settings.paper, settings.orientation, settings.centredFeed), {}};
    const PageGeometry &g = report.geometry;
    const CardLayout layout(settings, metrics, g);
    for (const PrintRecord &r : records) {
        std::vector<Element> band = layout.band(r);
        placeInBand(band, g.left, g.top, g.bandHeight, report.pages.emplace_back());
    }
    return report;
}

Report LayOutBarMenu(const std::vector<PrintRecord> &records, const PrintSettings &settings,
                     const TextMetrics &metrics)
{
    Report report{PageSetup(settings.paper, settings.orientation, settings.centredFeed), {}};
    const PageGeometry &g = report.geometry;
    const BarMenuLayout layout(settings, metrics, g);
    const std::string title = TrimBlanks(settings.header);
    const FontSpec titleFont = font(settings.headerFont);
    const double titleHeight = metrics.lineHeight(titleFont);
    // A non-blank title reserves 2.2 title lines on each page. A blank one reserves nothing, so
    // entries start at the top margin.
    const double headerHeight = title.empty() ? 0 : titleHeight * 2.2;
    const double pageBottom = g.paperHeight - g.bottom;

    double y = 0;
    bool pageEmpty = true;
    // Each new page repeats the title and resets y to just below the header space.
    auto newPage = [&] {
        ReportPage &page = report.pages.emplace_back();
        if (!title.empty())
            page.elements.push_back({"LTitel", ElementKind::Text, {g.left, g.top, g.bandWidth, titleHeight}, title,
                                     titleFont, TextAlign::Center});
        y = g.top + headerHeight;
        pageEmpty = true;
    };
    int counter = 0;
    for (const PrintRecord &r : records) {
        ++counter;
        // The first page is created only with the first record, so an empty list gives a report
        // with no pages.
        if (report.pages.empty())
            newPage();
        double height = 0;
        std::vector<Element> band = layout.band(r, counter, pageEmpty, height);
        // An entry that doesn't fit on a page already holding entries moves to a new page. It is
        // rebuilt as first on the page, which drops its separator and may change its height. An
        // entry on an empty page is never moved.
        if (!pageEmpty && y + height > pageBottom) {
            newPage();
            band = layout.band(r, counter, true, height);
        }
        // An entry taller than a whole page is cut at the page's end.
        height = std::min(height, pageBottom - y);
        placeInBand(band, g.left, y, height, report.pages.back());
        y += height;
        pageEmpty = false;
    }
    return report;
}

Report LayOutReport(const std::vector<PrintRecord> &records, const PrintSettings &settings,
                    const TextMetrics &metrics)
{
    return settings.layout == Layout::RecipeCards ? LayOutRecipeCards(records, settings, metrics)
                                                  : LayOutBarMenu(records, settings, metrics);
}

std::string CardPhotoPath(const std::string &bild, const std::string &ownDir, const std::string &picDir,
                          const std::string &dataDir)
{
    // "-NAME" passes "NAME" as the own photo and no library value. Any other value, "" included,
    // passes no own photo and the value itself as the library value.
    const bool own = !bild.empty() && bild[0] == '-';
    return RecipePhotoPath(own ? bild.substr(1) : std::string(), own ? std::string() : bild, ownDir, picDir,
                           dataDir);
}

} // namespace tarvo::printing
