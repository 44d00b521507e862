// The COMBOBOX class as a program of the period uses it (combos/COMBOS.C): CB_ messages and their
// results, dropping down and choosing with the mouse and the keyboard, the CBN_ notifications in
// the Win16 WM_COMMAND packing, DlgDirListComboBox and DlgDirSelectComboBox, and the open look.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16;
using namespace win16::test;
namespace fs = std::filesystem;

const std::string kHandle = "0x[0-9A-F]{4}";

SessionResult run(const std::string& script) {
    static std::shared_ptr<ScratchFolder> folder = [] {
        auto f = std::make_shared<ScratchFolder>();
        fs::copy_file(fs::path(COMBOS_DIR) / "COMBOS.C", fs::path(f->path()) / "COMBOS.C");
        SessionResult r = run_session({.program = "wincc", .args = {"COMBOS.C"}, .direct = true, .folder = f});
        EXPECT_EQ(r.status, 0) << r.err;
        fs::remove(fs::path(f->path()) / "COMBOS.C");
        fs::create_directory(fs::path(f->path()) / "sub");
        return f;
    }();
    return run_session({.program = "./combos", .script = script + "close\n", .folder = folder});
}

LineMatch sent(const std::string& rest) { return LineMatch::regex("^SendMessage\\(" + kHandle + ", " + rest + "$"); }
// WM_COMMAND from combo box `id` (hex) with notification `code` (hex, four digits).
LineMatch command(const std::string& id, const std::string& code) {
    return LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_COMMAND, 0x00" + id + ", 0x" + code + "[0-9A-F]{4}\\)");
}

TEST(ComboBox, MessagesGoToTheListAndTheField) {
    SessionResult r = run("");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        sent("CB_ADDSTRING, 0x0000, \"red\"\\) = 0"),
        sent("CB_ADDSTRING, 0x0000, \"white\"\\) = 7"),  // the drop-down one keeps its order
        sent("CB_ADDSTRING, 0x0000, \"white\"\\) = 6"),  // the sorted list puts it in place
        sent("CB_INSERTSTRING, 0x0000, \"\\(none\\)\"\\) = 0"),
        sent("CB_FINDSTRING, 0xFFFF, \"GR\"\\) = 4"),
        sent("CB_SETCURSEL, 0x0003, 0x00000000\\) = 3"),
        sent("CB_GETLBTEXT, 0x0003, &buffer\\) = 4, \"cyan\""),
        sent("CB_GETCOUNT, 0x0000, 0x00000000\\) = 9"),
        sent("CB_SETITEMDATA, 0x0003, 0x0000002A\\) = 0"),
        sent("CB_GETITEMDATA, 0x0003, 0x00000000\\) = 42"),
        sent("CB_LIMITTEXT, 0x000A, 0x00000000\\) = -1"),  // a drop-down list has no text to limit
        sent("CB_GETDROPPEDSTATE, 0x0000, 0x00000000\\) = 0"),
        sent("CB_SELECTSTRING, 0xFFFF, \"ye\"\\) = 3"),
        LineMatch::regex("^GetWindowText\\(" + kHandle + ", &buffer, 64\\) = 6, \"yellow\"$"),  // the field shows the choice
        sent("CB_SETCURSEL, 0x0014, 0x00000000\\) = -1"),
        LineMatch::regex("^DlgDirListComboBox\\(" + kHandle +
                         ", \"\\*\\.\\*\", 204, 0, DDL_DIRECTORY\\|DDL_DRIVES\\|DDL_EXCLUSIVE\\) = 1, \"\\*\\.\\*\"$"),
    }));
}

TEST(ComboBox, TheListDropsDownChoosesAndClosesWithTheirNotifications) {
    // The sorted drop-down list is at (331,30)-(481,54) with its button at the right; its list
    // drops below it, rows of 16 from 54 inside its border: (none), black, blue, cyan...
    SessionResult r = run("click 470 40\nsnapshot open.png\nclick 400 80\nkey Down\ntype b\nkey F4\nkey Escape\n"
                          "click 50 40\ntype gr\nclick 560 40\nkey Down\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        "# click 470 40", command("CB", "0003"), command("CB", "0007"),  // CBN_SETFOCUS, CBN_DROPDOWN
        sent("CB_GETDROPPEDCONTROLRECT, 0x0000, &RECT\\) = 0, \\{left=331, top=53, right=481, bottom=150\\}"),
        // CBN_SELENDOK, then the choice's CBN_SELCHANGE, then CBN_CLOSEUP
        "# click 400 80", command("CB", "0009"), command("CB", "0001"), sent("CB_GETCURSEL, 0x0000, 0x00000000\\) = 1"),
        command("CB", "0008"),
        "# key Down", sent("CB_GETCURSEL, 0x0000, 0x00000000\\) = 2"),  // closed, the arrows still choose
        "# type b", sent("CB_GETCURSEL, 0x0000, 0x00000000\\) = 1"),
        "# key F4", command("CB", "0007"),
        "# key Escape", command("CB", "000A"), command("CB", "0008"),  // CBN_SELENDCANCEL, CBN_CLOSEUP
        // Typing in the simple one's field selects the first item it begins.
        "# type gr", command("C9", "0006"), command("C9", "0005"), sent("CB_GETCURSEL, 0x0000, 0x00000000\\) = 3"),
        "# key Down", LineMatch::regex("^DlgDirSelectComboBox\\(" + kHandle + ", &buffer, 204\\) = TRUE, \"sub\\\\\\\\\"$"),
    }));
    // Open, the list covers the window below the field and shows the choice in the highlight.
    Snapshot open = r.snapshot("open.png");
    EXPECT_TRUE(open.text_at(334, 54, "(none)", vga::black, std::nullopt));
    EXPECT_TRUE(open.text_at(334, 54 + 3 * 16, "cyan", vga::white, std::nullopt));
    EXPECT_GT(open.count({332, 54 + 3 * 16, 480, 54 + 4 * 16}, vga::dark_blue), 1000);
    EXPECT_EQ(open.count({332, 100, 464, 148}, vga::light_gray), 0);  // left of its scroll bar
    EXPECT_EQ(open.at(400, 149), vga::black);  // the list's bottom border
}

TEST(ComboBox, AClickOutsideTheDroppedListClosesItWithoutAChoice) {
    // Dropped, then a click on the window's empty client area below: the list closes as Escape
    // closes it, and the selection stays as it was.
    SessionResult r = run("click 470 40\nclick 300 300\nclick 470 40\nclick 400 80\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const std::size_t outside = t.command("click 300 300");
    EXPECT_TRUE(t.in_order({command("CB", "000A"), command("CB", "0008")}, outside));
    EXPECT_EQ(t.find(command("CB", "0001"), outside, t.command("click 400 80")), npos) << "no CBN_SELCHANGE";
    // Opened again, it still chooses.
    EXPECT_TRUE(t.in_order({command("CB", "0007"), "# click 400 80", command("CB", "0009"), command("CB", "0001")}, outside));
}

}  // namespace
