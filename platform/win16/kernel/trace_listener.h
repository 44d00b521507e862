// The trace as events, for whoever wants more than its text: the decoded, filtered trace and the
// page of a session are made from these. The text writer does not depend on them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace win16 {

// The message a call carries: a window procedure's call, or SendMessage, PostMessage,
// TranslateMessage, DispatchMessage, DefWindowProc or CallWindowProc.
struct TraceMessage {
    std::uint16_t hwnd = 0;
    std::uint16_t message = 0;
    std::uint16_t wparam = 0;
    std::uint32_t lparam = 0;
    bool to_window_procedure = false;  // the system calls a program's window procedure
};

class TraceListener {
public:
    virtual ~TraceListener() = default;
    // A call begins ("NAME(ARGS)"), on the stack of the task that runs.
    virtual void begin(const std::string& text) = 0;
    // The call that began last carries this message.
    virtual void message(const TraceMessage& m) = 0;
    // The innermost open call ends with `tail` (" = 1", "").
    virtual void end(std::string_view tail) = 0;
    // A line of the session's own ("# ...").
    virtual void note(std::string_view text) = 0;
    // The calls that follow are this task's; `name` is set when the session runs several.
    virtual void use_stack(std::uint16_t task, const std::string& name) = 0;
    // Every open call closes without a result.
    virtual void abandon() = 0;
};

}  // namespace win16
