// Builds the printer's DEVMODE and DEVNAMES records byte by byte, so their layout does not depend
// on how this compiler would pack a struct.
#include "device_records.h"

#include <algorithm>
#include <string_view>

namespace win16 {
namespace {

// Turns a printer's settings into two flat byte records and reads such records back. The writers
// start from a zeroed block and store words low byte first at named offsets; the readers check the
// block's length before fetching a word, because the small put and get helpers check no bounds
// themselves. A DEVMODE holds its one name in a fixed array, while DEVNAMES strings are appended
// behind the header and found through offsets stored in it.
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
    // The string starts where the block ends now, so the offset must be taken before anything is
    // inserted.
    const auto at = std::uint16_t(bytes.size());
    // find gives npos when there is no zero, which min then passes over. With at most 256 bytes a
    // string, the third one starts no later than 8 + 2 * 256 = 520.
    text = text.substr(0, std::min({text.find('\0'), text.size(), longest_name}));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return at;
}

unsigned get16(std::span<const std::uint8_t> bytes, std::size_t at) { return unsigned(bytes[at] | (bytes[at + 1] << 8)); }

std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(get16(bytes, at)) | (std::uint32_t(get16(bytes, at + 2)) << 16);
}

// Values of the fields, as the 3.1 records define them.
constexpr std::uint32_t DM_ORIENTATION = 0x0001, DM_PAPERSIZE = 0x0002, DM_PAPERLENGTH = 0x0004,
                        DM_PAPERWIDTH = 0x0008, DM_SCALE = 0x0010, DM_COPIES = 0x0100,
                        DM_DEFAULTSOURCE = 0x0200, DM_PRINTQUALITY = 0x0400, DM_COLOR = 0x0800,
                        DM_DUPLEX = 0x1000, DM_YRESOLUTION = 0x2000, DM_TTOPTION = 0x4000;
constexpr unsigned DMCOLOR_MONOCHROME = 1, DMDUP_SIMPLEX = 1, DMTT_DOWNLOAD = 2;
constexpr unsigned driver_version = 0x0100;

}  // namespace

std::vector<std::uint8_t> make_devmode(const Printer& printer) {
    std::vector<std::uint8_t> bytes(devmode::record_size, 0);
    const std::string& name = printer.device_name();
    // One byte less than the array, so at least the last of the 32 keeps the zero it was filled
    // with and ends the name.
    const std::size_t n = std::min({name.size(), name.find('\0'), devmode::device_name_size - 1});
    std::copy_n(name.begin(), n, bytes.begin() + devmode::device_name);

    const PageGeometry& page = printer.page();
    // Tenths of a millimetre, rounded: 8.5 in is 2159, 11 in is 2794.
    auto tenth_mm = [&](int dots) { return unsigned((dots * 254 + page.dots_per_inch / 2) / page.dots_per_inch); };

    put16(bytes, devmode::spec_version, devmode::spec_version_31);
    put16(bytes, devmode::driver_version, driver_version);
    put16(bytes, devmode::size, devmode::record_size);
    put16(bytes, devmode::driver_extra, 0);
    // All twelve bits together make 0x7F1F, stored as 1F 7F 00 00. A field written below counts
    // for a reader only if its bit is set here, so the two lists must change together.
    put32(bytes, devmode::fields,
          DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
              DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION);
    const PrinterSetup& setup = printer.setup();
    // Dereferenced at once, so the printer's setup must hold a paper number that find_paper knows.
    const PaperSize& paper = *find_paper(setup.paper);
    put16(bytes, devmode::orientation, setup.orientation);
    put16(bytes, devmode::paper_size, setup.paper);
    // The sheet as it is fed, whatever the orientation.
    put16(bytes, devmode::paper_length, tenth_mm(paper.height));
    // In whole numbers, at 300 dots per inch a width of 2550 dots gives (2550 * 254 + 150) / 300 =
    // 2159.
    put16(bytes, devmode::paper_width, tenth_mm(paper.width));
    put16(bytes, devmode::scale, 100);
    put16(bytes, devmode::copies, setup.copies);
    put16(bytes, devmode::default_source, setup.source);
    put16(bytes, devmode::print_quality, unsigned(page.dots_per_inch));
    put16(bytes, devmode::color, DMCOLOR_MONOCHROME);
    put16(bytes, devmode::duplex, DMDUP_SIMPLEX);
    put16(bytes, devmode::y_resolution, unsigned(page.dots_per_inch));
    put16(bytes, devmode::tt_option, DMTT_DOWNLOAD);
    return bytes;
}

