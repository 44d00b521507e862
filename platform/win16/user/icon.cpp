// Icons drawn onto the screen, and the table of the icons by handle.
#include "icon.h"

#include "user.h"

#include <utility>

namespace win16 {

namespace {

// Paints icons pixel by pixel from a colour and a mask value for each pixel. An icon made by
// from_rows holds only a pointer to its letter rows until the first draw, when decode_rows turns
// the letters into pixels and drops the pointer. find_icon gets from a handle to an icon through
// two tables in User.
Color letter_colour(char c) {
    switch (c) {
        case 'K': return vga::black;
        case 'W': return vga::white;
        case 'G': return vga::light_gray;
        case 'D': return vga::dark_gray;
        case 'R': return vga::red;
        case 'r': return vga::dark_red;
        case 'Y': return vga::yellow;
        case 'B': return vga::blue;
        case 'b': return vga::dark_blue;
        case 'C': return vga::dark_cyan;
        case 'g': return vga::green;
        default: return vga::black;
    }
}

// XOR on the 4-bit screen works on palette indexes; a colour outside the palette is left alone.
Color xor_colour(Color screen, Color picture) {
    int a = -1, b = -1;
    for (int i = 0; i < 16; ++i) {
        if (vga::palette[i] == screen) a = i;
        if (vga::palette[i] == picture) b = i;
    }
    // Both indexes are below 16, so their XOR is too: 5 ^ 15 gives 10, a valid index.
    return a < 0 || b < 0 ? screen : vga::palette[a ^ b];
}

}  // namespace

Icon::Icon(int width, int height, std::vector<Color> colours, std::vector<std::uint8_t> mask)
    : width_(width), height_(height), colours_(std::move(colours)), mask_(std::move(mask)) {
    const auto n = std::size_t(width_ * height_);
    // Short vectors are padded with black under a set mask, which draw leaves unpainted; long ones
    // are cut to the picture's size.
    colours_.resize(n, vga::black);
    mask_.resize(n, 1);
}

Icon Icon::from_rows(const char* const* rows, int width, int height) { return Icon(width, height, rows); }

void Icon::decode_rows() const {
    const auto n = std::size_t(width_ * height_);
    colours_.resize(n);
    mask_.resize(n);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const char c = rows_[y][x];
            const auto i = std::size_t(y * width_ + x);
            colours_[i] = c == '.' ? vga::black : letter_colour(c);
            mask_[i] = c == '.' ? 1 : 0;
        }
    // The null pointer marks the icon as decoded, so later draws use the stored pixels and no
    // longer read the rows.
    rows_ = nullptr;
}

void Icon::draw(Framebuffer& fb, int x, int y, const Region& clip) const {
    if (rows_) decode_rows();
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            const auto i = std::size_t(row * width_ + col);
            const Color c = colours_[i];
            // A set mask with black needs no write; any other colour there reads the screen pixel
            // first and XORs it.
            if (!mask_[i]) fb.set_pixel(x + col, y + row, c, clip);
            else if (c != vga::black) fb.set_pixel(x + col, y + row, xor_colour(fb.pixel(x + col, y + row), c), clip);
        }
}

Icon* find_icon(HICON h) {
    system_icon(0);  // the system's icons are in the table from the first question on
    User& u = User::get();
    Icon* icon = u.icons.find(h.value);
    return icon ? icon : u.program_icons.find(h.value);
}

}  // namespace win16
