// The --describe text of a small descriptor, whole, and its care with descriptors that are not
// as the tool makes them.
#include "module_description.h"

#include <gtest/gtest.h>

namespace win16 {
namespace {

LRESULT CALLBACK first_proc(HWND, UINT, WPARAM, LPARAM) { return 0; }
LRESULT CALLBACK second_proc(HWND, UINT, WPARAM, LPARAM) { return 1; }

// The description gives the name and ordinal of an export but not its procedure, so these two
// functions merely fill the field.
const ExportEntry kExports[] = {{"WNDPROC", 1, &first_proc}, {"OTHER", 2, &second_proc}};
const char* const kImports[] = {"KERNEL", "USER"};
// A pop-up "&A" with two items: "B", flags 0x0001 and id 0x0102, which is 258, and a separator
// that ends the level. The 20 bytes take a full dump row of 16 and a second one of 4.
const std::uint8_t kMenu[] = {0, 0, 0, 0, 0x90, 0, '&', 'A', 0, 0x01, 0, 0x02, 0x01, 'B', 0,
                              0x80, 0, 0, 0, 0};
// Has version 1 and stops after two bytes, so it does not parse; the description must say so and
// still dump the bytes.
const std::uint8_t kBadMenu[] = {1, 0};
// The two flag sets differ in each word shown. Without RES_PURE the first reads IMPURE, and
// without RES_MOVEABLE the second reads FIXED. PRELOAD and DISCARDABLE are shown only where they
// are set.
const ResourceEntry kResources[] = {
    {RESTYPE_MENU, "DEMO", RES_MOVEABLE | RES_PRELOAD, kMenu, sizeof kMenu},
    {RESTYPE_MENU, "BAD", RES_PURE | RES_DISCARDABLE, kBadMenu, sizeof kBadMenu},
};

// The values go by position, so they must follow the order of the fields: the code and data
// segment settings are the inner braces, then come the heap size 1024 and the stack size 5120.
const ModuleDescriptor kDemo = {
    "DEMO", "A \"demo\"", "WINDOWS", 0x030A, true,
    {1, "PRELOAD MOVEABLE", DataInstancing::single, "MOVEABLE SINGLE"},
    1024, 5120, "WINSTUB.EXE",
    kExports, 2, kImports, 2, kResources, 2,
};

TEST(ModuleDescription, DescribesEverySettingAndResource) {
    // Compared whole, so a change of spacing, order or wording in the description has to be made
    // here too. The version 0x030A is printed as 3.10, and the quotes inside the description text
    // come out escaped.
    EXPECT_EQ(describe_module(kDemo),
              "Module DEMO\n"
              "  Description:         \"A \\\"demo\\\"\"\n"
              "  Executable type:     WINDOWS, expects Windows 3.10\n"
              "  Protected mode only: yes\n"
              "  Code segments:       1 (PRELOAD MOVEABLE)\n"
              "  Data segment:        one automatic data segment, shared by all instances (MOVEABLE SINGLE)\n"
              "  Local heap:          1024 bytes\n"
              "  Stack:               5120 bytes\n"
              "  Exports:             WNDPROC @1, OTHER @2\n"
              "  Imports:             KERNEL, USER\n"
              "  MS-DOS stub:         WINSTUB.EXE: writes \"This program requires Microsoft Windows.\" and CR LF, "
              "exit status 1\n"
              "Resources: 2\n"
              "  MENU DEMO: MOVEABLE IMPURE PRELOAD (0x0050), 20 bytes\n"
              "    POPUP \"&A\"  flags MF_POPUP|MF_END\n"
              "      MENUITEM \"B\", 258  flags MF_GRAYED\n"
              "      MENUITEM SEPARATOR  flags MF_END\n"
              "    bytes:\n"
              "      0000  00 00 00 00 90 00 26 41 00 01 00 02 01 42 00 80\n"
              "      0010  00 00 00 00\n"
              "  MENU BAD: FIXED PURE DISCARDABLE (0x1020), 2 bytes\n"
              "    (not a valid menu template)\n"
              "    bytes:\n"
              "      0000  01 00\n");
}

TEST(ModuleDescription, EmptyAndNullFieldsAreShownAsAbsent) {
    // The counts 3, 2 and 1 stand next to null tables of exports, imports and resources. Going by
    // a count alone would read through a null pointer, so the table has to be looked at first.
    const ModuleDescriptor bare = {nullptr, nullptr, nullptr, 0x0300, false,
                                   {1, nullptr, DataInstancing::none, nullptr},
                                   0, 0, nullptr, nullptr, 3, nullptr, 2, nullptr, 1};
    const std::string text = describe_module(bare);
    // The minor version is printed with two digits, so 0 becomes 00.
    EXPECT_NE(text.find("expects Windows 3.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Data segment:        no automatic data segment\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Exports:             none\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Imports:             none\n"), std::string::npos) << text;
    // Shows 0 although the descriptor's count is 1, as there is no table to count in.
    EXPECT_NE(text.find("Resources: 0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace win16
