// sulvo in scripted sessions: the Print command's calls as the trace shows them, the PDF its job
// leaves in the spool folder, the failure box, and the ways the program ends.
#include <filesystem>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "../printer/pdf_probe.h"
#include "session_runner.h"
#include "trace_tree.h"

namespace {

using printer_test::folder_entries;
using printer_test::read_pdf;
using namespace win16::test;
using Call = TraceCall;
using Names = std::vector<std::string>;

const std::filesystem::path scripts = SCRIPTS_DIR;

// A finished session with its trace as a tree of calls.
struct Session : SessionResult {
    explicit Session(SessionResult r) : SessionResult(std::move(r)), tree(trace) {}
    CallTree tree;
};

// A record's field as the trace shows it.
std::string field(const std::string& record, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(record, m, std::regex("[{ ]" + name + "=([^,}]*)"))) return "?";
    return m[1];
}

// The record PrintDlg is handed by the Print command: zero-filled but for three fields.
std::string print_record(const std::string& hwnd) {
    return "{lStructSize=52, hwndOwner=" + hwnd +
           ", hDevMode=NULL, hDevNames=NULL, hDC=NULL, Flags=PD_RETURNDC, nFromPage=0, nToPage=0, nMinPage=0, "
           "nMaxPage=0, nCopies=0, hInstance=NULL, lCustData=0x00000000, lpfnPrintHook=NULL, lpfnSetupHook=NULL, "
           "lpPrintTemplateName=NULL, lpSetupTemplateName=NULL, hPrintTemplate=NULL, hSetupTemplate=NULL}";
}

// The window procedure's calls for one message ("WM_COMMAND, 0x03E9").
std::vector<const Call*> handling(const Session& s, const std::string& message) {
    std::vector<const Call*> found;
    for (const Call* c : find_calls(s.tree.calls, "WNDPROC"))
        if (c->args.find(", " + message + ",") != std::string::npos) found.push_back(c);
    return found;
}

std::string window_of(const Call& wndproc) { return wndproc.args.substr(0, wndproc.args.find(',')); }

const Names kPrintSequence = {"PrintDlg", "StartDoc", "StartPage", "TextOut", "EndPage",
                              "EndDoc",   "DeleteDC", "GlobalFree", "GlobalFree"};

// The procedure handles WM_COMMAND and WM_DESTROY; every other message goes to DefWindowProc
// with its arguments unchanged, and its result comes back unchanged.
void expect_default_handling_elsewhere(const Session& s) {
    for (const Call* w : find_calls(s.tree.calls, "WNDPROC")) {
        if (w->args.find(", WM_COMMAND,") != std::string::npos || w->args.find(", WM_DESTROY,") != std::string::npos)
            continue;
        ASSERT_EQ(w->inside.size(), 1u) << w->args;
        EXPECT_EQ(w->inside[0].name, "DefWindowProc") << w->args;
        EXPECT_EQ(w->inside[0].args, w->args);
        EXPECT_EQ(w->inside[0].result, w->result) << w->args;
    }
}

// The failure box as the program asks for it: owned by the window, the text, an empty caption
// (not NULL), OK and Cancel.
void expect_failure_box(const Call& command, const std::string& answer) {
    ASSERT_EQ(inner_names(command), (Names{"PrintDlg", "MessageBox"}));
    EXPECT_EQ(command.inside[0].result, "0");
    const Call& box = command.inside[1];
    EXPECT_EQ(box.args, window_of(command) + ", \"Print attempt failed\", \"\", MB_OKCANCEL");
    EXPECT_EQ(box.result, answer);
    EXPECT_EQ(command.result, "0");
}

// The line's words on the one page, 2 inches (144 points) in from the left and the top.
void expect_line_two_inches_in(const std::filesystem::path& pdf) {
    const auto pages = read_pdf(pdf);
    ASSERT_EQ(pages.size(), 1u) << pdf;
    const auto& words = pages[0].words;
    std::string line;
    for (const auto& w : words) line += (line.empty() ? "" : " ") + w.text;
    EXPECT_EQ(line, "A single line of text.");
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().x_min, 144.0, 0.5);
    // pdftotext puts a word's top at the font's ascent above the baseline: within a point of the
    // text cell's top.
    EXPECT_NEAR(words.front().y_min, 144.0, 1.0);
    for (const auto& w : words) EXPECT_DOUBLE_EQ(w.y_min, words.front().y_min) << w.text;
}

