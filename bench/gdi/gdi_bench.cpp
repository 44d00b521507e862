// Drawing benchmarks: Rectangle and LineTo of a few pixels each on the 640x480 screen, and BitBlt
// of a whole-screen bitmap from a memory context to the screen, called through windows.h as a
// program calls them, with the trace off.
#include <windows.h>

#include "kernel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The task, made once; its screen context (GetDC(NULL)), the whole 640x480 screen.
HDC screen_dc() {
    static const HDC hdc = [] {
        win16::Kernel::get().start_task(win16_module, win16_module, "gdi_bench", "");
        HDC h = GetDC(HWND{});
        if (!h) {
            std::fputs("gdi_bench: GetDC(NULL) failed\n", stderr);
            std::exit(1);
        }
        return h;
    }();
    return hdc;
}

// Rectangles of 10 by 8 pixels with the black pen and a grey brush, marching over the screen.
void SmallRectangles(benchmark::State& state) {
    HDC hdc = screen_dc();
    SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    int x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rectangle(hdc, x, y, x + 10, y + 8));
        x = (x + 13) % 620;
        if (x < 13) y = (y + 9) % 460;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SmallRectangles);

// Lines of about 10 pixels in every direction from the current position.
void SmallLines(benchmark::State& state) {
    HDC hdc = screen_dc();
    static const int dx[] = {10, 7, 0, -7, -10, -7, 0, 7}, dy[] = {0, 7, 10, 7, 0, -7, -10, -7};
    int x = 320, y = 240, i = 0;
    MoveTo(hdc, x, y);
    for (auto _ : state) {
        x += dx[i];
        y += dy[i];
        benchmark::DoNotOptimize(LineTo(hdc, x, y));
        i = (i + 1) & 7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SmallLines);

// A whole-screen bitmap of the display's format copied onto the screen.
void FullScreenBitBlt(benchmark::State& state) {
    HDC hdc = screen_dc();
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP bmp = CreateCompatibleBitmap(hdc, 640, 480);
    HGDIOBJ old = SelectObject(mem, HGDIOBJ(bmp));
    SelectObject(mem, GetStockObject(GRAY_BRUSH));
    PatBlt(mem, 0, 0, 640, 480, PATCOPY);
    Ellipse(mem, 100, 100, 540, 380);
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(hdc, 0, 0, 640, 480, mem, 0, 0, SRCCOPY));
    SelectObject(mem, old);
    DeleteObject(HGDIOBJ(bmp));
    DeleteDC(mem);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FullScreenBitBlt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
