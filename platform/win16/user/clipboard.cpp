// The clipboard's data, its owner and who has it open, by Windows 3.1's rules.
#include "clipboard.h"

#include "kernel.h"
#include "user.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace win16 {

namespace {

// Keeps one list of format and handle pairs, plus who has the clipboard open and who owns it. An
// opener calls open(), normally empty() to free the old data and become owner, then set_data() per
// format, then close(); a reader calls open(), data() and close(). A format stored with a NULL
// handle is a promise, which data() settles by sending WM_RENDERFORMAT to the owner. Window and
// task handles are checked again when read, so one that has died counts as absent.
constexpr UINT kFirstRegistered = 0xC000;

// Formats whose data is no global block: the system neither checks nor frees it as one.
bool holds_global_block(UINT format) {
    // The listed formats hold GDI handles or data the owner displays itself; the range test below
    // covers the private and GDI-object ranges together, as they adjoin.
    switch (format) {
        case CF_BITMAP:
        case CF_PALETTE:
        case CF_DSPBITMAP:
        case CF_OWNERDISPLAY: return false;
        default: return !(format >= CF_PRIVATEFIRST && format <= CF_GDIOBJLAST);
    }
}

bool task_runs(HTASK h) {
    Task* t = Kernel::get().find_task(h);
    // A task may still be found after it has ended, so its state is tested too.
    return t && t->state != Task::State::ended;
}

}  // namespace

Clipboard& Clipboard::get() {
    static Clipboard clipboard;
    return clipboard;
}

bool Clipboard::is_open() const {
    // An opener that is gone (its window destroyed, its task ended) no longer holds it.
    if (!open_) return false;
    return opener_ ? User::get().window(opener_) != nullptr : task_runs(open_task_);
}

HWND Clipboard::open_window() const { return is_open() ? opener_ : HWND{}; }

HWND Clipboard::owner() const { return owner_ && User::get().window(owner_) ? owner_ : HWND{}; }

bool Clipboard::open(HWND window) {
    HTASK task = current_task_handle();
    // With no window the task decides: a second open(NULL) succeeds from the same task and fails
    // from another. If the old opener is gone, is_open() is false and the new one takes over.
    if (is_open() && (opener_ != window || (!window && open_task_ != task))) return false;
    open_ = true;
    opener_ = window;
    open_task_ = task;
    return true;
}

bool Clipboard::close() {
    if (!is_open()) return false;
    open_ = false;
    opener_ = HWND{};
    open_task_ = HTASK{};
    return true;
}

bool Clipboard::empty() {
    if (!is_open()) return false;
    // The old owner hears of the loss while the handles are still in the list; they are freed
    // after it returns.
    if (HWND old = owner())
        if (Window* w = User::get().window(old)) send_message(w, WM_DESTROYCLIPBOARD, 0, 0);
    for (const Entry& e : formats_) release(e);
    formats_.clear();
    // An opener without a window leaves the clipboard with no owner, so no one can be asked to
    // render a promised format.
    owner_ = opener_;
    return true;
}

void Clipboard::release(const Entry& e) {
    if (e.data && holds_global_block(e.format)) Kernel::get().global().free(HGLOBAL(e.data));
}

Clipboard::Entry* Clipboard::find(UINT format) {
    auto it = std::find_if(formats_.begin(), formats_.end(), [&](const Entry& e) { return e.format == format; });
    return it == formats_.end() ? nullptr : &*it;
}

const Clipboard::Entry* Clipboard::find(UINT format) const { return const_cast<Clipboard*>(this)->find(format); }

HANDLE Clipboard::set_data(UINT format, HANDLE data) {
    // Format 0 is refused because next_format() uses it for both the start and the end. During
    // rendering the owner may store data without opening.
    if (format == 0 || (!is_open() && !rendering_)) return HANDLE{};
    if (data && holds_global_block(format) && !Kernel::get().global().valid(HGLOBAL(data))) return HANDLE{};
    if (Entry* e = find(format)) {
        // Storing the same handle again must not free it, since the entry goes on using it.
        if (e->data != data) release(*e);
        e->data = data;
    } else {
        formats_.push_back({format, data});
    }
    return data;
}

HANDLE Clipboard::data(UINT format) {
    if (!is_open()) return HANDLE{};
    Entry* e = find(format);
    if (!e) return HANDLE{};
    // While a render is under way, a nested request for a promised format gets NULL instead of
    // sending another message.
    if (!e->data && !rendering_) {
        if (Window* w = User::get().window(owner())) {
            rendering_ = true;
            send_message(w, WM_RENDERFORMAT, WPARAM(format), 0);
            rendering_ = false;
        }
        // The handler may have grown or cleared the vector, which invalidates the earlier pointer.
        e = find(format);  // the owner may have emptied the clipboard meanwhile
    }
    return e ? e->data : HANDLE{};
}

bool Clipboard::available(UINT format) const { return format && find(format); }

UINT Clipboard::next_format(UINT after) const {
    if (!is_open() || formats_.empty()) return 0;
    if (after == 0) return formats_.front().format;
    auto it = std::find_if(formats_.begin(), formats_.end(), [&](const Entry& e) { return e.format == after; });
    if (it == formats_.end() || ++it == formats_.end()) return 0;
    return it->format;
}

UINT Clipboard::register_format(std::string_view name) {
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < registered_.size(); ++i)
        if (registered_[i].size() == name.size() && strncasecmp(registered_[i].data(), name.data(), name.size()) == 0)
            return UINT(kFirstRegistered + i);
    // Numbers run from 0xC000 to 0xFFFF, which leaves room for 0x4000 names. Entries are not
    // removed, so a number keeps its name.
    if (registered_.size() >= 0x10000 - kFirstRegistered) return 0;
    registered_.emplace_back(name);
    return UINT(kFirstRegistered + registered_.size() - 1);
}

std::optional<std::string> Clipboard::format_name(UINT format) const {
    // The lower bound is tested first, as the unsigned subtraction would wrap for smaller formats.
    if (format < kFirstRegistered || std::size_t(format - kFirstRegistered) >= registered_.size()) return std::nullopt;
    return registered_[format - kFirstRegistered];
}

bool Clipboard::put_text(HWND window, std::string_view text) {
    if (!open(window)) return false;
    GlobalMemory& memory = Kernel::get().global();
    HGLOBAL block = memory.alloc(GMEM_MOVEABLE | GMEM_DDESHARE, DWORD(text.size() + 1));
    bool ok = false;
    if (block) {
        auto* bytes = static_cast<char*>(memory.lock(block));
        std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
        memory.unlock(block);
        // The old contents go once the new block is filled, so a failed allocation leaves them in
        // place.
        empty();
        ok = set_data(CF_TEXT, HANDLE(block)) != HANDLE{};
        // A refused block still belongs to this function.
        if (!ok) memory.free(block);
    }
    close();
    return ok;
}

std::optional<std::string> Clipboard::text(HWND window) {
    if (!open(window)) return std::nullopt;
    std::optional<std::string> text;
    HGLOBAL block{HGLOBAL(data(CF_TEXT))};
    GlobalMemory& memory = Kernel::get().global();
    if (auto* bytes = static_cast<const char*>(memory.lock(block))) {
        // The text ends at its NUL or at the end of the block, whichever comes first.
        text = std::string(bytes, strnlen(bytes, memory.size(block)));
        memory.unlock(block);
    }
    close();
    return text;
}

}  // namespace win16
