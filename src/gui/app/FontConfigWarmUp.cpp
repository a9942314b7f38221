// Reading the font configuration on a second core while start-up goes on.
#include "gui/app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace tarvo {

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] { (void)FcInit(); }) // a failure shows again, and is handled, where Qt reads the fonts
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace tarvo
