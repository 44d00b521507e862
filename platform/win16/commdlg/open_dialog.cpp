// GetOpenFileName: the Open dialog, made of USER's own controls. A file name field, the files of
// the current folder that match the chosen file type, the folders to move through, the list of
// file types, OK and Cancel. Paths are this machine's own, with '/'.
#include <commdlg.h>

#include "api_call.h"
#include "extended_error.h"
#include "controls/edit.h"
#include "controls/listbox.h"
#include "dialog.h"
#include "drivers/display/font.h"
#include "far_pointers.h"
#include "folder_listing.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace win16;

namespace {

// The 16-bit size of the record, the only one this system takes.
constexpr DWORD kOpenFileNameSize = 72;
// Longest filter list read, so that a list without its final NUL cannot run on.
constexpr std::size_t kFilterListLimit = 8192;
// Longest name the file name field takes: more than any buffer, so that a long one is refused
// with a message rather than cut off while typing.
constexpr std::size_t kNameFieldLimit = 1024;

// Control ids, those of the Windows 3.1 dialog.
constexpr WORD kCurrentFolder = 0x0440;  // stc1
constexpr WORD kFileList = 0x0460;       // lst1
constexpr WORD kFolderList = 0x0461;     // lst2
constexpr WORD kTypeList = 0x0470;       // cmb1
constexpr WORD kNameField = 0x0480;      // edt1
constexpr WORD kLabel = 0xFFFF;

constexpr DWORD kUnsupportedFlags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE;

const fmt::Name kFlagNames[] = {
    {OFN_READONLY, "OFN_READONLY"},
    {OFN_OVERWRITEPROMPT, "OFN_OVERWRITEPROMPT"},
    {OFN_HIDEREADONLY, "OFN_HIDEREADONLY"},
    {OFN_NOCHANGEDIR, "OFN_NOCHANGEDIR"},
    {OFN_SHOWHELP, "OFN_SHOWHELP"},
    {OFN_ENABLEHOOK, "OFN_ENABLEHOOK"},
    {OFN_ENABLETEMPLATE, "OFN_ENABLETEMPLATE"},
    {OFN_ENABLETEMPLATEHANDLE, "OFN_ENABLETEMPLATEHANDLE"},
    {OFN_NOVALIDATE, "OFN_NOVALIDATE"},
    {OFN_ALLOWMULTISELECT, "OFN_ALLOWMULTISELECT"},
    {OFN_EXTENSIONDIFFERENT, "OFN_EXTENSIONDIFFERENT"},
    {OFN_PATHMUSTEXIST, "OFN_PATHMUSTEXIST"},
    {OFN_FILEMUSTEXIST, "OFN_FILEMUSTEXIST"},
    {OFN_CREATEPROMPT, "OFN_CREATEPROMPT"},
    {OFN_SHAREAWARE, "OFN_SHAREAWARE"},
    {OFN_NOREADONLYRETURN, "OFN_NOREADONLYRETURN"},
    {OFN_NOTESTFILECREATE, "OFN_NOTESTFILECREATE"},
};

std::size_t bounded_length(const char* s, DWORD max) { return s ? strnlen(s, max) : 0; }

// A buffer's string, never read past the buffer's size.
std::string bounded(const char* s, DWORD max) {
    if (!s) return "NULL";
    if (!readable_string(s, max) && !readable(s, max)) return fmt::pointer(s);
    return fmt::literal(std::string_view(s, bounded_length(s, max)));
}

// The custom filter's description and pattern, within nMaxCustFilter.
std::string custom_filter(const char* s, DWORD max) {
    if (!s) return "NULL";
    if (!readable(s, max)) return fmt::pointer(s);
    std::size_t first = bounded_length(s, max);
    std::size_t n = first;
    if (first < max) n += 1 + bounded_length(s + first + 1, DWORD(max - first - 1));
    if (n < max) ++n;
    return fmt::literal(std::string_view(s, n));
}

std::string record(const OPENFILENAME& o) {
    auto str = [](const char* s) { return fmt::string(s); };
    return "{lStructSize=" + fmt::integer(long(o.lStructSize)) + ", hwndOwner=" + fmt::handle(o.hwndOwner) +
           ", hInstance=" + fmt::handle(o.hInstance) + ", lpstrFilter=" + fmt::string_list(o.lpstrFilter) +
           ", lpstrCustomFilter=" + custom_filter(o.lpstrCustomFilter, o.nMaxCustFilter) +
           ", nMaxCustFilter=" + fmt::integer(long(o.nMaxCustFilter)) +
           ", nFilterIndex=" + fmt::integer(long(o.nFilterIndex)) + ", lpstrFile=" + bounded(o.lpstrFile, o.nMaxFile) +
           ", nMaxFile=" + fmt::integer(long(o.nMaxFile)) +
           ", lpstrFileTitle=" + bounded(o.lpstrFileTitle, o.nMaxFileTitle) +
           ", nMaxFileTitle=" + fmt::integer(long(o.nMaxFileTitle)) + ", lpstrInitialDir=" + str(o.lpstrInitialDir) +
           ", lpstrTitle=" + str(o.lpstrTitle) + ", Flags=" + fmt::flags(o.Flags, kFlagNames) +
           ", nFileOffset=" + fmt::integer(o.nFileOffset) + ", nFileExtension=" + fmt::integer(o.nFileExtension) +
           ", lpstrDefExt=" + str(o.lpstrDefExt) + ", lCustData=" + fmt::lparam(o.lCustData) +
           ", lpfnHook=" + (o.lpfnHook ? std::string("<hook>") : std::string("NULL")) +
           ", lpTemplateName=" + (o.lpTemplateName ? fmt::resource(o.lpTemplateName, {}) : std::string("NULL")) + "}";
}

// One entry of the file type list, and the nFilterIndex it stands for (0: the custom filter).
struct FileType {
    std::string description;
    std::string pattern;
    DWORD index;
};

// The file types of the record; false when its filter list does not end within reach.
bool read_types(const OPENFILENAME& o, std::vector<FileType>& out) {
    if (o.lpstrCustomFilter && o.nMaxCustFilter > 0) {
        std::size_t first = bounded_length(o.lpstrCustomFilter, o.nMaxCustFilter);
        if (first + 1 < o.nMaxCustFilter) {
            const char* pattern = o.lpstrCustomFilter + first + 1;
            std::size_t n = bounded_length(pattern, DWORD(o.nMaxCustFilter - first - 1));
            if (n > 0) out.push_back({std::string(o.lpstrCustomFilter, first), std::string(pattern, n), 0});
        }
    }
    if (!o.lpstrFilter) return true;
    const char* s = o.lpstrFilter;
    std::size_t at = 0;
    for (DWORD index = 1;; ++index) {
        if (!readable_string(s + at, kFilterListLimit - at)) return false;
        std::size_t d = strnlen(s + at, kFilterListLimit - at);
        if (at + d >= kFilterListLimit) return false;
        if (d == 0) return true;
        std::string description(s + at, d);
        at += d + 1;
        if (at < kFilterListLimit && !readable_string(s + at, kFilterListLimit - at)) return false;
        std::size_t p = strnlen(s + at, kFilterListLimit - at);
        if (at + p >= kFilterListLimit) return false;
        std::string pattern(s + at, p);
        // A description without a pattern ends the list, as its empty pattern is the final NUL.
        out.push_back({std::move(description), p ? std::move(pattern) : std::string("*.*"), index});
        if (p == 0) return true;
        at += p + 1;
    }
}

// The folder where the next dialog starts: where the last accepted file was, as COMMDLG changes
// the current directory; the session's own working folder is never changed.
std::string& remembered_folder() {
    static std::string folder = [] {
        std::error_code ec;
        std::string cwd = std::filesystem::current_path(ec).generic_string();
        return ec || cwd.empty() ? std::string("/") : cwd;
    }();
    return folder;
}

// A path cut from the left to fit `width` pixels, as the dialog shows its current folder.
std::string fit_left(const std::string& path, int width) {
    const Font& font = Screen::get().system_font();
    if (font.text_width(path) <= width) return path;
    for (std::size_t cut = 1; cut < path.size(); ++cut) {
        std::string shown = "..." + path.substr(cut);
        if (font.text_width(shown) <= width) return shown;
    }
    return "...";
}

// A path for a message: long ones keep their end, which tells more.
std::string short_path(const std::string& path) {
    return path.size() <= 60 ? path : "..." + path.substr(path.size() - 57);
}

class OpenDialog : public DialogHandler {
public:
    OpenDialog(OPENFILENAME& ofn, std::vector<FileType> types) : ofn_(ofn), types_(std::move(types)) {}

