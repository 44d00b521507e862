// The lister (tests/text/lister): DrawText's flags measured and drawn, ExtTextOut's rectangle and
// spacing, the tab stops of TabbedTextOut and GetTabbedTextExtent, and justified lines.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;
using win16::Box;

// The client area of the lister's window, placed at (0, 0), starts here on the screen.
constexpr int kLeft = 4, kTop = 23;

SessionResult run_lister(const std::string& script) {
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(LISTER_DIR))
        fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    SessionResult built = run_session({.program = "wincc", .args = {"LISTER.C", "LISTER.DEF"}, .direct = true,
                                       .folder = folder});
    EXPECT_EQ(built.status, 0) << built.err;
    return run_session({.program = "./lister", .script = script, .folder = folder});
}

// What a measuring DrawText shows after its handle: the rectangle 100 wide, and what it became.
std::string calc(const std::string& text, const std::string& format, int height, int right) {
    return ", " + text + ", -1, {left=0, top=0, right=100, bottom=0}, " + format + ") = " + std::to_string(height) +
           ", {left=0, top=0, right=" + std::to_string(right) + ", bottom=" + std::to_string(height) + "}";
}

TEST(DrawText, MeasuresEachFormatAsTheRectangleItWouldFill) {
    SessionResult r = run_lister("close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const int h = system_text_height();
    const int tab = 8 * 7;  // eight average characters
    struct Case {
        const char* text;
        const char* format;
        int lines;
        int right;  // one line: where it ends; several keep the rectangle's width
    } cases[] = {
        {"\"One line\"", "DT_CALCRECT", 1, system_text_width("One line")},
        {"\"Two\\r\\nlines\"", "DT_CALCRECT", 2, 100},
        // CR and LF are characters of the line.
        {"\"Two\\r\\nlines\"", "DT_SINGLELINE|DT_CALCRECT", 1, system_text_width("Two\r\nlines")},
        {"\"words that wrap in the box\"", "DT_WORDBREAK|DT_CALCRECT", 2, 100},
        // A word wider than the rectangle is not broken: the line passes the right edge.
        {"\"Unbreakablewordthatistoolong\"", "DT_WORDBREAK|DT_CALCRECT", 1,
         system_text_width("Unbreakablewordthatistoolong")},
        {"\"Tab\\tstop\"", "DT_EXPANDTABS|DT_CALCRECT", 1, tab + system_text_width("stop")},
        {"\"&File\"", "DT_CALCRECT", 1, system_text_width("File")},
        {"\"&&\"", "DT_CALCRECT", 1, system_text_width("&")},
        {"\"&File\"", "DT_CALCRECT|DT_NOPREFIX", 1, system_text_width("&File")},
        {"\"\"", "DT_CALCRECT", 0, 0},
        // A line end at the end of the text starts no further line; CR, LF and CR LF each end one.
        {"\"end\\r\\n\"", "DT_CALCRECT", 1, system_text_width("end")},
        {"\"a\\rb\\nc\\r\\n\\r\\n\"", "DT_CENTER|DT_EXTERNALLEADING|DT_CALCRECT|DT_INTERNAL", 4, 100},
    };
    std::vector<LineMatch> expected;
    for (const Case& c : cases) expected.emplace_back(calc(c.text, c.format, c.lines * h, c.right));
    EXPECT_TRUE(r.trace.in_order(expected));
    EXPECT_TRUE(r.trace.in_order({
        // DT_TABSTOP's high byte is the tab's width in characters: DT_CALCRECT's bit is part of it,
        // so the text is drawn, not measured.
        LineMatch::regex("DrawText\\(0x[0-9A-F]{4}, \"Tab\\\\tstop\", -1, \\{[^}]*\\}, "
                         "DT_EXPANDTABS\\|DT_TABSTOP\\|0x600\\) = 16$"),
        LineMatch::regex(", \"Count\", 5, \\{left=0, top=0, right=100, bottom=0\\}, DT_CALCRECT\\) = 16, "
                         "\\{left=0, top=0, right=" + std::to_string(system_text_width("Count")) + ", bottom=16\\}$"),
        LineMatch::regex(", \"No rectangle\", -1, NULL, DT_CALCRECT\\) = 0$"),
        LineMatch::regex(", \"Bad count\", -2, \\{.*\\}, DT_CALCRECT\\) = 0$"),
    }));
}

TEST(DrawText, PlacesClipsAndUnderlinesWhatItDraws) {
    SessionResult r = run_lister("snapshot text.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({"\"Centred\", -1, {left=10, top=10, right=210, bottom=60}, "
                                  "DT_CENTER|DT_VCENTER|DT_SINGLELINE) = 16",
                                  "DT_CENTER|DT_WORDBREAK) = 32"}));
    Snapshot shot = r.snapshot("text.png");
    const auto black = win16::vga::black;
    const auto white = win16::vga::white;
    const int centred = 10 + (200 - system_text_width("Centred")) / 2;
    EXPECT_TRUE(shot.text_at(kLeft + centred, kTop + 10 + (50 - 16) / 2, "Centred", black, white));
    EXPECT_TRUE(shot.text_at(kLeft + 210 - system_text_width("Right"), kTop + 120 - 16, "Right", black, white));
    // Clipped to the rectangle (x 10 to 50), or drawn past it with DT_NOCLIP.
    EXPECT_EQ(shot.bounds_of(black, {kLeft + 50, kTop + 130, kLeft + 200, kTop + 146}), Box{});
    EXPECT_GT(shot.bounds_of(black, {kLeft + 10, kTop + 150, kLeft + 200, kTop + 166}).right, kLeft + 60);
    // "&File &&Edit": F underlined below the baseline, the '&' of "&&" shown and nothing under it.
    const int underline = kTop + 170 + 13 + 1;
    EXPECT_TRUE(shot.all({kLeft + 10, underline, kLeft + 10 + system_text_width("F"), underline + 1}, black));
    EXPECT_EQ(shot.bounds_of(black, {kLeft + 10 + system_text_width("F"), underline, kLeft + 200, underline + 1}), Box{});
    EXPECT_TRUE(shot.text_at(kLeft + 10 + system_text_width("File "), kTop + 170, "&Edit", black, white));
    // Two lines, each centred in the rectangle that "Alpha Beta" just fits.
    const int width = system_text_width("Alpha Beta") + 2;
    EXPECT_TRUE(shot.text_at(kLeft + 10 + 1, kTop + 190, "Alpha Beta", black, white));
    EXPECT_TRUE(shot.text_at(kLeft + 10 + (width - system_text_width("Gamma")) / 2, kTop + 206, "Gamma", black, white));
}

