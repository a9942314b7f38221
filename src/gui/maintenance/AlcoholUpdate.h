// Rewriting every recipe's alcohol content under the progress window.
#pragma once

#include "core/Result.h"

namespace tarvo {

struct AppContext;
class ProgressWindow;

// Rewrites the alcohol content of every recipe under the progress window,
// after an ingredient's alcohol content or measure changed. No question,
// no cancel; a failure is returned for the caller to report.
Status runAlcoholUpdate(AppContext &ctx, ProgressWindow &progress);

} // namespace tarvo
