// Reading device-independent bitmaps from resources (see resource_bitmap.h).
#include "resource_bitmap.h"

namespace win16 {

namespace {

// Put together byte by byte, low byte first, so a field may lie at any offset without regard to
// alignment: 28 00 gives 0x0028, which is 40.
std::uint32_t word_at(const std::uint8_t* p) { return std::uint32_t(p[0] | p[1] << 8); }
std::uint32_t dword_at(const std::uint8_t* p) { return word_at(p) | word_at(p + 2) << 16; }

// Bytes of one row of `width` pixels of `bits` each, rounded up to a whole double word.
std::size_t stride_of(int width, int bits) { return (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4; }

// Checks the header and the extent of all the data before it decodes a pixel; any failure gives
// nullopt, never a partial picture.
std::optional<ResourceBitmap> read(std::span<const std::uint8_t> b, bool masked) {
    if (b.size() < 12) return std::nullopt;
    const std::uint32_t header = dword_at(b.data());
    const bool core = header == 12;
    // With at least 40 bytes of header inside the resource, the field reads below, the last ending
    // at byte 36, stay in bounds.
    if ((!core && header < 40) || header > b.size()) return std::nullopt;
    // The longer header's sizes are read as signed, so a negative width or height fails the range
    // check below; the 12-byte header's are unsigned words.
    const long width = core ? long(word_at(b.data() + 4)) : long(std::int32_t(dword_at(b.data() + 4)));
    const long rows = core ? long(word_at(b.data() + 6)) : long(std::int32_t(dword_at(b.data() + 8)));
    const std::uint32_t planes = word_at(b.data() + (core ? 8 : 12)), bits = word_at(b.data() + (core ? 10 : 14));
    const std::uint32_t compression = core ? 0 : dword_at(b.data() + 16);
    const std::uint32_t used = core ? 0 : dword_at(b.data() + 32);
    const long height = masked ? rows / 2 : rows;
    // Each side is bounded before the two are multiplied, so the product fits even a 32-bit long.
    if (planes != 1 || compression != 0 || (bits != 1 && bits != 4 && bits != 8 && (bits != 24 || masked)) ||
        width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF || width * height > (1L << 24))
        return std::nullopt;
    // A count of zero means the full table: 16 colours at 4 bits.
    const std::size_t colours = bits == 24 ? 0 : used ? used : std::size_t(1) << bits;
    const std::size_t entry = core ? 3 : 4;
    if (colours > (std::size_t(1) << bits)) return std::nullopt;
    // A masked 32 by 32 image at 4 bits with a 40-byte header and 16 colours: pixels at 40 + 64 =
    // 104, stride 16, mask at 104 + 512 = 616, end at 616 + 128 = 744.
    const std::size_t pixels_at = header + colours * entry, stride = stride_of(int(width), int(bits));
    const std::size_t mask_at = pixels_at + stride * std::size_t(height);
    const std::size_t end = mask_at + (masked ? stride_of(int(width), 1) * std::size_t(height) : 0);
    // The loops below index the bytes unchecked and rely on this test.
    if (end > b.size()) return std::nullopt;

    std::vector<Color> palette(colours);
    for (std::size_t i = 0; i < colours; ++i) {
        const std::uint8_t* q = b.data() + header + i * entry;  // blue, green, red (, unused)
        palette[i] = rgb(q[2], q[1], q[0]);
    }
    ResourceBitmap out;
    out.width = int(width);
    out.height = int(height);
    out.bits = int(bits);
    out.pixels.reserve(std::size_t(width * height));
    for (long y = 0; y < height; ++y) {
        const std::uint8_t* row = b.data() + pixels_at + stride * std::size_t(height - 1 - y);  // bottom-up
        for (long x = 0; x < width; ++x) {
            if (bits == 24) {
                const std::uint8_t* p = row + x * 3;
                out.pixels.push_back(rgb(p[2], p[1], p[0]));
                continue;
            }
            // The leftmost pixel sits in the highest bits: at 1 bit, x = 10 is bit 5 of byte 1.
            const std::size_t index = bits == 8   ? row[x]
                                      : bits == 4 ? std::size_t(row[x / 2] >> (x % 2 ? 0 : 4) & 0x0F)
                                                  : std::size_t(row[x / 8] >> (7 - x % 8) & 1);
            // A table may be shorter than the bits allow: with 10 entries at 4 bits, indexes 10 to
            // 15 come out black.
            out.pixels.push_back(index < colours ? palette[index] : vga::black);
        }
    }
    if (masked) {
        // Mask rows have their own stride, at one bit a pixel whatever the picture's depth.
        const std::size_t mask_stride = stride_of(int(width), 1);
        out.mask.reserve(out.pixels.size());
        for (long y = 0; y < height; ++y) {
            const std::uint8_t* row = b.data() + mask_at + mask_stride * std::size_t(height - 1 - y);
            for (long x = 0; x < width; ++x) out.mask.push_back(std::uint8_t(row[x / 8] >> (7 - x % 8) & 1));
        }
    }
    return out;
}

}  // namespace

std::optional<ResourceBitmap> read_bitmap(std::span<const std::uint8_t> bytes) { return read(bytes, false); }
std::optional<ResourceBitmap> read_masked_image(std::span<const std::uint8_t> bytes) { return read(bytes, true); }

}  // namespace win16
