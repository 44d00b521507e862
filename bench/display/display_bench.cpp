// What a session's screen costs: a full repaint of a 1920x1080 screen as USER and GDI paint it
// (desktop, a maximized window's frame, caption and menu bar, the client erased, 40 lines of text),
// and a 640x480 snapshot written as PNG, beside libpng alone writing the same image.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <vector>

#include <cstdio>
#include <filesystem>
#include <string>

#include "drivers/display/png_file.h"
#include "user/look.h"

#include <fstream>
#include <iterator>

namespace {

using namespace win16;

constexpr look::FrameStyle kOverlapped{.caption = true, .sizing_border = true, .system_menu = true,
                                       .minimize_box = true, .maximize_box = true, .menu_bar = true};

void paint_screen(Framebuffer& fb) {
    const Box screen = fb.bounds();
    // Maximized: the frame lies just off the screen, as Windows places it.
    const int f = metrics::cx_frame;
    const Box window = screen.inset(-f, -f);
    Region desktop(screen);
    desktop.subtract(window);
    look::paint_desktop(fb, desktop, screen);

    static const look::FrameLook frame = [&] {
        look::FrameLook l = look::make_frame_look(window, kOverlapped, true, "Brelo - REPORT.TXT",
                                                  {"&File", "&Edit", "&Search", "&Help"});
        l.maximized = true;
        return l;
    }();
    Region on_screen(screen);
    look::paint_window_frame(fb, on_screen, frame);

    const Box client = look::client_box(window, kOverlapped);
    Region client_clip(client);
    client_clip.intersect(screen);
    fb.fill(client, scheme::window, client_clip);
    const Font& font = Font::system();
    static const std::string line =
        "The quick brown fox jumps over the lazy dog; 0123456789 (ABCDEFGHIJKLMNOPQRSTUVWXYZ) - "
        "Windows ANSI: \xc4\xd6\xdc\xe4\xf6\xfc\xdf.";
    for (int i = 0; i < 40; ++i)
        font.draw_text(fb, client.left, client.top + i * font.height(), line, scheme::window_text, scheme::window,
                       client_clip);
}

void BM_FullRepaint1920x1080(benchmark::State& state) {
    Framebuffer fb(1920, 1080);
    for (auto _ : state) {
        paint_screen(fb);
        benchmark::DoNotOptimize(fb.generation());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRepaint1920x1080)->Unit(benchmark::kMillisecond);

// Snapshots go to a folder in memory when there is one, for the snapshot and libpng alike: the
// disk is shared with whatever else runs, and its writeback would weigh on each side by chance.
std::string snapshot_path(const char* name) {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto folder = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    return (folder / name).string();
}

std::string bytes_of(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void BM_Snapshot640x480(benchmark::State& state) {
    Framebuffer fb;
    paint_screen(fb);
    const std::string path = snapshot_path("display_bench_snapshot.png");
    std::string error;
    for (auto _ : state) {
        if (!write_png(fb, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_Snapshot640x480)->Unit(benchmark::kMillisecond);

// The snapshot's bytes made in memory, without the file: what the file's handling costs is the
// difference to the snapshot above.
void BM_SnapshotInMemory640x480(benchmark::State& state) {
    Framebuffer fb;
    paint_screen(fb);
    std::string png, error;
    for (auto _ : state) {
        if (!encode_png(fb, png, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SnapshotInMemory640x480)->Unit(benchmark::kMillisecond);

// The least a snapshot can cost: libpng alone writing the same image, already as palette rows,
// with the same settings (4 bits a pixel, compression level 3, the "up" filter), into a file. It
// must write the very bytes of the snapshot, or the two would not be doing the same work.
void BM_BareLibpng640x480(benchmark::State& state) {
    Framebuffer fb;
    paint_screen(fb);
    std::vector<png_color> palette;
    std::vector<png_byte> data(std::size_t(fb.width()) * fb.height());
    std::vector<png_bytep> rows(std::size_t(fb.height()));
    for (int y = 0; y < fb.height(); ++y) {
        rows[std::size_t(y)] = data.data() + std::size_t(y) * fb.width();
        for (int x = 0; x < fb.width(); ++x) {
            const Color c = fb.pixel(x, y);
            const png_color pc{png_byte(red_of(c)), png_byte(green_of(c)), png_byte(blue_of(c))};
            auto it = std::find_if(palette.begin(), palette.end(), [&](const png_color& p) {
                return p.red == pc.red && p.green == pc.green && p.blue == pc.blue;
            });
            if (it == palette.end()) it = palette.insert(palette.end(), pc);
            rows[std::size_t(y)][x] = png_byte(it - palette.begin());
        }
    }
    const std::string path = snapshot_path("display_bench_bare.png");
    std::string snapshot, error;
    if (!encode_png(fb, snapshot, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (!file || !png || !info || setjmp(png_jmpbuf(png))) {
            state.SkipWithError("libpng failed");
            break;
        }
        png_init_io(png, file);
        png_set_compression_level(png, 3);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_IHDR(png, info, png_uint_32(fb.width()), png_uint_32(fb.height()), 4, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        png_set_rows(png, info, rows.data());
        png_write_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }
    if (bytes_of(path) != snapshot) state.SkipWithError("libpng alone wrote other bytes than the snapshot: not the same image or settings");
    std::filesystem::remove(path);
}
BENCHMARK(BM_BareLibpng640x480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
