// The print job: the chosen recipes turned into records of the print table K_D.DBF.
#pragma once

#include "core/Result.h"
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/printing/PrintSettings.h"
#include "core/records/Tables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The print job: turns the chosen recipes into the records of the print
// table K_D.DBF, which the reports and the text export then read.
namespace tarvo {
class Database;
class ProgressSink;
} // namespace tarvo

namespace tarvo::printing {

// Shown while a job of more than kProgressThreshold recipes runs.
inline const std::string kProgressHint = "Processing printout...";
constexpr std::size_t kProgressThreshold = 10;

inline const std::string kCommentHeading = "\r\n\r\nComment: \r\n";

struct PrintJobContext {
    Database &db;
    const CategoryLists &lists;
    const Options &options;
};

// Progress of a long job: the sink is opened only for more than
// kProgressThreshold recipes; cancelRequested is asked before every recipe.
struct JobProgress {
    ProgressSink *sink = nullptr;
    std::function<bool()> cancelRequested;
};

struct PrintJobResult {
    // The print table as read back after the job, in selection order.
    std::vector<PrintRecord> records;
    bool cancelled = false;
};

// Rebuilds K_D.DBF from the recipes (RE record numbers, in order; a number
// may repeat) and reads it back. In read-only mode the table is built in a
// scratch directory that is removed afterwards, so nothing in the data
// directory changes. A cancelled job returns the records made so far with
// `cancelled` set; the table is closed in every case.
Result<PrintJobResult> RunPrintJob(const PrintJobContext &context, const std::vector<std::uint32_t> &recipes,
                                   const PrintSettings &settings, const JobProgress &progress = {});

} // namespace tarvo::printing
