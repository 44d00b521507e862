// PNG through libpng. libpng reports errors by longjmp, so the parts between setjmp and the
// calls into libpng hold only plain data; C++ objects live in the callers.
#include "drivers/display/png_file.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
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
Image prepare(const Framebuffer& fb) {
    Image img;
    img.width = fb.width();
    img.height = fb.height();
    const std::size_t w = static_cast<std::size_t>(img.width), h = static_cast<std::size_t>(img.height);
    std::vector<Color> colours;
    img.data.resize(w * h);
    bool fits = true;
    for (std::size_t y = 0; y < h && fits; ++y) {
        const Color* in = fb.row(static_cast<int>(y));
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
            const Color* in = fb.row(static_cast<int>(y));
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

// Returns true when the image was written.
bool encode(std::FILE* file, Image& img, ErrorText& err) {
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
    png_init_io(png, file);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilters);
    const bool indexed = !img.palette.empty();
    // 16 colours or fewer (the VGA screen's case) are stored 4 bits a pixel; libpng packs them.
    const int depth = !indexed ? 8 : img.palette.size() <= 2 ? 1 : img.palette.size() <= 4 ? 2 : img.palette.size() <= 16 ? 4 : 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), depth,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) png_set_PLTE(png, info, img.palette.data(), static_cast<int>(img.palette.size()));
    png_set_rows(png, info, img.rows.data());
    png_write_png(png, info, depth < 8 ? PNG_TRANSFORM_PACKING : PNG_TRANSFORM_IDENTITY, nullptr);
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

}  // namespace

bool write_png(const Framebuffer& fb, const std::string& path, std::string& error) {
    Image img = prepare(fb);

    // Written beside the target and renamed over it, so a reader never sees half a file.
    std::string tmp = path + ".XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd < 0) {
        error = system_error("cannot create", path);
        return false;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = system_error("cannot write", path);
        close(fd);
        unlink(tmp.c_str());
        return false;
    }
    ErrorText err;
    bool ok = encode(file, img, err);
    if (!ok) error = "cannot encode " + path + ": " + err.text;
    if (ok && (std::fflush(file) != 0 || std::ferror(file))) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (std::fclose(file) != 0 && ok) {
        error = system_error("cannot write", path);
        ok = false;
    }
    // mkstemp makes the file private; a snapshot is an ordinary file.
    if (ok && chmod(tmp.c_str(), 0644) != 0) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (!ok) unlink(tmp.c_str());
    return ok;
}

std::optional<Framebuffer> read_png(const std::string& path, std::string& error) {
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

}  // namespace win16
