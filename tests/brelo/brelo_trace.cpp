// brelo's records and paint lines, picked out of the parsed trace.
#include "brelo_trace.h"

namespace brelo_test {

using win16::test::TraceLine;
using win16::test::TraceView;

std::vector<OpenCall> open_calls(const TraceView& trace, const std::string& name) {
    std::vector<OpenCall> calls;
    for (std::size_t i : trace.calls(name)) {
        // " = RESULT, {RECORD}" on the call's own line, or on its closing line when the dialog
        // made calls of its own.
        const TraceLine& end = trace.result_line(i);
        calls.push_back({trace[i].arg_text, end.value(), end.filled()});
    }
    return calls;
}

std::optional<std::string> field(const std::string& record, const std::string& name) {
    const auto fields = win16::test::record_fields(record);
    const auto it = fields.find(name);
    if (it == fields.end()) return std::nullopt;
    return it->second;
}

std::vector<TextLine> text_lines(const TraceView& trace) {
    std::vector<TextLine> out;
    for (std::size_t i : trace.calls("TextOut")) {
        const std::vector<std::string>& a = trace[i].args;
        if (a.size() != 5) continue;
        out.push_back({std::stoi(a[1]), std::stoi(a[2]), a[3], std::stoi(a[4])});
    }
    return out;
}

}  // namespace brelo_test
