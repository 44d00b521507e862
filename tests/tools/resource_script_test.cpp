// Reading .rc text (after the preprocessor): every resource statement and its Windows 3.1
// bytes, the memory options against the resource compiler's defaults, the leniency of the
// period, and a "file:line: message" for each kind of fault.
#include "resource_script.h"

#include <gtest/gtest.h>

#include <map>

#include "input_error.h"
#include "menu_template.h"
#include "module_descriptor.h"
#include "resource_description.h"

namespace modc {
namespace {

using win16::MenuTemplateItem;
using Bytes = std::vector<std::uint8_t>;

// Runs a script through the builder as a module would be built: the text is added under the name
// m.rc, which is the name the expected error messages start with, and finish() returns the
// resources in the order the tests index them. Files named by the script come from the map, so no
// test touches the disk.
std::vector<Resource> compile(const std::string& text, const std::map<std::string, Bytes>& files = {}) {
    // The map is captured by copy, so the callback does not depend on the argument's lifetime. It
    // must throw InputError with the script and line it was handed, because error_of catches
    // nothing else and the tests check that position.
    ResourceBuilder builder([files](const std::string& name, const std::string& script, int line) {
        // The name is looked up exactly as the builder passes it, so a test's key has to match the
        // spelling in the script.
        const auto it = files.find(name);
        if (it == files.end()) throw InputError(script, line, "cannot find " + name);
        return it->second;
    });
    builder.add_script(text, "m.rc");
    return builder.finish();
}

// Turns a fault into its text for comparison. A script that compiles gives "(no error)", which
// equals no expected message, so a fault that goes unnoticed fails the test; an exception of
// another type passes through to the test framework.
std::string error_of(const std::string& text, const std::map<std::string, Bytes>& files = {}) {
    try {
        compile(text, files);
    } catch (const InputError& e) {
        return e.what();
    }
    return "(no error)";
}

// A Windows 3.x icon (or cursor) file of `count` 1x1 images, each a BITMAPINFOHEADER and 8
// bytes of bits; `header` is the image header's size field.
Bytes icon_file(unsigned count, bool cursor = false, std::uint8_t header = 40) {
    // The six-byte file header: a reserved word, the type word (1 for icons, 2 for cursors) and
    // the number of images.
    Bytes f = {0, 0, static_cast<std::uint8_t>(cursor ? 2 : 1), 0, static_cast<std::uint8_t>(count), 0};
    // 40 bytes of BITMAPINFOHEADER plus 8 bytes of bits.
    const unsigned image = 48;
    for (unsigned i = 0; i < count; ++i) {
        // Images follow the whole directory. With two images the directory ends at 6 + 32 = 38, so
        // they start at 38 and 86. The offset is stored in one byte below, which limits this
        // helper to four images (the fourth starts at 214).
        const unsigned offset = 6 + 16 * count + image * i;
        // The words 5 and 6 are the hot spot in a cursor file. In an icon file the same place
        // holds planes and bit count, and the values deliberately differ from the bitmap's own 1
        // and 1, so a test can tell which of the two was used.
        f.insert(f.end(), {1, 1, 2, 0, 5, 0, 6, 0, image, 0, 0, 0, static_cast<std::uint8_t>(offset), 0, 0, 0});
    }
    for (unsigned i = 0; i < count; ++i) {
        Bytes dib(image, 0);
        // Only the low byte of the size field is set; the rest stay zero, so a header value up to
        // 255 is stored as it is. Anything but 40 makes the image unacceptable.
        dib[0] = header;
        dib[4] = 1;   // width
        dib[8] = 2;   // height: both masks
        dib[12] = 1;  // planes
        dib[14] = 1;  // bits per pixel
        f.insert(f.end(), dib.begin(), dib.end());
    }
    return f;
}

// One counter numbers the images of icons and cursors alike, in script order, so the cursor's
// image is #4 and not #1. A group resource comes right after its own images and takes the name
// from the statement.
TEST(ResourceScript, IconAndCursorImagesAreNumberedAcrossTheModule) {
    const auto r = compile("A ICON a.ico\nB ICON b.ico\nC CURSOR c.cur\n",
                           {{"a.ico", icon_file(2)}, {"b.ico", icon_file(1)}, {"c.cur", icon_file(1, true)}});
    ASSERT_EQ(r.size(), 7u);
    const std::pair<std::uint16_t, const char*> order[] = {
        {win16::RESTYPE_ICON, "#1"}, {win16::RESTYPE_ICON, "#2"}, {win16::RESTYPE_GROUP_ICON, "A"},
        {win16::RESTYPE_ICON, "#3"}, {win16::RESTYPE_GROUP_ICON, "B"},
        {win16::RESTYPE_CURSOR, "#4"}, {win16::RESTYPE_GROUP_CURSOR, "C"}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].type, order[i].first) << i;
        EXPECT_EQ(r[i].name, order[i].second) << i;
    }
    // The group directory is the file's directory with the 4-byte offset replaced by a 2-byte
    // image number, here 1 and 2. Planes and bit count are 1 and 1, from the bitmap header, not
    // the 5 and 6 of the file's entry.
    EXPECT_EQ(r[2].data, (Bytes{0, 0, 1, 0, 2, 0, 1, 1, 2, 0, 1, 0, 1, 0, 48, 0, 0, 0, 1, 0,
                                1, 1, 2, 0, 1, 0, 1, 0, 48, 0, 0, 0, 2, 0}));
    // A cursor's image starts with its hot spot; its directory counts both masks in the height.
    EXPECT_EQ(Bytes(r[5].data.begin(), r[5].data.begin() + 6), (Bytes{5, 0, 6, 0, 40, 0}));
    // The size is 52 because the 4-byte hot spot is counted with the 48 bytes of the image, and
    // the last word is the image's number, 4.
    EXPECT_EQ(r[6].data, (Bytes{0, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 52, 0, 0, 0, 4, 0}));

