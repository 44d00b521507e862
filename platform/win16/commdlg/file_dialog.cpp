// The file dialogs' procedure: setting up the controls, moving through drives and folders, the
// folder tree and the drive list drawn with their icons, and the hook that sees each message
// first.
#include "file_dialog.h"

#include "controls/edit.h"
#include "controls/far_send.h"
#include "controls/listbox.h"
#include "device_context.h"
#include "dialog.h"
#include "dialog_customizing.h"
#include "dialog_manager.h"
#include "drive_map.h"
#include "drivers/display/font.h"
#include "drivers/display/palette.h"
#include "file_dialog_call.h"
#include "folder_listing.h"
#include "look/drawing.h"
#include "screen.h"
#include "user.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace win16::file_dialog {

namespace {

// The dialogs open now, by window; the one being made until its WM_INITDIALOG.
std::map<WORD, FileDialog*>& open_dialogs() {
    // Built on first use. The map holds plain pointers and owns nothing: FileDialog::run erases
    // its entry before the object can go away.
    static std::map<WORD, FileDialog*> dialogs;
    return dialogs;
}
// Carries the object from run() to procedure(), which at WM_INITDIALOG has a window handle but no
// map entry for it yet.
FileDialog* being_made = nullptr;

std::string lowered(std::string s) {
    // The cast matters: std::tolower is undefined for a negative value, which a plain char above
    // 127 can be.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A path cut from the left to fit `width` pixels, as the dialog shows its current folder.
std::string fit_left(const std::string& path, int width) {
    const Font& font = Screen::get().system_font();
    if (font.text_width(path) <= width) return path;
    // Drops one more character from the left on each pass, so the first text that fits is the
    // longest. "c:\sub\dir" is tried as "...:\sub\dir", then "...\sub\dir", then "...sub\dir".
    for (std::size_t cut = 1; cut < path.size(); ++cut) {
        std::string shown = "..." + path.substr(cut);
        if (font.text_width(shown) <= width) return shown;
    }
    // Reached when not even the last character fits behind the dots; the dots are returned even if
    // they are wider than `width`.
    return "...";
}

// The folder icons of the tree and the drive icon, 16 by 11 pixels, drawn at (x, y).
void draw_folder(Framebuffer& fb, int x, int y, bool open, const Region& clip) {
    fb.fill({x, y, x + 6, y + 2}, vga::black, clip);  // the tab
    fb.fill({x + 1, y + 1, x + 5, y + 2}, vga::yellow, clip);
    // Each black box is filled first and the yellow one laid inside it, so the black left showing
    // is the outline. Changing the order would hide the yellow.
    fb.fill({x, y + 2, x + 15, y + 11}, vga::black, clip);
    fb.fill({x + 1, y + 3, x + 14, y + 10}, vga::yellow, clip);
    if (open) {  // the open folder's front leans out
        fb.fill({x + 3, y + 5, x + 16, y + 6}, vga::black, clip);
        fb.fill({x + 2, y + 6, x + 15, y + 10}, vga::dark_yellow, clip);
    }
}

void draw_drive(Framebuffer& fb, int x, int y, const Region& clip) {
    // Starts two rows down and is 8 rows high, so it sits inside the same 11-row cell as the
    // folder and shares its vertical centring.
    fb.fill({x, y + 2, x + 16, y + 10}, vga::black, clip);
    fb.fill({x + 1, y + 3, x + 15, y + 9}, vga::light_gray, clip);
    fb.fill({x + 11, y + 6, x + 13, y + 7}, vga::green, clip);  // the lamp
}

}  // namespace

const Messages& messages() {
    // The lambda runs on the first call alone, so the messages are registered and FILEOKSTRING
    // described once.
    static const Messages m = [] {
        // The trace shows the record behind FILEOKSTRING's lParam.
        commdlg::describe_message(FILEOKSTRING, openfilename_record);
        using commdlg::common_message;
        // The values fill Messages by position: file_ok, selection_changed, share_violation. Keep
        // this order in step with the struct.
        return Messages{common_message(FILEOKSTRING), common_message(LBSELCHSTRING), common_message(SHAREVISTRING)};
    }();
    return m;
}

FileDialog::FileDialog(OPENFILENAME& ofn, bool save, std::vector<FileType> types)
    : ofn_(ofn), save_(save), types_(std::move(types)) {}

BOOL FileDialog::run(const DialogTemplate& t, HINSTANCE instance, DWORD& error) {
    // Taken before the dialog is made, because enter() moves the DOS current directory with every
    // folder it shows.
    start_folder_ = DriveMap::get().current_directory();
    // The far address of the caller's record goes out as the lParam of WM_INITDIALOG and again
    // with Help, so it is kept as a member for as long as the dialog runs.
    far_record_.emplace(&ofn_, sizeof ofn_);
    messages();
    // Set just around the creation, during which procedure() claims the object; cleared at once so
    // that no later window can be tied to it.
    being_made = this;
    Window* w = create_dialog_from_template(t, {instance, ofn_.hwndOwner, procedure, far_record_->lparam(), true});
    being_made = nullptr;
    // A dialog that could not be made counts as -1, which is not IDOK, so the start folder is put
    // back below.
    int result = w ? run_dialog_box(w->handle) : -1;
    open_dialogs().erase(dialog_.value);
    // The DOS current directory stays where the file was, unless OFN_NOCHANGEDIR; a cancelled
    // dialog leaves it as it found it.
    if (result != IDOK || (ofn_.Flags & OFN_NOCHANGEDIR)) DriveMap::get().set_current_directory(start_folder_);
    error = w ? error_ : CDERR_DIALOGFAILURE;
    return result == IDOK ? TRUE : FALSE;
}

// Finds the object by window handle. Messages that come before WM_INITDIALOG find none and get
// FALSE, which leaves them to the dialog manager.
BOOL CALLBACK FileDialog::procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto found = open_dialogs().find(hwnd.value);
    FileDialog* self = found != open_dialogs().end() ? found->second : nullptr;
    if (!self && msg == WM_INITDIALOG && being_made) {
        self = being_made;
        self->dialog_ = hwnd;
        open_dialogs()[hwnd.value] = self;
    }
    return self ? self->message(msg, wp, lp) : FALSE;
}

