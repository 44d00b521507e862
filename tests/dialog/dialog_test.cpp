// Dialog boxes from templates, run by programs of the period: what a dialog procedure is sent
// and in which order, what DialogBox returns, and the dialog manager's keyboard.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16;
using namespace win16::test;
namespace fs = std::filesystem;

const std::string kHandle = "0x[0-9A-F]{4}";

// A program's folder (under this test's folder) copied into a scratch folder and built there.
std::shared_ptr<ScratchFolder> built(const std::string& name) {
    const fs::path dir = fs::path(DIALOG_PROGRAMS_DIR) / name;
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    std::string base;
    for (char c : name) base += char(std::toupper(static_cast<unsigned char>(c)));
    SessionResult r = run_session({.program = "wincc", .args = {base + ".C", base + ".DEF", base + ".RC"}, .direct = true, .folder = folder});
    EXPECT_EQ(r.status, 0) << r.err;
    return folder;
}

TEST(AboutBox, TheDialogProcedureHearsInitThenOkAndDialogBoxGivesEndDialogsResult) {
    auto folder = built("about");
    SessionResult r = run_session({.program = "./about", .script = "menu Help About...\nbutton OK\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // A template the program lacks: no dialog at all.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^DialogBox\\(" + kHandle + ", \"Missing\", " + kHandle + ", NULL\\) = -1$")}));
    std::size_t box = t.find(LineMatch::regex("^DialogBox\\(" + kHandle + ", \"AboutBox\", " + kHandle + ", AboutDlgProc\\) \\{$"));
    ASSERT_NE(box, npos) << r.out;
    const std::size_t end = t.end_of(box);
    // WM_INITDIALOG names the first control that takes the focus (the OK button); the owner is
    // disabled while the box is up and hears WM_ENTERIDLE from the box's own loop.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_INITDIALOG, 0x[0-9A-F]{4}, 0x00000000\\) = 1$"),
                            LineMatch::regex("^WndProc\\(" + kHandle + ", WM_ENABLE, 0x0000, "),
                            LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_SHOWWINDOW, 0x0001, "),
                            // DefDlgProc within the dialog procedure gives the defaults and calls it not again
                            LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_ERASEBKGND, 0x[0-9A-F]{4}, 0x00000000\\) \\{$"),
                            LineMatch::regex("^DefDlgProc\\(" + kHandle + ", WM_ERASEBKGND, 0x[0-9A-F]{4}, 0x00000000\\) \\{$"),
                            LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_CTLCOLOR, 0x[0-9A-F]{4}, 0x0004[0-9A-F]{4}\\) = 0$"),
                            LineMatch::regex("^\\} = 1$"),
                            LineMatch::regex("^SetWindowLong\\(" + kHandle + ", DWL_MSGRESULT, 0x00000001\\) = 0x00000000$"),
                            LineMatch::regex("^WndProc\\(" + kHandle + ", WM_ENTERIDLE, 0x0000, "),
                            "# button OK",
                            LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_COMMAND, 0x0001, 0x0000[0-9A-F]{4}\\) \\{$"),
                            LineMatch::regex("^EndDialog\\(" + kHandle + ", 7\\)$"),
                            LineMatch::regex("^WndProc\\(" + kHandle + ", WM_ENABLE, 0x0001, "),
                            LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_DESTROY, ")},
                           box, end));
    EXPECT_EQ(t.result_line(box).value(), "7");
    // The id in WM_INITDIALOG's wParam is the OK button's: the control that has the focus.
    std::size_t init = t.find(LineMatch::regex("^AboutDlgProc\\(.*WM_INITDIALOG"), box);
    EXPECT_TRUE(t.in_order({LineMatch::regex("^WndProc\\(" + kHandle + ", WM_KILLFOCUS, " + t[init].args[2])}, box, end));
    EXPECT_NE(t.find("\"The last box gave 7\"", end), npos);
}

