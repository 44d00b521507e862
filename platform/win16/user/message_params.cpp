// The records and strings that messages carry in lParam, as the trace shows them. A record of a
// further message joins as one row of kPointerParams and a function that shows it.
#include "message_params.h"

#include "controls/control.h"
#include "far_pointers.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace win16 {

namespace {

// A string that a record points to: an atom (MAKEINTRESOURCE) by its number.
std::string pointed_text(const char* p) {
    auto v = reinterpret_cast<std::uintptr_t>(p);
    if (!p) return "NULL";
    if (v < 0x10000) return fmt::integer(long(v));
    std::string s;
    return record_string(p, s) ? fmt::literal(s) : fmt::pointer(p);
}

std::string createstruct(const CREATESTRUCT& cs) {
    return std::string("{lpCreateParams=") + (cs.lpCreateParams ? "<data>" : "NULL") +
           ", hInstance=" + fmt::handle(cs.hInstance) + ", hMenu=" + fmt::handle(cs.hMenu) +
           ", hwndParent=" + fmt::handle(cs.hwndParent) + ", cy=" + fmt::integer(cs.cy) +
           ", cx=" + fmt::integer(cs.cx) + ", y=" + fmt::integer(cs.y) + ", x=" + fmt::integer(cs.x) +
           ", style=" + fmt::flags(std::uint32_t(cs.style), fmt::window_styles) + ", lpszName=" +
           pointed_text(cs.lpszName) + ", lpszClass=" + pointed_text(cs.lpszClass) +
           ", dwExStyle=" + fmt::integer(long(cs.dwExStyle)) + "}";
}

std::string minmaxinfo(const MINMAXINFO& m) {
    return "{ptReserved=" + fmt::point(m.ptReserved) + ", ptMaxSize=" + fmt::point(m.ptMaxSize) +
           ", ptMaxPosition=" + fmt::point(m.ptMaxPosition) + ", ptMinTrackSize=" + fmt::point(m.ptMinTrackSize) +
           ", ptMaxTrackSize=" + fmt::point(m.ptMaxTrackSize) + "}";
}

std::string windowpos(const WINDOWPOS& p) {
    return "{hwnd=" + fmt::handle(p.hwnd) + ", hwndInsertAfter=" + fmt::handle(p.hwndInsertAfter) +
           ", x=" + fmt::integer(p.x) + ", y=" + fmt::integer(p.y) + ", cx=" + fmt::integer(p.cx) +
           ", cy=" + fmt::integer(p.cy) + ", flags=" + fmt::integer(p.flags) + "}";
}

std::string nccalcsize_params(const NCCALCSIZE_PARAMS& p) {
    WINDOWPOS pos;
    std::string shown_pos = p.lppos && record_read(p.lppos, &pos, sizeof pos) ? windowpos(pos) : fmt::pointer(p.lppos);
    return "{rgrc={" + fmt::rect(p.rgrc[0]) + ", " + fmt::rect(p.rgrc[1]) + ", " + fmt::rect(p.rgrc[2]) +
           "}, lppos=" + shown_pos + "}";
}

// The owner-draw records of list boxes, combo boxes, buttons and menus.
constexpr fmt::Name kControlTypes[] = {
    {ODT_MENU, "ODT_MENU"}, {ODT_LISTBOX, "ODT_LISTBOX"}, {ODT_COMBOBOX, "ODT_COMBOBOX"}, {ODT_BUTTON, "ODT_BUTTON"}};
constexpr fmt::Name kItemActions[] = {
    {ODA_DRAWENTIRE, "ODA_DRAWENTIRE"}, {ODA_SELECT, "ODA_SELECT"}, {ODA_FOCUS, "ODA_FOCUS"}};
constexpr fmt::Name kItemStates[] = {{ODS_SELECTED, "ODS_SELECTED"}, {ODS_GRAYED, "ODS_GRAYED"},
                                     {ODS_DISABLED, "ODS_DISABLED"}, {ODS_CHECKED, "ODS_CHECKED"},
                                     {ODS_FOCUS, "ODS_FOCUS"}};

std::string control_of(UINT type, UINT id) {
    return "CtlType=" + fmt::named(type, kControlTypes) + ", CtlID=" + fmt::integer(id);
}

std::string drawitemstruct(const DRAWITEMSTRUCT& d) {
    return "{" + control_of(d.CtlType, d.CtlID) + ", itemID=" + fmt::integer(std::int16_t(d.itemID)) +
           ", itemAction=" + fmt::flags(d.itemAction, kItemActions) +
           ", itemState=" + (d.itemState ? fmt::flags(d.itemState, kItemStates) : std::string("0")) +
           ", hwndItem=" + fmt::handle(d.hwndItem) + ", hDC=" + fmt::handle(d.hDC) + ", rcItem=" + fmt::rect(d.rcItem) +
           ", itemData=" + fmt::hex8(d.itemData) + "}";
}

std::string measureitemstruct(const MEASUREITEMSTRUCT& m) {
    return "{" + control_of(m.CtlType, m.CtlID) + ", itemID=" + fmt::integer(std::int16_t(m.itemID)) +
           ", itemWidth=" + fmt::integer(m.itemWidth) + ", itemHeight=" + fmt::integer(m.itemHeight) +
           ", itemData=" + fmt::hex8(m.itemData) + "}";
}

std::string compareitemstruct(const COMPAREITEMSTRUCT& c) {
    return "{" + control_of(c.CtlType, c.CtlID) + ", hwndItem=" + fmt::handle(c.hwndItem) +
           ", itemID1=" + fmt::integer(std::int16_t(c.itemID1)) + ", itemData1=" + fmt::hex8(c.itemData1) +
           ", itemID2=" + fmt::integer(std::int16_t(c.itemID2)) + ", itemData2=" + fmt::hex8(c.itemData2) + "}";
}

std::string deleteitemstruct(const DELETEITEMSTRUCT& d) {
    return "{" + control_of(d.CtlType, d.CtlID) + ", itemID=" + fmt::integer(std::int16_t(d.itemID)) +
           ", hwndItem=" + fmt::handle(d.hwndItem) + ", itemData=" + fmt::hex8(d.itemData) + "}";
}

// Each shows what lies behind a far pointer, or "" when it cannot be read.
using Show = std::string (*)(std::uint32_t far, WPARAM wp, LRESULT result);

template <class T, std::string (*Format)(const T&)>
std::string record(std::uint32_t far, WPARAM, LRESULT) {
    T value;
    return far_read_as(far, value) ? Format(value) : std::string();
}

std::string nccalcsize(std::uint32_t far, WPARAM wp, LRESULT result) {
    // wParam TRUE: the three rectangles and the window's new place; FALSE: one rectangle.
    if (wp) return record<NCCALCSIZE_PARAMS, nccalcsize_params>(far, wp, result);
    return record<RECT, fmt::rect>(far, wp, result);
}

std::string text(std::uint32_t far, WPARAM, LRESULT) {
    std::string s;
    return far_string(far, s) ? fmt::literal(s) : std::string();
}

// The text a WM_GETTEXT copied: as many characters as its result says, in a buffer of wParam.
std::string copied_text(std::uint32_t far, WPARAM wp, LRESULT result) {
    std::size_t n = wp == 0 ? 0 : std::min<std::size_t>(std::size_t(std::max<LRESULT>(result, 0)), wp - 1u);
    std::string s(n, '\0');
    return far_read(far, s.data(), n) ? fmt::literal(s) : std::string();
}

enum class Use { Read, ReadWrite, Write };

struct PointerParam {
    UINT message;
    Use use;  // Write: a buffer that the call only fills, shown going in as &buffer
    Show show;
};

constexpr PointerParam kPointerParams[] = {
    {WM_NCCREATE, Use::Read, record<CREATESTRUCT, createstruct>},
    {WM_CREATE, Use::Read, record<CREATESTRUCT, createstruct>},
    {WM_GETMINMAXINFO, Use::ReadWrite, record<MINMAXINFO, minmaxinfo>},
    {WM_WINDOWPOSCHANGING, Use::ReadWrite, record<WINDOWPOS, windowpos>},
    {WM_WINDOWPOSCHANGED, Use::Read, record<WINDOWPOS, windowpos>},
    {WM_NCCALCSIZE, Use::ReadWrite, nccalcsize},
    {WM_SETTEXT, Use::Read, text},
    {WM_GETTEXT, Use::Write, copied_text},
    {WM_DRAWITEM, Use::Read, record<DRAWITEMSTRUCT, drawitemstruct>},
    {WM_MEASUREITEM, Use::ReadWrite, record<MEASUREITEMSTRUCT, measureitemstruct>},
    {WM_COMPAREITEM, Use::Read, record<COMPAREITEMSTRUCT, compareitemstruct>},
    {WM_DELETEITEM, Use::Read, record<DELETEITEMSTRUCT, deleteitemstruct>},
};

// Every message of the trace asks: a table by number, in place of a search.
constexpr auto kPointerParamRows = [] {
    std::array<std::uint8_t, WM_USER> rows{};  // the row's index + 1; 0 for no row
    for (std::size_t i = 0; i < std::size(kPointerParams); ++i) rows[kPointerParams[i].message] = std::uint8_t(i + 1);
    return rows;
}();

const PointerParam* pointer_param(UINT msg) {
    if (msg >= kPointerParamRows.size() || kPointerParamRows[msg] == 0) return nullptr;
    return &kPointerParams[kPointerParamRows[msg] - 1];
}

// Few classes have tables, and a class name rarely matches one in length: a list beats a map.
struct ClassTable {
    std::string name;
    std::span<const ClassMessage> messages;
};
std::vector<ClassTable>& class_tables() {
    static std::vector<ClassTable> tables;
    return tables;
}

// The receiving window, for a message that may be its class's own (WM_USER and above); or null.
// Inline, as this and class_message() are asked twice for every traced message.
[[gnu::always_inline]] inline const Window* own_message_receiver(HWND hwnd, UINT msg) {
    if (msg < WM_USER) return nullptr;
    static User& user = User::get();
    return user.window(hwnd);
}

std::vector<PrivateMessages>& private_lookups() {
    static std::vector<PrivateMessages> lookups;
    return lookups;
}

// Bumped when a table is added, so that a class looks its table up again.
unsigned class_tables_version = 1;

// The class's own table, found by name, kept in the class until the tables change.
void find_class_table(WindowClass& cls) {
    cls.messages = {};
    for (const ClassTable& table : class_tables())
        if (table.name == cls.name) {
            cls.messages = table.messages;
            break;
        }
    cls.messages_version = class_tables_version;
}

// The message of the receiving window (private to it, else its class's), or null.
[[gnu::always_inline]] inline const ClassMessage* class_message(const Window* w, UINT msg) {
    if (!w || !w->cls) return nullptr;
    for (PrivateMessages lookup : private_lookups())
        for (const ClassMessage& m : lookup(w))
            if (m.message == msg) return &m;
    WindowClass& cls = *w->cls;
    if (cls.messages_version != class_tables_version) find_class_table(cls);
    for (const ClassMessage& m : cls.messages)
        if (m.message == msg) return &m;
    return nullptr;
}

std::map<UINT, std::string (*)(std::uint32_t)>& registered_records() {
    static std::map<UINT, std::string (*)(std::uint32_t)> records;
    return records;
}

// The record behind a registered message's lParam, or "" for a message without one.
std::string registered_record(UINT msg, LPARAM lp) {
    if (msg < 0xC000) [[likely]]
        return {};
    if (registered_records().empty()) return {};
    auto it = registered_records().find(msg);
    return it == registered_records().end() ? std::string() : it->second(std::uint32_t(lp));
}

}  // namespace

