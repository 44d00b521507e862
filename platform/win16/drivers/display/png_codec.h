// What the PNG library (libwin16_png, loaded on first use) offers the display: the writer, the
// encoder and the reader of png_file.h, found by the one C name win16_png_codec.
#pragma once

#include <optional>
#include <string>

#include "drivers/display/framebuffer.h"

namespace win16 {

struct PngCodec {
    bool (*write)(const Framebuffer& fb, const std::string& path, std::string& error);
    bool (*encode)(const Framebuffer& fb, std::string& png, std::string& error);
    std::optional<Framebuffer> (*read)(const std::string& path, std::string& error);
};

}  // namespace win16

extern "C" const win16::PngCodec* win16_png_codec();
