// Printing as a program reaches it: GDI's job calls and DeleteDC on printer device contexts,
// and PrintDlg's paths that show no dialog (its checks, PD_RETURNDEFAULT, no printer).
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <functional>
#include <string_view>

#include "device_context.h"
#include "drivers/printer/print_job.h"
#include "drivers/printer/device_records.h"
#include "failures.h"
#include "kernel.h"
#include "pdf_probe.h"
#include "printing.h"
#include "trace.h"

// The window procedure the module descriptor exports; no window of these tests uses it.
LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

namespace {

using printer_test::folder_entries;
using printer_test::read_pdf;
using printer_test::TempFolder;
using win16::Gdi;
using Names = std::vector<std::string>;

// Fixture for tests that go through the Windows calls. Printer settings, requested failures and
// the trace output are shared by the whole process, so SetUp and TearDown put them back around
// each test.
class PrintingTest : public testing::Test {
protected:
    void SetUp() override {
        // Marks the printer as installed and points it at this test's own folder. It also undoes
        // the change of a test that took the printer away.
        win16::printer_settings() = {true, spool.path()};
        win16::Failures::get().clear();
    }
    void TearDown() override {
        win16::Failures::get().clear();
        // Runs after a fatal assertion too, so a test that stopped early does not leave the trace
        // writing to its stream.
        win16::Trace::get().set_output(nullptr);
    }
    // Makes a printer context directly, without going through PrintDlg. The context takes over the
    // job, so deleting the context ends the job's life as well. The settings must have a printer
    // installed, since the result of printer() is dereferenced unchecked.
    HDC printer_dc() {
        return Gdi::get().create_printer_dc(std::make_unique<win16::PrintJob>(*win16::printer_settings().printer()));
    }

