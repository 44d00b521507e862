// The Color dialog's template in Windows 3.1's dialog units, and how the trace shows a CHOOSECOLOR.
#include "color_dialog.h"

#include "far_pointers.h"
#include "trace_format.h"

namespace win16::commdlg {

namespace {

constexpr fmt::Name kFlagNames[] = {
    {CC_RGBINIT, "CC_RGBINIT"},
    {CC_FULLOPEN, "CC_FULLOPEN"},
    {CC_PREVENTFULLOPEN, "CC_PREVENTFULLOPEN"},
    {CC_SHOWHELP, "CC_SHOWHELP"},
    {CC_ENABLEHOOK, "CC_ENABLEHOOK"},
    {CC_ENABLETEMPLATE, "CC_ENABLETEMPLATE"},
    {CC_ENABLETEMPLATEHANDLE, "CC_ENABLETEMPLATEHANDLE"},
};

std::string custom_colors(const COLORREF* colors) {
    if (!colors) return "NULL";
    // The trace may describe a record that check() would refuse, so the array is tested before it
    // is read; an unreadable one is shown as its address.
    if (!readable(colors, kCustomColors * sizeof(COLORREF))) return fmt::pointer(colors);
    std::string s = "{";
    for (int i = 0; i < kCustomColors; ++i) s += (i ? ", " : "") + fmt::hex8(colors[i]);
    return s + "}";
}

}  // namespace

std::string choosecolor_text(const CHOOSECOLOR& cc) {
    using namespace fmt;
    // With a template handle the template comes from hInstance and the name has no meaning, so the
    // trace prints NULL without looking at what the program left in that field.
    const bool by_handle = cc.Flags & CC_ENABLETEMPLATEHANDLE;
    return "{lStructSize=" + integer(long(cc.lStructSize)) + ", hwndOwner=" + handle(cc.hwndOwner) +
           ", hInstance=" + handle(cc.hInstance) + ", rgbResult=" + hex8(cc.rgbResult) +
           ", lpCustColors=" + custom_colors(cc.lpCustColors) + ", Flags=" + flags(cc.Flags, kFlagNames) +
           ", lCustData=" + lparam(cc.lCustData) + ", lpfnHook=" + hook_name(cc.lpfnHook) +
           ", lpTemplateName=" + (by_handle ? std::string("NULL") : resource(cc.lpTemplateName, {})) + "}";
}

std::string choosecolor_record(std::uint32_t far) {
    // Read into a local copy, so the text is built from it and not through the far pointer.
    CHOOSECOLOR cc;
    return far_read_as(far, cc) ? choosecolor_text(cc) : std::string();
}

// The dialog in Windows 3.1's dialog units, opened full; closed, it is cut at the spectrum.
DialogTemplate color_template() {
    DialogTemplate t;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.x = 2, t.y = 0, t.cx = 298, t.cy = 184;
    t.caption = "Color";
    // The order of the calls is the order of the controls, and so the Tab order. A label must come
    // directly before its control, because the label's mnemonic passes the focus on to the next
    // control that can take it.
    auto item = [&](const char* cls, const char* text, WORD id, DWORD style, int x, int y, int cx, int cy) {
        DialogItemTemplate i;
        i.class_name = cls;
        i.text.text = text;
        i.id = id;
        i.style = WS_CHILD | WS_VISIBLE | style;
        i.x = std::int16_t(x), i.y = std::int16_t(y), i.cx = std::int16_t(cx), i.cy = std::int16_t(cy);
        t.items.push_back(i);
    };
    // The labels share this id since nothing looks them up by it.
    constexpr WORD kLabel = 0xFFFF;
    constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_LEFT;
    item("STATIC", "&Basic Colors:", kLabel, SS_LEFT, 4, 4, 140, 9);
    // The panes are plain STATIC controls here; init() gives them color_pane_proc by id. The two
    // box panes have WS_TABSTOP so that the keyboard can reach them.
    item("STATIC", "", kBasicBoxes, SS_SIMPLE | WS_TABSTOP | WS_GROUP, 4, 14, 140, 86);
    item("STATIC", "&Custom Colors:", kLabel, SS_LEFT, 4, 106, 140, 9);
    item("STATIC", "", kCustomBoxes, SS_SIMPLE | WS_TABSTOP | WS_GROUP, 4, 116, 140, 28);
    item("BUTTON", "&Define Custom Colors >>", kDefineCustom, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 4, 150, 138, 14);
    item("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 4, 166, 44, 14);
    item("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 52, 166, 44, 14);
    item("BUTTON", "&Help", kHelpButton, BS_PUSHBUTTON | WS_TABSTOP, 100, 166, 44, 14);
    // The spectrum's left edge divides the dialog: a control starting at x 152 or beyond belongs
    // to the right half and is hidden and disabled while the dialog is narrow. The cut falls 4
    // units before it, at 148, and the left half's controls end at 144. A control added on either
    // side must respect this, and moving the spectrum moves the cut.
    item("STATIC", "", kRainbow, SS_SIMPLE, 152, 4, 118, 116);
    item("STATIC", "", kLumScroll, SS_SIMPLE, 280, 4, 14, 116);
    item("STATIC", "", kCurrent, SS_SIMPLE, 152, 124, 40, 26);
    item("STATIC", "Color|S&olid", kLabel, SS_LEFT, 152, 151, 44, 9);
    item("STATIC", "Hu&e:", kLabel, SS_RIGHT, 194, 126, 20, 9);
    // The six fields hold at most three digits, the limit that init() sets, enough for 240 and
    // 255.
    item("EDIT", "", kHueField, kField | WS_GROUP, 216, 124, 18, 12);
    item("STATIC", "&Sat:", kLabel, SS_RIGHT, 194, 140, 20, 9);
    item("EDIT", "", kSatField, kField, 216, 138, 18, 12);
    item("STATIC", "&Lum:", kLabel, SS_RIGHT, 194, 154, 20, 9);
    item("EDIT", "", kLumField, kField, 216, 152, 18, 12);
    item("STATIC", "&Red:", kLabel, SS_RIGHT, 243, 126, 24, 9);
    item("EDIT", "", kRedField, kField | WS_GROUP, 269, 124, 18, 12);
    item("STATIC", "&Green:", kLabel, SS_RIGHT, 243, 140, 24, 9);
    item("EDIT", "", kGreenField, kField, 269, 138, 18, 12);
    item("STATIC", "Bl&ue:", kLabel, SS_RIGHT, 243, 154, 24, 9);
    item("EDIT", "", kBlueField, kField, 269, 152, 18, 12);
    item("BUTTON", "&Add to Custom Colors", kAddCustom, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 152, 166, 142, 14);
    return t;
}

}  // namespace win16::commdlg
