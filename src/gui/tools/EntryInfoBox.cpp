// The small window for one dictionary term or one garnish.
#include "gui/tools/EntryInfoBox.h"

#include "core/app/Directories.h"
#include "core/records/Database.h"

#include <QPushButton>

namespace tarvo {

// This window has no list, so focus entering the memo goes on to the OK button; capacity is
// measured after EntryInfoView has set the memo's geometry.
EntryInfoBox::EntryInfoBox(Database &database, const DirectorySet &dirs, DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_dirs(dirs)
{
    setObjectName(QStringLiteral("Lexinfodialog"));
    setClientSize(440, 290);

    m_view = EntryInfoView(this, QRect(16, 33, 384, 212), "Image", "Namelabel", "Ausgabememo");
    m_okButton = addOkButton(QRect(325, 252, 75, 25));
    m_view.memo()->setFocusTarget(m_okButton);
    m_view.memo()->measureCapacity();
}

// Any kind other than Term gets the caption "Garnish". Unlike the dictionary, the heading is the
// record's own name; a missing record shows empty name and text. Focus is put on OK last, after
// filling.
void EntryInfoBox::load(EntryKind kind, int record)
{
    setWindowTitle(kind == EntryKind::Term ? QStringLiteral("Barman's Dictionary") : QStringLiteral("Garnish"));
    const std::optional<Entry> entry = ReadEntry(m_database, kind, record);
    m_view.show(entry ? entry->name : std::string(), entry ? entry->text : std::string(),
                EntryPicturePath(kind, entry ? entry->bild : std::string(), m_dirs.pic, m_dirs.data));
    m_okButton->setFocus(Qt::OtherFocusReason);
}

} // namespace tarvo
