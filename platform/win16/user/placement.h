// Where a window goes when its program leaves it to the system: the CW_USEDEFAULT cascade and
// default size, the limits that a window procedure sets in WM_GETMINMAXINFO, and the show state
// of a default window's first ShowWindow.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"

namespace win16 {

struct Window;

// The next default place of an overlapped window, as Windows 3.1 gives it: positions cascade
// down and to the right by one caption height, starting again at the top left after a quarter
// of the screen; the default size reaches from there to the right edge of the screen and to the
// top of the icon area. Either part stays as asked unless it is CW_USEDEFAULT.
Box default_placement(int x, int y, int cx, int cy);

// The window's limits: the system's defaults (a maximized window covers the screen with its
// frame just off it), then as its procedure leaves them after WM_GETMINMAXINFO.
MINMAXINFO min_max_info(Window* w);

// The command that a ShowWindow of the program's applies: the first one of a window created
// with CW_USEDEFAULT takes the show state that the program was started with.
int show_command(Window* w, int cmd);

}  // namespace win16
