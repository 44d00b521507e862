// The printer's DEVMODE and DEVNAMES records as the bytes COMMDLG puts into the global blocks
// hDevMode and hDevNames: 16-bit layouts, little-endian words, zero-terminated 8-bit strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "printer.h"

namespace win16 {

// Byte offsets of the DEVMODE fields (the 3.1 layout, dmSpecVersion 0x30A).
namespace devmode {
inline constexpr std::size_t device_name = 0;  // char[32], zero-terminated
inline constexpr std::size_t device_name_size = 32;
inline constexpr std::size_t spec_version = 32;
inline constexpr std::size_t driver_version = 34;
inline constexpr std::size_t size = 36;
inline constexpr std::size_t driver_extra = 38;
inline constexpr std::size_t fields = 40;  // 32-bit
inline constexpr std::size_t orientation = 44;
inline constexpr std::size_t paper_size = 46;
inline constexpr std::size_t paper_length = 48;  // tenths of a millimetre
inline constexpr std::size_t paper_width = 50;
inline constexpr std::size_t scale = 52;
inline constexpr std::size_t copies = 54;
inline constexpr std::size_t default_source = 56;
inline constexpr std::size_t print_quality = 58;
inline constexpr std::size_t color = 60;
inline constexpr std::size_t duplex = 62;
inline constexpr std::size_t y_resolution = 64;
inline constexpr std::size_t tt_option = 66;
inline constexpr std::size_t record_size = 68;
inline constexpr std::uint16_t spec_version_31 = 0x030A;
}  // namespace devmode

// Byte offsets of the DEVNAMES header words; the strings follow it.
namespace devnames {
inline constexpr std::size_t driver_offset = 0;
inline constexpr std::size_t device_offset = 2;
inline constexpr std::size_t output_offset = 4;
inline constexpr std::size_t default_flags = 6;
inline constexpr std::size_t header_size = 8;
inline constexpr std::uint16_t default_printer = 0x0001;  // DN_DEFAULTPRN
}  // namespace devnames

// The printer's setup (orientation, paper, source, copies); monochrome, simplex, 300 x 300 dots
// per inch.
std::vector<std::uint8_t> make_devmode(const Printer& printer);

// What a program's DEVMODE says: the device it names and the setup, each field taken where
// dmFields has its bit and the printer knows the value, else as `base` has it. Nothing when the
// bytes are no DEVMODE (shorter than the record, or a dmSize that says so).
struct DevmodeContents {
    std::string device_name;
    PrinterSetup setup;
};
std::optional<DevmodeContents> read_devmode(std::span<const std::uint8_t> bytes, const PrinterSetup& base);

// The three names of a DEVNAMES block and its flags; nothing when an offset leads outside it or
// a name has no NUL before the block ends.
struct DevnamesContents {
    std::string driver, device, output;
    unsigned flags = 0;
};
std::optional<DevnamesContents> read_devnames(std::span<const std::uint8_t> bytes);
// Driver, device and port names (the printer's port unless `port` names another, e.g. FILE:);
// is_default sets DN_DEFAULTPRN in the flags word.
std::vector<std::uint8_t> make_devnames(const Printer& printer, bool is_default = true, std::string_view port = {});

}  // namespace win16
