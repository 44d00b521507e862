// The session's page (`--trace-html FILE`): the trace kept as a tree of calls, one section per
// script command or desktop input, each with a snapshot of the screen after it, written at the
// end as one self-contained HTML file that folds, filters and searches the calls in a browser.
#pragma once

#include "input.h"
#include "screen_history.h"
#include "trace_call_tree.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

// The text of a page's calls, kept one after another in large blocks: a long session's hundred
// thousand calls cost no allocation each, and their text never moves.
class PageText {
public:
    std::string_view keep(std::string_view text);

private:
    static constexpr std::size_t kBlock = std::size_t(1) << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;  // the room at the end of the last block
    std::size_t left_ = 0;
};

struct PageCall {
    enum Flag : std::uint8_t {
        window_procedure = 1, inside_window_procedure = 2, note = 4, continued = 8, continues = 16
    };
    std::string_view text, tail;       // kept in the page's text
    std::uint8_t flags = 0;
    int instance = -1;                 // index into the page's instances
    std::optional<TraceMessage> message;
    int cause = -1;                    // the call that sent or dispatched it
    enum Cause : std::uint8_t { none, dispatched, sent, sent_by_system, posted };
    Cause cause_kind = none;
    int first_child = -1, last_child = -1, next_sibling = -1;  // the calls inside it, in order
};

struct PageSection {
    std::string title;
    int snapshot = -1;
    std::vector<int> calls;
};

class TracePage : public TraceLines {
public:
    explicit TracePage(std::string title);

    void open(TraceCall& call) override;
    void close(const TraceCall& call, std::string_view tail) override;
    void leaf(TraceCall& call, std::string_view tail) override;
    void note(std::string_view text) override;

    // While the input source runs, the session's lines are its commands: each begins a section.
    void set_reading_input(bool reading) { reading_input_ = reading; }
    // A section of the desktop's input, which writes no lines of its own.
    void begin_section(const std::string& title);
    // Keeps the screen as it is now as the current section's snapshot.
    void take_snapshot();

    // Writes the page; false, with the reason in `error`, when the file cannot be written.
    bool write(const std::string& path, std::string& error);

    const std::vector<PageSection>& sections() const { return sections_; }
    const std::deque<PageCall>& calls() const { return calls_; }

private:
    int add(TraceCall& call, std::string_view tail);
    void add_child(int parent, int child);
    void link_cause(int id);
    std::vector<int>& stack_of(int instance) {
        if (std::size_t(instance) >= open_.size()) open_.resize(std::size_t(instance) + 1);
        return open_[std::size_t(instance)];
    }
    int instance_index(const CallFacts& facts);

    std::string title_;
    PageText text_;
    std::deque<PageCall> calls_;                   // a deque: a long session never moves them
    std::vector<PageSection> sections_;
    std::vector<std::vector<int>> open_;           // per instance: the open calls, outermost first
    std::vector<std::string> instances_;           // "general (instance 0x1F06)"
    std::map<std::uint16_t, int> instance_of_;
    std::vector<std::pair<TraceMessage, int>> posted_;  // PostMessage calls not yet dispatched
    ScreenHistory screens_;
    bool reading_input_ = false;
};

// The input source of a session with a page: each time the session asks for input, the page
// hears of it; on the desktop each batch of input events becomes a section.
class PageInput : public InputSource {
public:
    PageInput(std::unique_ptr<InputSource> source, TracePage& page, bool scripted)
        : source_(std::move(source)), page_(page), scripted_(scripted) {}
    bool feed() override;

private:
    std::unique_ptr<InputSource> source_;
    TracePage& page_;
    bool scripted_;
};

}  // namespace win16
