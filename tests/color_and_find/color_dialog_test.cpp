// The Color dialog, run by a program of the period (picker/PICKER.C) with one menu item for each
// way of calling ChooseColor: the record it returns, the custom colours written back, the hook and
// its registered messages, a template of the program's, the failures, and how the boxes look.
#include "session_runner.h"

#include <gtest/gtest.h>

namespace {

using namespace win16;
using namespace win16::test;

const std::string kHandle = "0x[0-9A-F]{4}";

class Picker : public ::testing::Test {
protected:
    static void SetUpTestSuite() { folder_ = new std::shared_ptr<ScratchFolder>(built_with_wincc(PICKER_DIR, {"PICKER.C", "PICKER.DEF", "PICKER.RC"})); }
    static void TearDownTestSuite() { delete folder_; }
    static SessionResult run(const std::string& script) {
        return run_session({.program = "./picker", .script = script + "close\n", .folder = *folder_});
    }
    // The record ChooseColor returned (or was given, for a failure) at its n-th call.
    static std::map<std::string, std::string> returned(const TraceView& t, std::size_t n = 0) {
        std::vector<std::size_t> calls = t.calls("ChooseColor");
        if (n >= calls.size()) return {};
        const TraceLine& end = t.result_line(calls[n]);
        return record_fields(end.filled().empty() ? t[calls[n]].args[0] : end.filled());
    }
    static std::string painted(const TraceView& t) {
        std::vector<std::size_t> outs = t.calls("TextOut");
        return outs.empty() ? std::string() : t[outs.back()].args[3];
    }
    static std::shared_ptr<ScratchFolder>* folder_;
};
std::shared_ptr<ScratchFolder>* Picker::folder_ = nullptr;

// A grid of colour boxes in a pane (screen pixels), as the dialog divides it.
Box cell(const Box& pane, int columns, int rows, int i) {
    const int w = pane.width() / columns, h = pane.height() / rows;
    return {pane.left + i % columns * w, pane.top + i / columns * h, pane.left + (i % columns + 1) * w,
            pane.top + (i / columns + 1) * h};
}

Box box_of(const std::string& record) {
    auto f = record_fields(record);
    return {std::stoi(f["left"]), std::stoi(f["top"]), std::stoi(f["right"]), std::stoi(f["bottom"])};
}

}  // namespace