// Without both the flag and a procedure the answer is FALSE, so message() goes on with its own
// handling.
BOOL FileDialog::call_hook(UINT msg, WPARAM wp, LPARAM lp) {
    if (!(ofn_.Flags & OFN_ENABLEHOOK) || !ofn_.lpfnHook) return FALSE;
    auto hook = win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(ofn_.lpfnHook);
    return call_window_proc(hook, dialog_, msg, wp, lp) ? TRUE : FALSE;
}

// Looks the control up afresh on each call and gives null when the dialog or the control is gone,
// or when a program's own template lacks it. Callers ask again after sending messages instead of
// keeping the pointer.
Window* FileDialog::item(WORD id) const {
    Window* d = User::get().window(dialog_);
    return d ? dialog_item(d, id) : nullptr;
}

BOOL FileDialog::message(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        init();
        // From here on tell() may move the focus to the name field.
        up_ = true;
        // The hook hears of the dialog once it is set up; its answer decides the focus.
        if (ofn_.Flags & OFN_ENABLEHOOK) return call_hook(msg, wp, lp);
        return TRUE;
    }
    if (call_hook(msg, wp, lp)) return TRUE;  // the hook handled it
    switch (msg) {
        // In the 16-bit layout wParam is the control's id and the high word of lParam its
        // notification code.
        case WM_COMMAND: return command(WORD(wp), HIWORD(lp)) ? TRUE : FALSE;
        case WM_MEASUREITEM: return TRUE;  // the rows keep the font's height
        case WM_DRAWITEM: {
            DRAWITEMSTRUCT d;
            // The record lies behind a far address, so it is copied out first; an address that
            // cannot be read leaves the message unhandled.
            if (!far_read_as(std::uint32_t(lp), d)) return FALSE;
            draw_item(d);
            return TRUE;
        }
        default: return FALSE;
    }
}

