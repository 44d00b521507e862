// Loading SDL2 and finding its functions.
#include "sdl_library.h"

#include <dlfcn.h>

#include <memory>

namespace win16 {

namespace {

// Loads the SDL2 library at run time and fills a table of function pointers from it, all or
// nothing; the first attempt's outcome, table or failure text, serves every later call in the
// process.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

std::unique_ptr<SdlLibrary> load(std::string& why) {
    // Never closed: SDL keeps its state, and the desktop's libraries, until the process ends.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        why = std::string("cannot load ") + kLibrary + ": " + dlerror();
        return nullptr;
    }
    auto sdl = std::make_unique<SdlLibrary>();
// The member's name gives both the symbol and the cast: GetError looks up "SDL_GetError" and takes
// the member's own pointer type. One missing symbol gives up the whole table.
#define WIN16_SDL_FIND(name)                                                                   \
    sdl->name = reinterpret_cast<decltype(sdl->name)>(dlsym(handle, "SDL_" #name));            \
    if (!sdl->name) {                                                                          \
        why = std::string(kLibrary) + " has no SDL_" #name;                                    \
        return nullptr;                                                                        \
    }
    WIN16_SDL_FUNCTIONS(WIN16_SDL_FIND)
#undef WIN16_SDL_FIND
    return sdl;
}

}  // namespace

const SdlLibrary* SdlLibrary::get(std::string& why) {
    // Declared before the table because load writes the reason into it; static, so later calls
    // report the same failure without another attempt.
    static std::string failure;
    static std::unique_ptr<SdlLibrary> sdl = load(failure);
    if (!sdl) why = failure;
    return sdl.get();
}

// Dereferences the table unchecked, so get must have succeeded first, as DesktopWindow::open makes
// sure before its first SDL call.
const SdlLibrary& sdl() {
    std::string why;
    return *SdlLibrary::get(why);
}

}  // namespace win16
