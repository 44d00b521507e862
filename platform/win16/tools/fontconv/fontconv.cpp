// fontconv: reads a bitmap font (a PCF strike, through FreeType) and writes its Windows ANSI glyphs
// as a C++ FontData table, so that the session carries its system font without reading files.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxCellHeight = 32;  // as in drivers/display/font_data.h
constexpr std::size_t kFontNameSize = 64, kFontNoticeSize = 256;  // ... and its name fields

// Windows ANSI 0x80..0x9F in Unicode; 0 where the code page has no character.
constexpr std::uint32_t kAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::uint32_t ansi_to_unicode(int code) {
    if (code < 0x20 || code == 0x7F) return 0;
    if (code >= 0x80 && code < 0xA0) return kAnsiHigh[code - 0x80];
    return static_cast<std::uint32_t>(code);
}

struct Glyph {
    int left = 0, advance = 0, width = 0;
    bool present = false;
    std::uint32_t rows[kMaxCellHeight] = {};
};

struct Options {
    int cell_height = 16;
    int ascent = 13;
    std::string name = "system_font_data";
    std::string input, output;
};

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "fontconv: " << message << "\n";
    std::exit(1);
}

Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> rest;
    auto number = [&](int& i) {
        if (i + 1 >= argc) fail(std::string(argv[i]) + " needs a value");
        char* end = nullptr;
        long v = std::strtol(argv[++i], &end, 10);
        if (*end != '\0' || v < 1 || v > kMaxCellHeight) fail(std::string("bad value: ") + argv[i]);
        return static_cast<int>(v);
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--cell-height") o.cell_height = number(i);
        else if (a == "--ascent") o.ascent = number(i);
        else if (a == "--name") {
            if (i + 1 >= argc) fail("--name needs a value");
            o.name = argv[++i];
        } else if (!a.empty() && a[0] == '-') fail("unknown option " + a);
        else rest.push_back(a);
    }
    if (rest.size() != 2)
        fail("usage: fontconv [--cell-height N] [--ascent N] [--name IDENT] FONT OUTPUT.cpp");
    if (o.ascent > o.cell_height) fail("the ascent must lie inside the cell");
    o.input = rest[0];
    o.output = rest[1];
    return o;
}

// What Windows shows for a code the font lacks: a hollow box as wide as a narrow letter.
Glyph default_box(const Options& o) {
    Glyph g;
    g.advance = 7;
    g.left = 1;
    g.width = 5;
    int top = std::max(0, o.ascent - 10);
    for (int r = top; r < o.ascent; ++r)
        g.rows[r] = (r == top || r == o.ascent - 1) ? 0xF8000000u : 0x88000000u;
    return g;
}

