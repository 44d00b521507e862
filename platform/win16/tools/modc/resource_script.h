// Reading a resource script (.rc). The programs of this session carry menus only, so MENU is the
// one resource type read; anything else is an error rather than something silently dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "menu_template.h"

namespace modc {

struct MenuResource {
    std::string name;     // upper case, as stored
    std::uint16_t flags;  // win16::ResourceFlags
    std::vector<win16::MenuTemplateItem> items;  // MFT_END already set on each level's last item
};

// Throws InputError naming `file` and the line at fault.
std::vector<MenuResource> parse_resource_script(std::string_view text, const std::string& file);

}  // namespace modc
