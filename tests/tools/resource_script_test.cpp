// Reading .rc files: menus with every item option, the memory options against the resource
// compiler's defaults, and a "file:line: message" for each kind of fault.
#include "resource_script.h"

#include <gtest/gtest.h>

#include "input_error.h"
#include "module_descriptor.h"

namespace modc {
namespace {

using win16::MenuTemplateItem;

TEST(ResourceScript, ReadsMenusWithEveryItemForm) {
    const auto menus = parse_resource_script(
        "// two menus\n"
        "main MENU PRELOAD\n"
        "{\n"
        "  POPUP \"&File\", GRAYED\n"
        "  BEGIN\n"
        "    MENUITEM \"&Open...\\tCtrl+O\", 0x3E9, CHECKED\n"
        "    MENUITEM SEPARATOR\n"
        "    /* a nested pop-up,\n"
        "       written across lines */\n"
        "    popup \"Say \"\"hi\"\"\" begin menuitem \"\\\\x\\a\", 7 INACTIVE MENUBREAK end\n"
        "  END\n"
        "  MENUITEM \"&Help\", 65535, MENUBARBREAK, HELP\n"
        "}\n"
        "12 MENU BEGIN MENUITEM \"x\", 1 END\n",
        "m.rc");
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].name, "MAIN");
    EXPECT_EQ(menus[0].flags, win16::RES_MOVEABLE | win16::RES_PURE | win16::RES_DISCARDABLE | win16::RES_PRELOAD);
    const std::vector<MenuTemplateItem> expected = {
        {win16::MFT_POPUP | win16::MFT_GRAYED, 0, "&File",
         {{win16::MFT_CHECKED, 1001, "&Open...\tCtrl+O", {}},
          {0, 0, "", {}},
          {win16::MFT_POPUP | win16::MFT_END, 0, "Say \"hi\"",
           {{win16::MFT_DISABLED | win16::MFT_MENUBREAK | win16::MFT_END, 7, "\\x\x08", {}}}}}},
        {win16::MFT_MENUBARBREAK | win16::MFT_HELP | win16::MFT_END, 65535, "&Help", {}},
    };
    EXPECT_EQ(menus[0].items, expected);
    EXPECT_EQ(menus[1].name, "#12");
    EXPECT_EQ(menus[1].items, (std::vector<MenuTemplateItem>{{win16::MFT_END, 1, "x", {}}}));
}

TEST(ResourceScript, MemoryOptionsChangeTheMenuDefaultsInOrder) {
    const struct {
        const char* options;
        std::uint16_t flags;
    } cases[] = {
        {"", 0x1030},                       // moveable, pure, discardable, not preloaded
        {"LOADONCALL MOVEABLE PURE", 0x1030},
        {"PRELOAD", 0x1070},
        {"IMPURE", 0x1010},
        {"FIXED", 0x0020},                  // a fixed block cannot be discarded
        {"FIXED DISCARDABLE", 0x1030},      // and a discardable one moves
        {"PRELOAD FIXED IMPURE", 0x0040},
        {"fixed moveable", 0x0030},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("M MENU ") + c.options + " BEGIN MENUITEM \"x\", 1 END";
        EXPECT_EQ(parse_resource_script(text, "m.rc").at(0).flags, c.flags) << c.options;
    }
}

std::string error_of(const std::string& text) {
    try {
        parse_resource_script(text, "bad.rc");
    } catch (const InputError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ResourceScript, FaultsNameTheirLine) {
    const std::string head = "M MENU\nBEGIN\n";  // lines 1 and 2
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"#include <windows.h>\n", "bad.rc:1: preprocessor lines are not supported: write numbers in place of names"},
        {"ABOUT DIALOG 0, 0, 10, 10\n", "bad.rc:1: resource type DIALOG is not supported (only MENU)"},
        {"M\n", "bad.rc:1: expected a resource type after M, found end of file"},
        {"\"M\" MENU\n", "bad.rc:1: expected a resource name, found \"M\""},
        {"M MENU SHARED\n", "bad.rc:1: 'SHARED' is not a memory option"},
        {"M MENU\nMENUITEM \"x\", 1\n", "bad.rc:2: expected BEGIN, found 'MENUITEM'"},
        {head + "END\n", "bad.rc:3: the menu has no items"},
        {head + "  MENUITEM \"&Print\" 1001\nEND\n", "bad.rc:3: expected ',' and the item's id, found '1001'"},
        {head + "  MENUITEM \"&Print\", \nEND\n", "bad.rc:4: expected the item's id, found 'END'"},
        {head + "  MENUITEM &Print, 1\nEND\n", "bad.rc:3: unexpected character '&'"},
        {head + "  MENUITEM \"x\", 70000\nEND\n", "bad.rc:3: 70000 does not fit in 16 bits"},
        {head + "  MENUITEM \"x\", 12ab\nEND\n", "bad.rc:3: '12ab' is not a number"},
        {head + "  MENUITEM \"x\", 1, BOLD\nEND\n", "bad.rc:3: 'BOLD' is not a menu item option"},
        {head + "  MENUITEM \"&Print, 1\nEND\n", "bad.rc:3: unterminated string"},
        {head + "  MENUITEM \"a\\qb\", 1\nEND\n", "bad.rc:3: unknown escape '\\q' in a text"},
        {head + "  MENUITEM \"x\", 1\n", "bad.rc:3: expected MENUITEM, POPUP or END, found end of file"},
        {head + "  POPUP \"&File\"\n  BEGIN\n  END\nEND\n", "bad.rc:4: pop-up \"&File\" has no items"},
        {head + "  POPUP \"&File\", 1\nEND\n", "bad.rc:3: expected BEGIN, found '1'"},
        {head + "  ITEM \"x\", 1\nEND\n", "bad.rc:3: expected MENUITEM, POPUP or END, found 'ITEM'"},
        {head + "  /* never closed\n  MENUITEM \"x\", 1\nEND\n", "bad.rc:3: unterminated comment"},
        {head + "  MENUITEM \"x\", 1\nEND\nm MENU\nBEGIN\n  MENUITEM \"y\", 2\nEND\n",
         "bad.rc:5: a menu named M is already defined"},
        {std::string("M MENU BEGIN MENUITEM \"a\0b\", 1 END", 34), "bad.rc:1: a text cannot hold a NUL character"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

TEST(ResourceScript, RefusesPopupsNestedTooDeep) {
    std::string text = "M MENU BEGIN\n";
    for (int i = 0; i < win16::kMaxMenuDepth; ++i) text += "POPUP \"p\" BEGIN\n";
    text += "MENUITEM \"x\", 1\n";
    EXPECT_EQ(error_of(text), "bad.rc:" + std::to_string(win16::kMaxMenuDepth + 2) +
                                  ": pop-ups nest deeper than " + std::to_string(win16::kMaxMenuDepth) + " levels");
}

}  // namespace
}  // namespace modc
