// USER's list of the windows that may need painting.
#include "paint_needs.h"

#include "window.h"

#include <algorithm>

namespace win16 {

std::vector<Window*>& windows_that_may_need_paint() {
    static auto* list = new std::vector<Window*>;  // kept to the end: windows leave it as they go
    return *list;
}

void may_need_paint(Window* w) {
    if (w->paint_listed) return;
    w->paint_listed = true;
    windows_that_may_need_paint().push_back(w);
}

void paint_list_forget(Window* w) {
    if (!w->paint_listed) return;
    w->paint_listed = false;
    std::erase(windows_that_may_need_paint(), w);
}

}  // namespace win16