TEST(AboutBox, ATemplateInAGlobalBlockAndItsParameterReachWmInitDialog) {
    auto folder = built("about");
    SessionResult r = run_session({.program = "./about", .script = "menu Help Greeting...\nsnapshot greeting.png\nbutton OK\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t box = t.find(LineMatch::regex("^DialogBoxIndirectParam\\(" + kHandle + ", " + kHandle + ", " + kHandle +
                                              ", GreetingDlgProc, 0x0000002A\\) \\{$"));
    ASSERT_NE(box, npos) << r.out;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GreetingDlgProc\\(" + kHandle + ", WM_INITDIALOG, 0x[0-9A-F]{4}, 0x0000002A\\) \\{$"),
                            LineMatch::regex("^SetDlgItemInt\\(" + kHandle + ", 201, 42, 0\\)$"),
                            "# button OK", LineMatch::regex("^EndDialog\\(" + kHandle + ", 1\\)$")},
                           box, t.end_of(box)));
    EXPECT_EQ(t.result_line(box).value(), "1");
    // Dialog units: a quarter of the base width across and an eighth of its height down; the
    // template's 120 by 50 units are the client area, and the text is centred in it.
    std::size_t units = t.find(LineMatch::regex("^GetDialogBaseUnits\\(\\) = 0x[0-9A-F]{8}$"), box);
    ASSERT_NE(units, npos);
    unsigned long base = std::stoul(t[units].result, nullptr, 16);
    const int bx = int(base & 0xFFFF), by = int(base >> 16);
    EXPECT_EQ(by, system_text_height());
    EXPECT_NE(t.find(LineMatch::regex("^MapDialogRect\\(" + kHandle + ", \\{left=0, top=0, right=120, bottom=50\\}\\) = \\{left=0, top=0, right=" +
                                      std::to_string(120 * bx / 4) + ", bottom=" + std::to_string(50 * by / 8) + "\\}$"),
                     units),
              npos);
    Snapshot shot = r.snapshot("greeting.png");
    Box screen{0, 0, shot.width(), shot.height()};
    auto caption = shot.find_text("Greeting", scheme::caption_text, scheme::active_caption, screen);
    auto number = shot.find_text("42", vga::black, vga::white, screen);
    ASSERT_TRUE(caption && number);
    std::size_t place = t.find(LineMatch::regex("^GreetingDlgProc\\(" + kHandle + ", WM_WINDOWPOSCHANGING, "), box);
    ASSERT_NE(place, npos);
    auto pos = record_fields(t[place].args[3]);
    const int centre = std::stoi(pos["x"]) + std::stoi(pos["cx"]) / 2;
    EXPECT_LE(std::abs(number->first + system_text_width("42") / 2 - centre), 1);
    EXPECT_GT(number->second, caption->second + system_text_height());
}

// The finder: a modeless dialog beside its main window, its keys handled by IsDialogMessage in the
// program's loop.
class Finder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { folder_ = new std::shared_ptr<ScratchFolder>(built("finder")); }
    static void TearDownTestSuite() { delete folder_; }
    static SessionResult run(const std::string& script) {
        return run_session({.program = "./finder", .script = script + "close\n", .folder = *folder_});
    }
    static std::shared_ptr<ScratchFolder>* folder_;
};
std::shared_ptr<ScratchFolder>* Finder::folder_ = nullptr;

TEST_F(Finder, CreateDialogShowsAVisibleTemplateAndIsDialogMessageTakesItsMessages) {
    SessionResult r = run("type abc\nkey Enter\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t create = t.find(LineMatch::regex("^CreateDialog\\(" + kHandle + ", \"FindBox\", " + kHandle + ", FindDlgProc\\) \\{$"));
    ASSERT_NE(create, npos) << r.out;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_INITDIALOG, "),
                            LineMatch::regex("^CheckRadioButton\\(" + kHandle + ", 102, 103, 103\\)( \\{)?$"),
                            LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_SHOWWINDOW, 0x0001, ")},
                           create, t.end_of(create)));
    // The typed text goes to the edit field that has the focus; Enter presses the default button.
    EXPECT_TRUE(t.in_order({"# key Enter", LineMatch::regex("^IsDialogMessage\\(" + kHandle + ", \\{hwnd=" + kHandle + ", message=WM_KEYDOWN, wParam=0x000D"),
                            LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_COMMAND, 0x0001, 0x0000[0-9A-F]{4}\\) \\{$"),
                            LineMatch::regex("^GetDlgItemText\\(" + kHandle + ", 101, &buffer, 24\\) = 3, \"abc\"$"),
                            LineMatch::regex("^IsDlgButtonChecked\\(" + kHandle + ", 102\\) = 0$")}));
    EXPECT_NE(t.find("TextOut(0x"), npos);
    EXPECT_NE(t.find("\"Find \\\"abc\\\" down\""), npos) << r.out;
}

