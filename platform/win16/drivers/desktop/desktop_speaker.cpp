// The beep: a PC speaker's square wave, a tenth of a second long.
#include "desktop_speaker.h"

#include "sdl_library.h"

#include <cstdio>
#include <vector>

namespace win16 {

namespace {

constexpr int kRate = 22050;        // samples a second
constexpr int kPitch = 880;         // Hz
constexpr int kLengthMs = 100;
constexpr std::int16_t kLoudness = 4000;  // of 32767: audible, not startling

std::vector<std::int16_t> tone() {
    std::vector<std::int16_t> samples(kRate * kLengthMs / 1000);
    const int half_period = kRate / kPitch / 2;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (int(i) / half_period) % 2 ? kLoudness : std::int16_t(-kLoudness);
    return samples;
}

}  // namespace

DesktopSpeaker::~DesktopSpeaker() {
    if (device_) sdl().CloseAudioDevice(device_);
}

bool DesktopSpeaker::open() {
    if (device_ || failed_) return device_ != 0;
    if (sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "win: no sound for beeps: %s\n", sdl().GetError());
        failed_ = true;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        std::fprintf(stderr, "win: no sound for beeps: %s\n", sdl().GetError());
        failed_ = true;
        sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl().PauseAudioDevice(device_, 0);
    return true;
}

void DesktopSpeaker::beep(UINT) {
    if (!open()) return;
    static const std::vector<std::int16_t> samples = tone();
    // A beep while one still sounds starts it afresh rather than queueing beeps up.
    sdl().ClearQueuedAudio(device_);
    sdl().QueueAudio(device_, samples.data(), std::uint32_t(samples.size() * sizeof samples[0]));
}

}  // namespace win16
