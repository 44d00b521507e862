// .ICO, .CUR and .BMP files of Windows 3.x, turned into resources as Windows 3.1 stores them:
// an icon or cursor file becomes one RT_ICON (RT_CURSOR) entry per image, each a device-
// independent bitmap (a cursor's with its hot spot first), and an RT_GROUP_ICON (RT_GROUP_CURSOR)
// directory naming them by ordinal; a bitmap is the file without its BITMAPFILEHEADER.
#include <string>

#include "rc_readers.h"

namespace modc {
namespace {

std::uint32_t word_at(const Bytes& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::string("the file is truncated");
    return b[at] | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t dword_at(const Bytes& b, std::size_t at) { return word_at(b, at) | word_at(b, at + 2) << 16; }

// The planes and bits per pixel of a device-independent bitmap's header: BITMAPINFOHEADER (40
// bytes) or the older BITMAPCOREHEADER (12).
void dib_format(const Bytes& b, std::size_t at, std::size_t size, std::uint32_t& planes, std::uint32_t& bits) {
    const std::uint32_t header = dword_at(b, at);
    if ((header != 40 && header != 12) || header > size) throw std::string("an image is not a Windows 3.x bitmap");
    planes = word_at(b, at + (header == 40 ? 12 : 8));
    bits = word_at(b, at + (header == 40 ? 14 : 10));
}

}  // namespace

ImageGroup icon_file_resources(const Bytes& file, bool cursor, std::uint16_t first_ordinal) {
    const char* what = cursor ? "cursor" : "icon";
    if (word_at(file, 0) != 0 || word_at(file, 2) != (cursor ? 2u : 1u)) {
        throw std::string("not a Windows 3.x ") + what + " file";
    }
    const std::uint32_t count = word_at(file, 4);
    if (count == 0) throw std::string("the file holds no image");
    if (6 + std::size_t{16} * count > file.size()) throw std::string("the file is truncated");
    ImageGroup out;
    put_word(out.group, 0);
    put_word(out.group, cursor ? 2 : 1);
    put_word(out.group, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + std::size_t{16} * i;
        const std::uint32_t size = dword_at(file, entry + 8);
        const std::uint32_t offset = dword_at(file, entry + 12);
        if (std::uint64_t{offset} + size > file.size() || size < 12) throw std::string("an image lies outside the file");
        std::uint32_t planes = 0, bits = 0;
        dib_format(file, offset, size, planes, bits);
        Bytes image;
        // Room for the whole image first: GCC 12 at -O3 otherwise takes the insert after a
        // cursor's hot spot for a write past those four bytes (a false -Warray-bounds).
        image.reserve(4 + std::size_t{size});
        const std::uint8_t width = file[entry], height = file[entry + 1];
        if (cursor) {
            put_word(image, word_at(file, entry + 4));  // the hot spot
            put_word(image, word_at(file, entry + 6));
            put_word(out.group, width);
            put_word(out.group, std::uint32_t{height} * 2);  // the XOR and the AND mask
        } else {
            out.group.push_back(width);
            out.group.push_back(height);
            out.group.push_back(file[entry + 2]);  // colours
            out.group.push_back(0);
        }
        put_word(out.group, planes);
        put_word(out.group, bits);
        image.insert(image.end(), file.begin() + offset, file.begin() + offset + size);
        put_dword(out.group, static_cast<std::uint32_t>(image.size()));
        put_word(out.group, first_ordinal + i);
        out.images.push_back(std::move(image));
    }
    return out;
}

Bytes bitmap_file_resource(const Bytes& file) {
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') throw std::string("not a bitmap file");
    const std::uint32_t bits_offset = dword_at(file, 10);
    std::uint32_t planes = 0, bits = 0;
    dib_format(file, 14, file.size() - 14, planes, bits);
    if (bits_offset < 14 + dword_at(file, 14) || bits_offset > file.size()) {
        throw std::string("the bitmap's bits lie outside the file");
    }
    return Bytes(file.begin() + 14, file.end());
}

}  // namespace modc