// DM_SETDEFID changes what Enter presses: Cancel while the field is empty, Find once it has text;
// DM_GETDEFID, which the dialog manager asks on Enter, answers with DC_HASDEFID.
TEST_F(Finder, TheDefaultButtonIsTheOneDmSetDefIdNames) {
    SessionResult r = run("key Enter\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SendMessage\\(" + kHandle + ", DM_SETDEFID, 0x0002, 0x00000000\\) \\{$"),
                            LineMatch::regex("^FindDlgProc\\(" + kHandle + ", DM_SETDEFID, 0x0002, 0x00000000\\) = 0$"),
                            "# key Enter",
                            // the dialog procedure leaves DM_GETDEFID to the defaults
                            LineMatch::regex("^FindDlgProc\\(" + kHandle + ", DM_GETDEFID, 0x0000, 0x00000000\\) = 0$"),
                            LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_COMMAND, 0x0002, 0x0000[0-9A-F]{4}\\) \\{$")}));
    SessionResult typed = run("type x\nkey Enter\n");
    ASSERT_EQ(typed.status, 0) << typed.err;
    const TraceView& u = typed.trace;
    EXPECT_TRUE(u.in_order({"# type x", LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_COMMAND, 0x0065, 0x0300[0-9A-F]{4}\\) \\{$"),
                            LineMatch::regex("^SendMessage\\(" + kHandle + ", DM_SETDEFID, 0x0001, 0x00000000\\) \\{$"),
                            "# key Enter", LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_COMMAND, 0x0001, "),
                            // WM_NEXTDLGCTL with a handle puts the focus back in the field
                            LineMatch::regex("^SendMessage\\(" + kHandle + ", WM_NEXTDLGCTL, 0x[0-9A-F]{4}, 0x00000001\\) \\{$")}));
}

// The dialog manager's keys: Tab and Shift+Tab over the WS_TABSTOP controls, Enter for the default
// button unless a push button has the focus, mnemonics of buttons and of a label, arrows in a group.
TEST_F(Finder, TheKeysMoveTheFocusPressButtonsAndFollowMnemonics) {
    SessionResult r = run("type ab\nkey Tab\nkey Tab\nkey Tab\nkey Shift+Tab\nkey Enter\nkey Alt+U\nkey Down\n"
                          "key Alt+N\ntype z\nkey Enter\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto command = [&](const std::string& id) {
        return LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_COMMAND, 0x" + id + ", 0x0000[0-9A-F]{4}\\) \\{$");
    };
    EXPECT_TRUE(t.in_order({// Enter on the Down radio button (Tab, Tab, Tab, Shift+Tab): the default button
                            "# key Enter", command("0001"),
                            LineMatch::regex("^GetDlgItemText\\(" + kHandle + ", 101, &buffer, 24\\) = 2, \"ab\"$"),
                            // Alt+U presses Up; Down, in Up's group, moves to Down and presses it
                            "# key Alt+U", command("0066"), LineMatch::regex("^CheckRadioButton\\(" + kHandle + ", 102, 103, 102\\)( \\{)?$"),
                            "# key Down", command("0067"), LineMatch::regex("^CheckRadioButton\\(" + kHandle + ", 102, 103, 103\\)( \\{)?$"),
                            // Alt+N, the label's mnemonic, puts the focus in the field after it (the field
                            // selects its text on EM_SETSEL, so z replaces it where the edit class does so)
                            "# key Enter", command("0001"),
                            LineMatch::regex("^GetDlgItemText\\(" + kHandle + ", 101, &buffer, 24\\) = (1, \"z\"|3, \"abz\")$"),
                            // three Tabs from the field reach Cancel (the radio group is one stop, at its checked
                            // button): Enter presses the push button with the focus
                            "# key Enter", command("0002"), LineMatch::regex("^DestroyWindow\\(" + kHandle + "\\) \\{$")}));
    // Nothing else pressed a button: each key above made one command at most.
    EXPECT_EQ(t.count(LineMatch::regex("^FindDlgProc\\(" + kHandle + ", WM_COMMAND, 0x000[12], ")), 3u);
}

