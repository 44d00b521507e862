// Edit controls as a program of the period makes and uses them (edit/EDITTEST.C): typing, the
// keyboard's selection and clipboard keys, the mouse moving the focus, the notifications and their
// order, the EM_ messages a program sends, the local buffer it reads and replaces, and the look
// of the caret and the selection.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;
using win16::Box;
using win16::vga::black;
using win16::vga::dark_blue;
using win16::vga::white;

// The window's client area starts at (4, 23) on the screen; the fields, in screen pixels:
// name (14, 33)-(174, 57), notes (14, 67)-(174, 133), password (204, 33)-(324, 57), code
// (204, 67)-(264, 91).
const char* const kScript =
    "click 100 45\n"  // the name field: the caret where it is clicked
    "key End\n"
    "type , world\n"
    "key Shift+Home\n"
    "key Ctrl+Insert\n"
    "key End\n"
    "key Shift+Insert\n"
    "key Backspace\n"
    "click 260 45\n"
    "type secret\n"
    "click 94 100\n"
    "type the quick brown fox jumps over the lazy dog\n"
    "key Enter\n"
    "type end\n"
    "snapshot caret.png\n"
    "key Shift+Home\n"
    "snapshot selected.png\n"
    "send WM_USER 0 0\n"
    "send 0x0401 0 0\n"
    "send 0x0402 0 0\n"
    "press 17 76\n"  // a drag from the start of the notes' "new" to past the end of "buffer"
    "move 160 92\n"
    "release 160 92\n"
    "send 0x0403 0 0\n"
    "dblclick 30 92\n"  // a word
    "send 0x0403 0 0\n"
    "close\n";

const SessionResult& session() {
    static const SessionResult r = [] {
        auto folder = std::make_shared<ScratchFolder>();
        for (const auto& entry : fs::directory_iterator(EDIT_PROGRAMS_DIR "/edit"))
            fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
        SessionResult built = run_session({.program = "wincc", .args = {"EDITTEST.C"}, .direct = true, .folder = folder});
        EXPECT_EQ(built.status, 0) << built.err;
        return run_session({.program = "./edittest", .script = kScript, .folder = folder});
    }();
    return r;
}

// The handles of the four fields, from their CreateWindow calls.
struct Fields {
    std::string main, name, notes, pass, code;
};
Fields fields(const TraceView& t) {
    auto result = [&](std::size_t nth) { return t.result_line(t.calls("CreateWindow").at(nth)).value(); };
    return {result(0), result(1), result(2), result(3), result(4)};
}

// The parent's WM_COMMAND from a field: its id, and the code in lParam's high word.
std::string notification(const Fields& f, const std::string& field, const char* id, const char* code) {
    return "WNDPROC(" + f.main + ", WM_COMMAND, " + id + ", 0x" + code + field.substr(2) + ") = 0";
}

TEST(Edit, EachTypedCharacterIsAnUpdateThenAChangeAndTheFocusMovesWithNotifications) {
    const SessionResult& r = session();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const Fields f = fields(t);
    const std::string update = notification(f, f.name, "0x0065", "0400"), change = notification(f, f.name, "0x0065", "0300");
    std::size_t typing = t.command("type , world"), next = t.command("key Shift+Home");
    ASSERT_NE(typing, npos);
    EXPECT_EQ(t.count(update, typing, next), 7u);
    EXPECT_EQ(t.count(change, typing, next), 7u);
    EXPECT_TRUE(t.in_order({update, change, update, change}, typing, next));
    // Moving the caret or the selection changes nothing: no notification.
    EXPECT_EQ(t.count("WM_COMMAND", next, t.command("key Shift+Insert")), 0u);
    // A click in the notes: the password field hears it lose the focus, then the notes get it.
    std::size_t click = t.command("click 94 100");
    EXPECT_TRUE(t.in_order({notification(f, f.pass, "0x0067", "0200"), notification(f, f.notes, "0x0066", "0100")}, click,
                           t.command("type the quick brown fox jumps over the lazy dog")));
    // Enter in a multi-line field outside a dialog breaks the line.
    std::size_t enter = t.command("key Enter");
    EXPECT_TRUE(t.in_order({notification(f, f.notes, "0x0066", "0400"), notification(f, f.notes, "0x0066", "0300")}, enter,
                           t.command("type end")));
}

