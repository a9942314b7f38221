// The progress window of long table passes, opened, stepped and closed by the caller.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

class QLabel;

namespace tarvo {

class SegmentMeter;

// The progress window of long table passes. It never blocks: the caller
// opens it, steps it from its own loop and closes it.
class ProgressWindow : public SkinnedDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(DialogEnvironment &env, QWidget *parent = nullptr);

    // Wait cursor on, hint shown, meter reset for `total` records, window shown.
    void openProgress(const QString &hint, int total);
    // Call for each record number (or item index of a list walk); moves the
    // meter every total/20 records.
    void step(int position);
    // Default cursor back, window hidden.
    void closeProgress();

    int stepSize() const { return m_step; }
    int meterValue() const;
    int meterMaximum() const;
    QLabel *hintLabel() const { return m_hint; }

private:
    QLabel *m_hint;
    SegmentMeter *m_meter;
    int m_step = 0;
    bool m_cursorSet = false;
};

} // namespace tarvo
