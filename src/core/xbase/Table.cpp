// The xBase table: files, locking, navigation, orders, queries and committed edits.
#include "core/xbase/Table.h"

#include "core/text/AsciiCase.h"
#include "core/xbase/Memo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::xbase {

namespace {

// Compares the last four characters without regard to ASCII case, so "menu.dbf" and "MENU.DBF"
// both already count as table files.
bool endsWithDbf(const std::string &name)
{
    return name.size() >= 4 && equalIgnoringAsciiCase(std::string_view(name).substr(name.size() - 4), ".DBF");
}

std::string joinPath(const std::string &directory, const std::string &file)
{
    if (directory.empty())
        return file;
    // A slash is added only when the directory does not already end in one.
    return directory.back() == '/' ? directory + file : directory + "/" + file;
}

std::string dbfFileName(const std::string &name)
{
    return endsWithDbf(name) ? name : name + ".DBF";
}

std::string memoFileName(const std::string &name)
{
    // The memo file takes the table's base name with .SMT. "RECIPES.DBF" and "RECIPES" both give
    // "RECIPES.SMT".
    return (endsWithDbf(name) ? name.substr(0, name.size() - 4) : name) + ".SMT";
}

Error systemError(const std::string &what, const std::string &path)
{
    // Reads errno, so it must be called right after the failing system call, before anything else
    // can change it.
    return Error{what + " " + path + ": " + std::strerror(errno)};
}

Status writeAll(int fd, std::uint64_t offset, std::string_view bytes, const std::string &path)
{
    std::size_t done = 0;
    // pwrite may write less than asked, so the loop resumes at offset + done. EINTR is retried; a
    // zero or negative result is an error.
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemError("Cannot write", path);
        done += std::size_t(n);
    }
    return {};
}

Status readAll(int fd, std::vector<char> &out, const std::string &path)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return systemError("Cannot read", path);
    // The buffer is sized from fstat. If the file shrank meanwhile, the reads stop at end of file
    // and the buffer is cut to what arrived.
    out.assign(std::size_t(st.st_size), '\0');
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError("Cannot read", path);
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    out.resize(done);
    return {};
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a file and takes the exclusive lock that keeps a second copy of the
// program (or a second table object) away from it. Errors name the file, not
// its directory, so that they read well in a message.
Result<int> openLocked(const std::string &path, bool readOnly, bool create)
{
    // O_CLOEXEC keeps the descriptor from passing to programs started through exec.
    const int flags = (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | (create ? O_CREAT : 0);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        if (errno == ENOENT && !create)
            return Error{baseName(path) + " is missing"};
        return Error{baseName(path) + ": " + std::strerror(errno)};
    }
    // LOCK_NB makes a held lock fail at once instead of waiting. The lock is exclusive even for
    // read-only opens, so one reader also keeps every other opener out.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Error{baseName(path) + " is in use by another Tarvo Cocktails"};
    }
    return fd;
}

