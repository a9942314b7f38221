#pragma once

// The font dialog of the print dialog's "&Header" and "&Text" commands.

#include "core/printing/PrintSettings.h"
#include "gui/dialogs/SkinnedDialog.h"

class QLabel;
class QListWidget;

namespace tarvo {

// "Font": a print font's name and size, with a preview. Made for one use.
class PrintFontDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PrintFontDialog(DialogEnvironment &env, const printing::PrintFont &font, QWidget *parent = nullptr);

    // The font chosen (the one given when nothing was chosen).
    printing::PrintFont font() const;

private:
    void updatePreview();

    QListWidget *m_names;
    QListWidget *m_sizes;
    QLabel *m_preview;
};

} // namespace tarvo