    int run(Window* owner) {
        caption_ = ofn_.lpstrTitle ? std::string(ofn_.lpstrTitle) : std::string("Open");
        Window* dialog = build(owner);
        if (!dialog) return 0;
        dialog_ = dialog;
        return run_modal(dialog) == IDOK ? 1 : 0;
    }

    bool command(Window* dialog, WORD id, WORD notification) override {
        switch (id) {
            case IDOK:
                if (notification == BN_CLICKED) ok(dialog);
                return true;
            case kFileList:
                if (notification == LBN_SELCHANGE || notification == LBN_DBLCLK) {
                    std::string name = list_text(files_, list_selected(files_));
                    if (!name.empty()) edit_set_text(name_, name, true);
                    if (notification == LBN_DBLCLK && !name.empty()) take(dialog, name);
                }
                return true;
            case kFolderList:
                if (notification == LBN_DBLCLK) open_selected_folder();
                return true;
            case kTypeList:
                if (notification == LBN_SELCHANGE) choose_type(list_selected(types_list_));
                return true;
            default: return false;
        }
    }

private:
    Window* build(Window* owner) {
        const Font& font = Screen::get().system_font();
        const int line = font.height();
        const int client_w = 424, client_h = 300;
        Box screen = Screen::get().box();
        int left = std::max(0, (screen.width() - client_w) / 2), top = std::max(0, (screen.height() - client_h) / 2);
        Window* d = create_dialog(owner, caption_, {left, top, left + client_w, top + client_h}, this);
        if (!d) return nullptr;
        const int col1 = 8, col2 = 180, col_w = 160, list_top = 50, list_h = 9 * line + 2;
        const int type_top = list_top + list_h + 24;
        // Children in tab order; a label's mnemonic moves to the control right after it.
        add_control(d, "STATIC", "File &Name:", SS_LEFT, {col1, 6, col1 + col_w, 6 + line}, kLabel);
        name_ = add_control(d, "EDIT", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {col1, 24, col1 + col_w, 24 + line + 6},
                            kNameField);
        files_ = add_control(d, "LISTBOX", "", WS_TABSTOP | WS_BORDER | LBS_NOTIFY, {col1, list_top, col1 + col_w, list_top + list_h}, kFileList);
        add_control(d, "STATIC", "&Directories:", SS_LEFT, {col2, 6, col2 + col_w, 6 + line}, kLabel);
        folders_ = add_control(d, "LISTBOX", "", WS_TABSTOP | WS_BORDER | LBS_NOTIFY, {col2, list_top, col2 + col_w, list_top + list_h}, kFolderList);
        folder_label_ = add_control(d, "STATIC", "", SS_LEFT | SS_NOPREFIX, {col2, 27, col2 + col_w, 27 + line}, kCurrentFolder);
        add_control(d, "STATIC", "List Files of &Type:", SS_LEFT, {col1, type_top - 20, col1 + col_w, type_top - 20 + line}, kLabel);
        types_list_ = add_control(d, "LISTBOX", "", WS_TABSTOP | WS_BORDER | LBS_NOTIFY, {col1, type_top, col1 + col_w, type_top + 4 * line + 2}, kTypeList);
        add_control(d, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {352, 24, 416, 48}, IDOK);
        add_control(d, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, {352, 56, 416, 80}, IDCANCEL);
        if (!name_ || !files_ || !folders_ || !folder_label_ || !types_list_) {
            destroy_window(d);
            return nullptr;
        }

        // The chosen type, or the first when the index names none.
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < types_.size(); ++i)
            if (types_[i].index == ofn_.nFilterIndex) chosen = i;
        type_ = types_.empty() ? -1 : int(chosen);
        patterns_ = types_.empty() ? std::string("*.*") : types_[chosen].pattern;
        std::vector<std::string> descriptions;
        for (const FileType& t : types_) descriptions.push_back(t.description);
        list_set_items(types_list_, descriptions, type_);

