// The trace: one line per call that a program makes into the system and per call of a program's
// window procedure by the system, nested as the calls nest. Lines the session adds start with "# ".
#pragma once

#include "trace_line.h"
#include "trace_listener.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class Trace {
public:
    // One trace for the session; made before any program runs, as the kernel's module loads.
    static Trace& get() { return the_trace; }
    ~Trace() { flush(); }

    // Where lines go; nullptr turns tracing off (the calls then cost almost nothing). What is
    // buffered goes to the output it was written for first.
    void set_output(std::FILE* out);
    bool enabled() const { return out_ != nullptr || listener_ != nullptr; }
    // Who also hears of every call and line (the decoded or filtered trace, the page); nullptr
    // for nobody. With a listener and no output, calls are traced for the listener alone.
    void set_listener(TraceListener* listener) { listener_ = listener; }
    // The call that began last carries a message (told only to the listener).
    void message(const TraceMessage& m) {
        if (listener_) listener_->message(m);
    }

    // A call begins: text is "NAME(ARGS)". Its line is held back until we know whether other
    // calls happen inside it.
    void begin(std::string_view text) {
        begin_with([&](TraceLine& line) { line << text; });
    }
    // The same, with "NAME(ARGS)" written by write(TraceLine&).
    template <class Write>
    void begin_with(Write&& write) {
        if (!enabled()) return;
        std::size_t at = start_call();
        {
            TraceLine line(buf_);
            write(line);
        }
        if (listener_) tell_begin(at);
        started_call(at);
    }
    // The call ends; tail follows the call, e.g. " = 1" or " = 1, {...}" or "" for void.
    void end(std::string_view tail) {
        end_with([&](TraceLine& line) { line << tail; });
    }
    template <class Write>
    void end_with(Write&& write) {
        if (!enabled()) return;
        if (open_->empty()) {
            if (listener_) tell_end_alone(write);
            return;
        }
        start_end();
        const std::size_t tail = buf_.size();
        {
            TraceLine line(buf_);
            write(line);
        }
        if (listener_) listener_->end(buf_.from(tail));
        ended();
    }
    // A line of the session's own, e.g. "# click 10 10".
    void note(std::string_view text);
    // Closes every open call without a result, for an end in the middle of a call.
    void abandon();
    // Writes out every finished line: when the session waits for input, and at its end.
    void flush();
    int depth() const { return int(open_->size()); }
    // Each task has calls of its own open: the lines of the task that runs nest among themselves.
    // With `name`, a line "# running NAME" comes before the first line written for that task
    // after another task's.
    void use_stack(std::uint16_t task, std::string name = {});

private:
    static constexpr std::size_t kWriteOutAt = 1 << 16;
    // A call whose line is not finished. Its text waits at the end of the buffer while nothing
    // else is written (pending_), else in `text`, taken out of the buffer.
    struct Frame {
        std::string text;
        bool opened = false;
    };
    // One task's open calls. Frames are kept for reuse, so a call costs no allocation.
    class CallStack {
    public:
        bool empty() const { return size_ == 0; }
        std::size_t size() const { return size_; }
        Frame& back() { return frames_[size_ - 1]; }
        [[gnu::always_inline]] void push() {
            if (size_ == frames_.size()) frames_.emplace_back();
            frames_[size_++].opened = false;  // its text was emptied when it was last used
        }
        [[gnu::always_inline]] void pop_back() { frames_[--size_].text.clear(); }

    private:
        std::vector<Frame> frames_;
        std::size_t size_ = 0;
    };
    // The listener hears the call's text as written, and a result with nothing open aside.
    void tell_begin(std::size_t at) { listener_->begin(std::string(buf_.from(at + std::size_t(2 * depth())))); }
    template <class Write>
    void tell_end_alone(Write& write) {
        TraceBuffer aside;
        {
            TraceLine line(aside);
            write(line);
        }
        listener_->end(aside.from(0));
    }
    // The steps of every call, inline; what is rare (a held-back line, a "# running" line) is not.
    [[gnu::always_inline]] std::size_t start_call() {
        if (!open_->empty() && !open_->back().opened) {
            if (pending_) {
                buf_.append(" {\n", 3);
                open_->back().opened = true;
                pending_ = false;
            } else {
                open_held_parent();
            }
        }
        std::size_t at = buf_.size();
        buf_.spaces(std::size_t(2 * depth()));
        return at;
    }
    [[gnu::always_inline]] void started_call(std::size_t at) {
        std::size_t text_at = at + std::size_t(2 * depth());
        buf_.next_era();
        open_->push();
        if (stack_ != written_stack_) {
            hold_text(at, text_at);
            return;
        }
        pending_ = true;
        pending_line_ = at;
        pending_text_ = text_at;
    }
    [[gnu::always_inline]] void start_end() {
        if (pending_) return;  // the result follows the call's text
        // Most often the call nested others and closes its own "{" in the same task's lines.
        if (open_->back().opened && stack_ == written_stack_) {
            buf_.spaces(std::size_t(2 * (depth() - 1)));
            buf_.push_back('}');
            return;
        }
        start_held_end();
    }
    [[gnu::always_inline]] void ended() {
        buf_.push_back('\n');
        pending_ = false;
        open_->pop_back();
        if (buf_.size() >= kWriteOutAt) write_out(buf_.size());
    }
    void open_held_parent();
    void hold_text(std::size_t at, std::size_t text_at);
    void start_held_end();
    void take_out_pending();
    void start_line(int indent);
    void write_out(std::size_t n);

    std::FILE* out_ = nullptr;
    TraceListener* listener_ = nullptr;
    TraceBuffer buf_;
    bool pending_ = false;         // the innermost open call's text ends the buffer
    std::size_t pending_line_ = 0; // where its line starts
    std::size_t pending_text_ = 0; // where its text starts, after the indent
    std::map<std::uint16_t, CallStack> stacks_;
    CallStack* open_ = &stacks_[0];
    std::uint16_t stack_ = 0;
    std::string stack_name_;
    std::uint16_t written_stack_ = 0;  // whose line was written last

    static Trace the_trace;
};

// One traced call, for the API entry points: begin on construction, end with a result.
class TracedCall {
public:
    explicit TracedCall(bool traced) : traced_(traced) {}
    TracedCall(const TracedCall&) = delete;
    TracedCall& operator=(const TracedCall&) = delete;
    ~TracedCall() {
        if (traced_ && !ended_) Trace::get().end("");
    }
    bool traced() const { return traced_; }
    void end(std::string_view tail) {
        if (traced_ && !ended_) Trace::get().end(tail);
        ended_ = true;
    }
    template <class Write>
    void end_with(Write&& write) {
        if (traced_ && !ended_) Trace::get().end_with(write);
        ended_ = true;
    }

private:
    bool traced_;
    bool ended_ = false;
};

}  // namespace win16
