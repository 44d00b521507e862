// The trace writer: one buffer that lines are written into directly, written out when the session
// waits for input, when it ends, and whenever a good deal has gathered. A call's line waits at the
// buffer's end until we know whether the call nests others.
#include "trace.h"

#include "trace_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace win16 {

Trace Trace::the_trace;

void TraceBuffer::grow(std::size_t n) {
    std::size_t capacity = std::max({2 * capacity_, size_ + n + 1, std::size_t(1) << 17});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void TraceLine::more_room(std::size_t n) {
    out_.commit(std::size_t(at_ - out_.end()));
    at_ = out_.reserve(n + kRoom);
    end_ = at_ + n + kRoom;
}

TraceLine& TraceLine::long_integer(long v) {
    room(24);
    at_ = std::to_chars(at_, at_ + 24, v).ptr;
    return *this;
}

void TraceLine::make_message_names() {
    static_assert(kLastNamedMessage == WM_USER);
    static std::array<std::uint16_t, kLastNamedMessage + 1> rows{};
    static std::vector<TraceName> names;
    for (UINT m = 0; m <= kLastNamedMessage; ++m) {
        std::string_view name = fmt::message_name(m);
        if (name.empty()) continue;
        TraceName& n = names.emplace_back();
        if (!n.set(name)) {
            std::fprintf(stderr, "win: internal error: the message name %.*s is too long for the trace\n",
                         int(name.size()), name.data());
            std::abort();
        }
        rows[m] = std::uint16_t(names.size());
    }
    message_names_ = names.data();
    message_rows_ = rows.data();
}

void Trace::set_output(std::FILE* out) {
    flush();
    out_ = out;
}

void Trace::start_line(int indent) {
    if (stack_ != written_stack_) {
        written_stack_ = stack_;
        if (!stack_name_.empty()) {
            buf_.append("# running ");
            buf_.append(stack_name_);
            buf_.push_back('\n');
        }
    }
    buf_.spaces(std::size_t(2 * indent));
}

// The call that this one nests in gets its line, ending in " {", from its held-back text.
void Trace::open_held_parent() {
    Frame& parent = open_->back();
    start_line(depth() - 1);
    buf_.append(parent.text);
    buf_.append(" {\n");
    parent.opened = true;
    parent.text.clear();
}

// The line comes after a "# running" line, which is written with the line itself.
void Trace::hold_text(std::size_t at, std::size_t text_at) {
    open_->back().text = buf_.from(text_at);
    buf_.resize(at);
}

void Trace::take_out_pending() {
    if (!pending_) return;
    open_->back().text = buf_.from(pending_text_);
    buf_.resize(pending_line_);
    pending_ = false;
}

void Trace::start_held_end() {
    Frame& frame = open_->back();
    start_line(depth() - 1);
    if (frame.opened)
        buf_.push_back('}');
    else
        buf_.append(frame.text);
}

void Trace::note(std::string_view text) {
    if (listener_) listener_->note(text);
    if (!enabled()) return;
    // The session's own lines belong to no task.
    take_out_pending();
    buf_.append(text);
    buf_.push_back('\n');
    if (buf_.size() >= kWriteOutAt) write_out(buf_.size());
}

void Trace::abandon() {
    if (listener_) listener_->abandon();
    take_out_pending();
    while (!open_->empty()) {
        if (open_->back().opened) {
            start_line(depth() - 1);
            buf_.append("}\n");
        }
        open_->pop_back();
    }
}

void Trace::use_stack(std::uint16_t task, std::string name) {
    if (listener_) listener_->use_stack(task, name);
    take_out_pending();
    open_ = &stacks_[task];
    stack_ = task;
    stack_name_ = std::move(name);
}

void Trace::flush() {
    write_out(pending_ ? pending_line_ : buf_.size());
}

// The first n bytes go to the stream in one piece, and on at once; without an output they were
// made for a listener alone, and go.
void Trace::write_out(std::size_t n) {
    if (n == 0) return;
    if (out_) {
        std::fwrite(buf_.data(), 1, n, out_);
        std::fflush(out_);
    }
    buf_.erase_front(n);
    if (pending_) {
        pending_line_ -= n;
        pending_text_ -= n;
    }
}

}  // namespace win16
