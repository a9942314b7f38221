// One xBase table, a DBF file with its memo file, held in memory and written through.
#pragma once

#include "core/Result.h"
#include "core/xbase/Dbf.h"
#include "core/xbase/Expression.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::xbase {

// Settings shared by every table of one data module.
class Environment {
public:
    // While deleted records are hidden (the default), navigation, seeks and
    // counts pass over them; going to a record number reaches any record.
    void setShowDeleted(bool show) { m_showDeleted = show; }
    bool showDeleted() const { return m_showDeleted; }

private:
    bool m_showDeleted = false;
};

// A field of the open table, given by position (fast) or by name (looked up
// on every call; resolve it once with Table::fieldIndex in loops).
class FieldRef {
public:
    FieldRef(int index) : m_index(index) {}
    FieldRef(const char *name) : m_name(name) {}
    FieldRef(std::string_view name) : m_name(name) {}
    FieldRef(const std::string &name) : m_name(name) {}

private:
    friend class Table;
    int m_index = -1;
    std::string_view m_name;
};

// One xBase table: a DBF file with its memo file (same base name, extension
// .SMT, FoxPro FPT layout). The whole table is held in memory while open;
// every commit writes through to the files at once.
//
// Positioning follows xBase: record numbers count from 1 and never change;
// past the last record the table is at end (eof(), recNo() = count + 1).
// Navigation, seeks and counts honour the environment's deleted switch, the
// query and the current order; go() reaches any record.
//
// Editing: beginEdit() or appendBlank() start a change of the current record
// (a replace call begins it when needed), the replace calls change the record
// in memory, commit() writes it: the fields that changed (so that another
// program's change to other fields survives), or a new record and then the
// header's count.
// A table has one format (FoxPro DBF with an FPT memo file and no index
// files), so there is no table type to choose. Moving
// to another record, closing or appending commits a pending change first
// (its failure is kept in lastError()).
class Table {
public:
    explicit Table(const Environment &environment);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // Creates (or replaces) an empty table of these fields in `directory`:
    // `name` + ".DBF" (or `name` as given when it ends in ".DBF") and, when a
    // field is a memo, the memo file with the extension .SMT.
    static Status create(const std::string &directory, const std::string &name,
                         const std::vector<FieldDef> &fields);

    // Configuration, before open().
    void setDirectory(std::string directory);
    void setTableName(std::string name);
    // Accepted for compatibility with the password-protected recipe table;
    // tables are stored unencrypted, so the password is neither kept nor needed.
    void setPassword(std::string_view) {}
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }
    std::string dbfPath() const;
    std::string memoPath() const;

    // Opens exclusively: a table another process (or another Table object)
    // has open cannot be opened. In read-only mode the files are opened for
    // reading and never written. Positions on the first record.
    Status open();
    // Commits a pending change and closes. Does nothing when closed.
    Status close();
    bool isOpen() const { return m_dbf >= 0; }
    // Why the open table is damaged ("RE.DBF: the header promises ..."), or
    // empty. A damaged table reads what it can and refuses every change.
    const std::string &damage() const { return m_damage; }
    // Keeps the open table from being written because something it depends
    // on is damaged; `reason` becomes damage() unless that already says why.
    void markDamaged(const std::string &reason)
    {
        if (m_damage.empty())
            m_damage = reason;
    }

    const std::vector<Field> &fields() const { return m_layout.fields; }
    // Case-insensitive; -1 when there is no such field.
    int fieldIndex(std::string_view name) const { return m_layout.fieldIndex(name); }
    // Records in the file, deleted ones included.
    std::uint32_t recordCount() const { return m_layout.recordCount; }
    // The count the file's header states when it was opened; more than
    // recordCount() when the file was cut short.
    std::uint32_t declaredCount() const { return m_layout.declaredCount; }

    // Navigation.
    void goTop();
    void goBottom();
    void skip(long n = 1);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Goes to any record, deleted or outside the query; false (and at end)
    // when there is no such record.
    bool go(std::uint32_t recno);
    std::uint32_t recNo() const { return m_recno; }

    // In-memory index tags. A tag's key is one field, compared as a number
    // for numeric fields and as text otherwise; tags follow every change.
    Status buildIndexTag(std::string_view tagName, std::string_view keyExpression);
    // 1-based tag number; 0 when there is no tag of that name.
    int tagNumber(std::string_view tagName) const;
    // 0 = record-number order.
    Status setOrder(int tag);
    int order() const { return m_order; }
    // Positions on the first visible record of the current tag whose key
    // equals `key` (numeric keys: its decimal value; text keys: the key
    // begins with it). Not found: at end, false. Without a tag: false.
    bool seek(std::string_view key);

    // Reading the current record. A bad field reference reads as empty / 0.
    std::string getString(FieldRef field) const;  // as stored, padded
    std::string getTrimmed(FieldRef field) const; // blanks cut at both ends
    // Leading blanks, sign and digits; decimals are cut; not a number: 0.
    long getInteger(FieldRef field) const;
    bool getLogical(FieldRef field) const;        // T, t, Y, y
    bool isBlank(FieldRef field) const;           // only blanks (memo: no memo)
    // The memo text; "" when the field holds no memo. A damaged memo
    // reference is an error.
    Result<std::string> getMemo(FieldRef field) const;

    // Changing records.
    Status beginEdit();
    Status replaceInteger(FieldRef field, long value);
    Status replaceLogical(FieldRef field, bool value);
    // Text is cut to the field's width and padded with blanks.
    Status replaceText(FieldRef field, std::string_view text);
    Status replaceMemo(FieldRef field, std::string_view text);
    // Any kind from text: C as text, N a number text (blank = empty), L "T"/"F"
    // (or Y/N), M the memo text.
    Status setFieldText(std::string_view fieldName, std::string_view text);
    // Appends a blank record that becomes current; it reaches the file and the
    // record count at commit.
    Status appendBlank();
    Status commit();
    void cancelEdit();
    bool editing() const { return m_editing; }

    Status deleteRecord();
    bool deleted() const;
    Status undelete();

    // Restricts navigation and counts to records matching the expression.
    // An empty expression clears the query. A malformed one is an error and
    // leaves a query that matches nothing until the next setQuery.
    Status setQuery(std::string_view expression);
    // Drops the query: every record (deleted switch applied) is visited again.
    void clearQuery();
    const std::string &query() const { return m_queryText; }
    // Records that navigation visits now (query and deleted switch applied).
    std::uint32_t queryCount() const;

    // Removes every record and every memo.
    Status zap();

    // The table is open exclusively, so locks always succeed while it is
    // open for writing; they fail when closed or read-only.
    Status lockTable();
    Status lockRecord();
    void unlock() { m_locked = false; }
    bool locked() const { return m_locked; }

    // The table is read from memory, so sequential reading is always fast;
    // the switch is kept for callers that announce long passes.
    void setFastSequential(bool on) { m_fastSequential = on; }
    bool fastSequential() const { return m_fastSequential; }

    // The outcome of the last commit made implicitly by navigation or close.
    const Status &lastError() const { return m_lastError; }

