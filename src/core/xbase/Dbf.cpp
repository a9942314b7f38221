// The DBF file header and field values: parsing, checking and writing.
#include "core/xbase/Dbf.h"

#include "core/text/AsciiCase.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace tarvo::xbase {

namespace {

// Each byte is cast to uint8_t before shifting, so a byte above 0x7F cannot sign-extend into the
// high bits; for example, bytes 0x41 0x01 read as 0x0141, which is 321.
std::uint16_t le16(const char *p)
{
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

std::uint32_t le32(const char *p)
{
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8
        | std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

// Writes only the low 16 bits of v, low byte first; s must already hold at least at+2 bytes,
// because nothing is appended.
void putLe16(std::string &s, std::size_t at, std::uint32_t v)
{
    s[at] = char(v & 0xFF);
    s[at + 1] = char((v >> 8) & 0xFF);
}

// Writes v as two 16-bit halves with the low half first, filling bytes at to at+3.
void putLe32(std::string &s, std::size_t at, std::uint32_t v)
{
    putLe16(s, at, v & 0xFFFF);
    putLe16(s, at + 2, v >> 16);
}

// parseDbf rejects any version byte not listed here, before it reads anything else from the
// header.
bool versionKnown(std::uint8_t v)
{
    switch (v) {
    case 0x03: // dBASE III / FoxBase, no memo
    case 0x30: // Visual FoxPro
    case 0x31: // Visual FoxPro with auto-increment
    case 0x83: // dBASE III with DBT memo
    case 0x8B: // dBASE IV with memo
    case 0xF5: // FoxPro 2 with FPT memo
        return true;
    default:
        return false;
    }
}

// The backlink Visual FoxPro (and python's dbf module) keep after the
// descriptors; dBASE III sometimes pads one byte instead.
constexpr std::size_t kFoxProBacklink = 263;

// These are the only versions that may hold memo fields, and the only ones whose stored field
// positions parseDbf checks.
bool versionHasFptMemo(std::uint8_t v)
{
    return v == 0xF5 || v == 0x30 || v == 0x31;
}

// Builds the high digit from the top four bits and the low digit from the bottom four, so 0x8B
// gives "0x8B"; the result is used only in error messages.
std::string hexByte(std::uint8_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[v >> 4] + digits[v & 15];
}

// Shared by parseDbf and checkFieldDefs; returns an Error naming the field for the first rule
// broken, or an empty Status when the width and decimals fit the type.
Status checkWidth(const FieldDef &f)
{
    const auto bad = [&](const std::string &why) {
        return Status(Error{"Field " + f.name + ": " + why + "."});
    };
    switch (f.type) {
    case FieldType::Character:
        if (f.width < 1 || f.width > 254)
            return bad("a character field is 1 to 254 characters wide");
        break;
    case FieldType::Numeric:
    case FieldType::Float:
        if (f.width < 1 || f.width > 20)
            return bad("a numeric field is 1 to 20 digits wide");
        // Two places must stay free for the digit before the point and the point itself, so a
        // width of 5 allows at most 3 decimals; zero decimals always pass.
        if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2))
            return bad("too many decimals for the width");
        break;
    case FieldType::Logical:
        if (f.width != 1)
            return bad("a logical field is 1 character wide");
        break;
    case FieldType::Memo:
        // Reading also accepts a width of 4; checkFieldDefs holds newly created memo fields to 10.
        if (f.width != kMemoFieldWidth && f.width != 4)
            return bad("a memo field is 10 (or 4) characters wide");
        break;
    case FieldType::Date:
        if (f.width != 8)
            return bad("a date field is 8 characters wide");
        break;
    default:
        return bad("unknown field type");
    }
    return {};
}

// parseDbf casts the type byte to FieldType only after this test, so the default branch of
// checkWidth is not reached from parsing.
bool knownType(char t)
{
    return t == 'C' || t == 'N' || t == 'F' || t == 'L' || t == 'M' || t == 'D';
}

// Numeric fields are right-aligned: passes the leading blanks and an optional
// sign, and tells whether the sign was a minus.
bool skipBlanksAndSign(const char *p, std::size_t n, std::size_t &i)
{
    while (i < n && p[i] == ' ')
        ++i;
    // The index moves past either sign, but only '-' makes the value negative.
    if (i < n && (p[i] == '-' || p[i] == '+'))
        return p[i++] == '-';
    return false;
}

} // namespace