// The order counts: fill_types() sets patterns_, which enter() filters the files by, and enter()
// sets folder_, whose drive fill_drives() selects.
void FileDialog::init() {
    Window* d = User::get().window(dialog_);
    if (!d) return;
    if (ofn_.lpstrTitle) set_window_text(d, ofn_.lpstrTitle);
    if (!(ofn_.Flags & OFN_SHOWHELP))
        if (Window* help = item(kHelp)) show_window(help, SW_HIDE);
    if (Window* read_only = item(kReadOnly)) {
        if (ofn_.Flags & OFN_HIDEREADONLY) show_window(read_only, SW_HIDE);
        else send_message(read_only, BM_SETCHECK, (ofn_.Flags & OFN_READONLY) ? 1 : 0, 0);
    }
    fill_types();
    std::string start = start_folder_;
    if (ofn_.lpstrInitialDir && *ofn_.lpstrInitialDir) {
        DriveMap::Resolved r = DriveMap::get().resolve(ofn_.lpstrInitialDir);
        // An initial folder that does not resolve is passed over, and the dialog starts in the
        // current directory.
        if (!r.error) start = r.dos;
    }
    // Three tries, all without message boxes: the wanted folder, the folder the dialog began in,
    // then that drive's root. "C:\SUB" cut to 3 characters is "C:\".
    if (!enter(start, true) && !enter(start_folder_, true)) enter(start_folder_.substr(0, 3), true);
    fill_drives();
    if (Window* name = item(kNameField)) {
        // The count stops at nMaxFile, so a buffer without a NUL is not read past its end.
        std::size_t n = ofn_.lpstrFile ? strnlen(ofn_.lpstrFile, ofn_.nMaxFile) : 0;
        std::string initial(ofn_.lpstrFile, n);
        edit_set_text(name, initial.empty() ? patterns_ : initial, true);
    }
}

void FileDialog::fill_types() {
    Window* list = item(kTypeList);
    // The first type stands unless one carries nFilterIndex. With a custom filter in front the
    // indexes run 0, 1, 2, so nFilterIndex 1 picks row 1; without it they run 1, 2 and the same
    // value picks row 0.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < types_.size(); ++i)
        if (types_[i].index == ofn_.nFilterIndex) chosen = i;
    type_ = types_.empty() ? -1 : int(chosen);
    patterns_ = types_.empty() ? std::string("*.*") : types_[chosen].pattern;
    // patterns_ is already set by now, so the files are filtered even in a template without a type
    // list.
    if (!list) return;
    for (FileType& t : types_) send_text(list, CB_ADDSTRING, 0, t.description);
    if ((list = item(kTypeList))) send_message(list, CB_SETCURSEL, WPARAM(type_), 0);
}

void FileDialog::fill_drives() {
    Window* list = item(kDriveList);
    if (!list) return;
    send_message(list, CB_RESETCONTENT, 0, 0);
    int current = 0, i = 0;
    for (char letter : DriveMap::get().letters()) {
        std::string text = lowered(std::string(1, letter) + ":");
        if (Window* l = item(kDriveList)) send_text(l, CB_ADDSTRING, 0, text);
        // Rows follow the order of letters(), and choose_drive() and draw_item() turn a row back
        // into a letter by the same order.
        if (letter == folder_[0]) current = i;
        ++i;
    }
    if ((list = item(kDriveList))) send_message(list, CB_SETCURSEL, WPARAM(current), 0);
}