    // gtest builds a new fixture object for each test, so each one starts with an empty spool
    // folder, which is removed after TearDown.
    TempFolder spool;
    // cbSize is 10 in the 16-bit record: a two-byte integer and two four-byte far pointers.
    DOCINFO doc{10, "TestDoc", nullptr};
};

TEST_F(PrintingTest, TheCallsInOrderPrintOnePageAndDeleteDCReleasesTheContext) {
    HDC dc = printer_dc();
    ASSERT_TRUE(dc);
    EXPECT_GT(StartDoc(dc, &doc), 0);
    EXPECT_GT(StartPage(dc), 0);
    // The last argument is the length of the text, which has 22 characters. Position 600 is two
    // inches at 300 dots to the inch.
    EXPECT_EQ(TextOut(dc, 600, 600, "A single line of text.", 22), 1);
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_GT(EndDoc(dc), 0);
    EXPECT_EQ(folder_entries(spool.path()), Names{"TestDoc.pdf"});
    const auto pages = read_pdf(spool.path() / "TestDoc.pdf");
    ASSERT_EQ(pages.size(), 1u);
    // Stops the test here if no word was found, because the next line indexes the first one.
    ASSERT_FALSE(pages[0].words.empty());
    // Dots become points by 72 / 300, so 600 dots land at 144 points from the left edge.
    EXPECT_NEAR(pages[0].words[0].x_min, 144.0, 0.5);

    // The job was ended before this, so the finished file is not touched by the deletion.
    EXPECT_EQ(DeleteDC(dc), 1);
    // The handle is stale now: every call on it fails, and nothing crashes.
    EXPECT_EQ(DeleteDC(dc), 0);
    EXPECT_EQ(StartDoc(dc, &doc), SP_ERROR);
    EXPECT_EQ(TextOut(dc, 0, 0, "x", 1), 0);
}

TEST_F(PrintingTest, CallsOutOfOrderFailAndLeaveTheJobAsItWas) {
    HDC dc = printer_dc();
    // Outside a job.
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(AbortDoc(dc), SP_ERROR);
    // TextOut reports failure as 0, a Boolean result, while the job calls return SP_ERROR.
    EXPECT_EQ(TextOut(dc, 600, 600, "x", 1), 0);
    // In a job, outside a page.
    ASSERT_GT(StartDoc(dc, &doc), 0);
    // The refused second StartDoc must not disturb the open job; the StartPage that succeeds
    // further down shows that it is still there.
    EXPECT_EQ(StartDoc(dc, &doc), SP_ERROR);
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    EXPECT_EQ(TextOut(dc, 600, 600, "x", 1), 0);
    // In a page.
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_EQ(TextOut(dc, 600, 600, "x", 1), 1);
    // Abandoned: no file.
    EXPECT_GT(AbortDoc(dc), 0);
    // AbortDoc was called inside an open page and closed the whole job, so there is nothing left
    // for EndDoc to end.
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_TRUE(folder_entries(spool.path()).empty());
    EXPECT_EQ(DeleteDC(dc), 1);
}

// Deleting a context in the middle of a page succeeds, but it counts as abandoning the job:
// without EndDoc nothing appears in the spool folder.
TEST_F(PrintingTest, DeleteDCWithAnOpenJobLeavesNoFile) {
    HDC dc = printer_dc();
    ASSERT_GT(StartDoc(dc, &doc), 0);
    ASSERT_GT(StartPage(dc), 0);
    ASSERT_EQ(TextOut(dc, 600, 600, "x", 1), 1);
    EXPECT_EQ(DeleteDC(dc), 1);
    EXPECT_TRUE(folder_entries(spool.path()).empty());
}

TEST_F(PrintingTest, StartDocRefusesBadRecordsAndContextsWithoutAPrinter) {
    HDC dc = printer_dc();
    // A valid context that has no print job behind it, to tell "wrong kind of context" apart from
    // "no such context".
    HDC display = Gdi::get().create_display_dc(HWND{}, 0, 0, win16::Region(win16::Box{0, 0, 10, 10}));
    // One way to spoil a StartDoc call. The text names the case in failure messages, and
    // null_record comes last with a default so that the other cases can leave it out.
    struct Case {
        const char* what;
        HDC dc;
        std::function<void(DOCINFO&)> change;
        bool null_record = false;
    };
    // Sizes below and above 10 are refused alike, so a larger record is not accepted for its first
    // ten bytes.
    const Case cases[] = {
        {"no record", dc, [](DOCINFO&) {}, true},
        {"cbSize 0", dc, [](DOCINFO& d) { d.cbSize = 0; }},
        {"cbSize 9", dc, [](DOCINFO& d) { d.cbSize = 9; }},
        {"cbSize of a wider record", dc, [](DOCINFO& d) { d.cbSize = 20; }},
        {"null context", HDC{}, [](DOCINFO&) {}},
        {"no such context", HDC(WORD(0x1234)), [](DOCINFO&) {}},
        {"display context", display, [](DOCINFO&) {}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's change does not carry over into the next.
        DOCINFO d = doc;
        c.change(d);
        EXPECT_EQ(StartDoc(c.dc, c.null_record ? nullptr : &d), SP_ERROR) << c.what;
        // Always asked of the good printer context. StartPage would succeed there if the refused
        // StartDoc had opened a job after all.
        EXPECT_EQ(StartPage(dc), SP_ERROR) << c.what << ": no job was opened";
    }
    // A display context is not the printer's to delete: it stays until released.
    EXPECT_EQ(DeleteDC(display), 0);
    EXPECT_NE(Gdi::get().dc(display), nullptr);
    // Gdi's own call removes the display context that DeleteDC has just refused, so it does not
    // outlive the test.
    Gdi::get().delete_dc(display);
    EXPECT_EQ(DeleteDC(dc), 1);
}

TEST_F(PrintingTest, TheTraceShowsTheJobRecordAndTheResults) {
    char* text = nullptr;
    std::size_t size = 0;
    // open_memstream grows a buffer as the trace writes. text and size are dependable only after a
    // flush or fclose, and the buffer must be released with free.
    std::FILE* out = open_memstream(&text, &size);
    HDC dc = printer_dc();
    // Switched on after the context was made, so the expected text begins with StartDoc.
    win16::Trace::get().set_output(out);
    // The job number is kept rather than assumed, because the expected trace has to contain
    // whatever number was handed out.
    const int job = StartDoc(dc, &doc);
    EndDoc(dc);
    // The trace must let go of the stream before it is closed; the DeleteDC below is therefore not
    // traced either.
    win16::Trace::get().set_output(nullptr);
    std::fclose(out);
    // Handles differ from run to run, so the expected text is built from the real one, padded to
    // four hex digits: 0x8A is written 0x008A.
    const std::string h = "0x" + [&] {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04X", unsigned(dc.value));
        return std::string(buf);
    }();
    EXPECT_EQ(std::string(text, size), "StartDoc(" + h + ", {cbSize=10, lpszDocName=\"TestDoc\", lpszOutput=NULL}) = " +
                                           std::to_string(job) + "\nEndDoc(" + h + ") = 1\n");
    std::free(text);
    DeleteDC(dc);
}

// --- PrintDlg ---------------------------------------------------------------------------------

class PrintDlgTest : public PrintingTest {
protected:
    // Zeroes the whole record first, so that each handle, pointer and page number is null or 0
    // unless a test sets it. 52 is the one size that PrintDlg takes in these tests.
    PRINTDLG record(DWORD flags) {
        PRINTDLG pd;
        std::memset(static_cast<void*>(&pd), 0, sizeof pd);
        pd.lStructSize = 52;
        pd.Flags = flags;
        return pd;
    }
    // Copies a global block out while it is locked and unlocks it again, so the caller can compare
    // the bytes without holding a lock. The handle must be live, as the lock result is not
    // checked.
    std::vector<std::uint8_t> block_bytes(HGLOBAL h) {
        auto& memory = win16::Kernel::get().global();
        const auto* p = static_cast<const std::uint8_t*>(memory.lock(h));
        std::vector<std::uint8_t> bytes(p, p + memory.size(h));
        memory.unlock(h);
        return bytes;
    }
};

TEST_F(PrintDlgTest, ReturnDefaultGivesThePrintersContextAndBlocksThatTheCallerFrees) {
    PRINTDLG pd = record(PD_RETURNDEFAULT | PD_RETURNDC);
    ASSERT_EQ(PrintDlg(&pd), 1);
    ASSERT_TRUE(pd.hDC);
    ASSERT_NE(Gdi::get().dc(pd.hDC), nullptr);
    EXPECT_EQ(Gdi::get().dc(pd.hDC)->kind(), win16::DeviceContext::Kind::Printer);
    EXPECT_EQ(pd.nCopies, 1);

    const win16::Printer printer = *win16::printer_settings().printer();
    // Compared byte for byte with a record built afresh from the same settings, block size
    // included.
    EXPECT_EQ(block_bytes(pd.hDevMode), win16::make_devmode(printer));
    const auto names = block_bytes(pd.hDevNames);
    EXPECT_EQ(names, win16::make_devnames(printer));
    // The argument is the byte position of an offset in the DEVNAMES header: 0 for the driver, 2
    // for the device, 4 for the output. The word found there, low byte first, leads to a string
    // that ends in zero.
    const auto name_at = [&](std::size_t word) {
        return std::string(reinterpret_cast<const char*>(names.data()) + (names[word] | names[word + 1] << 8));
    };
    EXPECT_EQ(name_at(0), "PDFPRN");
    EXPECT_EQ(name_at(2), "PDF Printer");
    EXPECT_EQ(name_at(4), "PDF:");

    // The context prints; the blocks are freed once, a second free fails.
    EXPECT_GT(StartDoc(pd.hDC, &doc), 0);
    // The job just started is still open here, and the deletion succeeds all the same.
    EXPECT_EQ(DeleteDC(pd.hDC), 1);
    // GlobalFree answers with a null handle on success and with the handle it was given on
    // failure, which is what the third call expects.
    EXPECT_EQ(GlobalFree(pd.hDevMode), HGLOBAL{});
    EXPECT_EQ(GlobalFree(pd.hDevNames), HGLOBAL{});
    EXPECT_EQ(GlobalFree(pd.hDevNames), pd.hDevNames);
}

TEST_F(PrintDlgTest, WithoutReturnDCThereIsNoContext) {
    PRINTDLG pd = record(PD_RETURNDEFAULT);
    ASSERT_EQ(PrintDlg(&pd), 1);
    EXPECT_FALSE(pd.hDC);
    // The two blocks are handed out whether or not a context was asked for, and the caller has to
    // free them.
    EXPECT_TRUE(pd.hDevMode);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

TEST_F(PrintDlgTest, RefusedRecordsFailAndChangeNothing) {
    // Both blocks have the 68 bytes of a DEVMODE. The live one holds zeros, so it can be locked
    // but does not describe a printer; the stale one is a handle that no longer leads to a block.
    HGLOBAL live = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 68);
    HGLOBAL stale = GlobalAlloc(GMEM_MOVEABLE, 68);
    GlobalFree(stale);
    struct Case {
        const char* what;
        std::function<void(PRINTDLG&)> change;
        DWORD error;  // what CommDlgExtendedError says then
    };
    // Each change spoils a record that would otherwise succeed. The last two also clear
    // PD_RETURNDEFAULT, because with that flag a given block is refused with PDERR_RETDEFFAILURE
    // before its contents matter.
    const Case cases[] = {
        {"lStructSize 0", [](PRINTDLG& p) { p.lStructSize = 0; }, CDERR_STRUCTSIZE},
        {"lStructSize 51", [](PRINTDLG& p) { p.lStructSize = 51; }, CDERR_STRUCTSIZE},
        {"lStructSize 53", [](PRINTDLG& p) { p.lStructSize = 53; }, CDERR_STRUCTSIZE},
        {"lStructSize of the 32-bit record", [](PRINTDLG& p) { p.lStructSize = 66; }, CDERR_STRUCTSIZE},
        {"no such owner", [](PRINTDLG& p) { p.hwndOwner = HWND(WORD(0x1234)); }, CDERR_DIALOGFAILURE},
        {"a template without an instance", [](PRINTDLG& p) { p.Flags |= PD_ENABLEPRINTTEMPLATE; }, CDERR_NOHINSTANCE},
        {"a template block that is none", [](PRINTDLG& p) { p.Flags |= PD_ENABLESETUPTEMPLATEHANDLE; }, CDERR_NOTEMPLATE},
        {"a hook flag without a hook", [](PRINTDLG& p) { p.Flags |= PD_ENABLEPRINTHOOK; }, CDERR_NOHOOK},
        {"PD_RETURNDEFAULT with a DEVMODE block", [&](PRINTDLG& p) { p.hDevMode = live; }, PDERR_RETDEFFAILURE},
        {"a freed DEVNAMES block", [&](PRINTDLG& p) { p.Flags &= ~DWORD(PD_RETURNDEFAULT); p.hDevNames = stale; },
         CDERR_MEMLOCKFAILURE},
        {"a DEVMODE of nothing but zeros", [&](PRINTDLG& p) { p.Flags &= ~DWORD(PD_RETURNDEFAULT); p.hDevMode = live; },
         CDERR_INITIALIZATION},
    };
    // Counted after the test's own blocks are settled, so a refused call that leaves an allocation
    // behind changes the number.
    const std::size_t blocks = win16::Kernel::get().global().blocks();
    for (const Case& c : cases) {
        PRINTDLG pd = record(PD_RETURNDEFAULT | PD_RETURNDC);
        c.change(pd);
        // The snapshot is taken after the case's change, so the comparison below shows what
        // PrintDlg itself wrote: it must be nothing.
        unsigned char before[sizeof pd];
        std::memcpy(before, static_cast<const void*>(&pd), sizeof pd);
        EXPECT_EQ(PrintDlg(&pd), 0) << c.what;
        EXPECT_EQ(CommDlgExtendedError(), c.error) << c.what;
        EXPECT_EQ(std::memcmp(before, static_cast<const void*>(&pd), sizeof pd), 0) << c.what;
        EXPECT_EQ(win16::Kernel::get().global().blocks(), blocks) << c.what;
    }
    // A null record is refused too, without being read.
    EXPECT_EQ(PrintDlg(nullptr), 0);
    GlobalFree(live);
}

TEST_F(PrintDlgTest, NoPrinterInstalledAndAskedFailuresReturnZero) {
    // Lasts until the next SetUp installs the printer again.
    win16::printer_settings().installed = false;
    PRINTDLG pd = record(PD_RETURNDEFAULT | PD_RETURNDC);
    EXPECT_EQ(PrintDlg(&pd), 0);
    EXPECT_FALSE(pd.hDC);
    EXPECT_EQ(CommDlgExtendedError(), DWORD(PDERR_NODEFAULTPRN));

    win16::printer_settings().installed = true;
    // Requests a failure by the name of the call; TearDown clears the request. The record can be
    // used again because the first refusal left it unfilled.
    win16::Failures::get().add("PrintDlg");
    EXPECT_EQ(PrintDlg(&pd), 0);
    EXPECT_FALSE(pd.hDevMode);
    // The first call left PDERR_NODEFAULTPRN behind, so 0 here also shows that a new call replaces
    // the old error.
    EXPECT_EQ(CommDlgExtendedError(), 0u);  // a call refused on request says no more
}

TEST_F(PrintDlgTest, TheTraceShowsTheRecordAsReadAndAsFilled) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    win16::Trace::get().set_output(out);
    PRINTDLG refused = record(PD_RETURNDC);
    // The trace shows a refused record just as it came in, odd size included, and has no filled
    // record after the result.
    refused.lStructSize = 66;
    PrintDlg(&refused);
    CommDlgExtendedError();
    PRINTDLG pd = record(PD_RETURNDEFAULT);
    PrintDlg(&pd);
    win16::Trace::get().set_output(nullptr);
    std::fclose(out);
    // Copied out before the buffer is freed, since the comparison comes later.
    const std::string trace(text, size);
    std::free(text);

    // The records in the trace share these two pieces, with the value of nCopies between them: 0
    // as the caller passed it, 1 once PrintDlg has filled it in.
    const std::string rest = ", nFromPage=0, nToPage=0, nMinPage=0, nMaxPage=0, nCopies=";
    const std::string tail = ", hInstance=NULL, lCustData=0x00000000, lpfnPrintHook=NULL, lpfnSetupHook=NULL, "
                             "lpPrintTemplateName=NULL, lpSetupTemplateName=NULL, hPrintTemplate=NULL, hSetupTemplate=NULL}";
    // Writes a handle the way the trace does, as the block handles are not known in advance.
    const auto hex = [](HGLOBAL h) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "0x%04X", unsigned(h.value));
        return std::string(buf);
    };
    // A successful call is traced as the record read, the result, the record filled and then the
    // two blocks. The name offsets follow from the lengths with their zeros: 8 for the header, 8 +
    // 7 = 15 after "PDFPRN", 15 + 12 = 27 after "PDF Printer".
    EXPECT_EQ(trace,
              "PrintDlg({lStructSize=66, hwndOwner=NULL, hDevMode=NULL, hDevNames=NULL, hDC=NULL, Flags=PD_RETURNDC" +
                  rest + "0" + tail + ") = 0\n" + "CommDlgExtendedError() = CDERR_STRUCTSIZE\n" +
                  "PrintDlg({lStructSize=52, hwndOwner=NULL, hDevMode=NULL, hDevNames=NULL, hDC=NULL, "
                  "Flags=PD_RETURNDEFAULT" + rest + "0" + tail + ") = 1, {lStructSize=52, hwndOwner=NULL, hDevMode=" +
                  hex(pd.hDevMode) + ", hDevNames=" + hex(pd.hDevNames) + ", hDC=NULL, Flags=PD_RETURNDEFAULT" + rest +
                  "1" + tail +
                  // The blocks' records follow, by field.
                  ", hDevMode={dmDeviceName=\"PDF Printer\", dmSpecVersion=0x030A, dmDriverVersion=0x0100, dmSize=68, "
                  "dmDriverExtra=0, dmFields=DM_ORIENTATION|DM_PAPERSIZE|DM_PAPERLENGTH|DM_PAPERWIDTH|DM_SCALE|DM_COPIES|"
                  "DM_DEFAULTSOURCE|DM_PRINTQUALITY|DM_COLOR|DM_DUPLEX|DM_YRESOLUTION|DM_TTOPTION, "
                  "dmOrientation=DMORIENT_PORTRAIT, dmPaperSize=DMPAPER_LETTER, dmPaperLength=2794, dmPaperWidth=2159, "
                  "dmScale=100, dmCopies=1, dmDefaultSource=DMBIN_AUTO, dmPrintQuality=300, dmColor=DMCOLOR_MONOCHROME, "
                  "dmDuplex=DMDUP_SIMPLEX, dmYResolution=300, dmTTOption=DMTT_DOWNLOAD}, hDevNames={wDriverOffset=8, "
                  "wDeviceOffset=15, wOutputOffset=27, wDefault=DN_DEFAULTPRN, driver=\"PDFPRN\", device=\"PDF Printer\", "
                  "output=\"PDF:\"}\n");
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

}  // namespace
