// What general's window looks like on the session's screen, probed on snapshots: the client area
// where the trace says it is, text where TextOut put it, the caption's title, the message box.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <string>

using namespace win16;
using namespace win16::test;

namespace {

constexpr const char* kTitle = "Press left or right mouse button";

struct Layout {
    Box window;  // screen pixels
    Box client;  // screen pixels
};

// Where the trace says the window and its client area are: the client's origin from the last
// WM_MOVE, its size from the last GetClientRect, before line `before`.
Layout layout_from(const TraceView& t, std::size_t before, Box window) {
    Layout l;
    l.window = window;
    auto moves = t.wndproc("WM_MOVE", 0, before);
    auto rects = t.calls("GetClientRect", 0, before);
    if (moves.empty() || rects.empty()) return l;
    unsigned long lp = std::stoul(t[moves.back()].args.at(3), nullptr, 16);
    int x = int(lp & 0xFFFF), y = int(lp >> 16);
    auto rc = record_fields(t[rects.back()].filled());
    l.client = {x, y, x + std::stoi(rc["right"]), y + std::stoi(rc["bottom"])};
    return l;
}

std::string box_text(const Box& b) {
    return "{" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.right) + ", " +
           std::to_string(b.bottom) + "}";
}

// The three lines general draws, each as the box of its cells on the screen.
Box line_box(const Box& client, int y, const std::string& text) {
    return {client.left + 10, client.top + y, client.left + 10 + system_text_width(text), client.top + y + system_text_height()};
}

class GeneralScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        result_ = new SessionResult(run_session(
            {.program = "general",
             .script = "snapshot start.png\nresize 200 150\nsnapshot small.png\nresize 640 480\nclick 100 100\n"
                       "snapshot box.png\nbutton OK\nclose\n"}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};

SessionResult* GeneralScreen::result_ = nullptr;

TEST_F(GeneralScreen, TheClientAreaIsWhiteWhereGetClientRectAndTheFrameSayAndTheFrameIsOutsideIt) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    Layout l = layout_from(t, t.command("resize 200 150"), {0, 0, 640, 480});
    ASSERT_FALSE(l.client.empty());
    Snapshot s = result_->snapshot("start.png");
    // Below the three lines the client area is white to its very edges.
    Box below{l.client.left, l.client.top + 70, l.client.right, l.client.bottom};
    EXPECT_TRUE(s.all(below, vga::white)) << box_text(below);
    // Everything white in the client area that is not text: the lines' cells hold the only ink.
    long ink = 0;
    for (int y : {10, 30, 50}) {
        auto texts = t.calls("TextOut", 0, t.command("resize 200 150"));
        ASSERT_EQ(texts.size(), 3u);
        std::string text = decode_literal(t[texts[std::size_t(y / 20)]].args.at(3)).value_or("");
        Box b = line_box(l.client, y, text);
        EXPECT_TRUE(s.text_at(b.left, b.top, text, vga::black, vga::white)) << text << " at " << box_text(b);
        ink += s.count(b, vga::black);
    }
    EXPECT_EQ(s.count(l.client, vga::white) + ink, long(l.client.width()) * l.client.height());
    // Just outside the client area on each side is the frame, not white.
    Box sides[] = {{l.client.left - 1, l.client.top + 80, l.client.left, l.client.bottom},
                   {l.client.right, l.client.top + 80, l.client.right + 1, l.client.bottom},
                   {l.client.left + 40, l.client.top - 1, l.client.right - 40, l.client.top},
                   {l.client.left + 40, l.client.bottom, l.client.right - 40, l.client.bottom + 1}};
    for (const Box& b : sides) EXPECT_EQ(s.count(b, vga::white), 0) << box_text(b) << "\n" << s.dump(b);
    // The window's outer edges lie on the screen's edges: its outer frame line all around.
    Color frame = s.at(0, 0);
    EXPECT_NE(frame, scheme::desktop);
    EXPECT_TRUE(s.all({0, 0, 640, 1}, frame));
    EXPECT_TRUE(s.all({0, 479, 640, 480}, frame));
    EXPECT_TRUE(s.all({0, 0, 1, 480}, frame));
    EXPECT_TRUE(s.all({639, 0, 640, 480}, frame));
}

