// Setting up a session from `win`'s options: the screen, the failures to inject, the printer; and
// the interactive session on the desktop.
#pragma once

#include "input.h"
#include "options.h"

#include <memory>
#include <string>

namespace win16 {

void configure_session(const SessionOptions& options);

// Whether the environment names a desktop display that a session could be shown on.
bool desktop_named();

// The interactive session: the screen in a desktop window titled for `program`, the person's
// mouse and keyboard as input. Closing the window ends the session as the end of a Windows
// session does, and the process with exit status 0 (the program may refuse, and runs on). Null,
// with the reason in `why`, when no desktop display can be had.
std::unique_ptr<InputSource> open_desktop_session(const std::string& program, std::string& why);

}  // namespace win16
