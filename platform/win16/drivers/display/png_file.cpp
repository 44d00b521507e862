// Snapshots through the PNG library, loaded from beside this one when first needed: most runs take
// no snapshot, and libpng and zlib then stay unloaded.
#include "drivers/display/png_file.h"

#include <dlfcn.h>

#include "drivers/display/png_codec.h"

namespace win16 {

namespace {

constexpr const char* kLibrary = "libwin16_png.so";

const PngCodec* load(std::string& why) {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&write_png), &self) || !self.dli_fname) {
        why = "cannot tell where the display library lies";
        return nullptr;
    }
    std::string path = self.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + kLibrary;
    // Never closed: the codec is used until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = std::string("cannot load ") + kLibrary + (error ? std::string(": ") + error : std::string());
        return nullptr;
    }
    auto entry = reinterpret_cast<const PngCodec* (*)()>(dlsym(handle, "win16_png_codec"));
    if (!entry) {
        why = std::string(kLibrary) + " has no win16_png_codec";
        return nullptr;
    }
    return entry();
}

const PngCodec* codec(std::string& why) {
    static std::string failure;
    static const PngCodec* loaded = load(failure);
    if (!loaded) why = failure;
    return loaded;
}

}  // namespace

bool write_png(const Framebuffer& fb, const std::string& path, std::string& error) {
    std::string why;
    const PngCodec* c = codec(why);
    if (!c) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return c->write(fb, path, error);
}

bool encode_png(const Framebuffer& fb, std::string& png, std::string& error) {
    std::string why;
    const PngCodec* c = codec(why);
    if (!c) {
        error = "cannot make a PNG: " + why;
        return false;
    }
    return c->encode(fb, png, error);
}

std::optional<Framebuffer> read_png(const std::string& path, std::string& error) {
    std::string why;
    const PngCodec* c = codec(why);
    if (!c) {
        error = "cannot read " + path + ": " + why;
        return std::nullopt;
    }
    return c->read(path, error);
}

}  // namespace win16
