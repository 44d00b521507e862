// Text onto a context: each character's advance (character extra, justification, or the
// program's own spacing), placement by the text alignment, and the drawing of a run of cells.
#include "device_context.h"

#include "drivers/display/glyph_batch.h"
#include "screen.h"

#include <algorithm>
#include <numeric>

namespace win16 {

namespace {

constexpr char kBreakChar = ' ';  // the system font's tmBreakChar

// a / b rounded down, for either sign of a (b > 0).
int floor_div(long a, long b) { return int(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// The share of the justification's extra pixels that break number k gets: spread evenly, the
// remainder going one pixel at a time, so that break_count breaks add up to exactly break_extra.
int break_share(int extra, int count, int k) {
    return floor_div(long(k + 1) * extra, count) - floor_div(long(k) * extra, count);
}

}  // namespace

std::vector<int> DeviceContext::advances(std::string_view text) const {
    const RealizedFont face = realized_font();
    std::vector<int> out(text.size());
    int k = breaks_done;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = face.char_width(static_cast<unsigned char>(text[i])) + char_extra;
        if (text[i] == kBreakChar && break_count > 0) out[i] += break_share(break_extra, break_count, k++);
    }
    return out;
}

int DeviceContext::text_width(std::string_view text) const {
    if (char_extra == 0 && break_count == 0) return realized_font().text_width(text);
    const std::vector<int> a = advances(text);
    return std::accumulate(a.begin(), a.end(), 0);
}

namespace {

// A logical rectangle on the surface, its corners through the mapping.
Box surface_box(const DeviceContext& dc, const Box& b) {
    const Point p = dc.to_surface(b.left, b.top), q = dc.to_surface(b.right, b.bottom);
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

}  // namespace

Region DeviceContext::clip_to(const std::optional<Box>& box) const {
    if (!box) return clip;
    Region r = clip;
    r.intersect(surface_box(*this, *box));
    return r;
}

void DeviceContext::draw_run(int left, int top, std::string_view text, const std::vector<int>& advance,
                             const std::optional<Box>& box) {
    if (kind_ == Kind::Printer) {
        if (job) job->text_out(left, top, text);
        return;
    }
    const Point at = to_surface(left, top);
    draw_surface_run(at.x, at.y, text, advance, realized_font(), clip_to(box));
}

void DeviceContext::draw_surface_run(int x0, int y0, std::string_view text, const std::vector<int>& advance,
                                     const RealizedFont& face, const Region& area) {
    Framebuffer& fb = Screen::get().framebuffer();
    const int width = std::accumulate(advance.begin(), advance.end(), 0);
    if (bk_mode == OPAQUE && width > 0) fb.fill(Box{x0, y0, x0 + width, y0 + face.height()}, color_of(bk_color), area);
    const Color ink = color_of(text_color);
    {
        GlyphBatch glyphs(fb, ink, area);
        face.add_text(glyphs, x0, y0, text, advance.data());
    }
    face.draw_lines(fb, x0, x0 + width, y0, ink, area);
}

void DeviceContext::underline(int left, int right, int top, const std::optional<Box>& box) {
    if (kind_ == Kind::Printer || right <= left) return;
    const Point at = to_surface(left, top);
    const int y = at.y + realized_font().underline_row();
    Screen::get().framebuffer().hline(at.x, at.x + (right - left), y, color_of(text_color), clip_to(box));
}

bool DeviceContext::text_out(int x, int y, std::string_view text, const TextOptions& options) {
    if (kind_ == Kind::Printer) return job && job->text_out(x, y, text);
    const RealizedFont face = realized_font();
    if (text_align & TA_UPDATECP) {
        x = current_x;
        y = current_y;
    }
    std::vector<int> advance;
    if (options.dx) {
        advance.assign(options.dx, options.dx + text.size());
    } else {
        advance = advances(text);
        if (break_count > 0)
            breaks_done += int(std::count(text.begin(), text.end(), kBreakChar));
    }
    // The reference point goes through the mapping; the text is laid out in device pixels.
    const int width = std::accumulate(advance.begin(), advance.end(), 0);
    const Point at = to_surface(x, y);
    int left = at.x;
    switch (text_align & TA_CENTER) {
        case TA_RIGHT: left = at.x - width; break;
        case TA_CENTER: left = at.x - width / 2; break;
        default: break;
    }
    int top = at.y;
    switch (text_align & TA_BASELINE) {
        case TA_BOTTOM: top = at.y - face.height(); break;
        case TA_BASELINE: top = at.y - face.ascent(); break;
        default: break;
    }
    if (text_align & TA_UPDATECP) {
        // The position moves to the far side of the text from where it was drawn from.
        const UINT h = text_align & TA_CENTER;
        const int logical_width = to_logical_width(width);
        current_x = h == TA_RIGHT ? x - logical_width : h == TA_CENTER ? x : x + logical_width;
    }
    if ((options.flags & ETO_OPAQUE) && options.rect)
        Screen::get().framebuffer().fill(surface_box(*this, *options.rect), color_of(bk_color), clip);
    Region area = clip;
    if ((options.flags & ETO_CLIPPED) && options.rect) area.intersect(surface_box(*this, *options.rect));
    draw_surface_run(left, top, text, advance, face, area);
    return true;
}

}  // namespace win16
