// The Windows 3.1 look: pure painting functions over boxes and state that USER computes, and the
// layout helpers that say where each part of a frame, menu or control lies. One part a file:
#pragma once

#include "user/look/control_look.h"  // the predefined controls
#include "user/look/drawing.h"       // the primitives they share
#include "user/look/frame_look.h"    // window frames and the desktop
#include "user/look/icon_look.h"     // minimized windows
#include "user/look/menu_look.h"     // the menu bar and pop-up menus
#include "user/look/text_look.h"     // static text
