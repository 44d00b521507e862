// A program's own cursors, from the CURSOR resources of its .rc (see program_cursors.cpp).
#pragma once

#include <windows.h>

#include "cursors.h"

#include <cstdint>
#include <optional>
#include <span>

namespace win16 {

// The cursor of that name or MAKEINTRESOURCE number among the instance's resources, loaded once
// for all its loads; 0 when it has none or its picture cannot be read.
HCURSOR load_program_cursor(HINSTANCE instance, const char* name);
// The picture of a program's cursor handle, or null.
const CursorPicture* program_cursor_picture(HCURSOR h);
// The picture an RT_CURSOR image draws (its hot spot, then a bitmap with its AND mask), cut or
// padded to the display's 32 by 32; nullopt when it cannot be read.
std::optional<CursorPicture> cursor_from_image(std::span<const std::uint8_t> image);

}  // namespace win16
