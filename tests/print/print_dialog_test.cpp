// The Print and Print Setup dialogs as a program of the period uses them: what PrintDlg returns
// for each group of flags (the record, its DEVMODE and DEVNAMES), what the dialogs show, and
// what the returned context prints.
#include "pdf_probe.h"
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
using printer_test::read_pdf;
namespace fs = std::filesystem;

std::shared_ptr<ScratchFolder> built() {
    return built_with_wincc(PRNTEST_DIR, {"PRNTEST.C", "PRNTEST.DEF", "PRNTEST.RC"});
}

class PrintDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { program_ = new std::shared_ptr<ScratchFolder>(built()); }
    static void TearDownTestSuite() { delete program_; }

    // The program run by `script` (then closed) in a folder of its own, its PDFs landing there.
    SessionResult run(const std::string& script, std::vector<std::string> options = {}) {
        folder_ = std::make_shared<ScratchFolder>();
        fs::copy_file(fs::path((*program_)->path()) / "prntest", fs::path(folder_->path()) / "prntest");
        SessionResult r = run_session({.program = "./prntest", .options = std::move(options),
                                       .script = script + "menu File Exit\n", .folder = folder_});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return r;
    }
    // The PrintDlg calls, each as its fields (the result's record) by name.
    static std::vector<std::map<std::string, std::string>> results(const SessionResult& r) {
        std::vector<std::map<std::string, std::string>> found;
        for (std::size_t i : r.trace.calls("PrintDlg")) {
            // "1, {PRINTDLG}, hDevMode={...}, hDevNames={...}": the record's fields, and the blocks'.
            const TraceLine& end = r.trace.result_line(i);
            const std::string rest = end.result.substr(std::min(end.result.size(), end.value().size() + 2));
            auto fields = record_fields(end.filled());
            for (auto& [name, value] : record_fields("{record=" + rest + "}"))
                if (name != "record") fields[name] = value;
            fields["="] = end.value();
            found.push_back(fields);
        }
        return found;
    }
    fs::path file(const std::string& name) const { return fs::path(folder_->path()) / name; }

    static std::shared_ptr<ScratchFolder>* program_;
    std::shared_ptr<ScratchFolder> folder_;
};
std::shared_ptr<ScratchFolder>* PrintDialog::program_ = nullptr;

// Whether each text is drawn in black (or the colour given) somewhere on the snapshot.
::testing::AssertionResult shows(const Snapshot& shot, const std::vector<std::string>& texts,
                                 win16::Color color = win16::vga::black) {
    const win16::Box screen{0, 0, shot.width(), shot.height()};
    for (const std::string& t : texts)
        if (!shot.find_text(t, color, std::nullopt, screen)) return ::testing::AssertionFailure() << "no \"" << t << "\"";
    return ::testing::AssertionSuccess();
}

// Whether the active window's caption says this.
::testing::AssertionResult captioned(const Snapshot& shot, const std::string& caption) {
    return shows(shot, {caption}, win16::scheme::caption_text);
}

// The words of each page of a PDF, a page's words joined by spaces.
std::vector<std::string> page_texts(const fs::path& pdf) {
    std::vector<std::string> pages;
    for (const auto& page : read_pdf(pdf)) {
        std::string text;
        for (const auto& w : page.words) text += (text.empty() ? "" : " ") + w.text;
        pages.push_back(text);
    }
    return pages;
}

TEST_F(PrintDialog, ShowsItsControlsAndReturnsTheRangeCollateAndTheCopiesForTheProgram) {
    SessionResult r = run("menu File Print...\nsnapshot print.png\nkey Alt+C\ntype 2\nbutton OK\n");
    // (Probed without the underlined mnemonic letters.)
    EXPECT_TRUE(shows(r.snapshot("print.png"), {"Printer:", "Default Printer (PDF Printer on PDF:)", "Print Range", "ll",
                                                "lection", "ages", "rom:", "o:", "Print ", "uality:", "300 dpi", "opies:",
                                                "Print to Fi", "Collate Cop", "OK", "Cancel", "etup..."}));
    EXPECT_FALSE(shows(r.snapshot("print.png"), {"elp"})) << "Help without PD_SHOWHELP";
    auto calls = results(r);
    ASSERT_EQ(calls.size(), 1u) << r.out;
    EXPECT_EQ(calls[0]["="], "1");
    EXPECT_EQ(calls[0]["Flags"], "PD_PAGENUMS|PD_COLLATE|PD_RETURNDC");
    EXPECT_EQ(calls[0]["nFromPage"], "2");
    EXPECT_EQ(calls[0]["nToPage"], "3");
    // Without PD_USEDEVMODECOPIES the copies are the program's to print.
    EXPECT_EQ(calls[0]["nCopies"], "2");
    EXPECT_EQ(record_fields(calls[0]["hDevMode"])["dmCopies"], "1");
    EXPECT_EQ(record_fields(calls[0]["hDevNames"])["output"], "\"PDF:\"");
    EXPECT_EQ(page_texts(file("PrnTest.pdf")), (std::vector<std::string>{"Page 2", "Page 3"}));
}

