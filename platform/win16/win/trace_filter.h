// Which calls the trace shows: `--trace-only` and `--trace-omit` terms by kind (`wndproc`, `api`),
// by message (`WM_NCHITTEST`), by window (`window:0x0F34`), by instance (`instance:0x1F06`) or by
// program (`program:general`). A hidden call's inner calls keep their place under the nearest
// shown call.
#pragma once

#include "trace_listener.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

// What the filter knows of one call.
struct CallFacts {
    bool window_procedure = false;         // the system calls a program's window procedure
    bool inside_window_procedure = false;  // this call or one it is made inside is one
    std::optional<TraceMessage> message;
    std::uint16_t instance = 0;
    std::string_view program;  // lives as long as the trace's tree
};

class TraceFilter {
public:
    // Each value is a comma-separated list of terms; nullopt, with the reason in `error`, for a
    // term that means nothing.
    static std::optional<TraceFilter> parse(const std::vector<std::string>& only, const std::vector<std::string>& omit,
                                            std::string& error);

    // The verdict on a call, which its inner calls inherit: a message or window term holds for
    // the calls made while that message is handled too.
    struct Verdict {
        bool shown = true;
        bool message_chosen = false, window_chosen = false;  // an --trace-only term of theirs holds
        bool message_omitted = false, window_omitted = false;
    };
    Verdict judge(const CallFacts& call, const Verdict* parent) const;
    bool empty() const { return only_.empty() && omit_.empty(); }

private:
    struct Terms {
        bool wndproc = false, api = false;
        std::vector<std::uint16_t> messages;
        std::vector<std::uint16_t> windows, instances;
        std::vector<std::string> programs;
        bool empty() const {
            return !wndproc && !api && messages.empty() && windows.empty() && instances.empty() && programs.empty();
        }
    };
    static bool add_terms(const std::string& list, Terms& terms, std::string& error);

    Terms only_, omit_;
};

}  // namespace win16