        std::string start = remembered_folder();
        if (ofn_.lpstrInitialDir) {
            std::string wanted = files::resolve(start, ofn_.lpstrInitialDir);
            if (files::kind_of(wanted) == files::Kind::folder) start = wanted;
        }
        if (!enter(start) && !enter("/")) show_listing("/", {});

        edit_set_text(name_, "", false);
        if (Edit* e = control_of<Edit>(name_)) e->set_limit(kNameFieldLimit);
        std::string initial(ofn_.lpstrFile, bounded_length(ofn_.lpstrFile, ofn_.nMaxFile));
        edit_set_text(name_, initial.empty() ? patterns_ : initial, true);
        return d;
    }

    void show_listing(const std::string& folder, files::Listing listing) {
        folder_ = folder;
        list_set_items(files_, std::move(listing.files), -1);
        list_set_items(folders_, std::move(listing.folders), -1);
        set_window_text(folder_label_, fit_left(folder, folder_label_->rect.width()));
        invalidate(folder_label_, nullptr, true);
    }

    // Moves into `folder`; false, and a message once the dialog is up, when it cannot be read.
    bool enter(const std::string& folder) {
        files::Listing listing = files::read_folder(folder, patterns_);
        if (!listing.error.empty()) {
            if (dialog_) tell("Cannot read the folder\n" + short_path(folder) + "\n" + listing.error + ".");
            return false;
        }
        show_listing(folder, std::move(listing));
        return true;
    }

