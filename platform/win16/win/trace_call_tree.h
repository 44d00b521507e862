// The trace's calls as a tree of lines with what is known of each call: the listener behind the
// decoded and filtered text and the session's page. Like the text writer, it writes a call's
// line once it knows whether the call nests others, and follows each task's calls on their own.
#pragma once

#include "trace_filter.h"
#include "trace_listener.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

// One call as its line is written. A call is judged once its message is known, right after it
// begins; a shown call's opening line is written when the first shown call inside it is, so that a
// call whose inner calls are all hidden stays one line.
struct TraceCall {
    std::string text;  // "NAME(ARGS)"
    CallFacts facts;
    int depth = 0;     // among the calls shown
    TraceFilter::Verdict verdict;
    bool opened = false;   // its opening line is written
    bool decided = false;
};

// Where the lines go.
class TraceLines {
public:
    virtual ~TraceLines() = default;
    // A call with calls inside: its line opens ("NAME(ARGS) {") ... The lines may take the
    // call's text: the tree needs it no more.
    virtual void open(TraceCall& call) = 0;
    // ... and closes ("} = 1").
    virtual void close(const TraceCall& call, std::string_view tail) = 0;
    // A call with nothing shown inside: one line.
    virtual void leaf(TraceCall& call, std::string_view tail) = 0;
    // A line of the session's own, "# ...".
    virtual void note(std::string_view text) = 0;
};

class TraceTree : public TraceListener {
public:
    // `filter` may be null (every call is shown); it must outlive the tree, as must `lines`.
    TraceTree(TraceLines& lines, const TraceFilter* filter) : lines_(lines), filter_(filter) {}

    void begin(const std::string& text) override;
    void message(const TraceMessage& m) override;
    void end(std::string_view tail) override;
    void note(std::string_view text) override;
    void use_stack(std::uint16_t task, const std::string& name) override;
    void abandon() override;

    // The calls open on every task's stack, outermost first.
    const std::map<std::uint16_t, std::vector<TraceCall>>& open_calls() const { return stacks_; }

private:
    void decide(TraceCall& call, const TraceCall* parent);
    void settle();
    void open_shown_ancestors();
    void before_line();

    TraceLines& lines_;
    const TraceFilter* filter_;
    std::map<std::uint16_t, std::vector<TraceCall>> stacks_;
    std::vector<TraceCall>* open_ = &stacks_[0];
    std::uint16_t task_ = 0;
    std::uint16_t instance_ = 0;
    std::string_view program_;
    std::set<std::string, std::less<>> programs_;  // the programs' names, which the calls' facts view
    std::string stack_name_;
    std::uint16_t written_task_ = 0;
    bool unsettled_ = false;  // the last call begun is not yet judged: its message may follow
};

}  // namespace win16
