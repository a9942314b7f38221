// Adding, saving and deleting garnishes in DE, and the garnish dialogs' messages.
#include "core/maintenance/Garnishes.h"

#include "core/maintenance/EditedName.h"
#include "core/records/Database.h"
#include "core/text/LineEnds.h"

namespace tarvo {

namespace {

// The name is trimmed and cut to 30 characters and the description gets CR LF line breaks; bild is
// passed through, empty for a new garnish and the stored value on a save.
Entry garnishEntry(const std::string &name, const std::string &description, std::string bild)
{
    return {EditedName(name, kRecordNameLength), WithCrLf(description), std::move(bild)};
}

bool goLive(xbase::Table &table, int record)
{
    // A record number of 0 or below is rejected before the unsigned cast, and a deleted record
    // counts as gone.
    return record > 0 && table.go(static_cast<std::uint32_t>(record)) && !table.deleted();
}

} // namespace

Result<int> AddGarnish(Database &db, const std::string &name, const std::string &description)
{
    if (db.readOnly())
        return Error{"The garnishes are open read-only; nothing was saved."};
    EntryTable &de = db.garnishes();
    xbase::Table &table = de.table();
    std::uint32_t reuse = 0;
    // The loop condition stops at the first deleted record, so the lowest deleted number is
    // reused.
    for (std::uint32_t recno = 1; recno <= table.recordCount() && !reuse; ++recno)
        if (table.go(recno) && table.deleted())
            reuse = recno;
    const Entry entry = garnishEntry(name, description, {});
    if (reuse) {
        table.go(reuse);
        // The write and the undelete each report their own failure, and each is turned into an
        // Error because the function returns Result<int>.
        if (Status s = xbase::changeCurrentRecord(table, [&] { return de.write(entry); }); !s)
            return Error{s.errorString()};
        if (Status s = table.undelete(); !s)
            return Error{s.errorString()};
        return static_cast<int>(reuse);
    }
    if (Status s = xbase::appendRecord(table, [&] { return de.write(entry); }); !s)
        return Error{s.errorString()};
    // After appendRecord the new record is current, so recNo gives the number recipes will refer
    // to.
    return static_cast<int>(table.recNo());
}

Status SaveGarnish(Database &db, int record, const std::string &name, const std::string &description)
{
    if (db.readOnly())
        return Error{"The garnishes are open read-only; nothing was saved."};
    EntryTable &de = db.garnishes();
    if (!goLive(de.table(), record))
        return Error{"The garnish to be saved no longer exists."};
    // bild is read after goLive has positioned the table, so a save keeps the stored value.
    const Entry entry = garnishEntry(name, description, de.bild());
    return xbase::changeCurrentRecord(de.table(), [&] { return de.write(entry); });
}

std::string GarnishDescription(Database &db, int record)
{
    EntryTable &de = db.garnishes();
    return goLive(de.table(), record) ? WithLf(de.text()) : std::string();
}

Status DeleteGarnish(Database &db, int record)
{
    xbase::Table &table = db.garnishes().table();
    if (!goLive(table, record))
        return Error{"The garnish to be deleted no longer exists."};
    // The record is only marked deleted, which leaves its number free for AddGarnish to reuse.
    return table.deleteRecord();
}

std::string GarnishInUseMessage(int usage)
{
    return "This garnish cannot be deleted as " + std::to_string(usage) + " recipes use it.";
}

std::string GarnishEditQuestion(int usage)
{
    return std::to_string(usage) + " recipes are using this garnish.\rDo you want to save your changes?";
}

} // namespace tarvo
