// The desktop session's speaker: the system's beeps as a short tone through SDL2 audio, opened at
// the first beep (a session that never beeps never opens the sound device).
#pragma once

#include "user/sound.h"

#include <cstdint>

namespace win16 {

class DesktopSpeaker : public Speaker {
public:
    DesktopSpeaker() = default;
    ~DesktopSpeaker() override;
    DesktopSpeaker(const DesktopSpeaker&) = delete;
    DesktopSpeaker& operator=(const DesktopSpeaker&) = delete;

    void beep(UINT alert) override;

private:
    bool open();
    std::uint32_t device_ = 0;
    bool failed_ = false;  // no sound to be had: beeps stay silent, without asking again
};

}  // namespace win16