std::uint32_t le32At(const char *p)
{
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8
        | std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

off_t fileSize(int fd)
{
    struct stat st {};
    // A failing fstat reads as size 0.
    return ::fstat(fd, &st) == 0 ? st.st_size : 0;
}

std::string_view trimmed(std::string_view s)
{
    // Spaces and NULs are both padding in xBase fields.
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// xBase key comparison with EXACT off, over the length of `key`.
int comparePrefix(const char *field, std::size_t width, std::string_view key)
{
    // Only key.size() bytes are compared, and positions past the field's width count as spaces.
    // With field "AB" of width 2, key "AB " matches, while key "ABC" compares ' ' with 'C' and
    // gives -1.
    for (std::size_t i = 0; i < key.size(); ++i) {
        const unsigned char a = i < width ? static_cast<unsigned char>(field[i]) : ' ';
        const unsigned char b = static_cast<unsigned char>(key[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

// An optional sign, digits, and optionally a point and more digits.
bool isNumberText(std::string_view t)
{
    // `t` must not be empty, since t[0] is read unconditionally; callers trim and test for empty
    // first. "1." and ".5" pass, while "." and "-" fail because no digit follows.
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    const std::size_t digitsBefore = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    bool digits = i > digitsBefore;
    if (i < t.size() && t[i] == '.') {
        const std::size_t afterPoint = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        digits = digits || i > afterPoint;
    }
    return digits && i == t.size();
}

} // namespace

Table::Table(const Environment &environment) : m_env(environment) {}

// close() also commits a pending edit, so an edit still open is written here too. Only its error
// is lost.
Table::~Table()
{
    (void)close(); // too late to report; callers that care close() first
}

Status Table::create(const std::string &directory, const std::string &name,
                     const std::vector<FieldDef> &fields)
{
    // Field definitions are checked before any file is touched, so bad definitions create nothing.
    if (Status s = checkFieldDefs(fields); !s)
        return s;
    const bool memo = std::any_of(fields.begin(), fields.end(),
                                  [](const FieldDef &f) { return f.type == FieldType::Memo; });
    // Each file is created, truncated and written while holding the exclusive lock. Closing the
    // descriptor releases that lock.
    const auto writeFile = [](const std::string &path, const std::string &bytes) -> Status {
        Result<int> fd = openLocked(path, false, true);
        if (!fd)
            return Error{fd.errorString()};
        Status s;
        // Truncating first keeps an older, longer file of the same name from leaving a tail behind
        // the new contents.
        if (::ftruncate(*fd, 0) != 0)
            s = systemError("Cannot write", path);
        else
            s = writeAll(*fd, 0, bytes, path);
        ::close(*fd);
        return s;
    };
    // A header for zero records, followed by the end-of-file mark.
    std::string dbf = makeDbfHeader(fields, 0);
    dbf.push_back(kEndOfFile);
    if (Status s = writeFile(joinPath(directory, dbfFileName(name)), dbf); !s)
        return s;
    if (memo) {
        MemoHeader h;
        h.blockSize = kMemoBlockSize;
        // The first free block is the one right after the header: 512 / 64 = 8.
        h.nextFree = std::uint32_t(kMemoHeaderSize / kMemoBlockSize);
        return writeFile(joinPath(directory, memoFileName(name)), makeMemoHeader(h));
    }
    return {};
}

void Table::setDirectory(std::string directory)
{
    m_directory = std::move(directory);
}

void Table::setTableName(std::string name)
{
    m_name = std::move(name);
}

std::string Table::dbfPath() const
{
    return joinPath(m_directory, dbfFileName(m_name));
}

std::string Table::memoPath() const
{
    return joinPath(m_directory, memoFileName(m_name));
}

Status Table::open()
{
    // Opening twice is refused rather than leaking the first descriptors.
    if (isOpen())
        return Error{"The table " + dbfPath() + " is already open."};
    const std::string path = dbfPath();
    Result<int> fd = openLocked(path, m_readOnly, false);
    if (!fd)
        return Error{fd.errorString()};
    m_dbf = *fd;
    // Every later failure closes whatever is open and clears the state, so a failed open() leaves
    // the object as if never opened.
    const auto fail = [this](Status s) {
        (void)close(); // nothing was edited yet: the reason it failed is `s`
        return s;
    };
    if (Status s = readAll(m_dbf, m_data, path); !s)
        return fail(s);
    const std::string dbfName = baseName(path);
    Result<DbfLayout> layout = parseDbf(m_data.data(), m_data.size());
    if (!layout)
        return fail(Error{dbfName + ": " + layout.errorString()});
    m_layout = std::move(*layout);
    // A short last record reads as blanks where the file ends.
    m_data.resize(m_layout.recordOffset(m_layout.recordCount + 1), ' ');
    // Damage does not stop the open. It makes ensureWritable refuse every write, so the table can
    // only be read.
    if (!m_layout.damage.empty())
        m_damage = dbfName + ": " + m_layout.damage;

    if (m_layout.hasMemo()) {
        const std::string memoFile = memoPath();
        const std::string memoName = baseName(memoFile);
        Result<int> mfd = openLocked(memoFile, m_readOnly, false);
        if (!mfd)
            return fail(Error{mfd.errorString()});
        m_memo = *mfd;
        if (Status s = readAll(m_memo, m_memoData, memoFile); !s)
            return fail(s);
        Result<MemoHeader> header = parseMemoHeader(m_memoData.data(), m_memoData.size());
        if (!header)
            return fail(Error{memoName + ": " + header.errorString()});
        m_blockSize = header->blockSize;
        m_nextFreeBlock = header->nextFree;
        // Only the first damage found is kept. Memo references are checked only when nothing else
        // is damaged, since each check reads every record.
        if (m_damage.empty() && !header->damage.empty())
            m_damage = memoName + ": " + header->damage;
        if (m_damage.empty())
            m_damage = checkMemoReferences();
    }
    for (Tag &tag : m_tags)
        tag.stale = true;
    // This positions on the first visible record. commitBeforeMove does nothing here, because no
    // edit is open yet.
    goTop();
    return {};
}

std::string Table::checkMemoReferences() const
{
    // Counts every bad memo reference but keeps the record number and reason of only the first.
    std::uint32_t bad = 0, first = 0;
    std::string why;
    for (std::uint32_t r = 1; r <= m_layout.recordCount; ++r)
        for (const Field &f : m_layout.fields) {
            if (f.type != FieldType::Memo)
                continue;
            Result<std::uint32_t> block =
                parseMemoReference(std::string_view(record(r) + f.offset, std::size_t(f.width)));
            std::string error = block ? std::string() : block.errorString();
            // Block 0 means no memo, so nothing is read for it.
            if (block && *block != 0)
                if (Result<std::string> text = readMemo(m_memoData.data(), m_memoData.size(), m_blockSize, *block);
                    !text)
                    error = text.errorString();
            if (error.empty())
                continue;
            if (bad++ == 0) {
                first = r;
                why = error;
            }
        }
    if (bad == 0)
        return {};
    // For example: "RECIPES.SMT: record 3: a memo runs past the end of the memo file (5 memos in
    // all)".
    std::string text = baseName(memoPath()) + ": record " + std::to_string(first) + ": " + why;
    if (bad > 1)
        text += " (" + std::to_string(bad) + " memos in all)";
    return text;
}

Status Table::close()
{
    if (!isOpen())
        return {};
    Status s;
    // A pending edit is committed before closing. Its failure is both returned and kept in
    // m_lastError.
    if (m_editing)
        s = commit();
    m_lastError = s;
    ::close(m_dbf);
    if (m_memo >= 0)
        ::close(m_memo);
    m_dbf = m_memo = -1;
    // Clears tags, order and query along with the data, so a reopened table starts in natural
    // order with no filter.
    resetState();
    return s;
}

void Table::resetState()
{
    m_layout = DbfLayout{};
    m_damage.clear();
    m_data.clear();
    m_memoData.clear();
    m_blockSize = 0;
    m_nextFreeBlock = 0;
    m_recno = 0;
    m_eof = true;
    m_bof = false;
    m_editing = m_appending = false;
    m_buffer.clear();
    m_original.clear();
    m_pendingMemos.clear();
    m_tags.clear();
    m_order = 0;
    m_queryText.clear();
    m_query.reset();
    m_queryFailed = false;
    m_locked = false;
}

// ---- positioning ----

const char *Table::record(std::uint32_t recno) const
{
    // There is no bounds check. recordOffset(recordCount + 1) is the end of the last record, one
    // past the data.
    return m_data.data() + m_layout.recordOffset(recno);
}

const char *Table::currentRecord() const
{
    // While editing, the edit buffer is the current record, including an appended record that is
    // not in m_data yet.
    if (m_editing)
        return m_buffer.data();
    if (m_eof || m_recno < 1 || m_recno > m_layout.recordCount)
        return nullptr;
    return record(m_recno);
}

bool Table::visible(std::uint32_t recno) const
{
    const char *r = record(recno);
    // Deleted records are hidden unless the environment shows them. A query that failed to parse
    // hides every record instead of showing all of them.
    if (!m_env.showDeleted() && r[0] == kRecordDeleted)
        return false;
    if (m_queryFailed)
        return false;
    return !m_query || m_query->matches(r);
}

Table::Tag *Table::currentTag()
{
    // Order 0 means natural record order. A stale tag is rebuilt here, on first use, rather than
    // when it went stale.
    if (m_order <= 0 || std::size_t(m_order) > m_tags.size())
        return nullptr;
    Tag &tag = m_tags[std::size_t(m_order - 1)];
    if (tag.stale)
        rebuildTag(tag);
    return &tag;
}

std::uint32_t Table::recnoAt(std::uint32_t place) const
{
    // Places are zero-based. In natural order, place 0 is record 1; under a tag, order[place]
    // gives the record and position[recno - 1] gives its place.
    return m_order > 0 ? m_tags[std::size_t(m_order - 1)].order[place] : place + 1;
}

std::uint32_t Table::placeOf(std::uint32_t recno) const
{
    return m_order > 0 ? m_tags[std::size_t(m_order - 1)].position[recno - 1] : recno - 1;
}

void Table::setAtEnd()
{
    m_recno = m_layout.recordCount + 1;
    m_eof = true;
    m_bof = false;
}

// Walks from `place` in `direction` (+1 or -1) to the first visible record. If none is left, the
// table is at its end.
void Table::positionAtPlace(std::uint32_t place, int direction)
{
    const std::uint32_t n = sequenceSize();
    for (std::int64_t p = place; p >= 0 && p < std::int64_t(n); p += direction) {
        const std::uint32_t recno = recnoAt(std::uint32_t(p));
        if (visible(recno)) {
            m_recno = recno;
            m_eof = false;
            return;
        }
    }
    setAtEnd();
}

// A commit that fails drops the edit so the move can still happen. The reason stays in
// m_lastError.
void Table::commitBeforeMove()
{
    if (!m_editing)
        return;
    Status s = commit();
    if (!s)
        cancelEdit();
    m_lastError = s;
}

void Table::goTop()
{
    goEnd(+1);
}

void Table::goBottom()
{
    goEnd(-1);
}

void Table::goEnd(int direction)
{
    if (!isOpen())
        return;
    commitBeforeMove();
    // Called for its side effect: a stale tag must be rebuilt before sequenceSize and recnoAt read
    // it.
    currentTag();
    const std::uint32_t size = sequenceSize();
    if (size == 0)
        setAtEnd();
    else
        positionAtPlace(direction > 0 ? 0 : size - 1, direction);
    // Both flags are set only when no visible record exists, as in an empty table.
    m_bof = m_eof;
}

void Table::skip(long n)
{
    if (!isOpen() || n == 0)
        return;
    commitBeforeMove();
    currentTag();
    const std::uint32_t size = sequenceSize();
    const bool onRecord = !m_eof && m_recno >= 1 && m_recno <= size;
    if (!onRecord) {
        // Skipping forward from the end stays at the end.
        if (n > 0)
            return setAtEnd();
        // Skipping back from the end reaches the last record.
        goBottom();
        // Reaching the last record counts as one step back. From the end, skip(-3) lands on the
        // last record and then moves two more.
        ++n;
        if (m_eof)
            return;
    }
    m_bof = false;
    std::int64_t place = placeOf(m_recno);
    const int step = n > 0 ? 1 : -1;
    for (long left = n > 0 ? n : -n; left > 0; --left) {
        std::int64_t p = place + step;
        // Hidden records are passed over and do not count toward `n`.
        while (p >= 0 && p < std::int64_t(size) && !visible(recnoAt(std::uint32_t(p))))
            p += step;
        if (p >= std::int64_t(size))
            return setAtEnd();
        if (p < 0) {
            // Before the first record: stay on the first, flagged as at the beginning.
            positionAtPlace(0, +1);
            m_bof = true;
            return;
        }
        place = p;
    }
    m_recno = recnoAt(std::uint32_t(place));
    m_eof = false;
}

// Neither visibility nor the current order is checked, so go() reaches deleted and filtered-out
// records too.
bool Table::go(std::uint32_t recno)
{
    if (!isOpen())
        return false;
    commitBeforeMove();
    m_bof = false;
    if (recno < 1 || recno > m_layout.recordCount) {
        setAtEnd();
        return false;
    }
    m_recno = recno;
    m_eof = false;
    return true;
}

// ---- index tags ----

void Table::rebuildTag(Tag &tag) const
{
    // A tag is keyed on a single field.
    const Field &f = m_layout.fields[std::size_t(tag.field)];
    const std::uint32_t n = m_layout.recordCount;
    tag.order.resize(n);
    for (std::uint32_t i = 0; i < n; ++i)
        tag.order[i] = i + 1;
    // Numeric fields sort by value, so -5 comes before 3 whatever the padding in the stored text.
    if (f.isNumber()) {
        std::vector<double> keys(n);
        for (std::uint32_t i = 0; i < n; ++i)
            keys[i] = numberValue(record(i + 1) + f.offset, std::size_t(f.width));
        // stable_sort keeps records with equal keys in record-number order.
        std::stable_sort(tag.order.begin(), tag.order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return keys[a - 1] < keys[b - 1]; });
    } else {
        // Other fields compare raw bytes, which is case-sensitive: "Zebra" sorts before "apple".
        std::stable_sort(tag.order.begin(), tag.order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::memcmp(record(a) + f.offset, record(b) + f.offset, std::size_t(f.width)) < 0;
        });
    }
    tag.position.resize(n);
    // position is the inverse of order: position[order[i] - 1] == i.
    for (std::uint32_t i = 0; i < n; ++i)
        tag.position[tag.order[i] - 1] = i;
    tag.stale = false;
}

// A null `before` means a new record, which makes every tag stale. Otherwise only tags whose key
// bytes changed become stale.
void Table::markTagsStale(const char *before, const char *after)
{
    for (Tag &tag : m_tags) {
        const Field &f = m_layout.fields[std::size_t(tag.field)];
        if (!before || std::memcmp(before + f.offset, after + f.offset, std::size_t(f.width)) != 0)
            tag.stale = true;
    }
}

Status Table::buildIndexTag(std::string_view tagName, std::string_view keyExpression)
{
    if (!isOpen())
        return Error{"The table is not open."};
    const std::string_view key = trimmed(keyExpression);
    // The key must be a bare field name. Memo fields cannot be keys.
    const int field = fieldIndex(key);
    if (field < 0 || m_layout.fields[std::size_t(field)].type == FieldType::Memo)
        return Error{"Index key \"" + std::string(keyExpression) + "\" is not a field of "
                     + dbfPath() + "."};
    commitBeforeMove();
    Tag tag;
    tag.name = std::string(trimmed(tagName));
    tag.field = field;
    rebuildTag(tag);
    // A tag with the same name, compared without regard to case, is replaced and keeps its number.
    // Otherwise the new tag takes the next number.
    if (const int existing = tagNumber(tag.name); existing > 0)
        m_tags[std::size_t(existing - 1)] = std::move(tag);
    else
        m_tags.push_back(std::move(tag));
    return {};
}

int Table::tagNumber(std::string_view tagName) const
{
    // Tag numbers are 1-based, so 0 means no such tag.
    const std::string_view wanted = trimmed(tagName);
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        if (equalIgnoringAsciiCase(m_tags[i].name, wanted))
            return int(i + 1);
    }
    return 0;
}

Status Table::setOrder(int tag)
{
    // Tag 0 is allowed and selects natural order. The position is not changed.
    if (tag < 0 || std::size_t(tag) > m_tags.size())
        return Error{"There is no index tag number " + std::to_string(tag) + "."};
    commitBeforeMove();
    m_order = tag;
    return {};
}

bool Table::seek(std::string_view key)
{
    if (!isOpen())
        return false;
    commitBeforeMove();
    Tag *tag = currentTag();
    if (!tag) {
        setAtEnd();
        return false;
    }
    const Field &f = m_layout.fields[std::size_t(tag->field)];
    const std::size_t width = std::size_t(f.width);
    // The key is read as a number even for character fields, but only numeric fields use it.
    const double number = numberValue(key.data(), key.size());
    // Where a record's key stands against the key sought: <0 before, 0 a match.
    const auto compare = [&](std::uint32_t recno) {
        const char *k = record(recno) + f.offset;
        if (!f.isNumber())
            return comparePrefix(k, width, key);
        const double v = numberValue(k, width);
        return v < number ? -1 : v > number ? 1 : 0;
    };
    // A binary search over the tag's order. It is valid because the tag is sorted in the same
    // order that compare measures.
    auto it = std::partition_point(tag->order.begin(), tag->order.end(),
                                   [&](std::uint32_t r) { return compare(r) < 0; });
    // Lands on the first visible record among the matches; hidden matches are skipped.
    for (; it != tag->order.end() && compare(*it) == 0; ++it)
        if (visible(*it)) {
            m_recno = *it;
            m_eof = m_bof = false;
            return true;
        }
    setAtEnd();
    return false;
}

// ---- reading ----

int Table::resolve(const FieldRef &field) const
{
    // A FieldRef names a field by index or by name. An unknown or out-of-range field gives -1, and
    // the getters then return a blank value.
    const int index = field.m_index >= 0 ? field.m_index : fieldIndex(field.m_name);
    return index >= 0 && std::size_t(index) < m_layout.fields.size() ? index : -1;
}

std::string Table::getString(FieldRef field) const
{
    const int i = resolve(field);
    const char *r = currentRecord();
    if (i < 0 || !r)
        return {};
    const Field &f = m_layout.fields[std::size_t(i)];
    // The raw field bytes, padding included.
    return std::string(r + f.offset, std::size_t(f.width));
}

std::string Table::getTrimmed(FieldRef field) const
{
    return std::string(trimmed(getString(field)));
}

long Table::getInteger(FieldRef field) const
{
    const int i = resolve(field);
    const char *r = currentRecord();
    if (i < 0 || !r)
        return 0;
    const Field &f = m_layout.fields[std::size_t(i)];
    return integerValue(r + f.offset, std::size_t(f.width));
}

bool Table::getLogical(FieldRef field) const
{
    const int i = resolve(field);
    const char *r = currentRecord();
    if (i < 0 || !r)
        return false;
    const char c = r[m_layout.fields[std::size_t(i)].offset];
    // Only T, t, Y and y count as true; a blank field is false.
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

bool Table::isBlank(FieldRef field) const
{
    const int i = resolve(field);
    const char *r = currentRecord();
    if (i < 0 || !r)
        return true;
    const Field &f = m_layout.fields[std::size_t(i)];
    if (f.type == FieldType::Memo) {
        // During an edit, a pending memo text decides whether the field is blank.
        if (auto pending = m_pendingMemos.find(i); m_editing && pending != m_pendingMemos.end())
            return pending->second.empty();
        Result<std::uint32_t> block =
            parseMemoReference(std::string_view(r + f.offset, std::size_t(f.width)));
        // An unreadable reference does not count as blank.
        return block && *block == 0;
    }
    return trimmed(std::string_view(r + f.offset, std::size_t(f.width))).empty();
}

Result<std::string> Table::getMemo(FieldRef field) const
{
    const int i = resolve(field);
    const char *r = currentRecord();
    if (i < 0 || !r || m_layout.fields[std::size_t(i)].type != FieldType::Memo)
        return Error{"Not a memo field of the current record."};
    // During an edit, text set by replaceMemo is returned before it reaches the memo file.
    if (auto pending = m_pendingMemos.find(i); m_editing && pending != m_pendingMemos.end())
        return pending->second;
    const Field &f = m_layout.fields[std::size_t(i)];
    Result<std::uint32_t> block =
        parseMemoReference(std::string_view(r + f.offset, std::size_t(f.width)));
    if (!block)
        return Error{memoPath() + ", record " + std::to_string(m_recno) + ": "
                     + block.errorString()};
    if (*block == 0)
        return std::string();
    Result<std::string> text = readMemo(m_memoData.data(), m_memoData.size(), m_blockSize, *block);
    if (!text)
        return Error{memoPath() + ", record " + std::to_string(m_recno) + ": " + text.errorString()};
    return text;
}

// ---- writing ----

Status Table::ensureWritable() const
{
    // Every write path checks this first. Damage found at open keeps the table read-only until it
    // is closed.
    if (!isOpen())
        return Error{"The table is not open."};
    if (m_readOnly)
        return Error{"The table " + dbfPath() + " is open read-only."};
    if (!m_damage.empty())
        return Error{m_damage + "; the table is open for reading only."};
    return {};
}

Status Table::beginEdit()
{
    if (Status s = ensureWritable(); !s)
        return s;
    if (m_editing)
        return {};
    if (!currentRecord())
        return Error{"There is no current record to edit."};
    // Syncing before the copy makes the edit start from the record as it is on disk now.
    if (Status s = syncWithFile(); !s)
        return s;
    const char *r = record(m_recno);
    m_buffer.assign(r, r + m_layout.recordLength);
    // m_original keeps the starting bytes; writeChangedFields compares the buffer against it to
    // find which fields changed.
    m_original = m_buffer;
    m_editing = true;
    return {};
}

Status Table::syncWithFile()
{
    // Another program (python's dbf, a spreadsheet) may have written since
    // open: take in the records it appended, the current record as it is
    // now and the memos it added, so that a commit changes only our fields.
    char header[kFileHeaderSize];
    // The header supplies the record count held at bytes 4 to 7.
    const ssize_t got = ::pread(m_dbf, header, sizeof header, 0);
    if (got != ssize_t(sizeof header))
        return systemError("Cannot read", dbfPath());
    const off_t size = fileSize(m_dbf);
    const std::uint64_t body = size > off_t(m_layout.headerLength) ? std::uint64_t(size) - m_layout.headerLength : 0;
    // Takes the smaller of the header's count and the number of whole records in the file. With a
    // 322-byte header, 50-byte records and a 5322-byte file, at most 100 records count.
    const std::uint32_t inFile = std::uint32_t(std::min<std::uint64_t>(le32At(header + 4), body / m_layout.recordLength));
    // Only a count that grew is taken in; a smaller count in the file leaves ours as it is.
    if (inFile > m_layout.recordCount) {
        const std::size_t from = m_data.size();
        m_data.resize(m_layout.recordOffset(inFile + 1));
        const std::size_t want = m_data.size() - from;
        if (::pread(m_dbf, m_data.data() + from, want, off_t(from)) != ssize_t(want)) {
            m_data.resize(from);
            return systemError("Cannot read", dbfPath());
        }
        m_layout.recordCount = inFile;
        for (Tag &tag : m_tags)
            tag.stale = true;
    }
    // A record being appended has no copy in the file yet.
    if (!m_appending && m_recno >= 1 && m_recno <= m_layout.recordCount) {
        const std::size_t at = m_layout.recordOffset(m_recno);
        const std::uint64_t end = std::min<std::uint64_t>(at + m_layout.recordLength, std::uint64_t(size));
        if (end > at) {
            // A short last record keeps its blank tail.
            std::vector<char> now(m_data.begin() + std::ptrdiff_t(at),
                                  m_data.begin() + std::ptrdiff_t(at + m_layout.recordLength));
            const std::size_t present = std::size_t(end - at);
            if (::pread(m_dbf, now.data(), present, off_t(at)) != ssize_t(present))
                return systemError("Cannot read", dbfPath());
            // Tags whose key bytes another writer changed become stale.
            markTagsStale(m_data.data() + at, now.data());
            std::copy(now.begin(), now.end(), m_data.begin() + std::ptrdiff_t(at));
        }
    }
    // The memo file is read again only when its size differs. The next free block only ever moves
    // forward, to at least the block after the new end.
    if (m_memo >= 0 && std::uint64_t(fileSize(m_memo)) != m_memoData.size()) {
        if (Status s = readAll(m_memo, m_memoData, memoPath()); !s)
            return s;
        const std::uint64_t end = (m_memoData.size() + m_blockSize - 1) / m_blockSize;
        m_nextFreeBlock = std::uint32_t(std::max<std::uint64_t>(m_nextFreeBlock, std::min<std::uint64_t>(end, 0xFFFFFFFFu)));
    }
    return {};
}

Status Table::startEdit()
{
    return m_editing ? Status{} : beginEdit();
}

Status Table::putField(int field, std::string_view bytes)
{
    if (Status s = startEdit(); !s)
        return s;
    const Field &f = m_layout.fields[std::size_t(field)];
    // The bytes must fit the field's width; every caller pads or cuts them to exactly that width.
    std::copy(bytes.begin(), bytes.end(), m_buffer.begin() + f.offset);
    return {};
}

Status Table::replaceInteger(FieldRef field, long value)
{
    const int i = resolve(field);
    if (i < 0 || !m_layout.fields[std::size_t(i)].isNumber())
        return Error{"Not a numeric field of " + dbfPath() + "."};
    const Field &f = m_layout.fields[std::size_t(i)];
    std::string text = std::to_string(value);
    // An integer gets zero decimals: 42 in a field of width 8 with 2 decimals becomes "42.00",
    // padded to "   42.00".
    if (f.decimals > 0)
        text += "." + std::string(std::size_t(f.decimals), '0');
    if (text.size() > std::size_t(f.width))
        return Error{"The number " + std::to_string(value) + " does not fit field " + f.name + "."};
    return putField(i, std::string(std::size_t(f.width) - text.size(), ' ') + text);
}

Status Table::replaceLogical(FieldRef field, bool value)
{
    const int i = resolve(field);
    if (i < 0 || m_layout.fields[std::size_t(i)].type != FieldType::Logical)
        return Error{"Not a logical field of " + dbfPath() + "."};
    return putField(i, value ? "T" : "F");
}

Status Table::replaceText(FieldRef field, std::string_view text)
{
    const int i = resolve(field);
    if (i < 0
        || (m_layout.fields[std::size_t(i)].type != FieldType::Character
            && m_layout.fields[std::size_t(i)].type != FieldType::Date))
        return Error{"Not a character field of " + dbfPath() + "."};
    const std::size_t width = std::size_t(m_layout.fields[std::size_t(i)].width);
    // The text is cut or space-padded to the width. Date fields take it as given, unchecked.
    std::string bytes(text.substr(0, width));
    bytes.resize(width, ' ');
    return putField(i, bytes);
}

Status Table::replaceMemo(FieldRef field, std::string_view text)
{
    const int i = resolve(field);
    if (i < 0 || m_layout.fields[std::size_t(i)].type != FieldType::Memo)
        return Error{"Not a memo field of " + dbfPath() + "."};
    if (Status s = startEdit(); !s)
        return s;
    // The memo text is held until commit and only then written to the memo file.
    m_pendingMemos[i] = std::string(text);
    return {};
}

Status Table::setFieldText(std::string_view fieldName, std::string_view text)
{
    const int i = fieldIndex(fieldName);
    if (i < 0)
        return Error{"No field " + std::string(fieldName) + " in " + dbfPath() + "."};
    const Field &f = m_layout.fields[std::size_t(i)];
    switch (f.type) {
    case FieldType::Memo:
        return replaceMemo(i, text);
    case FieldType::Logical: {
        const std::string_view t = trimmed(text);
        // Only the first character counts: "yes" becomes T, "no" becomes F, and blank stays a
        // space.
        const char c = t.empty() ? ' ' : char(std::toupper(static_cast<unsigned char>(t[0])));
        if (c != 'T' && c != 'F' && c != 'Y' && c != 'N' && c != ' ')
            return Error{"\"" + std::string(text) + "\" is not a logical value."};
        return putField(i, std::string(1, c == 'Y' ? 'T' : c == 'N' ? 'F' : c));
    }
    case FieldType::Numeric:
    case FieldType::Float: {
        const std::string_view t = trimmed(text);
        if (!t.empty() && !isNumberText(t))
            return Error{"\"" + std::string(text) + "\" is not a number."};
        if (t.size() > std::size_t(f.width))
            return Error{"The number " + std::string(t) + " does not fit field " + f.name + "."};
        // Stored as typed and right-aligned, without reformatting decimals: "3.5" in a 6-wide
        // field becomes "   3.5".
        return putField(i, std::string(std::size_t(f.width) - t.size(), ' ') + std::string(t));
    }
    default:
        return replaceText(i, text);
    }
}

Status Table::appendBlank()
{
    if (Status s = ensureWritable(); !s)
        return s;
    if (m_editing) {
        // A pending edit is committed first. If that failed, its error is returned and nothing is
        // appended.
        commitBeforeMove();
        if (!m_lastError)
            return m_lastError;
    }
    if (m_layout.recordCount >= 0x7FFFFFFFu)
        return Error{"The table " + dbfPath() + " is full."};
    // The new record is all spaces, its deletion byte included.
    m_buffer.assign(m_layout.recordLength, ' ');
    m_original.clear();
    m_editing = m_appending = true;
    // A provisional number; commit computes it again after syncing with the file.
    m_recno = m_layout.recordCount + 1;
    m_eof = m_bof = false;
    return {};
}

Status Table::writeMemo(std::string_view text, std::uint32_t &block)
{
    // A memo always goes to fresh blocks, and the header learns of them
    // before a record points there: a process that dies half-way leaves the
    // old memo whole and at worst some unused blocks.
    const std::string bytes = makeMemoBlocks(text, m_blockSize);
    // A 20-character memo with 64-byte blocks at block 8 starts at byte 512, and the next free
    // block becomes 9.
    const std::uint64_t at = std::uint64_t(m_nextFreeBlock) * m_blockSize;
    const std::uint64_t next = m_nextFreeBlock + bytes.size() / m_blockSize;
    if (next > 0xFFFFFFFFu)
        return Error{"The memo file " + memoPath() + " is full."};
    if (Status s = writeAll(m_memo, at, bytes, memoPath()); !s)
        return s;
    MemoHeader header;
    header.nextFree = std::uint32_t(next);
    header.blockSize = m_blockSize;
    // Only the first four header bytes, the next free block, are rewritten, so the stored block
    // size stays as it is.
    if (Status s = writeAll(m_memo, 0, std::string_view(makeMemoHeader(header)).substr(0, 4), memoPath()); !s)
        return s;
    // The memory image is updated as well, so readMemo sees the new memo without reading the file
    // again.
    if (m_memoData.size() < at + bytes.size())
        m_memoData.resize(at + bytes.size(), '\0');
    std::copy(bytes.begin(), bytes.end(), m_memoData.begin() + std::ptrdiff_t(at));
    std::copy_n(makeMemoHeader(header).begin(), 4, m_memoData.begin());
    block = m_nextFreeBlock;
    m_nextFreeBlock = header.nextFree;
    return {};
}

bool Table::memoHolds(const char *reference, int width, std::string_view text) const
{
    Result<std::uint32_t> block = parseMemoReference(std::string_view(reference, std::size_t(width)));
    if (!block)
        return false;
    if (*block == 0)
        return text.empty();
    Result<std::string> current = readMemo(m_memoData.data(), m_memoData.size(), m_blockSize, *block);
    return current && *current == text;
}

Status Table::commit()
{
    if (!m_editing)
        return {};
    if (Status s = ensureWritable(); !s)
        return s;
    if (Status s = syncWithFile(); !s)
        return s;
    // Each pending memo is written to new blocks, and the record's reference in the buffer is
    // pointed at them.
    for (const auto &[field, text] : m_pendingMemos) {
        const Field &f = m_layout.fields[std::size_t(field)];
        if (memoHolds(m_buffer.data() + f.offset, f.width, text))
            continue; // rewriting the same text would only grow the memo file
        std::uint32_t block = 0;
        // Empty text stores block 0, a blank reference. The old memo's blocks are not reused.
        if (!text.empty())
            if (Status s = writeMemo(text, block); !s)
                return s;
        const std::string ref = makeMemoReference(block, f.width);
        std::copy(ref.begin(), ref.end(), m_buffer.begin() + f.offset);
    }
    if (m_layout.shortLastRecord) {
        // Complete the short last record in the file before anything goes
        // after it or into it.
        const std::uint64_t end = m_layout.recordOffset(m_layout.recordCount + 1);
        const std::uint64_t size = std::uint64_t(fileSize(m_dbf));
        if (size < end)
            if (Status s = writeAll(m_dbf, size, std::string(std::size_t(end - size), ' '), dbfPath()); !s)
                return s;
        m_layout.shortLastRecord = false;
    }
    if (m_appending) {
        // Record (with the end-of-file mark) first, count second: an append
        // cut short is simply not counted. It goes after every record,
        // those another program appended meanwhile included.
        m_recno = m_layout.recordCount + 1;
        std::string bytes(m_buffer.begin(), m_buffer.end());
        bytes.push_back(kEndOfFile);
        if (Status s = writeAll(m_dbf, m_layout.recordOffset(m_recno), bytes, dbfPath()); !s)
            return s;
        // Written at byte 1, the header's record count field, after the record itself.
        if (Status s = writeAll(m_dbf, 1, makeCountBytes(m_layout.recordCount + 1), dbfPath()); !s)
            return s;
        m_data.insert(m_data.end(), m_buffer.begin(), m_buffer.end());
        ++m_layout.recordCount;
        markTagsStale(nullptr, m_buffer.data());
    } else if (Status s = writeChangedFields(); !s) {
        return s;
    }
    // Clearing these only on success keeps the edit open after a failed commit, so it can be
    // retried or cancelled.
    m_editing = m_appending = false;
    m_pendingMemos.clear();
    return {};
}

Status Table::writeChangedFields()
{
    // Only the bytes this edit changed go into the record as it is now, so
    // what another writer changed in other fields stays. They reach the file
    // in one write, from the first changed field to the last, so that a
    // process killed during the commit leaves the record all old or all new.
    const std::size_t offset = m_layout.recordOffset(m_recno);
    char *r = m_data.data() + offset;
    std::vector<char> merged(r, r + m_layout.recordLength);
    // `first` starts past the end, so when no field changed, first >= last and nothing is written.
    std::size_t first = merged.size();
    std::size_t last = 0;
    const auto span = [&](std::size_t from, std::size_t width) {
        if (std::equal(m_buffer.begin() + std::ptrdiff_t(from), m_buffer.begin() + std::ptrdiff_t(from + width),
                       m_original.begin() + std::ptrdiff_t(from)))
            return;
        std::copy_n(m_buffer.begin() + std::ptrdiff_t(from), width, merged.begin() + std::ptrdiff_t(from));
        first = std::min(first, from);
        last = std::max(last, from + width);
    };
    // The deletion flag byte is one more span, so a flag changed in the buffer is written too.
    span(0, 1);
    for (const Field &f : m_layout.fields)
        span(std::size_t(f.offset), std::size_t(f.width));
    if (first < last)
        if (Status s = writeAll(m_dbf, offset + first, std::string_view(merged.data() + first, last - first),
                                dbfPath());
            !s)
            return s;
    // Tags are marked against the merged bytes, which include what other writers changed.
    markTagsStale(r, merged.data());
    std::copy(merged.begin(), merged.end(), r);
    return {};
}

void Table::cancelEdit()
{
    // Cancelling an append leaves the position at the end, since that record never existed. Any
    // other cancel keeps the current record.
    const bool appending = m_appending;
    m_editing = m_appending = false;
    m_pendingMemos.clear();
    if (appending)
        setAtEnd();
}

Status Table::setDeletionFlag(char flag)
{
    if (Status s = ensureWritable(); !s)
        return s;
    // A pending edit is committed first, so this flag write does not race it.
    if (Status s = commit(); !s)
        return s;
    if (Status s = syncWithFile(); !s)
        return s;
    if (m_eof || m_recno < 1 || m_recno > m_layout.recordCount)
        return Error{"There is no current record."};
    const std::size_t offset = m_layout.recordOffset(m_recno);
    // Only the single flag byte is written.
    if (Status s = writeAll(m_dbf, offset, std::string(1, flag), dbfPath()); !s)
        return s;
    m_data[offset] = flag;
    return {};
}

Status Table::deleteRecord()
{
    return setDeletionFlag(kRecordDeleted);
}

bool Table::deleted() const
{
    const char *r = currentRecord();
    return r && r[0] == kRecordDeleted;
}

Status Table::undelete()
{
    return setDeletionFlag(kRecordLive);
}

void Table::clearQuery()
{
    m_query.reset();
    m_queryFailed = false;
    m_queryText.clear();
}

Status Table::setQuery(std::string_view expression)
{
    // The trimmed text is kept even when parsing fails, so it can be shown again.
    const std::string_view text = trimmed(expression);
    clearQuery();
    m_queryText = std::string(text);
    if (text.empty())
        return {};
    Result<Expression> parsed = Expression::parse(text, m_layout.fields);
    // Until the query is cleared or replaced, visible() hides every record.
    if (!parsed) {
        m_queryFailed = true;
        return Error{parsed.errorString()};
    }
    m_query = std::move(*parsed);
    return {};
}

std::uint32_t Table::queryCount() const
{
    std::uint32_t n = 0;
    // Counts every visible record in record-number order, applying the deletion setting as well as
    // the query.
    for (std::uint32_t r = 1; r <= m_layout.recordCount; ++r)
        n += visible(r) ? 1 : 0;
    return n;
}

Status Table::zap()
{
    if (Status s = ensureWritable(); !s)
        return s;
    // An open edit is dropped, not committed.
    cancelEdit();
    // The count goes to 0 before the file is cut, so a process stopped in between leaves a header
    // that claims no records.
    if (Status s = writeAll(m_dbf, 1, makeCountBytes(0), dbfPath()); !s)
        return s;
    if (::ftruncate(m_dbf, off_t(m_layout.headerLength)) != 0)
        return systemError("Cannot write", dbfPath());
    if (Status s = writeAll(m_dbf, m_layout.headerLength, std::string(1, kEndOfFile), dbfPath()); !s)
        return s;
    m_layout.recordCount = 0;
    m_data.resize(m_layout.headerLength);
    if (m_memo >= 0) {
        MemoHeader header;
        header.blockSize = m_blockSize;
        // The memo file shrinks to its header alone, with the next free block right after it: 512
        // / 64 = 8.
        header.nextFree = std::uint32_t((kMemoHeaderSize + m_blockSize - 1) / m_blockSize);
        const std::string bytes = makeMemoHeader(header);
        if (Status s = writeAll(m_memo, 0, bytes, memoPath()); !s)
            return s;
        if (::ftruncate(m_memo, off_t(bytes.size())) != 0)
            return systemError("Cannot write", memoPath());
        m_memoData.assign(bytes.begin(), bytes.end());
        m_nextFreeBlock = header.nextFree;
    }
    for (Tag &tag : m_tags)
        tag.stale = true;
    // Both end flags are set, as for an empty table.
    setAtEnd();
    m_bof = true;
    return {};
}

Status Table::lockTable()
{
    if (Status s = ensureWritable(); !s)
        return s;
    // Takes no lock beyond the flock from open. It checks writability and sets m_locked.
    m_locked = true;
    return {};
}

Status Table::lockRecord()
{
    return lockTable();
}

// Locks, starts the edit, runs `change`, then commits on success or cancels on failure. It unlocks
// in every case.
Status changeCurrentRecord(Table &table, const std::function<Status()> &change)
{
    if (Status s = table.lockRecord(); !s)
        return s;
    Status s = table.beginEdit();
    if (s)
        s = change();
    if (s)
        s = table.commit();
    else
        table.cancelEdit();
    table.unlock();
    return s;
}

// A failure in any step cancels the append, so no half-filled record stays open.
Status appendRecord(Table &table, const std::function<Status()> &fill)
{
    Status s = table.appendBlank();
    if (s)
        s = fill();
    if (s)
        s = table.commit();
    if (!s)
        table.cancelEdit();
    return s;
}

} // namespace tarvo::xbase
