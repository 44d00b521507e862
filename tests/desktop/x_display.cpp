// Xvfb, child processes, xdotool and Xlib for the desktop tests.
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs child programs with their output captured in files, and drives a private Xvfb display on
// which the desktop tests watch and steer windows. Starting a display spawns the server, waits for
// its number, connects to it through Xlib, and can then add openbox on the same display. Mouse and
// keyboard input goes through short-lived xdotool processes, while titles, places, focus, grabs
// and pixels are read over the one Xlib connection. A captured desktop is then compared with a
// headless snapshot, block by block. Most waits poll against a steady-clock deadline, so a hung
// child ends as a failed result and not a stuck test.
extern char** environ;

namespace win16::test {

namespace {

using namespace std::chrono_literals;

Display* dpy(void* x) { return static_cast<Display*>(x); }

// Xlib reports errors by calling a handler that ends the process; a window that went away
// while we looked at it is not an error of the test.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// Numbers the output files, so that processes sharing one folder, as Xvfb and openbox do, do not
// overwrite each other's output.
int counter = 0;

}  // namespace

// Throws when the program cannot be started. The destructor does not run then, so there is no
// child to end.
Process::Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                 std::shared_ptr<ScratchFolder> folder, const std::string& cwd)
    : folder_(std::move(folder)) {
    ++counter;
    out_name_ = "process" + std::to_string(counter) + ".out";
    err_name_ = "process" + std::to_string(counter) + ".err";
    std::vector<std::string> vars;
    // Inherited variables that env names are dropped here, so that the child never gets two values
    // for one name.
    for (char** e = environ; *e; ++e) {
        std::string v(*e);
        std::string key = v.substr(0, v.find('='));
        if (!env.count(key)) vars.push_back(v);
    }
    // An empty value means unset: {"DISPLAY", ""} leaves the child with no DISPLAY at all, not
    // with an empty one.
    for (const auto& [k, v] : env)
        if (!v.empty()) vars.push_back(k + "=" + v);
    // These arrays only point into argv and vars, so neither may change until the spawn has
    // returned.
    std::vector<char*> cargv, cenv;
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (std::string& v : vars) cenv.push_back(v.data());
    cenv.push_back(nullptr);

    // The child performs these actions in the order they are added: the output files are opened
    // before the change of folder, so their paths are resolved from the parent's folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string out_path = *folder_ / out_name_, err_path = *folder_ / err_name_;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.empty() ? folder_->path().c_str() : cwd.c_str());
    int rc = posix_spawnp(&pid_, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
}

Process::~Process() { kill(); }

// Polls without blocking and returns nullopt if the child is still running at the deadline. The
// deadline is tested after waitpid, so a timeout of 0 still takes one look. The status is kept
// because a child can be reaped only once; later calls return the stored value.
std::optional<int> Process::wait(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int st = 0;
        pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            // Death by a signal is reported as a shell does it: SIGTERM, 15, gives 143.
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            break;
        }
        if (r < 0 && errno != EINTR) {
            status_ = -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
    return status_;
}

bool Process::running() { return !wait(0ms); }

void Process::kill() {
    // Once the child is reaped its pid may belong to another process, and a pid of 0 or below
    // would signal a whole group, so neither is signalled.
    if (status_ || pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // SIGTERM gets two seconds to work before SIGKILL; the waits also reap the child.
    if (!wait(2s)) {
        ::kill(pid_, SIGKILL);
        wait(5s);
    }
}

std::string Process::out() const { return folder_->read(out_name_).value_or(""); }
std::string Process::err() const { return folder_->read(err_name_).value_or(""); }

// A status of -1 stands for a timeout as well as for a failed wait. A child still running at the
// timeout is ended when p goes out of scope, after its output so far has been read.
Ran run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
        std::chrono::milliseconds timeout) {
    auto folder = std::make_shared<ScratchFolder>();
    Process p(argv, env, folder);
    Ran r;
    auto status = p.wait(timeout);
    r.status = status.value_or(-1);
    r.out = p.out();
    r.err = p.err();
    return r;
}

// Returns null with the reason in why on failure. Each early return destroys d, which ends
// whatever had been started by then.
std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int width, int height, std::string& why, bool window_manager) {
    std::unique_ptr<VirtualDisplay> d(new VirtualDisplay);
    auto folder = std::make_shared<ScratchFolder>();
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        // -displayfd: Xvfb picks a free display number and writes it when it takes connections.
        d->server_ = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
            std::map<std::string, std::string>{}, folder);
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    auto deadline = std::chrono::steady_clock::now() + 10s;
    std::string number;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string out = d->server_->out();
        // The number counts only once its newline is there; a read in the middle of a write could
        // otherwise take 1 for 12.
        if (out.find('\n') != std::string::npos) {
            number = out.substr(0, out.find('\n'));
            break;
        }
        if (!d->server_->running()) break;
        std::this_thread::sleep_for(10ms);
    }
    if (number.empty()) {
        why = "Xvfb did not start: " + d->server_->err();
        return nullptr;
    }
    d->name_ = ":" + number;
    // The handler is set for the whole process, not only for this connection.
    XSetErrorHandler(ignore_x_errors);
    d->x_ = XOpenDisplay(d->name_.c_str());
    if (!d->x_) {
        why = "cannot connect to Xvfb on " + d->name_;
        return nullptr;
    }
    if (!window_manager) return d;
    try {
        // The stock configuration only: a configuration folder of its own, empty.
        std::map<std::string, std::string> env = d->env();
        env["XDG_CONFIG_HOME"] = folder->path();
        d->window_manager_ = std::make_unique<Process>(std::vector<std::string>{"openbox", "--sm-disable"}, env, folder);
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    // Openbox running is not enough: tests may go on only when it has announced itself on the root
    // window, and its early exit ends the wait at once.
    deadline = std::chrono::steady_clock::now() + 10s;
    while (!d->window_manager_running()) {
        if (!d->window_manager_->running() || std::chrono::steady_clock::now() >= deadline) {
            why = "openbox did not start: " + d->window_manager_->err();
            return nullptr;
        }
        std::this_thread::sleep_for(20ms);
    }
    return d;
}