void add_registered_record(UINT message, std::string (*shown)(std::uint32_t far)) { registered_records()[message] = shown; }

void add_private_messages(PrivateMessages lookup) {
    if (std::find(private_lookups().begin(), private_lookups().end(), lookup) == private_lookups().end())
        private_lookups().push_back(lookup);
}

void add_class_messages(const char* class_name, const ClassMessage* messages, std::size_t count) {
    std::span<const ClassMessage> table(messages, count);
    ++class_tables_version;
    for (ClassTable& known : class_tables())
        if (known.name == class_name) {
            known.messages = table;
            return;
        }
    class_tables().push_back({class_name, table});
}

std::string shown_lparam(UINT msg, WPARAM wp, LPARAM lp) {
    const PointerParam* p = pointer_param(msg);
    if (!p) return fmt::lparam(lp);
    if (lp == 0) return "NULL";
    if (p->use == Use::Write) return "&buffer";
    std::string shown = p->show(std::uint32_t(lp), wp, 0);
    return shown.empty() ? fmt::lparam(lp) : shown;
}

std::string filled_lparam(UINT msg, WPARAM wp, LPARAM lp, LRESULT result) {
    const PointerParam* p = pointer_param(msg);
    if (!p || lp == 0 || p->use == Use::Read) return {};
    if (p->use == Use::Write && result <= 0) return {};  // nothing was copied
    std::string shown = p->show(std::uint32_t(lp), wp, result);
    return shown.empty() ? std::string() : ", " + shown;
}

