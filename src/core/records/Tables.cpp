// The program's table definitions, their creation, and typed access to the records.
#include "core/records/Tables.h"

#include <algorithm>

namespace tarvo {

namespace {

using xbase::FieldDef;
using xbase::FieldType;

// These builders give fields with no decimals; a memo takes the width the xbase layer defines for
// memos.
FieldDef text(std::string_view name, int width)
{
    return {std::string(name), FieldType::Character, width, 0};
}

FieldDef number(std::string_view name, int width)
{
    return {std::string(name), FieldType::Numeric, width, 0};
}

FieldDef logical(std::string_view name)
{
    return {std::string(name), FieldType::Logical, 1, 0};
}

FieldDef memo(std::string_view name)
{
    return {std::string(name), FieldType::Memo, xbase::kMemoFieldWidth, 0};
}

// The clamp keeps a wide numeric field from overflowing int; out-of-range values give the nearest
// bound of ±2147483647.
int asInt(long v)
{
    return int(std::clamp<long>(v, -2147483647L, 2147483647L));
}

// The first failure among writes that were all attempted.
Status allOf(std::initializer_list<Status> results)
{
    // A braced list evaluates its elements left to right, and all of them before this runs. Each
    // write is therefore attempted in the listed order even after one fails.
    for (const Status &s : results)
        if (!s)
            return s;
    return {};
}

} // namespace

std::string kd::lineField(int line)
{
    return "Z" + std::to_string(line);
}

// Only the print table's name carries an extension; a value outside the enum gives "".
std::string tableName(TableId id)
{
    switch (id) {
    case TableId::Recipes: return "RE";
    case TableId::Ingredients: return "ZU";
    case TableId::Garnishes: return "DE";
    case TableId::Dictionary: return "BA";
    case TableId::Print: return "K_D.DBF";
    }
    return {};
}

// The layouts of the shipped files; the typed views below number their
// fields in this order.
std::vector<xbase::FieldDef> tableFields(TableId id)
{
    switch (id) {
    case TableId::Recipes:
        return {text(re::NAME, 30), text("Z", 100),    text("ZMENGE", 100), number("KAT", 3),
                number("GESCH", 3), number("DEKO", 5), number(re::ALK, 3),  number("L1", 2),
                text("MARK", 1),    text("BILD", 10),  text("EIGEN", 8),    number(re::CANR, 6),
                memo(re::ANLEITUNG)};
    case TableId::Ingredients:
        return {number(zu::INDEX, 5), text("NAME", 30),   text(zu::ALKOHOL, 3), text(zu::KENNUNG, 1),
                logical("H1"),        logical("H2"),      logical("H3"),        number(zu::WICHTIG, 1),
                number("MENGE", 5),   number("PREIS", 7), number("VOL", 5),     memo("KOMMENTAR")};
    case TableId::Garnishes:
        return {text(entry::NAME, 30), memo(entry::TEXT), text(entry::BILD, 12)};
    case TableId::Dictionary:
        return {text(entry::NAME, 40), memo(entry::TEXT), text(entry::BILD, 12)};
    // The print layout has seven fixed fields, then Z1 to Z<LineCount> at 100 characters each,
    // then MEMO. PrintField's PFirstLine and PMemo rely on that order.
    case TableId::Print: {
        std::vector<FieldDef> f = {text("NAME", 30), text("BILD", 10), text("S1", 50), text("S2", 20),
                                   text("S3", 30),   text("S4", 50),   text("S5", 20)};
        for (int line = 1; line <= kd::LineCount; ++line)
            f.push_back(text(kd::lineField(line), 100));
        f.push_back(memo("MEMO"));
        return f;
    }
    }
    return {};
}

Status createTable(const std::string &directory, TableId id)
{
    return xbase::Table::create(directory, tableName(id), tableFields(id));
}

// ---- BoundTable ----

Status BoundTable::bind()
{
    // Each layout position is mapped to the file's own field index by name, so a file with
    // reordered or extra fields still binds. A missing field clears the whole map, so no partial
    // binding remains.
    m_fields.clear();
    for (const xbase::FieldDef &f : tableFields(m_layout)) {
        const int i = m_table.fieldIndex(f.name);
        if (i < 0) {
            m_fields.clear();
            return Error{"The table " + m_table.dbfPath() + " has no field " + f.name + "."};
        }
        m_fields.push_back(i);
    }
    return {};
}

// A blank memo field returns "" without reading the memo. A failed read also returns "", so
// callers cannot tell it from empty text.
std::string BoundTable::memo(std::size_t i) const
{
    if (m_table.isBlank(field(i)))
        return {};
    Result<std::string> text = m_table.getMemo(field(i));
    return text ? *text : std::string();
}

// ---- RE ----

namespace {
// This order must match the Recipes layout in tableFields, since field() takes these positions.
enum RecipeField : std::size_t {
    RName, RZ, RZmenge, RKat, RGesch, RDeko, RAlk, RL1, RMark, RBild, REigen, RCanr, RAnleitung
};
} // namespace

// Z and ZMENGE are read with getString rather than getTrimmed because CodeAt and QuantityAt find
// cells by fixed offsets.
std::string RecipeTable::name() const { return table().getTrimmed(field(RName)); }
std::string RecipeTable::z() const { return table().getString(field(RZ)); }
std::string RecipeTable::zmenge() const { return table().getString(field(RZmenge)); }
int RecipeTable::kat() const { return asInt(table().getInteger(field(RKat))); }
int RecipeTable::gesch() const { return asInt(table().getInteger(field(RGesch))); }
int RecipeTable::deko() const { return asInt(table().getInteger(field(RDeko))); }
int RecipeTable::alk() const { return asInt(table().getInteger(field(RAlk))); }
int RecipeTable::l1() const { return asInt(table().getInteger(field(RL1))); }
std::string RecipeTable::mark() const { return table().getString(field(RMark)); }
// MARK is a text field read as a number: setMarked's "1" counts as marked, and "0" or a blank does
// not.
bool RecipeTable::marked() const { return table().getInteger(field(RMark)) != 0; }
std::string RecipeTable::bild() const { return table().getTrimmed(field(RBild)); }
std::string RecipeTable::eigen() const { return table().getTrimmed(field(REigen)); }
int RecipeTable::canr() const { return asInt(table().getInteger(field(RCanr))); }
std::string RecipeTable::anleitung() const { return memo(RAnleitung); }

Recipe RecipeTable::read() const
{
    Recipe r;
    r.name = name();
    r.z = z();
    r.zmenge = zmenge();
    r.kat = kat();
    r.gesch = gesch();
    r.deko = deko();
    r.alk = alk();
    r.l1 = l1();
    r.mark = mark();
    r.bild = bild();
    r.eigen = eigen();
    r.canr = canr();
    r.anleitung = anleitung();
    return r;
}

// With withCanr false, CANR keeps its stored value and Status{} stands in as a success. Every
// other field is still written when one write fails, and the first failure is returned.
Status RecipeTable::write(const Recipe &r, bool withCanr)
{
    xbase::Table &t = table();
    return allOf({t.replaceText(field(RName), r.name), t.replaceText(field(RZ), r.z),
                  t.replaceText(field(RZmenge), r.zmenge), t.replaceInteger(field(RKat), r.kat),
                  t.replaceInteger(field(RGesch), r.gesch), t.replaceInteger(field(RDeko), r.deko),
                  t.replaceInteger(field(RAlk), r.alk), t.replaceInteger(field(RL1), r.l1),
                  t.replaceText(field(RMark), r.mark), t.replaceText(field(RBild), r.bild),
                  t.replaceText(field(REigen), r.eigen),
                  withCanr ? t.replaceInteger(field(RCanr), r.canr) : Status{},
                  t.replaceMemo(field(RAnleitung), r.anleitung)});
}

Status RecipeTable::setMarked(bool marked)
{
    return table().replaceText(field(RMark), marked ? "1" : "0");
}

// L1 is two digits wide; no range is checked here.
Status RecipeTable::setRating(int l1)
{
    return table().replaceInteger(field(RL1), l1);
}

// ---- ZU ----

namespace {
// This must match the Ingredients layout. IH1 to IH3 are consecutive, which the bar arithmetic
// below relies on.
enum IngredientField : std::size_t {
    IIndex, IName, IAlkohol, IKennung, IH1, IH2, IH3, IWichtig, IMenge, IPreis, IVol, IKommentar
};
} // namespace

// The code's decimal text is used as the key, so this finds records through whatever order is
// current; Database::open makes the INDEX tag that order.
bool IngredientTable::seekCode(int code)
{
    return table().seek(std::to_string(code));
}

int IngredientTable::index() const { return asInt(table().getInteger(field(IIndex))); }
std::string IngredientTable::name() const { return table().getTrimmed(field(IName)); }
// ALKOHOL and KENNUNG are text fields read as numbers; write stores them through to_string.
int IngredientTable::alkohol() const { return asInt(table().getInteger(field(IAlkohol))); }
int IngredientTable::kennung() const { return asInt(table().getInteger(field(IKennung))); }
int IngredientTable::wichtig() const { return asInt(table().getInteger(field(IWichtig))); }
int IngredientTable::menge() const { return asInt(table().getInteger(field(IMenge))); }
std::string IngredientTable::kommentar() const { return memo(IKommentar); }

// Bar 2 gives IH1 + 1, which is IH2; bars outside 1..3 read false.
bool IngredientTable::inHomeBar(int bar) const
{
    if (bar < 1 || bar > 3)
        return false;
    return table().getLogical(field(IH1 + std::size_t(bar - 1)));
}

Ingredient IngredientTable::read() const
{
    Ingredient i;
    i.index = index();
    i.name = name();
    i.alkohol = alkohol();
    i.kennung = kennung();
    i.h1 = inHomeBar(1);
    i.h2 = inHomeBar(2);
    i.h3 = inHomeBar(3);
    i.wichtig = wichtig();
    i.menge = menge();
    i.preis = asInt(table().getInteger(field(IPreis)));
    i.vol = asInt(table().getInteger(field(IVol)));
    i.kommentar = kommentar();
    return i;
}

Status IngredientTable::write(const Ingredient &i)
{
    xbase::Table &t = table();
    return allOf({t.replaceInteger(field(IIndex), i.index), t.replaceText(field(IName), i.name),
                  t.replaceText(field(IAlkohol), std::to_string(i.alkohol)),
                  t.replaceText(field(IKennung), std::to_string(i.kennung)),
                  t.replaceLogical(field(IH1), i.h1), t.replaceLogical(field(IH2), i.h2),
                  t.replaceLogical(field(IH3), i.h3), t.replaceInteger(field(IWichtig), i.wichtig),
                  t.replaceInteger(field(IMenge), i.menge), t.replaceInteger(field(IPreis), i.preis),
                  t.replaceInteger(field(IVol), i.vol), t.replaceMemo(field(IKommentar), i.kommentar)});
}

// Unlike inHomeBar, a bar outside 1..3 is an error here, not a silent false.
Status IngredientTable::setHomeBar(int bar, bool present)
{
    if (bar < 1 || bar > 3)
        return Error{"There is no home bar " + std::to_string(bar) + "."};
    return table().replaceLogical(field(IH1 + std::size_t(bar - 1)), present);
}

// ---- DE, BA ----

namespace {
// DE and BA share one field order; only the NAME width differs (30 and 40).
enum EntryField : std::size_t { EName, EText, EBild };
} // namespace

std::string EntryTable::name() const { return table().getTrimmed(field(EName)); }
std::string EntryTable::text() const { return memo(EText); }
std::string EntryTable::bild() const { return table().getTrimmed(field(EBild)); }

Entry EntryTable::read() const
{
    return {name(), text(), bild()};
}

Status EntryTable::write(const Entry &e)
{
    xbase::Table &t = table();
    return allOf({t.replaceText(field(EName), e.name), t.replaceMemo(field(EText), e.text),
                  t.replaceText(field(EBild), e.bild)});
}

// ---- K_D ----

namespace {
// PFirstLine is 7 and PMemo is 7 + kd::LineCount, following the print layout.
enum PrintField : std::size_t { PName, PBild, PS1, PS2, PS3, PS4, PS5, PFirstLine, PMemo = PFirstLine + kd::LineCount };
} // namespace

PrintRecord PrintTable::read() const
{
    const xbase::Table &t = table();
    PrintRecord p;
    p.name = t.getTrimmed(field(PName));
    p.bild = t.getTrimmed(field(PBild));
    p.s1 = t.getTrimmed(field(PS1));
    p.s2 = t.getTrimmed(field(PS2));
    p.s3 = t.getTrimmed(field(PS3));
    p.s4 = t.getTrimmed(field(PS4));
    p.s5 = t.getTrimmed(field(PS5));
    // Lines are read trimmed. Trailing empty lines are then dropped but inner ones kept, so {"a",
    // "", "b", "", ""} reads as {"a", "", "b"}.
    for (std::size_t i = 0; i < std::size_t(kd::LineCount); ++i)
        p.lines.push_back(t.getTrimmed(field(PFirstLine + i)));
    while (!p.lines.empty() && p.lines.back().empty())
        p.lines.pop_back();
    p.memo = memo(PMemo);
    return p;
}

Status PrintTable::write(const PrintRecord &p)
{
    // Too many lines are refused before any field is written.
    if (p.lines.size() > std::size_t(kd::LineCount))
        return Error{"A printout has at most " + std::to_string(kd::LineCount) + " lines."};
    xbase::Table &t = table();
    if (Status s = allOf({t.replaceText(field(PName), p.name), t.replaceText(field(PBild), p.bild),
                          t.replaceText(field(PS1), p.s1), t.replaceText(field(PS2), p.s2),
                          t.replaceText(field(PS3), p.s3), t.replaceText(field(PS4), p.s4),
                          t.replaceText(field(PS5), p.s5), t.replaceMemo(field(PMemo), p.memo)});
        !s)
        return s;
    // Every line field is written, and those beyond p.lines get "" so text from an earlier job
    // does not remain. Unlike allOf, this loop stops at the first failure.
    for (std::size_t i = 0; i < std::size_t(kd::LineCount); ++i)
        if (Status s = t.replaceText(field(PFirstLine + i), i < p.lines.size() ? p.lines[i] : "");
            !s)
            return s;
    return {};
}

} // namespace tarvo
