// Raw input as the input drivers (a script, the desktop) deliver it, before USER turns it into
// messages, and the source that USER asks for more when the session has nothing left to do.
#pragma once

#include <cstdint>

namespace win16 {

struct InputEvent {
    enum class Kind { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp } kind;
    int x = 0, y = 0;        // mouse: screen point
    int button = 0;          // 0 left, 1 right, 2 middle
    std::uint16_t vk = 0;    // keys: the virtual key
    std::uint32_t time = 0;  // when it happened, on the session clock
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Called when every task waits with nothing to deliver: produce more input, or wait for it.
    // Returns false when there will be no more input: the session then ends.
    virtual bool feed() = 0;
};

}  // namespace win16
