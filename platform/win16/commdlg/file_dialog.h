// The Open and Save As dialogs: a dialog of the dialog manager from the standard template (or
// the program's own), its dialog procedure, and what OK does with the name it is given. Folders
// are the session's drives as MS-DOS shows them; paths go back to the program as DOS paths.
#pragma once

#include <commdlg.h>

#include "far_pointers.h"
#include "file_dialog_template.h"

#include <optional>
#include <string>
#include <vector>

namespace win16 {

struct Window;

namespace file_dialog {

// One entry of the file type list, and the nFilterIndex it stands for (0: the custom filter).
struct FileType {
    std::string description;
    std::string pattern;
    DWORD index;
};

// The registered messages that the dialogs send their hooks (Help tells the owner, see
// dialog_customizing.h).
struct Messages {
    UINT file_ok, selection_changed, share_violation;
};
const Messages& messages();

class FileDialog {
public:
    FileDialog(OPENFILENAME& ofn, bool save, std::vector<FileType> types);
    // Runs the dialog over the owner: TRUE when a name was accepted, else FALSE with the error in
    // `error` (0 for Cancel).
    BOOL run(const DialogTemplate& t, HINSTANCE instance, DWORD& error);

    static BOOL CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

private:
    struct TreeItem {
        std::string name;  // lower case; a drive's root as "c:\"
        int depth;
        bool open;         // on the current path (an open folder), or a subfolder of it
    };

    BOOL message(UINT msg, WPARAM wp, LPARAM lp);
    BOOL call_hook(UINT msg, WPARAM wp, LPARAM lp);
    void init();
    bool command(WORD id, WORD code);
    Window* item(WORD id) const;

    // Moving about the drives: false, after a message box, when the folder cannot be read.
    bool enter(const std::string& dos_folder, bool quietly = false);
    void fill_types();
    void fill_drives();
    void choose_type(int index);
    void choose_drive(int index);
    void open_tree_item(int index);
    void file_selection_changed();
    void show_pattern();
    std::string tree_path(int index) const;
    void draw_item(const DRAWITEMSTRUCT& d);

    // OK (file_dialog_ok.cpp).
    void ok();
    void take(std::string text);
    bool accept_file(const std::string& dos_path);
    bool accept_files(const std::vector<std::string>& names);
    bool finish(const std::string& result, std::size_t offset, const std::string& title);
    int tell(const std::string& text, UINT style);
    void end(int result);

    OPENFILENAME& ofn_;
    const bool save_;
    std::vector<FileType> types_;
    int type_ = -1;            // index into types_, or -1
    std::string patterns_;     // the file list's patterns
    std::string folder_;       // the current folder, a DOS path ("C:\\SUB", "C:\\")
    std::string start_folder_; // the DOS current directory when the dialog began
    std::string typed_pattern_;  // a pattern the user typed, for the custom filter
    std::vector<TreeItem> tree_;
    HWND dialog_{};
    DWORD error_ = 0;
    bool up_ = false;          // WM_INITDIALOG has been handled: message boxes may be shown
    std::optional<ScopedFarPointer> far_record_;
};

// A name's parts as the dialogs hand them back: where the name starts and its extension.
struct NameOffsets {
    std::size_t file, extension;
};
NameOffsets offsets_of(const std::string& path);

}  // namespace file_dialog
}  // namespace win16
