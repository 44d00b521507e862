// How the trace shows the LB_ and CB_ messages: by name, with the strings, buffers and records
// behind lParam, as the receiving list or combo box reads them.
#include "list_messages.h"

#include "far_pointers.h"
#include "message_params.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

// Turns the lParam of list and combo box messages into text for the trace, along with what the
// control wrote back. A table row pairs a message with up to two formatters: the first sees the
// parameters, the second also gets the result and answers text that starts with a comma, or
// nothing. Both tables share the formatters, so this function goes by the class name to choose
// between the LBS_ and CBS_ style bits. A list lacks strings just when it is owner-drawn without
// the HASSTRINGS style.
bool list_has_strings(const Window* w) {
    bool combo = w->cls && w->cls->name == "COMBOBOX";
    DWORD owner_draw = combo ? (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE) : (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
    DWORD has_strings = combo ? CBS_HASSTRINGS : LBS_HASSTRINGS;
    return !(w->style & owner_draw) || (w->style & has_strings);
}

// A pointer that cannot be read gives an empty string, which copied_item takes as nothing to show.
std::string string_at(LPARAM lp) {
    std::string s;
    return far_string(std::uint32_t(lp), s) ? fmt::literal(s) : std::string();
}

// An item's string, or its item data (shown in hex) in a list without strings.
std::string item(const Window* w, WPARAM, LPARAM lp) { return list_has_strings(w) ? string_at(lp) : std::string(); }
std::string file_pattern(const Window*, WPARAM, LPARAM lp) { return string_at(lp); }
// The contents mean nothing until the control has filled the buffer, so only its presence is shown
// here; copied_item and filled_ints read it once there is a result.
std::string buffer(const Window*, WPARAM, LPARAM lp) { return lp ? "&buffer" : "NULL"; }
std::string rect_buffer(const Window*, WPARAM, LPARAM lp) { return lp ? "&RECT" : "NULL"; }

// Reads the n values in one go, so a block that cannot be read whole gives an empty string, while
// an n of 0 reads nothing and gives {}. The values 3 and 7 come out as {3, 7}.
std::string ints(LPARAM lp, std::size_t n) {
    std::vector<int> v(n);
    if (n && !far_read(std::uint32_t(lp), v.data(), n * sizeof(int))) return {};
    std::string out = "{";
    for (std::size_t i = 0; i < n; ++i) out += (i ? ", " : "") + fmt::integer(v[i]);
    return out + "}";
}

// wParam is the sender's count; the cap bounds the vector and the read, so a larger count shows
// its first 64 stops.
std::string tab_stops(const Window*, WPARAM wp, LPARAM lp) { return ints(lp, std::min<std::size_t>(wp, 64)); }

// A negative result means that nothing was copied, so the buffer is left unread. Without strings,
// what the control copies is the item's DWORD.
std::string copied_item(const Window* w, WPARAM, LPARAM lp, LRESULT result) {
    if (result < 0 || !lp) return {};
    if (!list_has_strings(w)) {
        DWORD data = 0;
        return far_read(std::uint32_t(lp), &data, sizeof data) ? ", " + fmt::hex8(data) : std::string();
    }
    std::string s = string_at(lp);
    return s.empty() ? std::string() : ", " + s;
}

std::string filled_rect(const Window*, WPARAM, LPARAM lp, LRESULT result) {
    RECT r;
    if (result < 0 || !far_read(std::uint32_t(lp), &r, sizeof r)) return {};
    return ", " + fmt::rect(r);
}

// The result is the number of ints written, so it, and not the room given in wParam, sets how many
// are read.
std::string filled_ints(const Window*, WPARAM, LPARAM lp, LRESULT result) {
    if (result < 0) return {};
    std::string s = ints(lp, std::size_t(result));
    return s.empty() ? std::string() : ", " + s;
}

// Fills a row's first two fields, value and name: # keeps the name as spelled instead of expanding
// it to its number.
#define M(name) name, #name
const ClassMessage kListBoxMessages[] = {
    {M(LB_ADDSTRING), item, nullptr},       {M(LB_INSERTSTRING), item, nullptr},
    {M(LB_DELETESTRING), nullptr, nullptr}, {M(LB_RESETCONTENT), nullptr, nullptr},
    {M(LB_SETSEL), nullptr, nullptr},       {M(LB_SETCURSEL), nullptr, nullptr},
    {M(LB_GETSEL), nullptr, nullptr},       {M(LB_GETCURSEL), nullptr, nullptr},
    {M(LB_GETTEXT), buffer, copied_item},   {M(LB_GETTEXTLEN), nullptr, nullptr},
    {M(LB_GETCOUNT), nullptr, nullptr},     {M(LB_SELECTSTRING), item, nullptr},
    {M(LB_DIR), file_pattern, nullptr},             {M(LB_GETTOPINDEX), nullptr, nullptr},
    {M(LB_FINDSTRING), item, nullptr},      {M(LB_GETSELCOUNT), nullptr, nullptr},
    {M(LB_GETSELITEMS), buffer, filled_ints}, {M(LB_SETTABSTOPS), tab_stops, nullptr},
    {M(LB_GETHORIZONTALEXTENT), nullptr, nullptr}, {M(LB_SETHORIZONTALEXTENT), nullptr, nullptr},
    {M(LB_SETCOLUMNWIDTH), nullptr, nullptr}, {M(LB_SETTOPINDEX), nullptr, nullptr},
    {M(LB_GETITEMRECT), rect_buffer, filled_rect}, {M(LB_GETITEMDATA), nullptr, nullptr},
    {M(LB_SETITEMDATA), nullptr, nullptr},  {M(LB_SELITEMRANGE), nullptr, nullptr},
    {M(LB_SETCARETINDEX), nullptr, nullptr}, {M(LB_GETCARETINDEX), nullptr, nullptr},
    {M(LB_SETITEMHEIGHT), nullptr, nullptr}, {M(LB_GETITEMHEIGHT), nullptr, nullptr},
    {M(LB_FINDSTRINGEXACT), item, nullptr},
};

const ClassMessage kComboBoxMessages[] = {
    {M(CB_GETEDITSEL), nullptr, nullptr},   {M(CB_LIMITTEXT), nullptr, nullptr},
    {M(CB_SETEDITSEL), nullptr, nullptr},   {M(CB_ADDSTRING), item, nullptr},
    {M(CB_DELETESTRING), nullptr, nullptr}, {M(CB_DIR), file_pattern, nullptr},
    {M(CB_GETCOUNT), nullptr, nullptr},     {M(CB_GETCURSEL), nullptr, nullptr},
    {M(CB_GETLBTEXT), buffer, copied_item}, {M(CB_GETLBTEXTLEN), nullptr, nullptr},
    {M(CB_INSERTSTRING), item, nullptr},    {M(CB_RESETCONTENT), nullptr, nullptr},
    {M(CB_FINDSTRING), item, nullptr},      {M(CB_SELECTSTRING), item, nullptr},
    {M(CB_SETCURSEL), nullptr, nullptr},    {M(CB_SHOWDROPDOWN), nullptr, nullptr},
    {M(CB_GETITEMDATA), nullptr, nullptr},  {M(CB_SETITEMDATA), nullptr, nullptr},
    {M(CB_GETDROPPEDCONTROLRECT), rect_buffer, filled_rect}, {M(CB_SETITEMHEIGHT), nullptr, nullptr},
    {M(CB_GETITEMHEIGHT), nullptr, nullptr}, {M(CB_SETEXTENDEDUI), nullptr, nullptr},
    {M(CB_GETEXTENDEDUI), nullptr, nullptr}, {M(CB_GETDROPPEDSTATE), nullptr, nullptr},
    {M(CB_FINDSTRINGEXACT), item, nullptr},
};
#undef M

}  // namespace

// The class name here must stay the one list_has_strings compares with, or combo boxes would be
// tested against list box styles.
void register_list_messages() {
    add_class_messages("LISTBOX", kListBoxMessages, std::size(kListBoxMessages));
    add_class_messages("COMBOBOX", kComboBoxMessages, std::size(kComboBoxMessages));
}

}  // namespace win16
