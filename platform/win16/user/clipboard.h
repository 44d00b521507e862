// The clipboard: one set of data in several formats, owned by the window that last emptied it,
// open to one window (or task) at a time. The entry points (clipboard_api.cpp) and the edit
// control use it alike; nothing here traces.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win16 {

class Clipboard {
public:
    static Clipboard& get();

    // Opens the clipboard for `window` (NULL: for the calling task alone); false when another
    // window or task has it open. The same opener may open it again.
    bool open(HWND window);
    // False when it was not open.
    bool close();
    // Sends WM_DESTROYCLIPBOARD to the old owner, frees the data and makes the opener the owner;
    // false when the clipboard is not open.
    bool empty();
    // The clipboard takes `data` (a global block for every format but the GDI objects', the
    // private ones and the owner's display): freed by it when replaced or emptied. NULL `data`
    // promises the format, rendered on request through WM_RENDERFORMAT. Returns `data`; NULL
    // when the clipboard is not open (or being rendered into) or `data` is no global block.
    HANDLE set_data(UINT format, HANDLE data);
    // The data of a format (rendered first when only promised); NULL when the clipboard is not
    // open or lacks it.
    HANDLE data(UINT format);
    bool available(UINT format) const;
    int count() const { return int(formats_.size()); }
    // The format after `after` in the order they were set (the first for 0); 0 at the end or
    // when the clipboard is not open.
    UINT next_format(UINT after) const;
    HWND owner() const;
    HWND open_window() const;
    bool is_open() const;

    // Registered formats, 0xC000 and up, one number per name in any case; 0 for an empty name.
    UINT register_format(std::string_view name);
    // The name of a registered format, or nullopt.
    std::optional<std::string> format_name(UINT format) const;

    // The edit control's cut, copy and paste: the text as CF_TEXT, in a clipboard opened and
    // closed around the call by `window`; false (nullopt) when it cannot be opened.
    bool put_text(HWND window, std::string_view text);
    std::optional<std::string> text(HWND window);

private:
    struct Entry {
        UINT format;
        HANDLE data;
    };
    Entry* find(UINT format);
    const Entry* find(UINT format) const;
    static void release(const Entry& e);

    std::vector<Entry> formats_;  // in the order they were set
    std::vector<std::string> registered_;  // registered_[i] is format 0xC000 + i
    bool open_ = false;
    HWND opener_;
    HTASK open_task_;
    HWND owner_;
    bool rendering_ = false;  // the owner answers WM_RENDERFORMAT: it may set data unopened
};

}  // namespace win16
