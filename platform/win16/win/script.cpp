// The script reader and its commands.
#include "script.h"

#include "controls/button.h"
#include "dialog.h"
#include "dialog_manager.h"
#include "drivers/display/png_file.h"
#include "kernel.h"
#include "keyboard.h"
#include "menu.h"
#include "printable.h"
#include "program_file.h"
#include "screen.h"
#include "session_loop.h"
#include "timers.h"
#include "trace.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace win16 {

namespace {

// The words of a line, split at white space as a stream reads words in the classic locale. A
// stream is not used for it: the first one made sets up the C++ locale, a cost at every start.
std::vector<std::string> words_of(const std::string& line) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::vector<std::string> out;
    for (std::size_t i = line.find_first_not_of(kSpace); i != std::string::npos;) {
        // The last word has no space after it, so `end` is npos. substr then takes the rest of the
        // line, and the search from npos finds nothing, which ends the loop.
        const std::size_t end = line.find_first_of(kSpace, i);
        out.push_back(line.substr(i, end - i));
        i = line.find_first_not_of(kSpace, end);
    }
    return out;
}

// The words of a line, where a word in double quotes may hold spaces ("About Demo..."); nothing
// when a quote is left open.
std::optional<std::vector<std::string>> quoted_words_of(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '"') {
            // A quote opens a quoted word only where a word would start; inside a plain word it is
            // an ordinary character. The closing quote ends the word even with no space after it,
            // so "a"b gives the two words a and b, and "" gives an empty word.
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return std::nullopt;
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

// A number in decimal or 0x hex, optionally negative, of at most 32 bits' magnitude.
bool to_int(const std::string& text, std::int64_t& out) {
    std::string_view t = text;
    int base = 10;
    bool negative = false;
    // The sign is taken off by hand because from_chars reads no minus into an unsigned type. It
    // comes before the base prefix, so -0x10 is read as -16, while --5 is refused.
    if (t.starts_with('-')) {
        negative = true;
        t.remove_prefix(1);
    }
    if (t.starts_with("0x") || t.starts_with("0X")) {
        t.remove_prefix(2);
        base = 16;
    }
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
    // Text left over after the digits, as in 12a, is an error and not a shorter number. `out` is
    // written only on success.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty() || v > 0xFFFFFFFFu) return false;
    // The cast to 64 bits comes before the minus, so that even -4294967295 keeps its value.
    out = negative ? -std::int64_t(v) : std::int64_t(v);
    return true;
}

// A screen coordinate as Windows carries it in a message: a 16-bit signed number. Whether the
// point is on the screen is asked when the command runs.
bool to_coordinate(const std::string& text, int& out) {
    std::int64_t v;
    if (!to_int(text, v) || v < -32768 || v > 32767) return false;
    out = int(v);
    return true;
}

std::string off_screen(int x, int y) {
    return "the point " + std::to_string(x) + ", " + std::to_string(y) + " is off the screen";
}

// The main window of the active program (or of the first one, while none is active): its first
// top-level window of a class of its own.
Window* main_window() {
    User& u = User::get();
    HTASK task = u.active ? u.active->task : HTASK{};
    Window* best = nullptr;
    // The first pass looks only at windows of the active task. The second takes in the windows of
    // every task, and is reached only when the first found nothing.
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (const auto& [h, w] : u.windows) {
            if (pass == 0 && task && w->task != task) continue;
            // The lowest handle wins, whatever order the map is walked in. Child windows, owned
            // windows and those being destroyed are passed over, so the result can be null and
            // each caller tests for that.
            if (w->cls->module && !w->parent && !w->owner && !w->destroying && (!best || h < best->handle.value))
                best = w.get();
        }
        // With no active task the first pass has already looked at every window, and a second
        // would find the same.
        if (!task) break;
    }
    return best;
}

// The result is a point carried in `left` and `top`; the other two fields are zero and mean
// nothing. The division drops a half, so edges 10 and 21 give 15.
Box center_of(const Box& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2, 0, 0}; }

}  // namespace

std::string script_error(const std::string& name, int line, const std::string& message) {
    return printable(name) + ":" + std::to_string(line) + ": " + printable(message);
}

