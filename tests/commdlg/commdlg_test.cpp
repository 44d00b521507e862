// What every common dialog refuses alike, before it shows anything (tests/commdlg/cdcheck): a
// template it cannot have and a record of a size it does not take, each with the reason that
// CommDlgExtendedError gives.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace win16::test;

// The program's calls, in the order it makes them for each case.
const char* const kDialogs[] = {"GetOpenFileName", "GetSaveFileName", "ChooseColor", "FindText",
                                "ReplaceText",     "ChooseFont",      "PrintDlg",    "PrintDlg"};

using Refusal = std::pair<std::string, std::string>;  // the call, CommDlgExtendedError's answer

SessionResult run_cdcheck(const std::string& script) {
    auto folder = built_with_wincc(CDCHECK_DIR, {"CDCHECK.C", "CDCHECK.DEF"});
    return run_session({.program = "./cdcheck", .script = script, .folder = folder});
}

// Each CommDlgExtendedError of the session with the call just before it.
std::vector<Refusal> refusals(const std::string& command) {
    SessionResult r = run_cdcheck("send WM_COMMAND " + command + " 0\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<Refusal> out;
    for (std::size_t i : r.trace.calls("CommDlgExtendedError")) {
        std::size_t call = i;
        while (call > 0) {
            const TraceLine& line = r.trace[--call];
            if (line.depth == r.trace[i].depth && line.kind != TraceLine::Kind::Close) break;
        }
        const std::string failed = r.trace.result_line(call).value();
        EXPECT_TRUE(failed == "0" || failed == "NULL") << r.trace[call].text;
        out.emplace_back(r.trace[call].name, r.trace.result_line(i).value());
    }
    return out;
}

TEST(CommonDialogs, ATemplateThatCannotBeHadFailsEveryDialogWithTheSameReason) {
    const char* const reasons[] = {
        "CDERR_NOHINSTANCE",     // *ENABLETEMPLATE without a module
        "CDERR_NOTEMPLATE",      // ... without a name
        "CDERR_FINDRESFAILURE",  // ... naming a template the module lacks
        "CDERR_NOTEMPLATE",      // *ENABLETEMPLATEHANDLE with a handle that is no block
        "CDERR_LOADRESFAILURE",  // ... with a block that holds no template
        "CDERR_LOCKRESFAILURE",  // ... with a block discarded
    };
    std::vector<Refusal> expected;
    for (const char* dialog : kDialogs)
        for (const char* reason : reasons) expected.emplace_back(dialog, reason);
    EXPECT_EQ(refusals("1"), expected);
}

TEST(CommonDialogs, EveryDialogTakesTheRecordOf31AndOfThisCompilerAndNoOther) {
    // The first two sizes pass, to be refused for the hook flag without a hook.
    std::vector<Refusal> expected;
    for (const char* dialog : kDialogs)
        for (const char* reason : {"CDERR_NOHOOK", "CDERR_NOHOOK", "CDERR_STRUCTSIZE"}) expected.emplace_back(dialog, reason);
    EXPECT_EQ(refusals("2"), expected);
}

// Help (OFN_SHOWHELP) sends the owner the registered HELPMSGSTRING message, the dialog in wParam
// and the record in lParam, as the other dialogs' Help buttons do.
TEST(CommonDialogs, TheOpenDialogsHelpTellsTheOwner) {
    SessionResult r = run_cdcheck("send WM_COMMAND 3 0\nbutton Help\nbutton Cancel\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t help_id = r.trace.find("RegisterWindowMessage(\"commdlg_help\") = ");
    ASSERT_NE(help_id, npos);
    EXPECT_TRUE(r.trace.in_order({"GetOpenFileName(", "# button Help",
                                  LineMatch::regex("^WndProc\\(0x[0-9A-F]{4}, " + r.trace[help_id].result + ", 0x[0-9A-F]{4}, "),
                                  "\"help 55 1\"", "CommDlgExtendedError() = 0"},
                                 help_id));
    const std::size_t call = r.trace.find("GetOpenFileName(", help_id);
    const std::size_t help = r.trace.find(LineMatch::regex("^WndProc\\(0x[0-9A-F]{4}, " + r.trace[help_id].result + ", "), call);
    ASSERT_NE(help, npos);
    EXPECT_EQ(record_fields(r.trace[help].args[3])["lCustData"], "0x00000037");
}

// OK hands the hook FILEOKSTRING with the record, which the trace shows filled with the name.
TEST(CommonDialogs, TheOpenDialogsHookHearsTheNameItTakesWithTheRecord) {
    SessionResult r = run_cdcheck("send WM_COMMAND 3 0\ntype NOTES.TXT\nbutton OK\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t ok = r.trace.find("# button OK");
    ASSERT_NE(ok, npos);
    const std::size_t heard = r.trace.find(LineMatch::regex("^FileHook\\(0x[0-9A-F]{4}, 0xC[0-9A-F]{3}, 0x0000, \\{"), ok);
    ASSERT_NE(heard, npos) << r.out;
    std::map<std::string, std::string> record = record_fields(r.trace[heard].args[3]);
    EXPECT_EQ(record["lCustData"], "0x00000037");
    EXPECT_TRUE(record["lpstrFile"].ends_with("notes.txt\"")) << record["lpstrFile"];
    EXPECT_EQ(r.trace.result_line(r.trace.find("GetOpenFileName(")).value(), "1");
}

}  // namespace
