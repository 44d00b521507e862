// How the trace shows the EM_ messages of edit fields and the DM_ messages of dialog boxes: by
// name, with the strings, buffers and records behind lParam.
#include "edit_message_names.h"

#include "dialog_manager.h"
#include "far_pointers.h"
#include "message_params.h"
#include "trace_format.h"

#include <algorithm>
#include <vector>

namespace win16 {

namespace {

// Formats edit and dialog messages for the trace from two tables that pair a message with its name
// and up to two formatters. The first formatter gets the parameters; the second also gets the
// result, and so can show what the call wrote to memory. Formatters that follow lParam use far
// reads and return an empty string when the pointer is null or the read fails. The tables reach
// the trace through the registration function at the end.
std::string text(const Window*, WPARAM, LPARAM lp) {
    std::string s;
    return lp && far_string(std::uint32_t(lp), s) ? fmt::literal(s) : std::string();
}
// The buffer is filled by the call, so its contents mean nothing yet and a placeholder stands for
// them.
std::string buffer(const Window*, WPARAM, LPARAM lp) { return lp ? "&buffer" : "NULL"; }
std::string rect_buffer(const Window*, WPARAM, LPARAM lp) { return lp ? "&RECT" : "NULL"; }

std::string rect(const Window*, WPARAM, LPARAM lp) {
    RECT r;
    // The record is formatted only after a successful read; until then r is uninitialised.
    return lp && far_read(std::uint32_t(lp), &r, sizeof r) ? fmt::rect(r) : std::string();
}

std::string tab_stops(const Window*, WPARAM wp, LPARAM lp) {
    // wParam is the program's own count, so it is capped at 64 to bound the allocation and the
    // length of the trace line.
    std::vector<int> v(std::min<std::size_t>(wp, 64));
    if (v.empty() || !lp || !far_read(std::uint32_t(lp), v.data(), v.size() * sizeof(int))) return {};
    std::string out = "{";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + fmt::integer(v[i]);
    return out + "}";
}

// EM_GETLINE copies the line without an ending zero: as many characters as it returns.
std::string copied_line(const Window*, WPARAM, LPARAM lp, LRESULT result) {
    if (result <= 0 || !lp) return {};
    // The returned count sets the length to read, since there is no zero to stop at; a result of 5
    // reads 5 characters, and one above 1024 is cut there.
    std::string s(std::size_t(std::min<LRESULT>(result, 1024)), '\0');
    return far_read(std::uint32_t(lp), s.data(), s.size()) ? ", " + fmt::literal(s) : std::string();
}

std::string filled_rect(const Window* w, WPARAM wp, LPARAM lp, LRESULT) {
    // Reuses the parameter formatter once the call has filled the record, and adds the separator
    // only if there is something to show.
    std::string r = rect(w, wp, lp);
    return r.empty() ? r : ", " + r;
}

// Expands to the message number and its spelling, so a row's name can't drift from its value.
#define M(name) name, #name
// EM_GETRECT shows both columns at work: "&RECT" for the parameter, then the filled rectangle with
// the result. A null formatter means the message has no special text for that half.
const ClassMessage kEditMessages[] = {
    {M(EM_GETSEL), nullptr, nullptr},         {M(EM_SETSEL), nullptr, nullptr},
    {M(EM_GETRECT), rect_buffer, filled_rect}, {M(EM_SETRECT), rect, nullptr},
    {M(EM_SETRECTNP), rect, nullptr},         {M(EM_SCROLL), nullptr, nullptr},
    {M(EM_LINESCROLL), nullptr, nullptr},     {M(EM_GETMODIFY), nullptr, nullptr},
    {M(EM_SETMODIFY), nullptr, nullptr},      {M(EM_GETLINECOUNT), nullptr, nullptr},
    {M(EM_LINEINDEX), nullptr, nullptr},      {M(EM_SETHANDLE), nullptr, nullptr},
    {M(EM_GETHANDLE), nullptr, nullptr},      {M(EM_GETTHUMB), nullptr, nullptr},
    {M(EM_LINELENGTH), nullptr, nullptr},     {M(EM_REPLACESEL), text, nullptr},
    {M(EM_SETFONT), nullptr, nullptr},        {M(EM_GETLINE), buffer, copied_line},
    {M(EM_LIMITTEXT), nullptr, nullptr},      {M(EM_CANUNDO), nullptr, nullptr},
    {M(EM_UNDO), nullptr, nullptr},           {M(EM_FMTLINES), nullptr, nullptr},
    {M(EM_LINEFROMCHAR), nullptr, nullptr},   {M(EM_SETWORDBREAK), nullptr, nullptr},
    {M(EM_SETTABSTOPS), tab_stops, nullptr},  {M(EM_SETPASSWORDCHAR), nullptr, nullptr},
    {M(EM_EMPTYUNDOBUFFER), nullptr, nullptr}, {M(EM_GETFIRSTVISIBLELINE), nullptr, nullptr},
    {M(EM_SETREADONLY), nullptr, nullptr},    {M(EM_SETWORDBREAKPROC), nullptr, nullptr},
    {M(EM_GETWORDBREAKPROC), nullptr, nullptr}, {M(EM_GETPASSWORDCHAR), nullptr, nullptr},
};

const ClassMessage kDialogMessages[] = {
    {M(DM_GETDEFID), nullptr, nullptr},
    {M(DM_SETDEFID), nullptr, nullptr},
};
#undef M

}  // namespace

void register_edit_and_dialog_messages() {
    // The counts come from the arrays, so a new row needs no other change. The arrays are static
    // and outlive the call.
    add_class_messages("EDIT", kEditMessages, std::size(kEditMessages));
    add_class_messages(kDialogClass, kDialogMessages, std::size(kDialogMessages));
}

}  // namespace win16
