// Menus from the keyboard and the mouse: the loop eats the keys it acts on, a pop-up opened from
// the keyboard highlights its first item, the first Escape closes the pop-up and the second the
// menu, the bar item's WM_MENUSELECT comes before WM_INITMENUPOPUP, mouse selections carry
// MF_MOUSESELECT, and a letter that no item has brings WM_MENUCHAR.
#include "flow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace win16::test;
using namespace win16::test::flow;

namespace {

const std::vector<std::string> kMenuMessages = {"WM_INITMENU", "WM_INITMENUPOPUP", "WM_MENUSELECT", "WM_MENUCHAR",
                                                "WM_COMMAND", "WM_CHAR", "WM_SYSCOMMAND"};

struct MenuCase {
    const char* name;
    const char* program;
    const char* script;   // the commands looked at, before `close` (or to the program's end)
    const char* command;  // the first of them, where the messages are read from
    // The menu messages from `command` to the end, "{I}" standing for the four hex digits of the
    // handle that the session's first WM_INITMENU names and "{P}" for its first WM_INITMENUPOPUP's.
    std::vector<std::string> expected;
    bool ends_program = false;
};

std::ostream& operator<<(std::ostream& os, const MenuCase& c) { return os << c.name; }

std::string handle_digits(const std::vector<std::string>& ms, const std::string& name) {
    for (const std::string& m : ms)
        if (m.rfind(name + " 0x", 0) == 0) return m.substr(name.size() + 3, 4);
    return "????";
}

std::string resolve(std::string s, const std::string& init, const std::string& popup) {
    for (auto [token, value] : {std::pair{std::string("{I}"), init}, std::pair{std::string("{P}"), popup}})
        for (std::size_t at; (at = s.find(token)) != std::string::npos;) s.replace(at, token.size(), value);
    return s;
}

class MenuFlow : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuFlow, SendsWhatWindowsSends) {
    const MenuCase& c = GetParam();
    std::string script = std::string(c.script) + (c.ends_program ? "" : "close\n");
    SessionResult r = run(c.program, script);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t from = t.command(c.command);
    ASSERT_NE(from, npos);
    std::size_t to = c.ends_program ? t.size() : t.command("close");
    auto got = only(messages(t, from, to), kMenuMessages);
    auto all = only(messages(t, 0, t.size()), kMenuMessages);
    std::string init = handle_digits(all, "WM_INITMENU"), popup = handle_digits(all, "WM_INITMENUPOPUP");
    std::vector<std::string> want;
    for (const std::string& e : c.expected) want.push_back(resolve(e, init, popup));
    EXPECT_EQ(got, want) << t.excerpt(from, to);
}

