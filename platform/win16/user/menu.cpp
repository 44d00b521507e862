// Menus as data: built from templates, destroyed with their pop-ups, and the system menu.
#include "menu.h"

#include "kernel.h"
#include "menu_template.h"
#include "user.h"

#include <memory>

namespace win16 {

namespace {

// Makes and frees menu trees whose nodes live in User's menu table; the pointers passed around
// here do not own them. Template bytes are parsed into items, and build turns each level into a
// registered Menu, recursing for pop-ups. destroy_menu walks the same tree to free it, while
// system_menu keeps one shared menu that is made on first use.
Menu* new_menu() {
    auto m = std::make_unique<Menu>();
    Menu* p = m.get();
    p->handle = HMENU(User::get().menus.add(std::move(m)));
    return p;
}

Menu* build(const std::vector<MenuTemplateItem>& items) {
    Menu* menu = new_menu();
    for (const MenuTemplateItem& t : items) {
        MenuItem item;
        // MF_END marks the last item of a template level and is no state of the item.
        item.flags = t.flags & ~UINT(MF_END);
        item.id = t.id;
        item.text = t.text;
        if (t.flags & MF_POPUP) item.popup = build(t.children);
        // A plain item with id 0 and no text is how a template writes a separator.
        if (!(t.flags & MF_POPUP) && t.id == 0 && t.text.empty()) item.flags |= MF_SEPARATOR;
        menu->items.push_back(std::move(item));
    }
    return menu;
}

}  // namespace

Menu* load_menu(const ModuleDescriptor& module, const char* name, WORD id) {
    const ResourceEntry* r = nullptr;
    if (name) {
        r = find_resource(module, RESTYPE_MENU, name);
    } else {
        // Numbered resources are looked up by name too: id 5 becomes "#5".
        std::string numbered = "#" + std::to_string(id);
        r = find_resource(module, RESTYPE_MENU, numbered.c_str());
    }
    if (!r) return nullptr;
    return menu_from_template(std::span<const std::uint8_t>(r->data, r->size));
}

Menu* menu_from_template(std::span<const std::uint8_t> bytes, bool whole) {
    auto items = parse_menu_template(bytes, whole);
    return items ? build(*items) : nullptr;
}

void destroy_menu(Menu* menu) {
    if (!menu) return;
    // Pop-ups go first, as the items that point to them go with the menu.
    for (MenuItem& i : menu->items) destroy_menu(i.popup);
    User::get().menus.remove(menu->handle.value);
}

Menu* system_menu_of(const Window* w) { return w && w->own_system_menu ? w->own_system_menu : system_menu(); }

Menu* system_menu() {
    static Menu* sys = nullptr;
    if (!sys) {
        sys = new_menu();
        auto add = [&](const char* text, WORD id) { sys->items.push_back({0, id, text, nullptr}); };
        add("&Restore", SC_RESTORE);
        add("&Move", SC_MOVE);
        add("&Size", SC_SIZE);
        add("Mi&nimize", SC_MINIMIZE);
        add("Ma&ximize", SC_MAXIMIZE);
        sys->items.push_back({MF_SEPARATOR, 0, "", nullptr});
        add("&Close\tAlt+F4", SC_CLOSE);
        sys->items.push_back({MF_SEPARATOR, 0, "", nullptr});
        add("S&witch To...\tCtrl+Esc", SC_TASKLIST);
    }
    return sys;
}

std::vector<std::string> menu_bar_texts(const Menu* menu) {
    std::vector<std::string> out;
    for (const MenuItem& i : menu->items) out.push_back(i.text);
    return out;
}

}  // namespace win16