TEST(Edit, TheProgramsQuestionsOfTheWrappedNoteAndItsFields) {
    const SessionResult& r = session();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const Fields f = fields(t);
    auto to = [&](const std::string& h, const std::string& rest) { return "SendMessage(" + h + ", " + rest; };
    // The note wraps at its width between words, and keeps the space it broke at; "end" follows
    // a line end. Its selection is "end", selected by Shift+Home.
    EXPECT_TRUE(t.in_order({
        to(f.notes, "EM_GETLINECOUNT, 0x0000, 0x00000000) = 3"),
        to(f.notes, "EM_LINEINDEX, 0x0000, 0x00000000) = 0"),
        "SetWindowText(" + f.code + ", \"the quick brown fox \")",
        to(f.notes, "EM_LINEINDEX, 0x0001, 0x00000000) = 20"),
        "SetWindowText(" + f.code + ", \"jumps over the lazy dog\")",
        to(f.notes, "EM_LINEINDEX, 0x0002, 0x00000000) = 45"),
        "SetWindowText(" + f.code + ", \"end\")",
        to(f.notes, "EM_LINEINDEX, 0xFFFF, 0x00000000) = 45"),  // the caret's line
        to(f.notes, "EM_LINEFROMCHAR, 0xFFFF, 0x00000000) = 2"),   // EM_LINEFROMCHAR of the selection
        to(f.notes, "EM_LINELENGTH, 0x000C, 0x00000000) = 20"),
        to(f.notes, "EM_GETSEL, 0x0000, 0x00000000) = 3145773"),  // EM_GETSEL: 45 to 48
        to(f.notes, "EM_GETMODIFY, 0x0000, 0x00000000) = 1"),
        to(f.notes, "EM_CANUNDO, 0x0000, 0x00000000) = 1"),
        to(f.notes, "WM_GETTEXTLENGTH, 0x0000, 0x00000000) = 48"),
        to(f.notes, "EM_GETFIRSTVISIBLELINE, 0x0000, 0x00000000) = 0"),
        // the name field: copied whole, pasted after itself, one character taken back
        "GetWindowText(" + f.name + ", &buffer, 64) = 23, \"Hello, worldHello, worl\"",
        to(f.pass, "EM_GETPASSWORDCHAR, 0x0000, 0x00000000) = 42"),  // EM_GETPASSWORDCHAR: '*'
        to(f.name, "EM_GETLINE, 0x0000, &buffer) = 5, \"Hello\""),  // 5 characters at most
    }));
    std::size_t get_line = t.calls("SendMessage", t.command("send WM_USER 0 0"), t.command("send 0x0401 0 0")).back();
    EXPECT_EQ(t.result_line(get_line).value(), "5");
}

TEST(Edit, TheProgramsChangesUndoSelectionClipboardLimitAndReadOnly) {
    const SessionResult& r = session();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const Fields f = fields(t);
    auto to = [&](const std::string& h, const std::string& rest) { return "SendMessage(" + h + ", " + rest; };
    std::size_t from = t.command("send 0x0401 0 0");
    ASSERT_NE(from, npos);
    EXPECT_TRUE(t.in_order({
        to(f.name, "EM_SETSEL, 0x0000, 0x00050000) = 1"),  // EM_SETSEL 0 to 5
        to(f.name, "EM_REPLACESEL, 0x0000, \"Goodbye\")"),
        notification(f, f.name, "0x0065", "0400"), notification(f, f.name, "0x0065", "0300"), "} = 0",
        to(f.name, "EM_GETSEL, 0x0000, 0x00000000) = 458759"),  // the caret after it: 7, 7
        to(f.name, "EM_UNDO, 0x0000, 0x00000000) {"), "} = 1",
        to(f.name, "EM_UNDO, 0x0000, 0x00000000) {"), "} = 1",   // and the undo undone
        to(f.name, "EM_EMPTYUNDOBUFFER, 0x0000, 0x00000000) = 0"),
        to(f.name, "EM_CANUNDO, 0x0000, 0x00000000) = 0"),         // nothing to undo
        to(f.name, "EM_SETSEL, 0x0000, 0x00020008) = 1"),         // from 8 back to 2
        to(f.name, "EM_GETSEL, 0x0000, 0x00000000) = 524290"),  // reads 2 to 8
        to(f.name, "EM_SETSEL, 0x0000, 0x7FFF0000) = 1"),
        to(f.name, "EM_GETSEL, 0x0000, 0x00000000) = 1638400"),  // 0 to its 25 characters
        to(f.name, "WM_COPY, 0x0000, 0x00000000) = 0"), "IsClipboardFormatAvailable(CF_TEXT) = 1",
        // a password is neither cut nor copied
        to(f.pass, "WM_CUT, 0x0000, 0x00000000) = 0"), to(f.pass, "WM_GETTEXTLENGTH, 0x0000, 0x00000000) = 6"),
        // four characters at most: the paste is cut, upper-cased, and EN_MAXTEXT comes first
        to(f.code, "EM_LIMITTEXT, 0x0004, 0x00000000) = 0"), "SetWindowText(" + f.code + ", \"\")",
        to(f.code, "WM_PASTE, 0x0000, 0x00000000) {"), notification(f, f.code, "0x0068", "0501"),
        notification(f, f.code, "0x0068", "0400"), notification(f, f.code, "0x0068", "0300"), "} = 0",
        "GetWindowText(" + f.code + ", &buffer, 64) = 4, \"GOOD\"",  // of "Goodbye, world..."
        to(f.code, "EM_SETREADONLY, 0x0001, 0x00000000) = 1"),
        // the program may still replace text in a read-only field, but this one is full
        to(f.code, "EM_REPLACESEL, "), notification(f, f.code, "0x0068", "0501"), "} = 0",
        to(f.code, "WM_CLEAR, 0x0000, 0x00000000) = 0"),  // the user's keys are refused
        to(f.notes, "EM_SETMODIFY, 0x0000, 0x00000000) = 0"),
        to(f.notes, "EM_FMTLINES, 0x0001, 0x00000000) = 1"),  // EM_FMTLINES: soft breaks as CR CR LF
        to(f.notes, "WM_GETTEXT, 0x0040, &buffer) = 51, \"the quick brown fox \\r\\r\\njumps over the lazy dog\\r\\nend\""),
        to(f.notes, "EM_FMTLINES, 0x0000, 0x00000000) = 0"),
        // EM_GETRECT: the client area less the margins at the sides
        LineMatch::regex("^wsprintf\\(&buffer, \"%d %d %d %d\", .*\\) = \\d+, \"2 0 156 64\"$"),
        to(f.notes, "EM_LINESCROLL, 0x0000, 0x00000001) = 1"), to(f.notes, "EM_GETFIRSTVISIBLELINE, 0x0000, 0x00000000) = 1"),
        to(f.notes, "EM_LINESCROLL, 0x0000, 0x0000FFFB) = 1"), to(f.notes, "EM_GETFIRSTVISIBLELINE, 0x0000, 0x00000000) = 0"),
    }, from));
    // SetWindowText changes the field too; the read-only field's own keys change nothing.
    EXPECT_EQ(t.count(notification(f, f.code, "0x0068", "0300"), from, t.command("send 0x0402 0 0")), 2u);
}

