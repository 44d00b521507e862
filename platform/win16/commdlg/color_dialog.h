// The Color dialog's state while ChooseColor runs, shared by the dialog procedure and the panes
// that show it (the colour boxes, the spectrum, the luminosity bar and the sample).
#pragma once

#include <commdlg.h>

#include "color_dialog_model.h"
#include "dialog_customizing.h"
#include "dialog_template.h"

#include <array>
#include <cstdint>
#include <string>

namespace win16 {
struct Window;
}

namespace win16::commdlg {

// The controls' ids, those of Windows 3.1's template, so that a program's own template and its
// hook find them.
enum ColorControl : WORD {
    kLumScroll = 702,
    kHueField = 703,
    kSatField = 704,
    kLumField = 705,
    kRedField = 706,
    kGreenField = 707,
    kBlueField = 708,
    kCurrent = 709,
    kRainbow = 710,
    kAddCustom = 712,
    kDefineCustom = 719,
    kBasicBoxes = 720,
    kCustomBoxes = 721,
    kHelpButton = 0x040E,
};

struct ColorDialog {
    CHOOSECOLOR* record = nullptr;
    HookProc hook = nullptr;
    bool hook_started = false;  // the hook hears nothing before its WM_INITDIALOG
    COLORREF current = 0;
    Hls hls;
    std::array<COLORREF, kCustomColors> custom{};
    int basic_selected = -1;  // the boxes with the selection frame; -1 for none
    int custom_selected = -1;
    bool full = false;
    int full_width = 0;  // the dialog's width open full, the template's
    bool filling_fields = false;  // the fields are being set, so their EN_CHANGE is the dialog's own

    // A new current colour: from RGB (its HLS worked out) or from HLS (kept as given, so that the
    // spectrum's cross does not jump when a rounded RGB reads back as a neighbouring hue).
    void choose(Window* dialog, COLORREF rgb);
    void choose(Window* dialog, const Hls& hls);
};

// A record of the program's as lParam: its address, which a 32-bit program's pointer is.
template <class T>
LPARAM record_lparam(T* record) {
    return LPARAM(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record)));
}

// The dialog in dialog units, opened full; closed, it is cut at the spectrum.
DialogTemplate color_template();
// The record as the trace shows it, {field=value, ...}; and the record behind a far pointer ("" when
// it cannot be read).
std::string choosecolor_text(const CHOOSECOLOR& cc);
std::string choosecolor_record(std::uint32_t far);

// The dialog of a window (the dialog itself or one of its panes), or null.
ColorDialog* color_dialog_of(const Window* w);

// The panes' window procedure, which a dialog's control of that id is given in place of its own.
LRESULT CALLBACK color_pane_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Paints what a pane shows again.
void repaint_pane(Window* dialog, WORD id);

}  // namespace win16::commdlg
