// What a session's screen costs: a full repaint of a 1920x1080 screen as USER and GDI paint it
// (desktop, a maximized window's frame, caption and menu bar, the client erased, 40 lines of text),
// and a 640x480 snapshot written as PNG.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "drivers/display/png_file.h"
#include "user/look.h"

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
        benchmark::DoNotOptimize(fb.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRepaint1920x1080)->Unit(benchmark::kMillisecond);

void BM_Snapshot640x480(benchmark::State& state) {
    Framebuffer fb;
    paint_screen(fb);
    const std::string path = (std::filesystem::temp_directory_path() / "display_bench_snapshot.png").string();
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

}  // namespace

BENCHMARK_MAIN();