    void tell(const std::string& text) { message_box(dialog_, text.c_str(), caption_.c_str(), MB_OK | MB_ICONEXCLAMATION); }

    void choose_type(int index) {
        if (index < 0 || index >= int(types_.size())) return;
        type_ = index;
        patterns_ = types_[std::size_t(index)].pattern;
        if (!enter(folder_)) show_listing(folder_, {});
        edit_set_text(name_, patterns_, true);
    }

    void open_selected_folder() {
        std::string name = list_text(folders_, list_selected(folders_));
        if (name.empty()) return;
        if (enter(files::resolve(folder_, name))) edit_set_text(name_, patterns_, true);
    }

    void ok(Window* dialog) {
        Window* focus = User::get().focus;
        if (focus == folders_ && list_selected(folders_) >= 0) {
            open_selected_folder();
            return;
        }
        std::string text = name_->text;
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty()) return;
        take(dialog, text);
    }

    // What the name field (or a double click) gives: a pattern, a folder, or a file.
    void take(Window* dialog, const std::string& text) {
        if (files::has_wildcard(text)) {
            if (files::has_wildcard(files::folder_of(text))) {
                tell("A folder name cannot hold * or ?:\n" + short_path(text));
                return;
            }
            std::string folder = text.find('/') == std::string::npos ? folder_ : files::resolve(folder_, files::folder_of(text));
            std::string pattern(files::base_name(text));
            std::string old = patterns_;
            patterns_ = pattern;
            if (!enter(folder)) patterns_ = old;
            edit_set_text(name_, patterns_, true);
            return;
        }
        std::string path = files::resolve(folder_, text);
        files::Kind kind = files::kind_of(path);
        if (kind == files::Kind::folder) {
            if (enter(path)) edit_set_text(name_, patterns_, true);
            return;
        }
        if (kind == files::Kind::other) {
            tell(short_path(path) + "\nis not a file that can be opened.");
            return;
        }
        if (kind == files::Kind::missing) {
            if (text.back() == '/' || files::kind_of(files::folder_of(path)) != files::Kind::folder) {
                tell(short_path(path) + "\nPath not found.\nCheck that the folder exists.");
                return;
            }
            std::string_view base = files::base_name(path);
            if (ofn_.lpstrDefExt && *ofn_.lpstrDefExt && base.find('.') == std::string_view::npos) {
                path += "." + std::string(ofn_.lpstrDefExt, strnlen(ofn_.lpstrDefExt, 3));
                kind = files::kind_of(path);
            }
            if (kind == files::Kind::missing && (ofn_.Flags & OFN_FILEMUSTEXIST)) {
                tell(short_path(path) + "\nFile not found.\nCheck that the name is right.");
                return;
            }
        }
        accept(dialog, path);
    }

    void accept(Window* dialog, const std::string& path) {
        std::string_view title = files::base_name(path);
        if (path.size() + 1 > ofn_.nMaxFile) {
            tell("The path name is too long: it has " + std::to_string(path.size()) + " characters, and at most " +
                 std::to_string(ofn_.nMaxFile - 1) + " fit.\nChoose a shorter name or folder.");
            return;
        }
        if (ofn_.lpstrFileTitle && title.size() + 1 > ofn_.nMaxFileTitle) {
            tell("The file name is too long: it has " + std::to_string(title.size()) + " characters, and at most " +
                 std::to_string(ofn_.nMaxFileTitle ? ofn_.nMaxFileTitle - 1 : 0) + " fit.");
            return;
        }
        std::memcpy(ofn_.lpstrFile, path.c_str(), path.size() + 1);
        if (ofn_.lpstrFileTitle) {
            std::memcpy(ofn_.lpstrFileTitle, title.data(), title.size());
            ofn_.lpstrFileTitle[title.size()] = '\0';
        }
        std::size_t offset = path.size() - title.size();
        std::size_t dot = title.rfind('.');
        ofn_.nFileOffset = UINT(std::min<std::size_t>(offset, 0xFFFF));
        ofn_.nFileExtension = UINT(std::min<std::size_t>(dot == std::string_view::npos ? path.size() : offset + dot + 1, 0xFFFF));
        if (type_ >= 0) ofn_.nFilterIndex = types_[std::size_t(type_)].index;
        if (!(ofn_.Flags & OFN_NOCHANGEDIR)) remembered_folder() = files::folder_of(path);
        end_dialog(dialog, IDOK);
    }

    OPENFILENAME& ofn_;
    std::vector<FileType> types_;
    std::string caption_;
    std::string folder_;
    std::string patterns_;
    int type_ = -1;
    Window* dialog_ = nullptr;
    Window* name_ = nullptr;
    Window* files_ = nullptr;
    Window* folders_ = nullptr;
    Window* folder_label_ = nullptr;
    Window* types_list_ = nullptr;
};

}  // namespace

