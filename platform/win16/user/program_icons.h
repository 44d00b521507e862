// A program's own icons, from the ICON resources of its .rc (see program_icons.cpp).
#pragma once

#include <windows.h>

#include "icon.h"

namespace win16 {

// The icon of that name or MAKEINTRESOURCE number among the instance's resources, loaded once for
// all its loads; null when it has none or its picture cannot be read.
Icon* load_program_icon(HINSTANCE instance, const char* name);

}  // namespace win16
