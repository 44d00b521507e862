// DlgDirList, DlgDirSelect and their combo box kin: a dialog's list of files, folders and drives
// filled through LB_DIR (CB_DIR), the current directory changed and shown, and a chosen item
// read back as a name to open or a folder to go to.
#include <windows.h>

#include "api_call.h"
#include "dos_folders.h"
#include "far_pointers.h"
#include "far_send.h"
#include "trace_format.h"
#include "user.h"

#include <cstdio>
#include <cstring>

using namespace win16;

namespace {

constexpr fmt::Name kDirFlags[] = {
    {DDL_READONLY, "DDL_READONLY"}, {DDL_HIDDEN, "DDL_HIDDEN"},     {DDL_SYSTEM, "DDL_SYSTEM"},
    {DDL_DIRECTORY, "DDL_DIRECTORY"}, {DDL_ARCHIVE, "DDL_ARCHIVE"}, {DDL_POSTMSGS, "DDL_POSTMSGS"},
    {DDL_DRIVES, "DDL_DRIVES"},     {DDL_EXCLUSIVE, "DDL_EXCLUSIVE"},
};

std::string dir_flags(UINT flags) { return flags ? fmt::flags(flags, kDirFlags) : "DDL_READWRITE"; }

// The messages of the two kinds of list.
struct ListKind {
    UINT reset, dir, get_cursel, get_text_len, get_text;
};
constexpr ListKind kListBox{LB_RESETCONTENT, LB_DIR, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT};
constexpr ListKind kComboBox{CB_RESETCONTENT, CB_DIR, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT};

Window* child_with_id(HWND dialog, int id) {
    Window* d = User::get().window(dialog);
    if (!d) return nullptr;
    for (Window* c : d->children)
        if (c->id == WORD(id)) return c;
    return nullptr;
}

// A posted LB_DIR's file pattern, kept until it is read: the message carries a far
// pointer to it, mapped once for the session.
struct PostedPattern {
    char text[128] = {};
    std::uint32_t far;
    PostedPattern() {
        if constexpr (kRealFarPointers) far = std::uint32_t(reinterpret_cast<std::uintptr_t>(text));
        else far = Selectors::get().map(text, sizeof text);
    }
};

PostedPattern& posted_pattern() {
    static PostedPattern file_pattern;
    return file_pattern;
}

int dir_list(const char* name, const ListKind& kind, HWND dialog, LPSTR path, int list_id, int static_id, UINT flags) {
    ApiCall call(name, [&] {
        return fmt::handle(dialog) + ", " + fmt::string(path) + ", " + fmt::integer(list_id) + ", " +
               fmt::integer(static_id) + ", " + dir_flags(flags);
    });
    if (call.failing() || !User::get().window(dialog) || (path && !readable_string(path))) return call.returns(0, "0");
    std::string file_pattern = path ? path : "*.*";
    if (path && !writable(path, file_pattern.size() + 1)) return call.returns(0, "0");
    Window* list = list_id ? child_with_id(dialog, list_id) : nullptr;
    if (list_id && !list) return call.returns(0, "0");

    // The folder part becomes the current directory; the path keeps the file part alone.
    std::string folder, pattern = file_pattern;
    if (dos::names_folder(file_pattern)) {
        folder = file_pattern;
        pattern = "*.*";
    } else if (std::size_t cut = file_pattern.find_last_of("\\/:"); cut != std::string::npos) {
        folder = file_pattern.substr(0, cut + 1);
        pattern = file_pattern.substr(cut + 1);
    }
    if (!folder.empty() && !dos::change_directory(folder)) return call.returns(0, "0");
    if (pattern.empty()) pattern = "*.*";
    if (path) std::memcpy(path, pattern.c_str(), pattern.size() + 1);

    if (list) {
        HWND handle = list->handle;
        UINT list_flags = flags & ~UINT(DDL_POSTMSGS);
        if (flags & DDL_POSTMSGS) {
            PostedPattern& posted = posted_pattern();
            std::snprintf(posted.text, sizeof posted.text, "%s", pattern.c_str());
            post_message(list, kind.reset, 0, 0);
            post_message(list, kind.dir, list_flags, LPARAM(posted.far));
        } else {
            send_message(list, kind.reset, 0, 0);
            if (Window* again = User::get().window(handle)) send_text(again, kind.dir, list_flags, pattern);
        }
    }
    if (Window* shown = static_id ? child_with_id(dialog, static_id) : nullptr) {
        std::string where = dos::current_directory();
        send_text(shown, WM_SETTEXT, 0, where);
    }
    return call.returns(1, "1", path ? ", " + fmt::string(path) : std::string());
}

// The chosen item as a name: "[sub]" is "sub\", "[-c-]" is "c:", a file its name; TRUE for a
// folder or drive. At most `size` bytes with the NUL are written.
BOOL dir_select(const char* name, const ListKind& kind, HWND dialog, LPSTR path, int size, int list_id, bool sized) {
    ApiCall call(name, [&] {
        return fmt::handle(dialog) + ", &buffer, " + (sized ? fmt::integer(size) + ", " : std::string()) + fmt::integer(list_id);
    });
    Window* list = child_with_id(dialog, list_id);
    if (call.failing() || !list || size <= 0 || !path) return call.returns<BOOL>(FALSE, "FALSE");
    HWND handle = list->handle;
    LRESULT index = send_message(list, kind.get_cursel, 0, 0);
    list = User::get().window(handle);
    if (!list || index < 0) return call.returns<BOOL>(FALSE, "FALSE");
    LRESULT length = send_message(list, kind.get_text_len, WPARAM(index), 0);
    if (length < 0 || !(list = User::get().window(handle))) return call.returns<BOOL>(FALSE, "FALSE");
    std::string text(std::size_t(length) + 1, '\0');
    send_text(list, kind.get_text, WPARAM(index), text);
    text.resize(std::strlen(text.c_str()));

    BOOL folder = FALSE;
    if (text.size() == 5 && text.starts_with("[-") && text.ends_with("-]")) {
        text = text.substr(2, 1) + ":";
        folder = TRUE;
    } else if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        text = text.substr(1, text.size() - 2) + "\\";
        folder = TRUE;
    }
    std::size_t n = std::min(text.size(), std::size_t(size - 1));
    if (!writable(path, n + 1)) return call.returns<BOOL>(FALSE, "FALSE");
    std::memcpy(path, text.data(), n);
    path[n] = '\0';
    return call.returns(folder, folder ? "TRUE" : "FALSE", ", " + fmt::string(path));
}

