// The system font: its metrics, a glyph for every printable ANSI character, and text placed and clipped.
#include "drivers/display/font.h"

#include <gtest/gtest.h>

#include <string>

namespace win16 {
namespace {

const Font& sys = Font::system();

// The ink's bounding box (pixels of `ink`), empty when there is none.
Box ink_box(const Framebuffer& fb, Color ink) {
    Box b{fb.width(), fb.height(), 0, 0};
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.pixel(x, y) == ink) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1), std::max(b.bottom, y + 1)};
    return b.empty() ? Box{} : b;
}

TEST(SystemFont, HasTheSizeOfTheVgaSystemFont) {
    EXPECT_EQ(sys.height(), 16);
    EXPECT_EQ(sys.ascent(), 13);
    EXPECT_EQ(sys.descent(), 3);
    EXPECT_GE(sys.average_width(), 6);
    EXPECT_LE(sys.average_width(), 8);
    EXPECT_LE(sys.max_width(), 16);
    EXPECT_NE(std::string(sys.family()).find("Bold"), std::string::npos) << sys.family();
    EXPECT_LT(sys.char_width('i'), sys.char_width('W'));  // proportional
}

TEST(SystemFont, EveryPrintableAnsiCharacterHasAGlyph) {
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;
        const auto uc = static_cast<unsigned char>(c);
        EXPECT_TRUE(sys.has_glyph(uc)) << c;
        EXPECT_GT(sys.char_width(uc), 0) << c;
        if (c == ' ' || c == 0xA0 || c == 0xAD) continue;  // the spaces and the soft hyphen may be blank
        Framebuffer fb(32, 16, vga::white);
        sys.draw_text(fb, 8, 0, std::string(1, static_cast<char>(c)), vga::black, std::nullopt, fb.everywhere());
        EXPECT_FALSE(ink_box(fb, vga::black).empty()) << "no ink for " << c;
    }
    // The Windows quotes of 0x91..0x94 come from the font's Unicode glyphs; control codes show a box.
    EXPECT_TRUE(sys.has_glyph(0x92));
    EXPECT_FALSE(sys.has_glyph('\t'));
    EXPECT_GT(sys.char_width('\t'), 0);
}

TEST(SystemFont, TextWidthIsTheSumOfCharacterWidths) {
    EXPECT_EQ(sys.text_width(""), 0);
    EXPECT_EQ(sys.text_width("Hello"), sys.char_width('H') + sys.char_width('e') + 2 * sys.char_width('l') + sys.char_width('o'));
}

TEST(SystemFont, TextSitsInItsCellFromTheTopLeft) {
    Framebuffer fb(100, 40, vga::white);
    const int end = sys.draw_text(fb, 10, 5, "Hg", vga::black, std::nullopt, fb.everywhere());
    EXPECT_EQ(end, 10 + sys.text_width("Hg"));
    const Box ink = ink_box(fb, vga::black);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.left, 11);  // 'H' starts at the pen or one pixel in
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.top, 5 + 4);  // the cell's internal leading lies above the capitals
    EXPECT_EQ(ink.bottom, 5 + sys.height());  // the descender of 'g' reaches the cell's last row
    // 'H' stands on the baseline.
    Framebuffer h(30, 20, vga::white);
    sys.draw_text(h, 0, 0, "H", vga::black, std::nullopt, h.everywhere());
    EXPECT_EQ(ink_box(h, vga::black).bottom, sys.ascent());
}

TEST(SystemFont, OpaqueTextFillsItsCellsOnly) {
    Framebuffer fb(100, 40, vga::white);
    sys.draw_text(fb, 3, 4, "Ab", vga::black, vga::light_gray, fb.everywhere());
    const Box cells{3, 4, 3 + sys.text_width("Ab"), 4 + 16};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(fb.pixel(x, y) != vga::white, cells.contains(x, y)) << x << "," << y;
}

TEST(SystemFont, TextIsClipped) {
    Framebuffer fb(100, 40, vga::white);
    const Region clip(Box{0, 0, 20, 12});
    sys.draw_text(fb, 5, 2, "WWWWWW", vga::black, vga::light_gray, clip);
    const Box ink = ink_box(fb, vga::black);
    EXPECT_FALSE(ink.empty());
    EXPECT_LE(ink.right, 20);
    EXPECT_LE(ink.bottom, 12);
    EXPECT_EQ(fb.pixel(20, 3), vga::white);
    // Negative positions and text wholly off the screen are fine.
    sys.draw_text(fb, -500, -8, "off", vga::black, vga::black, fb.everywhere());
    sys.draw_text(fb, 99, 39, "edge", vga::black, std::nullopt, fb.everywhere());
}

TEST(SystemFont, MnemonicsAreUnderlined) {
    struct Case {
        const char* text;
        const char* shown;
        char mnemonic;
    } cases[] = {
        {"&File", "File", 'F'}, {"Save &As...", "Save As...", 'A'}, {"Fish && Chips", "Fish & Chips", 0},
        {"&&&x", "&x", 'x'},     {"end&", "end&", 0},                {"&a&b", "ab", 'a'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Font::strip_mnemonic(c.text), c.shown) << c.text;
        EXPECT_EQ(Font::mnemonic_of(c.text), c.mnemonic) << c.text;
        EXPECT_EQ(sys.mnemonic_text_width(c.text), sys.text_width(c.shown)) << c.text;
    }
    Framebuffer fb(100, 20, vga::white);
    const int end = sys.draw_mnemonic_text(fb, 4, 0, "O&pen", vga::black, std::nullopt, fb.everywhere());
    EXPECT_EQ(end, 4 + sys.text_width("Open"));
    const int p_left = 4 + sys.char_width('O'), p_right = p_left + sys.char_width('p');
    const int underline = sys.ascent() + 1;
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(fb.pixel(x, underline) == vga::black, x >= p_left && x < p_right) << x;
}

}  // namespace
}  // namespace win16
