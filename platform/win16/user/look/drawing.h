// The primitives that the painters of frames, menus, controls and icons share: the font they
// draw with, safe boxes, clipping, the button bevel and the arrow triangles.
#pragma once

#include "drivers/display/font.h"
#include "drivers/display/framebuffer.h"
#include "user/metrics.h"

namespace win16::look {

inline const Font& font() { return Font::system(); }

// A box that is never inside out, for layouts of windows too small for their frame.
Box sane(Box b);
Region clip_to(const Region& clip, const Box& box);

// A push button's bevel alone: face, highlight and shadow (the caption boxes and scroll arrows use it).
void paint_bevel(Framebuffer& fb, const Region& clip, const Box& face, bool pressed);

// A solid triangle, `rows` high, its widest row 2 * rows - 1 wide, centred on column cx.
void triangle(Framebuffer& fb, const Region& clip, int cx, int top, int rows, bool up, Color color = vga::black);
// The same, pointing left or right, centred on row cy.
void side_triangle(Framebuffer& fb, const Region& clip, int left, int cy, int cols, bool leftward, Color color);

}  // namespace win16::look
