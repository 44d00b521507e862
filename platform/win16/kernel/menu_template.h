// The Windows 3.1 menu template: the binary form in which a MENU resource is carried. The build
// tool writes it, USER reads it back to build a menu, and --describe shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace win16 {

// Item flags as a menu template stores them.
enum MenuTemplateFlags : std::uint16_t {
    MFT_GRAYED = 0x0001,
    MFT_DISABLED = 0x0002,
    MFT_CHECKED = 0x0008,
    MFT_POPUP = 0x0010,
    MFT_MENUBARBREAK = 0x0020,
    MFT_MENUBREAK = 0x0040,
    MFT_END = 0x0080,   // last item of its level
    MFT_HELP = 0x4000,
};

// Every bit a template item may carry; any other bit makes the template malformed.
inline constexpr std::uint16_t kMenuTemplateFlagMask = MFT_GRAYED | MFT_DISABLED | MFT_CHECKED |
                                                       MFT_POPUP | MFT_MENUBARBREAK |
                                                       MFT_MENUBREAK | MFT_END | MFT_HELP;

// Pop-ups nest no deeper than this; a deeper template is refused rather than walked, so that a
// corrupt resource cannot exhaust the stack.
inline constexpr int kMaxMenuDepth = 8;

struct MenuTemplateItem {
    std::uint16_t flags = 0;  // as stored, MFT_END included
    std::uint16_t id = 0;     // command id; 0 for a pop-up (which stores none) and a separator
    std::string text;         // without the NUL
    std::vector<MenuTemplateItem> children;  // the pop-up's items

    bool is_popup() const { return (flags & MFT_POPUP) != 0; }
    friend bool operator==(const MenuTemplateItem&, const MenuTemplateItem&) = default;
};

// The items of a template (header version 0), or nothing when the bytes are truncated or
// malformed: another version, an unknown flag, a text without its NUL, a pop-up without items,
// a level without MFT_END, nesting deeper than kMaxMenuDepth, or (when the bytes are to be the
// `whole` template, as a resource is) bytes after the last item.
std::optional<std::vector<MenuTemplateItem>> parse_menu_template(std::span<const std::uint8_t> bytes, bool whole = true);

// The template of the given items, with header version 0 and header size 0. MFT_END is set on
// the last item of each level and cleared elsewhere; pop-ups store no id. The items must form a
// valid menu (every pop-up has children, texts hold no NUL), which parse_menu_template accepts.
std::vector<std::uint8_t> encode_menu_template(const std::vector<MenuTemplateItem>& items);

}  // namespace win16
