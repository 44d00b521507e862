// The font sampler (tests/gdi/fonts): the faces EnumFonts and EnumFontFamilies list, the font
// mapper's choice of face and size for a table of requests, the simulated styles, and a font
// and text in a mapping mode of two pixels to the unit. Snapshot probes look at what only the
// picture shows: each face drawn at its own height, bold, the slant, underline and strikeout.
#include "session_runner.h"

#include <gtest/gtest.h>

namespace {

using namespace win16::test;
using win16::Box;
using win16::Color;
using win16::rgb;

const SessionResult& sampled() {
    static const SessionResult result = [] {
        auto folder = built_with_wincc(FONTS_DIR, {"FONTS.C", "FONTS.DEF"});
        return run_session({.program = "./fonts", .script = "snapshot fonts.png\nclose\n", .folder = folder});
    }();
    return result;
}

// The client area's top left on the screen, and the top of sample line i.
constexpr int kClientX = 4, kClientY = 23;
int line_top(int i) { return kClientY + 10 + 32 * i; }
const Color kBlack = rgb(0, 0, 0);
Box line_box(int i) { return {kClientX, line_top(i), kClientX + 290, line_top(i) + 32}; }

TEST(Fonts, EachFaceOnceOrEverySizeOfOneFace) {
    const SessionResult& r = sampled();
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<LineMatch> expected = {LineMatch::regex("^EnumFonts\\(0x[0-9A-F]{4}, NULL, FaceProc, 0x00000000\\)")};
    for (const char* face : {"Courier", "MS Sans Serif", "MS Serif", "System"})
        expected.emplace_back(LineMatch::regex(std::string("^FaceProc\\(\\{lfHeight=16, .*lfFaceName=\"") + face +
                                               "\"\\}, \\{tmHeight=16, .*\\}, RASTER_FONTTYPE, 0x00000000\\)"));
    expected.emplace_back("\"MS Sans Serif\", SizeProc");
    for (const char* size : {"lfHeight=13, lfWidth=5", "lfHeight=16, lfWidth=6", "lfHeight=20, lfWidth=7",
                             "lfHeight=24, lfWidth=9", "lfHeight=29, lfWidth=12"})
        expected.emplace_back(std::string("SizeProc({") + size);
    EXPECT_TRUE(r.trace.in_order(expected));
    // The procedure's 0 ends the listing, and is the result; a face that is not there lists nothing.
    const std::size_t serif = r.trace.find("\"MS Serif\", SizeProc, 0x00000002");
    ASSERT_NE(serif, npos);
    EXPECT_TRUE(r.trace.in_order({
        LineMatch::regex("^SizeProc\\(\\{lfHeight=13, .*lfFaceName=\"MS Serif\"\\}.*, RASTER_FONTTYPE, 0x00000002\\) = 1$"),
        ", RASTER_FONTTYPE, 0x00000002) = 0",
        LineMatch::regex("^EnumFonts\\(0x[0-9A-F]{4}, \"Nonesuch\", SizeProc, 0x00000000\\) = 1$"),
    }, serif));
    EXPECT_EQ(r.trace.result_line(serif).result, "0");
    // EnumFontFamilies adds the full name; the TEXTMETRIC part agrees with the LOGFONT.
    EXPECT_TRUE(r.trace.in_order({
        "FamilyProc({elfLogFont={lfHeight=16, lfWidth=9, lfWeight=400, lfPitchAndFamily=0x0031, lfFaceName=\"Courier\"}, "
        "elfFullName=\"Courier\", elfStyle=\"\"}, {tmHeight=16, tmAscent=13, tmDescent=3, tmInternalLeading=0",
        "} = 1",
        "FamilyProc({elfLogFont={lfHeight=14, lfWidth=7",
        "FamilyProc({elfLogFont={lfHeight=16, lfWidth=9",
        "FamilyProc({elfLogFont={lfHeight=20, lfWidth=11",
        "EnumFonts(NULL, NULL, FaceProc, 0x00000000) = 0",
    }));
}

TEST(Fonts, TheMapperChoosesFaceAndSize) {
    const SessionResult& r = sampled();
    ASSERT_EQ(r.status, 0) << r.err;
    // Each request, and the face and cell height it gets (the sampler writes both).
    const struct {
        const char* request;
        const char* got;
    } cases[] = {
        {"{lfHeight=-13, lfWidth=0, lfWeight=400, lfFaceName=\"Helv\"}", "MS Sans Serif 16"},  // a substitute, an em height
        {"{lfHeight=19, lfWidth=0, lfWeight=400, lfFaceName=\"Tms Rmn\"}", "MS Serif 19"},      // a cell height
        {"{lfHeight=-16, lfWidth=0, lfWeight=400, lfFaceName=\"courier\"}", "Courier 16"},     // any case
        {"lfPitchAndFamily=0x0012, lfFaceName=\"Nonesuch\"}", "MS Serif 16"},                 // by family
        {"{lfHeight=0, lfWidth=0, lfWeight=0, lfFaceName=\"\"}", "System 16"},
        {"{lfHeight=100, lfWidth=0, lfWeight=400, lfFaceName=\"MS Sans Serif\"}", "MS Sans Serif 29"},  // the largest
        {"{lfHeight=5, lfWidth=0, lfWeight=400, lfFaceName=\"MS Sans Serif\"}", "MS Sans Serif 13"},    // the smallest
    };
    std::vector<LineMatch> expected;
    for (const auto& c : cases) {
        expected.emplace_back(c.request[0] == '{' ? std::string("CreateFont(") + c.request : std::string(c.request));
        expected.emplace_back(LineMatch::regex(std::string("^TextOut\\(0x[0-9A-F]{4}, 10, [0-9]+, \"") + c.got + "\""));
    }
    EXPECT_TRUE(r.trace.in_order(expected));
    EXPECT_TRUE(r.trace.in_order({
        ", 32, &buffer) = 13, \"MS Sans Serif\"",
        "= 1, {tmHeight=16, tmAscent=13, tmDescent=3, tmInternalLeading=3, tmExternalLeading=0, tmAveCharWidth=6, "
        "tmMaxCharWidth=14, tmWeight=400, tmPitchAndFamily=0x0021, tmCharSet=0}",
        "\"Hello\", 5) = {cx=29, cy=16}",
    }));
    // Each face at its own size: the ink of a line stays within its cell and fills most of it.
    const Snapshot shot = r.snapshot("fonts.png");
    const int cells[] = {16, 19, 16, 16, 16, 29, 13};
    for (int i = 0; i < 7; ++i) {
        const Box ink = shot.bounds_of(kBlack, line_box(i));
        EXPECT_GE(ink.top, line_top(i)) << i;
        EXPECT_LE(ink.bottom, line_top(i) + cells[i]) << i;
        EXPECT_GE(ink.height(), cells[i] / 2) << i;
    }
    // A font made by CreateFont of the system face draws as the system font does.
    EXPECT_TRUE(shot.text_at(kClientX + 10, line_top(4), "System 16", kBlack, rgb(255, 255, 255)));
}

TEST(Fonts, BoldItalicUnderlineAndStrikeoutAreSimulated) {
    const SessionResult& r = sampled();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        "{tmHeight=16, tmAscent=13, tmDescent=3, tmInternalLeading=3, tmExternalLeading=0, tmAveCharWidth=7, "
        "tmMaxCharWidth=15, tmWeight=700,",
        "\"Hello\", 5) = {cx=34, cy=16}",  // a pixel wider each
        "tmCharSet=0, tmItalic=1, tmUnderlined=1, tmOverhang=6}",
        "\"Hello\", 5) = {cx=29, cy=16}",  // the slant leans past the advances
        "tmCharSet=0, tmStruckOut=1}",
    }));
    const Snapshot shot = r.snapshot("fonts.png");
    const Box regular = shot.bounds_of(kBlack, line_box(0)), bold = shot.bounds_of(kBlack, line_box(7)),
              italic = shot.bounds_of(kBlack, line_box(8));
    // The same text each time: bold is one pixel wider for each of its 16 characters.
    EXPECT_EQ(bold.width(), regular.width() + 16);
    EXPECT_GT(italic.right, regular.right);
    // The underline runs under the whole line, one row below the baseline; the strikeout through
    // the lower-case letters. Neither row has a gap.
    const int underline_y = line_top(8) + 14, strike_y = line_top(9) + 10;
    const int text_w = italic.right - italic.left;
    EXPECT_TRUE(shot.all({kClientX + 10, underline_y, kClientX + 10 + text_w - 6, underline_y + 1}, kBlack))
        << shot.dump({kClientX + 10, underline_y - 2, kClientX + 40, underline_y + 2});
    const Box struck = shot.bounds_of(kBlack, line_box(9));
    EXPECT_TRUE(shot.all({struck.left + 1, strike_y, struck.right - 1, strike_y + 1}, kBlack))
        << shot.dump({struck.left, strike_y - 2, struck.left + 30, strike_y + 2});
}

