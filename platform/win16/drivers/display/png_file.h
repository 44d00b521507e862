// Snapshots of the screen as PNG files through libpng: the same pixels always give the same bytes.
#pragma once

#include <optional>
#include <string>

#include "drivers/display/framebuffer.h"

namespace win16 {

// Writes the framebuffer as a PNG: a palette image when it has at most 256 colours, else 8-bit
// RGB. Only a new file or an existing regular file that may be written is written: anything else
// at `path` (a folder, a device, a FIFO, a read-only file) is refused and left as it is. A new
// file gets the mode that the umask leaves of 0666, a replaced one keeps its mode. The picture
// appears whole or not at all, except in a file with several hard links, which is written in
// place so that every link shows it; a symbolic link leads to the file that is written. On
// failure `error` says what went wrong.
bool write_png(const Framebuffer& fb, const std::string& path, std::string& error);

// The same PNG as bytes in memory (for a page that carries its snapshots); false, with `error`,
// when it cannot be made.
bool encode_png(const Framebuffer& fb, std::string& png, std::string& error);

// Reads a PNG (any colour type libpng can turn into 8-bit RGB) into a new framebuffer of its size.
std::optional<Framebuffer> read_png(const std::string& path, std::string& error);

}  // namespace win16
