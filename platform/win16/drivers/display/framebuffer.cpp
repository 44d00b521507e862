// Framebuffer primitives. Each walks the clip region's boxes, so no pixel outside it is touched.
#include "drivers/display/framebuffer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace win16 {

namespace {
constexpr int kMaxSide = 16384;
}

Framebuffer::Framebuffer(int width, int height, Color fill)
    : width_(width), height_(height), everywhere_(Box{0, 0, width, height}) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("screen size must be 1..16384 pixels on each side");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

template <class F>
void Framebuffer::each_part(const Box& box, const Region& clip, F f) {
    const Box target = box.intersect(bounds());
    if (target.empty()) return;
    bool changed = false;
    for (const Box& c : clip.boxes()) {
        const Box part = target.intersect(c);
        if (part.empty()) continue;
        f(part);
        changed = true;
        drawn_ = drawn_.empty() ? part
                                : Box{std::min(drawn_.left, part.left), std::min(drawn_.top, part.top),
                                      std::max(drawn_.right, part.right), std::max(drawn_.bottom, part.bottom)};
    }
    if (changed) ++generation_;
}

Color Framebuffer::pixel(int x, int y) const {
    if (!bounds().contains(x, y)) return vga::black;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Framebuffer::set_pixel(int x, int y, Color color, const Region& clip) {
    each_part({x, y, x + 1, y + 1}, clip, [&](const Box&) { *at(x, y) = color; });
}

void Framebuffer::fill(const Box& box, Color color, const Region& clip) {
    each_part(box, clip, [&](const Box& p) {
        for (int y = p.top; y < p.bottom; ++y) std::fill(at(p.left, y), at(p.right, y), color);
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
    auto dots = [&](const Box& edge) {
        each_part(edge, clip, [&](const Box& p) {
            for (int y = p.top; y < p.bottom; ++y)
                for (int x = p.left + ((p.left + y) & 1); x < p.right; x += 2) *at(x, y) = vga::inverted(*at(x, y));
        });
    };
    dots({box.left, box.top, box.right, box.top + 1});
    if (box.height() > 1) dots({box.left, box.bottom - 1, box.right, box.bottom});
    if (box.height() > 2) {
        dots({box.left, box.top + 1, box.left + 1, box.bottom - 1});
        if (box.width() > 1) dots({box.right - 1, box.top + 1, box.right, box.bottom - 1});
    }
}

void Framebuffer::invert(const Box& box, const Region& clip) {
    each_part(box, clip, [&](const Box& p) {
        for (int y = p.top; y < p.bottom; ++y)
            for (Color* px = at(p.left, y); px != at(p.right, y); ++px) *px = vga::inverted(*px);
    });
}

void Framebuffer::xor_fill(const Box& box, Color mask, const Region& clip) {
    each_part(box, clip, [&](const Box& p) {
        for (int y = p.top; y < p.bottom; ++y)
            for (Color* px = at(p.left, y); px != at(p.right, y); ++px) *px ^= mask;
    });
}

void Framebuffer::draw_mono(int x, int y, const MonoBitmap& bm, Color fg, std::optional<Color> bg,
                            const Region& clip) {
    if (!bm.bits || bm.width <= 0 || bm.height <= 0 || bm.stride * 8 < bm.width) return;
    each_part({x, y, x + bm.width, y + bm.height}, clip, [&](const Box& p) {
        for (int py = p.top; py < p.bottom; ++py) {
            const std::uint8_t* src = bm.bits + static_cast<std::size_t>(py - y) * bm.stride;
            Color* px = at(p.left, py);
            for (int px_x = p.left; px_x < p.right; ++px_x, ++px) {
                const int bx = px_x - x;
                if (src[bx >> 3] & (0x80u >> (bx & 7))) *px = fg;
                else if (bg) *px = *bg;
            }
        }
    });
}

void Framebuffer::draw_mask32(int x, int y, const std::uint32_t* rows, int count, Color fg, const Region& clip) {
    if (!rows || count <= 0) return;
    each_part({x, y, x + 32, y + count}, clip, [&](const Box& p) {
        // Keep only the bits of the columns inside the part.
        const int first = p.left - x, last = p.right - x;  // 0 <= first < last <= 32
        const std::uint32_t keep = (last == 32 ? ~0u : ~(~0u >> last)) & (~0u >> first);
        for (int py = p.top; py < p.bottom; ++py) {
            std::uint32_t bits = rows[py - y] & keep;
            Color* line = at(0, py);
            while (bits) {
                const int col = std::countl_zero(bits);
                line[x + col] = fg;
                bits &= ~(0x80000000u >> col);
            }
        }
    });
}

PixelBlock Framebuffer::save(const Box& box) const {
    PixelBlock block;
    block.box = box.intersect(bounds());
    block.pixels.reserve(static_cast<std::size_t>(block.box.width()) * block.box.height());
    for (int y = block.box.top; y < block.box.bottom; ++y) {
        const Color* r = row(y);
        block.pixels.insert(block.pixels.end(), r + block.box.left, r + block.box.right);
    }
    return block;
}

void Framebuffer::restore(const PixelBlock& block, const Region& clip) {
    blit(block.box.left, block.box.top, block, std::nullopt, clip);
}

void Framebuffer::blit(int x, int y, const PixelBlock& block, std::optional<Color> transparent, const Region& clip) {
    const int w = block.box.width(), h = block.box.height();
    if (w <= 0 || h <= 0 || block.pixels.size() != static_cast<std::size_t>(w) * h) return;
    each_part({x, y, x + w, y + h}, clip, [&](const Box& p) {
        for (int py = p.top; py < p.bottom; ++py) {
            const Color* src = block.pixels.data() + static_cast<std::size_t>(py - y) * w + (p.left - x);
            Color* dst = at(p.left, py);
            if (!transparent) {
                std::copy(src, src + p.width(), dst);
                continue;
            }
            for (int i = 0; i < p.width(); ++i)
                if (src[i] != *transparent) dst[i] = src[i];
        }
    });
}

}  // namespace win16