// A dialog of automatic radio buttons, an automatic check box and a control of the program's own
// class: the keys change the choices, the choices change the main window.
TEST(Palette, RadioButtonsACheckBoxAndAProgramsOwnControlChangeTheMainWindow) {
    auto folder = built("palette");
    SessionResult r = run_session({.program = "./palette",
                                   .script = "menu Options Colour...\nkey Down\nkey Alt+O\nsnapshot colour.png\nkey Enter\n"
                                             "snapshot main.png\nclose\n",
                                   .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t box = t.find(LineMatch::regex("^DialogBox\\(" + kHandle + ", \"ColourBox\", " + kHandle + ", ColourDlgProc\\) \\{$"));
    ASSERT_NE(box, npos) << r.out;
    auto dlgproc = [&](const std::string& rest) { return LineMatch::regex("^ColourDlgProc\\(" + kHandle + ", " + rest); };
    // FONT: the dialog hears of its font before its controls are made; the swatch is made by its
    // class name, as the template's CONTROL line gives it.
    EXPECT_TRUE(t.in_order({dlgproc("WM_SETFONT, 0x[0-9A-F]{4}, 0x00000000\\) = 0$"),
                            LineMatch::regex("^SwatchProc\\(" + kHandle + ", WM_CREATE, .*lpszClass=\"Swatch\""),
                            dlgproc("WM_INITDIALOG, "), "# key Down",
                            // Down from Red (which the program gave the focus) checks Green and says so
                            dlgproc("WM_COMMAND, 0x00CA, 0x0000[0-9A-F]{4}\\) \\{$"), "# key Alt+O",
                            dlgproc("WM_COMMAND, 0x00CC, 0x0000[0-9A-F]{4}\\) = 0$"), "# key Enter",
                            dlgproc("WM_COMMAND, 0x0001, "), LineMatch::regex("^IsDlgButtonChecked\\(" + kHandle + ", 204\\) = ")},
                           box, t.end_of(box)));
    EXPECT_EQ(t.result_line(box).value(), "1");
    Snapshot colour = r.snapshot("colour.png");
    Box screen{0, 0, colour.width(), colour.height()};
    EXPECT_TRUE(colour.find_text("Green", vga::dark_green, vga::white, screen));
    EXPECT_TRUE(colour.find_text("Colour", scheme::caption_text, scheme::active_caption, screen));
    Snapshot main = r.snapshot("main.png");
    EXPECT_TRUE(main.find_text("Coloured text", vga::dark_green, vga::white, screen));
}

// A dialog that is the main window: its template names the program's class, whose window
// procedure hands what it leaves to DefDlgProc.
TEST(Tally, ADialogOfTheProgramsOwnClassIsItsMainWindowAndReadsNumbersFromItsControls) {
    auto folder = built("tally");
    SessionResult r = run_session({.program = "./tally",
                                   .script = "type 12\nkey Enter\ntype 30x\nkey Enter\ntype 65535\nkey Enter\n"
                                             "type 65536\nkey Enter\ntype -5\nkey Enter\nmenu Clear\nclose\n",
                                   .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t create = t.find(LineMatch::regex("^CreateDialog\\(" + kHandle + ", \"Tally\", NULL, NULL\\) \\{$"));
    ASSERT_NE(create, npos) << r.out;
    // WM_INITDIALOG goes to the class's procedure, and DefDlgProc's answer puts the focus on the
    // first control that Tab reaches.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^WndProc\\(" + kHandle + ", WM_INITDIALOG, "),
                            LineMatch::regex("^DefDlgProc\\(" + kHandle + ", WM_INITDIALOG, .*\\) = 1$")},
                           create, t.end_of(create)));
    // Enter is the default push button, &Add: each number read as GetDlgItemInt reads it.
    const char* expected[] = {"= 12, TRUE", "= 0, FALSE", "= 65535, TRUE", "= 0, FALSE", "= 0, FALSE"};
    std::size_t at = create;
    for (const char* result : expected) {
        at = t.find(LineMatch::regex("^GetDlgItemInt\\(" + kHandle + ", 101, &BOOL, 0\\) "), at + 1);
        ASSERT_NE(at, npos) << result;
        EXPECT_EQ(t[at].text.substr(t[at].text.find(") = ") + 2), result);
    }
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SetDlgItemInt\\(" + kHandle + ", 102, 12, 1\\)$"),
                            LineMatch::regex("^SetDlgItemText\\(" + kHandle + ", 102, \"not a number\"\\)$"),
                            LineMatch::regex("^SendDlgItemMessage\\(" + kHandle + ", 101, WM_SETTEXT, 0x0000, \"\"\\)"),
                            // 12 + 65535 in the 16 bits of a signed number
                            LineMatch::regex("^SetDlgItemInt\\(" + kHandle + ", 102, 11, 1\\)$")},
                           create));
    // The template's menu is the dialog's bar.
    EXPECT_TRUE(t.in_order({"# menu Clear", LineMatch::regex("^WndProc\\(" + kHandle + ", WM_COMMAND, 0x00C9, 0x00000000\\) \\{$"),
                            LineMatch::regex("^SetDlgItemInt\\(" + kHandle + ", 102, 0, 1\\)$")}));
    // Close on the system menu is the dialog's Cancel, which the program takes to end.
    EXPECT_TRUE(t.in_order({"# close", LineMatch::regex("^WndProc\\(" + kHandle + ", WM_COMMAND, 0x0002, "),
                            LineMatch::regex("^DestroyWindow\\(" + kHandle + "\\) \\{$")}));
}

