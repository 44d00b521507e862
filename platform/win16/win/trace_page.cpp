// Keeping the session's page: calls into sections as their lines are written, the cause of each
// window procedure's call, and the screen after each section.
#include "trace_page.h"

#include "screen.h"
#include "trace_decode.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cstring>


namespace win16 {

namespace {

// The name of the call a line is of: "DispatchMessage" of "DispatchMessage({...})".
std::string_view call_name(std::string_view text) { return text.substr(0, text.find('(')); }

bool same_message(const TraceMessage& a, const TraceMessage& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wparam == b.wparam && a.lparam == b.lparam;
}

// How a desktop input event reads in a section's title.
std::string describe(const InputEvent& e) {
    static const char* const buttons[] = {"left", "right", "middle"};
    const char* button = buttons[e.button >= 0 && e.button < 3 ? e.button : 0];
    std::string at = " " + std::to_string(e.x) + " " + std::to_string(e.y);
    switch (e.kind) {
    case InputEvent::Kind::MouseMove: return "move" + at;
    case InputEvent::Kind::ButtonDown: return std::string("press ") + button + at;
    case InputEvent::Kind::ButtonUp: return std::string("release ") + button + at;
    case InputEvent::Kind::KeyDown: return "key down " + key_name(e.vk);
    case InputEvent::Kind::KeyUp: return "key up " + key_name(e.vk);
    }
    return "input";
}

}  // namespace

// Copies the text and returns a view of the copy, valid as long as this object lives: blocks are
// added but not freed or resized, and growing blocks_ moves the pointers, not the characters.
std::string_view PageText::keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > left_) {
        // A text longer than kBlock gets a block of its own size. What was left of the previous
        // block is abandoned, since next_ and left_ describe the newest one.
        const std::size_t size = std::max(kBlock, text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
    }
    std::memcpy(next_, text.data(), text.size());
    std::string_view kept(next_, text.size());
    next_ += text.size();
    left_ -= text.size();
    return kept;
}

// The first section exists from the start, so sections_.back() is valid before any input has
// arrived.
TracePage::TracePage(std::string title) : title_(std::move(title)) { sections_.push_back({"start", -1, {}}); }

int TracePage::instance_index(const CallFacts& facts) {
    // Indexes are given out in order of first appearance, and the label is made then; later calls
    // of the instance reuse both.
    auto [it, added] = instance_of_.try_emplace(facts.instance, int(instances_.size()));
    if (added)
        instances_.push_back(facts.instance ? std::string(facts.program) + " (instance " + fmt::hex4(facts.instance) + ")"
                                            : std::string("the session"));
    return it->second;
}

int TracePage::add(TraceCall& call, std::string_view tail) {
    int id = int(calls_.size());
    PageCall& c = calls_.emplace_back();
    c.text = text_.keep(call.text);
    c.tail = text_.keep(tail);
    c.message = call.facts.message;
    if (call.facts.window_procedure) c.flags |= PageCall::window_procedure;
    if (call.facts.inside_window_procedure) c.flags |= PageCall::inside_window_procedure;
    c.instance = instance_index(call.facts);
    // The call itself is not on the stack yet, so the top is the call it is made inside, which
    // link_cause relies on as well. With an empty stack it becomes a top-level call of the current
    // section.
    std::vector<int>& stack = stack_of(c.instance);
    if (stack.empty()) sections_.back().calls.push_back(id);
    else add_child(stack.back(), id);
    link_cause(id);
    return id;
}

void TracePage::add_child(int parent, int child) {
    PageCall& p = calls_[std::size_t(parent)];
    // last_child makes appending a single step: after 6 and then 9 are added to 5, its first_child
    // is 6, its last_child 9, and 6's next_sibling 9.
    if (p.last_child < 0) p.first_child = child;
    else calls_[std::size_t(p.last_child)].next_sibling = child;
    p.last_child = child;
}

