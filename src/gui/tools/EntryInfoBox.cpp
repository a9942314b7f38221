// The small window for one dictionary term or one garnish.
#include "gui/tools/EntryInfoBox.h"

#include "core/app/Directories.h"
#include "core/records/Database.h"

#include <QLabel>
#include <QPushButton>

namespace tarvo {

EntryInfoBox::EntryInfoBox(Database &database, const DirectorySet &dirs, DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_dirs(dirs)
{
    setObjectName(QStringLiteral("Lexinfodialog"));
    useFormFont();
    setClientSize(440, 290);

    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setObjectName(QStringLiteral("Image"));
    m_pictureLabel->setGeometry(16, 33, 160, 120);
    m_pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nameLabel = makeHeading(this, "Namelabel");
    m_nameLabel->setGeometry(188, 33, 212, 120);
    m_textMemo = new InfoMemo(this);
    m_textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    m_textMemo->setGeometry(16, 161, 384, 84);
    m_okButton = addOkButton(QRect(325, 252, 75, 25));
    m_textMemo->setFocusTarget(m_okButton);
    m_textMemo->measureCapacity();
    m_view = EntryInfoView(m_pictureLabel, m_nameLabel, m_textMemo);
}

void EntryInfoBox::load(EntryKind kind, int record)
{
    setWindowTitle(kind == EntryKind::Term ? QStringLiteral("Barman's Dictionary") : QStringLiteral("Garnish"));
    const std::optional<Entry> entry = ReadEntry(m_database, kind, record);
    m_view.show(entry ? entry->name : std::string(), entry ? entry->text : std::string(),
                EntryPicturePath(kind, entry ? entry->bild : std::string(), m_dirs.pic, m_dirs.data));
    m_okButton->setFocus(Qt::OtherFocusReason);
}

} // namespace tarvo
