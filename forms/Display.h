// Whether the programs' windows can be opened: Qt aborts (with a core dump)
// on a display it cannot reach, so each program asks first.
#pragma once

#include <string>

namespace parlino {

// A display is named by the environment, or a platform chosen.
bool CanOpenWindows();
// Whether the window system named by the environment answers; `which` names
// it ("DISPLAY=:0") for the message when it does not.
bool DisplayReachable(std::string& which);

// Both checks; when one fails, says why on the standard error, naming
// `program`, and answers false.
bool DisplayUsable(const char* program);

}  // namespace parlino
