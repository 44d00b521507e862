// Static text as the look lays it out: word-wrapped lines in the system font or a control's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drivers/display/font.h"
#include "drivers/display/framebuffer.h"
#include "user/look/text_font.h"
#include "user/metrics.h"

namespace win16::look {

enum class Align { left, center, right };
// Static text: word-wrapped into the box (unless !wrap: only broken at '\n'), lines broken at
// '\n' too; '&' marks a mnemonic unless no_prefix (SS_NOPREFIX). The box is filled with
// `background` first.
void paint_static_text(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text,
                       Align align = Align::left, bool no_prefix = false, Color background = scheme::window,
                       Color text_color = scheme::window_text, bool wrap = true,
                       const TextFont& text_font = system_text_font());
// The lines static text breaks into at a given width, and the size they take (for MessageBox layout).
std::vector<std::string> wrap_text(std::string_view text, int width, bool no_prefix = false);
// The same in another font (the small font of icon titles).
std::vector<std::string> wrap_text(const Font& font, std::string_view text, int width, bool no_prefix = false);
std::vector<std::string> wrap_text(const TextFont& face, std::string_view text, int width, bool no_prefix = false);
struct Size {
    int width = 0, height = 0;
};
Size measure_text(std::string_view text, int max_width, bool no_prefix = false);

}  // namespace win16::look