bool DbfLayout::hasMemo() const
{
    return std::any_of(fields.begin(), fields.end(),
                       [](const Field &f) { return f.type == FieldType::Memo; });
}

// A linear search in field order; the first name that matches ignoring ASCII case wins.
int DbfLayout::fieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (equalIgnoringAsciiCase(fields[i].name, name))
            return int(i);
    return -1;
}

Result<DbfLayout> parseDbf(const char *data, std::size_t size)
{
    // At least the 32-byte header plus one byte for the descriptor terminator are needed before
    // any descriptor can be looked at.
    if (size < kFileHeaderSize + 1)
        return Error{"too short for a table header"};
    DbfLayout l;
    l.version = std::uint8_t(data[0]);
    if (!versionKnown(l.version))
        return Error{"unknown version " + hexByte(l.version)};
    // The record count sits at bytes 4..7, the header length at 8..9, the record length at 10..11
    // and the code page at byte 29.
    l.declaredCount = le32(data + 4);
    l.headerLength = le16(data + 8);
    l.recordLength = le16(data + 10);
    l.codePage = std::uint8_t(data[29]);
    // The smallest usable header holds one descriptor and the terminator, which is 65 bytes.
    if (l.headerLength < kFileHeaderSize + kDescriptorSize + 1)
        return Error{"the header length " + std::to_string(l.headerLength) + " is too small"};
    // Because the header length is at most the file size, every descriptor read below, which stays
    // under headerLength, lies inside data.
    if (l.headerLength > size)
        return Error{"the header length " + std::to_string(l.headerLength)
                     + " is longer than the file"};
    // A record needs its deletion flag plus at least one byte of field.
    if (l.recordLength < 2)
        return Error{"the record length " + std::to_string(l.recordLength) + " is too small"};

    std::size_t pos = kFileHeaderSize;
    // Starts at 1 to count the deletion flag, so the first field's offset is 1.
    int recordUse = 1;
    bool terminated = false;
    while (pos < l.headerLength) {
        if (data[pos] == 0x0D) {
            terminated = true;
            break;
        }
        // Catches a descriptor that only partly fits before the end of the header.
        if (pos + kDescriptorSize > l.headerLength)
            return Error{"a field descriptor runs past the end of the header"};
        const char *d = data + pos;
        Field f;
        std::size_t n = 0;
        // A name fills up to 11 bytes and ends at the first NUL; the check below then allows only
        // letters, digits and '_', so an empty or garbled name fails.
        while (n < 11 && d[n] != '\0')
            ++n;
        f.name.assign(d, n);
        if (f.name.empty()
            || !std::all_of(f.name.begin(), f.name.end(), [](char c) {
                   return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
               }))
            return Error{"a field descriptor has an invalid name"};
        if (!knownType(d[11]))
            return Error{"field " + f.name + " has an unsupported type"};
        f.type = FieldType(d[11]);
        f.width = std::uint8_t(d[16]);
        f.decimals = std::uint8_t(d[17]);
        // Decimals mean something only for N and F; they are set to 0 for other types so that
        // checkWidth and later code see 0.
        if (f.type != FieldType::Numeric && f.type != FieldType::Float)
            f.decimals = 0;
        if (Status s = checkWidth(f); !s)
            return Error{s.errorString()};
        if (f.type == FieldType::Memo && !versionHasFptMemo(l.version))
            return Error{"memo field " + f.name + " needs an FPT memo file, which version "
                         + hexByte(l.version) + " tables do not have"};
        f.offset = recordUse;
        // FoxPro keeps each field's place in the record; dBASE leaves
        // unrelated bytes there, so only the FoxPro versions are held to it.
        if (const std::uint32_t stored = le32(d + 12);
            versionHasFptMemo(l.version) && stored != 0 && stored != std::uint32_t(f.offset))
            return Error{"field " + f.name + " says it lies at byte " + std::to_string(stored)
                         + " of a record, its width puts it at " + std::to_string(f.offset)};
        recordUse += f.width;
        // Checking after each field reports the error as soon as the running sum passes the record
        // length.
        if (recordUse > l.recordLength)
            return Error{"the fields are wider than the record length "
                         + std::to_string(l.recordLength)};
        l.fields.push_back(std::move(f));
        pos += kDescriptorSize;
    }
    if (!terminated)
        return Error{"the header has no end of field descriptors"};
    if (l.fields.empty())
        return Error{"the table has no fields"};
    // Writes land where these lengths say, so they must agree with the
    // fields exactly: the header ends at its terminator (plus the padding
    // byte of dBASE or the 263-byte backlink of FoxPro), a record is the
    // deletion flag and the fields.
    const std::size_t extra = l.headerLength - (pos + 1);
    if (extra != 0 && extra != 1 && extra != kFoxProBacklink)
        return Error{"the header length " + std::to_string(l.headerLength) + " does not match its "
                     + std::to_string(l.fields.size()) + " field descriptors"};
    if (l.recordLength != recordUse)
        return Error{"the record length " + std::to_string(l.recordLength)
                     + " does not match its fields (" + std::to_string(recordUse) + " bytes)"};

    // After the records: nothing, the end-of-file mark, or what an append
    // cut short left behind (not counted). The last record may lack its
    // tail when another tool wrote it; it reads as blanks there.
    const std::size_t body = size - l.headerLength;
    const std::size_t complete = body / l.recordLength;
    const std::size_t lastStart = l.headerLength + complete * l.recordLength;
    // The last record counts as short only when it is the one missing record and begins with a
    // deletion flag. For example, with a record length of 50, a declared count of 3 and a body of
    // 121 bytes, there are 2 complete records and the 21-byte rest starts with ' ', so the count
    // stays 3.
    const bool shortLast = body % l.recordLength != 0 && complete + 1 == l.declaredCount
        && (data[lastStart] == kRecordLive || data[lastStart] == kRecordDeleted);
    // A declared count at or below the number of complete records keeps the declared count;
    // anything beyond it is ignored.
    if (l.declaredCount <= complete || shortLast) {
        l.recordCount = l.declaredCount;
        l.shortLastRecord = shortLast;
    } else {
        // Only the complete records are counted, and damage records why.
        l.recordCount = std::uint32_t(complete);
        l.damage = "the header promises " + std::to_string(l.declaredCount)
            + " records, the file holds " + std::to_string(complete);
    }
    return l;
}