// The typeface program shows one About box twice: in the small font its template names
// (FONT 8, "MS Sans Serif"), and without FONT in the system font; in the first, a button gives
// the title a larger font and another takes it back to the system font.
class Typeface : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built("typeface");
        result_ = new SessionResult(run_session(
            {.program = "./typeface",
             .script = "menu Help Small...\nsnapshot small.png\nbutton Larger\nsnapshot larger.png\nbutton Reset\n"
                       "snapshot reset.png\nbutton OK\nmenu Help Plain...\nsnapshot plain.png\nbutton OK\nclose\n",
             .folder = folder}));
    }
    static void TearDownTestSuite() { delete result_; }
    static const SessionResult& r() { return *result_; }
    // The DialogBox call of that template.
    static std::size_t box(const std::string& name) {
        return r().trace.find(LineMatch::regex("^DialogBox\\(" + kHandle + ", \"" + name + "\", " + kHandle + ", AboutDlgProc\\) \\{$"));
    }
    static LineMatch get_font(const std::string& id, const std::string& answer) {
        return LineMatch::regex("^SendDlgItemMessage\\(" + kHandle + ", " + id + ", WM_GETFONT, 0x0000, 0x00000000\\) (\\{|= " + answer + ")$");
    }
    // The ink of a snapshot's title line: the top of the dialog's client area, under the caption.
    static Box title_ink(const Snapshot& shot, std::size_t box_line) {
        std::size_t place = r().trace.find(LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_WINDOWPOSCHANGING, "), box_line);
        auto pos = record_fields(r().trace[place].args[3]);
        const int x = std::stoi(pos["x"]), y = std::stoi(pos["y"]);
        const Box title{x + 4, y + 24, x + std::stoi(pos["cx"]) - 4, y + 24 + 40};
        return shot.bounds_of(vga::black, title);
    }
    static SessionResult* result_;
};
SessionResult* Typeface::result_ = nullptr;

TEST_F(Typeface, ATemplatesFontReachesTheDialogBeforeItsControlsThenEachControlAndGoesWithTheDialog) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    const std::size_t small = box("SmallBox");
    ASSERT_NE(small, npos) << r().out;
    const std::size_t end = t.end_of(small);
    // The dialog hears of the font first, before any control is made; the program's own control
    // hears of it once it is made, before WM_INITDIALOG.
    EXPECT_EQ(t.find(LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_SETFONT, "), small), small + 1);
    const std::string font = t[small + 1].args[2];
    EXPECT_NE(font, "0x0000");
    EXPECT_TRUE(t.in_order({LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_PARENTNOTIFY, "),
                            LineMatch::regex("^SampleProc\\(" + kHandle + ", WM_SETFONT, " + font + ", 0x00000000\\) \\{$"),
                            LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_INITDIALOG, ")},
                           small, end));
    // The dialog and every control answer WM_GETFONT with it, shown as a handle.
    std::size_t init = t.find(LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_INITDIALOG, "), small);
    std::size_t asked = t.find(LineMatch::regex("^SendMessage\\(" + kHandle + ", WM_GETFONT, "), init);
    ASSERT_NE(asked, npos);
    EXPECT_EQ(t.result_line(asked).value(), font);
    for (const char* id : {"201", "202", "203", "204", "205", "208", "206", "207", "1"})
        EXPECT_TRUE(t.in_order({get_font(id, font)}, init, t.end_of(init))) << id;
    // Dialog units are the font's: smaller than the system font's, which GetDialogBaseUnits keeps;
    // a list box's items are one line of the font tall.
    std::size_t mapped = t.find(LineMatch::regex("^MapDialogRect\\(" + kHandle + ", \\{left=0, top=0, right=4, bottom=8\\}\\) = "), init);
    ASSERT_NE(mapped, npos);
    auto units = record_fields(t[mapped].filled());
    const int bx = std::stoi(units["right"]), by = std::stoi(units["bottom"]);
    std::size_t system = t.find(LineMatch::regex("^GetDialogBaseUnits\\(\\) = "), mapped);
    ASSERT_NE(system, npos);
    const unsigned long base = std::stoul(t[system].result, nullptr, 16);
    EXPECT_EQ(int(base >> 16), system_text_height());
    EXPECT_LT(by, system_text_height());
    EXPECT_LT(bx, int(base & 0xFFFF));
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SendDlgItemMessage\\(" + kHandle + ", 202, LB_GETITEMHEIGHT, 0x0000, 0x00000000\\) = " +
                                             std::to_string(by) + "$")},
                           init));
    // The font is deleted with the dialog: the handle names nothing once DialogBox has returned.
    EXPECT_NE(t.find(LineMatch::regex("^GetObject\\(" + font + ", 50, .*\\) = 0$"), end), npos);

    // Without FONT the dialog hears of no font, and it and its controls answer NULL.
    const std::size_t plain = box("PlainBox");
    ASSERT_NE(plain, npos);
    EXPECT_EQ(t.find(LineMatch::regex("WM_SETFONT"), plain), npos);
    for (const char* id : {"201", "202", "203", "204", "205", "206", "207", "1"})
        EXPECT_TRUE(t.in_order({get_font(id, "NULL")}, plain, t.end_of(plain))) << id;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^MapDialogRect\\(" + kHandle + ", \\{left=0, top=0, right=4, bottom=8\\}\\) = \\{left=0, top=0, right=" +
                                             std::to_string(base & 0xFFFF) + ", bottom=" + std::to_string(base >> 16) + "\\}$")},
                           plain));
}