// A window procedure's call comes from the DispatchMessage, SendMessage or CallWindowProc of its
// message that it is made inside; else the system sent it during the call it is made inside. A
// dispatched message comes from the PostMessage that posted it, when a program did.
void TracePage::link_cause(int id) {
    PageCall& c = calls_[id];
    if (!c.message) return;
    const std::vector<int>& stack = stack_of(c.instance);
    if (c.flags & PageCall::window_procedure) {
        // Searched from the innermost call outwards. Window procedures are passed over, and so is
        // a DefWindowProc that did not match; the first other call without a match is taken as the
        // one during which the system sent the message.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            const PageCall& p = calls_[*it];
            if (p.flags & PageCall::window_procedure) continue;
            std::string_view name = call_name(p.text);
            if (p.message && p.message->message == c.message->message && p.message->hwnd == c.message->hwnd &&
                (name == "DispatchMessage" || name == "SendMessage" || name == "CallWindowProc")) {
                c.cause = *it;
                c.cause_kind = name == "DispatchMessage" ? PageCall::dispatched : PageCall::sent;
                return;
            }
            if (name == "DefWindowProc") continue;
            c.cause = *it;
            c.cause_kind = PageCall::sent_by_system;
            return;
        }
        return;
    }
    std::string_view name = call_name(c.text);
    if (name == "PostMessage") {
        posted_.emplace_back(*c.message, id);
        // Posts that are never dispatched would pile up, so beyond 4096 the oldest is dropped.
        if (posted_.size() > 4096) posted_.erase(posted_.begin());
    } else if (name == "DispatchMessage") {
        // Oldest first, and a matched post is removed, so two identical posts are paired with
        // their dispatches in order.
        for (auto it = posted_.begin(); it != posted_.end(); ++it) {
            if (!same_message(it->first, *c.message)) continue;
            c.cause = it->second;
            c.cause_kind = PageCall::posted;
            posted_.erase(it);
            return;
        }
    }
}

// stack_of is evaluated before add and has already grown open_, so its reference stays valid while
// add looks up the same stack.
void TracePage::open(TraceCall& call) { stack_of(instance_index(call.facts)).push_back(add(call, "")); }

void TracePage::close(const TraceCall& call, std::string_view tail) {
    std::vector<int>& stack = stack_of(instance_index(call.facts));
    // Closes the instance's innermost open call without comparing it with the argument, so calls
    // of one instance must close in reverse order. After begin_section the id is the copy's, and
    // the tail lands in the newest section.
    if (stack.empty()) return;
    calls_[stack.back()].tail = text_.keep(tail);
    stack.pop_back();
}

void TracePage::leaf(TraceCall& call, std::string_view tail) { add(call, tail); }

void TracePage::note(std::string_view text) {
    if (reading_input_) {
        begin_section(std::string(text.starts_with("# ") ? text.substr(2) : text));
        return;
    }
    PageCall& c = calls_.emplace_back();
    c.text = text_.keep(text);
    c.flags = PageCall::note;
    sections_.back().calls.push_back(int(calls_.size()) - 1);
}

// The calls still open go on in the new section, so that its calls keep their nesting.
void TracePage::begin_section(const std::string& title) {
    // Has to come before the new section is added, or the picture would go to the wrong one. The
    // new section starts with the same snapshot until it gets its own.
    take_snapshot();
    sections_.push_back({title, sections_.back().snapshot, {}});
    for (std::vector<int>& stack : open_) {
        int parent = -1;
        for (int& id : stack) {
            calls_[id].flags |= PageCall::continues;
            // The copy drops the children and the cause, which stay with the original. With calls
            // 3 and 7 open and 20 the next id, 20 joins the new section, 21 becomes its child, and
            // the stack changes to 20, 21, so later calls and tails go to the copies.
            PageCall copy = calls_[id];
            copy.first_child = copy.last_child = copy.next_sibling = -1;
            copy.flags = (copy.flags & ~PageCall::continues) | PageCall::continued;
            copy.cause = -1;
            calls_.push_back(std::move(copy));
            int new_id = int(calls_.size()) - 1;
            if (parent < 0) sections_.back().calls.push_back(new_id);
            else add_child(parent, new_id);
            parent = id = new_id;
        }
    }
}

void TracePage::take_snapshot() { sections_.back().snapshot = screens_.take(Screen::get().framebuffer()); }

bool PageInput::feed() {
    page_.set_reading_input(true);
    std::size_t before = User::get().input.size();
    bool more = source_->feed();
    page_.set_reading_input(false);
    const std::deque<InputEvent>& input = User::get().input;
    if (!scripted_ && input.size() > before) {
        // Named after the first new event: three events starting with a move to 10 20 give "move
        // 10 20 (+2 more)". A scripted session gets its sections through note instead.
        std::string title = describe(input[before]);
        if (input.size() > before + 1) title += " (+" + std::to_string(input.size() - before - 1) + " more)";
        page_.begin_section(title);
    }
    return more;
}

}  // namespace win16