// sulvo's bar has one item, File (&Print 1001 = 0x03E9, &Exit 1002 = 0x03EA); general has no bar.
const MenuCase kCases[] = {
    {"AltLetterOpensWithTheFirstItemHighlighted", "sulvo", "key Alt+F\n", "key Alt+F",
     {"WM_SYSCOMMAND 0xF100 0x00000066", "WM_INITMENU 0x{I} 0x00000000", "WM_MENUSELECT 0x{P} 0x{I}0090",
      "WM_INITMENUPOPUP 0x{P} 0x00000000",
      "WM_MENUSELECT 0x03E9 0x{P}0080"}},
    {"TheFirstEscapeClosesThePopUpTheSecondTheMenuAndNoCharComes", "sulvo", "key Alt+F\nkey Escape\nkey Escape\n",
     "key Escape",
     {"WM_MENUSELECT 0x0000 0x0000FFFF"}},
    {"AfterOneEscapeDownOpensThePopUpAgain", "sulvo", "key Alt+F\nkey Escape\nkey Down\nkey Down\nkey Enter\n",
     "key Escape",
     {"WM_INITMENUPOPUP 0x{P} 0x00000000", "WM_MENUSELECT 0x03E9 0x{P}0080", "WM_MENUSELECT 0x03EA 0x{P}0080",
      "WM_MENUSELECT 0x0000 0x0000FFFF", "WM_COMMAND 0x03EA 0x00000000"},
     true},
    {"AltAloneHighlightsTheFirstBarItemWithItsMenuSelect", "sulvo", "key Alt\nkey Down\nkey Down\nkey Enter\n", "key Alt",
     {"WM_SYSCOMMAND 0xF100 0x00000000", "WM_INITMENU 0x{I} 0x00000000", "WM_MENUSELECT 0x{P} 0x{I}0090",
      "WM_INITMENUPOPUP 0x{P} 0x00000000", "WM_MENUSELECT 0x03E9 0x{P}0080", "WM_MENUSELECT 0x03EA 0x{P}0080",
      "WM_MENUSELECT 0x0000 0x0000FFFF", "WM_COMMAND 0x03EA 0x00000000"},
     true},
    {"F10ThenEnterOpensAndEnterChoosesNoCharComes", "sulvo", "key F10\nkey Enter\nkey Down\nkey Enter\n", "key F10",
     {"WM_SYSCOMMAND 0xF100 0x00000000", "WM_INITMENU 0x{I} 0x00000000", "WM_MENUSELECT 0x{P} 0x{I}0090",
      "WM_INITMENUPOPUP 0x{P} 0x00000000", "WM_MENUSELECT 0x03E9 0x{P}0080", "WM_MENUSELECT 0x03EA 0x{P}0080",
      "WM_MENUSELECT 0x0000 0x0000FFFF", "WM_COMMAND 0x03EA 0x00000000"},
     true},
    {"MouseSelectionsCarryMouseSelect", "sulvo", "menu File Exit\n", "menu File Exit",
     {"WM_SYSCOMMAND 0xF095 0x00200015", "WM_INITMENU 0x{I} 0x00000000", "WM_MENUSELECT 0x{P} 0x{I}8090",
      "WM_INITMENUPOPUP 0x{P} 0x00000000", "WM_MENUSELECT 0x03EA 0x{P}8080", "WM_MENUSELECT 0x0000 0x0000FFFF",
      "WM_COMMAND 0x03EA 0x00000000"},
     true},
    {"ALetterNoBarItemHasBringsMenuChar", "sulvo", "key Alt+Q\n", "key Alt+Q",
     {"WM_SYSCOMMAND 0xF100 0x00000071", "WM_INITMENU 0x{I} 0x00000000", "WM_MENUCHAR 0x0071 0x{I}0000",
      "WM_MENUSELECT 0x0000 0x0000FFFF"}},
    {"ALetterNoPopUpItemHasBringsMenuCharAndTheMenuStays", "sulvo", "key Alt+F\nkey Q\nkey Escape\nkey Escape\n",
     "key Q",
     {"WM_MENUCHAR 0x0071 0x{P}0010", "WM_MENUSELECT 0x0000 0x0000FFFF"}},
    {"WithoutABarAltLetterOpensNothing", "general", "key Alt+C\n", "key Alt+C",
     {"WM_SYSCOMMAND 0xF100 0x00000063", "WM_INITMENU 0x{I} 0x00000000",
      "WM_MENUCHAR 0x0063 0x{I}2000", "WM_MENUSELECT 0x0000 0x0000FFFF"}},
    {"AltSpaceOpensTheSystemMenuWithItsFirstItemHighlighted", "general", "key Alt+Space\nkey Escape\nkey Escape\n",
     "key Alt+Space",
     {"WM_SYSCOMMAND 0xF100 0x00000020", "WM_INITMENU 0x{I} 0x00000000",
      "WM_MENUSELECT 0x{I} 0x{I}2090", "WM_INITMENUPOPUP 0x{I} 0x00010000", "WM_MENUSELECT 0xF120 0x{I}2081",
      "WM_MENUSELECT 0x0000 0x0000FFFF"}},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuFlow, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
