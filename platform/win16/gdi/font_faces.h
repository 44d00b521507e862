// The raster faces of the display, each a family of fixed sizes (strikes), and the choice of the
// strike nearest to what a program asks for, as the font mapper of GDI makes it.
#pragma once

#include <windows.h>

#include "drivers/display/font.h"

#include <span>
#include <string_view>

namespace win16 {

// One size of a face: its glyphs and the leading inside the cell (above the capitals' accents),
// which separates the cell height from the em height that point sizes measure.
struct Strike {
    const Font* font;
    int point_size;  // at the display's 96 dots per inch: (height - internal leading) * 72 / 96
    int internal_leading;
};

struct Face {
    const char* name;
    BYTE pitch_and_family;  // as LOGFONT keeps it: FIXED_PITCH or VARIABLE_PITCH, and the FF_ family
    int weight;             // the weight its glyphs are drawn in (the system font is bold)
    std::span<const Strike> strikes;  // smallest first
    bool fixed_pitch() const { return (pitch_and_family & 3) == FIXED_PITCH; }
};

// Every face of the display, in the order EnumFonts gives them.
std::span<const Face> display_faces();
const Face& system_face();
// The face of that name (case-insensitive), or of the name it substitutes ("Helv" is MS Sans
// Serif, "Tms Rmn" MS Serif, as WIN.INI's [FontSubstitutes] says); null for another name.
const Face* face_named(std::string_view name);

// What GDI realises for a request: a strike, with the styles its glyphs lack simulated.
struct FontChoice {
    const Face* face;
    const Strike* strike;
    bool bold = false;  // drawn twice, one pixel apart
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// The mapper: the named face (else one of the asked family and pitch, else the system font),
// the largest strike whose height does not exceed the asked one (else the smallest), the height
// in device pixels (positive: the cell; negative: the em; 0: the face's default).
FontChoice choose_font(const LOGFONT& request, int device_height);

}  // namespace win16
