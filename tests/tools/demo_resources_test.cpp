// The descriptor that the build makes from fixtures/demo.def and demo.rc, a program's files in
// the period's style (CR LF, Ctrl-Z, upper-case names included in lower case, <windows.h>):
// every resource is carried in its Windows 3.1 form and told by --describe.
#include <gtest/gtest.h>

#include "module_description.h"
#include "module_descriptor.h"

// Without extern, a const object at namespace scope would be local to this file; with it, the name
// refers to the definition the build generates.
extern const win16::ModuleDescriptor demo_module;

// Both procedures stand outside the unnamed namespace so that other object files can link to them.
// The test does not call them, so constant results are enough.
LRESULT CALLBACK DemoWndProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
LRESULT CALLBACK AboutDlgProc(HWND, UINT, WPARAM, LPARAM) { return 1; }

namespace {

TEST(DemoResources, EveryResourceIsCarriedAndDescribed) {
    const std::string text = win16::describe_module(demo_module);
    // Each entry is searched for on its own from the start of the text, so order between entries
    // is not checked; literals joined without a comma must appear as one unbroken run. The sizes
    // can be worked out: the 16x16 icon is a 40-byte header, 8 bytes of colours and two 64-byte
    // masks, 176 in all, and the cursor adds 4 for its hot spot. The string table is 16 length
    // bytes plus 4 and 9 characters, 29.
    for (const char* line : {
             "Module DEMO\n",
             "  Segment:             _INIT CLASS 'CODE' (PRELOAD)\n",
             "  Exports:             DemoWndProc @1, About @2\n",
             "Resources: 10\n",
             "  ICON #1: MOVEABLE PURE DISCARDABLE (0x1030), 176 bytes\n    bitmap 16x16, 1 plane(s), 1 bits per pixel\n",
             "  GROUP_ICON DEMO: MOVEABLE PURE DISCARDABLE (0x1030), 20 bytes\n"
             "    ICON #1: 16x16, 2 colours, 1 plane(s), 1 bits per pixel, 176 bytes\n",
             "  CURSOR #2: MOVEABLE PURE DISCARDABLE (0x1030), 180 bytes\n    hot spot 3, 4\n",
             "  GROUP_CURSOR ARROW: MOVEABLE PURE DISCARDABLE (0x1030), 20 bytes\n"
             "    CURSOR #2: 16x16, 1 plane(s), 1 bits per pixel, 180 bytes\n",
             "  BITMAP DOT: MOVEABLE PURE (0x0030), 80 bytes\n    bitmap 8x8, 1 plane(s), 1 bits per pixel\n",
             "  TEXT POEM: MOVEABLE PURE (0x0030), 7 bytes\n",
             "    MENUITEM \"&Save\", 102  flags MF_GRAYED\n",
             "  MENUITEM \"&Help\", 104  flags MF_END|MF_HELP\n",
             "  DIALOG ABOUTBOX: MOVEABLE PURE DISCARDABLE (0x1030), ",
             "    DIALOG 20, 20, 160, 80  STYLE 0x80400000\n"
             "    CAPTION \"\"  MENU \"\"  CLASS \"\"\n"
             "      CONTROL \"Demo\", 65535, STATIC, 0x50020001, 0, 12, 160, 8\n"
             "      CONTROL \"demo\", 65535, STATIC, 0x50000003, 8, 8, 0, 0\n"
             "      CONTROL \"OK\", 1, BUTTON, 0x50030001, 64, 60, 32, 14\n",
             "  ACCELERATORS DEMO: MOVEABLE PURE (0x0030), 10 bytes\n"
             "    0x70, 104, VIRTKEY\n"
             "    \"^O\", 101, ASCII\n",
             "  STRINGTABLE #1: MOVEABLE PURE DISCARDABLE (0x1030), 29 bytes\n"
             "    1, \"Demo\"\n"
             "    2, \"Version 2\"\n",
         }) {
        // A missing entry does not end the loop, so one run reports all of them.
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
    }
}

}  // namespace
