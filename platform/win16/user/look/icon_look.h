// How a minimized window looks: its icon, and its title under it.
#pragma once

#include <string_view>

#include "drivers/display/framebuffer.h"

namespace win16::look {

// The application icon at (x, y), the title centred under it as a minimized window shows it.
void paint_icon(Framebuffer& fb, const Region& clip, int x, int y, std::string_view title, bool active = false);
Box icon_title_box(int x, int y, std::string_view title);

}  // namespace win16::look
