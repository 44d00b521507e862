// Glyphs gathered for Framebuffer::draw_glyphs, so that a line of text reaches the screen in one
// call: drawn when the batch is full and when it ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "drivers/display/framebuffer.h"

namespace win16 {

class GlyphBatch {
public:
    GlyphBatch(Framebuffer& fb, Color ink, const Region& clip) : fb_(fb), ink_(ink), clip_(clip) {}
    GlyphBatch(const GlyphBatch&) = delete;
    GlyphBatch& operator=(const GlyphBatch&) = delete;
    ~GlyphBatch() { flush(); }

    // As Framebuffer::draw_mask32 takes a glyph: bit 31 of rows[r] is the pixel at (x, y + r);
    // `width` columns from x hold all of its ink.
    void add(int x, int y, const std::uint32_t* rows, int count, int width = 32) {
        if (!rows || count <= 0) return;
        if (size_ == glyphs_.size()) flush();
        glyphs_[size_++] = {x, y, rows, count, width};
    }
    void flush() {
        if (size_) fb_.draw_glyphs({glyphs_.data(), size_}, ink_, clip_);
        size_ = 0;
    }

private:
    Framebuffer& fb_;
    Color ink_;
    const Region& clip_;
    std::array<Glyph, 128> glyphs_;
    std::size_t size_ = 0;
};

}  // namespace win16