TEST(Fonts, HeightsAndPositionsGoThroughTheMappingMode) {
    const SessionResult& r = sampled();
    ASSERT_EQ(r.status, 0) << r.err;
    // 8 units are 16 pixels: the 10-point strike, its metrics and extents in units again.
    EXPECT_TRUE(r.trace.in_order({
        "CreateFontIndirect({lfHeight=8, lfWidth=0, lfWeight=0, lfFaceName=\"MS Sans Serif\"}) = 0x",
        "= 1, {tmHeight=8, tmAscent=7, tmDescent=2, tmInternalLeading=2, tmExternalLeading=0, tmAveCharWidth=3,",
        "\"Hello\", 5) = {cx=15, cy=8}",
        ", 150, 10, \"Scaled\", 6) = 1",
        ", 50, &buffer) = 50, {lfHeight=8, lfWidth=0, lfWeight=0, lfFaceName=\"MS Sans Serif\"}",
        "CreateFontIndirect(NULL) = NULL",
    }));
    // The text's cell starts at device (300, 20).
    const Snapshot shot = r.snapshot("fonts.png");
    const Box ink = shot.bounds_of(kBlack, {kClientX + 280, kClientY, kClientX + 400, kClientY + 50});
    EXPECT_GE(ink.left, kClientX + 300);
    EXPECT_LE(ink.left, kClientX + 302);
    EXPECT_GE(ink.top, kClientY + 20);
    EXPECT_LE(ink.bottom, kClientY + 36);
}

}  // namespace
