// The trace's filters: terms parsed from the options, and the verdict on each call.
#include "trace_filter.h"

#include "trace_format.h"

#include <algorithm>
#include <charconv>

namespace win16 {

namespace {

// Turns the option terms into a filter and decides for each call whether the trace shows it. parse
// sends each comma-separated list through add_terms, which fills one Terms for choosing and one
// for omitting, and gives up at the first term it cannot read. judge then compares a call's facts
// with both, starting from the enclosing call's verdict, so an outer call has to be judged before
// its inner ones and its verdict passed down.
bool parse_handle(std::string_view text, std::uint16_t& out) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    unsigned v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    // from_chars stops without an error at the first character that is no hexadecimal digit, so
    // the end is checked too: 0x0F34 and F34 are accepted, 12G4 and 10000 are not.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || v > 0xFFFF) return false;
    out = std::uint16_t(v);
    return true;
}

template <class T>
bool has(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

bool TraceFilter::add_terms(const std::string& list, Terms& terms, std::string& error) {
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = list.find(',', start);
        std::string term = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::uint16_t handle = 0;
        UINT message = 0;
        if (term == "wndproc") terms.wndproc = true;
        else if (term == "api") terms.api = true;
        else if (term.starts_with("window:") && parse_handle(std::string_view(term).substr(7), handle))
            terms.windows.push_back(handle);
        else if (term.starts_with("instance:") && parse_handle(std::string_view(term).substr(9), handle))
            terms.instances.push_back(handle);
        else if (term.starts_with("program:") && term.size() > 8)
            terms.programs.push_back(term.substr(8));
        else if (term.starts_with("WM_") && fmt::parse_message(term, message))
            terms.messages.push_back(message);
        else {
            error = "'" + term +
                    "' is no trace filter (wndproc, api, a WM_ message, window:HWND, instance:HINSTANCE, program:NAME)";
            return false;
        }
        // Tested after the term is handled, so the last term is read too; an empty term, as in
        // "api,,wndproc", is an error.
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

std::optional<TraceFilter> TraceFilter::parse(const std::vector<std::string>& only, const std::vector<std::string>& omit,
                                              std::string& error) {
    TraceFilter f;
    for (const std::string& list : only)
        if (!add_terms(list, f.only_, error)) return std::nullopt;
    for (const std::string& list : omit)
        if (!add_terms(list, f.omit_, error)) return std::nullopt;
    return f;
}

TraceFilter::Verdict TraceFilter::judge(const CallFacts& call, const Verdict* parent) const {
    Verdict v;
    // shown is not inherited: a call inside a hidden one can still appear.
    if (parent) {
        v.message_chosen = parent->message_chosen;
        v.window_chosen = parent->window_chosen;
        v.message_omitted = parent->message_omitted;
        v.window_omitted = parent->window_omitted;
    }
    if (call.message) {
        v.message_chosen = v.message_chosen || has(only_.messages, call.message->message);
        v.window_chosen = v.window_chosen || has(only_.windows, call.message->hwnd);
        v.message_omitted = v.message_omitted || has(omit_.messages, call.message->message);
        v.window_omitted = v.window_omitted || has(omit_.windows, call.message->hwnd);
    }
    auto kind = [&](const Terms& t) {
        return (t.wndproc && call.inside_window_procedure) || (t.api && !call.window_procedure);
    };
    auto instance = [&](const Terms& t) { return has(t.instances, call.instance) || std::find(t.programs.begin(), t.programs.end(), call.program) != t.programs.end(); };

    // Terms of one kind are alternatives, but the kinds must all hold: "api,WM_PAINT,WM_SIZE"
    // chooses calls that are not window procedure calls and are made while either message is
    // handled. A kind without terms restricts nothing.
    bool chosen = (!only_.wndproc && !only_.api) || kind(only_);
    chosen = chosen && (only_.messages.empty() || v.message_chosen);
    chosen = chosen && (only_.windows.empty() || v.window_chosen);
    chosen = chosen && ((only_.instances.empty() && only_.programs.empty()) || instance(only_));
    // A single omitting term that holds is enough, and it wins over the choice.
    bool omitted = kind(omit_) || v.message_omitted || v.window_omitted || instance(omit_);
    v.shown = chosen && !omitted;
    return v;
}

}  // namespace win16
