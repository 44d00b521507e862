// Icons: a picture and its mask, as an icon resource carries them, drawn the way Windows draws an
// icon: where the mask is clear the picture's colour is drawn; where it is set, the screen shows
// through, XORed with the picture (black leaves it as it is, white inverts it).
#pragma once

#include <windows.h>

#include "drivers/display/framebuffer.h"

#include <cstdint>
#include <vector>

namespace win16 {

class Icon {
public:
    // One colour and one mask byte (non-zero: set) per pixel, row by row from the top.
    Icon(int width, int height, std::vector<Color> colours, std::vector<std::uint8_t> mask);
    // From rows of letters, one a pixel: the screen shows through '.'; K black, W white, G light
    // gray, D dark gray, R red, r dark red, Y yellow, B blue, b dark blue, C dark cyan, g green.
    // The rows must outlive the icon: they are read when it is first drawn, so that an icon only
    // loaded (as every window class's is) costs no pixels.
    static Icon from_rows(const char* const* rows, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void draw(Framebuffer& fb, int x, int y, const Region& clip) const;

    HICON handle;

private:
    Icon(int width, int height, const char* const* rows) : width_(width), height_(height), rows_(rows) {}
    void decode_rows() const;

    int width_, height_;
    mutable const char* const* rows_ = nullptr;  // letters not yet made into the pixels below
    mutable std::vector<Color> colours_;
    mutable std::vector<std::uint8_t> mask_;
};

// The system's own icons, LoadIcon(NULL, IDI_...): null for an id that is none of them.
Icon* system_icon(std::uintptr_t id);
// Any icon by its handle; null for a handle that is no icon.
Icon* find_icon(HICON h);

}  // namespace win16
