// MENU: POPUP and MENUITEM to any depth the template allows, as a Windows 3.1 menu template.
#include "menu_template.h"
#include "rc_readers.h"

namespace modc {
namespace {

// Reads options until a token that is not a word, such as BEGIN or END, or until the next MENUITEM
// or POPUP. Repeated options do no harm, as their bits are ORed.
std::uint16_t item_options(TokenCursor& in) {
    unsigned flags = 0;
    for (;;) {
        in.take_if(Kind::comma);  // the options may be separated by commas, or not
        if (in.peek().kind != Kind::word) break;
        const std::string word = upper(in.peek().text);
        if (word == "GRAYED") flags |= win16::MFT_GRAYED;
        else if (word == "INACTIVE") flags |= win16::MFT_DISABLED;
        else if (word == "CHECKED") flags |= win16::MFT_CHECKED;
        else if (word == "MENUBREAK") flags |= win16::MFT_MENUBREAK;
        else if (word == "MENUBARBREAK") flags |= win16::MFT_MENUBARBREAK;
        else if (word == "HELP") flags |= win16::MFT_HELP;
        else if (word == "MENUITEM" || word == "POPUP") break;
        else in.fail(in.peek(), "'" + in.peek().text + "' is not a menu item option");
        // Taken only once recognised, so a MENUITEM or POPUP that ends the list is still there for
        // read_items.
        in.take();
    }
    return static_cast<std::uint16_t>(flags);
}

// The items up to the END that closes this level, which the caller's BEGIN opened.
std::vector<win16::MenuTemplateItem> read_items(TokenCursor& in, int depth) {
    // The outermost level is 1. Checking on entry also bounds the recursion, however deep the
    // source nests.
    if (depth > win16::kMaxMenuDepth) {
        in.fail(in.peek(), "pop-ups nest deeper than " + std::to_string(win16::kMaxMenuDepth) + " levels");
    }
    std::vector<win16::MenuTemplateItem> items;
    while (in.peek().kind != Kind::end) {
        const Token& t = in.take();
        // End of file becomes "" and fails below, so a missing END cannot keep the loop running.
        const std::string word = t.kind == Kind::word ? upper(t.text) : "";
        win16::MenuTemplateItem item;
        if (word == "MENUITEM") {
            // A separator stays a default item and takes no id or options; a comma after it is
            // reported as an unexpected token.
            if (in.at_word("SEPARATOR")) {
                in.take();
            } else {
                item.text = text_without_nul(in, in.expect(Kind::string, "the item's text"));
                in.take_if(Kind::comma);  // the period's compiler let a missing comma pass
                item.id = in.word_expression("the item's id");
                item.flags = item_options(in);
            }
        } else if (word == "POPUP") {
            item.text = text_without_nul(in, in.expect(Kind::string, "the pop-up's text"));
            item.flags = static_cast<std::uint16_t>(item_options(in) | win16::MFT_POPUP);
            // Kept so that an empty pop-up is reported at its BEGIN.
            const Token& open = in.expect(Kind::begin, "BEGIN");
            item.children = read_items(in, depth + 1);
            if (item.children.empty()) in.fail(open, "pop-up \"" + item.text + "\" has no items");
        } else {
            in.fail(t, "expected MENUITEM, POPUP or END, found " + TokenCursor::shown(t));
        }
        items.push_back(std::move(item));
    }
    const Token& close = in.take();
    // Only the outermost level is checked here; for a nested one the caller reports the error, as
    // it knows the pop-up's text.
    if (items.empty() && depth == 1) in.fail(close, "the menu has no items");
    return items;
}

}  // namespace

// Template strings end at their first NUL, so one inside the text would cut it short and make the
// rest read as the next field. The dialog reader relies on this check too.
std::string text_without_nul(TokenCursor& in, const Token& t) {
    if (t.text.find('\0') != std::string::npos) in.fail(t, "this text cannot hold a NUL character");
    return t.text;
}

Bytes read_menu(TokenCursor& in) {
    in.expect(Kind::begin, "BEGIN");
    // read_items takes the END matching this BEGIN, leaving the cursor just past the menu.
    return win16::encode_menu_template(read_items(in, 1));
}

}  // namespace modc
