// Where the parts of a message box lie: its icon at the top left, the text beside it (or alone,
// centred), and the row of buttons centred along the bottom. Pure arithmetic over the font's
// measures, so that any dialog code can build the box from it.
#pragma once

#include "drivers/display/font.h"
#include "drivers/display/geometry.h"

#include <string_view>
#include <vector>

namespace win16 {

struct MessageBoxLayout {
    int width = 0, height = 0;  // the client area
    Box icon;                   // in client coordinates; empty for a box without an icon
    Box text;
    bool text_centred = true;   // centred without an icon, from the left beside one
    std::vector<Box> buttons;   // left to right
};

MessageBoxLayout layout_message_box(const Font& font, std::string_view text, std::string_view title,
                                    const std::vector<int>& button_widths, bool with_icon, const Box& screen);

}  // namespace win16
