// The clipboard as a program of the period uses it (clip/CLIPTEST.C): what a closed clipboard
// refuses, one opener at a time, the owner told when its data goes, a promised format rendered on
// request, registered formats, and a window that goes letting go of it.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// The program built by wincc in a scratch folder, then run to its end.
SessionResult run_program(const std::string& dir, const std::string& source, const std::string& program,
                          const std::string& script) {
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    SessionResult built = run_session({.program = "wincc", .args = {source}, .direct = true, .folder = folder});
    EXPECT_EQ(built.status, 0) << built.err;
    return run_session({.program = "./" + program, .script = script, .folder = folder});
}

TEST(Clipboard, TwoWindowsShareItByWindows31sRules) {
    SessionResult r = run_program(EDIT_PROGRAMS_DIR "/clip", "CLIPTEST.C", "cliptest", "close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto result_of = [&](const char* name, std::size_t nth) { return t.result_line(t.calls(name).at(nth)).value(); };
    const std::string main = result_of("CreateWindow", 0), viewer = result_of("CreateWindow", 1);
    const std::string text = t[t.calls("SetClipboardData").at(0)].args.at(1);
    const std::string priv = t[t.calls("SetClipboardData").at(2)].args.at(1);
    ASSERT_NE(main, viewer);

    EXPECT_TRUE(t.in_order({
        // closed: only the questions answer
        "GetOpenClipboardWindow() = NULL", "CloseClipboard() = 0", "EmptyClipboard() = 0",
        "SetClipboardData(CF_TEXT, " + text + ") = NULL", "GetClipboardData(CF_TEXT) = NULL",
        "EnumClipboardFormats(0) = 0",
        // one opener at a time; the first to empty it owns it, with no owner before to tell
        "OpenClipboard(" + main + ") = 1", "OpenClipboard(" + main + ") = 1", "OpenClipboard(" + viewer + ") = 0",
        "GetOpenClipboardWindow() = " + main, "EmptyClipboard() = 1", "GetClipboardOwner() = " + main,
        "RegisterClipboardFormat(\"ClipTest Private\") = 0xC000",
        "SetClipboardData(CF_TEXT, " + text + ") = " + text, "SetClipboardData(0xC000, " + priv + ") = " + priv,
        "SetClipboardData(CF_OEMTEXT, NULL) = NULL", "SetClipboardData(CF_TEXT, 0x1234) = NULL",
        "CountClipboardFormats() = 3",
        // in the order they were set
        "EnumClipboardFormats(0) = CF_TEXT", "EnumClipboardFormats(CF_TEXT) = 0xC000",
        "EnumClipboardFormats(0xC000) = CF_OEMTEXT", "EnumClipboardFormats(CF_OEMTEXT) = 0", "CloseClipboard() = 1",
        "IsClipboardFormatAvailable(CF_TEXT) = 1", "IsClipboardFormatAvailable(CF_BITMAP) = 0",
    }));

    // The viewer reads the text, has the owner render its promise, and empties the clipboard: the
    // owner hears of it first, and the blocks are the clipboard's to free.
    std::size_t reading = t.find("OpenClipboard(" + viewer + ") = 1");
    ASSERT_NE(reading, npos);
    EXPECT_TRUE(t.in_order({"GetClipboardData(CF_TEXT) = " + text,
                            "SetWindowText(" + viewer + ", \"Hello, clipboard\")",
                            "GetClipboardData(CF_OEMTEXT) {",
                            "WNDPROC(" + main + ", WM_RENDERFORMAT, 0x0007, 0x00000000) {",
                            LineMatch::regex("^SetClipboardData\\(CF_OEMTEXT, (0x[0-9A-F]{4})\\) = 0x[0-9A-F]{4}$"),
                            LineMatch::regex("^\\} = 0x[0-9A-F]{4}$"),
                            "SetWindowText(" + viewer + ", \"RENDERED\")",
                            "GetClipboardData(CF_BITMAP) = NULL",
                            "EmptyClipboard() {",
                            "WNDPROC(" + main + ", WM_DESTROYCLIPBOARD, 0x0000, 0x00000000) = 0",
                            "} = 1",
                            "GetClipboardOwner() = " + viewer,
                            "CountClipboardFormats() = 0",
                            "CloseClipboard() = 1",
                            "GlobalSize(" + text + ") = 0"},
                           reading));
    EXPECT_EQ(t.count(LineMatch::regex("WM_RENDERFORMAT")), 1u);

    EXPECT_TRUE(t.in_order({"RegisterClipboardFormat(\"CLIPTEST PRIVATE\") = 0xC000",
                            "GetClipboardFormatName(0xC000, &buffer, 8) = 7, \"ClipTes\"",
                            "GetClipboardFormatName(CF_TEXT, &buffer, 32) = 0", "RegisterClipboardFormat(\"\") = 0",
                            // a window that goes neither holds it open nor owns it
                            "OpenClipboard(" + viewer + ") = 1", "DestroyWindow(" + viewer + ")",
                            "GetOpenClipboardWindow() = NULL", "GetClipboardOwner() = NULL",
                            // a task opens it without a window, and holds it as well
                            "OpenClipboard(NULL) = 1", "OpenClipboard(" + main + ") = 0", "CloseClipboard() = 1"},
                           reading));
}

}  // namespace
