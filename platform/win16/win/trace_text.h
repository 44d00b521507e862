// The trace as text through the tree of calls: the default format with the calls that the
// filters hide left out, and with `--trace-decode` each message's parameters as a comment.
#pragma once

#include "trace_call_tree.h"

#include <cstdio>

namespace win16 {

class TraceText : public TraceLines {
public:
    TraceText(std::FILE* out, bool decode) : out_(out), decode_(decode) {}

    void open(TraceCall& call) override;
    void close(const TraceCall& call, std::string_view tail) override;
    void leaf(TraceCall& call, std::string_view tail) override;
    void note(std::string_view text) override;

private:
    void line(int depth, std::string_view a, std::string_view b, const TraceCall* decoded);

    std::FILE* out_;
    bool decode_;
};

// "  // SIZE_RESTORED cx=632 cy=453" for a call that carries a message with parameters, else "".
std::string decoded_comment(const TraceCall& call);

}  // namespace win16
