// The typist (tests/text/typist): the keyboard's state as the script's keys leave it, key names,
// the characters keys type (Caps Lock, dead keys), the OEM character set, and the caret.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

SessionResult run_typist(const std::string& script) {
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(TYPIST_DIR))
        fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    SessionResult built = run_session({.program = "wincc", .args = {"TYPIST.C", "TYPIST.DEF"}, .direct = true,
                                       .folder = folder});
    EXPECT_EQ(built.status, 0) << built.err;
    return run_session({.program = "./typist", .script = script, .folder = folder});
}

TEST(Keyboard, NamesKeysByScanCodeAndConvertsTheOemSet) {
    SessionResult r = run_typist("close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        // Umlauts and the sharp s have their ANSI twins; a box corner becomes '+' and stays so.
        "OemToAnsi(\"\\x84\\x94\\x81\\xE1\\xC9\\xCD\\xBB\", &buffer) = \"\\xE4\\xF6\\xFC\\xDF+=+\"",
        "AnsiToOem(\"\\xE4\\xF6\\xFC\\xDF+=+\", &buffer) = \"\\x84\\x94\\x81\\xE1+=+\"",
        "AnsiToOem(\"\\xC0\\xE9\\xD7\", &buffer) = \"A\\x82x\"",
        // The counted form goes on past a NUL.
        "OemToAnsiBuff(\"\\x9B\\0\\xF8\", &buffer, 3) = \"\\xA2\\0\\xB0\"",
        "VkKeyScan('a') = 0x0041", "VkKeyScan('A') = 0x0141", "VkKeyScan('?') = 0x01BF",
        "VkKeyScan(0x000D) = 0x000D", "VkKeyScan(0x0003) = 0x0243",
        // A character no single key types.
        "VkKeyScan(0x00E9) = 0xFFFF",
    }));
    const char* names[][2] = {
        {"0x001E0001", "1, \"A\""},         {"0x001C0001", "5, \"Enter\""},
        {"0x011C0001", "9, \"Num Enter\""}, {"0x01480001", "2, \"Up\""},
        {"0x00480001", "5, \"Num 8\""},     {"0x00360001", "11, \"Right Shift\""},
        {"0x02360001", "5, \"Shift\""},     {"0x003A0001", "9, \"Caps Lock\""},
        {"0x00570001", "3, \"F11\""},       {"0x00000001", "0, \"\""},
    };
    std::vector<LineMatch> expected;
    for (const auto& n : names)
        expected.emplace_back(std::string("GetKeyNameText(") + n[0] + ", &buffer, 32) = " + n[1]);
    expected.emplace_back("GetKeyNameText(0x00390001, &buffer, 3) = 2, \"Sp\"");  // cut to the buffer
    EXPECT_TRUE(r.trace.in_order(expected));
}

TEST(Keyboard, StateFollowsTheKeysAndCapsLockAndDeadKeysShapeTheCharacters) {
    SessionResult r = run_typist("key CapsLock\ntype aB\nkey DeadAcute\ntype e\nkey DeadGrave\ntype x\n"
                                 "key DeadTilde\nkey Space\nkey Up\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({
        "# key CapsLock", "WM_KEYDOWN, 0x0014, 0x003A0001", "GetKeyState(VK_CAPITAL) = -127",
        "WM_KEYUP, 0x0014, 0xC03A0001",
        // Caps Lock on: a lower case; with Shift, b lower case again.
        "# type aB", "GetKeyState(VK_CAPITAL) = 1", "WM_CHAR, 0x0041,", "WM_KEYDOWN, 0x0010,",
        "GetKeyState(VK_SHIFT) = -127", "WM_CHAR, 0x0062,", "WM_KEYUP, 0x0010,",
        "10, 10, \"Ab\", 2) = 1",
        // The accent waits for the letter, goes on it, or stands before a letter it has no form for.
        "# key DeadAcute", "WM_KEYDOWN, 0x00E1,", "WM_DEADCHAR, 0x00B4, 0x00000001) = 0",
        "# type e", "WM_CHAR, 0x00C9,",
        "# key DeadGrave", "WM_DEADCHAR, 0x0060,", "# type x", "WM_CHAR, 0x0060,", "WM_CHAR, 0x0058,",
        "# key DeadTilde", "WM_DEADCHAR, 0x007E,", "# key Space", "WM_CHAR, 0x007E, 0x00390001",
        "\"Ab\\xC9`X~\", 6) = 1",
        // A grey key carries the extended bit, and its name says so.
        "# key Up", "WM_KEYDOWN, 0x0026, 0x01480001", "GetKeyNameText(0x01480001, &buffer, 32) = 2, \"Up\"",
    }));
    EXPECT_EQ(t.count("WM_SYSDEADCHAR"), 0u);
}

