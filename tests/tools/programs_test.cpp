// The descriptors that the build makes from general's, sulvo's and brelo's own .def and .rc:
// every module setting, and the menu templates byte for byte.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "menu_template.h"
#include "module_description.h"
#include "module_descriptor.h"

// extern is needed here: a const object at namespace scope would otherwise be private to this
// source file and would need an initializer.
extern const win16::ModuleDescriptor general_module;
extern const win16::ModuleDescriptor sulvo_module;
extern const win16::ModuleDescriptor brelo_module;

// The programs' window procedure, which the descriptors export; one stands in for all three.
LRESULT CALLBACK WNDPROC(HWND, UINT, WPARAM, LPARAM) { return 0; }

namespace {

using Bytes = std::vector<std::uint8_t>;

// The ids are stored low byte first: E9 03 is 0x03E9, or 1001. The header takes 4 bytes, the
// pop-up 8 and the items 11 and 10, which makes the 33 bytes that the description test below
// expects.
const Bytes kSulvoMenu = {
    0x00, 0x00, 0x00, 0x00,                                      // version 0, header size 0
    0x90, 0x00, '&', 'F', 'i', 'l', 'e', 0x00,                   // POPUP "&File": MF_POPUP|MF_END
    0x00, 0x00, 0xE9, 0x03, '&', 'P', 'r', 'i', 'n', 't', 0x00,  // "&Print", 1001
    0x80, 0x00, 0xEA, 0x03, '&', 'E', 'x', 'i', 't', 0x00,       // "&Exit", 1002: MF_END
};

// With one command under the pop-up, that command is also the last of its level and so carries
// 0x80.
const Bytes kBreloMenu = {
    0x00, 0x00, 0x00, 0x00,
    0x90, 0x00, '&', 'F', 'i', 'l', 'e', 0x00,
    0x80, 0x00, 0xE9, 0x03, '&', 'O', 'p', 'e', 'n', 0x00,       // "&Open", 1001: MF_END
};

// What differs between the programs; the settings they share are written into the test itself.
// menu_name and menu are either both set or both null.
struct Expected {
    const win16::ModuleDescriptor* module;
    const char* name;
    bool protected_mode_only;
    std::vector<std::string> imports;
    const char* menu_name;  // nullptr: no resources
    const Bytes* menu;
};

// The two pointers cannot become strings, so the braces pick the constructor that takes a range,
// and the C strings are copied into std::string. The result can then be compared by content.
std::vector<std::string> imports_of(const win16::ModuleDescriptor& m) {
    return {m.imports, m.imports + m.import_count};
}

TEST(Programs, CarryTheirModuleSettings) {
    // The names are checked with their case, "general" against "GENERAL", and the imports with
    // their order, so both must come through from the .def unchanged.
    const Expected programs[] = {
        {&general_module, "GENERAL", true, {"KERNEL", "USER", "GDI"}, nullptr, nullptr},
        {&sulvo_module, "general", false, {"KERNEL", "USER", "GDI", "COMMDLG"}, "SULVO", &kSulvoMenu},
        {&brelo_module, "GENERAL", false, {"KERNEL", "USER", "GDI", "COMMDLG"}, "BRELO", &kBreloMenu},
    };
    for (const Expected& p : programs) {
        // Two of the modules are named GENERAL, so a failure is labelled with the menu's name, or
        // "general" for the program without one.
        SCOPED_TRACE(p.menu_name ? p.menu_name : "general");
        const win16::ModuleDescriptor& m = *p.module;
        EXPECT_STREQ(m.name, p.name);
        EXPECT_STREQ(m.exe_type, "WINDOWS");
        EXPECT_EQ(m.expected_version, 0x030A);
        EXPECT_EQ(m.protected_mode_only, p.protected_mode_only);
        EXPECT_EQ(m.segments.code_count, 1);
        EXPECT_EQ(m.segments.data_instancing, win16::DataInstancing::multiple);
        EXPECT_EQ(m.heap_size, 8192);
        EXPECT_EQ(m.stack_size, 8192);
        EXPECT_STREQ(m.stub, "WINSTUB.EXE");
        // Fatal on failure, because the next lines read the first export.
        ASSERT_EQ(m.export_count, 1u);
        EXPECT_STREQ(m.exports[0].name, "WNDPROC");
        EXPECT_EQ(m.exports[0].ordinal, 1);
        // Compares addresses: the descriptor must point at the function defined above, so its
        // declaration and this definition have to agree in name and linkage.
        EXPECT_EQ(m.exports[0].proc, &WNDPROC);
        EXPECT_EQ(imports_of(m), p.imports);
        // A program without a menu must have no resources at all, and nothing is left to check for
        // it.
        if (!p.menu) {
            EXPECT_EQ(m.resource_count, 0u);
            continue;
        }
        // Exactly one resource, which also makes it sound to take the first one below.
        ASSERT_EQ(m.resource_count, 1u);
        const win16::ResourceEntry& r = m.resources[0];
        EXPECT_EQ(r.type, win16::RESTYPE_MENU);
        EXPECT_STREQ(r.name, p.menu_name);
        EXPECT_EQ(r.flags, win16::RES_MOVEABLE | win16::RES_PURE | win16::RES_DISCARDABLE);
        // Comparing vectors checks the length along with the bytes, so a stray byte at the end
        // would be seen.
        EXPECT_EQ(Bytes(r.data, r.data + r.size), *p.menu);
    }
}

TEST(Programs, SulvoMenuReadsBackAsItsItems) {
    const win16::ResourceEntry& r = sulvo_module.resources[0];
    const auto items = win16::parse_menu_template(std::span(r.data, r.size));
    ASSERT_TRUE(items);
    // The same menu as kSulvoMenu, now as items. MFT_END is part of the expected flags because
    // parse reports it as it finds it: on the pop-up, which is alone on the bar, and on "&Exit",
    // but not on "&Print".
    const std::vector<win16::MenuTemplateItem> expected = {
        {win16::MFT_POPUP | win16::MFT_END, 0, "&File",
         {{0, 1001, "&Print", {}}, {win16::MFT_END, 1002, "&Exit", {}}}},
    };
    EXPECT_EQ(*items, expected);
}

TEST(Programs, DescribeShowsSulvoMenuAsATree) {
    const std::string text = win16::describe_module(sulvo_module);
    // Looks for this part alone, so the module settings and the byte dump around it may change
    // freely. 0x1030 is the sum of the moveable, pure and discardable bits, and an item with no
    // bit set is shown as "flags none".
    EXPECT_NE(text.find("  MENU SULVO: MOVEABLE PURE DISCARDABLE (0x1030), 33 bytes\n"
                        "    POPUP \"&File\"  flags MF_POPUP|MF_END\n"
                        "      MENUITEM \"&Print\", 1001  flags none\n"
                        "      MENUITEM \"&Exit\", 1002  flags MF_END\n"),
              std::string::npos)
        << text;
}

}  // namespace
