// PNG snapshots: the same pixels give the same bytes, they read back as written, and failures leave no file.
#include "drivers/display/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drivers/display/font.h"

namespace fs = std::filesystem;

namespace win16 {
namespace {

std::string bytes_of(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The chunk types of a PNG file, in order.
std::vector<std::string> chunks_of(const std::string& png) {
    std::vector<std::string> types;
    // Skips the 8-byte signature and goes on while a whole length and type can still be read.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        // The length is stored with its high byte first. Going through uint8_t keeps a char of
        // 0x80 or more from being sign-extended and spoiling the other bytes.
        const auto len = (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
                         (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
        types.push_back(png.substr(at + 4, 4));
        // Length, type and checksum take 4 bytes each besides the data: IHDR with its 13 bytes
        // starts at 8, so the next chunk starts at 33.
        at += 12 + len;
    }
    return types;
}

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not share a folder.
        dir = fs::temp_directory_path() / ("display_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, since one test checks the folder's
        // exact contents.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Something with many colours and edges, so that the encoder has work to do.
        for (int i = 0; i < 16; ++i) fb.fill({i * 8, 0, i * 8 + 8, 30}, vga::palette[i], fb.everywhere());
        Font::system().draw_text(fb, 3, 40, "Snapshot 1.0", vga::black, vga::white, fb.everywhere());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    Framebuffer fb{160, 100, scheme::desktop};
};

TEST_F(PngTest, SamePixelsSameBytesAndNoTimeChunk) {
    std::string error;
    ASSERT_TRUE(write_png(fb, (dir / "a.png").string(), error)) << error;
    ASSERT_TRUE(write_png(fb, (dir / "b.png").string(), error)) << error;
    const std::string a = bytes_of(dir / "a.png");
    EXPECT_EQ(a, bytes_of(dir / "b.png"));
    // The exact list matters: a tIME chunk would carry the time of writing and make equal pictures
    // differ in their bytes.
    EXPECT_EQ(chunks_of(a), (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
    // Signature 8, length 4, type 4, width 4 and height 4 make 24, so byte 24 is the bit depth and
    // byte 25 the colour type: 3 for a palette, 2 for RGB.
    EXPECT_EQ(a[25], 3) << "a palette image: the screen has few colours";
}

TEST_F(PngTest, ReadsBackTheSamePixels) {
    std::string error;
    const std::string path = (dir / "round.png").string();
    ASSERT_TRUE(write_png(fb, path, error)) << error;
    const auto back = read_png(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), fb.width());
    EXPECT_EQ(back->height(), fb.height());
    EXPECT_EQ(back->pixels(), fb.pixels());
}

TEST_F(PngTest, ManyColoursAreWrittenAsRgb) {
    Framebuffer many(64, 64, vga::black);
    // Red and green encode x and y, so all 4096 pixels have different colours, far more than the
    // 256 a palette holds.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) many.set_pixel(x, y, rgb(unsigned(x * 4), unsigned(y * 4), unsigned(x ^ y)), many.everywhere());
    std::string error;
    const std::string path = (dir / "many.png").string();
    ASSERT_TRUE(write_png(many, path, error)) << error;
    EXPECT_EQ(bytes_of(path)[25], 2) << "8-bit RGB";
    const auto back = read_png(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels(), many.pixels());
    // Exactly 256 colours still fit a palette; 2 colours make a 1-bit image.
    Framebuffer two(9, 3, vga::white);
    two.set_pixel(8, 2, vga::dark_blue, two.everywhere());
    ASSERT_TRUE(write_png(two, path, error)) << error;
    EXPECT_EQ(bytes_of(path)[24], 1);
    EXPECT_EQ(read_png(path, error)->pixels(), two.pixels());
    Framebuffer full(256, 2, vga::black);
    // Colour 0 is the black already there, so the loop makes 256 colours in all and not 257.
    for (int x = 0; x < 256; ++x) full.set_pixel(x, 1, rgb(unsigned(x), 0, 0), full.everywhere());
    ASSERT_TRUE(write_png(full, path, error)) << error;
    EXPECT_EQ(bytes_of(path)[25], 3);
    EXPECT_EQ(read_png(path, error)->pixels(), full.pixels());
}

// Fewer colours, fewer bits a pixel: rows of an odd width end in a part-filled byte.
TEST_F(PngTest, EachBitDepthReadsBack) {
    const std::string path = (dir / "depth.png").string();
    // The cases sit at the limits: 16 colours are the most that 4 bits can hold, and 17 are the
    // first to need 8.
    const std::pair<int, int> cases[] = {{3, 2}, {5, 4}, {16, 4}, {17, 8}};  // colours, bits a pixel
    for (auto [colours, bits] : cases) {
        Framebuffer small(13, 5, vga::black);
        // Black is the first colour, so the loop adds the others from 1, 13 to a row: i = 16 lands
        // at (3, 2). The corner pixel below repeats the last colour and so does not raise the
        // count.
        for (int i = 1; i < colours; ++i) small.set_pixel(i % 13, i / 13 + 1, rgb(unsigned(i * 9), 40, 200), small.everywhere());
        // The last pixel of the last row, in the last byte's top bits.
        small.set_pixel(12, 4, rgb(unsigned((colours - 1) * 9), 40, 200), small.everywhere());
        std::string error;
        ASSERT_TRUE(write_png(small, path, error)) << error;
        const std::string png = bytes_of(path);
        EXPECT_EQ(png[24], bits) << colours << " colours";
        EXPECT_EQ(png[25], 3) << colours << " colours";
        EXPECT_EQ(read_png(path, error)->pixels(), small.pixels()) << colours << " colours";
    }
}

TEST_F(PngTest, OverwritesAnOldSnapshot) {
    std::string error;
    const fs::path path = dir / "shot.png";
    // The temporary stream is closed at the end of this statement, so the old file is complete
    // before write_png replaces it.
    std::ofstream(path) << "old";
    ASSERT_TRUE(write_png(fb, path.string(), error)) << error;
    EXPECT_EQ(read_png(path.string(), error)->pixels(), fb.pixels());
    // Other users must be able to read the result; a file created with rights for its owner alone
    // would fail here.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST_F(PngTest, FailedWritesLeaveNothingBehind) {
    std::string error;
    // The parent folder does not exist. The call must fail with the path in its message, and the
    // listing below shows that it did not create the folder either.
    EXPECT_FALSE(write_png(fb, (dir / "missing" / "x.png").string(), error));
    EXPECT_NE(error.find("missing/x.png"), std::string::npos) << error;
    // A folder in the way: the rename fails after the data was written.
    fs::create_directory(dir / "taken.png");
    // With something inside, the folder cannot be removed by a plain delete to make way for the
    // picture.
    fs::create_directory(dir / "taken.png" / "inside");
    // Cleared so that the message checked below must come from this call.
    error.clear();
    EXPECT_FALSE(write_png(fb, (dir / "taken.png").string(), error));
    EXPECT_FALSE(error.empty());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    // A temporary file left behind would show up as a second name.
    EXPECT_EQ(left, std::vector<std::string>{"taken.png"});
}

TEST_F(PngTest, BadFilesAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(read_png((dir / "none.png").string(), error));
    EXPECT_NE(error.find("none.png"), std::string::npos);

    std::ofstream(dir / "text.png") << "not a picture at all";
    EXPECT_FALSE(read_png((dir / "text.png").string(), error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;

    ASSERT_TRUE(write_png(fb, (dir / "whole.png").string(), error));
    const std::string whole = bytes_of(dir / "whole.png");
    // The cuts fall inside the first chunk's header, inside the header of the chunk that starts at
    // 33, in the middle, and in the closing IEND, which loses its checksum and the last letter of
    // its type.
    for (std::size_t cut : {std::size_t{12}, std::size_t{40}, whole.size() / 2, whole.size() - 5}) {
        std::ofstream(dir / "cut.png", std::ios::binary) << whole.substr(0, cut);
        error.clear();
        EXPECT_FALSE(read_png((dir / "cut.png").string(), error)) << cut;
        EXPECT_FALSE(error.empty());
    }
    std::string flipped = whole;
    // The XOR is certain to change the byte but keeps the file's length, so the damage can be
    // noticed only from the contents, not from an early end.
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x55);
    std::ofstream(dir / "flip.png", std::ios::binary) << flipped;
    EXPECT_FALSE(read_png((dir / "flip.png").string(), error));
}

}  // namespace
}  // namespace win16
