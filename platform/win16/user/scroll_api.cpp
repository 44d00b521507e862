// The scroll-bar functions of windows.h (SetScrollPos, SetScrollRange, their Get twins,
// ShowScrollBar, EnableScrollBar) for a window's own bars and scrollbar controls, and
// ScrollWindow.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "scroll_bars.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>

using namespace win16;

namespace {

constexpr fmt::Name kBars[] = {{SB_HORZ, "SB_HORZ"}, {SB_VERT, "SB_VERT"}, {SB_CTL, "SB_CTL"}, {SB_BOTH, "SB_BOTH"}};
constexpr fmt::Name kArrows[] = {{ESB_ENABLE_BOTH, "ESB_ENABLE_BOTH"}, {ESB_DISABLE_BOTH, "ESB_DISABLE_BOTH"},
                                 {ESB_DISABLE_LTUP, "ESB_DISABLE_LTUP"}, {ESB_DISABLE_RTDN, "ESB_DISABLE_RTDN"}};

std::string bar_name(int bar) { return fmt::named(std::uint32_t(bar), kBars); }

// The bar of a window, or null for a bad handle or a bar it cannot have.
ScrollBar* bar_of(HWND hwnd, int bar) { return scroll_bar_of(User::get().window(hwnd), bar); }

bool shown(const Window* w, int bar) {
    if (bar == SB_CTL) return true;
    return (w->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

}  // namespace

int WINAPI SetScrollPos(HWND hwnd, int fnBar, int nPos, BOOL fRedraw) {
    ApiCall call("SetScrollPos", [&] {
        return fmt::handle(hwnd) + ", " + bar_name(fnBar) + ", " + fmt::integer(nPos) + ", " + fmt::integer(fRedraw);
    });
    ScrollBar* sb = bar_of(hwnd, fnBar);
    if (call.failing() || !sb) return call.returns(0, "0");
    int old = sb->pos;
    sb->pos = std::clamp(nPos, sb->min, std::max(sb->min, sb->max));
    if (fRedraw && sb->pos != old) repaint_scroll_bar(User::get().window(hwnd), fnBar);
    return call.returns(old, fmt::integer(old));
}

int WINAPI GetScrollPos(HWND hwnd, int fnBar) {
    ApiCall call("GetScrollPos", [&] { return fmt::handle(hwnd) + ", " + bar_name(fnBar); });
    ScrollBar* sb = bar_of(hwnd, fnBar);
    if (call.failing() || !sb) return call.returns(0, "0");
    return call.returns(sb->pos, fmt::integer(sb->pos));
}

// An empty range hides a window's bar, any other shows it; the position is kept inside it.
void WINAPI SetScrollRange(HWND hwnd, int fnBar, int nMinPos, int nMaxPos, BOOL fRedraw) {
    ApiCall call("SetScrollRange", [&] {
        return fmt::handle(hwnd) + ", " + bar_name(fnBar) + ", " + fmt::integer(nMinPos) + ", " + fmt::integer(nMaxPos) +
               ", " + fmt::integer(fRedraw);
    });
    Window* w = User::get().window(hwnd);
    ScrollBar* sb = bar_of(hwnd, fnBar);
    // The range may span at most 32767 (MAXSHORT), as in Windows.
    if (call.failing() || !sb || nMaxPos < nMinPos || long(nMaxPos) - nMinPos > 32767) return call.done();
    sb->min = nMinPos;
    sb->max = nMaxPos;
    sb->pos = std::clamp(sb->pos, sb->min, sb->max);
    if (fnBar != SB_CTL) show_window_scroll_bar(w, fnBar == SB_VERT, nMinPos != nMaxPos);
    if (fRedraw && (w = User::get().window(hwnd))) repaint_scroll_bar(w, fnBar);
    call.done();
}

void WINAPI GetScrollRange(HWND hwnd, int fnBar, int FAR* lpnMinPos, int FAR* lpnMaxPos) {
    ApiCall call("GetScrollRange", [&] { return fmt::handle(hwnd) + ", " + bar_name(fnBar) + ", &min, &max"; });
    Window* w = User::get().window(hwnd);
    ScrollBar* sb = bar_of(hwnd, fnBar);
    if (!writable(lpnMinPos, sizeof *lpnMinPos) || !writable(lpnMaxPos, sizeof *lpnMaxPos)) return call.done();
    // A window without that bar answers an empty range.
    int lo = 0, hi = 0;
    if (!call.failing() && sb && shown(w, fnBar)) lo = sb->min, hi = sb->max;
    *lpnMinPos = lo;
    *lpnMaxPos = hi;
    call.done(fmt::integer(lo) + ", " + fmt::integer(hi));
}

void WINAPI ShowScrollBar(HWND hwnd, int fnBar, BOOL fShow) {
    ApiCall call("ShowScrollBar", [&] { return fmt::handle(hwnd) + ", " + bar_name(fnBar) + ", " + fmt::integer(fShow); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.done();
    if (fnBar == SB_CTL) {
        if (scroll_bar_of(w, SB_CTL)) show_window(w, fShow ? SW_SHOWNA : SW_HIDE);
    } else if (fnBar == SB_VERT || fnBar == SB_HORZ || fnBar == SB_BOTH) {
        if (fnBar != SB_HORZ) show_window_scroll_bar(w, true, fShow != 0);
        if (fnBar != SB_VERT && (w = User::get().window(hwnd))) show_window_scroll_bar(w, false, fShow != 0);
    }
    call.done();
}

// TRUE when an arrow changed; FALSE for a bar already so, or a bad handle or bar.
BOOL WINAPI EnableScrollBar(HWND hwnd, int fnSBFlags, UINT fuArrowFlags) {
    ApiCall call("EnableScrollBar", [&] {
        return fmt::handle(hwnd) + ", " + bar_name(fnSBFlags) + ", " + fmt::named(fuArrowFlags, kArrows);
    });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w || fuArrowFlags > ESB_DISABLE_BOTH) return call.returns<BOOL>(FALSE, "0");
    bool changed = false;
    for (int bar : {SB_HORZ, SB_VERT, SB_CTL}) {
        if (!(fnSBFlags == bar || (fnSBFlags == SB_BOTH && bar != SB_CTL))) continue;
        ScrollBar* sb = scroll_bar_of(w, bar);
        if (!sb || sb->disabled == fuArrowFlags) continue;
        sb->disabled = fuArrowFlags;
        changed = true;
        repaint_scroll_bar(w, bar);
    }
    return call.returns<BOOL>(changed, changed ? "1" : "0");
}

// Moves the client area's pixels (or those of lprcScroll) by dx, dy within lprcClip; what they
// leave is invalidated, to be erased and painted. Without lprcScroll the child windows move too.
void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT FAR* lprcScroll, const RECT FAR* lprcClip) {
    auto shown_rect = [](const RECT* r) { return r && readable(r, sizeof *r) ? fmt::rect(*r) : fmt::pointer(r); };
    ApiCall call("ScrollWindow", [&] {
        return fmt::handle(hwnd) + ", " + fmt::integer(dx) + ", " + fmt::integer(dy) + ", " + shown_rect(lprcScroll) + ", " +
               shown_rect(lprcClip);
    });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w || (lprcScroll && !readable(lprcScroll, sizeof *lprcScroll)) ||
        (lprcClip && !readable(lprcClip, sizeof *lprcClip)))
        return call.done();
    const HWND h = w->handle;
    auto on_screen = [&](const RECT& r) { return Box{r.left, r.top, r.right, r.bottom}.offset(w->client.left, w->client.top); };
    Box area = lprcScroll ? on_screen(*lprcScroll).intersect(w->client) : w->client;
    Box clip_box = lprcClip ? on_screen(*lprcClip).intersect(w->client) : w->client;
    Region visible = visible_region(w, true);
    visible.intersect(clip_box);
    if (w->visible && !area.empty()) {
        Framebuffer& fb = Screen::get().framebuffer();
        PixelBlock block = fb.save(area);
        Region to = visible;
        to.intersect(area.offset(dx, dy));
        fb.blit(area.left + dx, area.top + dy, block, std::nullopt, to);
        // What is left uncovered, and what was invalid, moved along, is painted anew.
        Region uncovered(area.intersect(clip_box));
        uncovered.subtract(area.offset(dx, dy));
        Region moved_update;
        for (const Box& b : w->update.boxes()) moved_update.unite(Region(b.offset(dx, dy).intersect(clip_box)));
        w->update.subtract(clip_box);
        w->update.unite(moved_update);
        for (const Box& b : uncovered.boxes()) {
            Box local = b.offset(-w->client.left, -w->client.top);
            invalidate(w, &local, true);
        }
    }
    if (!lprcScroll) {
        std::vector<HWND> children;
        for (Window* c : w->children) children.push_back(c->handle);
        for (HWND ch : children)
            if (Window* c = User::get().window(ch)) set_window_rect(c, c->rect.offset(dx, dy));
    }
    (void)h;
    call.done();
}
