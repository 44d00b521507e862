// Static text: wrapping, measuring and painting it.
#include "user/look/text_look.h"

#include "user/look/drawing.h"

#include <algorithm>

namespace win16::look {

// Breaks text into lines, measures the result and paints it in a box. The wrap_text overloads all
// end in the TextFont one, which splits at newlines and then fills each line greedily by character
// widths. measure_text and paint_static_text both build on it, so a box sized by the first at the
// same width and in the same font gets the same lines from the second. Nothing is kept between
// calls, so text is wrapped afresh each time.
std::vector<std::string> wrap_text(std::string_view text, int width, bool no_prefix) {
    return wrap_text(system_text_font(), text, width, no_prefix);
}

std::vector<std::string> wrap_text(const Font& plain, std::string_view text, int width, bool no_prefix) {
    return wrap_text(PlainTextFont(plain), text, width, no_prefix);
}

// Always returns at least one line: empty text gives one empty line, and a newline at the end adds
// another.
std::vector<std::string> wrap_text(const TextFont& face, std::string_view text, int width, bool no_prefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Break at the last space that keeps the line inside the width; a word wider than the
        // width is broken where it reaches the edge. One pass per line, so long text stays cheap.
        while (true) {
            int w = 0;
            std::size_t i = 0, cut = 0;
            while (i < para.size()) {
                std::size_t step = 1;
                auto shown = static_cast<unsigned char>(para[i]);
                // The marker and the character after it are measured as one shown character and
                // are never parted by the width test, which matches how draw_mnemonic_text
                // consumes them.
                if (!no_prefix && para[i] == '&' && i + 1 < para.size()) {
                    step = 2;
                    shown = static_cast<unsigned char>(para[i + 1]);
                }
                const int cw = face.char_width(shown);
                if (w + cw > width) break;
                w += cw;
                i += step;
                // Remembers the latest space as a place to break. A space at the very start is not
                // recorded, since cutting there would give an empty line.
                if (i < para.size() && para[i] == ' ') cut = i;
            }
            if (i >= para.size()) {
                lines.emplace_back(para);
                break;
            }
            if (para[i] == ' ') cut = i;
            // With no space to break at, the line is cut where the width ran out, and at least one
            // character is taken so that a width too small for any still ends the loop. At 8
            // pixels a character and a width of 30, "abcd efg" gives "abc", "d" and "efg".
            if (cut == 0) cut = std::max<std::size_t>(i, 1);
            lines.emplace_back(para.substr(0, cut));
            para.remove_prefix(std::min(cut, para.size()));
            while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
            // Trailing spaces after a break do not make a blank line of their own.
            if (para.empty()) break;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The width is that of the widest line and may be well under max_width; empty text still takes one
// line's height.
Size measure_text(std::string_view text, int max_width, bool no_prefix) {
    Size s;
    for (const std::string& line : wrap_text(text, max_width, no_prefix)) {
        s.width = std::max(s.width, no_prefix ? font().text_width(line) : font().mnemonic_text_width(line));
        s.height += font().height();
    }
    return s;
}

void paint_static_text(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, Align align,
                       bool no_prefix, Color background, Color text_color, bool wrap, const TextFont& text_font) {
    fb.fill(box, background, clip);
    const Region inside = clip_to(clip, box);
    int y = box.top;
    std::vector<std::string> lines;
    if (wrap) {
        lines = wrap_text(text_font, text, box.width(), no_prefix);
    } else {
        // The <= lets empty text, or text ending in a newline, yield a last empty line, as
        // wrap_text does.
        for (std::size_t at = 0; at <= text.size();) {
            std::size_t end = std::min(text.find('\n', at), text.size());
            lines.emplace_back(text.substr(at, end - at));
            at = end + 1;
        }
    }
    for (const std::string& line : lines) {
        // Lines starting below the box are skipped; one that starts inside but doesn't fit is
        // drawn and clipped.
        if (y >= box.bottom) break;
        const int w = no_prefix ? text_font.text_width(line) : text_font.mnemonic_text_width(line);
        int x = box.left;
        // A line wider than the box gets a negative offset and is cut equally on both sides: 120
        // in a box of 100 starts 10 pixels to the left.
        if (align == Align::center) x += (box.width() - w) / 2;
        if (align == Align::right) x = box.right - w;
        if (no_prefix) text_font.draw_text(fb, x, y, line, text_color, std::nullopt, inside);
        else text_font.draw_mnemonic_text(fb, x, y, line, text_color, std::nullopt, inside);
        y += text_font.height();
    }
}

}  // namespace win16::look
