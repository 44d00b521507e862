// Measures how long the session's desktop window takes from a desktop input event to the changed
// screen: it sends the event to the X server (XTest), as a person's mouse or keyboard would, and
// reads the window's pixels back until they change.
//
//   desktop_latency --title TITLE --input click|type [--count N]
//
// click: right clicks in the middle of the window (general counts them on its screen).
// type:  a letter, then Backspace, in turn (a text field that has the focus shows each).
// Prints one latency in microseconds a line on standard output; errors on standard error, status 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "desktop_latency: %s\n", message.c_str());
    std::exit(1);
}

std::string title_of(Display* d, Window w) {
    char* name = nullptr;
    std::string out;
    if (XFetchName(d, w, &name) && name) {
        out = name;
        XFree(name);
    }
    return out;
}

std::optional<Window> find(Display* d, Window parent, const std::string& title) {
    Window root, up, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &n)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < n && !found; ++i) {
        if (title_of(d, children[i]) == title) found = children[i];
        else found = find(d, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

// The pixels of a band of the window, as the X server gives them: compared byte for byte, which
// costs the probe far less than reading each pixel out.
struct Band {
    std::vector<char> bytes;
    std::size_t row_bytes = 0;
    bool operator==(const Band&) const = default;
    bool row_differs(const Band& other, int r) const {
        return !std::equal(bytes.begin() + long(r * row_bytes), bytes.begin() + long((r + 1) * row_bytes),
                           other.bytes.begin() + long(r * row_bytes));
    }
};

Band band(Display* d, Window w, int y, int width, int height) {
    XImage* img = XGetImage(d, w, 0, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!img) fail("cannot read the window's pixels");
    Band out;
    out.row_bytes = std::size_t(img->bytes_per_line);
    out.bytes.assign(img->data, img->data + out.row_bytes * std::size_t(height));
    XDestroyImage(img);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string title, input = "click";
    int count = 200;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--title" && i + 1 < argc) title = argv[++i];
        else if (a == "--input" && i + 1 < argc) input = argv[++i];
        else if (a == "--count" && i + 1 < argc) count = std::atoi(argv[++i]);
        else fail("usage: desktop_latency --title TITLE --input click|type [--count N]");
    }
    if (title.empty() || count <= 0 || (input != "click" && input != "type")) fail("usage: desktop_latency --title TITLE --input click|type [--count N]");
    Display* d = XOpenDisplay(nullptr);
    if (!d) fail("cannot open the display");
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(d, &event_base, &error_base, &major, &minor)) fail("the X server has no XTest");

    std::optional<Window> w;
    for (auto deadline = Clock::now() + 20s; !w && Clock::now() < deadline; std::this_thread::sleep_for(50ms))
        w = find(d, DefaultRootWindow(d), title);
    if (!w) fail("no window titled '" + title + "'");
    XWindowAttributes a{};
    XGetWindowAttributes(d, *w, &a);
    int wx = 0, wy = 0;
    Window child;
    XTranslateCoordinates(d, *w, DefaultRootWindow(d), 0, 0, &wx, &wy, &child);

    const KeyCode letter = XKeysymToKeycode(d, XK_a), backspace = XKeysymToKeycode(d, XK_BackSpace);
    int step = 0;
    auto send = [&] {
        if (input == "click") {
            XTestFakeButtonEvent(d, 3, True, CurrentTime);
            XTestFakeButtonEvent(d, 3, False, CurrentTime);
        } else {
            KeyCode k = step % 2 == 0 ? letter : backspace;
            XTestFakeKeyEvent(d, k, True, CurrentTime);
            XTestFakeKeyEvent(d, k, False, CurrentTime);
        }
        ++step;
        XFlush(d);
    };
    XTestFakeMotionEvent(d, DefaultScreen(d), wx + a.width / 2, wy + a.height / 2, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(300ms);

    // The rows that the first event changes are the ones to watch: reading the whole window at
    // every look would cost more than the session's own work.
    Band before = band(d, *w, 0, a.width, a.height);
    send();
    Band after;
    int top = -1, bottom = -1;
    for (auto deadline = Clock::now() + 5s; top < 0 && Clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
        after = band(d, *w, 0, a.width, a.height);
        for (int r = 0; r < a.height; ++r)
            if (before.row_differs(after, r)) {
                if (top < 0) top = r;
                bottom = r + 1;
            }
    }
    if (top < 0) fail("the window did not change after the first event");
    std::this_thread::sleep_for(100ms);

    const int rows = bottom - top;
    Band last = band(d, *w, top, a.width, rows);
    for (int i = 0; i < count; ++i) {
        auto t0 = Clock::now();
        send();
        for (;;) {
            Band now = band(d, *w, top, a.width, rows);
            if (now != last) {
                last = std::move(now);
                break;
            }
            if (Clock::now() - t0 > 2s) fail("the window did not change within 2 s of event " + std::to_string(i + 2));
        }
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
        std::printf("%lld\n", static_cast<long long>(us));
        // A person's pace: each event finds the session idle, as it would at the desktop.
        std::this_thread::sleep_for(30ms);
        last = band(d, *w, top, a.width, rows);
    }
    XCloseDisplay(d);
    return 0;
}