    Bytes outside = icon_file(1);
    // Cut to 30 bytes further down, this file ends inside its second directory entry, since two
    // entries need 6 + 32 = 38.
    const Bytes two = icon_file(2);
    // Byte 18 is 6 for the header plus 12 into the first entry. The file is only 6 + 16 + 48 = 70
    // bytes long, so an image at 200 starts past its end.
    outside[18] = 200;  // the image's offset
    const struct {
        Bytes file;
        const char* error;
    } faults[] = {
        {icon_file(0), "m.rc:1: i.ico: the file holds no image"},
        {icon_file(1, true), "m.rc:1: i.ico: not a Windows 3.x icon file"},
        {icon_file(1, false, 64), "m.rc:1: i.ico: an image is not a Windows 3.x bitmap"},
        {Bytes(two.begin(), two.begin() + 30), "m.rc:1: i.ico: the file is truncated"},
        {outside, "m.rc:1: i.ico: an image lies outside the file"},
    };
    for (const auto& f : faults) EXPECT_EQ(error_of("I ICON i.ico", {{"i.ico", f.file}}), f.error);
}

// Renders a resource as script-like text, so an expectation can be read as statements instead of
// bytes.
std::string contents(const Resource& r) {
    return win16::describe_resource_contents(r.type, r.name.c_str(), r.data, 0);
}

