// The caret: one per queue (task), owned by one of its windows, a line, block, grey block or
// bitmap at a point of the owner's client area, drawn by inverting the screen (a bitmap's: by
// XOR with its pixels) while it is shown. Hidden as
// often as shown (a count), and while its owner paints (BeginPaint to EndPaint). On the desktop
// it blinks on the real clock; in scripted sessions a shown caret stays drawn, so that
// snapshots show it.
//
// USER's own controls (the edit control) use these as the program's calls do, on the current
// task's caret.
#pragma once

#include <windows.h>

#include <cstdint>

namespace win16 {

struct Window;
struct Bitmap;

// The kind of caret CreateCaret's bitmap argument asks for: none (NULL) a solid one, 1 a grey one.
inline constexpr std::uint16_t kGreyCaret = 1;

// A new caret for `owner` (the old one of the task goes first): `width` by `height` pixels
// (0: a border's width or height), solid or grey; hidden until shown.
void create_caret(Window* owner, std::uint16_t shape, int width, int height);
// A caret of a bitmap's size and shape, a copy of its pixels: on the screen each pixel's colour
// index is XORed with the bitmap's (a monochrome bitmap's white inverts, its black leaves alone).
void create_bitmap_caret(Window* owner, const Bitmap& bitmap);
void destroy_caret();
// `w` null: whichever window of the task owns the caret; else only when `w` owns it.
bool show_caret(Window* w);
bool hide_caret(Window* w);
void set_caret_pos(int x, int y);                   // in the owner's client coordinates
bool caret_pos(int& x, int& y);                     // false when the task has no caret
void set_caret_blink_time(unsigned milliseconds);   // for every caret, as in Windows
unsigned caret_blink_time();

// A window that goes takes the caret it owns with it.
void caret_owner_gone(const Window* w);

// BeginPaint and EndPaint of a window that owns its task's caret hide and show it again.
void caret_paint_begins(const Window* w);
void caret_paint_ends(const Window* w);

// The desktop's clock (milliseconds): carets blink from the first call on. Returns how long
// until the next blink, so that the desktop wakes for it.
unsigned blink_carets(std::uint32_t now);

}  // namespace win16
