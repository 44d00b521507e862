// The EM_ messages of the edit control, in their Win16 packing, and the local-memory buffer that
// EM_GETHANDLE and EM_SETHANDLE hand over.
#include "user/controls/edit.h"

#include "drivers/display/font.h"
#include "far_pointers.h"
#include "kernel.h"
#include "user.h"

#include <cstring>

namespace win16 {

namespace {

// Unpacks the EM_ messages and answers them from model_ or the control's own fields. The text can
// also live in a block of the program's local heap, buffer_: push_to_buffer writes the model's
// text there and remembers it in pushed_, and pull_from_buffer compares the block with pushed_ to
// find what the program wrote. Messages that alter the view end in shown_changed, and style
// changes are kept in both style_ and the window's own style.
constexpr WORD kCurrent = 0xFFFF;  // -1 as a WORD: the line of the caret

LocalHeap* heap_of(const Window* w) {
    Instance* in = Kernel::get().find_instance(w->instance);
    // A window whose instance isn't found falls back on the running task's; the result is null if
    // there is none, so callers must test it.
    if (!in) in = Kernel::get().current_task() ? Kernel::get().current_task()->instance : nullptr;
    return in ? &in->local_heap : nullptr;
}

}  // namespace

LRESULT Edit::get_line(int line, LPARAM lp) const {
    // The buffer's first word says how many characters it takes; no NUL is added.
    WORD room;
    // The count has to be read before the copy, which starts at the same address and overwrites
    // it.
    if (!lp || !far_read_as(std::uint32_t(lp), room)) return 0;
    // A single-line control ignores the line number.
    if (!multiline()) line = 0;
    if (line < 0 || line >= model_.line_count() || room == 0) return 0;
    std::string_view text = model_.line_text(line);
    // "hello" with room for 3 gives "hel" and returns 3.
    std::size_t n = std::min<std::size_t>(text.size(), room);
    if (!far_write(std::uint32_t(lp), text.data(), n)) return 0;
    return LRESULT(n);
}

void Edit::set_tab_stops(int count, LPARAM lp) {
    // Dialog units: a quarter of the average character width.
    const int unit = Font::system().average_width();
    // With an average width of 8, the default of 32 units becomes 32 * 8 / 4 = 64 pixels.
    auto pixels = [&](int du) { return du * unit / 4; };
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge size.
    std::vector<std::int16_t> stops(std::size_t(std::max(count, 0)));
    // No count, a null pointer and a failed read all restore the default spacing.
    if (count <= 0 || !lp || !far_read(std::uint32_t(lp), stops.data(), stops.size() * 2))
        return model_.set_tab_stops({}, pixels(32));
    std::vector<int> px;
    // A stop of zero or less is taken as one unit.
    for (std::int16_t stop : stops) px.push_back(pixels(std::max<int>(1, stop)));
    model_.set_tab_stops(std::move(px), pixels(32));
}

void Edit::push_to_buffer(Window* w) {
    if (!buffer_) return;
    LocalHeap* heap = heap_of(w);
    const std::string text = text_for_program();
    // The block grows when the text and its NUL don't fit, and isn't shrunk when they take less.
    if (!heap || heap->size(buffer_) < text.size() + 1) {
        if (!heap || !heap->realloc(buffer_, UINT(text.size() + 1), LMEM_MOVEABLE)) return;
    }
    if (auto* bytes = static_cast<char*>(heap->lock(buffer_))) {
        std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
        heap->unlock(buffer_);
        // Recorded only once the bytes are written, so after a failed lock or realloc pushed_
        // still tells what was last put in the block.
        pushed_ = text;
    }
}

void Edit::pull_from_buffer(Window* w) {
    // A program may have written into the block it was handed: the text is then what it holds.
    if (!buffer_) return;
    LocalHeap* heap = heap_of(w);
    const auto* bytes = heap ? static_cast<const char*>(heap->lock(buffer_)) : nullptr;
    if (!bytes) return;
    // The scan stops at the block's size, since a program may have overwritten the NUL.
    std::string text(bytes, strnlen(bytes, heap->size(buffer_)));
    heap->unlock(buffer_);
    // An unchanged block must not reach set_text, which would throw away the undo step.
    if (text == pushed_) return;
    // set_text resets the selection and the modified flag, so both are saved and put back; select
    // clamps them if the new text is shorter. Undo stays empty, as its positions belonged to the
    // old text.
    const int anchor = model_.anchor(), caret = model_.caret();
    const bool modified = model_.modified();
    model_.set_text(text);
    model_.select(anchor, caret);
    model_.set_modified(modified);
    pushed_ = text;
    w->text = model_.text();
}

HLOCAL Edit::get_handle(Window* w) {
    if (!multiline()) return HLOCAL{};
    if (!buffer_) {
        LocalHeap* heap = heap_of(w);
        if (!heap) return HLOCAL{};
        // The block is allocated at the first request and kept in buffer_ for later ones.
        buffer_ = heap->alloc(LMEM_MOVEABLE, UINT(text_for_program().size() + 1));
        if (!buffer_) return HLOCAL{};
    }
    // Done on every request, so the program gets the current text even in a block allocated
    // earlier.
    push_to_buffer(w);
    return buffer_;
}

LRESULT Edit::set_handle(Window* w, HLOCAL h) {
    // The control takes the block as its buffer; the one before is the program's to free.
    LocalHeap* heap = heap_of(w);
    if (!multiline() || !heap || !h) return 0;
    const auto* bytes = static_cast<const char*>(heap->lock(h));
    if (!bytes) return 0;
    std::string text(bytes, strnlen(bytes, heap->size(h)));
    heap->unlock(h);
    // Taken over only after the block was locked and read; a failure above leaves the old buffer
    // in use.
    buffer_ = h;
    // What was pushed belonged to the old block and says nothing about this one.
    pushed_.clear();
    model_.set_text(text);
    // set_text put the caret at 0, so the view goes back to the top left too.
    first_line_ = x_offset_ = 0;
    shown_changed(w);
    return 0;
}

LRESULT Edit::edit_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const int caret_line = model_.line_of(model_.caret());
    switch (msg) {
        // The start is in the low word, the end in the high: a selection from 3 to 7 returns
        // 0x00070003.
        case EM_GETSEL: return MAKELONG(model_.selection_start(), model_.selection_end());
        case EM_SETSEL: {
            // The start 0xFFFF takes the selection away; an end past the text is its end.
            WORD start = LOWORD(lp), end = HIWORD(lp);
            if (start == 0xFFFF) model_.select(model_.caret(), model_.caret());
            else model_.select(start, end);
            if (wp == 0) scroll_to_caret(w);
            shown_changed(w);
            return 1;
        }
        case EM_GETRECT: {
            Box b = format_rect(w);
            // The program's RECT holds 16-bit values, so the box is narrowed field by field.
            RECT r{short(b.left), short(b.top), short(b.right), short(b.bottom)};
            if (lp) far_write(std::uint32_t(lp), &r, sizeof r);
            return 0;
        }
        case EM_SETRECT:
        case EM_SETRECTNP: {
            RECT r;
            if (!multiline() || !lp || !far_read_as(std::uint32_t(lp), r)) return 0;
            // Right and bottom are raised to left and top if they lie before them, so the size is
            // never negative.
            rect_ = {r.left, r.top, std::max<int>(r.left, r.right), std::max<int>(r.top, r.bottom)};
            // The lines have to be laid out for the new rectangle before the caret's place in it
            // can be found.
            relayout(w);
            scroll_to_caret(w);
            if (msg == EM_SETRECT) shown_changed(w);
            return 0;
        }
        case EM_LINESCROLL:
            // lParam: lines down in the low word, characters right in the high word.
            if (!multiline()) return 0;
            // Both words are signed: 0xFFFF in the low one scrolls up a line. Characters become
            // pixels through the average width.
            scroll_lines(w, std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp)) * text_font().average_width());
            return 1;
        case EM_GETMODIFY: return model_.modified();
        case EM_SETMODIFY: model_.set_modified(wp != 0); return 0;
        case EM_GETLINECOUNT: return model_.line_count();
        case EM_LINEINDEX: {
            int line = wp == kCurrent ? caret_line : int(wp);
            return line < model_.line_count() ? model_.lines()[std::size_t(line)].start : -1;
        }
        case EM_LINELENGTH: {
            // wParam is the index of a character, not a line number; the line holding it is
            // measured.
            if (wp != kCurrent) return model_.lines()[std::size_t(model_.line_of(int(wp)))].length;
            // The characters of the selection's lines that are not selected.
            const int a = model_.selection_start(), b = model_.selection_end();
            const EditModel::Line& first = model_.lines()[std::size_t(model_.line_of(a))];
            const EditModel::Line& last = model_.lines()[std::size_t(model_.line_of(b))];
            // With "hello" at 0 and "world" at 7, a selection from 2 to 9 leaves "he" and "rld": 2
            // + (7 + 5 - 9) = 5. Without a selection this is the length of the caret's line.
            return (a - first.start) + (last.start + last.length - b);
        }
        case EM_LINEFROMCHAR:
            if (wp == kCurrent) return model_.line_of(model_.has_selection() ? model_.selection_start() : model_.caret());
            return model_.line_of(int(wp));
        case EM_GETLINE: return get_line(int(wp), lp);
        case EM_REPLACESEL: {
            std::string text;
            if (!lp || !far_string(std::uint32_t(lp), text)) return 0;
            change(w, [&] { return model_.replace_selection(text); });
            return 0;
        }
        // Zero asks for the largest limit, 65535.
        case EM_LIMITTEXT: model_.set_limit(wp ? wp : 0xFFFF); return 0;
        case EM_CANUNDO: return model_.can_undo();
        case EM_EMPTYUNDOBUFFER: model_.empty_undo(); return 0;
        case EM_FMTLINES:
            if (!multiline()) return 0;
            format_lines_ = wp != 0;
            // The setting affects the text as the program sees it, so the window's copy and the
            // handed-out block are both rewritten; the model keeps its text without soft breaks.
            w->text = text_for_program();
            push_to_buffer(w);
            return format_lines_;
        case EM_SETTABSTOPS:
            if (!multiline()) return 0;
            set_tab_stops(int(wp), lp);
            shown_changed(w);
            return 1;
        case EM_SETPASSWORDCHAR:
            if (multiline()) return 0;
            model_.set_password_char(char(wp));
            style_ = wp ? (style_ | ES_PASSWORD) : (style_ & ~DWORD(ES_PASSWORD));
            // Just this one bit is carried over, so the window's other style bits stay as they
            // are.
            w->style = (w->style & ~DWORD(ES_PASSWORD)) | (style_ & ES_PASSWORD);
            shown_changed(w);
            return 1;
        case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(model_.password_char());
        case EM_GETFIRSTVISIBLELINE: return multiline() ? first_line_ : 0;
        case EM_SETREADONLY:
            style_ = wp ? (style_ | ES_READONLY) : (style_ & ~DWORD(ES_READONLY));
            w->style = (w->style & ~DWORD(ES_READONLY)) | (style_ & ES_READONLY);
            shown_changed(w);
            return 1;
        case EM_GETHANDLE: return get_handle(w).value;
        case EM_SETHANDLE: return set_handle(w, HLOCAL(WORD(wp)));
        case EM_SETWORDBREAKPROC: word_break_ = lp; return 0;
        case EM_GETWORDBREAKPROC: return word_break_;
        default: return 0;
    }
}

}  // namespace win16
