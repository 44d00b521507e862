// Snapshots as changed boxes: found by comparing with the last snapshot's pixels, encoded in memory.
#include "screen_history.h"

#include "drivers/display/png_file.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace win16 {

namespace {

// A key snapshot at least this often, so that the page composes few boxes for any one screen.
constexpr int kKeyEvery = 256;

// The boxes whose PNGs are kept for when they come again, and the bytes kept at most.
constexpr std::size_t kSmallBox = 64 * 64;
constexpr std::size_t kSmallPngBytes = std::size_t(4) << 20;

std::size_t pixel_count(const Framebuffer& screen) { return std::size_t(screen.width()) * std::size_t(screen.height()); }

// Rows the top and bottom of a box are looked for by: whole rows alike a block at a time.
constexpr int kRowBlock = 16;

// The smallest box inside `within` holding every pixel where `last` (rows `width` apart) and the
// screen's rows (`row(y)`, the same storage, one row after another) differ; empty when none does.
template <class Pixel, class Row>
Box box_of_changes(const Pixel* last, std::size_t width, Row row, const Box& within) {
    const std::size_t row_bytes = std::size_t(within.width()) * sizeof(Pixel);
    auto before = [&](int y) { return last + std::size_t(y) * width; };
    auto row_differs = [&](int y) { return std::memcmp(before(y) + within.left, row(y) + within.left, row_bytes) != 0; };
    // Rows y0 to y1 may differ: false when they are alike from edge to edge, so inside the box too.
    auto rows_may_differ = [&](int y0, int y1) {
        return std::memcmp(before(y0), row(y0), std::size_t(y1 - y0) * width * sizeof(Pixel)) != 0;
    };
    int top = within.top;
    for (int end; top < within.bottom; top = end) {
        end = std::min(top + kRowBlock, within.bottom);
        if (!rows_may_differ(top, end)) continue;
        while (top < end && !row_differs(top)) ++top;
        if (top < end) break;
    }
    if (top == within.bottom) return {};
    int bottom = within.bottom;
    for (int start; bottom > top; bottom = start) {
        start = std::max(bottom - kRowBlock, top);
        if (!rows_may_differ(start, bottom)) continue;
        while (bottom > start && !row_differs(bottom - 1)) --bottom;
        if (bottom > start) break;
    }
    int left = within.right, right = within.left;
    for (int y = top; y < bottom; ++y) {
        if (y != top && y + 1 != bottom && !row_differs(y)) continue;  // a row as it was widens nothing
        const Pixel* was = before(y);
        const Pixel* is = row(y);
        int l = within.left;
        while (l < left && was[l] == is[l]) ++l;
        left = std::min(left, l);
        int r = within.right;
        while (r > right && was[r - 1] == is[r - 1]) --r;
        right = std::max(right, r);
    }
    return {left, top, right, bottom};
}

}  // namespace

// Whether the last snapshot's pixels are there to compare with: kept, of the screen's size, and in
// its storage (indexes turn to colours when the screen has turned to colours since).
bool ScreenHistory::have_last(const Framebuffer& screen) {
    const std::size_t n = pixel_count(screen);
    if (screen.indexed()) {
        std::span<const Color> palette = screen.palette();
        return last_indexes_.size() == n && palette.size() >= last_palette_.size() &&
               std::equal(last_palette_.begin(), last_palette_.end(), palette.begin());
    }
    if (last_indexes_.size() == n) {
        last_colors_.resize(n);
        for (std::size_t i = 0; i < n; ++i) last_colors_[i] = last_palette_[last_indexes_[i]];
    }
    last_indexes_.clear();
    return last_colors_.size() == n;
}

Box ScreenHistory::changed_box(const Framebuffer& screen, const Box& within) const {
    const std::size_t width = std::size_t(screen.width());
    if (screen.indexed())
        return box_of_changes(last_indexes_.data(), width, [&](int y) { return screen.index_row(y); }, within);
    return box_of_changes(last_colors_.data(), width, [&](int y) { return screen.color_row(y); }, within);
}

// The last snapshot's pixels become the screen's, in the box that changed (all of them when the
// storage does not hold the screen's).
void ScreenHistory::keep(const Framebuffer& screen, const Box& box) {
    const std::size_t w = std::size_t(screen.width()), n = pixel_count(screen);
    auto copy = [&](auto& last, auto row) {
        const bool whole = last.size() != n;
        if (whole) last.resize(n);
        const Box b = whole ? screen.bounds() : box;
        for (int y = b.top; y < b.bottom; ++y)
            std::copy(row(y) + b.left, row(y) + b.right, last.data() + std::size_t(y) * w + b.left);
    };
    if (screen.indexed()) {
        last_colors_.clear();
        std::span<const Color> palette = screen.palette();
        last_palette_.assign(palette.begin(), palette.end());
        copy(last_indexes_, [&](int y) { return screen.index_row(y); });
    } else {
        last_indexes_.clear();
        copy(last_colors_, [&](int y) { return screen.color_row(y); });
    }
}

// A box's PNG is made of its pixels alone (the palette goes in the order the colours appear), so
// a small box drawn as it was before (a caret, a button pressed and released again) is the PNG
// made then: each PNG costs its encoder's set-up, however few its pixels.
bool ScreenHistory::encode_box(const Framebuffer& screen, const Box& box, std::string& png, std::string& error) {
    PixelBlock block = screen.save(box);
    block.box = {0, 0, box.width(), box.height()};
    const bool small = block.pixels.size() <= kSmallBox;
    std::string key;
    if (small) {
        const int width = box.width();
        key.resize(sizeof width + block.pixels.size() * sizeof(Color));
        std::memcpy(key.data(), &width, sizeof width);
        std::memcpy(key.data() + sizeof width, block.pixels.data(), block.pixels.size() * sizeof(Color));
        if (auto it = small_pngs_.find(key); it != small_pngs_.end()) {
            png = it->second;
            return true;
        }
    }
    Framebuffer part(box.width(), box.height());
    part.blit(0, 0, block, std::nullopt, Region(part.bounds()));
    if (!encode_png(part, png, error)) return false;
    if (small) {
        if (small_png_bytes_ > kSmallPngBytes) {  // a session of ever new boxes: start again
            small_pngs_.clear();
            small_png_bytes_ = 0;
        }
        small_png_bytes_ += key.size() + png.size();
        small_pngs_.emplace(std::move(key), png);
    }
    return true;
}

int ScreenHistory::take(Framebuffer& screen) {
    if (!snapshots_.empty() && screen.generation() == generation_) return int(snapshots_.size()) - 1;
    generation_ = screen.generation();
    const Box drawn = screen.drawn().intersect(screen.bounds());
    screen.clear_drawn();
    const int w = screen.width(), h = screen.height();
    bool key = snapshots_.empty() || lost_ || w != last_width_ || !have_last(screen) || since_key_ + 1 >= kKeyEvery;
    Box box = key ? Box{0, 0, w, h} : drawn.empty() ? Box{} : changed_box(screen, drawn);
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
        encoded = encode_box(screen, box, shot.png, error);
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