BOOL WINAPI GetOpenFileName(OPENFILENAME FAR* lpofn) {
    bool ok = writable(lpofn, sizeof *lpofn);
    ApiCall call("GetOpenFileName", [&] { return ok ? record(*lpofn) : fmt::pointer(lpofn); });
    auto result = [&](BOOL r) { return call.returns(r, fmt::integer(r), ok ? ", " + record(*lpofn) : std::string()); };
    commdlg::set_extended_error(0);
    if (call.failing() || !ok) return result(0);
    OPENFILENAME& o = *lpofn;
    if (o.lStructSize != kOpenFileNameSize) commdlg::set_extended_error(CDERR_STRUCTSIZE);
    Window* owner = User::get().window(o.hwndOwner);
    if (o.lStructSize != kOpenFileNameSize || (o.hwndOwner && !owner) || !o.lpstrFile || o.nMaxFile == 0 ||
        (o.lpstrFileTitle && o.nMaxFileTitle == 0) || (o.Flags & kUnsupportedFlags))
        return result(0);
    // Every buffer and string the dialog will use, before it is shown.
    if (!writable(o.lpstrFile, o.nMaxFile) || (o.lpstrFileTitle && !writable(o.lpstrFileTitle, o.nMaxFileTitle)) ||
        (o.lpstrCustomFilter && !writable(o.lpstrCustomFilter, o.nMaxCustFilter)) ||
        !readable_names(o.lpstrInitialDir, o.lpstrTitle, o.lpstrDefExt))
        return result(0);
    std::vector<FileType> types;
    if (!read_types(o, types)) return result(0);
    OpenDialog dialog(o, std::move(types));
    return result(BOOL(dialog.run(owner)));
}
