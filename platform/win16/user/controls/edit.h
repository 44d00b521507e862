// The EDIT class: a single- or multi-line field of text that the user types, selects, scrolls,
// cuts and pastes, as Windows 3.1 runs it. Its text and lines are an EditModel; this adds the
// window: the formatting rectangle and what of the text shows in it, painting, keyboard and
// mouse, the EM_ messages, the clipboard and the notifications to the parent.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"
#include "user/controls/control.h"
#include "user/controls/edit_model.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace win16 {

class Edit : public Control {
public:
    Edit();

    // May destroy the window (a parent that does so in a notification), after which nothing of
    // the window is touched.
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

    // The system's own dialogs: a new text, all of it selected or the caret after it.
    void set_text(Window* w, std::string_view text, bool select_all);
    void set_limit(std::size_t limit) { model_.set_limit(limit); }
    const EditModel& model() const { return model_; }

private:
    // The window's styles and text, at its first message.
    void start(Window* w);
    void font_changed(Window* w) override;
    // How the model measures text: in the control's font.
    EditModel::Measure measure() const;
    LRESULT handle(Window* w, UINT msg, WPARAM wp, LPARAM lp);

    bool multiline() const { return (style_ & ES_MULTILINE) != 0; }
    bool read_only() const { return (style_ & ES_READONLY) != 0; }

    // --- the view (edit_view.cpp) ---
    void paint(Window* w);
    // The formatting rectangle in client coordinates, and how many whole lines it shows.
    Box format_rect(const Window* w) const;
    int visible_lines(const Window* w) const;
    int line_left(const Window* w, int line) const;  // where a line starts, client x (alignment)
    void relayout(Window* w);
    // Scrolls so that the caret shows; whether anything moved.
    bool scroll_to_caret(Window* w);
    bool scroll_lines(Window* w, int lines, int pixels);
    int index_at_point(const Window* w, int x, int y) const;
    void update_scroll_bars(Window* w);
    // The caret where the selection ends, while the field has the focus.
    void place_caret(Window* w);

    // --- input (edit_input.cpp) ---
    LRESULT key_down(Window* w, WPARAM vk);
    static bool combo_key(Window* w, WPARAM key);
    LRESULT character(Window* w, unsigned char c);
    void mouse(Window* w, UINT msg, WPARAM keys, LPARAM lp);
    LRESULT scroll_message(Window* w, UINT msg, WPARAM code, LPARAM lp);
    bool copy(Window* w);
    void paste(Window* w);

    // --- EM_ messages (edit_messages.cpp) ---
    LRESULT edit_message(Window* w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT get_line(int line, LPARAM lp) const;
    void set_tab_stops(int count, LPARAM lp);
    HLOCAL get_handle(Window* w);
    LRESULT set_handle(Window* w, HLOCAL h);
    // The buffer handed out by EM_GETHANDLE follows the text both ways.
    void pull_from_buffer(Window* w);
    void push_to_buffer(Window* w);

    // --- changes and notifications ---
    // An edit by the user or by a message: EN_MAXTEXT for what did not fit, the view updated,
    // EN_UPDATE, the painting, EN_CHANGE. False when the window went meanwhile.
    bool change(Window*& w, const std::function<EditModel::Change()>& edit);
    // WM_COMMAND to the parent; false when the window went meanwhile.
    bool tell(Window*& w, WORD code);
    void shown_changed(Window* w);  // the text, selection or view changed: repaint
    std::string text_for_program() const;

    bool started_ = false;
    HWND hwnd_;
    DWORD style_ = 0;
    EditModel model_;
    Box rect_;                // EM_SETRECT's formatting rectangle; empty: from the client area
    int first_line_ = 0;      // multi-line: the line at the top
    int x_offset_ = 0;        // pixels of the text scrolled off to the left
    bool format_lines_ = false;  // EM_FMTLINES: soft breaks as "\r\r\n" in the text handed out
    bool tracking_ = false;   // the left button went down in the field and is held
    HLOCAL buffer_;           // EM_GETHANDLE's block in the instance's local heap
    std::string pushed_;      // what the buffer held when last written
    LPARAM word_break_ = 0;  // EM_SETWORDBREAKPROC: kept and handed back, never called
};

// The same for any window: nothing when it is no edit control.
void edit_set_text(Window* edit, std::string_view text, bool select_all);

}  // namespace win16
