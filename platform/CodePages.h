// The resident pages of a program file's machine code. Code pages are clean
// copies of the file: the kernel can drop them from the process and bring
// them back from its file cache at the next call (a minor fault), so a
// program that has finished a large piece of work need not keep holding the
// code only that work ran.
#pragma once

#include <cstdint>
#include <span>

namespace parlino::platform {

// Resident kB of the executable (r-x) mappings of the file that holds
// `address` (a function of the program or of a loaded library); 0 when the
// address lies in no mapped file.
int64_t ResidentCodeKb(const void* address);

// Drops the resident pages of the executable mappings of the files that hold
// the given addresses, and returns the kB they held. Only read-only code
// mappings with no page of their own (no breakpoint written by a debugger)
// are dropped; data and relocated read-only data are never touched.
int64_t ReleaseCodePages(std::span<const void* const> addresses);

}  // namespace parlino::platform
