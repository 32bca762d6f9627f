// Stands in for the shell's start of a program with parameters: runs a program
// with an argument list (never through a shell), either detached from the
// caller or waited for with its output captured.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace parlino::platform {

// How a request to start a program, or to hand a file to one, ended.
enum class StartStatus {
  Started,         // the program runs; the caller does not wait for it
  ProgramMissing,  // the program to start is not there or not executable
  FileMissing,     // the file to hand over does not exist
  RefusedProgram,  // the file is itself a program and is not started this way
  Failed,          // the system refused to start it; `error` holds errno
  EndedFailing,    // it ran and ended at once with a failure; `error` holds its exit status
};

struct StartResult {
  StartStatus status = StartStatus::Failed;
  int error = 0;

  bool Started() const { return status == StartStatus::Started; }
};

// The absolute path of `name`: `name` itself when it holds a "/" (it must
// then be absolute), else the first executable regular file of that name in
// the absolute folders of $PATH (/usr/local/bin:/usr/bin:/bin without one).
// Empty when there is none. The current folder is never searched.
std::string FindProgram(const std::string& name);

// Starts `program` (see FindProgram) with `arguments` as argv[1...], in a
// session of its own, with standard input from /dev/null and none of the
// caller's other open files. Returns once the program has been executed (or
// failed to be): it never waits for the program to end and leaves no zombie.
//
// With `watchMs` above 0 the program is watched that long: a program that
// ends within it with a status other than 0 (a desktop handler that found
// nothing to hand the request to) is EndedFailing; one that ends well or
// still runs then is Started.
StartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                         int watchMs = 0);

// How a program that was waited for ended. `status` is Started when it ran;
// its exit code is then in `exitStatus` (-1 when a signal ended it or it was
// stopped at the time limit, which sets `timedOut`, or at the caller's
// request, which sets `cancelled`).
struct RunResult {
  StartStatus status = StartStatus::Failed;
  int error = 0;
  int exitStatus = -1;
  bool timedOut = false;
  bool cancelled = false;
  std::string output;     // standard output, up to the cap
  std::string errorText;  // standard error, up to the cap

  bool Succeeded() const { return status == StartStatus::Started && exitStatus == 0 && !timedOut; }
};

// Runs `program` (see FindProgram) with `arguments`, standard input from
// /dev/null and none of the caller's other open files, and waits for it to
// end. Its output and error text are kept up to `outputCap` bytes each (the
// rest is read and dropped, so the program never blocks on a full pipe).
// After `timeLimitMs` milliseconds the program and its children are killed.
// While it waits, `keepWaiting` (when given) is called every few dozen
// milliseconds, on the caller's thread, so that a window can go on with its
// events; once it answers false the program and its children are killed.
using KeepWaiting = std::function<bool()>;
RunResult RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                            int timeLimitMs = 60000, std::size_t outputCap = 64 * 1024,
                            const KeepWaiting& keepWaiting = {});

}  // namespace parlino::platform
