// PNG through libpng, in a library of its own that the display loads at the first snapshot, so that
// a session that takes none loads no libpng. libpng reports errors by longjmp, so the parts
// between setjmp and the calls into libpng hold only plain data; C++ objects live in the callers.
#include "drivers/display/png_codec.h"
#include "drivers/display/snapshot_file.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <span>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace win16 {

namespace {

// Fixed settings, so that the bytes depend on nothing but the pixels (and no time chunk is written).
// One filter, not libpng's choice per row: screens are flat areas and repeated rows, which the
// "up" filter and a middle compression level take in a fraction of the time of the default.
constexpr int kCompressionLevel = 3;
constexpr int kFilters = PNG_FILTER_UP;
constexpr std::uint64_t kMaxPixels = 64u << 20;

struct ErrorText {
    char text[256] = "";
};

void on_error(png_structp png, png_const_charp message) {
    auto* e = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(e->text, sizeof e->text, "%s", message);
    png_longjmp(png, 1);
}
void on_warning(png_structp, png_const_charp) {}

// The image as libpng takes it: RGB rows, or rows of palette indices (one byte a pixel) and the palette.
struct Image {
    int width = 0, height = 0;
    std::vector<png_color> palette;  // empty: the rows are RGB
    std::vector<png_byte> data;
    std::vector<png_bytep> rows;
};

// A screen has few colours, so most snapshots become palette images: a third of the data or less
// to compress. Palette entries go in the order the colours first appear, so the same pixels
// always give the same palette.
// An indexed screen has its palette already: its indices are renumbered in the order they first
// appear, which gives the palette the same order as for the colours themselves.
void prepare_indexed(const Framebuffer& fb, Image& img) {
    const std::size_t w = static_cast<std::size_t>(img.width), h = static_cast<std::size_t>(img.height);
    std::array<int, 256> renumbered;
    renumbered.fill(-1);
    std::array<png_byte, 256> numbers{};
    bool all_numbered = false;
    const std::span<const Color> colours = fb.palette();
    img.data.resize(w * h);
    img.rows.resize(h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t* in = fb.index_row(static_cast<int>(y));
        png_byte* out = img.rows[y] = img.data.data() + y * w;
        // Screens repeat rows (the inside of a window, the desktop): a row as the one above is
        // that one's renumbered row again.
        if (y > 0 && std::memcmp(in, fb.index_row(static_cast<int>(y - 1)), w) == 0) {
            img.rows[y] = img.rows[y - 1];
            continue;
        }
        // Once every colour of the screen's palette has its number, a row is a plain lookup.
        if (img.palette.size() == colours.size()) {
            if (!all_numbered) {
                for (std::size_t i = 0; i < colours.size(); ++i) numbers[i] = static_cast<png_byte>(renumbered[i]);
                all_numbered = true;
            }
            for (std::size_t x = 0; x < w; ++x) out[x] = numbers[in[x]];
            continue;
        }
        for (std::size_t x = 0; x < w; ++x) {
            int& to = renumbered[in[x]];
            if (to < 0) {
                to = static_cast<int>(img.palette.size());
                const Color c = colours[in[x]];
                img.palette.push_back({static_cast<png_byte>(red_of(c)), static_cast<png_byte>(green_of(c)),
                                       static_cast<png_byte>(blue_of(c))});
            }
            out[x] = static_cast<png_byte>(to);
        }
    }
}

Image prepare(const Framebuffer& fb) {
    Image img;
    img.width = fb.width();
    img.height = fb.height();
    const std::size_t w = static_cast<std::size_t>(img.width), h = static_cast<std::size_t>(img.height);
    if (fb.indexed()) {
        prepare_indexed(fb, img);
        return img;
    }
    std::vector<Color> colours;
    img.data.resize(w * h);
    bool fits = true;
    for (std::size_t y = 0; y < h && fits; ++y) {
        const Color* in = fb.color_row(static_cast<int>(y));
        png_byte* out = img.data.data() + y * w;
        Color last = colours.empty() ? ~in[0] : colours.back();
        png_byte last_index = colours.empty() ? 0 : static_cast<png_byte>(colours.size() - 1);
        for (std::size_t x = 0; x < w; ++x) {
            if (in[x] != last) {
                last = in[x];
                auto it = std::find(colours.begin(), colours.end(), last);
                if (it == colours.end()) {
                    if (colours.size() == 256) {
                        fits = false;
                        break;
                    }
                    colours.push_back(last);
                    it = colours.end() - 1;
                }
                last_index = static_cast<png_byte>(it - colours.begin());
            }
            out[x] = last_index;
        }
    }
    if (fits) {
        for (Color c : colours)
            img.palette.push_back({static_cast<png_byte>(red_of(c)), static_cast<png_byte>(green_of(c)),
                                   static_cast<png_byte>(blue_of(c))});
    } else {
        img.data.resize(w * h * 3);
        png_byte* out = img.data.data();
        for (std::size_t y = 0; y < h; ++y) {
            const Color* in = fb.color_row(static_cast<int>(y));
            for (std::size_t x = 0; x < w; ++x) {
                *out++ = static_cast<png_byte>(red_of(in[x]));
                *out++ = static_cast<png_byte>(green_of(in[x]));
                *out++ = static_cast<png_byte>(blue_of(in[x]));
            }
        }
    }
    const std::size_t stride = fits ? w : w * 3;
    img.rows.resize(h);
    for (std::size_t y = 0; y < h; ++y) img.rows[y] = img.data.data() + y * stride;
    return img;
}

// Fewer than 256 colours are stored in fewer bits a pixel (the VGA screen's 16 in 4): each row
// packed here, the leftmost pixel in the top bits, a repeated row packed once. (libpng's own
// packing would copy and pack every row again.)
int bits_for(const Image& img) {
    if (img.palette.empty()) return 8;
    const std::size_t n = img.palette.size();
    return n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
}

template <int Bits>
void pack_row(const png_byte* in, std::size_t width, png_byte* out) {
    constexpr std::size_t per_byte = 8 / Bits;
    for (std::size_t x = 0; x < width; x += per_byte, ++out) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < per_byte; ++k) byte = (byte << Bits) | (x + k < width ? in[x + k] : 0u);
        *out = static_cast<png_byte>(byte);
    }
}