std::optional<DevmodeContents> read_devmode(std::span<const std::uint8_t> bytes, const PrinterSetup& base) {
    // dmSize may be smaller than this record only for an older one, which is not read.
    if (bytes.size() < devmode::record_size || get16(bytes, devmode::size) < devmode::record_size) return std::nullopt;
    DevmodeContents c;
    const auto* name = reinterpret_cast<const char*>(bytes.data() + devmode::device_name);
    // The search stops at the array's end, so a name that fills all 32 bytes without a zero is
    // taken whole and nothing behind it is read.
    c.device_name.assign(name, std::find(name, name + devmode::device_name_size, '\0'));
    c.setup = base;
    const std::uint32_t fields = get32(bytes, devmode::fields);
    // Only these four fields are taken over; scale, colour, duplex, resolution and the sheet's
    // measures are ignored even when their bits are set. The values go in raw and are checked
    // afterwards.
    if (fields & DM_ORIENTATION) c.setup.orientation = get16(bytes, devmode::orientation);
    if (fields & DM_PAPERSIZE) c.setup.paper = get16(bytes, devmode::paper_size);
    if (fields & DM_DEFAULTSOURCE) c.setup.source = get16(bytes, devmode::default_source);
    if (fields & DM_COPIES) c.setup.copies = get16(bytes, devmode::copies);
    // Values the printer does not know keep what base had.
    if (c.setup.orientation != kPortrait && c.setup.orientation != kLandscape) c.setup.orientation = base.orientation;
    if (!find_paper(c.setup.paper)) c.setup.paper = base.paper;
    if (!find_source(c.setup.source)) c.setup.source = base.source;
    // A count of 0 falls back as well. The base's own values are not checked, so the result is
    // only as valid as the base given.
    if (c.setup.copies < 1 || c.setup.copies > kMostCopies) c.setup.copies = base.copies;
    return c;
}

std::optional<DevnamesContents> read_devnames(std::span<const std::uint8_t> bytes) {
    // The header must be complete before the offsets in it can be read.
    if (bytes.size() < devnames::header_size) return std::nullopt;
    auto name_at = [&](std::size_t offset_field, std::string& out) {
        const std::size_t at = get16(bytes, offset_field);
        // Offsets count from the start of the block. One equal to its size is refused too, as not
        // even an empty string's zero would fit there.
        if (at >= bytes.size()) return false;
        const auto* begin = reinterpret_cast<const char*>(bytes.data() + at);
        const auto* end = reinterpret_cast<const char*>(bytes.data() + bytes.size());
        const auto* nul = std::find(begin, end, '\0');
        if (nul == end) return false;
        out.assign(begin, nul);
        return true;
    };
    DevnamesContents c;
    // One bad name drops the whole record, including names already read into c.
    if (!name_at(devnames::driver_offset, c.driver) || !name_at(devnames::device_offset, c.device) ||
        !name_at(devnames::output_offset, c.output))
        return std::nullopt;
    c.flags = get16(bytes, devnames::default_flags);
    return c;
}

std::vector<std::uint8_t> make_devnames(const Printer& printer, bool is_default, std::string_view port) {
    std::vector<std::uint8_t> bytes(devnames::header_size, 0);
    // The name is appended before put16 runs, and put16 indexes the vector afresh, so growth of
    // the storage does no harm. A driver name of 7 letters fills bytes 8 to 14 with its zero at
    // 15, and the device name then starts at 16.
    put16(bytes, devnames::driver_offset, append_string(bytes, printer.driver_name()));
    put16(bytes, devnames::device_offset, append_string(bytes, printer.device_name()));
    put16(bytes, devnames::output_offset, append_string(bytes, port.empty() ? std::string_view(printer.port_name()) : port));
    put16(bytes, devnames::default_flags, is_default ? devnames::default_printer : 0);
    return bytes;
}

}  // namespace win16