class SulvoTest : public testing::Test {
protected:
    // The session's working folder, which is also its default spool folder.
    std::filesystem::path folder() const { return scratch->path(); }
    // `win OPTIONS --script SCRIPT sulvo` in the folder, the script left in this test folder.
    Session run_script(const std::string& script, const std::vector<std::string>& options) const {
        return Session(run_session(
            {.program = "sulvo", .options = options, .script_file = (scripts / script).string(), .folder = scratch}));
    }
    Session run(const std::string& script, const std::vector<std::string>& options = {}) {
        Session s = run_script(script, options);
        EXPECT_TRUE(s.tree.well_formed) << s.out;
        EXPECT_EQ(s.err, "");
        return s;
    }
    Names files() const { return folder_entries(folder()); }

    std::shared_ptr<ScratchFolder> scratch = std::make_shared<ScratchFolder>();
};

TEST_F(SulvoTest, PrintConfirmedPrintsTheLineOnOnePageAndShowsNoBox) {
    const Session s = run("print.script");
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 1u);
    const Call& print = *commands[0];
    ASSERT_EQ(inner_names(print), kPrintSequence);
    EXPECT_EQ(print.result, "0");

    const Call& dlg = print.inside[0];
    EXPECT_EQ(dlg.args, print_record(window_of(print)));
    ASSERT_EQ(dlg.result.rfind("1, {", 0), 0u) << dlg.result;
    const std::string hdc = field(dlg.result, "hDC"), mode = field(dlg.result, "hDevMode"),
                      names = field(dlg.result, "hDevNames");
    EXPECT_NE(hdc, "NULL");
    EXPECT_NE(mode, "NULL");
    EXPECT_NE(names, "NULL");
    EXPECT_EQ(field(dlg.result, "Flags"), "PD_RETURNDC");

    const auto& c = print.inside;
    EXPECT_EQ(c[1].args, hdc + ", {cbSize=10, lpszDocName=\"TestDoc\", lpszOutput=NULL}");
    EXPECT_GT(std::stoi(c[1].result), 0);
    EXPECT_EQ(c[2].args, hdc);
    EXPECT_EQ(c[3].args, hdc + ", 600, 600, \"A single line of text.\", 22");
    for (int i : {4, 5, 6}) EXPECT_EQ(c[std::size_t(i)].args, hdc) << c[std::size_t(i)].name;
    for (int i : {2, 3, 4, 5, 6}) EXPECT_EQ(c[std::size_t(i)].result, "1") << c[std::size_t(i)].name;
    EXPECT_EQ(c[7].args, mode);
    EXPECT_EQ(c[8].args, names);
    EXPECT_EQ(c[7].result, "NULL");
    EXPECT_EQ(c[8].result, "NULL");

    EXPECT_TRUE(find_calls(s.tree.calls, "MessageBox").empty());
    ASSERT_EQ(files(), Names{"TestDoc.pdf"});
    expect_line_two_inches_in(folder() / "TestDoc.pdf");
    expect_default_handling_elsewhere(s);
}

TEST_F(SulvoTest, EachPrintCommandIsAJobOfItsOwnThatKeepsTheEarlierFile) {
    const Session s = run("print_twice.script");
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 2u);
    for (const Call* print : commands) EXPECT_EQ(inner_names(*print), kPrintSequence);
    // The second dialog starts afresh, without the first one's handles.
    EXPECT_EQ(commands[1]->inside[0].args, print_record(window_of(*commands[1])));
    EXPECT_EQ(files(), (Names{"TestDoc-2.pdf", "TestDoc.pdf"}));
    expect_line_two_inches_in(folder() / "TestDoc-2.pdf");
}

TEST_F(SulvoTest, CancelShowsTheFailureBoxAndPrintWorksAgainAfterwards) {
    const Session s = run("cancel_then_print.script");
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 2u);
    expect_failure_box(*commands[0], "IDOK");
    // The dialog was shown over the window: its owner was disabled while it ran.
    EXPECT_FALSE(handling(s, "WM_ENABLE, 0x0000").empty());
    EXPECT_EQ(inner_names(*commands[1]), kPrintSequence);
    EXPECT_EQ(commands[1]->inside[0].args, print_record(window_of(*commands[1])));
    EXPECT_EQ(files(), Names{"TestDoc.pdf"});
    expect_default_handling_elsewhere(s);
}

// The dialog cancelled or closed, the box answered either way: the program goes on running.
struct Dismissal {
    const char* script;
    const char* answer;
};

std::ostream& operator<<(std::ostream& out, const Dismissal& d) { return out << d.script; }

class SulvoDismissTest : public SulvoTest, public testing::WithParamInterface<Dismissal> {};

