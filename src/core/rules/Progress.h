// ProgressSink: what a long pass over a table reports to the progress window.
#pragma once

#include <string>

namespace tarvo {

// What a long pass over a table reports to the progress window: opened
// once with a hint and the number of records, stepped with each record
// number (or list index), closed at the end. The window decides how often
// the meter moves.
class ProgressSink {
public:
    virtual void open(const std::string &hint, int total) = 0;
    virtual void step(int position) = 0;
    virtual void close() = 0;

protected:
    ~ProgressSink() = default;
};

} // namespace tarvo