Glyph load(FT_Face face, int code, const Options& o) {
    std::uint32_t uc = ansi_to_unicode(code);
    FT_UInt index = uc ? FT_Get_Char_Index(face, uc) : 0;
    if (index == 0) return default_box(o);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
        fail("cannot load the glyph for code " + std::to_string(code));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO) fail("the font is not a monochrome bitmap font");
    if (bm.width > 32) fail("glyph " + std::to_string(code) + " is wider than 32 pixels");
    Glyph g;
    g.present = true;
    g.left = slot->bitmap_left;
    g.width = static_cast<int>(bm.width);
    g.advance = static_cast<int>(slot->advance.x >> 6);
    for (int r = 0; r < static_cast<int>(bm.rows); ++r) {
        const unsigned char* src = bm.buffer + r * bm.pitch;
        std::uint32_t bits = 0;
        for (int x = 0; x < g.width; ++x)
            if (src[x >> 3] & (0x80 >> (x & 7))) bits |= 0x80000000u >> x;
        if (bits == 0) continue;
        int row = o.ascent - slot->bitmap_top + r;
        if (row < 0 || row >= o.cell_height)
            fail("glyph " + std::to_string(code) + " does not fit the cell; choose a larger cell or ascent");
        g.rows[row] = bits;
    }
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) fail("cannot start FreeType");
    FT_Face face;
    if (FT_New_Face(lib, o.input.c_str(), 0, &face)) fail("cannot read font " + o.input);
    if (face->num_fixed_sizes < 1) fail(o.input + " is not a bitmap font");
    if (FT_Select_Size(face, 0)) fail("cannot select the strike of " + o.input);

    std::vector<Glyph> glyphs;
    for (int c = 0; c < 256; ++c) glyphs.push_back(load(face, c, o));
    if (!glyphs['x'].present || !glyphs[' '].present) fail(o.input + " lacks basic Latin letters");

    // The average width as Windows records it for text layout: lowercase letters and the space.
    int sum = glyphs[' '].advance, max_width = 0;
    for (int c = 'a'; c <= 'z'; ++c) sum += glyphs[c].advance;
    for (const Glyph& g : glyphs) max_width = std::max(max_width, g.advance);
    int average = (sum + 13) / 27;

    // Names go into comments and string literals of the generated source: one line each, and no
    // backslash that could join a comment to the next line.
    auto printable = [](std::string text) {
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
            if (c == '\\') c = '/';
        }
        return text;
    };
    std::string family = face->family_name ? face->family_name : "unknown";
    if (face->style_name) family += std::string(" ") + face->style_name;
    family = printable(family);
    const std::string base = printable(o.input.substr(o.input.find_last_of('/') + 1));
    // The font's own name and notice travel with its glyphs.
    auto property = [&](const char* name) -> std::string {
        BDF_PropertyRec p;
        if (FT_Get_BDF_Property(face, name, &p) != 0 || p.type != BDF_PROPERTY_TYPE_ATOM || !p.u.atom) return "";
        return p.u.atom;
    };
    const std::string xlfd = printable(property("FONT")), copyright = printable(property("COPYRIGHT"));
    // The names are fields of fixed size in the table, each with its terminating NUL.
    if (family.size() >= kFontNameSize || base.size() >= kFontNameSize || copyright.size() >= kFontNoticeSize)
        fail(o.input + ": the font's name, file name or notice is too long for the table");
    auto quoted = [](const std::string& text) {
        std::string q = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') q += '\\';
            q += c;
        }
        return q + "\"";
    };

    std::ostringstream out;
    out << "// Generated by fontconv from " << base << " (" << family << "); do not edit.\n"
        << "// " << xlfd << "\n// " << copyright << "\n"
        << "#include \"font_data.h\"\n\nnamespace win16 {\n\n"
        << "extern const FontData " << o.name << ";\n"
        << "const FontData " << o.name << " = {\n    " << quoted(family) << ", " << quoted(base) << ", "
        << quoted(copyright) << ",\n    " << o.cell_height << ", " << o.ascent << ", " << average << ", " << max_width << ",\n    {\n";
    char hex[16];
    for (int c = 0; c < 256; ++c) {
        const Glyph& g = glyphs[c];
        // The rows with ink, first to last, so that drawing skips the empty ones.
        int first = 0, last = o.cell_height;
        while (first < last && !g.rows[first]) ++first;
        while (last > first && !g.rows[last - 1]) --last;
        out << "        {" << g.left << ", " << g.advance << ", " << g.width << ", "
            << (g.present ? "true" : "false") << ", " << first << ", " << last - first << ", {";
        for (int r = 0; r < o.cell_height; ++r) {
            std::snprintf(hex, sizeof hex, "0x%08Xu", g.rows[r]);
            out << (r ? "," : "") << hex;
        }
        out << "}},  // " << c << "\n";
    }
    out << "    }};\n\n}  // namespace win16\n";

    std::string tmp = o.output + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary);
        f << out.str();
        if (!f.flush()) fail("cannot write " + tmp);
    }
    if (std::rename(tmp.c_str(), o.output.c_str()) != 0) fail("cannot write " + o.output);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}
