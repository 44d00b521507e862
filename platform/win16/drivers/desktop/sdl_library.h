// SDL2, loaded when a session opens on the desktop. Linked in, it would make every program load
// SDL and the fifty libraries SDL needs at each start, scripted runs and the MS-DOS stub included.
#pragma once

#include <SDL.h>

#include <string>

namespace win16 {

// The SDL functions that the desktop driver calls.
#define WIN16_SDL_FUNCTIONS(X)                                                                     \
    X(SetHint) X(InitSubSystem) X(GetError) X(GetDisplayUsableBounds) X(CreateWindow)              \
    X(GetWindowSurface) X(UpdateWindowSurfaceRects) X(CreateRGBSurfaceWithFormat) X(FreeSurface)   \
    X(FillRect) X(UpperBlit) X(SoftStretchLinear) X(GetWindowID) X(SetWindowMinimumSize)           \
    X(StopTextInput) X(DestroyWindow) X(WaitEventTimeout) X(PollEvent) X(SetWindowTitle)           \
    X(SetWindowKeyboardGrab) X(GetCurrentVideoDriver) X(GetTicks) X(OpenAudioDevice) X(QueueAudio) \
    X(PauseAudioDevice) X(ClearQueuedAudio) X(CloseAudioDevice) X(QuitSubSystem) X(CreateCursor)   \
    X(SetCursor) X(FreeCursor) X(ShowCursor)

struct SdlLibrary {
    // SDL, loaded on first use; null, with the reason in `why`, when it cannot be loaded.
    static const SdlLibrary* get(std::string& why);

#define WIN16_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    WIN16_SDL_FUNCTIONS(WIN16_SDL_POINTER)
#undef WIN16_SDL_POINTER
};

// The library once SdlLibrary::get has loaded it, for the code that runs after that.
const SdlLibrary& sdl();

}  // namespace win16
