// ProgressWindowSink: a core pass's progress shown in the progress window.
#pragma once

#include "core/rules/Progress.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/ProgressWindow.h"

namespace tarvo {

// Shows a core pass's progress in the progress window.
class ProgressWindowSink final : public ProgressSink {
public:
    explicit ProgressWindowSink(ProgressWindow &window) : m_window(window) {}

    void open(const std::string &hint, int total) override
    {
        m_window.openProgress(fromWindows1252(hint), total);
    }
    void step(int position) override { m_window.step(position); }
    void close() override { m_window.closeProgress(); }

private:
    ProgressWindow &m_window;
};

} // namespace tarvo
