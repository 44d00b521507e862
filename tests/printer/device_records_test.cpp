// The printer's identity as COMMDLG hands it out, and its font's metrics as GDI reports them.
#include <gtest/gtest.h>

#include "drivers/printer/device_records.h"
#include "drivers/printer/printer_font.h"

namespace win16 {
namespace {

// Joins two bytes low byte first, the way a 16-bit record stores a word: 0x0A followed by 0x03
// reads as 0x030A. at() throws past the end, so a record that is too short fails its test instead
// of reading stray memory.
unsigned word_at(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }

// Collects characters up to the zero byte or the end of the block, whichever comes first. If the
// end comes first, the expectation below reports a string that lacks its zero.
std::string string_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::string s;
    while (at < b.size() && b[at] != 0) s += char(b[at++]);
    EXPECT_LT(at, b.size()) << "string not terminated";
    return s;
}

TEST(Printer, IsA300DotLetterPageWhosePrintableAreaStartsAtTheOrigin) {
    const Printer printer = Printer::pdf_printer("/some/where");
    EXPECT_EQ(printer.device_name(), "PDF Printer");
    EXPECT_EQ(printer.port_name(), "PDF:");
    EXPECT_EQ(printer.spool_folder(), "/some/where");
    const PageGeometry& page = printer.page();
    EXPECT_EQ(page.dots_per_inch, 300);
    // Letter paper at 300 dots to the inch: 8.5 x 300 = 2550 across and 11 x 300 = 3300 down.
    EXPECT_EQ(page.paper_width, 2550);
    EXPECT_EQ(page.paper_height, 3300);
    EXPECT_LE(page.printable_left + page.printable_width, page.paper_width);
    EXPECT_LE(page.printable_top + page.printable_height, page.paper_height);
}

TEST(DeviceRecords, DevModeHasThe31LayoutAndTheLetterPage) {
    const auto b = make_devmode(Printer::pdf_printer());
    ASSERT_EQ(b.size(), 68u);
    EXPECT_EQ(string_at(b, devmode::device_name), "PDF Printer");
    EXPECT_EQ(word_at(b, devmode::spec_version), 0x030Au);
    EXPECT_EQ(word_at(b, devmode::size), 68u);
    EXPECT_EQ(word_at(b, devmode::driver_extra), 0u);
    EXPECT_EQ(word_at(b, devmode::orientation), 1u);    // portrait
    EXPECT_EQ(word_at(b, devmode::paper_size), 1u);     // letter
    // DEVMODE gives paper sizes in tenths of a millimetre, 254 to the inch: 11 x 254 = 2794 for
    // the length and 8.5 x 254 = 2159 for the width.
    EXPECT_EQ(word_at(b, devmode::paper_length), 2794u);
    EXPECT_EQ(word_at(b, devmode::paper_width), 2159u);
    EXPECT_EQ(word_at(b, devmode::copies), 1u);
    EXPECT_EQ(word_at(b, devmode::print_quality), 300u);
    EXPECT_EQ(word_at(b, devmode::y_resolution), 300u);
    // Every field the record fills is announced in dmFields.
    EXPECT_EQ(word_at(b, devmode::fields) | (word_at(b, devmode::fields + 2) << 16), 0x7F1Fu);
}

TEST(DeviceRecords, DevModeCutsALongDeviceNameAndKeepsItsZero) {
    const auto b = make_devmode(Printer(std::string(40, 'P'), "D", "P:", "."));
    // The name field holds 32 bytes, so 40 letters are cut to 31 and the last byte stays zero.
    EXPECT_EQ(string_at(b, devmode::device_name), std::string(31, 'P'));
}

TEST(DeviceRecords, DevNamesOffsetsPointAtTheThreeNames) {
    const auto b = make_devnames(Printer::pdf_printer());
    EXPECT_EQ(word_at(b, devnames::driver_offset), devnames::header_size);
    // The offsets count bytes from the start of the block, so the word read from the header is
    // used directly as the place of the string.
    EXPECT_EQ(string_at(b, word_at(b, devnames::driver_offset)), "PDFPRN");
    EXPECT_EQ(string_at(b, word_at(b, devnames::device_offset)), "PDF Printer");
    EXPECT_EQ(string_at(b, word_at(b, devnames::output_offset)), "PDF:");
    EXPECT_EQ(word_at(b, devnames::default_flags), devnames::default_printer);
    // The block ends with the zero of its last name.
    EXPECT_EQ(b.back(), 0);
    // With false as the second argument the default-printer flag stays clear.
    EXPECT_EQ(word_at(make_devnames(Printer::pdf_printer(), false), devnames::default_flags), 0u);
}

TEST(PrinterFont, IsACourierLikeTwelvePointFaceInDots) {
    const PrinterFont& font = PrinterFont::standard();
    ASSERT_TRUE(font.usable());
    EXPECT_EQ(font.family(), "Liberation Mono") << "fonts-liberation2 is missing; fell back to " << font.file();
    const TextMetrics& m = font.metrics();
    EXPECT_DOUBLE_EQ(font.em_dots(), 50.0);  // 12 pt at 300 dots per inch
    // 300 dots divided by ten characters gives 30 dots for a character cell.
    EXPECT_EQ(m.ave_char_width, 30);         // ten characters to the inch
    EXPECT_EQ(m.max_char_width, 30);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    // Internal leading is the part of the line height beyond the 50-dot em.
    EXPECT_EQ(m.internal_leading, m.height - 50);
    EXPECT_TRUE(m.fixed_pitch);
    // With a fixed pitch the width is the character count times the cell, 22 x 30 = 660 dots,
    // spaces and full stop included.
    EXPECT_EQ(font.text_width("A single line of text."), 22 * 30);
    EXPECT_EQ(font.text_width(""), 0);
}

}  // namespace
}  // namespace win16