// Page numbers outside nMinPage..nMaxPage (1..9), or no number, are refused with a box and the
// dialog stays up; had one been taken, PrintDlg would have returned it.
TEST_F(PrintDialog, RefusesPageNumbersOutsideTheRangeAndTakesARangeTypedBackwards) {
    std::string script = "menu File Print...\n";
    for (const char* bad : {"12", "0", "x"}) script += std::string("key Alt+F\ntype ") + bad + "\nbutton OK\nsnapshot refused.png\nbutton OK\n";
    script += "key Alt+F\ntype 7\nkey Alt+T\ntype 4\nbutton OK\n";
    SessionResult r = run(script);
    EXPECT_TRUE(shows(r.snapshot("refused.png"), {"This value is not within the page range.", "Please enter a number between 1 and 9."}));
    auto calls = results(r);
    ASSERT_EQ(calls.size(), 1u) << r.out;
    EXPECT_EQ(calls[0]["nFromPage"], "4");
    EXPECT_EQ(calls[0]["nToPage"], "7");
    EXPECT_EQ(page_texts(file("PrnTest.pdf")).size(), 4u);
}

// PD_USEDEVMODECOPIES: the copies go into dmCopies and the driver prints each page that often.
// The other flags of the call disable Selection and Pages, hide Print to File and show Help.
TEST_F(PrintDialog, DevmodeCopiesArePrintedByTheDriverAndFlagsDisableOrHideControls) {
    SessionResult r = run("menu File \"Print Copies...\"\nsnapshot copies.png\nkey Alt+C\ntype 3\nbutton OK\n");
    const Snapshot shot = r.snapshot("copies.png");
    EXPECT_TRUE(shows(shot, {"elp", "Collate Cop"}));
    EXPECT_FALSE(shows(shot, {"Print to Fi"}));
    EXPECT_FALSE(shows(shot, {"lection"})) << "disabled: grey";
    EXPECT_FALSE(shows(shot, {"ages"})) << "disabled: grey";
    EXPECT_TRUE(shows(shot, {"rom:"}, win16::vga::dark_gray)) << "the page label, disabled with Pages";
    EXPECT_FALSE(shows(shot, {"rom:"})) << "disabled: grey";
    auto calls = results(r);
    ASSERT_EQ(calls.size(), 1u) << r.out;
    EXPECT_EQ(calls[0]["nCopies"], "1");
    EXPECT_EQ(record_fields(calls[0]["hDevMode"])["dmCopies"], "3");
    EXPECT_EQ(page_texts(file("PrnTest.pdf")), (std::vector<std::string>{"Page 1", "Page 1", "Page 1"}));
}

// Help, in Print and in the Print Setup it opens, sends the owner HELPMSGSTRING with the dialog
// and the caller's record.
TEST_F(PrintDialog, HelpSendsTheOwnerTheRegisteredMessageFromEitherDialog) {
    SessionResult r = run("menu File \"Print Copies...\"\nbutton Help\nkey Alt+S\nbutton Help\nbutton Cancel\nbutton Cancel\n");
    const std::size_t help_id = r.trace.find("RegisterWindowMessage(\"commdlg_help\") = ");
    ASSERT_NE(help_id, npos);
    const std::string sent = "^WndProc\\(0x[0-9A-F]{4}, " + r.trace[help_id].result + ", 0x[0-9A-F]{4}, ";
    EXPECT_TRUE(r.trace.in_order({"PrintDlg(", LineMatch::regex(sent), "\"help Print 1-9\"", LineMatch::regex(sent),
                                  "\"help Print Setup 1-9\"", "CommDlgExtendedError() = 0"},
                                 help_id));
    // Both show lParam as the caller's PRINTDLG, as PrintDlg was given it.
    const std::size_t call = r.trace.find("PrintDlg(", help_id);
    ASSERT_NE(call, npos);
    EXPECT_EQ(record_fields(r.trace[call].args[0])["nMaxPage"], "9");
    std::vector<std::string> records;
    for (std::size_t i = r.trace.find(LineMatch::regex(sent), call); i != npos; i = r.trace.find(LineMatch::regex(sent), i + 1))
        records.push_back(r.trace[i].args[3]);
    EXPECT_EQ(records, std::vector<std::string>(2, r.trace[call].args[0]));
}

