// The entry point of a program's executable, linked into every program (wincc's too): the
// start-up, with the program's module descriptor and WinMain. It is compiled in C++ without
// STRICT, so that its WinMain is declared with the integer types of the boundary, whatever the
// program's language.
#undef STRICT
#include <windows.h>

#include "startup.h"

extern const win16::ModuleDescriptor win16_module;

int main(int argc, char** argv) { return win16_start_program(argc, argv, win16_module, &WinMain); }