TEST(ResourceScript, ReadsMenusWithEveryItemForm) {
    // The script mixes the accepted spellings: braces with BEGIN and END, keywords in lower case,
    // options with and without commas, a doubled quote inside a text, a hexadecimal id and an
    // expression as id. The 0x1A after the last END is accepted as the end of the text.
    const auto menus = compile(
        "// two menus\n"
        "main MENU PRELOAD\n"
        "{\n"
        "  POPUP \"&File\", GRAYED\n"
        "  BEGIN\n"
        "    MENUITEM \"&Open...\\tCtrl+O\", 0x3E9, CHECKED\n"
        "    MENUITEM SEPARATOR\n"
        "    /* a nested pop-up,\n"
        "       written across lines */\n"
        "    popup \"Say \"\"hi\"\"\" begin menuitem \"\\\\x\\a\" 7 INACTIVE MENUBREAK, end\n"
        "  END\n"
        "  MENUITEM \"&Help\", 65535, MENUBARBREAK, HELP\n"
        "}\n"
        "12 MENU BEGIN MENUITEM \"x\", (10+2) END\x1A");
    ASSERT_EQ(menus.size(), 2u);
    // A name is stored in upper case, while a numeric one becomes # and the number, as for the
    // second menu below.
    EXPECT_EQ(menus[0].name, "MAIN");
    EXPECT_EQ(menus[0].type, win16::RESTYPE_MENU);
    EXPECT_EQ(menus[0].flags, win16::RES_MOVEABLE | win16::RES_PURE | win16::RES_DISCARDABLE | win16::RES_PRELOAD);
    // MFT_END marks the last item of its own level, so it appears three times here: on the nested
    // pop-up, on the item inside it and on &Help. A separator is an item with no flags, id 0 and
    // an empty text, and a pop-up has id 0. The escape \a becomes the byte 8, and INACTIVE becomes
    // MFT_DISABLED.
    const std::vector<MenuTemplateItem> expected = {
        {win16::MFT_POPUP | win16::MFT_GRAYED, 0, "&File",
         {{win16::MFT_CHECKED, 1001, "&Open...\tCtrl+O", {}},
          {0, 0, "", {}},
          {win16::MFT_POPUP | win16::MFT_END, 0, "Say \"hi\"",
           {{win16::MFT_DISABLED | win16::MFT_MENUBREAK | win16::MFT_END, 7, "\\x\x08", {}}}}}},
        {win16::MFT_MENUBARBREAK | win16::MFT_HELP | win16::MFT_END, 65535, "&Help", {}},
    };
    EXPECT_EQ(win16::parse_menu_template(menus[0].data), expected);
    EXPECT_EQ(menus[1].name, "#12");
    EXPECT_EQ(win16::parse_menu_template(menus[1].data), (std::vector<MenuTemplateItem>{{win16::MFT_END, 12, "x", {}}}));
}

TEST(ResourceScript, MemoryOptionsChangeEachTypesDefaultsInOrder) {
    // Options apply from left to right to the type's default flags, 0x1030 for a menu. FIXED
    // clears both 0x0010 and 0x1000, leaving 0x0020. A later MOVEABLE brings back only 0x0010,
    // giving 0x0030, while a later DISCARDABLE sets both again. PRELOAD adds 0x0040 and IMPURE
    // removes 0x0020, so PRELOAD FIXED IMPURE goes 0x1070, 0x0060, 0x0040.
    const struct {
        const char* statement;
        std::uint16_t flags;
    } cases[] = {
        {"M MENU %", 0x1030},  // moveable, pure, discardable, not preloaded
        {"M MENU LOADONCALL MOVEABLE PURE %", 0x1030},
        {"M MENU PRELOAD %", 0x1070},
        {"M MENU IMPURE %", 0x1010},
        {"M MENU FIXED %", 0x0020},  // a fixed block cannot be discarded
        {"M MENU FIXED DISCARDABLE %", 0x1030},  // and a discardable one moves
        {"M MENU PRELOAD FIXED IMPURE %", 0x0040},
        {"M MENU fixed moveable %", 0x0030},
        {"A ACCELERATORS % ", 0x0030},
        {"R RCDATA discardable %", 0x1030},
        {"D DIALOG 0, 0, 1, 1 %", 0x1030},
    };
    for (const auto& c : cases) {
        std::string text = c.statement;
        // The % in a statement stands for a body that suits its type. Menus and accelerator tables
        // need an entry, as they are refused when empty; raw data and dialogs may be empty.
        const std::string body = text.find("MENU") != std::string::npos ? "BEGIN MENUITEM \"x\", 1 END"
                                 : text.find("ACCEL") != std::string::npos ? "BEGIN \"a\", 1 END"
                                                                            : "BEGIN END";
        text.replace(text.find('%'), 1, body);
        // at() throws if the script yields no resource, so a lost statement fails here instead of
        // reading past the end.
        EXPECT_EQ(compile(text).at(0).flags, c.flags) << c.statement;
    }
}

