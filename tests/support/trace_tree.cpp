// The trace's lines, already parsed by TraceView, nested by their Open and Close lines.
#include "trace_tree.h"

namespace win16::test {

namespace {

// Whether the line may stand where `open` calls are open, and fits the tree there.
bool in_shape(const TraceLine& l, std::size_t open) {
    switch (l.kind) {
        case TraceLine::Kind::Note: return l.indent == 0 && l.text.starts_with("# ");
        case TraceLine::Kind::Close: return open > 0 && std::size_t(l.indent) + 2 == 2 * open;
        case TraceLine::Kind::Call:
        case TraceLine::Kind::Open: return std::size_t(l.indent) == 2 * open;
        case TraceLine::Kind::Other: return false;
    }
    return false;
}

void collect(const std::vector<TraceCall>& calls, const std::string& name, std::vector<const TraceCall*>& found) {
    for (const TraceCall& c : calls) {
        if (c.name == name) found.push_back(&c);
        collect(c.inside, name, found);
    }
}

}  // namespace

CallTree::CallTree(const TraceView& trace) {
    // The calls whose "{" is not closed yet. A call's vector only grows while the call is open,
    // and a sibling is only added once the one before it is closed, so the pointers hold.
    std::vector<TraceCall*> open;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const TraceLine& l = trace[i];
        if (!in_shape(l, open.size())) return;
        if (l.kind == TraceLine::Kind::Note) continue;
        if (l.kind == TraceLine::Kind::Close) {
            open.back()->result = l.result;
            open.pop_back();
            continue;
        }
        std::vector<TraceCall>& where = open.empty() ? calls : open.back()->inside;
        where.push_back({l.name, l.arg_text, l.result, {}, i});
        if (l.kind == TraceLine::Kind::Open) open.push_back(&where.back());
    }
    well_formed = open.empty();
}

std::vector<const TraceCall*> find_calls(const std::vector<TraceCall>& calls, const std::string& name) {
    std::vector<const TraceCall*> found;
    collect(calls, name, found);
    return found;
}

std::vector<const TraceCall*> find_calls(const TraceCall& call, const std::string& name) {
    return find_calls(call.inside, name);
}

std::vector<std::string> inner_names(const TraceCall& call) {
    std::vector<std::string> names;
    for (const TraceCall& c : call.inside) names.push_back(c.name);
    return names;
}

}  // namespace win16::test
