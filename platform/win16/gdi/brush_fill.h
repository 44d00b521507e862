// Filling a box of a context with a brush, given as a handle or as a COLOR_ index plus one (the
// system colour's brush, as window classes and FillRect take it): for USER's rectangles and the
// erasing of windows.
#pragma once

#include "painter.h"

namespace win16 {

// The brush's ink on the painter's surface; nullopt for a handle that is no brush.
std::optional<Ink> ink_of_brush(const Painter& p, HGDIOBJ brush);
// Fills the box (surface pixels) with the brush, pixels as they are; false for a bad brush.
bool fill_with_brush(Painter& p, const Box& box, HGDIOBJ brush);

}  // namespace win16
