// The system's beeps (MessageBeep, and those USER makes itself): heard through the speaker that
// the desktop session sets; a scripted session has none, so there a beep is in the trace only.
#pragma once

#include <windows.h>

namespace win16 {

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void beep(UINT alert) = 0;
};

// The speaker beeps go to from now on; null for none.
void set_speaker(Speaker* speaker);
void system_beep(UINT alert);

}  // namespace win16