// A window manager that follows the desktop conventions says so on the root window.
bool VirtualDisplay::window_manager_running() {
    Atom check = XInternAtom(dpy(x_), "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // A missing property still returns Success, so the single window id has to be there too.
    bool found = XGetWindowProperty(dpy(x_), DefaultRootWindow(dpy(x_)), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &count, &after, &data) == Success &&
                 data && count == 1;
    if (data) XFree(data);
    return found;
}

// Finds out by trying: the grab is refused with AlreadyGrabbed when another client holds the
// keyboard. A grab that succeeds is given back at once. The server lets the same client grab
// again, so a call after hold_keyboard returns false and drops that hold.
bool VirtualDisplay::keyboard_grabbed() {
    Display* d = dpy(x_);
    int result = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(d, CurrentTime);
    XSync(d, False);
    return result == AlreadyGrabbed;
}

// The grab belongs to this connection and lasts until release_keyboard or the connection's end;
// meanwhile other clients' grabs are refused.
void VirtualDisplay::hold_keyboard() {
    Display* d = dpy(x_);
    EXPECT_EQ(XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XSync(d, False);
}

void VirtualDisplay::release_keyboard() {
    XUngrabKeyboard(dpy(x_), CurrentTime);
    XSync(dpy(x_), False);
}

bool VirtualDisplay::has_focus(unsigned long window, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(dpy(x_), &focus, &revert);
        if (focus == window) return true;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

VirtualDisplay::~VirtualDisplay() {
    // The connection must close before the server ends, since Xlib ends the whole process when it
    // finds its connection broken. The window manager goes first, while its display still exists.
    window_manager_.reset();
    if (x_) XCloseDisplay(dpy(x_));
    server_.reset();  // ends Xvfb
}

// The empty WAYLAND_DISPLAY removes the variable from the child, so a Wayland desktop around the
// tests is not used instead.
std::map<std::string, std::string> VirtualDisplay::env() const {
    return {{"DISPLAY", name_}, {"WAYLAND_DISPLAY", ""}};
}

// Prefers the UTF-8 title and falls back to the older WM_NAME; a window that is gone gives an
// empty string.
std::string VirtualDisplay::window_title(unsigned long window) {
    XTextProperty prop{};
    std::string title;
    Atom utf8 = XInternAtom(dpy(x_), "UTF8_STRING", False);
    Atom net_name = XInternAtom(dpy(x_), "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so 1024 reads up to 4096 bytes; count comes back in bytes for
    // this 8-bit property.
    if (XGetWindowProperty(dpy(x_), window, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    if (XGetWMName(dpy(x_), window, &prop) && prop.value) {
        title.assign(reinterpret_cast<char*>(prop.value), prop.nitems);
        XFree(prop.value);
    }
    return title;
}

// Only titles containing "session" can be found, because that is the pattern searched for.
std::optional<unsigned long> VirtualDisplay::find_window(const std::string& title, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        // xdotool finds windows by a pattern; the exact title is checked here.
        Ran r = run({"xdotool", "search", "--onlyvisible", "--name", "session"}, env(), 5s);
        std::size_t pos = 0;
        // One decimal id per line: for "12\n34\n" the first pass reads 12 and moves pos to 3,
        // where 34 starts.
        while (r.status == 0 && pos < r.out.size()) {
            std::size_t end = r.out.find('\n', pos);
            unsigned long id = std::stoul(r.out.substr(pos, end - pos));
            if (window_title(id) == title) return id;
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::optional<WindowPlace> VirtualDisplay::place(unsigned long window) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy(x_), window, &a)) return std::nullopt;
    int x = 0, y = 0;
    Window child;
    // The attributes give a position relative to the parent, which can be a window manager's
    // frame, so the window's own corner is translated to root coordinates.
    XTranslateCoordinates(dpy(x_), window, DefaultRootWindow(dpy(x_)), 0, 0, &x, &y, &child);
    return WindowPlace{x, y, a.width, a.height};
}

bool VirtualDisplay::exists(unsigned long window) {
    XWindowAttributes a{};
    XSync(dpy(x_), False);
    return XGetWindowAttributes(dpy(x_), window, &a) != 0;
}

// Sends the message a window manager sends for its close button. It is only a request: the program
// decides what to do, and the caller has to wait for the result.
void VirtualDisplay::request_close(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(dpy(x_), "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(dpy(x_), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy(x_), window, False, NoEventMask, &e);
    // No reply is read here, so without the flush the event could stay in Xlib's buffer.
    XFlush(dpy(x_));
}

// Reads the root window, so the image holds what is visible, including anything that covers the
// session's window.
ScreenImage VirtualDisplay::capture() {
    Display* d = dpy(x_);
    Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, root, &a);
    ScreenImage img;
    XImage* x = XGetImage(d, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!x) return img;
    img.width = a.width;
    img.height = a.height;
    img.pixels.resize(std::size_t(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
        for (int xx = 0; xx < a.width; ++xx) img.pixels[std::size_t(y) * a.width + xx] = std::uint32_t(XGetPixel(x, xx, y)) & 0xFFFFFFu;
    XDestroyImage(x);
    return img;
}

void VirtualDisplay::xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    Ran r = run(argv, env(), 10s);
    // A failed assertion leaves only this method; the calling test goes on unless it checks for
    // the failure.
    ASSERT_EQ(r.status, 0) << "xdotool failed: " << r.err;
}

// Compares exactly, with no tolerance. At scale 2 a 640x480 snapshot needs a place of 1280x960,
// and with the place at 10, 20 its point 3, 1 covers desktop columns 16 to 17 and rows 22 to 23.
bool shows(const ScreenImage& screen, const WindowPlace& place, int scale, const Snapshot& snapshot, std::string& why) {
    if (place.width != snapshot.width() * scale || place.height != snapshot.height() * scale) {
        why = "the window is " + std::to_string(place.width) + "x" + std::to_string(place.height);
        return false;
    }
    // Keeps every read below inside the captured image.
    if (place.x < 0 || place.y < 0 || place.x + place.width > screen.width || place.y + place.height > screen.height) {
        why = "the window is not wholly on the screen";
        return false;
    }
    long differing = 0;
    for (int y = 0; y < snapshot.height(); ++y)
        for (int x = 0; x < snapshot.width(); ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    std::uint32_t got = screen.at(place.x + x * scale + dx, place.y + y * scale + dy);
                    if (got == snapshot.at(x, y)) continue;
                    // Only the first difference is described, but all are counted, in desktop
                    // pixels: one wrong point at scale 2 can count as 4.
                    if (differing++ == 0) {
                        char buf[160];
                        std::snprintf(buf, sizeof buf, "first difference at screen point %d, %d: 0x%06X on the desktop, 0x%06X in the snapshot",
                                      x, y, unsigned(got), unsigned(snapshot.at(x, y)));
                        why = buf;
                    }
                }
    if (differing) why += " (" + std::to_string(differing) + " pixels differ)";
    return differing == 0;
}

}  // namespace win16::test