// Resolves and reads the folder before touching any member, so a failure leaves the old folder,
// tree and file list as they were.
bool FileDialog::enter(const std::string& dos_folder, bool quietly) {
    DriveMap::Resolved r = DriveMap::get().resolve(dos_folder);
    std::optional<files::Listing> listing;
    if (!r.error) listing = files::read_folder(r.host, patterns_);
    if (!listing) {
        if (!quietly) {
            std::string shown = lowered(r.dos.empty() ? dos_folder : r.dos);
            // An invalid drive names the drive alone ("d:"), another resolve error blames the
            // path, and no error at all means that the path exists but its listing failed.
            tell(r.error == dos_error::invalid_drive ? "Cannot read drive " + shown.substr(0, 2) + "."
                 : r.error                        ? shown + "\nPath does not exist.\nPlease verify the correct path was given."
                                                  : shown + "\nAccess denied.\nThe directory cannot be read.",
                 MB_OK | MB_ICONEXCLAMATION);
        }
        return false;
    }
    folder_ = r.dos;
    DriveMap::get().set_current_directory(folder_);
    // The tree: the drive's root and each folder down to this one open, its subfolders closed.
    tree_.clear();
    // For "C:\SUB\DIR" the rows are "c:\" at depth 0, "sub" at 1 and "dir" at 2, all open, then
    // the subfolders of DIR at 3. For "C:\" the loop below does not run.
    tree_.push_back({lowered(folder_.substr(0, 3)), 0, true});
    int depth = 0;
    for (std::size_t at = 3; at < folder_.size();) {
        // The last part has no backslash after it; find() then gives npos, which min() turns into
        // the end of the path.
        std::size_t end = std::min(folder_.find('\\', at), folder_.size());
        tree_.push_back({lowered(folder_.substr(at, end - at)), ++depth, true});
        at = end + 1;
    }
    // Taken before the subfolders are added, so the row selected is the current folder itself.
    int current = int(tree_.size()) - 1;
    for (const std::string& sub : listing->folders) tree_.push_back({sub, depth + 1, false});
    std::vector<std::string> names;
    for (const TreeItem& t : tree_) names.push_back(t.name);
    // A row of the list is an index into tree_, which open_tree_item() and draw_item() depend on;
    // tree_ is therefore complete before the list changes.
    list_set_items(item(kFolderTree), std::move(names), current);
    list_set_items(item(kFileList), std::move(listing->files), -1);
    if (Window* label = item(kFolderLabel)) {
        set_window_text(label, fit_left(lowered(folder_), label->rect.width()));
        invalidate(label, nullptr, true);
    }
    return true;
}

std::string FileDialog::tree_path(int index) const {
    if (index < 0 || index >= int(tree_.size())) return {};
    std::string path = folder_.substr(0, 3);
    // A closed row is a direct subfolder of folder_. The backslash is left out at a root, which
    // ends in one: "C:\" gives "C:\SUB", and "C:\SUB" gives "C:\SUB\DIR".
    if (!tree_[std::size_t(index)].open) return folder_ + (folder_.size() > 3 ? "\\" : "") + tree_[std::size_t(index)].name;
    // An open row is rebuilt from the rows above it. Part 1 needs no backslash because the root
    // brings its own.
    for (int i = 1; i <= index; ++i) path += (i > 1 ? "\\" : "") + tree_[std::size_t(i)].name;
    return path;
}

void FileDialog::show_pattern() {
    if (Window* name = item(kNameField)) edit_set_text(name, patterns_, true);
}

void FileDialog::open_tree_item(int index) {
    // The path is a copy, since enter() clears the tree it was built from.
    std::string path = tree_path(index);
    if (!path.empty() && enter(path)) show_pattern();
}

void FileDialog::choose_type(int index) {
    // Also turns away the -1 that a combo box gives when nothing is selected.
    if (index < 0 || index >= int(types_.size())) return;
    type_ = index;
    patterns_ = types_[std::size_t(index)].pattern;
    // Enters the same folder again to have its files read with the new patterns.
    enter(folder_);
    show_pattern();
}

void FileDialog::choose_drive(int index) {
    std::string letters = DriveMap::get().letters();
    if (index < 0 || index >= int(letters.size())) return;
    if (letters[std::size_t(index)] == folder_[0]) return;
    // The box already shows the new drive when this runs, so after a failed read it is filled
    // again to select the drive of folder_.
    if (!enter(std::string(1, letters[std::size_t(index)]) + ":\\")) fill_drives();  // back to the drive it was on
    else show_pattern();
}

void FileDialog::file_selection_changed() {
    Window* list = item(kFileList);
    const ListBox* box = list ? control_of<ListBox>(list) : nullptr;
    if (!box) return;
    std::string names;
    int caret = -1;
    // Joins the selected names with spaces and keeps the last selected row. Rows 1 and 4 give
    // "a.txt b.txt" and caret 4, which is the row the hook is told.
    for (int i = 0; i < box->model().count(); ++i)
        if (box->model().is_selected(i) > 0) {
            names += (names.empty() ? "" : " ") + box->model().item(i)->text;
            caret = i;
        }
    // With nothing selected the name field keeps its text, which may be a typed name or a pattern.
    if (names.empty()) return;
    if (Window* name = item(kNameField)) edit_set_text(name, names, false);
    // The message number is 0 if it could not be registered, and then nothing is sent. The hook's
    // answer is not used.
    if (const Messages& m = messages(); m.selection_changed && (ofn_.Flags & OFN_ENABLEHOOK))
        call_hook(m.selection_changed, kFileList, MAKELPARAM(caret, 0));  // CD_LBSELCHANGE
}

