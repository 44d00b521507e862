// The start-up of every Windows program and `win`'s launcher, which the session's shared object
// holds: a program's executable calls the start-up from its main (program_entry.cpp) with what it
// carries of itself, and win's main (win_main.cpp) calls the launcher.
#pragma once

#include <windows.h>

#include "options.h"

#include <string>

namespace win16 {
struct ModuleDescriptor;
}

// Plays the part of the build environment's start-up code and of Windows itself starting a
// program: started by `win`, it sets up the session the options ask for and calls `winmain`;
// started any other way, it runs the MS-DOS stub. The result is the exit status.
// (`winmain` takes the handles as the integers they are at the boundary, with STRICT or without.)
int win16_start_program(int argc, char** argv, const win16::ModuleDescriptor& module, int (*winmain)(WORD, WORD, LPSTR, int));

// The same session in the caller's process (win's), the first program started from a fresh copy
// of the module image that the executable at `path` carries, as the program's own start-up would
// run it once `win` had started it with `options`. The result is the exit status.
int win16_run_session(const win16::SessionOptions& options, const std::string& path);

// `win`'s main: checks the options and the programs, then runs the session here or starts the
// program (which then calls win16_start_program). The result is the exit status.
int win16_launch(int argc, char** argv);
