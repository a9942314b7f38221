// The small window for one dictionary term or one garnish.
#include "gui/tools/EntryInfoBox.h"

#include "gui/app/AppContext.h"

#include <QLabel>
#include <QPushButton>

namespace tarvo {

EntryInfoBox::EntryInfoBox(AppContext &ctx, QWidget *parent)
    : SkinnedDialog(ctx.dialogs, parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("Lexinfodialog"));
    useFormFont();
    setClientSize(440, 290);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("Image"));
    pictureLabel->setGeometry(16, 33, 160, 120);
    pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameLabel = makeHeading(this, "Namelabel");
    nameLabel->setGeometry(188, 33, 212, 120);
    textMemo = new InfoMemo(this);
    textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    textMemo->setGeometry(16, 161, 384, 84);
    okButton = addOkButton(QRect(325, 252, 75, 25));
    textMemo->setFocusTarget(okButton);
    textMemo->measureCapacity();
    m_view = EntryInfoView(pictureLabel, nameLabel, textMemo);
}

void EntryInfoBox::load(EntryKind kind, int record)
{
    setWindowTitle(kind == EntryKind::Term ? QStringLiteral("Barman's Dictionary") : QStringLiteral("Garnish"));
    const std::optional<Entry> entry = ReadEntry(m_ctx.database, kind, record);
    m_view.show(entry ? entry->name : std::string(), entry ? entry->text : std::string(),
                EntryPicturePath(kind, entry ? entry->bild : std::string(), m_ctx.dirs.pic, m_ctx.dirs.data));
    okButton->setFocus(Qt::OtherFocusReason);
}

} // namespace tarvo
