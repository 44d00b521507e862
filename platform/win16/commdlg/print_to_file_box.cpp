// The Print To File box, which asks where a job printed to FILE: goes.
#include "print_request.h"
#include "print_templates.h"

#include "dialog_manager.h"
#include "template_loader.h"
#include "user.h"

#include <utility>

namespace win16 {

namespace {

struct FileQuestion {
    std::string name;
};

// The question the open box answers (its procedure has no other way to hand the name back).
FileQuestion*& current() {
    static FileQuestion* q = nullptr;
    return q;
}

BOOL CALLBACK file_proc(HWND h, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_INITDIALOG) {
        if (Window* c = box_item(h, print_ids::file_name)) send_message(c, EM_LIMITTEXT, 127, 0);
        return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    if (WORD(wp) == IDOK) {
        std::string name = item_text(h, print_ids::file_name);
        const auto first = name.find_first_not_of(' ');
        name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
        if (name.empty()) {  // nothing typed: the box waits for a name
            focus_item(h, print_ids::file_name);
            return TRUE;
        }
        if (current()) current()->name = name;
        end_print_box(h, IDOK);
        return TRUE;
    }
    if (WORD(wp) == IDCANCEL) {
        end_print_box(h, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

std::optional<std::string> ask_output_file_name(HWND owner) {
    FileQuestion question;
    FileQuestion* outer = std::exchange(current(), &question);
    Window* w = create_dialog_from_template(print_to_file_template(), {commdlg::commdlg_instance(), owner, file_proc, 0, true});
    const int result = w ? run_dialog_box(w->handle) : -1;
    current() = outer;
    if (result != IDOK) return std::nullopt;
    return question.name;
}

}  // namespace win16
