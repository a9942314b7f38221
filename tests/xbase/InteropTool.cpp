// Helper of the interoperability test (interop.py):
//
//   xbase_interop_tool write <dir>          writes RE, ZU, DE, BA and K_D.DBF with
//                                           the table engine and prints, as JSON
//                                           lines, what another reader must find
//   xbase_interop_tool dump <dir> <table>   prints every record as the engine reads it
//
// JSON lines: {"table": T, "deleted": bool, "fields": {NAME: value, ...}} with
// texts as Latin-1 code points, numbers, booleans, and null for blank numeric,
// logical and memo fields (blank texts are "", as xBase readers give them).

#include "core/records/Tables.h"
#include "core/xbase/Table.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace tarvo;
using namespace tarvo::xbase;

namespace {

using Value = std::variant<std::monostate, std::string, long, bool>;

// One sample or dumped record. Values are keyed by field name, and a field missing from the map
// stays as appendBlank left it, so printRow shows it as "" for Character fields and null for the
// others.
struct Row {
    std::map<std::string, Value> values;
    bool deleted = false;
};

std::string json(const std::string &s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// An empty variant (monostate) prints as null, which is how blank numeric, logical and memo fields
// appear; numbers print in decimal.
std::string json(const Value &v)
{
    if (const auto *s = std::get_if<std::string>(&v))
        return json(*s);
    if (const auto *n = std::get_if<long>(&v))
        return std::to_string(*n);
    if (const auto *b = std::get_if<bool>(&v))
        return *b ? "true" : "false";
    return "null";
}

// Walks the fields in table order, not map order, so a line from write and a line from dump list
// the same keys in the same order and can be compared directly.
void printRow(const std::string &table, const std::vector<Field> &fields, const Row &row)
{
    std::string line = "{\"table\": " + json(table) + ", \"deleted\": " + (row.deleted ? "true" : "false")
        + ", \"fields\": {";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto it = row.values.find(fields[i].name);
        Value v = it == row.values.end() ? Value{} : it->second;
        // A Character field that got no value reads back as blank text, so the expected line shows
        // "" rather than null.
        if (fields[i].type == FieldType::Character && std::holds_alternative<std::monostate>(v))
            v = std::string();
        // Cuts text to the field width and drops trailing spaces, as the stored fixed-width cell
        // reads back; for example, "Lemon twist" in a 10-wide field would print as "Lemon twis".
        if (auto *s = std::get_if<std::string>(&v); s && fields[i].type == FieldType::Character) {
            s->resize(std::min(s->size(), std::size_t(fields[i].width)));
            while (!s->empty() && s->back() == ' ')
                s->pop_back();
        }
        line += (i ? ", " : "") + json(fields[i].name) + ": " + json(v);
    }
    std::printf("%s}}\n", line.c_str());
}

// Picks the replace call from the field's type; std::get throws bad_variant_access when the sample
// holds a different alternative, such as a long for a memo field, and every type other than memo,
// numeric or logical is written as text.
Status put(Table &t, const std::string &field, const Value &v)
{
    const int i = t.fieldIndex(field);
    // An unknown field name becomes an Error, which write prints before exiting with 1.
    if (i < 0)
        return Error{"no field " + field};
    switch (t.fields()[std::size_t(i)].type) {
    case FieldType::Memo: return t.replaceMemo(i, std::get<std::string>(v));
    case FieldType::Numeric: return t.replaceInteger(i, std::get<long>(v));
    case FieldType::Logical: return t.replaceLogical(i, std::get<bool>(v));
    default: return t.replaceText(i, std::get<std::string>(v));
    }
}

// Sample rows: Latin-1 texts, full ingredient cells, memos of many blocks,
// the comment separator, blank fields and a deleted record.
std::map<TableId, std::vector<Row>> samples()
{
    // Builds 20 right-aligned 5-character cells of 100 characters each: i=1 gives "  450" and i=20
    // gives " 9000"; zmenge holds "    " plus i%10, so i=10 gives "    0".
    std::string z, zmenge;
    for (int i = 1; i <= 20; ++i) {
        const std::string code = std::to_string(i * 450);
        z += std::string(5 - code.size(), ' ') + code;
        zmenge += "    " + std::to_string(i % 10);
    }
    // 120 lines of about 30 bytes each give a memo of several kilobytes that spans many memo
    // blocks.
    std::string longMemo;
    for (int i = 0; i < 120; ++i)
        longMemo += "Line " + std::to_string(i) + ": stir \xBC oz. with ice.\r\n";
    std::map<TableId, std::vector<Row>> s;
    // The second element of the third row's initializer is the deleted flag, so "Removed drink" is
    // written and then deleted.
    s[TableId::Recipes] = {
        {{{"NAME", std::string("Mai Tai")}, {"Z", std::string("  104   17  230")},
          {"ZMENGE", std::string("    4    2    1")}, {"KAT", 3L}, {"GESCH", 2L}, {"DEKO", 7L},
          {"ALK", 40L}, {"L1", 1L}, {"MARK", std::string("1")}, {"BILD", std::string("523")},
          {"CANR", 2131L}, {"ANLEITUNG", std::string("Shake.\r\nStrain.\xFE\xFDMy favourite.")}}},
        {{{"NAME", std::string("Pi\xF1" "a Colada \xE0 la cr\xE8me")}, {"Z", z}, {"ZMENGE", zmenge},
          {"KAT", 12L}, {"ALK", 198L}, {"MARK", std::string("0")}, {"BILD", std::string("e")},
          {"EIGEN", std::string("MYPHOTO1")}, {"ANLEITUNG", longMemo}}},
        {{{"NAME", std::string("Removed drink")}, {"BILD", std::string("e")},
          {"ANLEITUNG", std::string("gone")}},
         true},
        {{{"NAME", std::string("No instructions")}, {"KAT", 1L}}},
    };
    // The row with only INDEX leaves every other field blank.
    s[TableId::Ingredients] = {
        {{{"INDEX", 104L}, {"NAME", std::string("Cr\xE8me de cassis")}, {"ALKOHOL", std::string("40")},
          {"KENNUNG", std::string("0")}, {"H1", true}, {"H2", false}, {"H3", true}, {"WICHTIG", 0L},
          {"MENGE", 4L}, {"PREIS", 0L}, {"VOL", 0L}, {"KOMMENTAR", std::string("French \xAB liqueur \xBB.")}}},
        {{{"INDEX", 9999L}, {"NAME", std::string("Aromatic bitters")}, {"ALKOHOL", std::string("90")},
          {"KENNUNG", std::string("4")}, {"H1", false}, {"H2", true}, {"H3", false}, {"WICHTIG", 1L}}},
        {{{"INDEX", 400L}}},
    };
    s[TableId::Garnishes] = {
        {{{"NAME", std::string("Lemon twist")}, {"TEXT", std::string("A strip of peel.")},
          {"BILD", std::string("TWIST")}}},
        {{{"NAME", std::string("Old garnish")}}, true},
    };
    // The dictionary memo is the first 700 bytes of longMemo, which cuts a line in the middle.
    s[TableId::Dictionary] = {
        {{{"NAME", std::string("Muddle")}, {"TEXT", longMemo.substr(0, 700)}, {"BILD", std::string("MUDDLE")}}},
        {{{"NAME", std::string("Dash")}, {"TEXT", std::string("About 1/12 of a \xBC oz.")}}},
    };
    s[TableId::Print] = {
        {{{"NAME", std::string("Mai Tai")}, {"BILD", std::string("-MYPHOTO1")}, {"S1", std::string("Tiki")},
          {"S2", std::string("40 pr.")}, {"S5", std::string("7 cl")}, {"Z1", std::string("4 cl  Rum")},
          {"Z2", std::string("2 cl  Lime juice")}, {"Z20", std::string("last line")},
          {"MEMO", std::string("Shake.\r\n\r\nComment: \r\nStrong.")}}},
    };
    return s;
}

// For each sample table, this creates and opens the table, appends the rows, rewrites two memos,
// and then prints the expected lines; any failure ends with exit code 1.
int write(const std::string &dir)
{
    Environment env;
    for (auto &[id, rows] : samples()) {
        if (Status s = createTable(dir, id); !s) {
            std::fprintf(stderr, "%s\n", s.errorString().c_str());
            return 1;
        }
        Table t(env);
        t.setDirectory(dir);
        t.setTableName(tableName(id));
        if (Status s = t.open(); !s) {
            std::fprintf(stderr, "%s\n", s.errorString().c_str());
            return 1;
        }
        // Each row is appended blank, filled and committed before it is deleted, so a deleted
        // record still carries its data; the chain stops at the first failing Status.
        for (const Row &row : rows) {
            Status s = t.appendBlank();
            for (const auto &[field, value] : row.values)
                if (s)
                    s = put(t, field, value);
            if (s)
                s = t.commit();
            if (s && row.deleted)
                s = t.deleteRecord();
            if (!s) {
                std::fprintf(stderr, "%s\n", s.errorString().c_str());
                return 1;
            }
        }
        // A memo that grows and one that shrinks after their first commit.
        if (rows.size() >= 2 && t.fieldIndex("NAME") >= 0) {
            // Takes the first memo field of the table.
            const int memo = [&] {
                for (std::size_t i = 0; i < t.fields().size(); ++i)
                    if (t.fields()[i].type == FieldType::Memo)
                        return int(i);
                return -1;
            }();
            const std::string memoName = t.fields()[std::size_t(memo)].name;
            const std::string grown = std::string(900, 'g') + "\xBD";
            // Records are numbered from 1 in append order, so record 1 is rows[0] and record 2 is
            // rows[1].
            t.go(1);
            // A failure here exits with 1 without printing a message.
            if (!t.replaceMemo(memo, grown) || !t.commit())
                return 1;
            // The expected rows are updated to the final memo texts, so the printed lines describe
            // the files as they are left on disk.
            rows[0].values[memoName] = grown;
            t.go(2);
            if (!t.replaceMemo(memo, "short") || !t.commit())
                return 1;
            rows[1].values[memoName] = std::string("short");
        }
        for (const Row &row : rows)
            printRow(tableName(id), t.fields(), row);
    }
    return 0;
}

// Deleted records are shown so they can be printed with "deleted": true, and the table is opened
// read-only so dumping never changes the files under test.
int dump(const std::string &dir, const std::string &name)
{
    Environment env;
    env.setShowDeleted(true);
    Table t(env);
    t.setDirectory(dir);
    t.setTableName(name);
    t.setReadOnly(true);
    if (Status s = t.open(); !s) {
        std::fprintf(stderr, "%s\n", s.errorString().c_str());
        return 1;
    }
    for (t.goTop(); !t.eof(); t.skip(1)) {
        Row row;
        row.deleted = t.deleted();
        for (int i = 0; i < int(t.fields().size()); ++i) {
            const Field &f = t.fields()[std::size_t(i)];
            Value v;
            // The memo is read before the blank test so a read error still ends the dump with 1; a
            // blank memo prints as null.
            if (f.type == FieldType::Memo) {
                Result<std::string> m = t.getMemo(i);
                if (!m) {
                    std::fprintf(stderr, "%s\n", m.errorString().c_str());
                    return 1;
                }
                if (!t.isBlank(i))
                    v = *m;
            } else if (f.type == FieldType::Numeric) {
                if (!t.isBlank(i))
                    v = t.getInteger(i);
            } else if (f.type == FieldType::Logical) {
                // A blank logical or one that reads "?" prints as null.
                if (!t.isBlank(i) && t.getString(i) != "?")
                    v = t.getLogical(i);
            } else {
                // Character and any other field types are passed raw; printRow trims them the same
                // way as the written samples.
                v = t.getString(i);
            }
            row.values[f.name] = v;
        }
        printRow(name, t.fields(), row);
    }
    return 0;
}

} // namespace

// Exit code 0 means success, 1 an engine error, and 2 wrong arguments.
int main(int argc, char **argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "write" && argc == 3)
        return write(argv[2]);
    if (command == "dump" && argc == 4)
        return dump(argv[2], argv[3]);
    std::fprintf(stderr, "usage: xbase_interop_tool write <dir> | dump <dir> <table>\n");
    return 2;
}
