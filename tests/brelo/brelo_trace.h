// What brelo's tests read from a session's trace, over the trace view of tests/support: the Open
// dialog's records as brelo hands them over and gets them back, and the lines it paints.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session_runner.h"

namespace brelo_test {

// One GetOpenFileName (or GetSaveFileName) call: the record as passed, the result, and the record
// as filled.
struct OpenCall {
    std::string passed;
    std::string result;
    std::string filled;
};
std::vector<OpenCall> open_calls(const win16::test::TraceView& trace, const std::string& name = "GetOpenFileName");

// A field of a traced record ("{a=1, b="x"}"), as it is written there; nullopt when absent.
std::optional<std::string> field(const std::string& record, const std::string& name);

// "TextOut(HDC, X, Y, TEXT, N)" calls, without the device context.
struct TextLine {
    int x, y;
    std::string text;  // as the trace shows it, quoted
    int count;
    bool operator==(const TextLine&) const = default;
};
std::vector<TextLine> text_lines(const win16::test::TraceView& trace);

}  // namespace brelo_test