namespace {

TEST_F(Picker, ArrowsMoveThroughTheBasicColoursAndOkReturnsTheChosenOne) {
    SessionResult r = run("menu Color Basic...\nkey Right\nbutton OK\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::vector<std::size_t> calls = t.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 1u) << r.out;
    auto given = record_fields(t[calls[0]].args[0]);
    EXPECT_EQ(given["Flags"], "CC_RGBINIT");
    EXPECT_EQ(given["rgbResult"], "0x00808000");
    // The basic box of the starting colour is selected and has the focus: Right takes its neighbour.
    EXPECT_EQ(t.result_line(calls[0]).value(), "1");
    auto got = returned(t);
    EXPECT_EQ(got["rgbResult"], "0x00804000");
    EXPECT_EQ(got["lpCustColors"], given["lpCustColors"]);
    EXPECT_EQ(painted(t), "\"1 804000 0000 000000\"");
}

TEST_F(Picker, CancelReturnsFalseAndLeavesTheRecordAndTheCustomColours) {
    SessionResult r = run("menu Color Full...\nkey Alt+R\ntype 9\nbutton Add to Custom Colors\nkey Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::size_t> calls = r.trace.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 1u) << r.out;
    EXPECT_EQ(r.trace.result_line(calls[0]).text, "} = 0");
    EXPECT_EQ(painted(r.trace), "\"0 3264C8 0000 000000\"");
}

// Opened full: the fields change the colour as they are typed in, Add puts it into the first custom
// box, Help asks the owner, and OK writes the colour and the custom colours back.
TEST_F(Picker, TheFieldsMakeTheColourAndAddWritesTheCustomColoursBack) {
    SessionResult r = run("menu Color Full...\nsnapshot full.png\nkey Alt+R\ntype 255\nbutton Add to Custom Colors\n"
                          "key Alt+S\ntype 0\nbutton Help\nbutton OK\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::vector<std::size_t> calls = t.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 1u) << r.out;
    EXPECT_EQ(record_fields(t[calls[0]].args[0])["Flags"], "CC_RGBINIT|CC_FULLOPEN|CC_SHOWHELP");
    // Help: HELPMSGSTRING to the owner, the dialog in wParam and the record behind lParam.
    const std::size_t help_id = t.find("RegisterWindowMessage(\"commdlg_help\") = ");
    ASSERT_NE(help_id, npos);
    EXPECT_TRUE(t.in_order({"# button Help",
                            LineMatch::regex("^WndProc\\(0x[0-9A-F]{4}, " + t[help_id].result + ", " + kHandle + ", \\{lStructSize=32, ")},
                           calls[0], t.end_of(calls[0])));
    // Red 255 made (255, 100, 50), which Add kept; then saturation 0 made the grey of its
    // luminosity, 144 of 240.
    auto got = returned(t);
    EXPECT_EQ(got["rgbResult"], "0x00999999");
    EXPECT_EQ(got["lpCustColors"].substr(0, 12), "{0x003264FF,");
    EXPECT_EQ(painted(t), "\"1 999999 0000 3264FF\"");
    // The fields show the starting colour's hue, saturation and luminosity.
    Snapshot shot = r.snapshot("full.png");
    const Box screen{0, 0, shot.width(), shot.height()};
    for (const char* number : {"13", "144", "118", "200", "100", "50"})
        EXPECT_TRUE(shot.find_text(number, vga::black, vga::white, screen)) << number;
}

TEST_F(Picker, PreventFullOpenDisablesDefineCustomColorsAndWithoutRgbInitTheColourIsBlack) {
    SessionResult r = run("menu Color Prevent...\nsnapshot prevent.png\nbutton OK\nmenu Color Basic...\nsnapshot basic.png\nbutton OK\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::size_t> calls = r.trace.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 2u) << r.out;
    EXPECT_EQ(returned(r.trace, 0)["rgbResult"], "0x00000000");
    Snapshot prevent = r.snapshot("prevent.png"), basic = r.snapshot("basic.png");
    const Box screen{0, 0, prevent.width(), prevent.height()};
    EXPECT_TRUE(prevent.find_text("efine Custom Colors >>", vga::dark_gray, std::nullopt, screen));
    EXPECT_FALSE(prevent.find_text("efine Custom Colors >>", vga::black, std::nullopt, screen));
    EXPECT_TRUE(basic.find_text("efine Custom Colors >>", vga::black, std::nullopt, screen));
    // Closed, the dialog ends before the spectrum: no Help (without CC_SHOWHELP), no fields.
    EXPECT_FALSE(basic.find_text("elp", vga::black, std::nullopt, screen));
    EXPECT_FALSE(basic.find_text("Green:", vga::black, std::nullopt, screen));
}

// The hook: WM_INITDIALOG with the record first, every message then, and COLOROKSTRING before OK.
// Its GetWindowRect calls say where the basic boxes and the spectrum are.
class HookedPicker : public Picker {
protected:
    static void SetUpTestSuite() {
        Picker::SetUpTestSuite();
        first_ = new SessionResult(run("menu Color Hook...\nsnapshot hook.png\nbutton OK\nbutton OK\n"));
    }
    static void TearDownTestSuite() {
        delete first_;
        Picker::TearDownTestSuite();
    }
    static Box rect_of(int n) {
        std::vector<std::size_t> rects = first_->trace.calls("GetWindowRect");
        return n < int(rects.size()) ? box_of(first_->trace[rects[std::size_t(n)]].filled()) : Box{};
    }
    static SessionResult* first_;
};
SessionResult* HookedPicker::first_ = nullptr;

TEST_F(HookedPicker, TheHookHearsInitDialogFirstThenEveryMessageAndMayKeepTheDialogOpen) {
    const SessionResult& r = *first_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::vector<std::size_t> calls = t.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 1u) << r.out;
    const std::size_t end = t.end_of(calls[0]);
    std::vector<std::size_t> hooked = t.calls("ColorHook", calls[0], end);
    ASSERT_FALSE(hooked.empty());
    EXPECT_EQ(t[hooked[0]].args[1], "WM_INITDIALOG");
    EXPECT_TRUE(t.in_order({"GetWindowRect(", "GetWindowRect(", "SetWindowText(", "WM_SETTEXT"}, hooked[0], t.end_of(hooked[0])));
    EXPECT_EQ(t.result_line(hooked[0]).value(), "1");
    // OK twice: COLOROKSTRING with the record; the first answer (1) keeps the dialog open.
    const std::size_t ok_id = t.find("RegisterWindowMessage(\"commdlg_ColorOK\") = ");
    ASSERT_NE(ok_id, npos);
    std::vector<std::size_t> oks;
    for (std::size_t i : hooked)
        if (t[i].args[1] == t[ok_id].result) oks.push_back(i);
    ASSERT_EQ(oks.size(), 2u) << t.excerpt(calls[0], end);
    EXPECT_EQ(record_fields(t[oks[0]].args[3])["lCustData"], "0x0000002A");
    EXPECT_EQ(t.result_line(oks[0]).value(), "1");
    EXPECT_EQ(t.result_line(oks[1]).value(), "0");
    EXPECT_EQ(t.result_line(calls[0]).value(), "1");
    EXPECT_NE(t.find("WM_DESTROY", oks[1], end), npos);
    EXPECT_EQ(t.find("WM_DESTROY", oks[0], oks[1]), npos);
    EXPECT_EQ(returned(t)["lCustData"], "0x0000002A");
    // The hook renamed the dialog.
    Snapshot shot = r.snapshot("hook.png");
    EXPECT_TRUE(shot.find_text("Hooked Color", scheme::caption_text, scheme::active_caption, {0, 0, shot.width(), shot.height()}));
}

// The 16-colour screen: a basic colour the palette has is one colour, one it lacks is dithered.
TEST_F(HookedPicker, BoxesShowPureColoursWholeAndOthersDitheredAndTheSelectionFramed) {
    ASSERT_EQ(first_->status, 0) << first_->err;
    const Box basic = rect_of(0);
    ASSERT_FALSE(basic.empty()) << first_->out;
    Snapshot shot = first_->snapshot("hook.png");
    const Box selected = cell(basic, 8, 6, 19);  // (0, 128, 128), the starting colour
    EXPECT_TRUE(shot.all(selected.inset(4, 4), vga::dark_cyan)) << shot.dump(selected);
    EXPECT_TRUE(shot.all(selected.inset(3, 3), vga::black) == false);
    EXPECT_EQ(shot.count({selected.left + 1, selected.top + 1, selected.right - 1, selected.top + 3}, vga::black),
              2L * (selected.width() - 2));
    const Box grey = cell(basic, 8, 6, 45).inset(4, 4);  // (192, 192, 192)
    EXPECT_TRUE(shot.all(grey, vga::light_gray)) << shot.dump(grey);
    const Box mixed = cell(basic, 8, 6, 20).inset(4, 4);  // (0, 64, 128): dark blue and dark cyan
    const long area = long(mixed.width()) * mixed.height();
    const long blue = shot.count(mixed, vga::dark_blue), cyan = shot.count(mixed, vga::dark_cyan);
    EXPECT_GT(blue, 0) << shot.dump(mixed);
    EXPECT_GT(cyan, 0) << shot.dump(mixed);
    EXPECT_EQ(blue + cyan, area);
}

// The mouse: a click takes a basic box; in the spectrum a click sets hue and saturation and keeps
// the luminosity. (128, 255, 128) has luminosity 180; hue 0 and saturation 240 at that luminosity
// is (255, 128, 128).
TEST_F(HookedPicker, ClicksChooseABoxAndAPointOfTheSpectrum) {
    const Box basic = rect_of(0), spectrum = rect_of(1);
    ASSERT_FALSE(basic.empty() || spectrum.empty()) << first_->out;
    const Box green = cell(basic, 8, 6, 2);
    const std::string script = "menu Color Hook...\nclick " + std::to_string((green.left + green.right) / 2) + " " +
                               std::to_string((green.top + green.bottom) / 2) + "\nbutton OK\nbutton OK\n" +
                               "menu Color Hook...\nclick " + std::to_string((green.left + green.right) / 2) + " " +
                               std::to_string((green.top + green.bottom) / 2) +
                               "\nbutton Define Custom Colors >>\nsnapshot opened.png\nclick " + std::to_string(spectrum.left) + " " +
                               std::to_string(spectrum.top) + "\nbutton OK\n";
    SessionResult r = run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.trace.calls("ChooseColor").size(), 2u) << r.out;
    EXPECT_EQ(returned(r.trace, 0)["rgbResult"], "0x0080FF80");
    EXPECT_EQ(returned(r.trace, 1)["rgbResult"], "0x008080FF");
    // Opened, the spectrum shows (the top left is the reddest hue at full saturation), and the
    // dialog, wider now, is painted whole: nothing of the owner's text under it shows through.
    Snapshot shot = r.snapshot("opened.png");
    const Box margin{basic.left - 3, basic.top - 20, basic.left, basic.top};
    EXPECT_TRUE(shot.all(margin, vga::white)) << shot.dump(margin);
    EXPECT_GT(shot.count({spectrum.left, spectrum.top, spectrum.left + 4, spectrum.top + 4}, vga::red), 0)
        << shot.dump({spectrum.left, spectrum.top, spectrum.left + 8, spectrum.top + 8});
}

TEST_F(Picker, ATemplateOfTheProgramsWorksWithTheDialogsOwnBoxes) {
    SessionResult r = run("menu Color Template...\nsnapshot template.png\nkey Right\nbutton OK\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::size_t> calls = r.trace.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 1u) << r.out;
    auto given = record_fields(r.trace[calls[0]].args[0]);
    EXPECT_EQ(given["Flags"], "CC_RGBINIT|CC_ENABLETEMPLATE");
    EXPECT_EQ(given["lpTemplateName"], "\"SmallColor\"");
    EXPECT_EQ(returned(r.trace)["rgbResult"], "0x00804000");
    Snapshot shot = r.snapshot("template.png");
    const Box screen{0, 0, shot.width(), shot.height()};
    EXPECT_TRUE(shot.find_text("Pick One", scheme::caption_text, scheme::active_caption, screen));
    EXPECT_TRUE(shot.find_text("Our colours:", vga::black, vga::white, screen));
}

TEST_F(Picker, FailuresReturnFalseWithTheirExtendedError) {
    SessionResult r = run("menu Color \"Wrong Size\"\nmenu Color \"No Hook\"\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::size_t> calls = r.trace.calls("ChooseColor");
    ASSERT_EQ(calls.size(), 2u) << r.out;
    const struct {
        const char* painted;
    } cases[] = {{"\"0 808000 0001 000000\""}, {"\"0 808000 000B 000000\""}};  // CDERR_STRUCTSIZE, CDERR_NOHOOK
    std::vector<std::size_t> outs = r.trace.calls("TextOut");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.trace[calls[i]].result, "0");
        const std::size_t next = i + 1 < 2 ? calls[i + 1] : npos;
        std::size_t shown = npos;
        for (std::size_t o : outs)
            if (o > calls[i] && o < next) shown = o;
        ASSERT_NE(shown, npos);
        EXPECT_EQ(r.trace[shown].args[3], cases[i].painted);
    }
}

}  // namespace
