// Where the system's beeps go.
#include "sound.h"

namespace win16 {

namespace {
Speaker* g_speaker = nullptr;
}  // namespace

void set_speaker(Speaker* speaker) { g_speaker = speaker; }

void system_beep(UINT alert) {
    if (g_speaker) g_speaker->beep(alert);
}

}  // namespace win16
