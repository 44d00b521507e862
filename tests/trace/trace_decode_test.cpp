// --trace-decode: each message's parameters by name in their Win16 packing, as a table over every
// message the session sends; and, in whole sessions, a comment for every message that has
// parameters, with the default format untouched beside it.
#include <windows.h>

#include "session_runner.h"
#include "trace_decode.h"
#include "trace_format.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// One call of the decoder and the comment it should give. An empty expected text means that the
// message gets no comment, and table_messages relies on this to tell the two kinds apart.
struct Decoding {
    UINT message;
    WPARAM wparam;
    std::uint32_t lparam;
    const char* expected;
};

// Packs two 16-bit halves into an lParam, the first argument in the low word. The masks let
// negative coordinates through: lp(-5, -10) is 0xFFF6FFFB, which the decoder has to read back as
// signed words. For key messages the high word holds the scan code and state bits, so 0xC01C is
// scan 0x1C with 0x4000 for wasdown and 0x8000 for up; 0x2000 is alt.
constexpr std::uint32_t lp(unsigned low, unsigned high) { return (high & 0xFFFFu) << 16 | (low & 0xFFFFu); }

// Every message the session sends, with the parameters it sends them with.
const Decoding kDecodings[] = {
    {WM_CREATE, 0, 0x12570000, "lpCreateStruct=0x12570000"},
    {WM_NCCREATE, 0, 0x12470000, "lpCreateStruct=0x12470000"},
    {WM_DESTROY, 0, 0, ""},
    {WM_NCDESTROY, 0, 0, ""},
    {WM_MOVE, 0, lp(4, 23), "x=4 y=23"},
    {WM_SIZE, SIZE_RESTORED, lp(632, 453), "SIZE_RESTORED cx=632 cy=453"},
    {WM_SIZE, SIZE_MINIMIZED, 0, "SIZE_MINIMIZED cx=0 cy=0"},
    {WM_SIZE, SIZE_MAXIMIZED, lp(640, 458), "SIZE_MAXIMIZED cx=640 cy=458"},
    {WM_ACTIVATE, WA_CLICKACTIVE, lp(0x0F54, 0), "fActive=WA_CLICKACTIVE hwndPrev=0x0F54 fMinimized=0"},
    {WM_ACTIVATE, WA_INACTIVE, lp(0, 1), "fActive=WA_INACTIVE hwndPrev=NULL fMinimized=1"},
    {WM_SETFOCUS, 0x0F34, 0, "hwndLosing=0x0F34"},
    {WM_KILLFOCUS, 0, 0, "hwndGetting=NULL"},
    {WM_ENABLE, 0, 0, "fEnabled=0"},
    {WM_SETTEXT, 0, 0x12770000, "lpsz=0x12770000"},
    {WM_GETTEXT, 80, 0x127F0000, "cchTextMax=80 lpsz=0x127F0000"},
    {WM_GETTEXTLENGTH, 0, 0, ""},
    {WM_PAINT, 0, 0, ""},
    {WM_CLOSE, 0, 0, ""},
    {WM_QUERYENDSESSION, 0, 0, ""},
    {WM_QUIT, 3, 0, "nExitCode=3"},
    {WM_QUERYOPEN, 0, 0, ""},
    {WM_ERASEBKGND, 0x0A16, 0, "hdc=0x0A16"},
    {WM_ENDSESSION, 1, 0, "fEndSession=1"},
    {WM_SHOWWINDOW, 1, 0, "fShow=1 (ShowWindow)"},
    {WM_SHOWWINDOW, 0, 1, "fShow=0 SW_PARENTCLOSING"},
    {WM_CTLCOLOR, 0x0A16, lp(0x0F50, 3), "hdc=0x0A16 hwndChild=0x0F50 CTLCOLOR_BTN"},
    {WM_ACTIVATEAPP, 1, lp(0x2A0E, 0), "fActive=1 htask=0x2A0E"},
    {WM_SETCURSOR, 0x0F34, lp(HTCLIENT, WM_MOUSEMOVE), "hwnd=0x0F34 HTCLIENT WM_MOUSEMOVE"},
    {WM_SETCURSOR, 0x0F34, lp(HTCAPTION, WM_NCLBUTTONDOWN), "hwnd=0x0F34 HTCAPTION WM_NCLBUTTONDOWN"},
    {WM_MOUSEACTIVATE, 0x0F34, lp(HTCLIENT, WM_LBUTTONDOWN), "hwndTopLevel=0x0F34 HTCLIENT WM_LBUTTONDOWN"},
    {WM_GETMINMAXINFO, 0, 0x123F0000, "lpmmi=0x123F0000"},
    {WM_PAINTICON, 0, 0, ""},
    {WM_ICONERASEBKGND, 0x0A16, 0, "hdc=0x0A16"},
    {WM_WINDOWPOSCHANGING, 0, 0x125F0000, "lpwp=0x125F0000"},
    {WM_WINDOWPOSCHANGED, 0, 0x126F0000, "lpwp=0x126F0000"},
    {WM_NCCALCSIZE, 0, 0x124F0000, "fCalcValidRects=0 lpncsp=0x124F0000"},
    {WM_NCHITTEST, 0, lp(100, 100), "x=100 y=100"},
    {WM_NCPAINT, 1, 0, "hrgn=0x0001"},
    {WM_NCACTIVATE, 1, 0, "fActive=1"},
    {WM_GETDLGCODE, 0, 0, ""},
    {WM_NCMOUSEMOVE, HTCAPTION, lp(100, 10), "HTCAPTION x=100 y=10"},
    {WM_NCLBUTTONDOWN, HTCAPTION, lp(100, 10), "HTCAPTION x=100 y=10"},
    {WM_NCLBUTTONUP, HTSYSMENU, lp(8, 10), "HTSYSMENU x=8 y=10"},
    {WM_NCLBUTTONDBLCLK, HTBOTTOMRIGHT, lp(639, 479), "HTBOTTOMRIGHT x=639 y=479"},
    {WM_NCRBUTTONDOWN, HTMENU, lp(20, 30), "HTMENU x=20 y=30"},
    {WM_NCRBUTTONUP, HTMINBUTTON, lp(600, 10), "HTMINBUTTON x=600 y=10"},
    {WM_NCRBUTTONDBLCLK, HTMAXBUTTON, lp(620, 10), "HTMAXBUTTON x=620 y=10"},
    {WM_KEYDOWN, 'P', lp(1, 0x19), "'P' repeat=1 scan=0x19"},
    {WM_KEYUP, VK_RETURN, lp(1, 0xC01C), "VK_RETURN repeat=1 scan=0x1C wasdown up"},
    {WM_CHAR, 'p', lp(1, 0x19), "'p' repeat=1 scan=0x19"},
    {WM_CHAR, '\r', lp(1, 0x1C), "ch=0x000D repeat=1 scan=0x1C"},
    {WM_SYSKEYDOWN, VK_F4, lp(1, 0x203E), "VK_F4 repeat=1 scan=0x3E alt"},
    {WM_SYSKEYUP, VK_MENU, lp(1, 0xC038), "VK_MENU repeat=1 scan=0x38 wasdown up"},
    {WM_SYSCHAR, 'f', lp(1, 0x2021), "'f' repeat=1 scan=0x21 alt"},
    {WM_SYSDEADCHAR, '\'', lp(1, 0x2028), "'\\'' repeat=1 scan=0x28 alt"},
    {WM_COMMAND, 1001, 0, "id=1001 hwndCtl=NULL code=0"},
    {WM_COMMAND, IDOK, lp(0x0F60, 0), "id=1 hwndCtl=0x0F60 code=0"},
    {WM_SYSCOMMAND, SC_CLOSE, lp(8, 16), "SC_CLOSE x=8 y=16"},
    {WM_SYSCOMMAND, SC_CLOSE, 0, "SC_CLOSE"},
    {WM_SYSCOMMAND, SC_KEYMENU, 'f', "SC_KEYMENU key='f'"},
    {WM_SYSCOMMAND, SC_MOUSEMENU + 3, lp(8, 10), "SC_MOUSEMENU+3 x=8 y=10"},
    {WM_INITMENU, 0x1A2C, 0, "hMenu=0x1A2C"},
    {WM_INITMENUPOPUP, 0x1A40, lp(0, 0), "hPopup=0x1A40 index=0 fSystemMenu=0"},
    {WM_INITMENUPOPUP, 0x1A50, lp(0, 1), "hPopup=0x1A50 index=0 fSystemMenu=1"},
    {WM_MENUSELECT, 0x1A40, lp(MF_POPUP | MF_HILITE | MF_MOUSESELECT, 0x1A2C),
     "hPopup=0x1A40 MF_POPUP|MF_HILITE|MF_MOUSESELECT hMenu=0x1A2C"},
    {WM_MENUSELECT, 101, lp(MF_HILITE, 0x1A40), "id=101 MF_HILITE hMenu=0x1A40"},
    {WM_MENUSELECT, 0, lp(0xFFFF, 0), "menu closed"},
    {WM_ENTERIDLE, MSGF_MENU, lp(0x0F50, 0), "MSGF_MENU hwnd=0x0F50"},
    {WM_ENTERIDLE, MSGF_DIALOGBOX, lp(0x0F6C, 0), "MSGF_DIALOGBOX hwnd=0x0F6C"},
    {WM_CANCELMODE, 0, 0, ""},
    {WM_MOUSEMOVE, 0, lp(3, 5), "keys=0 x=3 y=5"},
    {WM_MOUSEMOVE, MK_LBUTTON, lp(-5, -10), "MK_LBUTTON x=-5 y=-10"},
    {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, lp(96, 77), "MK_LBUTTON|MK_SHIFT x=96 y=77"},
    {WM_LBUTTONUP, 0, lp(96, 77), "keys=0 x=96 y=77"},
    {WM_LBUTTONDBLCLK, MK_LBUTTON, lp(96, 77), "MK_LBUTTON x=96 y=77"},
    {WM_RBUTTONDOWN, MK_RBUTTON, lp(96, 77), "MK_RBUTTON x=96 y=77"},
    {WM_RBUTTONUP, 0, lp(96, 77), "keys=0 x=96 y=77"},
    {WM_RBUTTONDBLCLK, MK_RBUTTON | MK_CONTROL, lp(96, 77), "MK_RBUTTON|MK_CONTROL x=96 y=77"},
    {WM_MBUTTONDOWN, MK_MBUTTON, lp(1, 2), "MK_MBUTTON x=1 y=2"},
    {WM_MBUTTONUP, 0, lp(1, 2), "keys=0 x=1 y=2"},
    {WM_MBUTTONDBLCLK, MK_MBUTTON, lp(1, 2), "MK_MBUTTON x=1 y=2"},
    {WM_USER + 1, 1, 2, ""},
};

