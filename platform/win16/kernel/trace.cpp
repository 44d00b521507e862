// The trace writer: holds back a call's line until it knows whether the call nests others.
#include "trace.h"

namespace win16 {

Trace& Trace::get() {
    static Trace trace;
    return trace;
}

void Trace::write_line(int indent, std::string_view text) {
    if (!out_) return;
    if (stack_ != written_stack_) {
        written_stack_ = stack_;
        if (!stack_name_.empty()) std::fprintf(out_, "# running %s\n", stack_name_.c_str());
    }
    for (int i = 0; i < indent; ++i) std::fputs("  ", out_);
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
}

void Trace::begin(std::string text) {
    if (listener_) listener_->begin(text);
    if (!out_) return;
    if (!open_->empty() && !open_->back().opened) {
        write_line(depth() - 1, open_->back().text + " {");
        open_->back().opened = true;
    }
    open_->push_back({std::move(text), false});
}

void Trace::end(std::string_view tail) {
    if (listener_) listener_->end(tail);
    if (!out_ || open_->empty()) return;
    Frame frame = std::move(open_->back());
    open_->pop_back();
    if (frame.opened)
        write_line(depth(), "}" + std::string(tail));
    else
        write_line(depth(), frame.text + std::string(tail));
}

void Trace::note(std::string_view text) {
    if (listener_) listener_->note(text);
    if (!out_) return;
    // The session's own lines belong to no task.
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
}

void Trace::abandon() {
    if (listener_) listener_->abandon();
    while (!open_->empty()) {
        if (open_->back().opened) write_line(depth() - 1, "}");
        open_->pop_back();
    }
}

void Trace::use_stack(std::uint16_t task, std::string name) {
    if (listener_) listener_->use_stack(task, name);
    open_ = &stacks_[task];
    stack_ = task;
    stack_name_ = std::move(name);
}

void Trace::flush() {
    if (out_) std::fflush(out_);
}

}  // namespace win16
