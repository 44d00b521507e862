// The entry point of a module image: the session finds the program's WinMain through this
// unmangled name when it starts an instance from the image. It is compiled in C++ without STRICT,
// so that its WinMain is declared with the integer types of the boundary, whatever the program's
// language.
#undef STRICT
#include <windows.h>

extern "C" int win16_image_winmain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow) {
    return WinMain(hInstance, hPrevInstance, lpszCmdLine, nCmdShow);
}