private:
    struct Tag {
        std::string name;
        int field = -1;
        std::vector<std::uint32_t> order;    // record numbers in key order
        std::vector<std::uint32_t> position; // record number - 1 -> place in order
        bool stale = true;
    };

    int resolve(const FieldRef &field) const;
    const char *currentRecord() const;
    const char *record(std::uint32_t recno) const;
    bool visible(std::uint32_t recno) const;
    std::uint32_t sequenceSize() const { return m_layout.recordCount; }
    std::uint32_t recnoAt(std::uint32_t place) const;
    std::uint32_t placeOf(std::uint32_t recno) const;
    void positionAtPlace(std::uint32_t place, int direction);
    // The first visible record from the top (`direction` +1) or the bottom (-1).
    void goEnd(int direction);
    void setAtEnd();
    void rebuildTag(Tag &tag) const;
    Tag *currentTag();
    void markTagsStale(const char *before, const char *after);
    // Commits a pending edit before the record pointer moves; a failure
    // cancels the edit and is kept in lastError(), since navigation has no
    // result to carry it.
    void commitBeforeMove();
    Status ensureWritable() const;
    Status startEdit();
    Status syncWithFile();
    Status writeChangedFields();
    std::string checkMemoReferences() const;
    Status writeMemo(std::string_view text, std::uint32_t &block);
    bool memoHolds(const char *reference, int width, std::string_view text) const;
    Status putField(int field, std::string_view bytes);
    Status setDeletionFlag(char flag);
    void resetState();

    const Environment &m_env;
    std::string m_directory;
    std::string m_name;
    bool m_readOnly = false;

    int m_dbf = -1;
    int m_memo = -1;
    DbfLayout m_layout;
    std::string m_damage;
    std::vector<char> m_data;     // the DBF file: header and records
    std::vector<char> m_memoData; // the memo file
    std::uint16_t m_blockSize = 0;
    std::uint32_t m_nextFreeBlock = 0;

    std::uint32_t m_recno = 0;
    bool m_eof = true;
    bool m_bof = false;

    bool m_editing = false;
    bool m_appending = false;
    std::vector<char> m_buffer;                   // the record being changed
    std::vector<char> m_original;                 // ... as it was when the change began
    std::map<int, std::string> m_pendingMemos;    // field -> new memo text

    std::vector<Tag> m_tags;
    int m_order = 0;

    std::string m_queryText;
    std::optional<Expression> m_query;
    bool m_queryFailed = false;

    bool m_locked = false;
    bool m_fastSequential = false;
    Status m_lastError;
};

// One change of the current record as a unit: locks it, begins the edit,
// runs `change`, commits (or drops the edit when anything failed) and
// unlocks. Whole-table passes use it record by record, so a pass that stops
// half-way leaves every record either changed or not.
Status changeCurrentRecord(Table &table, const std::function<Status()> &change);

// A new record as a unit: appends a blank record, runs `fill`, commits (or
// drops the new record when anything failed). The new record is current.
Status appendRecord(Table &table, const std::function<Status()> &fill);

} // namespace tarvo::xbase