namespace {

// The last arguments written that depend on the message alone (no record behind lParam): a call
// that carries the same message as the call it nests in (SendMessage, then the window procedure,
// then its DefWindowProc) copies their text. Such a message's result is a number alone.
struct PlainArguments {
    HWND hwnd;
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    TracePiece text;
} last_plain;

bool repeats_plain(const TraceLine& line, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const PlainArguments& last = last_plain;
    return line.can_repeat(last.text) && last.hwnd == hwnd && last.msg == msg && last.wp == wp && last.lp == lp;
}

void write_plain(TraceLine& line, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    TracePiece text = line.start_piece();
    line.message_arguments(hwnd, msg, wp, lp).end_piece(text);
    last_plain = {hwnd, msg, wp, lp, text};
}

// A control's own messages share numbers from WM_USER up (BM_GETCHECK is EM_GETSEL): they are
// named by the class of the window they go to, the list classes with their records. Writes the
// message, wParam and lParam so named, after the receiver's handle where `with_handle`; false,
// with nothing written, where that class has no name for the message.
bool write_own_message(TraceLine& line, HWND receiver, UINT msg, WPARAM wp, LPARAM lp, bool with_handle) {
    const Window* w = own_message_receiver(receiver, msg);
    if (!w) return false;
    if (const ClassMessage* m = class_message(w, msg)) {
        if (with_handle) line.handle(receiver) << ", ";
        line << m->name << ", ";
        std::string shown = m->shown ? m->shown(w, wp, lp) : std::string();
        line.hex4(wp) << ", " << (shown.empty() ? fmt::lparam(lp) : shown);
        return true;
    }
    std::string_view name = w->control ? w->control->message_name(msg) : std::string_view();
    if (name.empty()) return false;
    if (with_handle) line.handle(receiver) << ", ";
    line << name << ", ";
    line.hex4(wp) << ", ";
    line.hex8(std::uint32_t(lp));
    return true;
}

}  // namespace

