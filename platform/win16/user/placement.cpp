// Default places and sizes of windows, their WM_GETMINMAXINFO limits, and the first show state.
#include "placement.h"

#include "far_pointers.h"
#include "kernel.h"
#include "screen.h"
#include "user.h"

namespace win16 {

namespace {

int next_cascade_slot = 0;  // of the session, as in Windows: every program's windows cascade together

}  // namespace

Box default_placement(int x, int y, int cx, int cy) {
    Box screen = Screen::get().box();
    const int step = system_metric(SM_CYCAPTION);
    const int icon_area_top = screen.height() - system_metric(SM_CYICONSPACING);
    if (x == CW_USEDEFAULT) {
        int at = next_cascade_slot * step;
        if (at > screen.width() / 4 || at > icon_area_top / 4) next_cascade_slot = 0, at = 0;
        ++next_cascade_slot;
        x = y = at;
    }
    if (cx == CW_USEDEFAULT) {
        cx = std::max(screen.width() - x, 0);
        cy = std::max(icon_area_top - y, 0);
    }
    return {x, y, x + cx, y + cy};
}

MINMAXINFO min_max_info(Window* w) {
    Box screen = Screen::get().box();
    int f = look::frame_width(frame_style(w));
    MINMAXINFO mmi{};
    mmi.ptMaxSize = {short(screen.width() + 2 * f), short(screen.height() + 2 * f)};
    mmi.ptMaxPosition = {short(-f), short(-f)};
    mmi.ptMinTrackSize = {short(system_metric(SM_CXMINTRACK)), short(system_metric(SM_CYMINTRACK))};
    mmi.ptMaxTrackSize = {short(screen.width() + 8), short(screen.height() + 8)};
    // The procedure writes into the record itself, at the address it is given.
    ScopedFarPointer far(&mmi, sizeof mmi);
    send_message(w, WM_GETMINMAXINFO, 0, far.lparam());
    return mmi;
}

int show_command(Window* w, int cmd) {
    if (!w->shows_as_started || cmd == SW_HIDE) return cmd;
    w->shows_as_started = false;
    Task* task = Kernel::get().find_task(w->task);
    return task ? task->show : cmd;
}

}  // namespace win16
