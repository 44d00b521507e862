// Menu templates: what encode writes parse reads back, and bytes that are cut short or malformed
// are refused rather than read past.
#include "menu_template.h"

#include <gtest/gtest.h>

namespace win16 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// With no flags and no children this is a plain item. A call with an empty text and id 0, as in
// command("", 0), gives a separator, which encodes as flags, a zero id and a lone NUL.
MenuTemplateItem command(std::string text, std::uint16_t id, std::uint16_t flags = 0) {
    return {flags, id, std::move(text), {}};
}

// Adds MFT_POPUP itself, so callers pass just the extra flags. The id stays 0 because the template
// bytes hold none for a pop-up. The cast is needed since | yields an int, which a braced
// initializer will not narrow.
MenuTemplateItem popup(std::string text, std::vector<MenuTemplateItem> children, std::uint16_t flags = 0) {
    return {static_cast<std::uint16_t>(flags | MFT_POPUP), 0, std::move(text), std::move(children)};
}

// A menu bar with a nested pop-up, a separator, every flag, a text with a tab, and MFT_END on the
// last item of each level, as parse reports it.
std::vector<MenuTemplateItem> rich_menu() {
    return {
        popup("&File", {command("&Open\tCtrl+O", 1001, MFT_CHECKED), command("", 0),
                        popup("&Recent", {command("a", 7, MFT_GRAYED | MFT_END)}),
                        command("E&xit", 0xFFFF, MFT_DISABLED | MFT_MENUBREAK | MFT_MENUBARBREAK | MFT_END)}),
        command("&Help", 2, MFT_HELP | MFT_END),
    };
}

TEST(MenuTemplate, RoundTrips) {
    const std::vector<MenuTemplateItem> menu = rich_menu();
    const Bytes bytes = encode_menu_template(menu);
    const auto parsed = parse_menu_template(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, menu);
    // Encoding the parsed items again must give the same bytes, so a field lost on both ways
    // cannot hide behind equal items.
    EXPECT_EQ(encode_menu_template(*parsed), bytes);
}

TEST(MenuTemplate, EncodesHeaderAndItemsInOrder) {
    // Words are stored low byte first, so id 0x0201 becomes 01 02. No call here passes MFT_END:
    // the encoder adds it, turning the pop-up's 0x10 into 0x90.
    const Bytes expected = {0, 0, 0, 0,                       // version 0, header size 0
                            0x90, 0x00, 'F', 0,               // pop-up, last of the bar: no id
                            0x08, 0x00, 0x01, 0x02, 'a', 0,   // checked, id 0x0201
                            0x80, 0x00, 0x00, 0x00, 0};       // separator, last of the pop-up
    EXPECT_EQ(encode_menu_template({popup("F", {command("a", 0x0201, MFT_CHECKED), command("", 0)})}), expected);
}

TEST(MenuTemplate, EncodeSetsEndOnTheLastItemOfEachLevelOnly) {
    // The input carries MFT_END in the wrong places: on "F" and "a", which are followed by a
    // sibling, and not on "b" and "c", which come last. Encoding must go by position and ignore
    // what the caller set.
    const auto encoded = encode_menu_template(
        {popup("F", {command("a", 1, MFT_END), command("b", 2)}, MFT_END), command("c", 3)});
    const auto parsed = parse_menu_template(encoded);
    ASSERT_TRUE(parsed);
    // Fatal on failure, because the lines below index both items.
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].flags, MFT_POPUP);
    EXPECT_EQ((*parsed)[0].children[0].flags, 0);
    EXPECT_EQ((*parsed)[0].children[1].flags, MFT_END);
    EXPECT_EQ((*parsed)[1].flags, MFT_END);
}

TEST(MenuTemplate, RefusesEveryTruncation) {
    const Bytes bytes = encode_menu_template(rich_menu());
    // Stops one byte before the full length, which RoundTrips shows to be accepted.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(parse_menu_template(std::span(bytes.data(), size))) << "cut to " << size << " bytes";
    }
}

TEST(MenuTemplate, SkipsTheBytesTheHeaderSizeGives) {
    // The second word, 2, is the header size, so AA BB is passed over and the item starts at
    // offset 6: flags 0x0080, id 5, "x".
    const Bytes bytes = {0, 0, 2, 0, 0xAA, 0xBB, 0x80, 0, 5, 0, 'x', 0};
    const auto parsed = parse_menu_template(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, std::vector{command("x", 5, MFT_END)});
}

// Depth counts the bar itself: nested(1) is a lone command, nested(3) is that command inside two
// pop-ups.
Bytes nested(int depth) {
    std::vector<MenuTemplateItem> level = {command("x", 1, MFT_END)};
    // popup takes its children by value, so level is copied before the assignment replaces it.
    for (int i = 1; i < depth; ++i) level = {popup("p", level, MFT_END)};
    return encode_menu_template(level);
}

TEST(MenuTemplate, AcceptsNestingUpToTheLimit) {
    EXPECT_TRUE(parse_menu_template(nested(kMaxMenuDepth)));
    EXPECT_FALSE(parse_menu_template(nested(kMaxMenuDepth + 1)));
}

TEST(MenuTemplate, RefusesMalformedBytes) {
    // Most cases vary one sound template, the item 80 00 01 00 'a' 00 after a zero header, in a
    // single place, so a refusal points at that rule. The what text names the case when a check
    // fails.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"version 1", {1, 0, 0, 0, 0x80, 0, 1, 0, 'a', 0}},
        {"header larger than the data", {0, 0, 9, 0, 0x80, 0, 1, 0, 'a', 0}},
        {"no items", {0, 0, 0, 0}},
        {"unknown flag bit", {0, 0, 0, 0, 0x80, 0x01, 1, 0, 'a', 0}},
        {"bitmap item", {0, 0, 0, 0, 0x84, 0x00, 1, 0, 'a', 0}},
        {"text without NUL", {0, 0, 0, 0, 0x80, 0, 1, 0, 'a', 'b'}},
        {"level without MF_END", {0, 0, 0, 0, 0x00, 0, 1, 0, 'a', 0}},
        {"pop-up without items", {0, 0, 0, 0, 0x90, 0, 'F', 0}},
        {"bytes after the last item", {0, 0, 0, 0, 0x80, 0, 1, 0, 'a', 0, 0}},
    };
    for (const auto& c : cases) EXPECT_FALSE(parse_menu_template(c.bytes)) << c.what;
}

}  // namespace
}  // namespace win16