TEST_F(GeneralScreen, TextIsClippedAtTheClientAreasEdge) {
    const TraceView& t = result_->trace;
    Layout l = layout_from(t, t.command("resize 640 480"), {0, 0, 200, 150});
    ASSERT_EQ(l.client.right - l.client.left, 200 - (640 - layout_from(t, t.command("resize 200 150"), {}).client.width()));
    Snapshot s = result_->snapshot("small.png");
    // The rectangle line is wider than the client area; the frame to its right is drawn as it is
    // further down, where there is no text: the same pixels, row by row.
    int frame_width = 200 - l.client.right;
    ASSERT_GT(frame_width, 0);
    for (int row = l.client.top + 30; row < l.client.top + 30 + system_text_height(); ++row) {
        for (int x = l.client.right; x < 200; ++x)
            EXPECT_EQ(s.at(x, row), s.at(x, l.client.bottom - 5)) << x << "," << row;
    }
    // Inside, the line starts where TextOut put it, and ink reaches the client's right edge.
    EXPECT_GT(s.count({l.client.right - 30, l.client.top + 30, l.client.right, l.client.top + 46}, vga::black), 0);
    // Beside the window, the desktop: untouched by the text.
    EXPECT_TRUE(s.all({200, 0, 640, 480}, scheme::desktop));
}

TEST_F(GeneralScreen, TheCaptionShowsTheTitleCentredInTheActiveColours) {
    Snapshot s = result_->snapshot("start.png");
    auto at = s.find_text(kTitle, scheme::caption_text, scheme::active_caption, {0, 0, 640, 30});
    ASSERT_TRUE(at.has_value()) << s.dump({0, 0, 640, 26});
    int middle = at->first + system_text_width(kTitle) / 2;
    EXPECT_NEAR(middle, 320, 12);
    // The caption lies above the client area.
    const TraceView& t = result_->trace;
    Layout l = layout_from(t, t.command("resize 200 150"), {0, 0, 640, 480});
    EXPECT_LE(at->second + system_text_height(), l.client.top + 1);
}

TEST_F(GeneralScreen, TheMessageBoxShowsItsCaptionTextAndOkButton) {
    Snapshot s = result_->snapshot("box.png");
    Box screen{0, 0, 640, 480};
    auto caption = s.find_text("Demo MessageBox function (left button)", scheme::caption_text, scheme::active_caption, screen);
    ASSERT_TRUE(caption.has_value()) << "no active caption with the box's title";
    auto text = s.find_text("xScreen = 640  yScreen = 480", vga::black, vga::white, screen);
    ASSERT_TRUE(text.has_value());
    // The focus rectangle runs through the label's cells: only its ink is compared.
    auto ok = s.find_text("OK", scheme::button_text, std::nullopt, screen);
    ASSERT_TRUE(ok.has_value()) << s.dump({285, 244, 355, 272});
    // Title, then text, then the button, from top to bottom, and the box centred on the screen.
    EXPECT_LT(caption->second, text->second);
    EXPECT_LT(text->second, ok->second);
    EXPECT_NEAR(text->first + system_text_width("xScreen = 640  yScreen = 480") / 2, 320, 8);
    EXPECT_NEAR(ok->first + system_text_width("OK") / 2, 320, 8);
    // The owner is inactive while the box is open: its caption lost the active colour.
    EXPECT_FALSE(s.find_text(kTitle, scheme::caption_text, scheme::active_caption, {0, 0, 640, 30}).has_value());
}

TEST(GeneralIcon, TheMinimizedWindowShowsItsIconAndAWholeTitle) {
    SessionResult r = run_session({.program = "general", .options = {"--show", "minimized"}, .script = "snapshot icon.png\n"});
    ASSERT_EQ(r.status, 3) << r.err;
    Snapshot s = r.snapshot("icon.png");
    // The icon sits where WM_MOVE put the minimized window, on the desktop, and is not desktop.
    const TraceView& t = r.trace;
    auto moves = t.wndproc("WM_MOVE");
    ASSERT_FALSE(moves.empty());
    unsigned long lp = std::stoul(t[moves.back()].args.at(3), nullptr, 16);
    int x = int(lp & 0xFFFF), y = int(lp >> 16);
    EXPECT_LT(s.count({x, y, x + 32, y + 32}, scheme::desktop), 32L * 32 / 2);
    EXPECT_GT(s.count({0, 0, 640, y}, scheme::desktop), 640L * y * 99 / 100);
    // Its title, below it in the active colours: wrapped into more than one line, its first
    // letters on the screen, not cut off at the screen's edge.
    Box below{0, y + 32, 640, 480};
    Box lit = s.bounds_of(scheme::active_caption, below);
    ASSERT_FALSE(lit.empty()) << s.dump({0, y + 32, 200, 480});
    Box ink = s.bounds_of(scheme::caption_text, lit);
    EXPECT_GT(ink.left, lit.left) << "the icon's title runs off the screen:\n" << s.dump({0, y + 32, 200, 480});
    EXPECT_GT(ink.height(), system_text_height()) << "wrapped";
}

}  // namespace