TEST(ExtTextOut, FillsClipsAndSpacesAsAsked) {
    SessionResult r = run_lister("snapshot text.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        LineMatch::regex("ExtTextOut\\(0x[0-9A-F]{4}, 335, 15, ETO_OPAQUE, \\{left=330, top=10, right=430, bottom=40\\}, "
                         "\"Opaque\", 6, NULL\\) = 1$"),
        LineMatch::regex("ExtTextOut\\(0x[0-9A-F]{4}, 330, 70, 0, NULL, \"abc\", 3, \\{20, 20, 20\\}\\) = 1$"),
    }));
    Snapshot shot = r.snapshot("text.png");
    const auto grey = win16::vga::light_gray;
    // The whole rectangle is the background colour, but for the text.
    EXPECT_EQ(shot.count({kLeft + 330, kTop + 10, kLeft + 430, kTop + 40}, grey) +
                  shot.count({kLeft + 330, kTop + 10, kLeft + 430, kTop + 40}, win16::vga::black),
              100 * 30);
    EXPECT_TRUE(shot.text_at(kLeft + 335, kTop + 15, "Opaque", win16::vga::black, grey));
    EXPECT_EQ(shot.bounds_of(win16::vga::black, {kLeft + 360, kTop + 50, kLeft + 420, kTop + 66}), Box{});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shot.text_at(kLeft + 330 + 20 * i, kTop + 70, std::string(1, char('a' + i)), win16::vga::black,
                                 win16::vga::white));
}

