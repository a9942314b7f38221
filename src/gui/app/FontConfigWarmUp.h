// Reading the font configuration on a second core while start-up goes on.
#pragma once

#include <thread>

namespace tarvo {

// Fontconfig reads its configuration and font caches on first use, which
// takes longer than anything else before the first paint. This reads them on
// another thread meanwhile (fontconfig's initialisation is thread-safe); the
// thread is joined by wait() or at the latest on destruction.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Before the first text is measured, so that it is not read twice.
    void wait();

private:
    std::thread m_thread;
};

} // namespace tarvo
