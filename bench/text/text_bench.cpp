// What formatted text costs: one DrawText of a 40-line text (word breaks, expanded tabs, a
// mnemonic) onto the screen, called through windows.h as a program calls it, the trace off.
#include <windows.h>

#include "device_context.h"
#include "drivers/display/font.h"
#include "screen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace win16;

std::string forty_lines() {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "Line " + std::to_string(i + 1) + ":\tThe quick brown fox jumps over the lazy dog; &0123456789.";
        if (i % 4 == 3) text += " A longer line wraps at a word when it passes the right edge of the box.";
        text += "\r\n";
    }
    return text;
}

void DrawText40Lines(benchmark::State& state) {
    Screen::get().resize(640, 1024);  // room for every line
    const Box screen = Screen::get().box();
    const HDC hdc = Gdi::get().create_display_dc(HWND{}, 0, 0, Region(screen));
    const std::string text = forty_lines();
    RECT rc{0, 0, 640, 1024};
    int height = 0;
    for (auto _ : state) {
        height = DrawText(hdc, text.c_str(), int(text.size()), &rc, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS);
        benchmark::ClobberMemory();
    }
    if (height <= 40 * Screen::get().system_font().height()) state.SkipWithError("DrawText wrapped no line");
    Gdi::get().delete_dc(hdc);
}
BENCHMARK(DrawText40Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
