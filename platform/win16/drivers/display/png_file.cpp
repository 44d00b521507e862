// Snapshots through the PNG library, loaded from beside this one when first needed: most runs take
// no snapshot, and libpng and zlib then stay unloaded.
#include "drivers/display/png_file.h"

#include "drivers/display/png_codec.h"
#include "drivers/sibling_library.h"

namespace win16 {

namespace {

// The address of write_png serves as a marker for this library, from which the sibling is located.
// A null result means that no entry was found.
const PngCodec* load(std::string& why) {
    void* entry = load_sibling_entry(reinterpret_cast<void*>(&write_png), "the display library", "libwin16_png.so",
                                     "win16_png_codec", why);
    // The entry is a function, not the table itself: calling it yields a pointer to a static codec
    // inside the loaded library.
    return entry ? reinterpret_cast<const PngCodec* (*)()>(entry)() : nullptr;
}

const PngCodec* codec(std::string& why) {
    // Declared before `loaded`, whose initialiser writes into it. Both are static, so loading is
    // tried once per process: after a failure, later calls return null again and repeat the same
    // stored reason.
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