// Stricter than parseDbf: a name must start with a letter and hold at most 10 characters, names
// must not repeat ignoring case, and a memo field must be exactly 10 wide.
Status checkFieldDefs(const std::vector<FieldDef> &fields)
{
    if (fields.empty())
        return Error{"A table needs at least one field."};
    if (fields.size() > 1000)
        return Error{"Too many fields."};
    std::size_t record = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        if (f.name.empty() || f.name.size() > 10
            || !std::isalpha(static_cast<unsigned char>(f.name[0]))
            || !std::all_of(f.name.begin(), f.name.end(), [](char c) {
                   return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
               }))
            return Error{"Invalid field name \"" + f.name + "\"."};
        // Each name is compared with every earlier name, so a duplicate is reported at its second
        // use.
        for (std::size_t j = 0; j < i; ++j)
            if (equalIgnoringAsciiCase(fields[j].name, f.name))
                return Error{"Field " + f.name + " is defined twice."};
        if (f.type == FieldType::Memo && f.width != kMemoFieldWidth)
            return Error{"Field " + f.name + ": memo fields are created 10 characters wide."};
        if (Status s = checkWidth(f); !s)
            return s;
        record += std::size_t(f.width);
    }
    // The total, including the flag byte, must fit the 16-bit record length of the header.
    if (record > 65535)
        return Error{"The record is too long."};
    return {};
}

