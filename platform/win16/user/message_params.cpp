// The records and strings that messages carry in lParam, as the trace shows them. A record of a
// further message joins as one row of kPointerParams and a function that shows it.
#include "message_params.h"

#include "far_pointers.h"
#include "trace_format.h"

#include <algorithm>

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

const PointerParam kPointerParams[] = {
    {WM_NCCREATE, Use::Read, record<CREATESTRUCT, createstruct>},
    {WM_CREATE, Use::Read, record<CREATESTRUCT, createstruct>},
    {WM_GETMINMAXINFO, Use::ReadWrite, record<MINMAXINFO, minmaxinfo>},
    {WM_WINDOWPOSCHANGING, Use::ReadWrite, record<WINDOWPOS, windowpos>},
    {WM_WINDOWPOSCHANGED, Use::Read, record<WINDOWPOS, windowpos>},
    {WM_NCCALCSIZE, Use::ReadWrite, nccalcsize},
    {WM_SETTEXT, Use::Read, text},
    {WM_GETTEXT, Use::Write, copied_text},
};

const PointerParam* pointer_param(UINT msg) {
    for (const PointerParam& p : kPointerParams)
        if (p.message == msg) return &p;
    return nullptr;
}

}  // namespace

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

void write_message_arguments(TraceLine& line, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!pointer_param(msg)) {
        line.message_arguments(hwnd, msg, wp, lp);
        return;
    }
    line.handle(hwnd) << ", ";
    line.message(msg) << ", ";
    line.hex4(wp) << ", " << shown_lparam(msg, wp, lp);
}

void write_message_result(TraceLine& line, UINT msg, WPARAM wp, LPARAM lp, LRESULT result) {
    line.integer(result);
    if (pointer_param(msg)) line << filled_lparam(msg, wp, lp, result);
}

}  // namespace win16
