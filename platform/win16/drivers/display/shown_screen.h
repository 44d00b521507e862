// What a viewer of the screen (the desktop window) shows: a copy of the pixels it was last given,
// so that it need only be sent the box that changed since.
#pragma once

#include "drivers/display/framebuffer.h"

#include <cstdint>
#include <vector>

namespace win16 {

class ShownScreen {
public:
    // The smallest box holding every pixel that differs from the copy (the whole screen the first
    // time, after forget(), or when the screen's storage turned from indices to colours), with the
    // copy brought up to date.
    Box take_changes(const Framebuffer& screen);
    // The viewer lost its picture: the next changes are the whole screen.
    void forget() { width_ = 0; }

private:
    // Compares and copies rows of one kind of storage: palette indices (the palette only grows,
    // so an index keeps its colour) or colours.
    template <class Pixel, class Row>
    Box take(int width, int height, std::vector<Pixel>& copy, Row row);

    int width_ = 0, height_ = 0;
    bool indexed_ = true;
    std::vector<std::uint8_t> indexes_;
    std::vector<Color> colors_;
};

}  // namespace win16
