// Replacing a file's whole content so that a crash or a full disk never
// leaves it half written: the bytes go to a fresh temporary file beside it,
// which then takes the file's name.
#pragma once

#include <string>
#include <string_view>

namespace parlino {

// Writes `bytes` as the new content of `fileName` and returns 0, or the errno
// of the step that failed (the old file is then untouched and no temporary
// file is left behind). Writing through a symbolic link replaces the file it
// points to (creating it when it is missing); a replaced file keeps its
// access rights, a new one gets the umask's. Anything but a regular file in
// the way (a pipe, a device, a folder) is left alone: EINVAL.
int ReplaceFileContent(const std::string& fileName, std::string_view bytes);

}  // namespace parlino
