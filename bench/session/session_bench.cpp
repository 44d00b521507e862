// Message benchmarks: SendMessage round trips to a window whose procedure does next to nothing,
// and post, get and dispatch cycles through the task's queue, called through windows.h as a
// program calls them. The trace is off, as it is in a session that asks for no trace; one case
// with the trace written to /dev/null shows what tracing costs.
#include <windows.h>

#include "input.h"
#include "kernel.h"
#include "trace.h"
#include "user.h"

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

}  // namespace

BENCHMARK_MAIN();