TEST(TabbedText, StopsAtThePositionsEveryIntervalOrEveryEightCharacters) {
    SessionResult r = run_lister("snapshot text.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto w = [](const char* s) { return system_text_width(s); };
    const std::string hdc = "0x[0-9A-F]{4}";
    auto extent = [&](const std::string& call, int cx) {
        return LineMatch::regex(call + " = \\{cx=" + std::to_string(cx) + ", cy=16\\}$");
    };
    EXPECT_TRUE(r.trace.in_order({
        extent("TabbedTextOut\\(" + hdc + ", 330, 100, \"Name\\\\tSize\\\\tDate\", 14, 2, \\{100, 200\\}, 330\\)",
               200 + w("Date")),
        extent("GetTabbedTextExtent\\(" + hdc + ", \"a\\\\tb\", 3, 0, NULL\\)", 56 + w("b")),
        extent("GetTabbedTextExtent\\(" + hdc + ", \"a\\\\tb\\\\tc\", 5, 1, \\{40\\}\\)", 80 + w("c")),
        // One stop that is not positive: every eight characters.
        extent("GetTabbedTextExtent\\(" + hdc + ", \"a\\\\tb\", 3, 1, \\{-5\\}\\)", 56 + w("b")),
        // Past the last stop a tab moves as far as a space.
        extent("GetTabbedTextExtent\\(" + hdc + ", \"a\\\\tb\\\\tc\\\\td\", 7, 2, \\{20, 30\\}\\)", 30 + w("c d")),
    }));
    Snapshot shot = r.snapshot("text.png");
    EXPECT_TRUE(shot.text_at(kLeft + 430, kTop + 100, "Size", win16::vga::black, win16::vga::white));
    EXPECT_TRUE(shot.text_at(kLeft + 530, kTop + 100, "Date", win16::vga::black, win16::vga::white));
}

TEST(Justification, SpreadsTheExtraOverTheBreaksAcrossRuns) {
    SessionResult r = run_lister("snapshot text.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const int natural = system_text_width("a b c");
    EXPECT_TRUE(r.trace.in_order({
        LineMatch::regex("^SetTextJustification\\(0x[0-9A-F]{4}, 11, 2\\) = 1$"),
        LineMatch::regex("GetTextExtent\\(0x[0-9A-F]{4}, \"a b c\", 5\\) = \\{cx=" + std::to_string(natural + 11)),
        LineMatch::regex(", 0, 0\\) = 1$"),
        LineMatch::regex("GetTextExtent\\(0x[0-9A-F]{4}, \"a b c\", 5\\) = \\{cx=" + std::to_string(natural)),
    }));
    Snapshot shot = r.snapshot("text.png");
    const auto black = win16::vga::black, white = win16::vga::white;
    // Eleven pixels over two breaks: five after the first space, six after the second.
    const int b = 330 + system_text_width("a ") + 5;
    const int c = b + system_text_width("b ") + 6;
    EXPECT_TRUE(shot.text_at(kLeft + b, kTop + 150, "b", black, white));
    EXPECT_TRUE(shot.text_at(kLeft + c, kTop + 150, "c", black, white));
    // The second run takes the second break's share: "b " ends six pixels wider.
    EXPECT_TRUE(shot.text_at(kLeft + 330, kTop + 170, "a", black, white));
    EXPECT_TRUE(shot.all({kLeft + 360 + system_text_width("b "), kTop + 170, kLeft + 360 + system_text_width("b ") + 6,
                          kTop + 186},
                         white));
}

}  // namespace
