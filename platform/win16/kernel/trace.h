// The trace: one line per call that a program makes into the system and per call of a program's
// window procedure by the system, nested as the calls nest. Lines the session adds start with "# ".
#pragma once

#include "trace_listener.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class Trace {
public:
    static Trace& get();

    // Where lines go; nullptr turns tracing off (the calls then cost almost nothing).
    void set_output(std::FILE* out) { out_ = out; }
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
    void begin(std::string text);
    // The call ends; tail follows the call, e.g. " = 1" or " = 1, {...}" or "" for void.
    void end(std::string_view tail);
    // A line of the session's own, e.g. "# click 10 10".
    void note(std::string_view text);
    // Closes every open call without a result, for an end in the middle of a call.
    void abandon();
    void flush();
    int depth() const { return int(open_->size()); }
    // Each task has calls of its own open: the lines of the task that runs nest among themselves.
    // With `name`, a line "# running NAME" comes before the first line written for that task
    // after another task's.
    void use_stack(std::uint16_t task, std::string name = {});

private:
    struct Frame {
        std::string text;
        bool opened = false;
    };
    void write_line(int indent, std::string_view text);

    std::FILE* out_ = nullptr;
    TraceListener* listener_ = nullptr;
    std::map<std::uint16_t, std::vector<Frame>> stacks_;
    std::vector<Frame>* open_ = &stacks_[0];
    std::uint16_t stack_ = 0;
    std::string stack_name_;
    std::uint16_t written_stack_ = 0;  // whose line was written last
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

private:
    bool traced_;
    bool ended_ = false;
};

}  // namespace win16
