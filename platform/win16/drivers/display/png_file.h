// Snapshots of the screen as PNG files through libpng: the same pixels always give the same bytes.
#pragma once

#include <optional>
#include <string>

#include "drivers/display/framebuffer.h"

namespace win16 {

// Writes the framebuffer as a PNG: a palette image when it has at most 256 colours, else 8-bit RGB. The file appears whole or not at all: on failure
// nothing is left at `path`, and `error` says what went wrong.
bool write_png(const Framebuffer& fb, const std::string& path, std::string& error);

// Reads a PNG (any colour type libpng can turn into 8-bit RGB) into a new framebuffer of its size.
std::optional<Framebuffer> read_png(const std::string& path, std::string& error);

}  // namespace win16
