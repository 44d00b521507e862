// The Windows 3.1 look, probed at the pixels that show each part; one small reference picture of a
// message box, where the whole arrangement matters.
#include "user/look.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "drivers/display/png_file.h"

namespace win16::look {
namespace {

// Expected positions are computed from this font's own measurements, so the tests hold no glyph
// widths as numbers.
const Font& sys = Font::system();

constexpr FrameStyle kOverlapped{.caption = true, .sizing_border = true, .system_menu = true,
                                 .minimize_box = true, .maximize_box = true, .menu_bar = false};

FrameStyle with_menu(FrameStyle s) {
    s.menu_bar = true;
    return s;
}

// The bounding box of the pixels of colour `c` inside `area`.
Box ink_in(const Framebuffer& fb, const Box& area, Color c) {
    // Starts inside out, with left at the area's right edge and so on, so the first match sets all
    // four sides: a hit at (7, 3) gives {7, 3, 8, 4}. Without a match the box stays inside out,
    // counts as empty and becomes the zero box.
    Box b{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (fb.pixel(x, y) == c) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1), std::max(b.bottom, y + 1)};
    return b.empty() ? Box{} : b;
}

TEST(FrameLayout, PartsOfAnOverlappedWindow) {
    const FrameLayout l = layout_frame({0, 0, 640, 480}, with_menu(kOverlapped));
    // Frame 4 with its border line (SM_CXFRAME); caption 18 rows and the line under it; menu 18
    // and its line.
    EXPECT_EQ(l.caption, (Box{4, 4, 636, 22}));
    // The parts are separated by single columns that belong to none of them: 22 after the system
    // box, 598 before the minimize box and 617 between the two right-hand boxes.
    EXPECT_EQ(l.system_box, (Box{4, 4, 22, 22}));
    EXPECT_EQ(l.maximize_box, (Box{618, 4, 636, 22}));
    EXPECT_EQ(l.minimize_box, (Box{599, 4, 617, 22}));
    EXPECT_EQ(l.title, (Box{23, 4, 598, 22}));
    EXPECT_EQ(l.menu_bar, (Box{4, 23, 636, 41}));
    // From the top: frame 0 to 3, caption 4 to 21, its line at 22, menu 23 to 40, its line at 41,
    // so the client starts at 42. The frame's 4 come off the other sides, giving 636 and 476.
    EXPECT_EQ(l.client, (Box{4, 42, 636, 476}));
}

TEST(FrameLayout, WindowBoxForClientUndoesClientBox) {
    const FrameStyle styles[] = {
        kOverlapped, with_menu(kOverlapped), FrameStyle{.caption = true, .dialog_frame = true, .system_menu = true},
        FrameStyle{.border = true}, FrameStyle{}, FrameStyle{.sizing_border = true}};
    // Paired with styles by index, so a style added above needs its width at the same place here.
    const int widths[] = {4, 4, 4, 1, 0, 4};
    for (std::size_t i = 0; i < std::size(styles); ++i) {
        EXPECT_EQ(frame_width(styles[i]), widths[i]) << i;
        const Box client{100, 80, 300, 200};
        // The window is grown outward from the client, and client_box must then shrink it back to
        // the same box for each style.
        const Box window = window_box_for_client(client, styles[i]);
        EXPECT_EQ(client_box(window, styles[i]), client) << i;
    }
    // A window too small for its frame still gives sane, empty boxes.
    const FrameLayout tiny = layout_frame({0, 0, 8, 8}, with_menu(kOverlapped));
    // The two side frames of 4 use up the whole width of 8, and caption and menu need more rows
    // than there are. Plain subtraction would put the client's top at 42 and its bottom at 4, so
    // the edges must be kept from crossing.
    EXPECT_TRUE(tiny.client.empty());
    EXPECT_GE(tiny.client.right, tiny.client.left);
    EXPECT_GE(tiny.client.bottom, tiny.client.top);
}

class FramePaint : public ::testing::Test {
protected:
    // Leaves the new look in the fixture, so a test can read its style and menu item boxes after
    // painting, or change it and repaint a part.
    void paint(bool active, std::string title = "Brelo") {
        look = make_frame_look(window, with_menu(kOverlapped), active, std::move(title), {"&File", "&Edit", "&Help"});
        fb.fill(fb.bounds(), vga::magenta, fb.everywhere());  // the client is left as it was
        paint_window_frame(fb, fb.everywhere(), look);
    }
    // The window fills the framebuffer from (0, 0), so layout coordinates can be used directly as
    // pixel coordinates.
    Framebuffer fb{640, 480, vga::magenta};
    Box window{0, 0, 640, 480};
    FrameLook look;
};

TEST_F(FramePaint, ActiveOverlappedWindow) {
    paint(true);
    // Computed from the same window and style as the painted look, so the probes that use l follow
    // the layout, while those with plain numbers pin fixed pixels.
    const FrameLayout l = layout_frame(window, look.style);
    struct Probe {
        int x, y;
        Color c;
        const char* what;
    } probes[] = {
        {0, 100, vga::black, "outline"},
        {2, 100, scheme::active_border, "sizing border"},
        {3, 100, vga::black, "border line"},
        {100, 3, vga::black, "border line above the caption"},
        {30, 8, scheme::active_caption, "caption"},
        {100, 22, vga::black, "line under the caption"},
        {22, 10, vga::black, "line right of the system box"},
        {22, 1, vga::black, "corner mark, top"},
        {1, 22, vga::black, "corner mark, left"},
        {21, 1, scheme::active_border, "beside the mark"},
        {5, 5, scheme::button_face, "system box"},
        {9, 13, vga::white, "system box bar"},
        {l.minimize_box.left, l.minimize_box.top, scheme::button_highlight, "minimize bevel"},
        {l.maximize_box.right - 1, l.maximize_box.bottom - 1, scheme::button_shadow, "maximize shadow"},
        {400, 30, scheme::menu, "menu bar"},
        {400, 41, vga::black, "line under the menu bar"},
        {300, 300, vga::magenta, "client untouched"},
    };
    for (const Probe& p : probes) EXPECT_EQ(fb.pixel(p.x, p.y), p.c) << p.what;
    // The arrows: minimize points down (widest row on top), maximize up.
    const Box down = ink_in(fb, l.minimize_box.inset(2, 2), vga::black);
    const Box up = ink_in(fb, l.maximize_box.inset(2, 2), vga::black);
    ASSERT_FALSE(down.empty());
    ASSERT_FALSE(up.empty());
    // A triangle fills the corners of its ink box only on its widest side. The top left corner is
    // black for an arrow pointing down and would be blank for one pointing up; the other arrow is
    // tested at the bottom left.
    EXPECT_EQ(fb.pixel(down.left, down.top), vga::black);
    EXPECT_EQ(fb.pixel(up.left, up.bottom - 1), vga::black);
}

TEST_F(FramePaint, TitleIsCentredInWhite) {
    paint(true, "Report Window");
    const FrameLayout l = layout_frame(window, look.style);
    const Box ink = ink_in(fb, l.title, scheme::caption_text);
    ASSERT_FALSE(ink.empty());
    // Sums of left and right are twice the centre, which avoids rounding a half pixel. The limit
    // of 4 therefore allows the title to be two pixels off.
    const int centre2 = ink.left + ink.right, title2 = l.title.left + l.title.right;
    EXPECT_LE(std::abs(centre2 - title2), 4) << "title ink " << ink.left << ".." << ink.right;
    EXPECT_NEAR(ink.width(), sys.text_width("Report Window"), 2);
}

TEST_F(FramePaint, InactiveCaptionIsWhiteWithBlackTitle) {
    paint(false);
    const FrameLayout l = layout_frame(window, look.style);
    // The same caption pixel as in the active test. It lies near the left end of the title area,
    // well clear of the short centred title.
    EXPECT_EQ(fb.pixel(30, 8), scheme::inactive_caption);
    EXPECT_FALSE(ink_in(fb, l.title, scheme::inactive_caption_text).empty());
    EXPECT_EQ(fb.pixel(2, 100), scheme::inactive_border);
}

TEST_F(FramePaint, RestoreBoxAndLongTitle) {
    // Built without paint(), since this look has no menu bar and needs its maximized flag set
    // before painting. The layout below is taken from the style alone, so the flag does not move
    // the box.
    look = make_frame_look(window, kOverlapped, true, std::string(200, 'W'));
    look.maximized = true;
    paint_window_frame(fb, fb.everywhere(), look);
    const FrameLayout l = layout_frame(window, look.style);
    // Two arrows in the restore box: ink in its upper and lower halves.
    const Box face = l.maximize_box.inset(2, 2);
    // Splits the box into halves that share no row, so one arrow in the middle of either half
    // cannot satisfy both checks.
    const int mid = face.top + face.height() / 2;
    EXPECT_FALSE(ink_in(fb, {face.left, face.top, face.right, mid}, vga::black).empty());
    EXPECT_FALSE(ink_in(fb, {face.left, mid, face.right, face.bottom}, vga::black).empty());
    // A title longer than the bar never paints over the caption boxes.
    EXPECT_EQ(fb.pixel(l.minimize_box.left, l.minimize_box.top), scheme::button_highlight);
    EXPECT_EQ(fb.pixel(l.system_box.left + 1, l.system_box.top + 1), scheme::button_face);
}

TEST_F(FramePaint, MenuBarItemsAndHighlight) {
    paint(true);
    // These refer to elements inside look. Calling paint() again would assign a new look and leave
    // them pointing at replaced items, so the highlight below is changed in place.
    const Box& file = look.menu_items[0].box;
    const Box& edit = look.menu_items[1].box;
    EXPECT_EQ(file.left, look.menu_bar.left);
    // The ampersand only marks the mnemonic and takes no room: "&File" is as wide as "File" plus
    // the padding on either side.
    EXPECT_EQ(file.width(), sys.text_width("File") + 2 * menu_item_padding);
    EXPECT_EQ(edit.left, file.right);
    // The mnemonic underline sits under the first letter.
    const int underline = file.top + 1 + sys.ascent() + 1;
    EXPECT_EQ(fb.pixel(file.left + menu_item_padding + 1, underline), scheme::menu_text);
    // The same row one letter further on shows the plain menu colour, so the underline ends with
    // the F.
    EXPECT_EQ(fb.pixel(file.left + menu_item_padding + sys.char_width('F') + 1, underline), scheme::menu);

    look.highlighted_item = 1;
    // Only the bar is painted again, over the earlier picture. "Edit" must turn to the highlight
    // colours while "File" next to it keeps the menu colour.
    paint_menu_bar(fb, fb.everywhere(), look);
    EXPECT_EQ(fb.pixel(edit.left + 1, edit.top + 1), scheme::highlight);
    EXPECT_FALSE(ink_in(fb, edit, scheme::highlight_text).empty());
    EXPECT_EQ(fb.pixel(file.left + 1, file.top + 1), scheme::menu);
}

TEST(PopupMenu, ItemsSeparatorsAndHighlight) {
    // The three flags are, in order, separator, grayed and checked, as the checks on rows 2, 3 and
    // 1 show.
    const std::vector<PopupItem> items = {
        {"&New", false, false, false},      {"&Open...\tCtrl+O", false, false, true}, {"", true, false, false},
        {"&Print", false, true, false},     {"E&xit", false, false, false}};
    const Box box = popup_menu_box(10, 20, items);
    EXPECT_EQ(box.left, 10);
    // The 2 stands for the border rows at top and bottom. Four of the five entries are text items,
    // and the separator has a height of its own.
    EXPECT_EQ(box.height(), 2 + 4 * popup_item_height + popup_separator_height);
    // The tab splits the item into a label and a shortcut standing side by side, so the box must
    // be wider than both texts together.
    EXPECT_GT(box.width(), sys.text_width("Open...") + sys.text_width("Ctrl+O"));
    Framebuffer fb(300, 200, vga::magenta);
    paint_popup_menu(fb, fb.everywhere(), box, items, 4);
    // The rows have the same indices as items, separator included, so row 4 is "E&xit", the item
    // painted as highlighted.
    const std::vector<Box> rows = layout_popup_menu(box, items);
    EXPECT_EQ(fb.pixel(box.left, box.top + 5), vga::black);
    EXPECT_EQ(fb.pixel(box.right - 1, box.bottom - 1), vga::black);
    // Right and bottom are exclusive, so this pixel is the first one diagonally outside the menu
    // and must keep the background.
    EXPECT_EQ(fb.pixel(box.right, box.bottom), vga::magenta);
    EXPECT_EQ(fb.pixel(rows[4].left + 1, rows[4].top + 1), scheme::highlight);
    EXPECT_FALSE(ink_in(fb, rows[4], scheme::highlight_text).empty());
    // A grayed item must have ink in the gray colour and, in the next check, none at all in the
    // normal text colour.
    EXPECT_FALSE(ink_in(fb, rows[3], scheme::gray_text).empty());
    EXPECT_TRUE(ink_in(fb, rows[3], scheme::menu_text).empty());
    EXPECT_EQ(ink_in(fb, rows[2], vga::black).height(), 1);                  // the separator line
    EXPECT_FALSE(ink_in(fb, {rows[1].left, rows[1].top, rows[1].left + 12, rows[1].bottom}, vga::black).empty());  // check mark
    EXPECT_TRUE(ink_in(fb, {rows[0].left, rows[0].top, rows[0].left + 12, rows[0].bottom}, vga::black).empty());
}

TEST(PushButton, BorderBevelDefaultAndFocus) {
    const Box b{10, 10, 80, 34};
    Framebuffer fb(100, 50, vga::magenta);
    // The three flags are default, focus and pressed, in that order. This plain button is the one
    // the later two are compared with.
    paint_push_button(fb, fb.everywhere(), b, "OK", false, false, false);
    EXPECT_EQ(fb.pixel(b.left, b.top), vga::magenta) << "rounded corner";
    EXPECT_EQ(fb.pixel(b.left + 1, b.top), vga::black);
    EXPECT_EQ(fb.pixel(b.left + 1, b.top + 1), scheme::button_highlight);
    EXPECT_EQ(fb.pixel(b.right - 2, b.bottom - 2), scheme::button_shadow);
    EXPECT_EQ(fb.pixel(b.left + 20, b.top + 5), scheme::button_face);
    const Box ok_ink = ink_in(fb, b.inset(2, 2), scheme::button_text);
    // Compares doubled centres, so 3 means the label may be one and a half pixels off.
    EXPECT_LE(std::abs((ok_ink.left + ok_ink.right) - (b.left + b.right)), 3) << "text centred";

    // A new framebuffer for each state keeps ink of the earlier button out of the searches.
    Framebuffer def(100, 50, vga::magenta);
    paint_push_button(def, def.everywhere(), b, "OK", true, true, false);
    EXPECT_EQ(def.pixel(b.left + 1, b.top + 1), vga::black) << "default: second border line";
    EXPECT_EQ(def.pixel(b.left + 30, b.top + 1), vga::black);
    // The second border line pushes the bevel in by one pixel: the highlight found at offset 1 on
    // the plain button is at offset 2 here.
    EXPECT_EQ(def.pixel(b.left + 2, b.top + 2), scheme::button_highlight);
    // The focus dots around the text, inside the bevel.
    const Box text = ink_in(def, b.inset(3, 3), scheme::button_text);
    // The dots are searched for in the inverse of the face colour, apart from the label, which is
    // found by the text colour.
    const Box dots = ink_in(def, {b.left + 3, b.top + 3, b.right - 4, b.bottom - 4}, vga::inverted(scheme::button_face));
    ASSERT_FALSE(dots.empty());
    // The dots must reach beyond the label on the left and on the right, so they surround it and
    // do not cross it at the sides.
    EXPECT_LT(dots.left, text.left);
    EXPECT_GT(dots.right, text.right);
    // Neighbouring pixels on the dots' top row must differ; a solid line would give the same
    // colour twice.
    EXPECT_NE(def.pixel(dots.left, dots.top), def.pixel(dots.left + 1, dots.top)) << "dotted";

    Framebuffer down(100, 50, vga::magenta);
    paint_push_button(down, down.everywhere(), b, "OK", false, false, true);
    // The same pixel was the highlight on the raised button. Pressing it puts the shadow at the
    // top left.
    EXPECT_EQ(down.pixel(b.left + 1, b.top + 1), scheme::button_shadow);
    EXPECT_EQ(ink_in(down, b.inset(2, 2), scheme::button_text), ok_ink.offset(1, 1)) << "pressed text moves";
}

TEST(Controls, StaticTextWrapsAndAligns) {
    const auto lines = wrap_text("The quick brown fox jumps over the lazy dog", 100);
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(sys.text_width(l), 100) << l;
    // A newline breaks the line even where there is plenty of room left.
    EXPECT_EQ(wrap_text("one\ntwo", 500), (std::vector<std::string>{"one", "two"}));
    // Empty text still counts as one line, so callers get a row to draw and not an empty list.
    EXPECT_EQ(wrap_text("", 50).size(), 1u);
    EXPECT_FALSE(wrap_text("Supercalifragilistic", 30).empty());  // a word wider than the box is broken
    // With no room at all each character gets a line of its own, so a line always takes at least
    // one character and the wrapping comes to an end.
    EXPECT_EQ(wrap_text("abc", 0).size(), 3u);                    // and nothing loops at width 0
    EXPECT_EQ(measure_text("a\nb", 100).height, 2 * sys.height());
    // Wrapping returns the ampersand unchanged, so the mnemonic mark is still there for whoever
    // draws the line.
    EXPECT_EQ(wrap_text("Save &As", 500), (std::vector<std::string>{"Save &As"}));
    EXPECT_EQ(wrap_text(std::string(100000, 'x'), 0).size(), 100000u);  // long text at no width: quick, no loop
    // The limit is exactly the width of "aa bb", which must still fit. The blank at the break is
    // dropped, so the next line is "cc" and not " cc".
    const auto words = wrap_text("aa bb cc", sys.text_width("aa bb"));
    EXPECT_EQ(words, (std::vector<std::string>{"aa bb", "cc"}));

    Framebuffer fb(200, 40, vga::magenta);
    paint_static_text(fb, fb.everywhere(), {0, 0, 200, 20}, "Hi", Align::right);
    const Box ink = ink_in(fb, fb.bounds(), scheme::window_text);
    EXPECT_LE(ink.right, 200);
    // Right is one past the last inked column, so right-aligned text may end at most two pixels
    // short of the box's edge at 200.
    EXPECT_GE(ink.right, 198);
    EXPECT_EQ(fb.pixel(0, 0), scheme::window);
    // The box ends before row 20, so the background fill must stop there.
    EXPECT_EQ(fb.pixel(0, 20), vga::magenta);
}

TEST(Controls, EditFieldSelectionAndCaret) {
    Framebuffer fb(200, 40, vga::magenta);
    const Box box{10, 5, 190, 30};
    // The selection is half-open: 6 to 11 skips the six characters of "hello " and covers the five
    // of "world". The last argument is the focus.
    paint_edit_field(fb, fb.everywhere(), box, "hello world", 6, 11, true);
    EXPECT_EQ(fb.pixel(box.left, box.top), vga::black);
    const Box lit = ink_in(fb, box, scheme::highlight);
    // Text starts after the one-pixel border and the margin.
    const int x0 = box.left + 1 + edit_margin;
    EXPECT_EQ(lit.left, x0 + sys.text_width("hello "));
    EXPECT_EQ(lit.right, x0 + sys.text_width("hello world"));
    EXPECT_EQ(lit.height(), sys.height());

    // Painted over the same pixels, so this also shows that the field repaints its background and
    // clears the old highlight.
    paint_edit_field(fb, fb.everywhere(), box, "hello world", 6, 11, false);
    EXPECT_TRUE(ink_in(fb, box, scheme::highlight).empty()) << "no selection shown without the focus";

    // Equal start and end mean no selection, just a caret after the second character.
    paint_edit_field(fb, fb.everywhere(), box, "hi", 2, 2, true);
    const int caret = x0 + sys.text_width("hi");
    EXPECT_EQ(fb.pixel(caret, box.top + 12), vga::black);
    paint_edit_field(fb, fb.everywhere(), box, "hi", -5, 99, true);  // out of range: clamped

    // Text wider than the field scrolls left: blanks then "XX", the caret at its end. Unscrolled,
    // only blanks would show; scrolled, the Xs stand at the field's right edge.
    const std::string wide = std::string(60, ' ') + "XX";
    // The scrolling checks mean something only if the text really is wider than the field, so this
    // is tested first.
    ASSERT_GT(sys.text_width(wide), box.width());
    paint_edit_field(fb, fb.everywhere(), box, wide, int(wide.size()), int(wide.size()), true);
    const int right_margin = box.right - 1 - edit_margin;
    // The inset drops the field's own black border, which would otherwise set the ink box.
    const Box ink = ink_in(fb, box.inset(1, 1), vga::black);
    // The last X ends at the margin, so the ink may begin no further left than the width of "XX"
    // before it, with one pixel to spare.
    EXPECT_GE(ink.left, right_margin - sys.text_width("XX") - 1);
    // The caret stands in the column right_margin, and the ink box's right side is one past it.
    EXPECT_EQ(ink.right, right_margin + 1) << "the caret at the field's right edge";
}

TEST(Controls, ListBoxRowsAndSelection) {
    Framebuffer fb(200, 120, vga::magenta);
    // Two border rows and five text rows of 16 make 82, so exactly five items fit.
    const Box box{0, 0, 150, 2 + 5 * 16};
    const std::vector<std::string> items = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt", "g.txt"};
    EXPECT_EQ(list_box_visible_items(box), 5);
    // The numbers after the items are the first item shown and the selected one. Both count from 0
    // in the full list, not from the top of the box.
    paint_list_box(fb, fb.everywhere(), box, items, 1, 3, true);
    // Item 3 is the third row shown (from item 1).
    EXPECT_EQ(fb.pixel(100, 1 + 2 * 16 + 8), scheme::highlight);
    EXPECT_EQ(fb.pixel(100, 1 + 1 * 16 + 8), scheme::window);
    // The way back from a point to an item: y is 36, (36 - 1) / 16 is 2, and adding the first
    // shown item 1 gives 3.
    EXPECT_EQ(list_box_item_at(box, 1, 7, 50, 1 + 2 * 16 + 3), 3);
    // A point to the right of the box hits no item, which is reported as -1.
    EXPECT_EQ(list_box_item_at(box, 1, 7, 500, 5), -1);
    // Six items remain from item 1 on. The sixth would start at row 81 and run past the box's end
    // at 82.
    EXPECT_EQ(fb.pixel(10, box.bottom), vga::magenta) << "rows beyond the box are clipped";
    // Starts far beyond the seven items and selects none; the call has to return without a row to
    // show.
    paint_list_box(fb, fb.everywhere(), box, items, 99, -1, false);
}

TEST(Controls, CheckBoxRadioButtonAndGroupBox) {
    Framebuffer fb(200, 100, vga::magenta);
    // The two boxes differ only by 30 rows, so the probes for the checked one are repeated 30
    // lower for the other.
    const Box on{0, 0, 150, 20}, off{0, 30, 150, 50};
    paint_check_box(fb, fb.everywhere(), on, "&Print to File", true, false);
    paint_check_box(fb, fb.everywhere(), off, "Collate", false, false);
    // The mark is centred in the 20 rows of the box.
    const int mark_top = (20 - check_mark_size) / 2;
    EXPECT_EQ(fb.pixel(0, mark_top), vga::black);  // the square
    // Three in and three down from the square's corner lies on the diagonal, where a cross has ink
    // and an empty square has none.
    EXPECT_EQ(fb.pixel(3, mark_top + 3), vga::black) << "the cross";
    EXPECT_EQ(fb.pixel(3, 30 + mark_top + 3), scheme::window) << "no cross";
    // The label is searched for only to the right of the mark and its gap, so the mark's own lines
    // cannot pass for text.
    EXPECT_FALSE(ink_in(fb, {check_mark_size + check_text_gap, 0, 150, 20}, scheme::window_text).empty());

    Framebuffer radio(200, 60, scheme::window);
    paint_radio_button(radio, radio.everywhere(), {0, 0, 150, 20}, "&All", true, true);
    // The optional last argument grays the button; the one above leaves it out.
    paint_radio_button(radio, radio.everywhere(), {0, 30, 150, 50}, "&Selection", false, false, true);
    const int centre = (20 - check_mark_size) / 2 + 6;
    EXPECT_EQ(radio.pixel(5, centre), vga::black) << "the dot";
    EXPECT_EQ(radio.pixel(5, 30 + centre), scheme::window);
    // The search starts right of the mark, so only the label is judged.
    EXPECT_TRUE(ink_in(radio, {check_mark_size, 30, 150, 50}, scheme::window_text).empty()) << "grayed text";
    EXPECT_FALSE(ink_in(radio, {check_mark_size, 30, 150, 50}, scheme::gray_text).empty());

    Framebuffer group(200, 100, scheme::window);
    paint_group_box(group, group.everywhere(), {10, 10, 190, 90}, "Print Range");
    // The frame's top line runs through the middle of the title's height, not along the top of the
    // box.
    const int line = 10 + sys.height() / 2;
    EXPECT_EQ(group.pixel(12, line), vga::black);
    EXPECT_EQ(group.pixel(185, line), vga::black);
    EXPECT_EQ(group.pixel(10, 60), vga::black);
    // The title starts at 18, so this point falls in the blank between "Print" and "Range". A line
    // drawn behind the text would show there.
    EXPECT_EQ(group.pixel(18 + sys.text_width("Print") + 1, line), scheme::window) << "the text interrupts the line";
}

TEST(Controls, ScrollBarLayoutAndThumb) {
    const Box bar{100, 0, 117, 200};
    // The three values are minimum, maximum and position, and true means vertical.
    const ScrollLayout top = layout_scroll_bar(bar, true, {0, 10, 0});
    EXPECT_EQ(top.back_arrow, (Box{100, 0, 117, metrics::cy_vscroll}));
    EXPECT_EQ(top.forward_arrow, (Box{100, 200 - metrics::cy_vscroll, 117, 200}));
    // At the minimum the thumb touches the start of the track and at the maximum its end. Position
    // 99 in a range up to 10 must give the same place as 10.
    EXPECT_EQ(top.thumb.top, top.track.top);
    EXPECT_EQ(layout_scroll_bar(bar, true, {0, 10, 10}).thumb.bottom, top.track.bottom);
    EXPECT_EQ(layout_scroll_bar(bar, true, {0, 10, 99}).thumb.bottom, top.track.bottom) << "clamped";
    EXPECT_TRUE(layout_scroll_bar(bar, true, {5, 5, 5}).thumb.empty()) << "no range, no thumb";
    const ScrollLayout flat = layout_scroll_bar({0, 0, 300, 17}, false, {-50, 50, 0});
    // Position 0 is halfway between -50 and 50, so the thumb's centre falls at half of 300, with
    // one pixel allowed for rounding.
    EXPECT_NEAR((flat.thumb.left + flat.thumb.right) / 2, 150, 1);
    EXPECT_FALSE(layout_scroll_bar({0, 0, 17, 20}, true, {0, 1, 0}).back_arrow.empty());  // too short: arrows share it

    Framebuffer fb(200, 200, vga::magenta);
    paint_scroll_bar(fb, fb.everywhere(), bar, true, {0, 10, 5});
    // Position 5 of 10 puts the thumb's centre near row 100, and it reaches half its height up
    // from there. A whole thumb height above is therefore plain track.
    EXPECT_EQ(fb.pixel(108, 100 - metrics::cy_vthumb), scheme::scroll_bar) << "track";
    EXPECT_FALSE(ink_in(fb, top.back_arrow.inset(2, 2), vga::black).empty()) << "arrow";
    // Minimum equals maximum, so there is nothing to scroll and the arrows lose their black.
    paint_scroll_bar(fb, fb.everywhere(), bar, true, {0, 0, 0});
    EXPECT_TRUE(ink_in(fb, top.back_arrow.inset(2, 2), vga::black).empty()) << "disabled arrows are gray";
}

TEST(Controls, ComboBox) {
    Framebuffer fb(200, 40, vga::magenta);
    const Box box{10, 5, 160, 29};
    paint_combo_box(fb, fb.everywhere(), box, "Text Files", false);
    const Box button = combo_button_box(box);
    EXPECT_EQ(button.right, box.right);
    // The button at the right end is as wide as a vertical scroll bar. The checks below use its
    // left side to separate the arrow from the text.
    EXPECT_EQ(button.width(), metrics::cx_vscroll);
    EXPECT_FALSE(ink_in(fb, button.inset(2, 2), vga::black).empty()) << "arrow";
    EXPECT_FALSE(ink_in(fb, {box.left, box.top, button.left, box.bottom}, scheme::window_text).empty());
    // The last flag gives the box the focus, which is shown by highlighting the text part.
    paint_combo_box(fb, fb.everywhere(), box, "Text Files", true);
    EXPECT_FALSE(ink_in(fb, {box.left, box.top, button.left, box.bottom}, scheme::highlight).empty());
}

TEST(IconTitle, CentredUnderTheIconInTheSmallFont) {
    Framebuffer fb(200, 100, scheme::desktop);
    paint_icon_title(fb, fb.everywhere(), 50, 10, "Brelo", true);
    const Box t = icon_title_box(50, 10, "Brelo");
    // The title starts two rows below an icon 32 pixels high.
    EXPECT_EQ(t.top, 10 + 32 + 2);
    EXPECT_EQ(t.height(), Font::small().height());
    EXPECT_LT(Font::small().height(), Font::system().height());
    // Twice the icon's centre is 2 * 50 + 32 = 132, and the doubled title centre may differ by 1,
    // which is half a pixel.
    EXPECT_LE(std::abs((t.left + t.right) - (2 * 50 + 32)), 1) << "title centred under the icon";
    EXPECT_EQ(fb.pixel(t.left, t.top), scheme::active_caption);
    EXPECT_FALSE(ink_in(fb, t, scheme::caption_text).empty());
    EXPECT_EQ(fb.pixel(50, 10), scheme::desktop) << "the icon itself is no part of the title";
}

TEST(IconTitle, LongTitlesWrapAndNeighboursNeverMeet) {
    // Icons side by side on the SM_CXICONSPACING grid, as minimized windows are placed.
    const char* title = "Windows Programming Worked Examples";
    // The second icon is exactly one grid step to the right, so titles narrower than a step and
    // centred alike cannot touch.
    const Box left = icon_title_box(16, 10, title), right = icon_title_box(16 + metrics::cx_icon_spacing, 10, title);
    EXPECT_GE(left.height(), 2 * Font::small().height()) << "wrapped";
    EXPECT_LT(left.width(), metrics::cx_icon_spacing);
    EXPECT_TRUE(left.intersect(right).empty());
    Framebuffer fb(200, 120, scheme::desktop);
    paint_icon_title(fb, fb.everywhere(), 16, 10, title, false);
    // Skips the height of the first line, so any ink found belongs to the wrapped part.
    EXPECT_FALSE(ink_in(fb, {left.left, left.top + Font::small().height(), left.right, left.bottom}, scheme::window_text).empty())
        << "the second line is written";
}

// A message box as MessageBox lays it out: a dialog frame with a caption, its text, two buttons.
Framebuffer message_box_picture() {
    Framebuffer fb(220, 110, scheme::desktop);
    const Box window{5, 5, 215, 105};
    const FrameStyle style{.caption = true, .dialog_frame = true, .system_menu = true};
    // The order matters: the frame leaves the client as it was, so the client must be filled next
    // or the desktop colour would show through, and the controls go on top last.
    paint_window_frame(fb, fb.everywhere(), make_frame_look(window, style, true, "Sulvo"));
    const Box client = client_box(window, style);
    fb.fill(client, scheme::window, fb.everywhere());
    paint_static_text(fb, fb.everywhere(), {client.left + 10, client.top + 10, client.right - 10, client.top + 42},
                      "Save changes to the file?", Align::center);
    paint_push_button(fb, fb.everywhere(), {client.left + 30, client.bottom - 30, client.left + 90, client.bottom - 6},
                      "OK", true, true, false);
    // Mirrors the OK button: each is 60 wide and stands 30 from its own side of the client.
    paint_push_button(fb, fb.everywhere(), {client.right - 90, client.bottom - 30, client.right - 30, client.bottom - 6},
                      "Cancel", false, false, false);
    return fb;
}

TEST(Reference, MessageBox) {
    const Framebuffer fb = message_box_picture();
    // DISPLAY_REFERENCE_DIR has to be defined as a string when this file is compiled.
    const std::string reference = std::string(DISPLAY_REFERENCE_DIR) + "/message_box.png";
    std::string error;
    // Only the variable's presence counts, so even DISPLAY_UPDATE_REFERENCES=0 rewrites the
    // picture. The test then goes on and compares with what it has just written.
    if (std::getenv("DISPLAY_UPDATE_REFERENCES")) {
        ASSERT_TRUE(write_png(fb, reference, error)) << error;
    }
    const auto expected = read_png(reference, error);
    ASSERT_TRUE(expected) << error << " (DISPLAY_UPDATE_REFERENCES=1 writes it)";
    // Compares pixels and not file bytes, so a different but equivalent PNG encoding does not fail
    // the test.
    if (expected->pixels() != fb.pixels()) {
        // The differing picture goes to the temporary folder, so the reference stays as it was and
        // the two can be compared by eye.
        const std::string actual = (std::filesystem::temp_directory_path() / "message_box.actual.png").string();
        write_png(fb, actual, error);
        FAIL() << "the message box differs from " << reference << "; it looks like " << actual;
    }
}

}  // namespace
}  // namespace win16::look