TEST(ResourceScript, DialogsHoldTheTemplateOfWindows31) {
    // Covers a memory option before the rectangle, a comma left after it, and styles joined with
    // |. Statements give a control's id before its rectangle, but the template stores it after.
    const auto r = compile(
        "5 DIALOG DISCARDABLE 10, 20, 100, 50,\n"
        "STYLE 0x80000000L | 0x00C00000L\n"
        "CAPTION \"Hi\"\n"
        "FONT 8, \"Helv\"\n"
        "BEGIN\n"
        "  DEFPUSHBUTTON \"OK\", 1, 5, 6, 40, 14\n"
        "  EDITTEXT 101, 5, 25, 60, 12, NOT 0x00800000L\n"
        "END\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, win16::RESTYPE_DIALOG);
    EXPECT_EQ(r[0].name, "#5");
    // The style is stored low byte first: 0x80C00000 with the 0x40 that FONT adds gives 40 00 C0
    // 80. The button's style is 0x50010001 and its class the single byte 0x80; the edit control's
    // class is 0x81. Its default 0x50810000 loses 0x00800000 through NOT, leaving 0x50010000.
    const Bytes expected = {
        0x40, 0x00, 0xC0, 0x80, 2, 10, 0, 20, 0, 100, 0, 50, 0,  // style (+DS_SETFONT), count, rect
        0, 0, 'H', 'i', 0, 8, 0, 'H', 'e', 'l', 'v', 0,           // no menu, no class, caption, font
        5, 0, 6, 0, 40, 0, 14, 0, 1, 0, 0x01, 0x00, 0x01, 0x50, 0x80, 'O', 'K', 0, 0,
        5, 0, 25, 0, 60, 0, 12, 0, 101, 0, 0x00, 0x00, 0x01, 0x50, 0x81, 0, 0,  // WS_BORDER taken away
    };
    EXPECT_EQ(r[0].data, expected);
}

TEST(ResourceScript, EachControlStatementHasItsDefaultStyle) {
    // A style in the statement is added to the control's default, so 0x20000 on an AUTORADIOBUTTON
    // gives 0x50030009. NOT takes bits away from the default as well: 0x50010000 | NOT 0x10000000
    // ends as 0x40010000. An id of -1 is shown as 65535, while a coordinate of -1 stays signed.
    // The CTEXT row checks that a comma before the next control's keyword does not make that
    // keyword a style.
    const struct {
        const char* control;
        const char* shown;
    } cases[] = {
        {"LTEXT \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, STATIC, 0x50020000, 1, 2, 3, 4"},
        {"RTEXT \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, STATIC, 0x50020002, 1, 2, 3, 4"},
        {"CTEXT \"t\", 1, 1, 2, 3, 4, LTEXT \"u\", 2, 1, 2, 3, 4", "CONTROL \"t\", 1, STATIC, 0x50020001, 1, 2, 3, 4\n"
                                                         "  CONTROL \"u\", 2, STATIC, 0x50020000, 1, 2, 3, 4"},
        {"PUSHBUTTON \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010000, 1, 2, 3, 4"},
        {"DEFPUSHBUTTON \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010001, 1, 2, 3, 4"},
        {"CHECKBOX \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010002, 1, 2, 3, 4"},
        {"AUTOCHECKBOX \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010003, 1, 2, 3, 4"},
        {"RADIOBUTTON \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010004, 1, 2, 3, 4"},
        {"STATE3 \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010005, 1, 2, 3, 4"},
        {"AUTO3STATE \"t\", 1, 1, 2, 3, 4", "CONTROL \"t\", 1, BUTTON, 0x50010006, 1, 2, 3, 4"},
        {"GROUPBOX \"t\", -1, 1, 2, 3, 4", "CONTROL \"t\", 65535, BUTTON, 0x50000007, 1, 2, 3, 4"},
        {"AUTORADIOBUTTON \"t\", 1, 1, 2, 3, 4, 0x20000L", "CONTROL \"t\", 1, BUTTON, 0x50030009, 1, 2, 3, 4"},
        {"EDITTEXT 1, 1, 2, 3, 4", "CONTROL \"\", 1, EDIT, 0x50810000, 1, 2, 3, 4"},
        {"LISTBOX 1, 1, 2, 3, 4", "CONTROL \"\", 1, LISTBOX, 0x50A00001, 1, 2, 3, 4"},
        {"COMBOBOX 1, 1, 2, 3, 4, 0x3", "CONTROL \"\", 1, COMBOBOX, 0x50010003, 1, 2, 3, 4"},
        {"SCROLLBAR 1, 1, 2, 3, 4", "CONTROL \"\", 1, SCROLLBAR, 0x50000000, 1, 2, 3, 4"},
        {"ICON \"APP\", -1, 7, 8", "CONTROL \"APP\", 65535, STATIC, 0x50000003, 7, 8, 0, 0"},
        {"ICON 3, -1, 7, 8, 0, 0", "CONTROL 3, 65535, STATIC, 0x50000003, 7, 8, 0, 0"},
        {"control \"x\", 2, \"MyClass\", 0x1, -1, 2, 3, 4", "CONTROL \"x\", 2, \"MyClass\", 0x50000001, -1, 2, 3, 4"},
        {"CONTROL \"x\", 2, button, 0x50010000 | NOT 0x10000000, 1, 2, 3, 4",
         "CONTROL \"x\", 2, BUTTON, 0x40010000, 1, 2, 3, 4"},
    };
    for (const auto& c : cases) {
        // The dialog has no STYLE statement, so the expected text also pins the default
        // 0x80880000.
        const auto r = compile(std::string("D DIALOG 0, 0, 9, 9 BEGIN ") + c.control + " END");
        EXPECT_EQ(contents(r.at(0)), "DIALOG 0, 0, 9, 9  STYLE 0x80880000\nCAPTION \"\"  MENU \"\"  CLASS \"\"\n  " +
                                         std::string(c.shown) + "\n")
            << c.control;
    }
    // CAPTION adds 0x00C00000 to the default style, turning 0x80880000 into 0x80C80000. The menu's
    // name is put in upper case like a resource name, but the class keeps its case.
    EXPECT_EQ(contents(compile("D DIALOG 0,0,1,1 MENU main CLASS \"k\" CAPTION \"c\" BEGIN END")[0]),
              "DIALOG 0, 0, 1, 1  STYLE 0x80C80000\nCAPTION \"c\"  MENU \"MAIN\"  CLASS \"k\"\n");
    // NOT also works in a dialog's own STYLE: 0x80880000 without 0x00080000 is 0x80800000. A
    // numeric menu stays a number.
    EXPECT_EQ(contents(compile("D DIALOG 0,0,1,1 MENU 7 STYLE 0x80880000L | NOT 0x00080000L BEGIN END")[0]),
              "DIALOG 0, 0, 1, 1  STYLE 0x80800000\nCAPTION \"\"  MENU 7  CLASS \"\"\n");
}

TEST(ResourceScript, StringTablesMergeIntoBlocksOf16) {
    // A string's block is its id divided by 16, plus 1: ids 1 and 2 fall in block 1 and id 17 in
    // block 2, whichever STRINGTABLE they were written in.
    const auto r = compile(
        "STRINGTABLE BEGIN 1, \"one\" 17 \"seventeen\" END\n"
        "STRINGTABLE PRELOAD { 2, \"two\\n\" }\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].type, win16::RESTYPE_STRING);
    EXPECT_EQ(r[0].name, "#1");
    // The block keeps the flags of the table that began it; PRELOAD on the second table, which
    // only adds string 2 to it, changes nothing.
    EXPECT_EQ(r[0].flags, 0x1030);
    // A block has 16 slots, each a length byte and then the characters, without a terminator. Slot
    // 0 is unused here, slots 1 and 2 hold the strings, and the 13 zeros are the empty slots 3 to
    // 15.
    Bytes block = {0, 3, 'o', 'n', 'e', 4, 't', 'w', 'o', '\n'};
    block.resize(block.size() + 13, 0);
    EXPECT_EQ(r[0].data, block);
    EXPECT_EQ(r[1].name, "#2");
    EXPECT_EQ(contents(r[1]), "17, \"seventeen\"\n");
    // Ids must be unique, and the line reported is that of the second definition.
    EXPECT_EQ(error_of("STRINGTABLE BEGIN 1, \"a\"\n1, \"b\" END"), "m.rc:2: string 1 is already defined");
}

TEST(ResourceScript, AcceleratorsRawDataAndUserTypes) {
    const auto r = compile(
        "keys ACCELERATORS BEGIN\n"
        "  \"^C\", 101\n"
        "  \"a\", 102, VIRTKEY, SHIFT, CONTROL\n"
        "  0x70, 103, VIRTKEY, ALT, NOINVERT\n"
        "  \"b\", 104, ASCII\n"
        "END\n"
        "data RCDATA BEGIN \"ab\\0\", 1, 0x10000L, END\n"
        "poem text poem.txt\n"
        "300 400 BEGIN 2 END\n",
        {{"poem.txt", {'h', 'i'}}});
    ASSERT_EQ(r.size(), 4u);
    // An entry takes five bytes: flags, key word, id word. "^C" becomes the control character 3.
    // With VIRTKEY, "a" is stored as the key code 'A', and the flags are 1 + 4 + 8 = 0x0D. The
    // third entry has 1 + 2 + 0x10 = 0x13. The last entry carries 0x80, which ends the table.
    EXPECT_EQ(r[0].data, (Bytes{0x00, 3, 0, 101, 0, 0x0D, 'A', 0, 102, 0, 0x13, 0x70, 0, 103, 0, 0x80, 'b', 0, 104, 0}));
    EXPECT_EQ(contents(r[0]), "\"^C\", 101, ASCII\n0x41, 102, VIRTKEY, SHIFT, CONTROL\n"
                              "0x70, 103, VIRTKEY, NOINVERT, ALT\n\"b\", 104, ASCII\n");
    EXPECT_EQ(r[1].type, win16::RESTYPE_RCDATA);
    // A text adds exactly its characters, so the final zero is there only because the script
    // writes \0. A plain number takes two bytes and one with L takes four, both low byte first: 3
    // + 2 + 4 bytes in all.
    EXPECT_EQ(r[1].data, (Bytes{'a', 'b', 0, 1, 0, 0, 0, 1, 0}));
    // A type given by a name has type 0 and keeps the name, in upper case, in type_name; a numeric
    // type such as 400 below is stored in type itself.
    EXPECT_EQ(r[2].type, 0);
    EXPECT_EQ(r[2].type_name, "TEXT");
    EXPECT_EQ(r[2].name, "POEM");
    EXPECT_EQ(r[2].data, (Bytes{'h', 'i'}));
    EXPECT_EQ(r[3].type, 400);
    EXPECT_EQ(r[3].data, (Bytes{2, 0}));
    EXPECT_EQ(r[3].name, "#300");
}

TEST(ResourceScript, FaultsNameTheirLine) {
    const std::string head = "M MENU\nBEGIN\n";  // lines 1 and 2
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"M\n", "m.rc:1: expected a resource type after M, found end of file"},
        {"M MENU SHARED\n", "m.rc:1: expected BEGIN, found 'SHARED'"},
        {"M MENU\nMENUITEM \"x\", 1\n", "m.rc:2: expected BEGIN, found 'MENUITEM'"},
        {"F FONT f.fon\n", "m.rc:1: resource type FONT is not supported"},
        {"M MENU BEGIN MENUITEM \"x\", 1 END\nm MENU BEGIN MENUITEM \"x\", 1 END\n",
         "m.rc:2: a MENU named M is already defined"},
        {head + "END\n", "m.rc:3: the menu has no items"},
        {head + "  MENUITEM \"&Print\", \nEND\n", "m.rc:4: expected a number, found 'END'"},
        {head + "  MENUITEM &Print, 1\nEND\n", "m.rc:3: expected the item's text, found '&'"},
        {head + "  MENUITEM \"x\", 70000\nEND\n", "m.rc:3: the item's id does not fit in 16 bits"},
        {head + "  MENUITEM \"x\", 99999999999\nEND\n", "m.rc:3: 99999999999 does not fit in 32 bits"},
        {head + "  MENUITEM \"x\", 12ab\nEND\n", "m.rc:3: '12ab' is not a number"},
        {head + "  MENUITEM \"x\", IDM_X\nEND\n", "m.rc:3: 'IDM_X' is not defined (a name needs a #define or #include)"},
        {head + "  MENUITEM \"x\", 1, BOLD\nEND\n", "m.rc:3: 'BOLD' is not a menu item option"},
        {head + "  MENUITEM \"&Print, 1\nEND\n", "m.rc:3: unterminated string"},
        {head + "  MENUITEM \"a\\qb\", 1\nEND\n", "m.rc:3: unknown escape '\\q' in a text"},
        {head + "  MENUITEM \"x\", 1\n", "m.rc:3: expected MENUITEM, POPUP or END, found end of file"},
        {head + "  POPUP \"&File\"\n  BEGIN\n  END\nEND\n", "m.rc:4: pop-up \"&File\" has no items"},
        {head + "  /* never closed\n  MENUITEM \"x\", 1\nEND\n", "m.rc:3: unterminated comment"},
        {head + "  MENUITEM \"a\\0b\", 1\nEND\n", "m.rc:3: this text cannot hold a NUL character"},
        {head + "  MENUITEM \"x\", (1\nEND\n", "m.rc:4: expected ')', found 'END'"},
        {head + "  MENUITEM \"x\", 1/0\nEND\n", "m.rc:3: division by zero"},
        {"D DIALOG 0, 0, 1\nBEGIN END\n", "m.rc:2: expected ',' and the height, found 'BEGIN'"},
        {"D DIALOG 0, 0, 1, 1\nSIZE 3\nBEGIN END\n", "m.rc:2: expected STYLE, CAPTION, MENU, CLASS, FONT or BEGIN, found 'SIZE'"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\nBUTTON \"x\", 1, 1, 1, 1, 1\nEND\n", "m.rc:3: expected a control or END, found 'BUTTON'"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\nLTEXT \"x\", 1, 1, 1, 1\nEND\n", "m.rc:4: expected ',' and the height, found 'END'"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\n", "m.rc:2: expected END, found end of file"},
        {"D DIALOG 0, 0, 1, 1\nBEGIN\nLTEXT \"x\", 1, 1, 1, 1, 1, SS_NOPREFIX\nEND\n",
         "m.rc:3: 'SS_NOPREFIX' is not defined (a name needs a #define or #include)"},
        {"A ACCELERATORS BEGIN \"ab\", 1 END\n", "m.rc:1: an accelerator's key is one character, or ^ and a letter"},
        {"A ACCELERATORS BEGIN \"a\", 1, ASCII, VIRTKEY END\n", "m.rc:1: an accelerator is ASCII or VIRTKEY, not both"},
        {"A ACCELERATORS BEGIN END\n", "m.rc:1: the accelerator table has no entries"},
        {"R RCDATA BEGIN 70000 END\n", "m.rc:1: a number of 16 bits is at most 65535 (write L for 32)"},
        {"STRINGTABLE BEGIN\n1 \"" + std::string(256, 'x') + "\"\nEND\n",
         "m.rc:2: a string of a string table holds at most 255 characters"},
        {"P TEXT\n", "m.rc:1: expected a file name, found end of file"},
        {"P TEXT nosuch.txt\n", "m.rc:1: cannot find nosuch.txt"},
        {"P TEXT ./sub/no-such.txt\n", "m.rc:1: cannot find ./sub/no-such.txt"},
        {"P TEXT ..\\sub\\nosuch.txt // a comment\n", "m.rc:1: cannot find ..\\sub\\nosuch.txt"},
        {"I ICON app.ico\n", "m.rc:1: app.ico: not a Windows 3.x icon file"},
        {"B BITMAP app.ico\n", "m.rc:1: app.ico: not a bitmap file"},
        {"X 4 BEGIN END\n", "m.rc:1: a resource type given by number is above 255 (4 is reserved)"},
        {"M MENU BEGIN MENUITEM \"x\", " + std::string(100, '(') + "1" + std::string(100, ')') + " END\n",
         "m.rc:1: expression nests too deeply"},
        {std::string("M MENU BEGIN MENUITEM \"x\", 1 \x01 END"), "m.rc:1: unexpected character 0x01"},
    };
    for (const auto& c : cases) {
        // The one file on offer has six bytes that are neither an icon nor a bitmap, so the ICON
        // and BITMAP cases fail on its content, while other file names fail in the lookup.
        EXPECT_EQ(error_of(c.text, {{"app.ico", {'X', 'Y', 0, 0, 2, 0}}}), c.error) << c.text;
    }
}

TEST(ResourceScript, RefusesPopupsNestedTooDeep) {
    // The pop-ups are never closed, so the depth limit must be noticed on the way down; otherwise
    // the message would be about the end of the file.
    std::string text = "M MENU BEGIN\n";
    for (int i = 0; i < win16::kMaxMenuDepth; ++i) text += "POPUP \"p\" BEGIN\n";
    text += "MENUITEM \"x\", 1\n";
    EXPECT_EQ(error_of(text), "m.rc:" + std::to_string(win16::kMaxMenuDepth + 2) +
                                  ": pop-ups nest deeper than " + std::to_string(win16::kMaxMenuDepth) + " levels");
}

}  // namespace
}  // namespace modc
