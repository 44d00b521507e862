// The names of GDI's drawing constants in the trace, and the records it shows.
#pragma once

#include <windows.h>

#include "trace_format.h"

#include <span>
#include <string>

namespace win16::fmt {

extern const std::span<const Name> pen_styles;
extern const std::span<const Name> brush_styles;
extern const std::span<const Name> hatch_styles;
extern const std::span<const Name> rop2_modes;
extern const std::span<const Name> map_modes;
extern const std::span<const Name> poly_fill_modes;
extern const std::span<const Name> stretch_modes;
extern const std::span<const Name> region_kinds;
extern const std::span<const Name> combine_modes;
extern const std::span<const Name> flood_fill_types;

// A raster operation (ROP3) by its name, else in hex.
std::string rop3(DWORD rop);
std::string logpen(const LOGPEN& p);
std::string logbrush(const LOGBRUSH& b);
std::string bitmap(const BITMAP& b);
std::string points(const POINT* p, int count);
// A DWORD of two coordinates, as MoveTo and the mapping calls give them.
std::string xy(DWORD v);
std::string extent(DWORD v);

}  // namespace win16::fmt
