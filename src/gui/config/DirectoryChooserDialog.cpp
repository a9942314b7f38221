// The folder chooser of the backup and restore commands.
#include "gui/config/DirectoryChooserDialog.h"

#include "core/backup/BackupSet.h"
#include "core/quantity/Quantity.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/dialogs/FormControls.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

namespace tarvo {

// Builds the prompt label, a read-only tree of folders and drives, and the OK and Cancel buttons.
// The tree starts with the home folder selected and kept in view.
DirectoryChooserDialog::DirectoryChooserDialog(Mode mode, const std::string &dataDir, MessageDialog &messages,
                                               DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_mode(mode)
    , m_dataDir(dataDir)
    , m_messages(messages)
{
    const bool backup = mode == Mode::Backup;
    setObjectName(QStringLiteral("TImportDialog"));
    setWindowTitle(backup ? QStringLiteral("Backup data") : QStringLiteral("Restore data"));
    setHelpContext(backup ? 2050 : 2040);
    setClientSize(392, 380); // the frame's right rail takes 32 pixels

    auto *label = new QLabel(backup ? QStringLiteral("Please specify the directory for the backup files.")
                                    : QStringLiteral("Please specify the directory containing the saved files."),
                             this);
    label->setObjectName(QStringLiteral("DasLabel"));
    label->setGeometry(16, 32, 340, 20);

    m_model = new QFileSystemModel(this);
    // Only directories and drives are listed, with no "." or "..". Any index the user can make
    // current is therefore a folder.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    // The model begins reading at the file-system root, so the tree covers every drive and folder,
    // not just the home folder's branch.
    m_model->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("dirtree"));
    m_tree->setModel(m_model);
    // QFileSystemModel also has size, type and date columns. Hiding every column after the first
    // leaves only the folder names.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->header()->hide();
    m_tree->setGeometry(16, 56, 340, 278);
    // The model reads folders in the background: rows arriving later push
    // the chosen folder out of sight, so every change of the rows scrolls to
    // it again until the user moves in the tree.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &DirectoryChooserDialog::keepChosenInSight);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &DirectoryChooserDialog::keepChosenInSight);
    // Pressing an item or working the scroll bar counts as the user moving in the tree. Either one
    // ends the automatic scrolling.
    connect(m_tree, &QAbstractItemView::pressed, this, [this] { m_followChosen = false; });
    connect(m_tree->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_followChosen = false; });
    // The starting selection is made before currentChanged is connected. Otherwise the
    // setCurrentIndex inside selectFolder would clear m_followChosen straight away, and the home
    // folder would drift out of sight as rows load.
    selectFolder(QDir::homePath());
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { m_followChosen = false; });

    QPushButton *ok = addOkButton(QRect(190, 344, 80, 25));
    // Drops every connection from the button to this dialog. A click then reaches only okClicked,
    // which accepts only once the chosen folder passes its check.
    disconnect(ok, nullptr, this, nullptr);
    connect(ok, &QPushButton::clicked, this, &DirectoryChooserDialog::okClicked);
    formCancelButton(this, "AbbrechenButton", QRect(276, 344, 80, 25));
}

void DirectoryChooserDialog::selectFolder(const QString &path)
{
    const QModelIndex index = m_model->index(path);
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    m_tree->expand(index);
    // Set last, so that the row changes caused by expand and scrollTo above still trigger a scroll
    // back to the folder.
    m_followChosen = true;
}

void DirectoryChooserDialog::keepChosenInSight()
{
    // The scroll is put off to the next pass of the event loop, after the view has taken in the
    // new rows. The flag is tested again then, because the user may have pressed the tree in
    // between.
    if (m_followChosen)
        QTimer::singleShot(0, this, [this] {
            if (m_followChosen)
                m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
}

std::string DirectoryChooserDialog::chosenDirectory() const
{
    const QModelIndex index = m_tree->currentIndex();
    // Nothing current gives an empty path. The check functions in okClicked then receive that
    // empty string.
    if (!index.isValid())
        return {};
    return WithSlash(m_model->filePath(index).toStdString());
}

void DirectoryChooserDialog::okClicked()
{
    const std::string dir = chosenDirectory();
    // The check returns a message. An empty message means the folder is accepted.
    const std::string refusal = m_mode == Mode::Backup ? backup::refuseBackupTarget(dir, m_dataDir)
                                                       : backup::refuseRestoreSource(dir);
    if (refusal.empty()) {
        accept();
        return;
    }
    // The dialog stays open on a refusal. The second argument is 2 when the message holds a
    // carriage return and 1 otherwise.
    m_messages.inform(QString::fromStdString(refusal), refusal.find('\r') == std::string::npos ? 1 : 2);
}

} // namespace tarvo