TEST_P(SulvoDismissTest, ShowsTheFailureBoxAndGoesOn) {
    const Session s = run(GetParam().script);
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 1u);
    expect_failure_box(*commands[0], GetParam().answer);
    // Still running: File, Exit was carried out afterwards.
    EXPECT_EQ(handling(s, "WM_COMMAND, 0x03EA").size(), 1u);
    EXPECT_TRUE(files().empty());
}

INSTANTIATE_TEST_SUITE_P(Sulvo, SulvoDismissTest,
                         testing::Values(Dismissal{"cancel_box_cancel.script", "IDCANCEL"},
                                         Dismissal{"close_dialog.script", "IDOK"}));

// The dialog failing at once: the failure box, without a dialog.
TEST_F(SulvoTest, AFailingPrintDlgShowsOnlyTheFailureBox) {
    const Session s = run("print_box.script", {"--fail", "PrintDlg"});
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 1u);
    expect_failure_box(*commands[0], "IDOK");
    EXPECT_TRUE(commands[0]->inside[0].inside.empty()) << "no dialog was shown";
    EXPECT_TRUE(files().empty());
}

// No printer installed: the Print dialog warns first (sulvo does not ask it not to), then fails,
// and the program shows its failure box.
TEST_F(SulvoTest, WithoutAPrinterTheWarningComesBeforeTheFailureBox) {
    const Session s = run("no_printer.script", {"--printer", "none"});
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 1u);
    expect_failure_box(*commands[0], "IDOK");
    // The warning is modal to the window: disabled while it is up.
    bool disabled = false;
    for (const Call* w : find_calls(commands[0]->inside[0], "WNDPROC"))
        disabled |= w->args.find(", WM_ENABLE, 0x0000,") != std::string::npos;
    EXPECT_TRUE(disabled);
    const Snapshot shot = s.snapshot("warning.png");
    const win16::Box screen{0, 0, shot.width(), shot.height()};
    EXPECT_TRUE(shot.find_text("No default printer.", win16::vga::black, std::nullopt, screen));
    EXPECT_EQ(files(), Names{"warning.png"});
}

// One printing call failing: the sequence still runs to its end, releases the context and both
// blocks, and shows no box. What lands in the spool folder follows from which call failed.
struct FailedCall {
    const char* name;
    const char* failure;  // its failure result; "" for GlobalFree, which hands its handle back
    bool file;            // a PDF is written
    bool words;           // and its page holds the line
};

std::ostream& operator<<(std::ostream& out, const FailedCall& f) { return out << "--fail " << f.name; }

class SulvoFailTest : public SulvoTest, public testing::WithParamInterface<FailedCall> {};

