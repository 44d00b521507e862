// Message benchmarks: SendMessage round trips to a window whose procedure does next to nothing,
// and post, get and dispatch cycles through the task's queue, called through windows.h as a
// program calls them. The trace is off, as it is in a session that asks for no trace; one case
// with the trace written to /dev/null shows what tracing costs.
#include <windows.h>

#include "input.h"
#include "kernel.h"
#include "screen.h"
#include "trace.h"
#include "user.h"
#include "window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

// The benchmark's own message: the procedure hands lParam back, so a round trip is checkable.
LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) return lParam + wParam;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

namespace {

// Input that has already run out: GetMessage with an empty queue ends at once instead of waiting.
class NoInput : public win16::InputSource {
public:
    bool feed() override { return false; }
};

// The task, its class and one hidden window (never painted, so nothing but our messages reaches
// the queue), made once for every case.
HWND bench_window() {
    static const HWND hwnd = [] {
        static NoInput no_input;
        win16::User::get().source = &no_input;
        win16::Task* task = win16::Kernel::get().start_task(win16_module, win16_module, "session_bench", "");
        HINSTANCE hinst = task->instance->handle;

        WNDCLASS wc{};
        wc.lpfnWndProc = WNDPROC;
        wc.hInstance = hinst;
        wc.lpszClassName = "BenchClass";
        if (!RegisterClass(&wc)) {
            std::fputs("session_bench: RegisterClass failed\n", stderr);
            std::exit(1);
        }
        HWND h = CreateWindow("BenchClass", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, HWND{}, HMENU{}, hinst,
                              nullptr);
        if (!h || SendMessage(h, WM_USER, 1, 41) != 42) {
            std::fputs("session_bench: the benchmark window does not answer\n", stderr);
            std::exit(1);
        }
        return h;
    }();
    return hwnd;
}

void SendMessageRoundTrip(benchmark::State& state) {
    HWND hwnd = bench_window();
    LPARAM lp = 0;
    for (auto _ : state) {
        LRESULT r = SendMessage(hwnd, WM_USER, 1, lp);
        benchmark::DoNotOptimize(r);
        lp = r & 0xFFFF;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SendMessageRoundTrip);

void PostGetDispatch(benchmark::State& state) {
    HWND hwnd = bench_window();
    MSG msg{};
    for (auto _ : state) {
        PostMessage(hwnd, WM_USER, 1, 2);
        if (!GetMessage(&msg, HWND{}, 0, 0) || msg.message != WM_USER) {
            state.SkipWithError("GetMessage did not return the posted message");
            break;
        }
        LRESULT r = DispatchMessage(&msg);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PostGetDispatch);

// Every call formatted and written, as in a scripted session.
void SendMessageTraced(benchmark::State& state) {
    HWND hwnd = bench_window();
    std::FILE* sink = std::fopen("/dev/null", "w");
    if (!sink) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    win16::Trace::get().set_output(sink);
    for (auto _ : state) {
        LRESULT r = SendMessage(hwnd, WM_USER, 1, 2);
        benchmark::DoNotOptimize(r);
    }
    win16::Trace::get().flush();
    win16::Trace::get().set_output(nullptr);
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SendMessageTraced);

// A window as general's: a right click counts and invalidates the client area, which WM_PAINT
// erases and writes three lines into.
int right_clicks = 0;

LRESULT CALLBACK CLICKPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        char line[80];
        int n = std::snprintf(line, sizeof line, "%d times right mouse button pressed", right_clicks);
        TextOut(hdc, 10, 10, "xWindow = 632  yWindow = 453", 28);
        TextOut(hdc, 10, 30, "Client rectangle: 0 0 632 453", 29);
        TextOut(hdc, 10, 50, line, n);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_RBUTTONDOWN:
        ++right_clicks;
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// One right click each time the session asks, then the end of input: GetMessage returns 0
// once the click and its repaint are done.
class ClickInput : public win16::InputSource {
public:
    bool feed() override {
        if (!armed) return false;
        armed = false;
        for (auto kind : {win16::InputEvent::Kind::ButtonDown, win16::InputEvent::Kind::ButtonUp}) {
            win16::InputEvent e{kind};
            e.x = 300;
            e.y = 250;
            e.button = 1;
            e.time = time += 50;
            win16::queue_input(e);
        }
        return true;
    }
    bool armed = false;
    std::uint32_t time = 1000;
};

// The full-screen window, made once, with its first paint done.
HWND click_window(ClickInput& input) {
    static const HWND hwnd = [&] {
        bench_window();
        HINSTANCE hinst = win16::Kernel::get().current_task()->instance->handle;
        WNDCLASS wc{};
        wc.lpfnWndProc = CLICKPROC;
        wc.hInstance = hinst;
        wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "ClickClass";
        RegisterClass(&wc);
        HWND h = CreateWindow("ClickClass", "Press left or right mouse button", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                              480, HWND{}, HMENU{}, hinst, nullptr);
        ShowWindow(h, SW_SHOWMAXIMIZED);
        UpdateWindow(h);
        return h;
    }();
    win16::User::get().source = &input;
    return hwnd;
}

void RightClickWithRepaint(benchmark::State& state) {
    static ClickInput input;
    HWND hwnd = click_window(input);
    MSG msg{};
    int before = right_clicks;
    for (auto _ : state) {
        input.armed = true;
        win16::User::get().input_ended = false;
        while (GetMessage(&msg, HWND{}, 0, 0)) DispatchMessage(&msg);
    }
    if (right_clicks - before != int(state.iterations())) state.SkipWithError("a click was not counted");
    benchmark::DoNotOptimize(hwnd);
}
BENCHMARK(RightClickWithRepaint);

// What the repaint cannot do without: the client area erased in the window's brush.
void EraseClientArea(benchmark::State& state) {
    static ClickInput input;
    HWND hwnd = click_window(input);
    win16::Framebuffer& fb = win16::Screen::get().framebuffer();
    const win16::Box client = win16::User::get().window(hwnd)->client;
    const win16::Region clip(client);
    for (auto _ : state) {
        fb.fill(client, win16::scheme::window, clip);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EraseClientArea);

}  // namespace

BENCHMARK_MAIN();
