// The file dialogs beyond what brelo asks of them, through the probe program: Save As and its
// questions, several files at once, a hook, GetFileTitle. The session's drive C: is the test's
// scratch folder.
#include "brelo_trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session_runner.h"

namespace brelo_test {
namespace {

using namespace win16::test;

std::string text(const std::string& record, const std::string& name) {
    return decode_literal(field(record, name).value_or("")).value_or("<not a string>");
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"a.cpp", "c.cpp", "old.txt"}) scratch->write(n, "x\n");
    }
    SessionResult probe(const std::string& mode, const std::string& script) {
        return run_session({.program = PROBE_PATH, .args = {mode}, .script = script, .script_name = "generated.script",
                            .folder = scratch});
    }
    std::shared_ptr<ScratchFolder> scratch = std::make_shared<ScratchFolder>();
};

TEST_F(FileDialogTest, SaveAsAsksBeforeAFileIsReplaced) {
    // "old" takes the extension txt and is there: No keeps the dialog, and "new" is taken.
    SessionResult r = probe("save", "type old\nkey Enter\nbutton No\ntype new\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace, "GetSaveFileName");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "1");
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\new.txt");
    EXPECT_EQ(field(calls[0].filled, "nFileExtension"), "7");
    EXPECT_EQ(field(calls[0].filled, "Flags"), "OFN_OVERWRITEPROMPT|OFN_HIDEREADONLY|OFN_NOCHANGEDIR");
    // The question came as a box, its Yes and No buttons answered by the script.
    EXPECT_TRUE(r.trace.in_order({"# type old", "# key Enter", "# button No", "# type new"}));
}

TEST_F(FileDialogTest, SeveralFilesComeBackAfterTheirFolder) {
    SessionResult r = probe("multi", "type a.cpp c.cpp\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\ a.cpp c.cpp");
    EXPECT_EQ(field(calls[0].filled, "nFileOffset"), "4");
}

TEST_F(FileDialogTest, TheHookSeesTheRecordFirstAndMayRefuseAName) {
    SessionResult r = probe("hook", "type a.cpp\nkey Enter\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;  // the probe checked WM_INITDIALOG's lParam and two FILEOKSTRINGs
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "1");
    EXPECT_NE(field(calls[0].passed, "lpfnHook").value_or("NULL"), "NULL");
    EXPECT_TRUE(r.trace.in_order({LineMatch::regex("^OfnHook\\(0x[0-9A-F]{4}, WM_INITDIALOG, 0x[0-9A-F]{4}, 0x[0-9A-F]{8}\\)"),
                                  "# type a.cpp", "OfnHook("}));
}

TEST_F(FileDialogTest, AProgramsOwnTemplateIsTheDialog) {
    // The probe's hook finds the template's own line; the file list of the template still lists.
    SessionResult r = probe("template", "snapshot own.png\nkey Alt+N\nkey Tab\nkey Home\nkey Enter\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\old.txt");  // the only file of its type, *.txt
    EXPECT_EQ(field(calls[0].passed, "lpTemplateName"), "\"PickFile\"");
    EXPECT_EQ(calls[1].result, "0");
}

TEST_F(FileDialogTest, GetFileTitleGivesTheNameOrTheSizeItNeeds) {
    SessionResult r = probe("title", "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({"GetFileTitle(\"c:\\\\sub\\\\a.cpp\", &buffer, 13) = 0, \"a.cpp\"",
                                  "GetFileTitle(\"a.cpp\", &buffer, 3) = 6", "GetFileTitle(\"c:\\\\sub\\\\\", &buffer, 13) = -1"}));
}

}  // namespace
}  // namespace brelo_test
