// What formatted text costs: one DrawText of a 40-line text (word breaks looked for, expanded
// tabs, a mnemonic) onto the screen, called through windows.h as a program calls it, the trace off.
#include <windows.h>

#include "device_context.h"
#include "drivers/display/font.h"
#include "screen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace win16;

// Forty lines as a program's help text has them: a tab after each line's number and a mnemonic,
// each line looked over for a word break (none is too long for the box).
std::string forty_lines() {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += std::to_string(i + 1) + ".\tThe quick brown fox jumps over the &lazy dog, 0123456789.";
        text += "\r\n";
    }
    return text;
}

void DrawText40Lines(benchmark::State& state) {
    Screen::get().resize(640, 640);  // room for every line
    const Box screen = Screen::get().box();
    const HDC hdc = Gdi::get().create_display_dc(HWND{}, 0, 0, Region(screen));
    const std::string text = forty_lines();
    RECT rc{0, 0, 640, 640};
    int height = 0;
    for (auto _ : state) {
        height = DrawText(hdc, text.c_str(), int(text.size()), &rc, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS);
        benchmark::ClobberMemory();
    }
    if (height != 40 * Screen::get().system_font().height()) state.SkipWithError("DrawText laid out another text");
    Gdi::get().delete_dc(hdc);
}
BENCHMARK(DrawText40Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