Script::Script(std::string name) : name_(std::move(name)) {}

std::unique_ptr<Script> Script::check(const std::vector<ScriptLine>& lines, const std::string& name, std::string& error) {
    // The constructor is private, which make_unique could not reach. The steps made below keep
    // `this`, so the Script has to stay at one address: it lives on the heap and only the pointer
    // to it is handed on.
    std::unique_ptr<Script> script(new Script(name));
    for (const ScriptLine& line : lines) {
        Command command{line.number, line.command, {}};
        // Planning parses the arguments and builds the steps but runs none of them. The first bad
        // line ends the check, and the script planned so far is dropped with it.
        if (std::string why = script->plan(command.text, command.steps); !why.empty()) {
            error = script_error(name, line.number, why);
            return nullptr;
        }
        script->commands_.push_back(std::move(command));
    }
    return script;
}

void Script::fail(const std::string& message) {
    // _Exit runs no destructors or exit handlers and need not flush open streams, so the trace and
    // stdout are written out by hand first. Otherwise the last lines before the error could be
    // lost.
    Trace::get().flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", script_error(name_, line_no_, message).c_str());
    std::_Exit(2);
}

void Script::queue_mouse(InputEvent::Kind kind, int button, int x, int y) {
    // Input carries the script's own clock and not real time. Each event is 50 ms after the one
    // before, so the two presses of a double click are 100 ms apart however fast the session runs.
    clock_ += 50;
    InputEvent e{kind};
    e.x = x;
    e.y = y;
    e.button = button;
    e.time = clock_;
    queue_input(e);
}

