// How the trace names the style of a child control: WS_TABSTOP and WS_GROUP where a top-level
// window's bits would read WS_MAXIMIZEBOX and WS_MINIMIZEBOX, and the low word by the class's
// own styles (BS_, SS_, SBS_).
#include "control.h"

#include "trace_format.h"

#include <strings.h>

namespace win16 {

namespace {

#define N(x) fmt::Name{static_cast<std::uint32_t>(x), #x}
constexpr fmt::Name kChildStyles[] = {
    N(WS_CHILD), N(WS_VISIBLE), N(WS_DISABLED), N(WS_CLIPSIBLINGS), N(WS_CLIPCHILDREN), N(WS_CAPTION),
    N(WS_BORDER), N(WS_DLGFRAME), N(WS_VSCROLL), N(WS_HSCROLL), N(WS_SYSMENU), N(WS_THICKFRAME),
    N(WS_GROUP), N(WS_TABSTOP),
};
constexpr fmt::Name kButtonKinds[] = {
    N(BS_PUSHBUTTON), N(BS_DEFPUSHBUTTON), N(BS_CHECKBOX), N(BS_AUTOCHECKBOX), N(BS_RADIOBUTTON), N(BS_3STATE),
    N(BS_AUTO3STATE), N(BS_GROUPBOX), N(BS_USERBUTTON), N(BS_AUTORADIOBUTTON), N(BS_OWNERDRAW),
};
constexpr fmt::Name kStaticKinds[] = {
    N(SS_LEFT), N(SS_CENTER), N(SS_RIGHT), N(SS_ICON), N(SS_BLACKRECT), N(SS_GRAYRECT), N(SS_WHITERECT),
    N(SS_BLACKFRAME), N(SS_GRAYFRAME), N(SS_WHITEFRAME), N(SS_SIMPLE), N(SS_LEFTNOWORDWRAP),
};
#undef N

// The class's kind (in the low bits) by name, then its flags; empty for a class without names.
std::string kind_text(const char* cls, std::uint32_t low) {
    if (strcasecmp(cls, "BUTTON") == 0) {
        std::string s = fmt::named(low & 0x0F, kButtonKinds);
        if (low & BS_LEFTTEXT) s += "|BS_LEFTTEXT";
        if (std::uint32_t rest = low & ~std::uint32_t(0x0F | BS_LEFTTEXT)) s += "|" + fmt::hex4(rest);
        return s;
    }
    if (strcasecmp(cls, "STATIC") == 0) {
        std::string s = fmt::named(low & 0x0F, kStaticKinds);
        if (low & SS_NOPREFIX) s += "|SS_NOPREFIX";
        if (std::uint32_t rest = low & ~std::uint32_t(0x0F | SS_NOPREFIX)) s += "|" + fmt::hex4(rest);
        return s;
    }
    if (strcasecmp(cls, "SCROLLBAR") == 0) {
        std::string s = low & SBS_VERT ? "SBS_VERT" : "SBS_HORZ";
        if (low & SBS_SIZEBOX) s += "|SBS_SIZEBOX";
        if (low & SBS_TOPALIGN) s += low & SBS_VERT ? "|SBS_LEFTALIGN" : "|SBS_TOPALIGN";
        if (low & SBS_BOTTOMALIGN) s += low & SBS_VERT ? "|SBS_RIGHTALIGN" : "|SBS_BOTTOMALIGN";
        if (std::uint32_t rest = low & ~std::uint32_t(0x0F)) s += "|" + fmt::hex4(rest);
        return s;
    }
    return {};
}

}  // namespace

std::string control_style_text(const char* cls, DWORD style) {
    if (!(style & WS_CHILD) || !cls || reinterpret_cast<std::uintptr_t>(cls) < 0x10000) return {};
    std::string kind = kind_text(cls, style & 0xFFFF);
    if (kind.empty()) return {};
    return fmt::flags(style & 0xFFFF0000, kChildStyles) + "|" + kind;
}

}  // namespace win16