// Checks the decoder alone, without running a program. A mismatch prints the message and both
// parameters as the trace formats them, which identifies the row, as several rows can share a
// message.
TEST(TraceDecode, EachMessageByItsPacking) {
    for (const Decoding& d : kDecodings)
        EXPECT_EQ(win16::decode_message(d.message, d.wparam, d.lparam), d.expected)
            << win16::fmt::message(d.message) << " " << win16::fmt::wparam(d.wparam) << " "
            << win16::fmt::lparam(LPARAM(d.lparam));
}

// Sessions of the three programs that between them send every kind of message the session has.
struct Tour {
    // The name under which the session runner finds the program; one that was not built is
    // skipped.
    const char* program;
    // The user's actions, one command to a line, carried out in order. The scripts finish by
    // closing the program.
    const char* script;
};
// The first tour exercises the mouse, sizing and the keyboard, the second menus and dialog
// buttons, and the third a dialog dismissed with Escape. A message that only one of them causes is
// no longer checked if its command is removed here.
const Tour kTours[] = {
    {"general", "click right 300 200\ndblclick right 300 200\nmove 10 10\nresize 440 200\nminimize\nrestore\n"
                "maximize\nclick 100 100\nkey Enter\nkey Alt+F4\n"},
    {"sulvo", "key Alt+F\nkey Escape\nmenu File Print\nbutton Cancel\nbutton OK\nmenu File Exit\n"},
    {"brelo", "menu File Open\nkey Escape\nclose\n"},
};

