// general in scripted sessions: its three report lines, the right-click count, the screen-size
// message box, and what its window shows on the screen.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win16;
using namespace win16::test;

namespace {

// Held without quotes; the box test adds the ones the trace prints around a string argument.
constexpr const char* kBoxCaption = "Demo MessageBox function (left button)";

// Hands the result back unchecked: each caller compares status with 0, and most stop there,
// because the later lookups assume a session that ran to its end.
SessionResult run(const std::string& script, std::vector<std::string> options = {}) {
    return run_session({.program = "general", .options = std::move(options), .script = script});
}

// The -1 defaults stand for a size that was never reported. size_in yields halves from 0 to 65535,
// so a real report cannot be mistaken for them.
struct Size {
    int cx = -1, cy = -1;
};

// Splits a 32-bit lParam written in hex: the low word is the width, the high word the height.
// 0x012C0190 gives cx = 0x0190 = 400 and cy = 0x012C = 300. std::stoul throws if the text does not
// start with a number.
Size size_in(const std::string& lparam) {
    unsigned long lp = std::stoul(lparam, nullptr, 16);
    return {int(lp & 0xFFFF), int(lp >> 16)};
}

// The client size of the last WM_SIZE before line `before`.
Size last_reported_size(const TraceView& t, std::size_t before) {
    // The search starts at the top of the trace because the size in force may have been reported
    // many commands earlier. Argument 3 is the lParam, after the window, the message and the
    // wParam.
    auto sizes = t.wndproc("WM_SIZE", 0, before);
    return sizes.empty() ? Size{} : size_in(t[sizes.back()].args.at(3));
}

// The client area's top left on the screen, from the last WM_MOVE before `before`.
std::pair<int, int> client_origin(const TraceView& t, std::size_t before) {
    // WM_MOVE packs x and y into its lParam the way WM_SIZE packs width and height, so size_in can
    // split it: cx is then x and cy is y.
    auto moves = t.wndproc("WM_MOVE", 0, before);
    if (moves.empty()) return {-1, -1};
    Size s = size_in(t[moves.back()].args.at(3));
    return {s.cx, s.cy};
}

// Builds the expected value of Paint::lines, with the same '|' between the lines. The client
// rectangle starts at 0,0, so one size serves both lines: {400, 300} with 1 click gives "xWindow =
// 400  yWindow = 300", then right = 400 and bottom = 300, then "1 times right mouse button
// pressed".
std::string lines_for(Size s, int clicks) {
    return "xWindow = " + std::to_string(s.cx) + "  yWindow = " + std::to_string(s.cy) + "|rect.left = 0  rect.right = " +
           std::to_string(s.cx) + "  rect.top = 0  rect.bottom = " + std::to_string(s.cy) + "|" +
           std::to_string(clicks) + " times right mouse button pressed";
}

// One paint of general as the trace shows it: the three TextOut lines and what came with them.
struct Paint {
    // Tests pass this to last_reported_size as its limit, which gives the size in force when the
    // paint began and not one reported later.
    std::size_t at = npos;       // the WM_PAINT call
    std::string rc_paint;        // BeginPaint's rcPaint
    bool erased = false;         // WM_ERASEBKGND sent inside BeginPaint
    std::string lines;           // the three texts joined by '|'
    std::string client;          // GetClientRect's rectangle
    ::testing::AssertionResult well_formed = ::testing::AssertionSuccess();
};

// Gathers one Paint for each WM_PAINT call in the range and fails no test itself. A deviation goes
// into well_formed, where a later one replaces an earlier one, so a caller has to check that field
// as well as the texts.
std::vector<Paint> paints(const TraceView& t, std::size_t from = 0, std::size_t to = npos) {
    std::vector<Paint> out;
    for (std::size_t i : t.wndproc("WM_PAINT", from, to)) {
        Paint p;
        p.at = i;
        // The searches below stop here, so that calls made by a later paint are not counted for
        // this one.
        std::size_t end = t.end_of(i);
        auto begin = t.calls("BeginPaint", i, end);
        // Without a single BeginPaint there is no device context to compare the TextOut calls
        // with. The entry is still stored, so the number of paints stays right and its empty lines
        // match no expected text.
        if (begin.size() != 1) {
            p.well_formed = ::testing::AssertionFailure() << "not one BeginPaint in the paint at " << i;
            out.push_back(p);
            continue;
        }
        // One result line carries both things needed from BeginPaint: the device context it
        // returned and the structure it filled.
        const TraceLine& filled = t.result_line(begin[0]);
        std::string hdc = filled.value();
        p.rc_paint = record_fields(filled.filled())["rcPaint"];
        // Only an erase nested in BeginPaint counts. One sent earlier, such as from ShowWindow,
        // leaves this false.
        p.erased = t.first_wndproc("WM_ERASEBKGND", begin[0], t.end_of(begin[0])) != npos;
        auto texts = t.calls("TextOut", i, end);
        const int ys[] = {10, 30, 50};
        if (texts.size() != 3) p.well_formed = ::testing::AssertionFailure() << texts.size() << " TextOut calls in the paint at " << i;
        // The limit of 3 keeps the index inside ys when a paint draws more lines; the wrong number
        // has been recorded just above.
        for (std::size_t k = 0; k < texts.size() && k < 3; ++k) {
            const auto& a = t[texts[k]].args;
            auto text = decode_literal(a.at(3));
            // A missing text is tested first, so text->size() is reached only when there is one.
            // The last argument of TextOut has to be the length of the decoded string, not of the
            // quoted literal in the trace.
            if (!text || a.at(0) != hdc || a.at(1) != "10" || a.at(2) != std::to_string(ys[k]) ||
                a.at(4) != std::to_string(text->size()))
                p.well_formed = ::testing::AssertionFailure() << "TextOut at " << texts[k] << ": " << t[texts[k]].text;
            // A text that could not be decoded is entered as "?", which keeps its place in the
            // joined string and makes the comparison with lines_for fail.
            if (k) p.lines += "|";
            p.lines += text.value_or("?");
        }
        auto rect = t.calls("GetClientRect", i, end);
        // With no GetClientRect in the paint the field stays empty and cannot equal whole().
        if (!rect.empty()) p.client = t[rect[0]].filled();
        if (t.calls("EndPaint", i, end).size() != 1) p.well_formed = ::testing::AssertionFailure() << "no EndPaint at " << i;
        out.push_back(p);
    }
    return out;
}

// Spells a rectangle as the trace does, so that rcPaint and the GetClientRect result can be
// compared as plain strings: {400, 300} gives "{left=0, top=0, right=400, bottom=300}".
std::string whole(Size s) {
    return "{left=0, top=0, right=" + std::to_string(s.cx) + ", bottom=" + std::to_string(s.cy) + "}";
}

TEST(GeneralPaint, FirstPaintShowsTheClientSizeTheSessionReported) {
    SessionResult r = run("close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // Ending the range at the close command leaves just the paints of the window's start.
    auto all = paints(t, 0, t.command("close"));
    ASSERT_EQ(all.size(), 1u);
    const Paint& p = all[0];
    EXPECT_TRUE(p.well_formed);
    Size s = last_reported_size(t, p.at);
    EXPECT_GT(s.cx, 0);
    EXPECT_EQ(p.lines, lines_for(s, 0));
    EXPECT_EQ(p.client, whole(s));
    EXPECT_EQ(p.rc_paint, whole(s));
    // ShowWindow erased already.
    EXPECT_FALSE(p.erased);
    // The erase has to lie inside the ShowWindow call itself, which is why the paint that follows
    // finds nothing left to erase.
    std::size_t show = t.calls("ShowWindow").at(0);
    EXPECT_NE(t.first_wndproc("WM_ERASEBKGND", show, t.end_of(show)), npos);
}

TEST(GeneralClicks, RightClicksAreCountedAndRepaintEverythingAndQuickOnesCountTwo) {
    SessionResult r = run("click right 100 100\ndblclick right 200 200\nclick right 300 300\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The script never resizes the window, so the last size in the whole trace holds for every
    // step.
    Size s = last_reported_size(t, t.size());
    // downs is what one command sends, while count is the running total after it: 1, then 1 + 2 =
    // 3, then 3 + 1 = 4.
    struct Step {
        const char* command;
        int downs;
        int count;
    } steps[] = {{"click right 100 100", 1, 1}, {"dblclick right 200 200", 2, 3}, {"click right 300 300", 1, 4}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        std::size_t from = t.command(step.command);
        ASSERT_NE(from, npos);
        // Script commands appear in the trace as lines starting with "# ". Searching from the line
        // after this command finds the next one, which closes the step's range.
        std::size_t to = t.find(LineMatch::regex("^# "), from + 1);
        EXPECT_EQ(t.wndproc("WM_RBUTTONDOWN", from, to).size(), std::size_t(step.downs));
        // A window class without CS_DBLCLKS gets the second press of a double click as another
        // WM_RBUTTONDOWN, hence the 2 in downs for that step.
        EXPECT_EQ(t.wndproc("WM_RBUTTONDBLCLK", from, to).size(), 0u) << "the class asks for no double clicks";
        // The range given to in_order is a single line, so InvalidateRect must be the very first
        // thing the message causes.
        for (std::size_t down : t.wndproc("WM_RBUTTONDOWN", from, to)) {
            // Each raises the count and invalidates the whole client area with erasing, nothing else.
            EXPECT_TRUE(t.in_order({LineMatch::regex("^InvalidateRect\\(0x[0-9A-F]{4}, NULL, 1\\)$")}, down + 1, down + 2));
            EXPECT_EQ(t.result_line(down).value(), "0");
        }
        // The number of paints is left open, since two quick presses may share one. Each must
        // cover and erase the whole client area, but only the last has to show the final count.
        auto ps = paints(t, from, to);
        ASSERT_FALSE(ps.empty());
        for (const Paint& p : ps) {
            EXPECT_TRUE(p.well_formed);
            EXPECT_TRUE(p.erased);
            EXPECT_EQ(p.rc_paint, whole(s));
        }
        EXPECT_EQ(ps.back().lines, lines_for(s, step.count));
    }
}

TEST(GeneralClicks, ResizeRepaintsAllThreeLinesWithTheNewSize) {
    // 60 by 60 is below the smallest size a window can be dragged to: the session clamps it.
    const std::vector<std::pair<int, int>> sizes = {{400, 300}, {639, 479}, {200, 150}, {60, 60}, {640, 480}};
    std::string script = "click right 100 100\n";
    // The right click ahead of the resizes makes the count 1, so a repaint that lost it would show
    // 0.
    for (auto [w, h] : sizes) script += "resize " + std::to_string(w) + " " + std::to_string(h) + "\n";
    script += "close\n";
    SessionResult r = run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The client size while the window is still 640 by 480; the difference is what the frame
    // takes. If cx were 638, the frame would take 2, and a window 400 wide would need a client
    // width of 398.
    Size before = last_reported_size(t, t.command("click right 100 100"));
    for (auto [w, h] : sizes) {
        std::string cmd = "resize " + std::to_string(w) + " " + std::to_string(h);
        SCOPED_TRACE(cmd);
        std::size_t from = t.command(cmd);
        ASSERT_NE(from, npos);
        std::size_t to = t.find(LineMatch::regex("^# "), from + 1);
        auto ps = paints(t, from, to);
        ASSERT_EQ(ps.size(), 1u) << t.excerpt(from, to);
        const Paint& p = ps[0];
        Size s = last_reported_size(t, p.at);
        EXPECT_TRUE(p.well_formed);
        EXPECT_TRUE(p.erased);
        EXPECT_EQ(p.rc_paint, whole(s)) << "the class style repaints the whole client area";
        EXPECT_EQ(p.client, whole(s)) << "the first line's numbers are the rectangle's right and bottom";
        EXPECT_EQ(p.lines, lines_for(s, 1));
        // The frame takes as much as it did at full size.
        if (w >= 200) {
            EXPECT_EQ(s.cx, w - (640 - before.cx));
            EXPECT_EQ(s.cy, h - (480 - before.cy));
        } else {
            // The clamped size is not fixed here; the client area only has to keep some width. The
            // comparisons above still tie the texts to whatever size was reported.
            EXPECT_GT(s.cx, 0);
        }
    }
}

TEST(GeneralBox, LeftClickShowsTheScreenSizeAndChangesNothing) {
    // text includes the quotes, because it is compared with the argument as the trace prints it.
    struct Case {
        std::vector<std::string> options;
        const char* text;
    } cases[] = {{{}, "\"xScreen = 640  yScreen = 480\""}, {{"--screen", "800x600"}, "\"xScreen = 800  yScreen = 600\""},
                 {{"--screen", "320x200"}, "\"xScreen = 320  yScreen = 200\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The right click comes first so that the count is 1 and not its starting value; a left
        // click that raised or reset it would then show.
        SessionResult r = run("click right 100 100\nclick 100 100\nbutton OK\nclose\n", c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        const TraceView& t = r.trace;
        std::size_t click = t.command("click 100 100");
        std::size_t close = t.command("close");
        auto boxes = t.calls("MessageBox");
        ASSERT_EQ(boxes.size(), 1u);
        const TraceLine& box = t[boxes[0]];
        std::string hwnd = t.result_line(t.calls("CreateWindow").at(0)).value();
        EXPECT_EQ(box.args, (std::vector<std::string>{hwnd, c.text, std::string("\"") + kBoxCaption + "\"", "MB_OK"}));
        EXPECT_EQ(t.result_line(boxes[0]).value(), "IDOK");
        // Called from the left button's message, which returns 0 once the box is closed.
        std::size_t down = t.parent_of(boxes[0]);
        ASSERT_NE(down, npos);
        EXPECT_EQ(t[down].args.at(1), "WM_LBUTTONDOWN");
        EXPECT_EQ(t.result_line(down).value(), "0");
        // Neither the window nor the count changes.
        EXPECT_EQ(t.wndproc("WM_SIZE", click, close).size(), 0u);
        EXPECT_EQ(t.wndproc("WM_MOVE", click, close).size(), 0u);
        Size s = last_reported_size(t, close);
        // A repaint is not required here, but if one happens it must show the old size and the
        // count of 1.
        for (const Paint& p : paints(t, click, close)) EXPECT_EQ(p.lines, lines_for(s, 1));
    }
}

TEST(GeneralBox, TheBoxDisablesAndDeactivatesItsOwnerUntilItCloses) {
    SessionResult r = run("click 100 100\nbutton OK\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto boxes = t.calls("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    // MessageBox returns only when the box is closed, so everything sent to the owner in the
    // meantime is nested between these two positions.
    std::size_t from = boxes[0], to = t.end_of(boxes[0]);
    // The box's first argument is its owner, so the prefix restricts the match to messages for
    // that window.
    std::string w = "WNDPROC(" + t[from].args.at(0) + ", ";
    // The owner is enabled again before it is activated, since a disabled window cannot take the
    // focus.
    EXPECT_TRUE(t.in_order({w + "WM_ENABLE, 0x0000,", w + "WM_NCACTIVATE, 0x0000,", w + "WM_ACTIVATE, 0x0000,",
                            "# button OK", w + "WM_ENABLE, 0x0001,", w + "WM_NCACTIVATE, 0x0001,",
                            w + "WM_ACTIVATE, 0x0001,", w + "WM_SETFOCUS,"},
                           from, to));
    // The box belongs to the same program: activation never leaves the program, so the owner is
    // told nothing of applications changing.
    EXPECT_EQ(t.wndproc("WM_ACTIVATEAPP", from, to).size(), 0u);
}

TEST(GeneralBox, ClicksOnTheOwnerWhileTheBoxIsOpenCountNothingAndOpenNoSecondBox) {
    SessionResult r = run("click 100 100\nclick right 100 300\ndblclick 100 100\nkey Enter\nclick right 200 200\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto boxes = t.calls("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    std::size_t from = t.command("click right 100 300"), to = t.end_of(boxes[0]);
    // Shows that the clicks came while the box was still open. Otherwise the range would be empty
    // and the zero counts below would prove nothing.
    ASSERT_LT(from, to);
    for (const char* msg : {"WM_LBUTTONDOWN", "WM_RBUTTONDOWN", "WM_LBUTTONUP", "WM_RBUTTONUP"})
        EXPECT_EQ(t.wndproc(msg, from, to).size(), 0u) << msg;
    // Enter presses the box's default button.
    EXPECT_GT(to, t.command("key Enter"));
    EXPECT_EQ(t.result_line(boxes[0]).value(), "IDOK");
    auto ps = paints(t, t.command("click right 200 200"));
    ASSERT_FALSE(ps.empty());
    // The count is 1 after two right clicks in the script: the one made while the box was open did
    // not arrive.
    EXPECT_EQ(ps.back().lines, lines_for(last_reported_size(t, t.size()), 1));
}

TEST(GeneralBox, ARepaintWhileTheBoxIsOpenLeavesTheBoxAlone) {
    // The posted right click reaches the window through the box's own loop: the count rises and
    // the window repaints while MessageBox has not returned.
    SessionResult r = run("click 100 100\nsnapshot before.png\npost WM_RBUTTONDOWN 0x0002 0x00100010\n"
                          "snapshot after.png\nbutton OK\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto boxes = t.calls("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    std::size_t box_end = t.end_of(boxes[0]);
    std::size_t post = t.command("post WM_RBUTTONDOWN 0x0002 0x00100010");
    // The post has to follow the opening of the box, or the repaint would not happen under it.
    ASSERT_GT(post, boxes[0]);
    auto ps = paints(t, post, box_end);
    ASSERT_EQ(ps.size(), 1u) << t.excerpt(post, box_end);
    EXPECT_GT(ps[0].at, boxes[0]);
    EXPECT_LT(ps[0].at, box_end);
    EXPECT_NE(ps[0].lines.find("1 times right mouse button pressed"), std::string::npos);
    // The box's text is still there after the repaint...
    Snapshot before = r.snapshot("before.png");
    Snapshot after = r.snapshot("after.png");
    // The place found in the first picture is reused for the second, so the text must be not just
    // present but at the same pixels.
    auto text_before = before.find_text("xScreen = 640  yScreen = 480", vga::black, vga::white, {0, 0, 640, 480});
    ASSERT_TRUE(text_before.has_value());
    EXPECT_TRUE(after.text_at(text_before->first, text_before->second, "xScreen = 640  yScreen = 480", vga::black, vga::white));
    // ...and the only pixels that changed are those of the third line.
    auto [ox, oy] = client_origin(t, post);
    std::string third = "1 times right mouse button pressed";
    // The cells of the third line in screen pixels: TextOut's position 10, 50 added to the client
    // area's origin, then the width and height of the text in the system font.
    Box line{ox + 10, oy + 50, ox + 10 + system_text_width(third), oy + 50 + system_text_height()};
    Box changed = after.diff_bounds(before);
    // An empty difference would also pass the next check, so it is ruled out first.
    EXPECT_FALSE(changed.empty());
    // Intersecting with the line leaves the changed area as it was only if it lies wholly inside
    // the line.
    EXPECT_EQ(changed.intersect(line), changed) << "changed: " << changed.left << "," << changed.top << " - "
                                                << changed.right << "," << changed.bottom;
    EXPECT_TRUE(after.text_at(line.left, line.top, third, vga::black, vga::white));
}

TEST(GeneralClicks, ClicksOnTheCaptionAndTheBorderCountNothingAndOpenNoBox) {
    // Caption (left of the title's middle, clear of the boxes), left, right and bottom border.
    const std::vector<std::string> points = {"300 12", "150 8", "2 200", "637 200", "300 478", "1 1"};
    std::string script;
    // Each point gets one left and one right click, so the count of each non-client message below
    // equals the number of points.
    for (const std::string& p : points) script += "click " + p + "\nclick right " + p + "\n";
    script += "snapshot after.png\nclick right 100 100\nclose\n";
    SessionResult r = run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t last = t.command("click right 100 100");
    ASSERT_NE(last, npos);
    for (const char* msg : {"WM_LBUTTONDOWN", "WM_RBUTTONDOWN", "WM_LBUTTONUP", "WM_RBUTTONUP"})
        EXPECT_EQ(t.wndproc(msg, 0, last).size(), 0u) << msg;
    EXPECT_EQ(t.calls("MessageBox").size(), 0u);
    // They are non-client button messages, which go to DefWindowProc.
    EXPECT_EQ(t.wndproc("WM_NCLBUTTONDOWN", 0, last).size(), points.size());
    EXPECT_EQ(t.wndproc("WM_NCRBUTTONDOWN", 0, last).size(), points.size());
    // The call must be nested in the message it belongs to and name the same window.
    for (std::size_t i : t.wndproc("WM_NCRBUTTONDOWN", 0, last))
        EXPECT_TRUE(t.in_order({"DefWindowProc(" + t[i].args[0] + ", WM_NCRBUTTONDOWN, "}, i + 1, t.end_of(i)));
    // The window stays where it was, and the next right click in the client area is the first.
    EXPECT_EQ(t.wndproc("WM_SIZE", t.command("click 300 12"), last).size(), 0u);
    auto ps = paints(t, last);
    ASSERT_FALSE(ps.empty());
    // A count of 1 shows that none of the six earlier right clicks was added.
    EXPECT_EQ(ps.back().lines, lines_for(last_reported_size(t, last), 1));
}

TEST(GeneralClicks, TheCountGoesOnFrom32767ToMinus32768) {
    // The window procedure reads nothing of the message but its number, so the first 32766 right
    // button messages are posted while the window is an icon (nothing to repaint, so it is quick);
    // then real right clicks carry the count over the edge of a 16-bit signed number.
    std::string script = "minimize\n";
    // A posted line is 38 characters with its newline, so 32766 of them need 1245108. The 1312000
    // reserved here cover that and the closing commands.
    script.reserve(40 * 32800);
    for (int i = 0; i < 32766; ++i) script += "post WM_RBUTTONDOWN 0x0002 0x00100010\n";
    script += "restore\nclick right 100 100\nclick right 100 100\ndblclick right 100 100\nclose\n";
    // The long script gets its own time limit, which run() has no parameter for.
    SessionResult r = run_session({.program = "general", .script = script, .timeout = std::chrono::minutes(3)});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The four beyond the posted ones are two single clicks and the two presses of the double
    // click.
    EXPECT_EQ(t.wndproc("WM_RBUTTONDOWN").size(), 32766u + 4u);
    std::size_t restore = t.command("restore");
    ASSERT_NE(restore, npos);
    auto ps = paints(t, restore);
    ASSERT_GE(ps.size(), 4u);
    Size s = last_reported_size(t, t.size());
    std::vector<std::string> last_lines;
    for (const Paint& p : ps) last_lines.push_back(p.lines);
    // The first paint after the restore must already show all the posted messages.
    EXPECT_EQ(last_lines.front(), lines_for(s, 32766));
    // From 32766 the clicks give 32767, then -32768, and the double click two more: -32766. The
    // value between, -32767, is not demanded because both presses may end in one paint. The
    // closing numbers are text lengths: the minus sign makes 38 into 39.
    EXPECT_TRUE(t.in_order({"\"32767 times right mouse button pressed\", 38)",
                            "\"-32768 times right mouse button pressed\", 39)",
                            "\"-32766 times right mouse button pressed\", 39)"},
                           restore));
}

TEST(GeneralClose, ClosingAfterUseEndsWithExitStatusZero) {
    SessionResult r = run("click right 100 100\nclick 100 100\nbutton OK\nresize 300 200\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t destroy = t.first_wndproc("WM_DESTROY");
    ASSERT_NE(destroy, npos);
    // The line directly after WM_DESTROY, so nothing may come before PostQuitMessage.
    EXPECT_EQ(t[destroy + 1].text, "PostQuitMessage(0)");
    EXPECT_EQ(t.result_line(destroy).value(), "0");
    EXPECT_EQ(t[t.size() - 1].text, "# exit status 0");
}

TEST(GeneralDeterminism, TwoRunsOfOneScriptGiveTheSameTraceAndPictures) {
    // The four pictures catch different states: the fresh window, the open box, the smaller window
    // and the icon.
    const std::string script = "snapshot a.png\nclick right 100 100\nclick 100 100\nsnapshot b.png\nbutton OK\n"
                               "resize 300 200\nsnapshot c.png\nminimize\nsnapshot d.png\nrestore\nclose\n";
    SessionResult one = run(script);
    SessionResult two = run(script);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(one.out, two.out);
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        auto a = one.file(name), b = two.file(name);
        // A picture missing from either run stops the test here, before the optionals are read.
        ASSERT_TRUE(a && b) << name;
        EXPECT_TRUE(*a == *b) << name << " differs between the runs";
    }
}

}  // namespace