TEST(Keyboard, ProgramsReadAndSetTheStateAndTranslateWithIt) {
    SessionResult r = run_typist("key Shift+F1\nclick 100 100\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        // The click's press and release were both in before the message was taken: the button
        // is up now and was pressed since; the state as of the message has it down.
        "# click", "WM_LBUTTONDOWN", "GetAsyncKeyState(VK_LBUTTON) = 1",
        "GetKeyboardState(&BYTE[256]) = {VK_LBUTTON=0x81, VK_SHIFT=0x01, VK_F1=0x01}",
        "SetKeyboardState({VK_LBUTTON=0x81, VK_SHIFT=0x01, VK_CAPITAL=0x01, VK_F1=0x01})",
        "GetKeyState(VK_CAPITAL) = 1",
        "ToAscii('A', 30, {VK_LBUTTON=0x81, VK_SHIFT=0x80, VK_CAPITAL=0x01, VK_F1=0x01}, &DWORD, 0) = 1, \"a\"",
        "ToAscii('A', 30, {VK_LBUTTON=0x81, VK_SHIFT=0x80, VK_F1=0x01}, &DWORD, 0) = 1, \"A\"",
        // A key going up types nothing.
        "ToAscii('A', 32798, {VK_LBUTTON=0x81, VK_SHIFT=0x80, VK_F1=0x01}, &DWORD, 0) = 0",
        "SetKeyboardState({VK_LBUTTON=0x81, VK_F1=0x01})",
    }));
}

TEST(Caret, ShownWhereTheProgramPutsItCountedHiddenAndGrey) {
    SessionResult r = run_typist("type ab\nsnapshot line.png\nclick right 100 100\nsnapshot hidden.png\n"
                                 "key F2\nsnapshot shown.png\nclick middle 100 100\nsnapshot grey.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        "WM_SETFOCUS", "CreateCaret(0x0F34, NULL, 2, 16)", "SetCaretPos(10, 10)", "ShowCaret(0x0F34)",
        "# type ab", "SetCaretPos(17, 10)", "SetCaretPos(24, 10)",
        "# click right", "HideCaret(0x0F34)", "HideCaret(NULL)", "ShowCaret(0x0F34)",
        "GetCaretPos(&POINT) = {x=24, y=10}",
        "# click middle", "CreateCaret(0x0F34, 0x0001, 8, 16)", "GetCaretBlinkTime() = 530",
        "SetCaretBlinkTime(250)", "GetCaretBlinkTime() = 250",
        "# close", "WM_KILLFOCUS", "HideCaret(0x0F34)", "DestroyCaret()",
    }));
    // The client area starts at (4, 23); the caret stands after "ab", at client (24, 10). While
    // the window painted "ab" it was hidden, so it is nowhere else, and the text is whole.
    const win16::Box caret{4 + 24, 23 + 10, 4 + 26, 23 + 26};
    const win16::Box line{4, 23, 4 + 200, 23 + 40};
    const auto black = win16::vga::black, white = win16::vga::white;
    Snapshot shot = r.snapshot("line.png");
    EXPECT_TRUE(shot.all(caret, black));
    EXPECT_TRUE(shot.text_at(4 + 10, 23 + 10, "ab", black, white));
    EXPECT_EQ(shot.bounds_of(black, line), (win16::Box{4 + 10, 23 + 10, caret.right, caret.bottom}));
    // Hidden twice and shown once: hidden; shown once more: back, inverting what it covers.
    EXPECT_TRUE(r.snapshot("hidden.png").all(caret, white));
    EXPECT_TRUE(r.snapshot("shown.png").all(caret, black));
    // The grey block: every other pixel of 8 by 16 inverted, the old line caret gone with it.
    Snapshot grey = r.snapshot("grey.png");
    const win16::Box block{caret.left, caret.top, caret.left + 8, caret.top + 16};
    EXPECT_EQ(grey.count(block, black), 8 * 16 / 2);
    EXPECT_NE(grey.at(block.left, block.top), grey.at(block.left + 1, block.top));
}

TEST(Caret, ABitmapGivesItsShapeAndSizeAndIsDrawnByXor) {
    SessionResult r = run_typist("type ab\nkey F3\nsnapshot bitmap.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({"# key F3", "CreateBitmap(", "CreateCaret(0x0F34, 0x", "ShowCaret(0x0F34)"}));
    // The bitmap's size, not CreateCaret's 0 by 0: its white pixels inverted, the old caret gone.
    Snapshot shot = r.snapshot("bitmap.png");
    const win16::Box caret{4 + 24, 23 + 10, 4 + 24 + 8, 23 + 10 + 4};
    const auto black = win16::vga::black;
    EXPECT_EQ(shot.bounds_of(black, {caret.left, caret.top, caret.left + 16, caret.top + 20}),
              (win16::Box{caret.left, caret.top, caret.left + 4, caret.top + 3}))
        << shot.dump({caret.left, caret.top, caret.left + 16, caret.top + 20});
    EXPECT_EQ(shot.count(caret, black), 8);
}

}  // namespace
