// The carets of the session's queues, and their drawing: each pixel under a shown caret is
// inverted, and put back when it goes unless something was drawn over it meanwhile.
#include "caret.h"

#include "gdi_object.h"
#include "metrics.h"
#include "screen.h"
#include "user.h"

#include <map>
#include <vector>

namespace win16 {

namespace {

constexpr unsigned kDefaultBlinkTime = 530;  // Windows 3.1's, in milliseconds

struct Caret {
    HWND owner;
    bool grey = false;
    int width = 1, height = 1;
    int x = 0, y = 0;
    int hidden = 1;  // created hidden: the first ShowCaret shows it
    // A bitmap caret: the colour index each pixel is XORed with, row by row; empty for the others.
    std::vector<std::uint8_t> pattern;

    // What is on the screen: each changed pixel, what was there before and what the caret made it.
    struct Pixel {
        int x, y;
        Color before, after;
    };
    std::vector<Pixel> drawn;
};

struct Carets {
    std::map<std::uint16_t, Caret> by_task;
    unsigned blink_time = kDefaultBlinkTime;
    bool blinking = false;   // on the desktop's clock
    bool lit = true;         // the blink's phase: carets that are shown are drawn
    std::uint32_t next_blink = 0;
};

Carets& carets() {
    static Carets c;
    return c;
}

Caret* task_caret() {
    auto& all = carets().by_task;
    auto it = all.find(current_task_handle().value);
    return it == all.end() ? nullptr : &it->second;
}

void erase(Caret& c) {
    Framebuffer& fb = Screen::get().framebuffer();
    const Region everywhere = fb.everywhere();
    // A pixel painted over while the caret was drawn keeps what was painted.
    for (const Caret::Pixel& p : c.drawn)
        if (fb.pixel(p.x, p.y) == p.after) fb.set_pixel(p.x, p.y, p.before, everywhere);
    c.drawn.clear();
}

// A screen colour XORed with a colour index, as the 4-plane VGA screen does it (XOR 15 inverts).
Color xored(Color c, std::uint8_t index) {
    if (index == 15) return vga::inverted(c);
    for (std::uint8_t i = 0; i < 16; ++i)
        if (vga::palette[i] == c) return vga::palette[(i ^ index) & 15];
    return vga::inverted(c);
}

void draw(Caret& c, const Window& owner) {
    Framebuffer& fb = Screen::get().framebuffer();
    const Region clip = visible_region(&owner, true);
    const Box box = Box{c.x, c.y, c.x + c.width, c.y + c.height}.offset(owner.client.left, owner.client.top);
    for (int py = box.top; py < box.bottom; ++py) {
        for (int px = box.left; px < box.right; ++px) {
            if (c.grey && ((px + py) & 1)) continue;  // every other pixel: a grey caret
            if (!clip.contains(px, py)) continue;
            std::uint8_t with = 15;
            if (!c.pattern.empty()) {
                with = c.pattern[std::size_t(py - box.top) * std::size_t(c.width) + std::size_t(px - box.left)];
                if (with == 0) continue;
            }
            const Color before = fb.pixel(px, py), after = xored(before, with);
            fb.set_pixel(px, py, after, clip);
            c.drawn.push_back({px, py, before, after});
        }
    }
}

// Puts the screen in step with the caret: drawn exactly while it is shown, where it now is.
void refresh(Caret& c) {
    erase(c);
    const Window* owner = User::get().window(c.owner);
    if (c.hidden > 0 || !owner || !owner->visible || owner->minimized() || !carets().lit) return;
    draw(c, *owner);
}

// The task's caret when `w` may act on it (null: any window of the task).
Caret* caret_for(const Window* w) {
    Caret* c = task_caret();
    if (!c || (w && w->handle != c->owner)) return nullptr;
    return c;
}

}  // namespace

void create_caret(Window* owner, std::uint16_t shape, int width, int height) {
    destroy_caret();
    Caret c;
    c.owner = owner->handle;
    c.grey = shape == kGreyCaret;
    c.width = width > 0 ? width : metrics::cx_border;
    c.height = height > 0 ? height : metrics::cy_border;
    carets().by_task[owner->task.value] = c;
}

void create_bitmap_caret(Window* owner, const Bitmap& bitmap) {
    destroy_caret();
    Caret c;
    c.owner = owner->handle;
    c.width = bitmap.width;
    c.height = bitmap.height;
    c.pattern.reserve(bitmap.pixels.size());
    for (std::uint8_t p : bitmap.pixels) c.pattern.push_back(bitmap.mono ? (p ? 15 : 0) : p);
    carets().by_task[owner->task.value] = c;
}

void destroy_caret() {
    auto& all = carets().by_task;
    auto it = all.find(current_task_handle().value);
    if (it == all.end()) return;
    erase(it->second);
    all.erase(it);
}

bool show_caret(Window* w) {
    Caret* c = caret_for(w);
    if (!c) return false;
    if (c->hidden > 0 && --c->hidden == 0) refresh(*c);
    return true;
}

bool hide_caret(Window* w) {
    Caret* c = caret_for(w);
    if (!c) return false;
    if (c->hidden++ == 0) refresh(*c);
    return true;
}

void set_caret_pos(int x, int y) {
    Caret* c = task_caret();
    if (!c || (c->x == x && c->y == y)) return;
    c->x = x;
    c->y = y;
    refresh(*c);
}

bool caret_pos(int& x, int& y) {
    Caret* c = task_caret();
    if (!c) return false;
    x = c->x;
    y = c->y;
    return true;
}

void set_caret_blink_time(unsigned milliseconds) { carets().blink_time = milliseconds ? milliseconds : 1; }

unsigned caret_blink_time() { return carets().blink_time; }

void caret_owner_gone(const Window* w) {
    auto& all = carets().by_task;
    auto it = all.find(w->task.value);
    if (it == all.end() || it->second.owner != w->handle) return;
    erase(it->second);
    all.erase(it);
}

void caret_paint_begins(const Window* w) {
    auto& all = carets().by_task;
    auto it = all.find(w->task.value);
    if (it != all.end() && it->second.owner == w->handle && it->second.hidden++ == 0) refresh(it->second);
}

void caret_paint_ends(const Window* w) {
    auto& all = carets().by_task;
    auto it = all.find(w->task.value);
    if (it != all.end() && it->second.owner == w->handle && it->second.hidden > 0 && --it->second.hidden == 0)
        refresh(it->second);
}

unsigned blink_carets(std::uint32_t now) {
    Carets& all = carets();
    if (!all.blinking) {
        all.blinking = true;
        all.next_blink = now + all.blink_time;
    }
    if (now >= all.next_blink) {
        all.lit = !all.lit;
        all.next_blink = now + all.blink_time;
        for (auto& [task, c] : all.by_task) refresh(c);
    }
    return all.next_blink - now;
}

}  // namespace win16
