// What every control class shares: notifications to the parent, creation and registration.
#include "control.h"

#include "button.h"
#include "edit.h"
#include "combobox.h"
#include "list_messages.h"
#include "listbox.h"
#include "static_control.h"

#include <string>

namespace win16 {

void Control::notify(Window* w, WORD code) {
    if (w->parent) send_message(w->parent, WM_COMMAND, w->id, MAKELPARAM(w->handle.value, code));
}

void register_control_classes(ClassRegistry& classes) {
    classes.add_system("BUTTON", 0, control_proc<Button>, nullptr);
    classes.add_system("STATIC", 0, control_proc<StaticControl>, nullptr);
    classes.add_system("EDIT", CS_DBLCLKS, control_proc<Edit>, nullptr);
    classes.add_system("LISTBOX", CS_DBLCLKS, control_proc<ListBox>, nullptr);
    classes.add_system("COMBOBOX", CS_DBLCLKS, control_proc<ComboBox>, nullptr);
    register_list_messages();
}

Window* add_control(Window* parent, const char* cls, std::string_view text, DWORD style, const Box& box, WORD id) {
    std::string t(text);
    CreateParams p{cls, t.c_str(), DWORD(style | WS_CHILD | WS_VISIBLE), box.left, box.top, box.width(), box.height()};
    p.parent = parent;
    p.menu = HMENU(id);
    return create_window(p);
}

}  // namespace win16