// Collects message names from the table, spelled by the same formatter as the trace so that they
// can be compared as text. Several rows for one message collapse into one name. With the argument
// true, rows with an empty expected text are left out: WM_MOVE is then in the set and WM_PAINT is
// not.
std::set<std::string> table_messages(bool with_parameters) {
    std::set<std::string> names;
    for (const Decoding& d : kDecodings)
        if (!with_parameters || *d.expected) names.insert(win16::fmt::message(d.message));
    return names;
}

// Every message a window procedure is called with is in the table; each with parameters gets
// its comment; and without the comments the trace is the default trace, byte for byte.
TEST(TraceDecode, EveryMessageOfTheSessionsIsDecoded) {
    const std::set<std::string> known = table_messages(false), with_parameters = table_messages(true);
    for (const Tour& tour : kTours) {
        if (!win16::test::program_built(tour.program)) continue;
        // Both runs use the same program and script and differ only in the option, so any
        // difference in output beyond the comments comes from the option.
        auto plain = win16::test::run_session({.program = tour.program, .script = tour.script});
        auto decoded =
            win16::test::run_session({.program = tour.program, .options = {"--trace-decode"}, .script = tour.script});
        // Stops the test if the runs ended differently, since comparing their traces line by line
        // would then say little.
        ASSERT_EQ(decoded.status, plain.status) << decoded.err;
        std::istringstream lines(decoded.out);
        std::string line, stripped;
        int comments = 0;
        while (std::getline(lines, line)) {
            // The decoder's comment starts with two spaces before the slashes. Searching for both
            // matters, because the spaces have to go too when the comment is cut off.
            std::size_t comment = line.find("  // ");
            std::size_t call = line.find("WNDPROC(");
            // Counts a line as a window procedure call only if WNDPROC( is the first thing after
            // the indentation; nested calls are indented, and the word may also occur later in a
            // line.
            if (call != std::string::npos && line.find_first_not_of(' ') == call) {
                // The message is the second argument: the text after the first comma and space, up
                // to the next comma. From "WNDPROC(a, WM_MOVE, 0, b)" this takes WM_MOVE.
                std::string message = line.substr(line.find(", ", call) + 2);
                message = message.substr(0, message.find(','));
                // A new message in a session fails here until kDecodings has a row for it.
                EXPECT_TRUE(known.count(message)) << tour.program << ": the table lacks " << message;
                // Checked in both directions: a message with parameters must have a comment, and
                // one without must not.
                EXPECT_EQ(comment != std::string::npos, with_parameters.count(message) > 0) << line;
            }
            if (comment != std::string::npos) {
                // Counts comments on any line of the trace, not only on window procedure calls.
                ++comments;
                line.erase(comment);
            }
            // getline drops the newline, so it is put back to make the text comparable with the
            // plain trace.
            stripped += line + "\n";
        }
        // Guards against a run that checks next to nothing, for instance if the trace were almost
        // empty and the comparison below passed for that reason.
        EXPECT_GT(comments, 20) << tour.program;
        // With the comments cut off, the whole output must match, so the option may neither add or
        // drop lines nor change the rest of one.
        EXPECT_EQ(stripped, plain.out) << tour.program;
    }
}

}  // namespace
