// What a save-bits window (a CS_SAVEBITS class's, a pop-up menu) keeps of the screen it covers,
// to put back when it goes unless something painted there meanwhile. The windows that keep some
// are on a list of their own, so that painting spoils their bits without looking at every window.
#pragma once

#include "drivers/display/framebuffer.h"

#include <vector>

namespace win16 {

struct Window;

class SavedBits {
public:
    explicit SavedBits(Window* owner) : owner_(owner) {}
    SavedBits(const SavedBits&) = delete;
    SavedBits& operator=(const SavedBits&) = delete;
    ~SavedBits() { clear(); }

    bool empty() const { return block_.pixels.empty(); }
    const PixelBlock& block() const { return block_; }
    const Box& box() const { return block_.box; }
    void keep(PixelBlock block);
    void clear();

private:
    Window* owner_;
    PixelBlock block_;
    bool listed_ = false;
};

// The windows that keep saved bits, each once, in no order.
const std::vector<Window*>& windows_keeping_bits();

}  // namespace win16