// DlgDirSelect takes no size: Windows 3.1 writes up to a DOS path's 128 bytes.
constexpr int kPathBytes = 128;

}  // namespace

int WINAPI DlgDirList(HWND hwndDlg, LPSTR lpszPath, int idListBox, int idStaticPath, UINT uFileType) {
    return dir_list("DlgDirList", kListBox, hwndDlg, lpszPath, idListBox, idStaticPath, uFileType);
}

int WINAPI DlgDirListComboBox(HWND hwndDlg, LPSTR lpszPath, int idComboBox, int idStaticPath, UINT uFileType) {
    return dir_list("DlgDirListComboBox", kComboBox, hwndDlg, lpszPath, idComboBox, idStaticPath, uFileType);
}

BOOL WINAPI DlgDirSelect(HWND hwndDlg, LPSTR lpszPath, int idListBox) {
    return dir_select("DlgDirSelect", kListBox, hwndDlg, lpszPath, kPathBytes, idListBox, false);
}

BOOL WINAPI DlgDirSelectEx(HWND hwndDlg, LPSTR lpszPath, int cbPath, int idListBox) {
    return dir_select("DlgDirSelectEx", kListBox, hwndDlg, lpszPath, cbPath, idListBox, true);
}

BOOL WINAPI DlgDirSelectComboBox(HWND hwndDlg, LPSTR lpszPath, int idComboBox) {
    return dir_select("DlgDirSelectComboBox", kComboBox, hwndDlg, lpszPath, kPathBytes, idComboBox, false);
}

BOOL WINAPI DlgDirSelectComboBoxEx(HWND hwndDlg, LPSTR lpszPath, int cbPath, int idComboBox) {
    return dir_select("DlgDirSelectComboBoxEx", kComboBox, hwndDlg, lpszPath, cbPath, idComboBox, true);
}
