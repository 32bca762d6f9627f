// Stands in for the shell's "print" verb: hands a file to the print system
// (lp, to the default printer) with an argument list.
#pragma once

#include <string>

#include "platform/ProcessStart.h"

namespace parlino::platform {

// Queues the file `path` (UTF-8; made absolute first) on the default
// printer and waits for lp, which ends once the job is queued (or refused:
// then its exit status is not 0 and its error text says why). FileMissing
// when it is not a regular file, ProgramMissing when lp is not installed.
// `keepWaiting` is asked meanwhile (see RunProgramAndWait).
RunResult PrintWithPrintSystem(const std::string& path, const KeepWaiting& keepWaiting = {});

}  // namespace parlino::platform