void pack_rows(Image& img, int bits) {
    const std::size_t w = static_cast<std::size_t>(img.width), per_byte = std::size_t(8 / bits);
    const std::size_t row_bytes = (w + per_byte - 1) / per_byte;
    std::vector<png_byte> packed(row_bytes * img.rows.size());
    const png_byte* previous = nullptr;
    for (std::size_t y = 0; y < img.rows.size(); ++y) {
        const png_byte* in = img.rows[y];
        if (in == previous) {
            img.rows[y] = img.rows[y - 1];
            continue;
        }
        previous = in;
        png_byte* out = img.rows[y] = packed.data() + y * row_bytes;
        if (bits == 4) pack_row<4>(in, w, out);
        else if (bits == 2) pack_row<2>(in, w, out);
        else pack_row<1>(in, w, out);
    }
    img.data = std::move(packed);
}

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void no_flush(png_structp) {}

// Returns true when the image was encoded.
bool encode(std::vector<unsigned char>& out, Image& img, ErrorText& err) {
    if (bits_for(img) < 8) pack_rows(img, bits_for(img));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &err, on_error, on_warning);
    if (!png) {
        std::snprintf(err.text, sizeof err.text, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_bytes, no_flush);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilters);
    const bool indexed = !img.palette.empty();
    const int depth = bits_for(img);
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), depth,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) png_set_PLTE(png, info, img.palette.data(), static_cast<int>(img.palette.size()));
    png_set_rows(png, info, img.rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool decode(std::FILE* file, png_uint_32& width, png_uint_32& height, std::vector<png_byte>& rgb,
            ErrorText& err) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, on_error, on_warning);
    if (!png) {
        std::snprintf(err.text, sizeof err.text, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // volatile: its value after a longjmp must be the one last stored.
    std::vector<png_bytep>* volatile row_ptrs = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        delete row_ptrs;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_user_limits(png, 16384, 16384);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    if (static_cast<std::uint64_t>(width) * height > kMaxPixels) png_error(png, "image too large");
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * 3) png_error(png, "unexpected pixel layout");
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    row_ptrs = new std::vector<png_bytep>(height);
    for (png_uint_32 y = 0; y < height; ++y) (*row_ptrs)[y] = rgb.data() + static_cast<std::size_t>(y) * width * 3;
    png_read_image(png, row_ptrs->data());
    png_read_end(png, nullptr);
    delete row_ptrs;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

std::string system_error(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// The PNG's bytes, encoded in memory so that nothing on the disk is touched until they are whole.
bool encode_to_memory(Image& img, std::vector<unsigned char>& bytes, std::string& error) {
    ErrorText err;
    if (encode(bytes, img, err)) return true;
    error = std::string("cannot encode the snapshot: ") + err.text;
    return false;
}

bool write_snapshot(const Framebuffer& fb, const std::string& path, std::string& error) {
    SnapshotTarget target;
    if (!find_snapshot_target(path, target, error)) return false;
    Image img = prepare(fb);
    std::vector<unsigned char> bytes;
    return encode_to_memory(img, bytes, error) && replace_snapshot(target, bytes, error);
}

bool encode_snapshot(const Framebuffer& fb, std::string& png, std::string& error) {
    Image img = prepare(fb);
    std::vector<unsigned char> bytes;
    if (!encode_to_memory(img, bytes, error)) return false;
    png.assign(bytes.begin(), bytes.end());
    return true;
}

std::optional<Framebuffer> read_snapshot(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = system_error("cannot open", path);
        return std::nullopt;
    }
    png_byte signature[8] = {};
    if (std::fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        std::fclose(file);
        error = path + " is not a PNG file";
        return std::nullopt;
    }
    std::rewind(file);
    png_uint_32 w = 0, h = 0;
    std::vector<png_byte> bytes;
    ErrorText err;
    const bool ok = decode(file, w, h, bytes, err);
    std::fclose(file);
    if (!ok) {
        error = "cannot read " + path + ": " + err.text;
        return std::nullopt;
    }
    Framebuffer fb(static_cast<int>(w), static_cast<int>(h), vga::black);
    const Region& all = fb.everywhere();
    const png_byte* p = bytes.data();
    PixelBlock block{fb.bounds(), {}};
    block.pixels.reserve(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i, p += 3) block.pixels.push_back(rgb(p[0], p[1], p[2]));
    fb.restore(block, all);
    return fb;
}

}  // namespace

}  // namespace win16

extern "C" const win16::PngCodec* win16_png_codec() {
    static const win16::PngCodec codec{win16::write_snapshot, win16::encode_snapshot, win16::read_snapshot};
    return &codec;
}
