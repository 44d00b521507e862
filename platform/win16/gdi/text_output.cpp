// Text onto a context: each character's advance (character extra, justification, or the
// program's own spacing), placement by the text alignment, and the drawing of a run of cells.
#include "device_context.h"

#include "drivers/display/font.h"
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
    const Font& face = Screen::get().system_font();
    std::vector<int> out(text.size());
    int k = breaks_done;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = face.char_width(static_cast<unsigned char>(text[i])) + char_extra;
        if (text[i] == kBreakChar && break_count > 0) out[i] += break_share(break_extra, break_count, k++);
    }
    return out;
}

int DeviceContext::text_width(std::string_view text) const {
    if (char_extra == 0 && break_count == 0) return Screen::get().system_font().text_width(text);
    const std::vector<int> a = advances(text);
    return std::accumulate(a.begin(), a.end(), 0);
}

Region DeviceContext::clip_to(const std::optional<Box>& box) const {
    if (!box) return clip;
    Region r = clip;
    r.intersect(box->offset(origin_x, origin_y));
    return r;
}

void DeviceContext::draw_run(int left, int top, std::string_view text, const std::vector<int>& advance,
                             const std::optional<Box>& box) {
    if (kind_ == Kind::Printer) {
        if (job) job->text_out(left, top, text);
        return;
    }
    Screen& screen = Screen::get();
    const Font& face = screen.system_font();
    const Region area = clip_to(box);
    const int x0 = origin_x + left, y0 = origin_y + top;
    const int width = std::accumulate(advance.begin(), advance.end(), 0);
    if (bk_mode == OPAQUE && width > 0)
        screen.framebuffer().fill(Box{x0, y0, x0 + width, y0 + face.height()}, color_of(bk_color), area);
    const Color ink = color_of(text_color);
    // Characters at their glyph's own advance are drawn a run at a time; the others (spaced,
    // justified, a tab's blank) one by one at their pen position.
    int at = x0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        int run_width = 0;
        for (; end < text.size(); ++end) {
            const int natural = face.char_width(static_cast<unsigned char>(text[end]));
            if (advance[end] != natural) break;
            run_width += natural;
        }
        if (end > i) {
            face.draw_text(screen.framebuffer(), at, y0, text.substr(i, end - i), ink, std::nullopt, area);
            at += run_width;
            i = end;
            continue;
        }
        face.draw_text(screen.framebuffer(), at, y0, text.substr(i, 1), ink, std::nullopt, area);
        at += advance[i++];
    }
}

void DeviceContext::underline(int left, int right, int top, const std::optional<Box>& box) {
    if (kind_ == Kind::Printer || right <= left) return;
    Screen& screen = Screen::get();
    const int y = origin_y + top + screen.system_font().ascent() + 1;
    screen.framebuffer().hline(origin_x + left, origin_x + right, y, color_of(text_color), clip_to(box));
}

bool DeviceContext::text_out(int x, int y, std::string_view text, const TextOptions& options) {
    if (kind_ == Kind::Printer) return job && job->text_out(x, y, text);
    Screen& screen = Screen::get();
    const Font& face = screen.system_font();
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
    const int width = std::accumulate(advance.begin(), advance.end(), 0);
    int left = x;
    switch (text_align & TA_CENTER) {
        case TA_RIGHT: left = x - width; break;
        case TA_CENTER: left = x - width / 2; break;
        default: break;
    }
    int top = y;
    switch (text_align & TA_BASELINE) {
        case TA_BOTTOM: top = y - face.height(); break;
        case TA_BASELINE: top = y - face.ascent(); break;
        default: break;
    }
    if (text_align & TA_UPDATECP) {
        // The position moves to the far side of the text from where it was drawn from.
        const UINT h = text_align & TA_CENTER;
        current_x = h == TA_RIGHT ? left : h == TA_CENTER ? x : left + width;
    }
    if ((options.flags & ETO_OPAQUE) && options.rect)
        screen.framebuffer().fill(options.rect->offset(origin_x, origin_y), color_of(bk_color), clip);
    std::optional<Box> inside;
    if ((options.flags & ETO_CLIPPED) && options.rect) inside = options.rect;
    draw_run(left, top, text, advance, inside);
    return true;
}

}  // namespace win16