void write_message_call(TraceLine& line, const TraceName& callee, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (repeats_plain(line, hwnd, msg, wp, lp)) {
        last_plain.text = line.repeated_call(callee, last_plain.text);
        return;
    }
    if (msg < WM_USER && !pointer_param(msg)) {
        last_plain = {hwnd, msg, wp, lp, line.message_call(callee, hwnd, msg, wp, lp)};
        return;
    }
    line << callee;
    write_message_arguments(line, hwnd, msg, wp, lp);
    line << ')';
}

void write_message_arguments(TraceLine& line, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (repeats_plain(line, hwnd, msg, wp, lp)) {
        last_plain.text = line.repeat(last_plain.text);
        return;
    }
    if (msg < WM_USER) {
        const PointerParam* p = pointer_param(msg);
        if (!p) {
            write_plain(line, hwnd, msg, wp, lp);  // most messages: four numbers
            return;
        }
        line.handle(hwnd) << ", ";
        line.message(msg) << ", ";
        line.hex4(wp) << ", " << shown_lparam(msg, wp, lp);
        return;
    }
    if (write_own_message(line, hwnd, msg, wp, lp, true)) return;
    if (std::string record = registered_record(msg, lp); !record.empty()) {
        line.handle(hwnd) << ", ";
        line.message(msg) << ", ";
        line.hex4(wp) << ", " << record;
        return;
    }
    write_plain(line, hwnd, msg, wp, lp);
}

void write_message_to(TraceLine& line, HWND receiver, UINT msg, WPARAM wp, LPARAM lp) {
    if (write_own_message(line, receiver, msg, wp, lp, false)) return;
    std::string record = registered_record(msg, lp);
    line.message(msg) << ", ";
    line.hex4(wp) << ", " << (record.empty() ? shown_lparam(msg, wp, lp) : record);
}

namespace {

// The last result shown as a number alone, for a class's own message: the call it nests in
// (the window procedure's SendMessage) ends with the same, with no call begun in between, and
// need not look at the class again.
struct PlainResult {
    HWND hwnd;
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    LRESULT result = 0;
    std::uint32_t era = 0;
    bool held = false;
} last_result;

}  // namespace

void write_message_result(TraceLine& line, UINT msg, WPARAM wp, LPARAM lp, LRESULT result, HWND hwnd) {
    // A font, and the brush a control is coloured with, are shown as GDI's handles are.
    if (msg == WM_GETFONT || msg == WM_CTLCOLOR) {
        line << fmt::handle(HGDIOBJ(WORD(result)));
        return;
    }
    if (msg < WM_USER) {
        line.integer(result);
        if (pointer_param(msg)) line << filled_lparam(msg, wp, lp, result);
        return;
    }
    // The call's own arguments were plain (a class's plain messages name no record and answer no
    // handle), and no other call began since they were written; or the same result was shown as a
    // number alone just now.
    const PlainArguments& args = last_plain;
    if (args.text.held && args.text.era + 1 == line.era() && args.hwnd == hwnd && args.msg == msg && args.wp == wp &&
        args.lp == lp) {
        line.integer(result);
        return;
    }
    PlainResult& last = last_result;
    if (last.held && last.era == line.era() && last.hwnd == hwnd && last.msg == msg && last.wp == wp && last.lp == lp &&
        last.result == result) {
        line.integer(result);
        return;
    }
    const Window* w = own_message_receiver(hwnd, msg);
    if (w && w->control && w->control->answers_handle(msg)) {
        line << fmt::handle(HGDIOBJ(WORD(result)));
        return;
    }
    line.integer(result);
    if (const ClassMessage* m = class_message(w, msg); m && m->filled) {
        line << m->filled(w, wp, lp, result);
        return;
    }
    last = {hwnd, msg, wp, lp, result, line.era(), true};
}

}  // namespace win16
