// The DBF file format: field kinds and definitions, header layout, number values.
#pragma once

#include "core/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::xbase {

// The field kinds a table may hold. Tables of this program use C, N, L and M;
// F and D are accepted on reading so that tables written by other tools open.
enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Logical = 'L',
    Memo = 'M',
    Date = 'D',
};

// A field as a table is created with it.
struct FieldDef {
    std::string name; // at most 10 characters
    FieldType type = FieldType::Character;
    int width = 0;
    int decimals = 0;
};

// A field of an opened table: its definition and where it lies in a record
// (offset counts the deletion flag byte, so the first field is at 1).
struct Field : FieldDef {
    int offset = 0;
    bool isNumber() const { return type == FieldType::Numeric || type == FieldType::Float; }
};

// Version bytes: plain dBASE III/FoxBase without memo, FoxPro 2 with FPT memo.
inline constexpr std::uint8_t kVersionPlain = 0x03;
inline constexpr std::uint8_t kVersionFoxProMemo = 0xF5;
// Code-page mark of Windows-1252 (Windows ANSI): texts are single-byte Latin-1.
inline constexpr std::uint8_t kCodePageWindows1252 = 0x03;
inline constexpr char kRecordLive = ' ';
inline constexpr char kRecordDeleted = '*';
inline constexpr char kEndOfFile = 0x1A;
inline constexpr std::size_t kFileHeaderSize = 32;
inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr int kMemoFieldWidth = 10;

// What the header of a DBF file says, checked against the file's size.
struct DbfLayout {
    std::uint8_t version = kVersionPlain;
    std::uint32_t recordCount = 0;    // records present in the file (see parseDbf)
    std::uint32_t declaredCount = 0;  // the count the header states
    std::uint16_t headerLength = 0;
    std::uint16_t recordLength = 0;
    std::uint8_t codePage = 0;
    std::vector<Field> fields;
    // The file ends inside the last counted record (see parseDbf).
    bool shortLastRecord = false;
    // Why the table may be read but must not be written; empty when sound.
    std::string damage;

    bool hasMemo() const;
    // Case-insensitive; -1 when the table has no such field.
    int fieldIndex(std::string_view name) const;
    std::size_t recordOffset(std::uint32_t recno) const {
        return headerLength + std::size_t(recno - 1) * recordLength;
    }
};

// Reads the header of a DBF image (the whole file). A header that
// contradicts itself or its fields is an error (a short phrase, without the
// file's name). Records beyond the stated count are ignored: an append
// interrupted before its count was written leaves them. A count larger than
// the file holds is cut to the complete records present and reported in
// `damage`; a last record merely cut short (as some tools write it) is not.
Result<DbfLayout> parseDbf(const char *data, std::size_t size);

// Checks a field list for creating a table: names, kinds and widths.
Status checkFieldDefs(const std::vector<FieldDef> &fields);

// The header bytes (with the 0x0D terminator) of a new table of these
// fields holding `recordCount` records. The fields must pass checkFieldDefs.
std::string makeDbfHeader(const std::vector<FieldDef> &fields, std::uint32_t recordCount);

// The value of a number stored as text: leading blanks, a sign, digits and
// decimals; whatever follows ends the number, and text without digits is 0.
double numberValue(const char *text, std::size_t length);
// The same, decimals cut; values beyond 18 digits are cut to their first 18.
long integerValue(const char *text, std::size_t length);

// Bytes 1..7 of the header: date of last update and record count, written
// together in one step when a commit changes the count.
std::string makeCountBytes(std::uint32_t recordCount);

} // namespace tarvo::xbase