TEST(Edit, TheNotesBufferIsALocalBlockTheProgramReadsAndReplaces) {
    const SessionResult& r = session();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const Fields f = fields(t);
    std::size_t from = t.command("send 0x0402 0 0");
    ASSERT_NE(from, npos);
    EXPECT_TRUE(t.in_order({
        LineMatch::regex("^SendMessage\\(" + f.notes + ", EM_GETHANDLE, 0x0000, 0x00000000\\) = [1-9]"),
        LineMatch::regex("^LocalLock\\(0x[0-9A-F]{4}\\) = "),
        "SetWindowText(" + f.code + ", \"the quick brown fox jumps over the lazy dog\\r\\nend\")",
        LineMatch::regex("^SendMessage\\(" + f.notes + ", EM_SETHANDLE, 0x0C0A, 0x00000000\\) = 0$"),
        "LocalFree(0x0C06) = NULL",
        "SendMessage(" + f.notes + ", EM_GETLINECOUNT, 0x0000, 0x00000000) = 2",
        "GetWindowText(" + f.notes + ", &buffer, 64) = 11, \"new\\r\\nbuffer\"",
        // a single-line field hands out no buffer
        "SendMessage(" + f.name + ", EM_GETHANDLE, 0x0000, 0x00000000) = 0",
    }, from));
}

TEST(Edit, TheMouseDragsASelectionAndADoubleClickSelectsAWord) {
    const SessionResult& r = session();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const Fields f = fields(t);
    EXPECT_TRUE(t.in_order({"# send 0x0403 0 0", "SendMessage(" + f.notes + ", EM_GETSEL, 0x0000, 0x00000000) = 720896",  // 0 to 11
                            "# dblclick 30 92", "# send 0x0403 0 0",
                            "SendMessage(" + f.notes + ", EM_GETSEL, 0x0000, 0x00000000) = 720901"}));  // 5 to 11
}

TEST(Edit, TheFocusedFieldShowsItsCaretAndItsSelectionAndTheOthersNone) {
    const SessionResult& r = session();
    ASSERT_EQ(r.status, 0) << r.err;
    const Box notes{15, 68, 173, 132}, password{205, 34, 323, 56};
    Snapshot caret = r.snapshot("caret.png");
    auto end = caret.find_text("end", black, white, notes);
    ASSERT_TRUE(end) << caret.dump(notes);
    EXPECT_EQ(end->second, 68 + 2 * system_text_height());  // the third line
    // The caret: one column of the line's height just after "end", and nowhere else.
    const int x = end->first + system_text_width("end");
    EXPECT_TRUE(caret.all({x, end->second, x + 1, end->second + system_text_height()}, black)) << caret.dump(notes);
    EXPECT_TRUE(caret.find_text("******", black, std::nullopt, password));
    EXPECT_EQ(caret.count(notes, dark_blue), 0);

    // Shift+Home: "end" selected, white on dark blue, the caret at its start.
    Snapshot selected = r.snapshot("selected.png");
    const Box cells{end->first, end->second, x, end->second + system_text_height()};
    EXPECT_GT(selected.count(cells, dark_blue), cells.width() * cells.height() / 2) << selected.dump(notes);
    EXPECT_GT(selected.count(cells, white), 0);
    EXPECT_EQ(selected.count({cells.left, cells.top, cells.left + 1, cells.bottom}, dark_blue), 0);
    EXPECT_EQ(selected.count({14, 33, 324, 57}, dark_blue), 0);  // the other fields show no selection
}

}  // namespace
