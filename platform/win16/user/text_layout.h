// USER's layout of text: tab stops, and DrawText's lines (cut at line ends and, in a rectangle too
// narrow, between words), each with its characters' advances and its underlined mnemonics.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class DeviceContext;

// How wide each character is in a context: its glyph and the character extra.
class CharWidths {
public:
    explicit CharWidths(const DeviceContext& dc);
    int operator[](unsigned char c) const { return widths_[c]; }
    int average() const { return average_; }  // tmAveCharWidth

private:
    std::array<int, 256> widths_{};
    int average_ = 0;
};

// Where tabs stop, measured from an origin: every `interval` pixels, or at the positions given
// in increasing order (a stop at or before the pen is passed over; past the last stop a tab
// moves on as far as a space).
class TabStops {
public:
    static TabStops every(int interval) { return TabStops(interval, {}); }
    static TabStops at(std::vector<int> positions) { return TabStops(0, std::move(positions)); }
    // The stops of TabbedTextOut and GetTabbedTextExtent: none given, every 8 average characters;
    // one, every that many pixels (8 characters when it is not positive); more, at those positions.
    static TabStops of(int count, const int* positions, int average_width);

    // The pen after a tab typed at x (from the origin), given how wide a space is.
    int after(int x, int space) const;

private:
    TabStops(int interval, std::vector<int> positions) : interval_(interval), positions_(std::move(positions)) {}
    int interval_;
    std::vector<int> positions_;
};

struct TextLine {
    std::string text;                 // the characters shown (an expanded tab is a space)
    std::vector<int> advances;        // each one's width
    std::vector<std::size_t> marked;  // the characters underlined as mnemonics
    int width = 0;
};

// DrawText's lines of the text for a rectangle `width` wide, as `format` says (DT_SINGLELINE,
// DT_WORDBREAK, DT_EXPANDTABS, DT_TABSTOP, DT_NOPREFIX). A line end (CR LF, CR or LF) ends a
// line; the text after the last one, if any, is the last line.
std::vector<TextLine> lay_out_text(std::string_view text, UINT format, int width, const CharWidths& widths);

// A run of text whose tabs move to the stops (with `x` the pen's start, from the stops' origin):
// the characters as drawn, a tab as a space as wide as it moves.
TextLine expand_tabs(std::string_view text, int x, const TabStops& stops, const CharWidths& widths);

}  // namespace win16
