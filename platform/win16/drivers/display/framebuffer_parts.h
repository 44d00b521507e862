// The Framebuffer's own helpers that its primitives share across its source files: the storage a
// colour is drawn into, and the pieces of a box that the clip and the screen let through.
#pragma once

#include "drivers/display/framebuffer.h"

#include <algorithm>

namespace win16 {

template <class F>
void Framebuffer::with_storage(Color color, F f) {
    std::uint8_t i;
    if (index_all({color}, &i))
        f(narrow_.data(), i);
    else
        f(wide_.data(), color);
}

template <class F>
void Framebuffer::each_part(const Box& box, const Region& clip, F f) {
    const Box target = box.intersect(bounds());
    if (target.empty()) return;
    bool changed = false;
    for (const Box& c : clip.boxes()) {
        const Box part = target.intersect(c);
        if (part.empty()) continue;
        f(part);
        changed = true;
        drawn_ = drawn_.empty() ? part
                                : Box{std::min(drawn_.left, part.left), std::min(drawn_.top, part.top),
                                      std::max(drawn_.right, part.right), std::max(drawn_.bottom, part.bottom)};
    }
    if (changed) ++generation_;
}

}  // namespace win16
