// The display's faces: the system font and the raster faces converted from Debian's bitmap
// fonts (README.md, Fonts), and the font mapper that picks one strike for a LOGFONT.
#include "font_faces.h"

#include "font_data.h"

#include <strings.h>

#include <cstring>
#include <string>

namespace win16 {

extern const FontData font_sans_10, font_sans_12, font_sans_14, font_sans_18;
extern const FontData font_serif_8, font_serif_10, font_serif_12, font_serif_14, font_serif_18;
extern const FontData font_courier_10, font_courier_12, font_courier_15;

namespace {

// The leading that makes a cell's em the point size at 96 dots per inch.
constexpr int leading(int cell, int points) { return cell - (points * 96 + 36) / 72; }

const Font sans_10(font_sans_10), sans_12(font_sans_12), sans_14(font_sans_14), sans_18(font_sans_18);
const Font serif_8(font_serif_8), serif_10(font_serif_10), serif_12(font_serif_12), serif_14(font_serif_14),
    serif_18(font_serif_18);
const Font courier_10(font_courier_10), courier_12(font_courier_12), courier_15(font_courier_15);

// The small font of icon titles is the 8-point sans serif; the rest are GDI's own strikes.
const Strike sans_strikes[] = {{&Font::small(), 8, leading(13, 8)}, {&sans_10, 10, leading(16, 10)},
                               {&sans_12, 12, leading(20, 12)},     {&sans_14, 14, leading(24, 14)},
                               {&sans_18, 18, leading(29, 18)}};
const Strike serif_strikes[] = {{&serif_8, 8, leading(13, 8)},    {&serif_10, 10, leading(16, 10)},
                                {&serif_12, 12, leading(19, 12)}, {&serif_14, 14, leading(22, 14)},
                                {&serif_18, 18, leading(29, 18)}};
const Strike courier_strikes[] = {{&courier_10, 10, leading(14, 10)}, {&courier_12, 12, leading(16, 12)},
                                  {&courier_15, 15, leading(20, 15)}};
const Strike system_strikes[] = {{&Font::system(), 10, leading(16, 10)}};

const Face faces[] = {
    {"Courier", FIXED_PITCH | FF_MODERN, FW_NORMAL, courier_strikes},
    {"MS Sans Serif", VARIABLE_PITCH | FF_SWISS, FW_NORMAL, sans_strikes},
    {"MS Serif", VARIABLE_PITCH | FF_ROMAN, FW_NORMAL, serif_strikes},
    {"System", VARIABLE_PITCH | FF_SWISS, FW_BOLD, system_strikes},
};

const Face& by_name(const char* name) {
    for (const Face& f : faces)
        if (std::strcmp(f.name, name) == 0) return f;
    return faces[3];
}

}  // namespace

std::span<const Face> display_faces() { return faces; }
const Face& system_face() { return faces[3]; }

const Face* face_named(std::string_view name) {
    static constexpr struct { const char* from; const char* to; } substitutes[] = {
        {"Helv", "MS Sans Serif"}, {"Tms Rmn", "MS Serif"}};
    const std::string n(name);
    for (const Face& f : faces)
        if (strcasecmp(f.name, n.c_str()) == 0) return &f;
    for (const auto& s : substitutes)
        if (strcasecmp(s.from, n.c_str()) == 0) return &by_name(s.to);
    return nullptr;
}

FontChoice choose_font(const LOGFONT& request, int device_height) {
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, request.lfFaceName, LF_FACESIZE);  // a name that fills the field has no NUL
    const Face* face = face_named(name);
    if (!face) {
        // No face of that name: one of the family asked for, a fixed pitch from Courier.
        const int family = request.lfPitchAndFamily & 0xF0, pitch = request.lfPitchAndFamily & 3;
        if (pitch == FIXED_PITCH || family == FF_MODERN) face = &by_name("Courier");
        else if (family == FF_ROMAN) face = &by_name("MS Serif");
        else if (family == FF_SWISS && name[0]) face = &by_name("MS Sans Serif");
        else face = &system_face();
    }
    // Heights compare as cells; an em height counts the strike's leading as well.
    const bool em = device_height < 0;
    const int wanted = device_height == 0 ? 16 : em ? -device_height : device_height;
    const Strike* strike = &face->strikes.front();
    for (const Strike& s : face->strikes) {
        const int h = s.font->height() - (em ? s.internal_leading : 0);
        if (h <= wanted) strike = &s;
    }
    FontChoice c{face, strike};
    c.bold = request.lfWeight > FW_MEDIUM && face->weight < FW_SEMIBOLD;
    c.italic = request.lfItalic != 0;
    c.underline = request.lfUnderline != 0;
    c.strikeout = request.lfStrikeOut != 0;
    return c;
}

}  // namespace win16
