// The folder chooser of the backup and restore commands.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

#include <string>

class QFileSystemModel;
class QTreeView;

namespace tarvo {

class MessageDialog;

// "Backup data" / "Restore data": a tree of the file system with the home
// folder selected. OK checks the chosen folder (backup: not the root, not the
// data directory, no program folder; restore: it holds a backup set) and
// keeps the chooser open with a message when it is refused.
class DirectoryChooserDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum class Mode { Backup, Restore };

    DirectoryChooserDialog(Mode mode, const std::string &dataDir, MessageDialog &messages, DialogEnvironment &env,
                           QWidget *parent = nullptr);

    // Selects a folder in the tree (the start is the home folder).
    void selectFolder(const QString &path);
    // The chosen folder with a trailing '/', its letters' case kept; empty
    // when nothing is selected.
    std::string chosenDirectory() const;

private:
    void okClicked();
    // Scrolls to the chosen folder, unless the user has moved in the tree.
    void keepChosenInSight();

    Mode m_mode;
    std::string m_dataDir;
    MessageDialog &m_messages;
    QFileSystemModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    bool m_followChosen = true;
};

} // namespace tarvo