// Digits accumulate from left to right, and each decimal is added at scale 0.1, then 0.01, and so
// on. For example, "  -12.5" reads as 12.5 and is then negated to -12.5; text that is all blanks
// gives 0.
double numberValue(const char *p, std::size_t n)
{
    std::size_t i = 0;
    const bool negative = skipBlanksAndSign(p, n, i);
    double v = 0;
    while (i < n && p[i] >= '0' && p[i] <= '9')
        v = v * 10 + (p[i++] - '0');
    if (i < n && p[i] == '.') {
        double scale = 0.1;
        for (++i; i < n && p[i] >= '0' && p[i] <= '9'; ++i, scale /= 10)
            v += (p[i] - '0') * scale;
    }
    return negative ? -v : v;
}

// The fraction is never read, so "12.9" gives 12; the loop stops after 18 digits.
long integerValue(const char *p, std::size_t n)
{
    std::size_t i = 0;
    const bool negative = skipBlanksAndSign(p, n, i);
    long v = 0;
    for (int digits = 0; i < n && p[i] >= '0' && p[i] <= '9' && digits < 18; ++i, ++digits)
        v = v * 10 + (p[i] - '0');
    return negative ? -v : v;
}

// Byte 0 holds tm_year, which already counts from 1900; byte 1 holds the month (1..12), byte 2 the
// day, and bytes 3..6 the count in little-endian order. localtime_r is the POSIX thread-safe form.
std::string makeCountBytes(std::uint32_t recordCount)
{
    std::string s(7, '\0');
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The clamp keeps the year offset inside a single byte.
    s[0] = char(std::clamp(tm.tm_year, 0, 255));
    s[1] = char(tm.tm_mon + 1);
    s[2] = char(tm.tm_mday);
    putLe32(s, 3, recordCount);
    return s;
}

// The header holds no padding or backlink: its length is 32 + 32 per field + 1, so 3 fields give
// 129. Because the string starts zero-filled, each name's unused bytes are NUL.
std::string makeDbfHeader(const std::vector<FieldDef> &fields, std::uint32_t recordCount)
{
    const bool memo = std::any_of(fields.begin(), fields.end(),
                                  [](const FieldDef &f) { return f.type == FieldType::Memo; });
    const std::size_t headerLength = kFileHeaderSize + kDescriptorSize * fields.size() + 1;
    std::size_t recordLength = 1;
    for (const FieldDef &f : fields)
        recordLength += std::size_t(f.width);

    std::string h(headerLength, '\0');
    h[0] = char(memo ? kVersionFoxProMemo : kVersionPlain);
    // Bytes 1..7 come from makeCountBytes, the same bytes a commit rewrites when the count
    // changes.
    h.replace(1, 7, makeCountBytes(recordCount));
    putLe16(h, 8, std::uint32_t(headerLength));
    putLe16(h, 10, std::uint32_t(recordLength));
    h[29] = char(kCodePageWindows1252);
    std::size_t offset = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        const std::size_t at = kFileHeaderSize + kDescriptorSize * i;
        for (std::size_t c = 0; c < f.name.size(); ++c)
            h[at + c] = char(std::toupper(static_cast<unsigned char>(f.name[c])));
        h[at + 11] = char(f.type);
        putLe32(h, at + 12, std::uint32_t(offset)); // FoxPro keeps the field's displacement here
        h[at + 16] = char(f.width);
        h[at + 17] = char(f.decimals);
        offset += std::size_t(f.width);
    }
    // The terminator is the final byte, so the header length written above counts it.
    h[headerLength - 1] = 0x0D;
    return h;
}

} // namespace tarvo::xbase
