// The tree of traced calls: facts gathered as calls begin, verdicts given as lines are written.
#include "trace_call_tree.h"

#include "kernel.h"

namespace win16 {

void TraceTree::decide(TraceCall& call, const TraceCall* parent) {
    if (call.decided) return;
    call.decided = true;
    call.facts.inside_window_procedure = call.facts.window_procedure || (parent && parent->facts.inside_window_procedure);
    if (filter_) call.verdict = filter_->judge(call.facts, parent ? &parent->verdict : nullptr);
    call.depth = parent ? parent->depth + (parent->verdict.shown ? 1 : 0) : 0;
}

// A line of another task than the last one's: named first, as the text writer does.
void TraceTree::before_line() {
    if (task_ == written_task_) return;
    written_task_ = task_;
    if (!stack_name_.empty()) lines_.note("# running " + stack_name_);
}

// The calls this one is made inside open their lines, as the text writer opens them when a call
// begins inside.
void TraceTree::open_shown_ancestors() {
    for (std::size_t i = 0; i + 1 < open_->size(); ++i) {
        TraceCall& call = (*open_)[i];
        if (!call.verdict.shown || call.opened) continue;
        before_line();
        lines_.open(call);
        call.opened = true;
    }
}

void TraceTree::settle() {
    if (!unsettled_) return;
    unsettled_ = false;
    if (open_->empty()) return;
    TraceCall& call = open_->back();
    decide(call, open_->size() > 1 ? &(*open_)[open_->size() - 2] : nullptr);
    if (call.verdict.shown) open_shown_ancestors();
}

void TraceTree::begin(const std::string& text) {
    settle();
    TraceCall call;
    call.text = text;
    call.facts.instance = instance_;
    call.facts.program = program_;
    open_->push_back(std::move(call));
    unsettled_ = true;
}

void TraceTree::message(const TraceMessage& m) {
    if (open_->empty()) return;
    TraceCall& call = open_->back();
    call.facts.message = m;
    call.facts.window_procedure = m.to_window_procedure;
    settle();
}

void TraceTree::end(std::string_view tail) {
    settle();
    if (open_->empty()) return;
    TraceCall& call = open_->back();
    if (call.verdict.shown) {
        before_line();
        if (call.opened) lines_.close(call, tail);
        else lines_.leaf(call, tail);
    }
    open_->pop_back();
}

void TraceTree::note(std::string_view text) {
    settle();
    lines_.note(text);
}

void TraceTree::use_stack(std::uint16_t task, const std::string& name) {
    settle();
    open_ = &stacks_[task];
    task_ = task;
    stack_name_ = name;
    instance_ = 0;
    program_ = {};
    if (Task* t = Kernel::get().find_task(HTASK(task)); t && t->instance) {
        instance_ = t->instance->handle.value;
        program_ = *programs_.insert(t->instance->program).first;
    }
}

void TraceTree::abandon() {
    settle();
    while (!open_->empty()) {
        TraceCall& call = open_->back();
        if (call.opened && call.verdict.shown) {
            before_line();
            lines_.close(call, "");
        }
        open_->pop_back();
    }
}

}  // namespace win16
