// The barman's dictionary and the ingredient information windows: what they read and show.
#pragma once

#include "core/records/Tables.h"
#include "core/rules/PickLists.h"

#include <optional>
#include <string>
#include <vector>

// The barman's dictionary and the ingredient information windows: what they
// read from BA, DE and ZU, the lines and clipboard texts they show.
namespace tarvo {

class Database;

enum class EntryKind { Term, Garnish };

// Placeholders of terms and garnishes without a picture file of their own.
inline const std::string kTermPlaceholder = "BD.BMP";
inline const std::string kGarnishPlaceholder = "DD.BMP";
inline const std::string kClipboardMessage = "The text has been copied to the clipboard.";

// The picture of a term or garnish: picDir + "EXTRA/" + bild + ".JPG" when
// that file exists (letter case of the name ignored), else BD.BMP (terms) or
// DD.BMP (garnishes) in the data directory. Directories end in '/'.
std::string EntryPicturePath(EntryKind kind, const std::string &bild, const std::string &picDir,
                             const std::string &dataDir);

// An ingredient's alcohol: the stored ALKOHOL text + " pr." in proof, or
// its number halved (remainder dropped) + "%" in percent.
std::string AlcoholLine(const std::string &alkoholText, bool percent);

// Heading, an empty line, the text; lines end in LF (WithLf).
std::string EntryClipboardText(const std::string &heading, const std::string &text);
// Name, a blank, the alcohol line, an empty line, the comment.
std::string IngredientClipboardText(const std::string &name, const std::string &alcoholLine,
                                    const std::string &comment);

struct IngredientInfo {
    int code = 0;
    std::string name;
    std::string alkoholText; // ALKOHOL as stored, trimmed
    std::string comment;     // KOMMENTAR; "" when blank
};

// BA or DE record `record` (its name trimmed, its text "" when blank);
// nullopt for a record that does not exist or is deleted.
std::optional<Entry> ReadEntry(Database &db, EntryKind kind, int record);
// The ingredient with this code; nullopt when ZU has none.
std::optional<IngredientInfo> ReadIngredientInfo(Database &db, int code);

// The ingredients of recipe `record` for the information list: name and
// code, in slot order; codes without an ingredient are left out. Empty for
// a recipe that does not exist.
std::vector<PickEntry> RecipeIngredientEntries(Database &db, int record);

} // namespace tarvo
