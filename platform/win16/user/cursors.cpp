// The system's cursors, drawn from shapes: most are a white shape with a black outline, as the
// period drew them; the I-beam inverts the screen under it, the cross is a thin black line.
#include "cursors.h"

#include "program_cursors.h"
#include "user.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace win16 {

namespace {

using Art = std::vector<std::string>;

// '#': inside a shape that is filled white and outlined black; 'X' black, '.' white, '~' the
// screen inverted, ' ' the screen.
CursorPicture draw(const Art& art, int hot_x, int hot_y) {
    auto at = [&](int x, int y) {
        if (y < 0 || y >= int(art.size()) || x < 0 || x >= int(art[std::size_t(y)].size())) return ' ';
        return art[std::size_t(y)][std::size_t(x)];
    };
    CursorPicture p;
    p.hot_x = hot_x;
    p.hot_y = hot_y;
    for (int y = 0; y < 32; ++y) {
        std::uint32_t and_row = 0xFFFFFFFFu, xor_row = 0;
        for (int x = 0; x < 32; ++x) {
            char c = at(x, y);
            if (c == '#') {
                bool edge = at(x - 1, y) != '#' || at(x + 1, y) != '#' || at(x, y - 1) != '#' || at(x, y + 1) != '#';
                c = edge ? 'X' : '.';
            }
            std::uint32_t bit = 0x80000000u >> x;
            if (c == 'X' || c == '.') and_row &= ~bit;
            if (c == '.' || c == '~') xor_row |= bit;
        }
        p.and_mask[std::size_t(y)] = and_row;
        p.xor_mask[std::size_t(y)] = xor_row;
    }
    return p;
}

// A shape of w by h pixels where `inside` says so.
Art shape(int w, int h, const std::function<bool(int, int)>& inside) {
    Art art(std::size_t(h), std::string(std::size_t(w), ' '));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y)) art[std::size_t(y)][std::size_t(x)] = '#';
    return art;
}

Art transposed(const Art& a) {
    std::size_t w = 0;
    for (const std::string& row : a) w = std::max(w, row.size());
    Art t(w, std::string(a.size(), ' '));
    for (std::size_t y = 0; y < a.size(); ++y)
        for (std::size_t x = 0; x < a[y].size(); ++x) t[x][y] = a[y][x];
    return t;
}

Art mirrored(Art a) {
    for (std::string& row : a) row.assign(row.rbegin(), row.rend());
    return a;
}

// A double-headed arrow from top to bottom, 9 wide and 17 high.
Art up_down() {
    return shape(9, 17, [](int x, int y) {
        int d = std::abs(x - 4);
        int from_end = std::min(y, 16 - y);
        return (from_end <= 4 && d <= from_end) || d <= 1;
    });
}

// A double-headed arrow from the top left to the bottom right, 16 by 16.
Art diagonal() {
    return shape(16, 16, [](int x, int y) {
        bool head = (x + y <= 7) || ((15 - x) + (15 - y) <= 7);
        return head || std::abs(x - y) <= 1;
    });
}

std::vector<CursorPicture> make_cursors() {
    std::vector<CursorPicture> c;
    // IDC_ARROW
    c.push_back(draw({"#", "##", "###", "####", "#####", "######", "#######", "########", "#########",
                      "##########", "###########", "#######", "### ###", "##  ###", "#    ###", "     ###",
                      "      ###", "      ###"},
                     0, 0));
    // IDC_IBEAM
    Art ibeam(16, "   ~");
    ibeam.front() = ibeam.back() = "~~~ ~~~";
    c.push_back(draw(ibeam, 3, 8));
    // IDC_WAIT: the hourglass
    c.push_back(draw({"XXXXXXXXXXXXXXXX", "X..............X", "XXXXXXXXXXXXXXXX", " X............X ",
                      " X.XXXXXXXXXX.X ", " X..XXXXXXXX..X ", "  X..XXXXXX..X  ", "   X..XXXX..X   ",
                      "    X..XX..X    ", "     X....X     ", "      X..X      ", "      X..X      ",
                      "     X....X     ", "    X......X    ", "   X...XX...X   ", "  X...XXXX...X  ",
                      " X...XXXXXX...X ", " X..XXXXXXXX..X ", " X............X ", "XXXXXXXXXXXXXXXX",
                      "X..............X", "XXXXXXXXXXXXXXXX"},
                     8, 11));
    // IDC_CROSS: a thin cross
    Art cross(15, "       X");
    cross[7] = "XXXXXXXXXXXXXXX";
    c.push_back(draw(cross, 7, 7));
    // IDC_UPARROW
    c.push_back(draw(shape(11, 16, [](int x, int y) { return (y <= 5 && std::abs(x - 5) <= y) || std::abs(x - 5) <= 2; }), 5, 0));
    // IDC_SIZE: four heads
    Art ns = up_down(), we = transposed(ns);
    Art size(21, std::string(21, ' '));
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 9; ++x)
            if (ns[std::size_t(y)][std::size_t(x)] == '#') size[std::size_t(y + 2)][std::size_t(x + 6)] = '#';
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            if (we[std::size_t(y)][std::size_t(x)] == '#') size[std::size_t(y + 6)][std::size_t(x + 2)] = '#';
    c.push_back(draw(size, 10, 10));
    // IDC_ICON: an empty icon's frame
    c.push_back(draw(shape(16, 16, [](int, int) { return true; }), 8, 8));
    // IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS
    c.push_back(draw(diagonal(), 8, 8));
    c.push_back(draw(mirrored(diagonal()), 7, 8));
    c.push_back(draw(we, 8, 4));
    c.push_back(draw(ns, 4, 8));
    return c;
}

}  // namespace

const CursorPicture& system_cursor(int n) {
    static const std::vector<CursorPicture> cursors = make_cursors();
    return cursors.at(std::size_t(n));
}

HCURSOR system_cursor_handle(int n) { return HCURSOR(WORD(User::get().arrow_cursor.value + 2 * n)); }

const CursorPicture* cursor_picture(HCURSOR h) {
    int offset = int(h.value) - int(User::get().arrow_cursor.value);
    if (offset < 0 || offset % 2 || offset / 2 >= kSystemCursors) return program_cursor_picture(h);
    return &system_cursor(offset / 2);
}

}  // namespace win16
