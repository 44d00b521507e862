// Framebuffer primitives. Each walks the clip region's boxes, so no pixel outside it is touched,
// and is written once for both storages: palette indices and, past 256 colours, colours.
#include "drivers/display/framebuffer.h"

#include "framebuffer_parts.h"

#include <algorithm>
#include <stdexcept>

namespace win16 {

namespace {
// Paints boxes, bitmaps and pixel blocks into one of two stores: narrow_ with a palette index for
// each pixel, or wide_ with a colour for each. A drawing call first gets indices for its colours
// and only then takes a pointer to the pixels, because a full palette makes widen fill wide_ and
// empty narrow_, a change that is never undone here. each_part then hands the call the pieces of
// its box that it may write. The reading calls give colours whichever store is in use.
constexpr int kMaxSide = 16384;
}  // namespace

Framebuffer::Framebuffer(int width, int height, Color fill)
    : width_(width), height_(height), everywhere_(Box{0, 0, width, height}) {
    // Besides limiting memory, this keeps the pixel count above zero: indexed() tells the stores
    // apart by wide_ being empty, which would fail for a screen without pixels.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("screen size must be 1..16384 pixels on each side");
    // Entry 0 has to be the fill colour, since every pixel starts as index 0. last_color_ is set
    // with it, so that it pairs with last_index_, which starts at 0.
    palette_[0] = fill;
    colours_ = 1;
    last_color_ = fill;
    narrow_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

// False only when c is new and all 256 entries are taken; a colour already present succeeds even
// then.
bool Framebuffer::add_color(Color c) {
    if (std::find(palette_.begin(), palette_.begin() + colours_, c) != palette_.begin() + colours_) return true;
    if (colours_ == palette_.size()) return false;
    palette_[colours_++] = c;
    return true;
}

// The caller must have added c before: for a missing colour the search would end at colours_,
// which is no valid entry, and that would be remembered as c's index.
std::uint8_t Framebuffer::index_of(Color c) {
    if (c != last_color_) {
        last_color_ = c;
        last_index_ = static_cast<std::uint8_t>(std::find(palette_.begin(), palette_.begin() + colours_, c) - palette_.begin());
    }
    return last_index_;
}

// All colours are added before any index is written, so on failure `out` is untouched. With 255
// entries used and two new colours, the first takes the last place, the second finds none, and the
// screen widens; the extra entry does no harm. On success `out` must have room for one byte per
// colour.
bool Framebuffer::index_all(std::initializer_list<Color> colors, std::uint8_t* out) {
    if (!indexed()) return false;
    for (Color c : colors) {
        // last_color_ is in the palette already, so a repeated colour skips the search.
        if (c == last_color_ || add_color(c)) continue;
        widen();
        return false;
    }
    for (Color c : colors) *out++ = index_of(c);
    return true;
}

// Each index is looked up before narrow_ is emptied. Pointers into narrow_ must not be used after
// this, and indexed() is false from here on.
void Framebuffer::widen() {
    wide_.resize(narrow_.size());
    std::transform(narrow_.begin(), narrow_.end(), wide_.begin(), [&](std::uint8_t i) { return palette_[i]; });
    narrow_ = {};
}

// Indexed, the change is worked out once for each colour of the palette.
template <class Change>
void Framebuffer::transform(const Box& box, const Region& clip, Change change) {
    std::array<std::uint8_t, 256> to{};
    bool fits = indexed();
    // n is fixed before the loop because index_all may append the changed colours to the palette.
    // Those need no entry in `to`, as no pixel has their index yet. If one does not fit, the
    // screen has been widened and the change is applied to each colour instead.
    for (std::size_t i = 0, n = colours_; fits && i < n; ++i) fits = index_all({change(palette_[i])}, &to[i]);
    auto apply = [&](auto* base, auto convert) {
        each_part(box, clip, [&](const Box& p) {
            for (int y = p.top; y < p.bottom; ++y)
                for (auto* px = at(base, p.left, y); px != at(base, p.right, y); ++px) *px = convert(*px);
        });
    };
    if (fits)
        apply(narrow_.data(), [&](std::uint8_t i) { return to[i]; });
    else
        apply(wide_.data(), change);
}

Color Framebuffer::pixel(int x, int y) const {
    // Checked here because offset() is not: an x just past the right edge would read the next
    // row's first pixel.
    if (!bounds().contains(x, y)) return vga::black;
    return indexed() ? palette_[narrow_[offset(x, y)]] : wide_[offset(x, y)];
}

std::vector<Color> Framebuffer::pixels() const {
    std::vector<Color> out(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) copy_row(y, 0, width_, out.data() + offset(0, y));
    return out;
}

// Nothing is clipped: y and x0..x1 must lie on the screen, and `out` needs room for x1 - x0
// colours.
void Framebuffer::copy_row(int y, int x0, int x1, Color* out) const {
    if (indexed())
        std::transform(at(narrow_.data(), x0, y), at(narrow_.data(), x1, y), out, [&](std::uint8_t i) { return palette_[i]; });
    else
        std::copy(at(wide_.data(), x0, y), at(wide_.data(), x1, y), out);
}

void Framebuffer::set_pixel(int x, int y, Color color, const Region& clip) {
    with_storage(color, [&](auto* base, auto v) { each_part({x, y, x + 1, y + 1}, clip, [&](const Box&) { *at(base, x, y) = v; }); });
}

void Framebuffer::fill(const Box& box, Color color, const Region& clip) {
    with_storage(color, [&](auto* base, auto v) {
        each_part(box, clip, [&](const Box& p) {
            for (int y = p.top; y < p.bottom; ++y) std::fill(at(base, p.left, y), at(base, p.right, y), v);
        });
    });
}

void Framebuffer::hline(int x0, int x1, int y, Color color, const Region& clip) {
    fill({x0, y, x1, y + 1}, color, clip);
}

void Framebuffer::vline(int x, int y0, int y1, Color color, const Region& clip) {
    fill({x, y0, x + 1, y1}, color, clip);
}

void Framebuffer::frame(const Box& box, Color color, const Region& clip, int thickness) {
    if (box.empty() || thickness < 1) return;
    // Limited to half the box, rounded up, so that a thick frame stays inside it. A box 5 high
    // with thickness 10 gets ty = 3: the top and bottom bands share the middle row, and no rows
    // are left for the sides.
    const int tx = std::min(thickness, (box.width() + 1) / 2);
    const int ty = std::min(thickness, (box.height() + 1) / 2);
    fill({box.left, box.top, box.right, box.top + ty}, color, clip);
    fill({box.left, box.bottom - ty, box.right, box.bottom}, color, clip);
    fill({box.left, box.top + ty, box.left + tx, box.bottom - ty}, color, clip);
    fill({box.right - tx, box.top + ty, box.right, box.bottom - ty}, color, clip);
}

void Framebuffer::focus_rect(const Box& box, const Region& clip) {
    if (box.empty()) return;
    // Dots on the screen's checkerboard, as a 50% pattern brush aligned to the screen lays them;
    // each edge pixel is inverted once, corners included, so the call is its own undo.
    std::array<std::uint8_t, 256> to{};
    bool fits = indexed();
    for (std::size_t i = 0, n = colours_; fits && i < n; ++i) fits = index_all({vga::inverted(palette_[i])}, &to[i]);
    auto dots = [&](const Box& edge) {
        each_part(edge, clip, [&](const Box& p) {
            for (int y = p.top; y < p.bottom; ++y) {
                // Starts at the first x of the part where x + y is even, whatever the part's left
                // edge: at left 3 and row 4 the sum is odd, so it starts at 4. Dots therefore line
                // up across the clip's parts.
                for (int x = p.left + ((p.left + y) & 1); x < p.right; x += 2) {
                    if (fits) {
                        std::uint8_t* px = at(narrow_.data(), x, y);
                        *px = to[*px];
                    } else {
                        Color* px = at(wide_.data(), x, y);
                        *px = vga::inverted(*px);
                    }
                }
            }
        });
    };
    // The sides leave out the first and last rows, and the tests below drop edges that would
    // coincide in a box one pixel high or wide; a pixel inverted twice would show no dot.
    dots({box.left, box.top, box.right, box.top + 1});
    if (box.height() > 1) dots({box.left, box.bottom - 1, box.right, box.bottom});
    if (box.height() > 2) {
        dots({box.left, box.top + 1, box.left + 1, box.bottom - 1});
        if (box.width() > 1) dots({box.right - 1, box.top + 1, box.right, box.bottom - 1});
    }
}

void Framebuffer::invert(const Box& box, const Region& clip) {
    transform(box, clip, [](Color c) { return vga::inverted(c); });
}

void Framebuffer::xor_fill(const Box& box, Color mask, const Region& clip) {
    transform(box, clip, [mask](Color c) { return c ^ mask; });
}

void Framebuffer::draw_mono(int x, int y, const MonoBitmap& bm, Color fg, std::optional<Color> bg,
                            const Region& clip) {
    // A row must hold at least `width` bits, which also refuses a negative stride.
    if (!bm.bits || bm.width <= 0 || bm.height <= 0 || bm.stride * 8 < bm.width) return;
    auto draw = [&](auto* base, auto ink, auto paper) {
        each_part({x, y, x + bm.width, y + bm.height}, clip, [&](const Box& p) {
            for (int py = p.top; py < p.bottom; ++py) {
                const std::uint8_t* src = bm.bits + static_cast<std::size_t>(py - y) * bm.stride;
                auto* px = at(base, p.left, py);
                for (int px_x = p.left; px_x < p.right; ++px_x, ++px) {
                    const int bx = px_x - x;
                    // Column 10, for example, is bit 0x20 of byte 1.
                    if (src[bx >> 3] & (0x80u >> (bx & 7))) *px = ink;
                    else if (bg) *px = paper;
                }
            }
        });
    };
    std::uint8_t i[2];
    // Without a background fg stands in for it, so no palette entry is spent on a colour that is
    // not drawn. The pointers are taken after index_all, which may have switched stores.
    if (index_all({fg, bg.value_or(fg)}, i))
        draw(narrow_.data(), i[0], i[1]);
    else
        draw(wide_.data(), fg, bg.value_or(fg));
}

PixelBlock Framebuffer::save(const Box& box) const {
    PixelBlock block;
    // The block keeps the clipped box, so restore puts the pixels back where they were read even
    // if the box asked for hung over an edge.
    block.box = box.intersect(bounds());
    block.pixels.resize(static_cast<std::size_t>(block.box.width()) * block.box.height());
    Color* out = block.pixels.data();
    for (int y = block.box.top; y < block.box.bottom; ++y, out += block.box.width())
        copy_row(y, block.box.left, block.box.right, out);
    return block;
}

void Framebuffer::restore(const PixelBlock& block, const Region& clip) {
    blit(block.box.left, block.box.top, block, std::nullopt, clip);
}

void Framebuffer::blit(int x, int y, const PixelBlock& block, std::optional<Color> transparent, const Region& clip) {
    const int w = block.box.width(), h = block.box.height();
    if (w <= 0 || h <= 0 || block.pixels.size() != static_cast<std::size_t>(w) * h) return;
    // Every colour of the block gets its index first, or the screen turns to colours.
    bool fits = indexed();
    // Runs of one colour are searched once. Starting from last_color_ is sound because that colour
    // is already in the palette.
    Color seen = last_color_;
    for (std::size_t i = 0; fits && i < block.pixels.size(); ++i) {
        const Color c = block.pixels[i];
        // The transparent colour is never drawn, so it takes no palette entry.
        if (c == seen || (transparent && c == *transparent)) continue;
        std::uint8_t unused;
        fits = index_all({c}, &unused);
        seen = c;
    }
    each_part({x, y, x + w, y + h}, clip, [&](const Box& p) {
        for (int py = p.top; py < p.bottom; ++py) {
            // A part may start inside the block, so the source moves by the same rows and columns:
            // a block at x = 10 with a part from 14 reads from its column 4.
            const Color* src = block.pixels.data() + static_cast<std::size_t>(py - y) * w + (p.left - x);
            if (!fits) {
                Color* dst = at(wide_.data(), p.left, py);
                for (int i = 0; i < p.width(); ++i)
                    if (!transparent || src[i] != *transparent) dst[i] = src[i];
                continue;
            }
            std::uint8_t* dst = at(narrow_.data(), p.left, py);
            for (int i = 0; i < p.width(); ++i)
                if (!transparent || src[i] != *transparent) dst[i] = index_of(src[i]);
        }
    });
}

void Framebuffer::draw_indexed(int x, int y, int w, int h, const std::uint8_t* indexes, int stride,
                               std::span<const Color> colors, const Region& clip) {
    std::array<std::uint8_t, 16> to{};
    bool fits = colors.size() <= to.size();
    // Each colour gets its index once, so that a pixel then costs only a table lookup.
    for (std::size_t i = 0; fits && i < colors.size(); ++i) fits = index_all({colors[i]}, &to[i]);
    each_part({x, y, x + w, y + h}, clip, [&](const Box& p) {
        for (int py = p.top; py < p.bottom; ++py) {
            const std::uint8_t* src = indexes + static_cast<std::size_t>(py - y) * stride + (p.left - x);
            if (fits) {
                std::uint8_t* dst = at(narrow_.data(), p.left, py);
                // The mask keeps any source byte within the 16 entries of `to`.
                for (int i = 0; i < p.width(); ++i) dst[i] = to[src[i] & 15];
            } else {
                Color* dst = at(wide_.data(), p.left, py);
                for (int i = 0; i < p.width(); ++i) dst[i] = colors[src[i] % colors.size()];
            }
        }
    });
}

}  // namespace win16
