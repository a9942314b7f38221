// The File menu's commands that export recipes to and import them from exchange files.
#pragma once

#include "gui/mainwindow/CommandHost.h"

#include <QStringList>

#include <functional>

namespace tarvo {

// A file the user picked in an open or save dialog; `filter` is the index of
// the chosen filter among those offered. An empty path means cancelled.
struct FileChoice {
    QString path;
    int filter = 0;
};
using FileChooser = std::function<FileChoice(bool save, const QString &caption, const QStringList &filters)>;

// Adds "Export recipes..." (the listed or all recipes as JSON, CSV or
// Markdown, by the save dialog's filter) and "Import recipes..." (JSON or
// CSV). The import runs on the program's own tables: it closes them, lets
// the core import all or nothing, opens them again and refreshes the pick
// lists and the recipe list.
class ExchangeCommands {
public:
    explicit ExchangeCommands(const CommandHost &host);

    void exportRecipes();
    void importRecipes();
    // Picks files instead of the file dialog (tests); empty: the dialog.
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    FileChoice chooseFile(bool save, const QString &caption, const QStringList &filters);
    bool reopenTables();

    CommandHost m_host;
    FileChooser m_chooser;
};

} // namespace tarvo
