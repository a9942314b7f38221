/*
 * Shows one bar lexicon or garnish entry, with its picture, name and text, in a modal window. The
 * constructor lays out the picture label, heading and memo and hands them to an EntryInfoView.
 * load() reads the record and passes its name, text and picture path to that view, and showEntry()
 * runs load() before exec().
 */
#include "gui/tools/lexinfo.h"

#include "gui/app/AppContext.h"

#include <QLabel>
#include <QPushButton>

namespace tarvo {

TLexinfodialog::TLexinfodialog(AppContext &ctx, QWidget *parent)
    : TOwnFenster(ctx.dialogs, parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("Lexinfodialog"));
    useFormFont();
    setClientSize(440, 290);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(16, 33, 160, 120);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Namelabel = makeHeading(this, "Namelabel");
    Namelabel->setGeometry(188, 33, 212, 120);
    Ausgabememo = new InfoMemo(this);
    Ausgabememo->setObjectName(QStringLiteral("Ausgabememo"));
    Ausgabememo->setGeometry(16, 161, 384, 84);
    OkButton = addOkButton(QRect(325, 252, 75, 25));
    Ausgabememo->setFocusTarget(OkButton);
    Ausgabememo->measureCapacity();
    m_view = EntryInfoView(Image, Namelabel, Ausgabememo);
}

void TLexinfodialog::load(EntryKind kind, int record)
{
    // Only the title tells the two kinds apart here: any kind other than Term gets "Garnish".
    setWindowTitle(kind == EntryKind::Term ? QStringLiteral("Barlexikon") : QStringLiteral("Garnish"));
    const std::optional<Entry> entry = ReadEntry(m_ctx.database, kind, record);
    // A record that cannot be read still goes through m_view.show, with empty strings for the
    // name, the text and the picture name.
    m_view.show(entry ? entry->name : std::string(), entry ? entry->text : std::string(),
                EntryPicturePath(kind, entry ? entry->bild : std::string(), m_ctx.dirs.pic, m_ctx.dirs.data));
}

int TLexinfodialog::showEntry(EntryKind kind, int record)
{
    load(kind, record);
    OkButton->setFocus(Qt::OtherFocusReason);
    return exec();
}

} // namespace tarvo
