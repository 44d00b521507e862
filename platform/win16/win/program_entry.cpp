// The entry point of a program's executable, linked into every program (wincc's too): the
// start-up, with the program's module descriptor and WinMain. It is compiled in C++ without
// STRICT, so that its WinMain is declared with the integer types of the boundary, whatever the
// program's language.
#undef STRICT
#include <windows.h>

#include "startup.h"

extern const win16::ModuleDescriptor win16_module;

int main(int argc, char** argv) { return win16_start_program(argc, argv, win16_module, &WinMain); }

// Sanitized builds: the desktop's own libraries (D-Bus, Xlib, SDL) keep memory for the life of
// the process, which is not the session's to free. The sanitizer asks the executable for this
// list by name (a shared object's answer comes after the sanitizer's own) ...
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
}
// ... and says nothing of them at the end, where the exit status and standard error are the session's.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
