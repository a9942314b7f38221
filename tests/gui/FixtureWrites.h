// Writes that a test fixture relies on: a failure ends the run with its reason.
#pragma once

#include "core/Result.h"
#include "core/xbase/Table.h"

#include <QtGlobal>

#include <functional>

inline void must(const tarvo::Status &status)
{
    if (!status)
        qFatal("a fixture write failed: %s", status.errorString().c_str());
}

// A record appended, filled by `fill` and committed, as a unit.
inline void mustAppend(tarvo::xbase::Table &table, const std::function<tarvo::Status()> &fill)
{
    must(tarvo::xbase::appendRecord(table, fill));
}