// Answers true for each control it knows, even for notifications it does nothing with; false
// leaves the command unhandled.
bool FileDialog::command(WORD id, WORD code) {
    switch (id) {
        case IDOK: ok(); return true;
        case IDCANCEL: end(IDCANCEL); return true;
        case kHelp: commdlg::send_help(ofn_.hwndOwner, dialog_, far_record_->lparam(), openfilename_record); return true;
        case kFileList:
            if (code == LBN_SELCHANGE) file_selection_changed();
            if (code == LBN_DBLCLK) ok();
            return true;
        case kFolderTree:
            if (code == LBN_DBLCLK) open_tree_item(list_selected(item(kFolderTree)));
            return true;
        case kTypeList:
            if (code == CBN_SELCHANGE) choose_type(int(send_message(item(kTypeList), CB_GETCURSEL, 0, 0)));
            return true;
        case kDriveList:
            if (code == CBN_SELCHANGE) choose_drive(int(send_message(item(kDriveList), CB_GETCURSEL, 0, 0)));
            return true;
        default: return false;
    }
}

void FileDialog::draw_item(const DRAWITEMSTRUCT& d) {
    DeviceContext* dc = Gdi::get().dc(d.hDC);
    if (!dc) return;
    Framebuffer& fb = Screen::get().framebuffer();
    const Font& font = Screen::get().system_font();
    // rcItem is relative to the device context while the framebuffer is the whole screen, so the
    // origin is added: left 10 with origin 100 draws at 110.
    Box box{d.rcItem.left + dc->origin_x, d.rcItem.top + dc->origin_y, d.rcItem.right + dc->origin_x, d.rcItem.bottom + dc->origin_y};
    Region clip = look::clip_to(dc->clip, box);
    bool selected = (d.itemState & ODS_SELECTED) != 0;
    fb.fill(box, selected ? scheme::highlight : scheme::window, clip);
    int y = box.top + (box.height() - font.height()) / 2;
    int icon_y = box.top + (box.height() - 11) / 2;
    std::string text;
    int x = box.left + 2;
    if (d.CtlID == kFolderTree) {
        // An empty list can ask for row -1, which as an unsigned number is beyond the end and is
        // caught here too.
        if (d.itemID >= tree_.size()) return;
        const TreeItem& t = tree_[d.itemID];
        // Each level moves the icon 8 pixels right: depth 2 puts it 18 pixels from the row's left
        // edge and the text at 38.
        x += 8 * t.depth;
        draw_folder(fb, x, icon_y, t.open, clip);
        text = t.name;
    } else if (d.CtlID == kDriveList) {
        std::string letters = DriveMap::get().letters();
        if (d.itemID >= letters.size()) return;
        draw_drive(fb, x, icon_y, clip);
        text = lowered(std::string(1, letters[d.itemID]) + ":");
    } else {
        return;
    }
    // 20 pixels leave room for the 16-pixel icon and a gap of 4.
    font.draw_text(fb, x + 20, y, text, selected ? scheme::highlight_text : scheme::window_text, std::nullopt, clip);
    if (d.itemState & ODS_FOCUS) fb.focus_rect(box, dc->clip);
}

// Marks the dialog as ended and destroys nothing itself; run() receives the result from
// run_dialog_box and does the tidying up.
void FileDialog::end(int result) {
    if (Dialog* d = dialog_of(User::get().window(dialog_))) {
        d->ended = true;
        d->result = result;
    }
}

int FileDialog::tell(const std::string& text, UINT style) {
    Window* d = User::get().window(dialog_);
    // Uses the title the dialog has now, so a title given by the program heads its message boxes
    // as well.
    std::string caption = d ? d->text : std::string(save_ ? "Save As" : "Open");
    int answer = message_box(d, text.c_str(), caption.c_str(), style);
    // Back in the dialog the name is there to be typed over, as after every refusal.
    if (Window* name = item(kNameField); name && up_) set_dialog_focus(name);
    return answer;
}

}  // namespace win16::file_dialog
