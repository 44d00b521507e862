// The Windows 3.1 dialog template: the binary form in which a DIALOG resource (or the block a
// program hands DialogBoxIndirect) describes a dialog box and its controls. The build tool
// writes it; USER reads it here, every read checked against the end of the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace win16 {

// A menu, class or text that a template gives either as a string or as a number (0xFF and a
// word): the menu of a dialog, an icon control's icon.
struct TemplateName {
    std::string text;
    std::optional<std::uint16_t> ordinal;

    bool empty() const { return text.empty() && !ordinal; }
    friend bool operator==(const TemplateName&, const TemplateName&) = default;
};

// The first byte of an item's class, 0x80 to 0x85, names one of the predefined classes.
inline constexpr std::uint8_t kFirstPredefinedClass = 0x80;
inline constexpr std::uint8_t kLastPredefinedClass = 0x85;
// The name of a predefined class byte ("BUTTON" for 0x80 ... "COMBOBOX" for 0x85), or null.
const char* predefined_class_name(std::uint8_t code);

struct DialogItemTemplate {
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units, in the dialog's client area
    std::uint16_t id = 0;
    std::uint32_t style = 0;
    std::uint8_t class_code = 0;     // 0x80 to 0x85 for a predefined class, else 0
    std::string class_name;          // a predefined class by its name too
    TemplateName text;
    std::vector<std::uint8_t> extra;  // creation data for the control, as stored after its count

    friend bool operator==(const DialogItemTemplate&, const DialogItemTemplate&) = default;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units; the client area of the dialog
    TemplateName menu;
    TemplateName class_name;  // empty: the system's dialog class
    std::string caption;
    std::uint16_t point_size = 0;  // with DS_SETFONT
    std::string face;
    std::vector<DialogItemTemplate> items;

    friend bool operator==(const DialogTemplate&, const DialogTemplate&) = default;
};

// The dialog that the bytes describe, or nothing when they end before the last item does or are
// malformed (a string without its NUL, a class byte past the predefined ones, an empty class
// name). Bytes after the last item are allowed: a template in a global block may be followed by
// the rest of the block.
std::optional<DialogTemplate> parse_dialog_template(std::span<const std::uint8_t> bytes);

// The bytes of a template; parse_dialog_template reads them back as they were. Texts must hold no
// NUL; at most 255 items.
std::vector<std::uint8_t> encode_dialog_template(const DialogTemplate& dialog);

}  // namespace win16
