// DrawText's lines and the tab stops of the tabbed text functions.
#include "text_layout.h"

#include "device_context.h"
#include "drivers/display/font.h"
#include "screen.h"

namespace win16 {

namespace {

// Breaks text into lines that pair each shown character with its advance in pixels. CharWidths
// reads a context's 256 widths once, and both layout functions look them up there. lay_out_text
// splits at line ends, resolves '&' prefixes through shown_cells and wraps between words;
// expand_tabs measures a single run with no wrapping or prefixes. Both ask TabStops::after where
// an expanded tab leads and store the distance as a space's advance, so a line's text and advances
// stay equally long.
constexpr int kCharsPerTab = 8;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }

struct Cell {
    unsigned char c;
    bool marked;  // follows an '&': underlined
};

// A line's characters as shown: "&x" marks x, "&&" is one '&', a last '&' stands as it is.
void shown_cells(std::string_view line, bool prefix, std::vector<Cell>& out) {
    out.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        // Both characters of a pair are consumed here, so "a&&&b" gives a, a plain '&' and a
        // marked b.
        if (prefix && c == '&' && i + 1 < line.size()) {
            const auto next = static_cast<unsigned char>(line[++i]);
            out.push_back({next, next != '&'});
            continue;
        }
        out.push_back({c, false});
    }
}

}  // namespace

CharWidths::CharWidths(const DeviceContext& dc) {
    const RealizedFont font = dc.realized_font();
    for (int c = 0; c < 256; ++c) widths_[std::size_t(c)] = font.char_width(static_cast<unsigned char>(c)) + dc.char_extra;
    // The average leaves the character extra out, so default tab stops do not widen with it.
    average_ = font.average_width();
}

TabStops TabStops::of(int count, const int* positions, int average_width) {
    // An interval of 0 means a list of positions; if the average width is 0, the list is empty and
    // a tab moves on by a space.
    if (count <= 0 || !positions) return every(kCharsPerTab * average_width);
    if (count == 1) return every(positions[0] > 0 ? positions[0] : kCharsPerTab * average_width);
    return at(std::vector<int>(positions, positions + count));
}

int TabStops::after(int x, int space) const {
    if (interval_ > 0) {
        // Division rounds toward zero, so a negative x is rounded down by hand: with stops every
        // 64, x = -10 gives n = -1 and the stop at 0, while x = 64 moves on to 128.
        const int n = x >= 0 ? x / interval_ : -((-x + interval_ - 1) / interval_);
        return (n + 1) * interval_;
    }
    for (int p : positions_)
        if (p > x) return p;
    return x + space;
}

TextLine expand_tabs(std::string_view text, int x, const TabStops& stops, const CharWidths& widths) {
    TextLine line;
    line.text.reserve(text.size());
    line.advances.reserve(text.size());
    // The pen counts from the stops' origin, not from the run's start: at x = 10 with stops every
    // 64, a first tab advances 54.
    int pen = x;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const int advance = c == '\t' ? stops.after(pen, widths[' ']) - pen : widths[c];
        line.text += c == '\t' ? ' ' : ch;
        line.advances.push_back(advance);
        pen += advance;
    }
    line.width = pen - x;
    return line;
}

std::vector<TextLine> lay_out_text(std::string_view text, UINT format, int width, const CharWidths& widths) {
    const bool single = format & DT_SINGLELINE;
    const bool wrap = !single && (format & DT_WORDBREAK);
    const bool tabs = format & DT_EXPANDTABS;
    // With DT_TABSTOP the high byte is the tab's width in characters, not flags.
    int per_tab = kCharsPerTab;
    bool prefix = !(format & DT_NOPREFIX);
    if (format & DT_TABSTOP) {
        per_tab = HIBYTE(format) ? HIBYTE(format) : kCharsPerTab;
        // DT_NOPREFIX lies in that high byte, so a tab width of 8 would look like the flag;
        // prefixes are therefore handled whenever DT_TABSTOP is set.
        prefix = true;
    }
    const TabStops stops = TabStops::every(per_tab * widths.average());

    std::vector<TextLine> lines;
    std::vector<Cell> cells;
    // Lays out one line of the text, cut where a word would pass the right edge.
    auto lay_out = [&](std::string_view logical) {
        shown_cells(logical, prefix, cells);
        const std::size_t n = cells.size();
        std::size_t start = 0;
        for (;;) {
            TextLine line;
            line.text.reserve(n - start);
            line.advances.reserve(n - start);
            int x = 0;
            std::size_t cut = std::string::npos;  // where the last run of blanks began
            std::size_t k = start;
            for (; k < n; ++k) {
                const unsigned char c = cells[k].c;
                const bool expand = tabs && c == '\t';
                const int advance = expand ? stops.after(x, widths[' ']) - x : widths[c];
                // Blanks may run past the edge, and a word too wide for the rectangle stays whole.
                // With 10-pixel characters and width 50, "ab cdef" stops at e (50 + 10 > 50) and
                // is cut after "ab".
                if (wrap && !is_blank(c) && x + advance > width && cut != std::string::npos) break;
                // A cut needs a non-blank before it in this line, so each cut line keeps at least
                // one character and the loop moves forward.
                if (is_blank(c) && k > start && !is_blank(cells[k - 1].c)) cut = k;
                if (cells[k].marked) line.marked.push_back(line.text.size());
                line.text += char(expand ? ' ' : c);
                line.advances.push_back(advance);
                x += advance;
            }
            if (k < n) {  // cut before the blanks; they end this line and begin no other
                const std::size_t keep = cut - start;
                line.text.resize(keep);
                line.advances.resize(keep);
                std::erase_if(line.marked, [&](std::size_t m) { return m >= keep; });
                // The scan ran on past the cut, so the width is summed again from the advances
                // kept.
                x = 0;
                for (int a : line.advances) x += a;
            }
            line.width = x;
            lines.push_back(std::move(line));
            if (k == n) return;
            start = cut;
            while (start < n && is_blank(cells[start].c)) ++start;
        }
    };

    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = single ? std::string_view::npos : text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) end = text.size();
        lay_out(text.substr(i, end - i));
        if (end == text.size()) break;
        // CR LF counts as one line end, so "a\r\n\r\nb" gives a, an empty line and b, while
        // "a\r\n" gives just a.
        i = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace win16