// Print Setup's choices come back in the DEVMODE; handed to the next PrintDlg they are where its
// dialog starts, and the context prints on that paper.
TEST_F(PrintDialog, PrintSetupsOrientationAndPaperReachTheDevmodeAndThePrintedPage) {
    SessionResult r = run("menu File \"Print Setup...\"\nsnapshot portrait.png\nbutton Landscape\nsnapshot landscape.png\n"
                          "key Alt+Z\nkey Down\nbutton OK\nmenu File \"Print Again...\"\nbutton OK\n");
    EXPECT_TRUE(shows(r.snapshot("portrait.png"), {"Printer", "(currently PDF Printer on PDF:)",
                                                   "Specific ", "rinter:", "Orientation", "trait", "andscape", "Paper",
                                                   "Letter 8 1/2 x 11 in", "ource:", "Auto Select", "ptions..."}));
    // The sheet beside the radio buttons, under the group's title, stands upright, then lies on its side.
    auto sheet = [&](const char* name) {
        const Snapshot shot = r.snapshot(name);
        auto at = shot.find_text("Orientation", win16::vga::black, std::nullopt, {0, 0, shot.width(), shot.height()});
        EXPECT_TRUE(at.has_value());
        if (!at) return win16::Box{};
        return shot.bounds_of(win16::scheme::window_frame, {at->first - 4, at->second + 20, at->first + 50, at->second + 84});
    };
    const win16::Box upright = sheet("portrait.png"), turned = sheet("landscape.png");
    EXPECT_GT(upright.height(), upright.width());
    EXPECT_GT(turned.width(), turned.height());

    auto calls = results(r);
    ASSERT_EQ(calls.size(), 2u) << r.out;
    EXPECT_EQ(calls[0]["Flags"], "PD_PRINTSETUP");
    auto mode = record_fields(calls[0]["hDevMode"]);
    EXPECT_EQ(mode["dmOrientation"], "DMORIENT_LANDSCAPE");
    EXPECT_EQ(mode["dmPaperSize"], "DMPAPER_LEGAL");
    EXPECT_EQ(mode["dmPaperWidth"], "2159");   // tenths of a millimetre: 8.5 in
    EXPECT_EQ(mode["dmPaperLength"], "3556");  // 14 in
    // The second call gets the blocks back, in place, with the same setup, and its context's page
    // is 14 by 8.5 inches.
    EXPECT_EQ(calls[1]["hDevMode"], calls[0]["hDevMode"]);
    const std::size_t again = r.trace.calls("PrintDlg").at(1);
    EXPECT_TRUE(r.trace.in_order({LineMatch::regex("^GetDeviceCaps\\(0x[0-9A-F]{4}, HORZRES\\) = 4200$"),
                                  LineMatch::regex("^GetDeviceCaps\\(0x[0-9A-F]{4}, VERTRES\\) = 2550$")},
                                 again));
    const auto pages = read_pdf(file("PrnTest.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_DOUBLE_EQ(pages[0].width, 1008.0);  // 14 in across
    EXPECT_DOUBLE_EQ(pages[0].height, 612.0);
}

// PD_RETURNDEFAULT shows nothing; with blocks of the caller's, or a record of the wrong size,
// the call fails at once.
TEST_F(PrintDialog, ReturnDefaultGivesTheDefaultPrinterWithoutADialogAndBadRecordsFail) {
    SessionResult r = run("menu File Default\nmenu File \"Bad Size\"\nmenu File \"Bad Blocks\"\n");
    const std::vector<std::size_t> calls = r.trace.calls("PrintDlg");
    ASSERT_EQ(calls.size(), 3u) << r.out;
    for (std::size_t i : calls) EXPECT_EQ(r.trace[i].kind, TraceLine::Kind::Call) << "no dialog: " << r.trace[i].text;
    auto fields = results(r)[0];
    EXPECT_EQ(fields["="], "1");
    EXPECT_EQ(record_fields(fields["hDevNames"])["wDefault"], "DN_DEFAULTPRN");
    ASSERT_NE(fields["hDC"], "NULL");
    // An information context answers for the page and is freed by DeleteDC.
    EXPECT_TRUE(r.trace.in_order({"GetDeviceCaps(" + fields["hDC"] + ", HORZRES) = 2550",
                                  "GetDeviceCaps(" + fields["hDC"] + ", VERTRES) = 3300",
                                  "DeleteDC(" + fields["hDC"] + ") = 1"},
                                 calls[0]));
    EXPECT_EQ(r.trace[calls[1]].value(), "0");
    EXPECT_TRUE(r.trace.in_order({"CommDlgExtendedError() = CDERR_STRUCTSIZE"}, calls[1]));
    EXPECT_EQ(r.trace[calls[2]].value(), "0");
    EXPECT_TRUE(r.trace.in_order({"CommDlgExtendedError() = PDERR_RETDEFFAILURE"}, calls[2]));
}

// The program's own template, and its hook: WM_INITDIALOG with the record's address (whose
// lCustData it reads), then every message before the dialog; Cancel kept by the hook does nothing.
TEST_F(PrintDialog, AHookHearsInitDialogWithTheRecordAndEveryMessageBeforeTheDialog) {
    SessionResult r = run("menu File Hooked...\nsnapshot hooked.png\nbutton Cancel\nbutton OK\n");
    const TraceView& t = r.trace;
    const std::size_t dlg = t.calls("PrintDlg").at(0);
    EXPECT_TRUE(t.in_order({LineMatch::regex("^PrintHook\\(0x[0-9A-F]{4}, WM_INITDIALOG, 0x[0-9A-F]{4}, 0x[0-9A-F]{8}\\) \\{$"),
                            LineMatch::regex("^SetDlgItemText\\(0x[0-9A-F]{4}, 301, \"Hooked with 42\"\\)$"),
                            "# button Cancel", LineMatch::regex("^PrintHook\\(0x[0-9A-F]{4}, WM_COMMAND, 0x0002, "),
                            "\"Cancel refused\"", "# button OK",
                            LineMatch::regex("^PrintHook\\(0x[0-9A-F]{4}, WM_COMMAND, 0x0001, 0x[0-9A-F]{8}\\) = 0$"),
                            LineMatch::regex("^PrintHook\\(0x[0-9A-F]{4}, WM_DESTROY, ")},
                           dlg, t.end_of(dlg)));
    EXPECT_TRUE(captioned(r.snapshot("hooked.png"), "Print Pages"));
    EXPECT_TRUE(shows(r.snapshot("hooked.png"), {"Hooked with 42"}));
    EXPECT_EQ(t.result_line(dlg).value(), "1");
}

// Print to File: DEVNAMES names FILE:, and StartDoc asks for the file in the Print To File box;
// Cancel there fails StartDoc and leaves no file.
TEST_F(PrintDialog, PrintToFileAsksAtStartDocAndWritesThePdfUnderTheNameGiven) {
    SessionResult r = run("menu File \"Print to File...\"\nbutton OK\nsnapshot ask.png\ntype OUT.PDF\nbutton OK\n"
                          "menu File \"Print to File...\"\nbutton OK\nbutton Cancel\n");
    EXPECT_TRUE(captioned(r.snapshot("ask.png"), "Print To File"));
    EXPECT_TRUE(shows(r.snapshot("ask.png"), {"utput File Name:"}));
    auto calls = results(r);
    ASSERT_EQ(calls.size(), 2u) << r.out;
    EXPECT_EQ(calls[0]["Flags"], "PD_PRINTTOFILE|PD_RETURNDC");
    EXPECT_EQ(record_fields(calls[0]["hDevNames"])["output"], "\"FILE:\"");
    const std::vector<std::size_t> starts = r.trace.calls("StartDoc");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(r.trace.result_line(starts[0]).value(), "1");
    EXPECT_EQ(r.trace.result_line(starts[1]).value(), "-1");
    // Cancelling a dialog is no error.
    EXPECT_EQ(r.trace.count("CommDlgExtendedError() = 0x00000000"), 0u);
    EXPECT_EQ(page_texts(file("OUT.PDF")), std::vector<std::string>{"Page 1"});
    EXPECT_FALSE(fs::exists(file("PrnTest.pdf")));
}

}  // namespace
