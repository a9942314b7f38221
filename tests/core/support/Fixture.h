// A file under tests/data, read whole.
#pragma once

#include "TempDir.h"

#include <string>

namespace tarvo::testing {

// A file under tests/data, read whole.
inline std::string fixture(const std::string &relative)
{
    return TempDir::read(std::string(TARVO_TEST_DATA_DIR) + "/" + relative);
}

} // namespace tarvo::testing