// The same template is smaller in the smaller font, and its text is not the system font's.
TEST_F(Typeface, TheSmallFontsDialogIsSmallerAndItsTextIsInThatFont) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    const std::size_t small = box("SmallBox"), plain = box("PlainBox");
    ASSERT_TRUE(small != npos && plain != npos);
    auto size = [&](std::size_t from) {
        auto pos = record_fields(t[t.find(LineMatch::regex("^AboutDlgProc\\(" + kHandle + ", WM_WINDOWPOSCHANGING, "), from)].args[3]);
        return std::make_pair(std::stoi(pos["cx"]), std::stoi(pos["cy"]));
    };
    EXPECT_LT(size(small).first, size(plain).first);
    EXPECT_LT(size(small).second, size(plain).second);
    Snapshot small_shot = r().snapshot("small.png"), plain_shot = r().snapshot("plain.png");
    const Box screen{0, 0, plain_shot.width(), plain_shot.height()};
    EXPECT_TRUE(plain_shot.find_text("Font Box Program", vga::black, vga::white, screen));
    EXPECT_FALSE(small_shot.find_text("Font Box Program", vga::black, vga::white, screen));
    const Box ink = title_ink(small_shot, small);
    EXPECT_GT(ink.height(), 6);
    EXPECT_LT(ink.height(), title_ink(plain_shot, plain).height());
    EXPECT_LT(ink.width(), system_text_width("Font Box Program"));
}

// WM_SETFONT at run time: the control redraws in the font it is given, and in the system font
// again for NULL, after which it answers WM_GETFONT with NULL.
TEST_F(Typeface, AControlGivenAFontAtRunTimeRedrawsInItAndNullIsTheSystemFont) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    std::size_t made = t.find(LineMatch::regex("^CreateFont\\(.*lfFaceName=\"MS Serif\"\\}\\) = " + kHandle + "$"));
    ASSERT_NE(made, npos) << r().out;
    const std::string larger = t[made].result;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SendDlgItemMessage\\(" + kHandle + ", 201, WM_SETFONT, " + larger + ", 0x00000001\\) = 0$"),
                            get_font("201", larger), "# button Reset",
                            LineMatch::regex("^SendDlgItemMessage\\(" + kHandle + ", 201, WM_SETFONT, 0x0000, 0x00000001\\) = 0$"),
                            get_font("201", "NULL")},
                           made));
    const std::size_t small = box("SmallBox");
    EXPECT_GT(title_ink(r().snapshot("larger.png"), small).height(), system_text_height());
    Snapshot reset = r().snapshot("reset.png");
    EXPECT_TRUE(reset.find_text("Font Box Program", vga::black, vga::white, {0, 0, reset.width(), reset.height()}));
}

}  // namespace
