// Writing the filtered and decoded trace, line by line as the tree gives them.
#include "trace_text.h"

#include "trace_decode.h"

namespace win16 {

// Prints the call tree as indented text: open, close and leaf each pass their pieces to line,
// which alone adds the indent, the optional decoded comment and the newline, while note writes its
// text unindented. decoded_comment gives an empty string for a call without a message, so line can
// append the result without a check. The order of the output is simply the order in which the
// methods are called, as nothing is held back here.
std::string decoded_comment(const TraceCall& call) {
    if (!call.facts.message) return {};
    const TraceMessage& m = *call.facts.message;
    std::string text = decode_message(m.message, m.wparam, m.lparam);
    // The two spaces and slashes are added only to a text that has something in it, so a message
    // that decodes to nothing leaves no bare comment mark at the end of its line.
    return text.empty() ? text : "  // " + text;
}

// `decoded` is the call whose message may be explained at the end of the line, or null for a line
// that must not carry a comment. Depth 0 starts at the margin and depth 2 after four spaces; a
// negative depth would indent like 0.
void TraceText::line(int depth, std::string_view a, std::string_view b, const TraceCall* decoded) {
    for (int i = 0; i < depth; ++i) std::fputs("  ", out_);
    // Both pieces are written by length, since a string_view need not end in a NUL.
    std::fwrite(a.data(), 1, a.size(), out_);
    std::fwrite(b.data(), 1, b.size(), out_);
    // Decoding is done only when the option is on, so a plain trace doesn't pay for it. The
    // temporary string lives until fputs returns.
    if (decode_ && decoded) std::fputs(decoded_comment(*decoded).c_str(), out_);
    std::fputc('\n', out_);
}

// The comment goes after the brace, on the line that opens the call, where the parameters are.
void TraceText::open(TraceCall& call) { line(call.depth, call.text, " {", &call); }
// Null keeps the comment from being repeated at the closing brace. The tail follows the brace
// directly, so any space before a result has to be part of it.
void TraceText::close(const TraceCall& call, std::string_view tail) { line(call.depth, "}", tail, nullptr); }
// A call with nothing shown inside it takes one line: its text, the tail that close would
// otherwise write, then the comment.
void TraceText::leaf(TraceCall& call, std::string_view tail) { line(call.depth, call.text, tail, &call); }

// Notes belong to no call and have no depth, so they bypass line and start at the margin however
// deep the calls around them are.
void TraceText::note(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
}

}  // namespace win16