void Script::queue_key(std::uint16_t vk, bool down) {
    clock_ += 50;
    InputEvent e{down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
    e.vk = vk;
    e.time = clock_;
    queue_input(e);
}

std::string Script::click(int button, int x, int y, int times) {
    if (!Screen::get().box().contains(x, y)) return off_screen(x, y);
    User& u = User::get();
    // The pointer is moved first only if it is elsewhere, so a click where it already rests makes
    // no extra mouse move. The position is the one known when the step runs, not when the script
    // was checked.
    if (u.mouse_x != x || u.mouse_y != y) queue_mouse(InputEvent::Kind::MouseMove, button, x, y);
    for (int i = 0; i < times; ++i) {
        queue_mouse(InputEvent::Kind::ButtonDown, button, x, y);
        queue_mouse(InputEvent::Kind::ButtonUp, button, x, y);
    }
    return {};
}

// Each call does one piece of work, either a stretch of a wait or one step of a command, and
// returns true. False means that the commands have run out.
bool Script::feed() {
    Trace::get().flush();  // the session waits for the next command: the trace is up to date
    if (wait_until_) {
        // A wait goes from one timer falling due to the next, the program running until it is
        // idle at each, and then on to its end.
        Timers& timers = Timers::get();
        auto next = timers.next_due();
        // A timer due exactly at the end of the wait still comes first, and the wait stays set for
        // a further call. With timers due 300 and 600 ms into a wait of 1000 ms, three calls
        // advance the clock to 300, 600 and 1000.
        if (next && *next <= *wait_until_) {
            timers.advance_to(*next);
        } else {
            timers.advance_to(*wait_until_);
            wait_until_.reset();
        }
        return true;
    }
    // This is asked after the wait above, so a wait on the last line runs its full time before the
    // script is reported as finished.
    if (next_command_ == commands_.size()) return false;
    const Command& command = commands_[next_command_];
    // Only the first step of a command sets the line, moves the clock on and writes the trace
    // note, so a menu command of three steps is noted once.
    if (next_step_ == 0) {
        line_no_ = command.line;
        clock_ += 1000;  // commands are a person's pace apart: never a double click
        Trace::get().note("# " + command.text);
    }
    // On to the next step before this one runs: a step that sends a message runs the session
    // while it waits for the reply, and that reads the commands after it.
    const Step& step = command.steps[next_step_];
    // The line is copied now because the step may run later commands from within itself, and those
    // change `line_no_`. It is put back before failing, so that the error names the line of this
    // command.
    int line = command.line;
    if (++next_step_ == command.steps.size()) {
        ++next_command_;
        next_step_ = 0;
    }
    std::string error = step();
    if (!error.empty()) {
        line_no_ = line;
        fail(error);
    }
    return true;
}

// Turns one command into steps, or returns why it cannot. Each successful branch adds at least one
// step, which feed() relies on when it takes the step at `next_step_` without asking. The steps
// run long after this returns, so they capture the parsed values by copy.
std::string Script::plan(const std::string& line, std::vector<Step>& steps) {
    std::vector<std::string> w = words_of(line);
    if (w.empty()) return "no command";
    const std::string& cmd = w[0];
    // Reads an optional button name at word `from`, then exactly two coordinates. In "click right
    // 10 20" the name moves `from` to 2, and 4 words are then the right count. Without a name the
    // button is 0, the left one.
    auto button_and_point = [&](std::size_t from, int& button, int& x, int& y) -> std::string {
        button = 0;
        if (w.size() > from && (w[from] == "left" || w[from] == "right" || w[from] == "middle")) {
            button = w[from] == "left" ? 0 : w[from] == "right" ? 1 : 2;
            ++from;
        }
        if (w.size() != from + 2 || !to_coordinate(w[from], x) || !to_coordinate(w[from + 1], y))
            return cmd + " takes [left|right|middle] X Y, each from -32768 to 32767";
        return {};
    };

    if (cmd == "click" || cmd == "dblclick") {
        int b, x, y;
        if (auto e = button_and_point(1, b, x, y); !e.empty()) return e;
        int times = cmd == "click" ? 1 : 2;
        steps.push_back([=, this] { return click(b, x, y, times); });
        return {};
    }
    if (cmd == "press" || cmd == "release") {
        int b, x, y;
        if (auto e = button_and_point(1, b, x, y); !e.empty()) return e;
        bool down = cmd == "press";
        // The button stays down after a press until a release is queued, so move commands placed
        // between the two make a drag along a path of the script's choosing.
        steps.push_back([=, this] {
            if (!Screen::get().box().contains(x, y)) return off_screen(x, y);
            User& u = User::get();
            if (u.mouse_x != x || u.mouse_y != y) queue_mouse(InputEvent::Kind::MouseMove, b, x, y);
            queue_mouse(down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, b, x, y);
            return std::string();
        });
        return {};
    }
    if (cmd == "drag") {
        std::size_t from = 1;
        int b = 0;
        // The increment steps past the button name. Drag knows no middle button: that word would
        // be left in place and fail the count of words below.
        if (w.size() > 1 && (w[1] == "left" || w[1] == "right")) b = w[from++] == "left" ? 0 : 1;
        int x1, y1, x2, y2;
        if (w.size() != from + 4 || !to_coordinate(w[from], x1) || !to_coordinate(w[from + 1], y1) ||
            !to_coordinate(w[from + 2], x2) || !to_coordinate(w[from + 3], y2))
            return "drag takes [left|right] X1 Y1 X2 Y2, each from -32768 to 32767";
        steps.push_back([=, this] {
            // Both ends are checked before anything is queued, so a bad end point cannot leave the
            // button held down halfway through a drag.
            Box screen = Screen::get().box();
            if (!screen.contains(x1, y1)) return off_screen(x1, y1);
            if (!screen.contains(x2, y2)) return off_screen(x2, y2);
            User& u = User::get();
            if (u.mouse_x != x1 || u.mouse_y != y1) queue_mouse(InputEvent::Kind::MouseMove, b, x1, y1);
            queue_mouse(InputEvent::Kind::ButtonDown, b, x1, y1);
            // Along the line, a move every 16 pixels or so (at most 16 of them), the last at its end.
            int moves = std::clamp((std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 15) / 16, 1, 16);
            // A drag from 0, 0 to 100, 40 has (100 + 15) / 16 = 7 moves, the first to 14, 5 and
            // the seventh to exactly 100, 40. Multiplying before dividing is what makes the last
            // move land on the end. A drag of no length still gets one move, and one longer than
            // 256 pixels gets 16 longer ones.
            for (int i = 1; i <= moves; ++i)
                queue_mouse(InputEvent::Kind::MouseMove, b, x1 + (x2 - x1) * i / moves, y1 + (y2 - y1) * i / moves);
            queue_mouse(InputEvent::Kind::ButtonUp, b, x2, y2);
            return std::string();
        });
        return {};
    }
    if (cmd == "move") {
        int x, y;
        if (w.size() != 3 || !to_coordinate(w[1], x) || !to_coordinate(w[2], y))
            return "move takes X Y, each from -32768 to 32767";
        steps.push_back([=, this] {
            if (!Screen::get().box().contains(x, y)) return off_screen(x, y);
            queue_mouse(InputEvent::Kind::MouseMove, 0, x, y);
            return std::string();
        });
        return {};
    }
    if (cmd == "key") {
        if (w.size() != 2) return "key takes one chord, e.g. Alt+F4";
        std::vector<std::uint16_t> keys;
        std::string chord = w[1];
        std::size_t pos = 0;
        // The test is <= so that a chord ending in a plus, such as "Alt+", still has its empty
        // last part looked up instead of silently dropped.
        while (pos <= chord.size()) {
            std::size_t plus = chord.find('+', pos == 0 ? 0 : pos);
            // A plus where a key name should start is the key itself, so the search goes on behind
            // it. In "Ctrl++" the first plus, at 4, ends Ctrl; the one at 5 is the name of the
            // second key.
            if (plus == pos && pos < chord.size()) plus = chord.find('+', pos + 1);  // "+" itself
            std::string part = chord.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
            auto vk = key_by_name(part);
            if (!vk) return "unknown key '" + part + "'";
            keys.push_back(*vk);
            if (plus == std::string::npos) break;
            pos = plus + 1;
        }
        steps.push_back([=, this] {
            // Keys go down in the order written and come up in reverse, as a hand would do it:
            // Alt+F4 gives Alt down, F4 down, F4 up, Alt up.
            for (std::uint16_t k : keys) queue_key(k, true);
            for (auto it = keys.rbegin(); it != keys.rend(); ++it) queue_key(*it, false);
            return std::string();
        });
        return {};
    }
    if (cmd == "type") {
        // The text is cut from the line itself, after "type" and one blank, because the split
        // words would lose runs of spaces. Quotes are typed like other characters. The reader has
        // already cut blanks at the end of the line, so those are never typed.
        std::string text = line.size() > 5 ? line.substr(5) : "";
        std::vector<KeyStroke> strokes;
        // Each byte is looked up as one character. It is unsigned so that bytes above 127 do not
        // turn negative. A character with no key fails here, at the check, before any command has
        // run.
        for (unsigned char c : text) {
            auto s = key_for_char(c);
            if (!s) return std::string("cannot type the character ") + fmt::literal(std::string(1, char(c)));
            strokes.push_back(*s);
        }
        steps.push_back([=, this] {
            // Shift is pressed and released around each stroke that needs it, not held over a run
            // of capitals, so no stroke depends on the one before.
            for (const KeyStroke& s : strokes) {
                if (s.shift) queue_key(VK_SHIFT, true);
                queue_key(s.vk, true);
                queue_key(s.vk, false);
                if (s.shift) queue_key(VK_SHIFT, false);
            }
            return std::string();
        });
        return {};
    }
    if (cmd == "menu") {
        // The line is split again, this time honouring quotes, so that an item's text may hold
        // spaces. The first word is the command itself, which is why the path starts at the
        // second.
        auto quoted = quoted_words_of(line);
        if (!quoted) return "a menu item's text in quotes has no closing quote";
        if (quoted->size() < 2) return "menu takes the texts of its items, e.g. menu File Print";
        std::vector<std::string> path(quoted->begin() + 1, quoted->end());
        steps.push_back([=, this]() -> std::string {
            Window* m = main_window();
            if (!m) return "the program has no main window";
            // A pop-up that is open already (a floating one, or the system menu) is chosen from.
            bool enabled = true;
            if (auto open = open_popup_item_box(path[0], enabled)) {
                if (!enabled) return "the menu item '" + path[0] + "' is disabled";
                Box c = center_of(*open);
                return click(0, c.left, c.top, 1);
            }
            // An open pop-up was tried first; from here on the menu bar of the main window is
            // needed, and that window must be able to take input.
            if (!is_enabled_for_input(m)) return m->visible ? "the main window is disabled" : "the main window is not shown";
            auto box = menu_bar_item_box(m, path[0]);
            if (!box) return "no menu item '" + path[0] + "' on the menu bar";
            Box c = center_of(*box);
            return click(0, c.left, c.top, 1);
        });
        // Each further item gets a step of its own because its pop-up is open only once the
        // session has handled the click before. "menu File Print" is two steps: File on the bar,
        // then Print in the menu it opened.
        for (std::size_t i = 1; i < path.size(); ++i) {
            std::string item = path[i];
            steps.push_back([=, this]() -> std::string {
                bool enabled = true;
                auto box = open_popup_item_box(item, enabled);
                if (!box) return "no menu item '" + item + "' in the open menu";
                if (!enabled) return "the menu item '" + item + "' is disabled";
                Box c = center_of(*box);
                return click(0, c.left, c.top, 1);
            });
        }
        return {};
    }
    if (cmd == "button") {
        // The label is the rest of the line after "button" and one blank, so it may hold spaces
        // and needs no quotes; quotes would count as part of the label.
        std::string label = line.size() > 7 ? line.substr(7) : "";
        if (label.empty()) return "button takes the text of a button";
        steps.push_back([=, this]() -> std::string {
            Window* a = User::get().active;
            if (!a) return "no window is active";
            bool box = is_dialog(a) || dialog_of(a);
            Window* b = box ? dialog_button(a, label) : nullptr;
            // A dialog's own buttons are tried first. If none matches, or the match is hidden, the
            // window's child buttons are searched instead, which is also the only search for a
            // window that is no dialog.
            if (!b || !b->visible) b = child_button(a, label);
            if (!b) return std::string(box ? "the active box" : "the active window") + " has no button '" + label + "'";
            if (!b->enabled) return "the button '" + label + "' is disabled";
            Box c = center_of(b->rect);
            return click(0, c.left, c.top, 1);
        });
        return {};
    }
    if (cmd == "resize") {
        int cx, cy;
        if (w.size() != 3 || !to_coordinate(w[1], cx) || !to_coordinate(w[2], cy) || cx <= 0 || cy <= 0)
            return "resize takes W H, each from 1 to 32767";
        steps.push_back([=, this]() -> std::string {
            Window* m = main_window();
            if (!m) return "the program has no main window";
            if (!is_enabled_for_input(m)) return m->visible ? "the main window is disabled" : "the main window is not shown";
            if (m->minimized() || m->maximized()) return "only a normal window can be resized by its border";
            // `right` and `bottom` lie one past the last pixel, hence the - 1. A window with left
            // 100 and right 500 resized to a width of 300 is dragged from x 499 to 399, and 100 to
            // 399 is 300 pixels.
            int from_x = m->rect.right - 1, from_y = m->rect.bottom - 1;
            int to_x = m->rect.left + cx - 1, to_y = m->rect.top + cy - 1;
            Box screen = Screen::get().box();
            // Both corners have to be on the screen, and both are checked before the press, so the
            // border is never grabbed without a place to let it go.
            if (!screen.contains(from_x, from_y)) return "the window's corner is off the screen";
            if (!screen.contains(to_x, to_y)) return "the new corner would be off the screen";
            queue_mouse(InputEvent::Kind::MouseMove, 0, from_x, from_y);
            queue_mouse(InputEvent::Kind::ButtonDown, 0, from_x, from_y);
            queue_mouse(InputEvent::Kind::MouseMove, 0, to_x, to_y);
            queue_mouse(InputEvent::Kind::ButtonUp, 0, to_x, to_y);
            return std::string();
        });
        return {};
    }
    if (cmd == "minimize" || cmd == "maximize" || cmd == "restore" || cmd == "close") {
        if (w.size() != 1) return cmd + " takes nothing";
        std::string item = cmd == "minimize" ? "Minimize" : cmd == "maximize" ? "Maximize" : cmd == "restore" ? "Restore" : "Close";
        // These commands take two steps, as a person would: the first clicks the system menu box,
        // and the second, once the session has handled that click, chooses the item from the open
        // menu.
        steps.push_back([=, this]() -> std::string {
            Window* m = main_window();
            if (!m) return "the program has no main window";
            if (!is_enabled_for_input(m)) return m->visible ? "the main window is disabled" : "the main window is not shown";
            auto box = system_menu_box(m);
            if (!box) return "the main window has no system menu";
            Box c = center_of(*box);
            return click(0, c.left, c.top, 1);
        });
        steps.push_back([=, this]() -> std::string {
            bool enabled = true;
            auto box = open_popup_item_box(item, enabled);
            if (!box) return "the system menu did not open";
            if (!enabled) return "the system menu's " + item + " is disabled";
            Box c = center_of(*box);
            return click(0, c.left, c.top, 1);
        });
        return {};
    }
    if (cmd == "send" || cmd == "post") {
        UINT msg;
        std::int64_t wp, lp;
        if (w.size() != 4) return cmd + " takes MESSAGE WPARAM LPARAM";
        if (!fmt::parse_message(w[1], msg)) return "unknown message '" + w[1] + "'";
        if (!to_int(w[2], wp) || wp < 0 || wp > 0xFFFF) return "WPARAM must be a 16-bit number, not '" + w[2] + "'";
        // Signed and unsigned spellings are both taken, from -2147483648 to 4294967295. The cast
        // to 32 bits below makes -1 and 0xFFFFFFFF the same value.
        if (!to_int(w[3], lp) || lp < -2147483648LL || lp > 0xFFFFFFFFLL) return "LPARAM must be a 32-bit number, not '" + w[3] + "'";
        bool sending = cmd == "send";
        steps.push_back([=]() -> std::string {
            Window* m = main_window();
            if (!m) return "the program has no main window";
            // Sending waits for the reply, and the session may read the script's next commands
            // meanwhile; posting does not wait. Unlike the commands that click, neither asks
            // whether the window is shown or enabled.
            if (sending) send_message(m, msg, WPARAM(wp), LPARAM(std::uint32_t(lp)));
            else post_message(m, msg, WPARAM(wp), LPARAM(std::uint32_t(lp)));
            return std::string();
        });
        return {};
    }
    if (cmd == "start") {
        if (w.size() < 2) return "start takes a program and its arguments";
        // The words are split at blanks only, so an argument cannot hold a space, and quotes reach
        // the program as typed.
        std::string program = w[1];
        std::vector<std::string> args(w.begin() + 2, w.end());
        steps.push_back([=]() -> std::string {
            SessionLoop* session = SessionLoop::current();
            if (!session) return "no session to start a program in";
            // Named as it was typed: where the session looks for it is no business of the script's.
            const std::string path = program_path(program);
            if (std::string why = check_program(path, program); !why.empty()) return why;
            return session->start(path, args, SW_SHOWNORMAL);
        });
        return {};
    }
    if (cmd == "wait") {
        std::int64_t ms;
        if (w.size() != 2 || !to_int(w[1], ms) || ms < 0 || ms > kLongestWait)
            return "wait takes MS, from 0 to " + std::to_string(kLongestWait);
        steps.push_back([=, this] {
            // The step only sets where the wait ends; later calls of feed() move the timers there.
            // The end is counted from the moment the command runs. With "wait 0" the next call
            // still lets timers that are already due run.
            wait_until_ = Timers::get().now() + std::uint32_t(ms);
            clock_ += std::uint32_t(ms);  // the input after the wait comes after it
            return std::string();
        });
        return {};
    }
    if (cmd == "snapshot") {
        // The file name is the rest of the line after "snapshot" and one blank, so it may hold
        // spaces. The picture is of the screen as it stands when the step runs.
        std::string file = line.size() > 9 ? line.substr(9) : "";
        if (file.empty()) return "snapshot takes a file name";
        steps.push_back([=]() -> std::string {
            std::string error;
            if (!write_png(Screen::get().framebuffer(), file, error)) return "snapshot: " + error;
            return std::string();
        });
        return {};
    }
    return "unknown command '" + cmd + "'";
}

}  // namespace win16
