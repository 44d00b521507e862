// How a minimized window's title looks: under its icon, in the small font, wrapped into lines no
// wider than the icon spacing so that the titles of icons side by side never meet.
#pragma once

#include <string_view>

#include "drivers/display/framebuffer.h"

namespace win16::look {

// The box of the title of the icon whose top left is (x, y), and the title painted there: on the
// desktop's colour, or the active caption's for the active window's icon.
Box icon_title_box(int x, int y, std::string_view title);
void paint_icon_title(Framebuffer& fb, const Region& clip, int x, int y, std::string_view title, bool active);

}  // namespace win16::look
