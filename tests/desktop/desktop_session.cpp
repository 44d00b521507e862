// The desktop tests' fixture.
#include "desktop_session.h"

#include <sstream>
#include <thread>

namespace win16::test {

using namespace std::chrono_literals;

void DesktopTest::SetUp() {
    stage_.write("session.script", "");
    start_display(1280, 1024);
}

void DesktopTest::start_display(int width, int height, bool window_manager) {
    std::string why;
    display_.reset();
    display_ = VirtualDisplay::start(width, height, why, window_manager);
    if (!display_) GTEST_SKIP() << "no virtual X display to run the session on: " << why;
}

DesktopRun DesktopTest::start(const std::vector<std::string>& args, const std::string& program, bool direct,
                              int screen_width, const std::string& active) {
    DesktopRun r;
    std::vector<std::string> argv{direct ? program_path(program) : program_path("win")};
    if (!direct) argv.insert(argv.end(), args.begin(), args.end());
    // "general + sulvo": several programs in one session.
    std::istringstream words(program);
    std::string first;
    words >> first;
    if (!direct)
        for (std::string w = first; !w.empty(); w.clear(), words >> w) argv.push_back(w);
    r.win = std::make_unique<Process>(argv, display_->env(), folder_, stage_.path());
    auto window = display_->find_window("Windows 3.1 session - " + (active.empty() ? first : active), 20s);
    EXPECT_TRUE(window) << "no window titled for " << program << "; stderr: " << r.win->err();
    if (!window) return r;
    r.window = *window;
    r.place = display_->place(*window).value_or(WindowPlace{});
    r.screen_width = screen_width;
    r.scale = r.place.width / screen_width;
    return r;
}

std::vector<std::string> DesktopTest::at(const DesktopRun& r, Point p) {
    return {"mousemove", std::to_string(r.place.x + p.x * r.scale + r.scale / 2),
            std::to_string(r.place.y + p.y * r.scale + r.scale / 2)};
}

void DesktopTest::click(const DesktopRun& r, Point p, int button) {
    auto args = at(r, p);
    args.insert(args.end(), {"click", std::to_string(button)});
    display_->xdotool(args);
}

// Each time the mouse comes into the window, and at each click, the X server tells the session
// which keys are down, and SDL then brings the keys it holds down up to date with the server's
// as they are at that moment. On a busy machine the server is ahead of what the session has read:
// keys typed meanwhile come out of order (a Shift already let go there is let go before the key
// it was held for). So keys follow the mouse only once the session has read what the mouse did:
// after a click, once its effect shows; after a move, after this rest.
void DesktopTest::rest_mouse(const DesktopRun& r) {
    display_->xdotool(at(r, {320, 300}));
    std::this_thread::sleep_for(500ms);
}

void DesktopTest::keys(const std::vector<std::string>& names) {
    std::vector<std::string> args{"key", "--delay", "30"};
    args.insert(args.end(), names.begin(), names.end());
    display_->xdotool(args);
}

::testing::AssertionResult DesktopTest::shows(const DesktopRun& r, const Snapshot& expected) {
    std::string why;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
        auto place = display_->place(r.window);
        if (place && test::shows(display_->capture(), *place, r.scale, expected, why))
            return ::testing::AssertionSuccess();
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return ::testing::AssertionFailure() << "the desktop window does not show the scripted session's screen: " << why;
}

std::optional<Snapshot> DesktopTest::headless(const std::string& program, const std::string& steps,
                                              const std::string& shot, std::vector<std::string> options) {
    std::string script = steps + (shot.empty() ? "" : "snapshot " + *folder_ / shot + "\n");
    stage_.write("session.script", script);
    std::vector<std::string> argv{program_path("win"), "--script", "session.script"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(program);
    Process p(argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, folder_, stage_.path());
    auto status = p.wait(60s);
    EXPECT_TRUE(status == 0 || status == 3) << p.err();
    headless_trace_ = TraceView(p.out());
    if (shot.empty()) return std::nullopt;
    return Snapshot::load(*folder_ / shot);
}

Point DesktopTest::point_of(const std::string& message) {
    std::size_t i = headless_trace_.find("message=" + message + ",");
    EXPECT_NE(i, npos) << "no " << message << " in the scripted session";
    if (i == npos) return {0, 0};
    const TraceLine& line = headless_trace_.result_line(i);
    std::string record = headless_trace_[i].kind == TraceLine::Kind::Call && headless_trace_[i].has_result
                             ? headless_trace_[i].filled()
                             : line.filled();
    auto pt = record_fields(record_fields(record)["pt"]);
    return {std::stoi(pt["x"]), std::stoi(pt["y"])};
}

int DesktopTest::ended(DesktopRun& r) {
    auto status = r.win->wait(15s);
    EXPECT_TRUE(status) << "the session did not end";
    return status.value_or(-1);
}

}  // namespace win16::test
