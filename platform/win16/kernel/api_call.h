// One call of a platform operation by a program: traced at the boundary, and failed on request
// (`win --fail NAME`) before it does anything. Every entry point of windows.h goes through one.
#pragma once

#include "failures.h"
#include "scheduler.h"
#include "trace.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace win16 {

class ApiCall {
public:
    // args() returns the arguments as text, or args(TraceLine&) writes them into the trace. The
    // name is a literal, whose length the compiler knows.
    template <class Args>
    ApiCall(std::string_view name, Args&& args) : name_(name), call_(Trace::get().enabled()) {
        Scheduler::get().assert_turn(name.data());  // only the holder of the turn runs in the system
        if (!call_.traced()) return;
        Trace::get().begin_with([&](TraceLine& line) {
            line << name << '(';
            if constexpr (std::is_invocable_v<Args&, TraceLine&>)
                args(line);
            else
                line << args();
            line << ')';
        });
    }

    // The same for a call whose whole text "NAME(ARGS)" line(TraceLine&) writes, as the calls
    // that carry a message do, with the name and its "(" as one fixed piece.
    struct WholeLine {};
    template <class Line>
    ApiCall(WholeLine, std::string_view name, Line&& line) : name_(name), call_(Trace::get().enabled()) {
        Scheduler::get().assert_turn(name.data());
        if (call_.traced()) Trace::get().begin_with(line);
    }

    // The operation returns its failure result at once when asked to fail.
    [[gnu::always_inline]] bool failing() const { return Failures::any() && Failures::get().fails(name_); }

    // Ends the call with its result and any records it filled (", {...}" already formatted).
    template <class T>
    T returns(T value, const std::string& shown, const std::string& filled = {}) {
        call_.end(" = " + shown + filled);
        return value;
    }
    // The same, for the calls of every message: the result is formatted only when traced.
    // shown() or shown(TraceLine&), as for the arguments.
    template <class T, class Shown>
    T returns_lazily(T value, Shown shown) {
        if (!call_.traced()) return value;  // an untraced call has nothing to end
        if constexpr (std::is_invocable_v<Shown&, TraceLine&>)
            call_.end_with([&](TraceLine& line) { shown(line << " = "); });
        else
            call_.end_with([&](TraceLine& line) { line << " = " << shown(); });
        return value;
    }
    // A void call that filled records.
    void done(const std::string& filled = {}) { call_.end(filled.empty() ? "" : " = " + filled); }
    bool traced() const { return call_.traced(); }

private:
    std::string_view name_;
    TracedCall call_;
};

}  // namespace win16
