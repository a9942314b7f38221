// Reading and writing FILTER.CFG, the ten saved sets of search criteria.
#include "core/config/SavedSearches.h"

#include "core/fs/AtomicFile.h"

#include <algorithm>

namespace tarvo {

namespace {

// Walks one record field by field in file order; the same walk writes and reads.
class RecordCursor {
public:
    // One cursor works in one direction for its whole walk; `writing` chooses whether each field
    // is stored or loaded.
    RecordCursor(std::string &bytes, std::size_t offset, bool writing)
        : m_bytes(bytes), m_at(offset), m_writing(writing)
    {
    }

    void byte(std::uint8_t &value)
    {
        if (m_writing)
            m_bytes[m_at] = static_cast<char>(value);
        else
            value = static_cast<std::uint8_t>(m_bytes[m_at]);
        // Every field moves the position forward by its full size, whatever the direction.
        ++m_at;
    }

    // Each byte goes through byte(): when writing, it comes from `value`; when reading, it is
    // replaced from the buffer. The value rebuilt little-endian is therefore unchanged when
    // writing and loaded when reading.
    void int32(std::int32_t &value)
    {
        const auto u = static_cast<std::uint32_t>(value);
        std::uint32_t result = 0;
        for (int k = 0; k < 4; ++k) {
            auto b = static_cast<std::uint8_t>(u >> (8 * k));
            byte(b);
            result |= static_cast<std::uint32_t>(b) << (8 * k);
        }
        value = static_cast<std::int32_t>(result);
    }

    // A length byte and `size` character bytes.
    void text(std::string &value, std::size_t size)
    {
        // Writing stores the length after cutting; the zero-filled buffer supplies the padding.
        if (m_writing) {
            const std::string cut = value.substr(0, size);
            m_bytes[m_at] = static_cast<char>(cut.size());
            m_bytes.replace(m_at + 1, cut.size(), cut);
        } else {
            // A length byte larger than the field counts as the field's size, so reading never
            // crosses into the next field.
            const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(m_bytes[m_at]), size);
            value = m_bytes.substr(m_at + 1, length);
        }
        // The position moves by the whole field, not by the text's length, so the fields after it
        // keep their fixed offsets.
        m_at += 1 + size;
    }

private:
    std::string &m_bytes;
    std::size_t m_at;
    bool m_writing;
};

// One walk serves both directions, so the layout is written down once.
void walk(RecordCursor &c, SavedSearch &s)
{
    // The field sizes add up to 440: 71 + 1 + 4 + 1 + 4 + 5 single bytes + 4×31 + 4×31 + 51 + 51 +
    // 1 + 3.
    c.text(s.name, kMaxSearchNameLength);
    c.byte(s.reserved71);
    c.int32(s.homeBarChoice);
    c.byte(s.ownOnly);
    for (std::uint8_t &row : s.without)
        c.byte(row);
    c.byte(s.alcoholMin);
    c.byte(s.alcoholMax);
    c.byte(s.markedOnly);
    c.byte(s.homeBarIngredientsOnly);
    c.byte(s.shoppingAllowance);
    for (std::string &name : s.ingredients)
        c.text(name, kMaxSearchIngredientLength);
    for (std::string &name : s.alternatives)
        c.text(name, kMaxSearchIngredientLength);
    c.text(s.category, kMaxSearchListNameLength);
    c.text(s.flavor, kMaxSearchListNameLength);
    c.byte(s.rating);
    for (std::uint8_t &b : s.reserved437)
        c.byte(b);
}

} // namespace

std::string encodeSavedSearches(const SavedSearches &searches)
{
    std::string bytes(kSavedSearchFileSize, '\0');
    for (std::size_t slot = 0; slot < kSavedSearchCount; ++slot) {
        // walk takes a non-const record, so each slot is copied before it is written.
        SavedSearch copy = searches[slot];
        // Slot n starts at n × 440; slot 3, for example, starts at 1320.
        RecordCursor cursor(bytes, slot * kSavedSearchSize, true);
        walk(cursor, copy);
    }
    return bytes;
}

SavedSearches decodeSavedSearches(const std::string &file, std::string *damage)
{
    SavedSearches searches;
    // Only whole records count. 1000 bytes give 2 slots, and 5000 bytes give 10 with the extra
    // bytes ignored.
    const std::size_t complete = std::min(file.size() / kSavedSearchSize, kSavedSearchCount);
    if (damage && complete < kSavedSearchCount)
        *damage = "only " + std::to_string(complete) + " of its 10 saved searches are complete";
    // Reading a cut copy keeps every cursor access inside the complete records. Slots past
    // `complete` keep their defaults.
    std::string bytes = file.substr(0, complete * kSavedSearchSize);
    for (std::size_t slot = 0; slot < complete; ++slot) {
        RecordCursor cursor(bytes, slot * kSavedSearchSize, false);
        walk(cursor, searches[slot]);
    }
    return searches;
}

SavedSearches readSavedSearches(const std::string &path, std::string *damage)
{
    return readConfigFileWith(path, damage, decodeSavedSearches);
}

Status writeSavedSearches(const std::string &path, const SavedSearches &searches)
{
    return writeFileReplacing(path, encodeSavedSearches(searches));
}

} // namespace tarvo
