// Builds the printer's DEVMODE and DEVNAMES records byte by byte, so their layout does not depend
// on how this compiler would pack a struct.
#include "device_records.h"

#include <algorithm>
#include <string_view>

namespace win16 {
namespace {

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, unsigned value) {
    bytes[at] = std::uint8_t(value & 0xFF);
    bytes[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}

// Appends the string and its zero byte; a zero inside the name would end it early for the
// reader, so the name stops there. Names are bounded so that every offset fits its 16-bit word.
std::uint16_t append_string(std::vector<std::uint8_t>& bytes, std::string_view text) {
    constexpr std::size_t longest_name = 255;
    const auto at = std::uint16_t(bytes.size());
    text = text.substr(0, std::min({text.find('\0'), text.size(), longest_name}));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return at;
}

// Values of the fields, as the 3.1 records define them.
constexpr std::uint32_t DM_ORIENTATION = 0x0001, DM_PAPERSIZE = 0x0002, DM_PAPERLENGTH = 0x0004,
                        DM_PAPERWIDTH = 0x0008, DM_SCALE = 0x0010, DM_COPIES = 0x0100,
                        DM_DEFAULTSOURCE = 0x0200, DM_PRINTQUALITY = 0x0400, DM_COLOR = 0x0800,
                        DM_DUPLEX = 0x1000, DM_YRESOLUTION = 0x2000, DM_TTOPTION = 0x4000;
constexpr unsigned DMORIENT_PORTRAIT = 1, DMPAPER_LETTER = 1, DMBIN_AUTO = 7,
                   DMCOLOR_MONOCHROME = 1, DMDUP_SIMPLEX = 1, DMTT_DOWNLOAD = 2;
constexpr unsigned driver_version = 0x0100;

}  // namespace

std::vector<std::uint8_t> make_devmode(const Printer& printer) {
    std::vector<std::uint8_t> bytes(devmode::record_size, 0);
    const std::string& name = printer.device_name();
    const std::size_t n = std::min({name.size(), name.find('\0'), devmode::device_name_size - 1});
    std::copy_n(name.begin(), n, bytes.begin() + devmode::device_name);

    const PageGeometry& page = printer.page();
    // Tenths of a millimetre, rounded: 8.5 in is 2159, 11 in is 2794.
    auto tenth_mm = [&](int dots) { return unsigned((dots * 254 + page.dots_per_inch / 2) / page.dots_per_inch); };

    put16(bytes, devmode::spec_version, devmode::spec_version_31);
    put16(bytes, devmode::driver_version, driver_version);
    put16(bytes, devmode::size, devmode::record_size);
    put16(bytes, devmode::driver_extra, 0);
    put32(bytes, devmode::fields,
          DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
              DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION);
    put16(bytes, devmode::orientation, DMORIENT_PORTRAIT);
    put16(bytes, devmode::paper_size, DMPAPER_LETTER);
    put16(bytes, devmode::paper_length, tenth_mm(page.paper_height));
    put16(bytes, devmode::paper_width, tenth_mm(page.paper_width));
    put16(bytes, devmode::scale, 100);
    put16(bytes, devmode::copies, 1);
    put16(bytes, devmode::default_source, DMBIN_AUTO);
    put16(bytes, devmode::print_quality, unsigned(page.dots_per_inch));
    put16(bytes, devmode::color, DMCOLOR_MONOCHROME);
    put16(bytes, devmode::duplex, DMDUP_SIMPLEX);
    put16(bytes, devmode::y_resolution, unsigned(page.dots_per_inch));
    put16(bytes, devmode::tt_option, DMTT_DOWNLOAD);
    return bytes;
}

std::vector<std::uint8_t> make_devnames(const Printer& printer, bool is_default) {
    std::vector<std::uint8_t> bytes(devnames::header_size, 0);
    put16(bytes, devnames::driver_offset, append_string(bytes, printer.driver_name()));
    put16(bytes, devnames::device_offset, append_string(bytes, printer.device_name()));
    put16(bytes, devnames::output_offset, append_string(bytes, printer.port_name()));
    put16(bytes, devnames::default_flags, is_default ? devnames::default_printer : 0);
    return bytes;
}

}  // namespace win16
