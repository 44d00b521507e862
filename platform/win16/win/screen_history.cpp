// Snapshots as changed boxes: found by comparing with the last snapshot's pixels, encoded in memory.
#include "screen_history.h"

#include "drivers/display/png_file.h"

#include <algorithm>
#include <cstring>

namespace win16 {

namespace {

// A key snapshot at least this often, so that the page composes few boxes for any one screen.
constexpr int kKeyEvery = 256;

// The smallest box inside `within` holding every pixel that differs; empty when none does.
Box changed_box(const std::vector<Color>& last, const Framebuffer& screen, const Box& within) {
    const std::size_t width = std::size_t(screen.width());
    auto same = [&](int y, int x) { return last[std::size_t(y) * width + std::size_t(x)] == screen.pixel(x, y); };
    std::vector<Color> row(std::size_t(within.width()));
    auto row_differs = [&](int y) {
        screen.copy_row(y, within.left, within.right, row.data());
        return std::memcmp(last.data() + std::size_t(y) * width + within.left, row.data(), row.size() * sizeof(Color)) != 0;
    };
    int top = within.top;
    while (top < within.bottom && !row_differs(top)) ++top;
    if (top == within.bottom) return {};
    int bottom = within.bottom;
    while (bottom > top && !row_differs(bottom - 1)) --bottom;
    int left = within.right, right = within.left;
    for (int y = top; y < bottom; ++y) {
        int l = within.left;
        while (l < left && same(y, l)) ++l;
        left = std::min(left, l);
        int r = within.right;
        while (r > right && same(y, r - 1)) --r;
        right = std::max(right, r);
    }
    return {left, top, right, bottom};
}

std::size_t pixel_count(const Framebuffer& screen) { return std::size_t(screen.width()) * std::size_t(screen.height()); }

}  // namespace

// The last snapshot's pixels become the screen's, in the box that changed.
void ScreenHistory::keep(const Framebuffer& screen, const Box& box) {
    if (last_.size() != pixel_count(screen)) {
        last_ = screen.pixels();
        return;
    }
    const std::size_t w = std::size_t(screen.width());
    for (int y = box.top; y < box.bottom; ++y) screen.copy_row(y, box.left, box.right, last_.data() + std::size_t(y) * w + box.left);
}

int ScreenHistory::take(Framebuffer& screen) {
    if (!snapshots_.empty() && screen.generation() == generation_) return int(snapshots_.size()) - 1;
    generation_ = screen.generation();
    const Box drawn = screen.drawn().intersect(screen.bounds());
    screen.clear_drawn();
    const int w = screen.width(), h = screen.height();
    bool key = snapshots_.empty() || lost_ || w != last_width_ || last_.size() != pixel_count(screen) ||
               since_key_ + 1 >= kKeyEvery;
    Box box = key ? Box{0, 0, w, h} : drawn.empty() ? Box{} : changed_box(last_, screen, drawn);
    if (box.width() <= 0 || box.height() <= 0) return int(snapshots_.size()) - 1;  // drawn, but the same
    // A box of most of the screen is stored whole: it costs as much, and starts a new run.
    if (!key && std::int64_t(box.width()) * box.height() * 2 > std::int64_t(w) * h) {
        key = true;
        box = {0, 0, w, h};
    }
    StoredSnapshot shot;
    shot.x = box.left;
    shot.y = box.top;
    shot.key = key;
    bool encoded = false;
    std::string error;
    if (key) {
        encoded = encode_png(screen, shot.png, error);
    } else {
        Framebuffer part(box.width(), box.height());
        PixelBlock block = screen.save(box);
        block.box = {0, 0, box.width(), box.height()};
        part.blit(0, 0, block, std::nullopt, Region(part.bounds()));
        encoded = encode_png(part, shot.png, error);
    }
    lost_ = !encoded;  // what was drawn is forgotten: the next snapshot is whole
    if (!encoded) return snapshots_.empty() ? -1 : int(snapshots_.size()) - 1;
    since_key_ = key ? 0 : since_key_ + 1;
    keep(screen, box);
    last_width_ = w;
    snapshots_.push_back(std::move(shot));
    return int(snapshots_.size()) - 1;
}

}  // namespace win16
