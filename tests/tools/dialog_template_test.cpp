// Dialog templates: what the resource compiler writes for a DIALOG the session reads back field
// by field, and bytes that end early or are malformed are refused, never read past.
#include "dialog_template.h"

#include <gtest/gtest.h>

#include "resource_script.h"

namespace win16 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Compiles a script that must yield exactly one resource and returns its raw bytes. The reader
// callback answers with no bytes, which suits scripts that name no outside file.
Bytes compiled_dialog(const std::string& rc) {
    modc::ResourceBuilder builder([](const std::string&, const std::string&, int) { return Bytes{}; });
    builder.add_script(rc, "d.rc");
    const auto resources = builder.finish();
    EXPECT_EQ(resources.size(), 1u);
    // The count check above records a failure but does not stop the function, so an empty list
    // must be handled before indexing.
    return resources.empty() ? Bytes{} : resources[0].data;
}

TEST(DialogTemplate, ReadsWhatTheResourceCompilerWrites) {
    const Bytes bytes = compiled_dialog(
        "Choices DIALOG 10, 20, 180, 90\n"
        "STYLE 0x80C80080\n"  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
        "CAPTION \"Colours\"\n"
        "MENU 7\n"
        "CLASS \"Chooser\"\n"
        "FONT 8, \"Helv\"\n"
        "BEGIN\n"
        "  LTEXT \"&Name:\", -1, 4, 6, 40, 8\n"
        "  ICON 3, 12, 150, 4\n"
        "  DEFPUSHBUTTON \"OK\", 1, 60, 70, 40, 14\n"
        "  CONTROL \"Dial\", 300, \"Knob\", 0x1, 100, 30, 20, 20\n"
        "END\n");
    const auto d = parse_dialog_template(bytes);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->style, 0x80C800C0u);  // DS_SETFONT added for FONT
    EXPECT_EQ((std::array<int, 4>{d->x, d->y, d->cx, d->cy}), (std::array<int, 4>{10, 20, 180, 90}));
    EXPECT_EQ(d->menu, (TemplateName{"", 7}));
    EXPECT_EQ(d->class_name, (TemplateName{"Chooser", {}}));
    EXPECT_EQ(d->caption, "Colours");
    EXPECT_EQ(d->point_size, 8);
    EXPECT_EQ(d->face, "Helv");
    ASSERT_EQ(d->items.size(), 4u);

    const DialogItemTemplate& label = d->items[0];
    EXPECT_EQ((std::array<int, 4>{label.x, label.y, label.cx, label.cy}), (std::array<int, 4>{4, 6, 40, 8}));
    // The script's -1 comes back as an unsigned 16-bit value.
    EXPECT_EQ(label.id, 0xFFFF);
    EXPECT_EQ(label.style, 0x50020000u);  // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT
    // A predefined class is stored as a one-byte code, and the parser fills in the matching name
    // too. A class named in the script, like "Knob" below, has code 0 and just the name.
    EXPECT_EQ(label.class_code, 0x82);
    EXPECT_EQ(label.class_name, "STATIC");
    EXPECT_EQ(label.text, (TemplateName{"&Name:", {}}));
    EXPECT_TRUE(label.extra.empty());

    EXPECT_EQ(d->items[1].text, (TemplateName{"", 3}));  // an icon named by number
    EXPECT_EQ(d->items[2].class_name, "BUTTON");
    EXPECT_EQ(d->items[2].style & 0xFFFF, 1u);  // BS_DEFPUSHBUTTON
    EXPECT_EQ(d->items[3].class_code, 0);
    EXPECT_EQ(d->items[3].class_name, "Knob");
    EXPECT_EQ(d->items[3].id, 300);

    // Encoding the parsed result must give the compiler's bytes exactly, which also covers fields
    // not compared above.
    EXPECT_EQ(encode_dialog_template(*d), bytes);
}

// A template without a font, with creation data for an item and a negative position.
DialogTemplate small_dialog() {
    DialogTemplate d;
    d.style = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU
    d.x = -4;
    d.cx = 100;
    d.cy = 40;
    d.caption = "x";
    DialogItemTemplate item;
    item.cx = 30;
    item.cy = 10;
    item.id = 1;
    item.style = 0x50010000;
    // Code and name are both set because the parser returns both; leaving out the name would make
    // the round trip compare unequal.
    item.class_code = 0x80;
    item.class_name = "BUTTON";
    item.text.text = "OK";
    // These bytes end the encoded template, and MalformedItemsAreRefused counts its offsets back
    // from them.
    item.extra = {1, 2, 3};
    d.items.push_back(item);
    return d;
}

TEST(DialogTemplate, RoundTripsAndAllowsBytesAfterTheLastItem) {
    const DialogTemplate d = small_dialog();
    Bytes bytes = encode_dialog_template(d);
    EXPECT_EQ(parse_dialog_template(bytes), d);
    // The item count in the header decides where parsing ends, not the size of the buffer, so
    // trailing bytes must not change the result.
    bytes.insert(bytes.end(), 16, 0xCC);  // the rest of a global block
    EXPECT_EQ(parse_dialog_template(bytes), d);
}

TEST(DialogTemplate, EveryTemplateCutShortIsRefused) {
    DialogTemplate with_font = small_dialog();
    // The 0x40 bit is DS_SETFONT, which says that a point size and face name follow in the header.
    // This variant adds those fields, and a menu given by number, to the places where a cut can
    // fall.
    with_font.style |= 0x40;
    with_font.point_size = 8;
    with_font.face = "Helv";
    with_font.menu.ordinal = 2;
    for (const DialogTemplate& d : {small_dialog(), with_font}) {
        const Bytes bytes = encode_dialog_template(d);
        // Tries every proper prefix, from no bytes to one short of the whole; the full length is
        // left out because it parses.
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(parse_dialog_template(std::span(bytes.data(), n))) << "cut at " << n;
    }
}

TEST(DialogTemplate, MalformedItemsAreRefused) {
    const Bytes good = encode_dialog_template(small_dialog());
    // Counted back from the end: 3 bytes of creation data, their count, "OK" with its NUL, then
    // the class byte, so it lies 8 before the end and the count 4 before it. The assertion below
    // catches a change to small_dialog() that moves it.
    const std::size_t class_at = good.size() - 3 /*"OK"*/ - 1 /*count*/ - 3 /*extra*/ - 1;
    ASSERT_EQ(good[class_at], 0x80);
    // Each case overwrites one byte. Offset 4 is the item count, right after the 4-byte style: 2
    // is claimed where one item exists. Likewise the last case claims 4 bytes of creation data
    // where 3 remain.
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    } cases[] = {
        {"a class byte past the predefined ones", class_at, 0x86},
        {"an empty class name", class_at, 0x00},
        {"more items than there are", 4, 2},
        {"more creation data than there is", good.size() - 4, 4},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one fault from hiding another.
        Bytes bad = good;
        bad[c.at] = c.value;
        EXPECT_FALSE(parse_dialog_template(bad)) << c.what;
    }
    // 0x85 is the last predefined code, which is why 0x86 is refused above; 0x7F lies just below
    // the first, 0x80.
    EXPECT_STREQ(predefined_class_name(0x85), "COMBOBOX");
    EXPECT_EQ(predefined_class_name(0x7F), nullptr);
}

}  // namespace
}  // namespace win16
