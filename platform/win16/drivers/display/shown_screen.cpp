// Finding what changed on the screen since it was last shown: rows compared whole, and only the
// rows that differ searched for their first and last changed pixel.
#include "drivers/display/shown_screen.h"

#include <algorithm>
#include <cstring>

namespace win16 {

// Keeps the pixels last handed out and answers with one rectangle bounding what differs now.
// take_changes picks the index or the colour buffer by the screen's storage, and take either
// copies the whole screen, when the stored size differs, or compares and copies row by row. A
// stored width of 0 marks the copy as void.
template <class Pixel, class Row>
Box ShownScreen::take(int width, int height, std::vector<Pixel>& copy, Row row) {
    const std::size_t w = std::size_t(width);
    if (width_ != width || height_ != height) {
        width_ = width;
        height_ = height;
        copy.resize(w * std::size_t(height));
        for (int y = 0; y < height; ++y) std::copy(row(y), row(y) + w, copy.data() + std::size_t(y) * w);
        return {0, 0, width, height};
    }
    // Starts inside out, so the first changed row sets every edge: pixels 5 to 9 changed in row 3
    // give {5, 3, 10, 4}.
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const Pixel* now = row(y);
        Pixel* was = copy.data() + std::size_t(y) * w;
        if (std::memcmp(now, was, w * sizeof(Pixel)) == 0) continue;
        // The row is known to differ, so this stops before w, and the scan from the right stops at
        // that pixel at the latest.
        const int left = int(std::mismatch(now, now + w, was).first - now);
        int right = width;
        while (now[right - 1] == was[right - 1]) --right;
        box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
        std::copy(now + left, now + right, was + left);
    }
    return box.empty() ? Box{} : box;
}

Box ShownScreen::take_changes(const Framebuffer& screen) {
    if (screen.indexed() != indexed_) {
        indexed_ = screen.indexed();
        // Without this, a screen of unchanged size would be compared with the buffers emptied
        // below.
        forget();
        indexes_ = {};
        colors_ = {};
    }
    if (indexed_) return take(screen.width(), screen.height(), indexes_, [&](int y) { return screen.index_row(y); });
    return take(screen.width(), screen.height(), colors_, [&](int y) { return screen.color_row(y); });
}

}  // namespace win16