TEST_P(SulvoFailTest, TheSequenceRunsToItsEndWithoutABox) {
    const FailedCall& f = GetParam();
    const Session s = run("print.script", {"--fail", f.name});
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03E9");
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(inner_names(*commands[0]), kPrintSequence);
    EXPECT_EQ(commands[0]->result, "0");
    for (const Call& c : commands[0]->inside) {
        if (c.name != f.name) continue;
        EXPECT_EQ(c.result, *f.failure ? std::string(f.failure) : c.args) << c.name;
    }
    EXPECT_TRUE(find_calls(s.tree.calls, "MessageBox").empty());
    if (!f.file) {
        EXPECT_TRUE(files().empty());
        return;
    }
    ASSERT_EQ(files(), Names{"TestDoc.pdf"});
    if (f.words) {
        expect_line_two_inches_in(folder() / "TestDoc.pdf");
    } else {
        const auto pages = read_pdf(folder() / "TestDoc.pdf");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(pages[0].words.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sulvo, SulvoFailTest,
                         testing::Values(FailedCall{"StartDoc", "-1", false, false},
                                         FailedCall{"StartPage", "-1", false, false},
                                         FailedCall{"TextOut", "0", true, false},
                                         // EndDoc ends the page that is still open.
                                         FailedCall{"EndPage", "-1", true, true},
                                         // The job is still open at DeleteDC, which discards it.
                                         FailedCall{"EndDoc", "-1", false, false},
                                         FailedCall{"DeleteDC", "0", true, true},
                                         FailedCall{"GlobalFree", "", true, true}),
                         [](const testing::TestParamInfo<FailedCall>& p) { return std::string(p.param.name); });

// File, Exit, the system menu's Close and Alt+F4 destroy the window; WM_DESTROY ends the program.
class SulvoEndTest : public SulvoTest, public testing::WithParamInterface<const char*> {};

TEST_P(SulvoEndTest, EndsWithStatusZero) {
    const Session s = run(GetParam());
    EXPECT_EQ(s.status, 0);
    const auto destroys = handling(s, "WM_DESTROY");
    ASSERT_EQ(destroys.size(), 1u);
    ASSERT_EQ(inner_names(*destroys[0]), Names{"PostQuitMessage"});
    EXPECT_EQ(destroys[0]->inside[0].args, "0");
    EXPECT_EQ(destroys[0]->result, "0");
    expect_default_handling_elsewhere(s);
}

INSTANTIATE_TEST_SUITE_P(Sulvo, SulvoEndTest, testing::Values("exit.script", "close.script", "alt_f4.script"));

TEST_F(SulvoTest, ExitSendsCloseToItsOwnWindow) {
    const Session s = run("exit.script");
    const auto commands = handling(s, "WM_COMMAND, 0x03EA");
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(inner_names(*commands[0]), Names{"SendMessage"});
    EXPECT_EQ(commands[0]->inside[0].args, window_of(*commands[0]) + ", WM_CLOSE, 0x0000, 0x00000000");
    EXPECT_EQ(commands[0]->result, "0");
    // The window is destroyed, and the quit message posted, before SendMessage returns.
    int destroys = 0;
    for (const Call* w : find_calls(commands[0]->inside[0], "WNDPROC"))
        destroys += w->args.find(", WM_DESTROY,") != std::string::npos;
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(find_calls(commands[0]->inside[0], "PostQuitMessage").size(), 1u);
}

TEST_F(SulvoTest, AnUnknownCommandEndsTheProgramWhileItsWindowStillExists) {
    const Session s = run("unknown_command.script");
    EXPECT_EQ(s.status, 0);
    const auto commands = handling(s, "WM_COMMAND, 0x03EB");
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(inner_names(*commands[0]), Names{"PostQuitMessage"});
    EXPECT_EQ(commands[0]->inside[0].args, "0");
    EXPECT_EQ(commands[0]->result, "0");
    EXPECT_TRUE(handling(s, "WM_DESTROY").empty());
    EXPECT_TRUE(handling(s, "WM_CLOSE").empty());
}

TEST_F(SulvoTest, SpoolOptionNamesTheFolderTheJobLandsIn) {
    std::filesystem::create_directories(folder() / "out");
    const Session s = run("print.script", {"--spool", "out"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(files(), Names{"out"});
    ASSERT_EQ(folder_entries(folder() / "out"), Names{"TestDoc.pdf"});
    expect_line_two_inches_in(folder() / "out" / "TestDoc.pdf");
}

// The menu resource that the executable carries, as --describe shows its bytes.
TEST_F(SulvoTest, DescribeShowsTheMenuTemplateByteForByte) {
    const Session s(run_session({.program = "sulvo", .options = {"--describe"}, .folder = scratch}));
    EXPECT_EQ(s.status, 0);
    EXPECT_NE(s.out.find("MENU SULVO: MOVEABLE PURE DISCARDABLE (0x1030), 33 bytes"), std::string::npos) << s.out;
    // Header version 0, header size 0; "&File" a pop-up and the bar's last item; "&Print" 1001
    // without flags; "&Exit" 1002, the pop-up's last item.
    const std::vector<int> expected = {0x00, 0x00, 0x00, 0x00,                                     // header
                                       0x90, 0x00, '&', 'F', 'i', 'l', 'e', 0x00,                // MF_POPUP|MF_END
                                       0x00, 0x00, 0xE9, 0x03, '&', 'P', 'r', 'i', 'n', 't', 0x00,  // 1001
                                       0x80, 0x00, 0xEA, 0x03, '&', 'E', 'x', 'i', 't', 0x00};      // MF_END, 1002
    std::vector<int> shown;
    std::istringstream lines(s.out.substr(std::min(s.out.size(), s.out.find("bytes:\n"))));
    std::string line;
    std::getline(lines, line);
    std::regex byte_line(R"(^\s+[0-9A-F]{4}((?:\s+[0-9A-F]{2})+)\s*$)");
    for (std::smatch m; std::getline(lines, line) && std::regex_match(line, m, byte_line);) {
        std::istringstream hex(m[1].str());
        for (std::string b; hex >> b;) shown.push_back(std::stoi(b, nullptr, 16));
    }
    EXPECT_EQ(shown, expected);
}

}  // namespace

TEST_F(SulvoTest, AMissingSpoolFolderIsRefusedBeforeTheProgramStarts) {
    const Session s = run_script("print.script", {"--spool", "missing"});
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.err, "win: the spool folder 'missing' is not a folder\n");
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(files(), Names{});
}
