// What of a window may come to need painting: its update region growing, its frame marked dirty,
// the window shown. Each such change names the window to USER's list of windows that may need
// painting, so that finding the tasks with something to paint looks at those windows alone
// rather than at every window of the session.
#pragma once

#include "drivers/display/geometry.h"

#include <vector>

namespace win16 {

struct Window;

// The window may need painting now (its update region grew, its frame is dirty, it was shown).
void may_need_paint(Window* w);
// The window is gone: it leaves the list.
void paint_list_forget(Window* w);
// The windows that may need painting, each once; the caller drops those that do not (a window
// that needs painting stays until it is painted or gone, also while a parent of it is hidden).
std::vector<Window*>& windows_that_may_need_paint();

// A window's update region: a Region whose growth names the window.
class UpdateRegion : public Region {
public:
    explicit UpdateRegion(Window* owner) : owner_(owner) {}
    UpdateRegion(const UpdateRegion&) = delete;
    UpdateRegion& operator=(const UpdateRegion&) = delete;
    ~UpdateRegion() { paint_list_forget(owner_); }

    UpdateRegion& operator=(const Region& r) {
        Region::operator=(r);
        if (!empty()) may_need_paint(owner_);
        return *this;
    }
    template <class T>
    void unite(const T& more) {
        Region::unite(more);
        if (!empty()) may_need_paint(owner_);
    }

private:
    Window* owner_;
};

// A flag of a window whose setting may make it need painting (its frame dirty, its being shown).
class PaintFlag {
public:
    explicit PaintFlag(Window* owner) : owner_(owner) {}
    PaintFlag(const PaintFlag&) = delete;
    PaintFlag& operator=(const PaintFlag& other) { return *this = bool(other); }
    PaintFlag& operator=(bool on) {
        on_ = on;
        if (on) may_need_paint(owner_);
        return *this;
    }
    operator bool() const { return on_; }

private:
    Window* owner_;
    bool on_ = false;
};

}  // namespace win16
