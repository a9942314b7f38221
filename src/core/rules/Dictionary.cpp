// Reading dictionary terms, garnishes and ingredient details, and their clipboard texts.
#include "core/rules/Dictionary.h"

#include "core/fs/FindFile.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/text/LineEnds.h"

namespace tarvo {

std::string EntryPicturePath(EntryKind kind, const std::string &bild, const std::string &picDir,
                             const std::string &dataDir)
{
    // The name is a file name, never a path into another folder.
    if (!bild.empty() && bild.find('/') == std::string::npos)
        if (std::optional<std::string> path = findFileIgnoringCase(picDir + "EXTRA", bild + ".JPG"))
            return *path;
    // Used when bild is empty, contains a '/', or no matching picture file is found.
    return dataDir + (kind == EntryKind::Term ? kTermPlaceholder : kGarnishPlaceholder);
}

// In proof mode, the stored text is shown unchanged. Only percent mode parses it as a number.
std::string AlcoholLine(const std::string &alkoholText, bool percent)
{
    if (!percent)
        return alkoholText + " pr.";
    // Read as the table reads numbers: leading blanks, sign, digits; else 0.
    long proof = 0;
    std::size_t i = alkoholText.find_first_not_of(' ');
    bool negative = false;
    if (i != std::string::npos && (alkoholText[i] == '-' || alkoholText[i] == '+'))
        negative = alkoholText[i++] == '-';
    // Digits stop at the first non-digit. They also stop once the value reaches 100000000, which
    // keeps long from overflowing. For example, " 80" gives 80 and then "40%", "-7" gives -7 / 2 =
    // -3 and then "-3%", and "abc" gives "0%".
    for (; i < alkoholText.size() && alkoholText[i] >= '0' && alkoholText[i] <= '9' && proof < 100000000; ++i)
        proof = proof * 10 + (alkoholText[i] - '0');
    return std::to_string((negative ? -proof : proof) / 2) + "%";
}

std::string EntryClipboardText(const std::string &heading, const std::string &text)
{
    // Heading and text are joined with LF first. WithLf then sets the line ends of the whole text.
    return WithLf(heading + "\n\n" + text);
}

std::string IngredientClipboardText(const std::string &name, const std::string &alcoholLine,
                                    const std::string &comment)
{
    return WithLf(name + " " + alcoholLine + "\n\n" + comment);
}

std::optional<Entry> ReadEntry(Database &db, EntryKind kind, int record)
{
    EntryTable &table = kind == EntryKind::Term ? db.dictionary() : db.garnishes();
    // Record 0 or below, a record go() cannot reach, or a deleted record gives nullopt. Otherwise
    // go() has made it the current record, so read() reads that record.
    if (record <= 0 || !table.table().go(static_cast<std::uint32_t>(record)) || table.table().deleted())
        return std::nullopt;
    return table.read();
}

std::optional<IngredientInfo> ReadIngredientInfo(Database &db, int code)
{
    IngredientTable &zu = db.ingredients();
    // A successful seek makes the found ingredient ZU's current record. All the fields below come
    // from it.
    if (!zu.seekCode(code))
        return std::nullopt;
    IngredientInfo info;
    info.code = code;
    info.name = zu.name();
    // The raw trimmed text is read instead of alkohol(), so that AlcoholLine can show ALKOHOL as
    // stored in proof mode.
    info.alkoholText = zu.table().getTrimmed(zu::ALKOHOL);
    info.comment = zu.kommentar();
    return info;
}

std::vector<PickEntry> RecipeIngredientEntries(Database &db, int record)
{
    RecipeTable &re = db.recipes();
    // A deleted recipe is not rejected here, unlike in ReadEntry.
    if (record <= 0 || !re.table().go(static_cast<std::uint32_t>(record)))
        return {};
    IngredientTable &zu = db.ingredients();
    std::vector<PickEntry> entries;
    // Each seek moves ZU's current record. A code that appears in two slots is listed twice.
    for (const IngredientSlot &slot : DecodeIngredients(re.z(), re.zmenge()))
        if (zu.seekCode(slot.code))
            entries.push_back({zu.name(), slot.code});
    return entries;
}

} // namespace tarvo
