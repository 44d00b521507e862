// Device contexts: where drawing goes (a window's part of the screen, or a printer's page), with
// the defaults of a fresh context: system font, black text on an opaque white background.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"
#include "handle_table.h"
#include "drivers/printer/print_surface.h"

#include <memory>
#include <string_view>

namespace win16 {


class DeviceContext {
public:
    enum class Kind { Display, Printer };

    DeviceContext(Kind kind) : kind_(kind) {}
    ~DeviceContext();

    Kind kind() const { return kind_; }
    HDC handle;
    HWND window;          // display contexts: the window they draw in
    int origin_x = 0;     // screen point of logical 0,0
    int origin_y = 0;
    Region clip;          // screen pixels that drawing may touch
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    UINT text_align = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int char_extra = 0;      // pixels added after every character (SetTextCharacterExtra)
    int current_x = 0;       // the current position, logical (MoveTo, TA_UPDATECP)
    int current_y = 0;
    HGDIOBJ font, brush, pen;
    std::unique_ptr<PrintSurface> job;  // printer contexts: their print job

    // Draws on the screen or the page, placed as text_align says (at the current position with
    // TA_UPDATECP, which then moves past the text); false when the context cannot draw there.
    bool text_out(int x, int y, std::string_view text);
    // The width of the text in the context's font, with its character extra.
    int text_width(std::string_view text) const;

private:
    Kind kind_;
};

// A GDI object: stock brushes, pens and fonts.
struct GdiObject {
    enum class Kind { Brush, Pen, Font } kind;
    COLORREF color = 0;
    bool null = false;   // NULL_BRUSH, NULL_PEN
    bool stock = false;  // never freed
};

class Gdi {
public:
    static Gdi& get();

    DeviceContext* dc(HDC h) const { return dcs_.find(h.value); }
    GdiObject* object(HGDIOBJ h) const { return objects_.find(h.value); }
    HGDIOBJ stock(int index) const;

    HDC create_display_dc(HWND window, int origin_x, int origin_y, Region clip);
    // A printer context that draws on the job (which the printer driver made).
    HDC create_printer_dc(std::unique_ptr<PrintSurface> job);
    bool delete_dc(HDC h);

    // The colour a brush fills with; false for a bad handle or the null brush. A class brush
    // given as a COLOR_ index plus one fills with that system colour.
    bool brush_color(HGDIOBJ brush, COLORREF& color) const;

    // The system colours (COLOR_ indexes, the Windows Default scheme at start); false for an
    // index out of range.
    static constexpr int system_color_count = COLOR_BTNHIGHLIGHT + 1;
    bool system_color(int index, COLORREF& color) const;
    bool set_system_color(int index, COLORREF color);

private:
    Gdi();
    HandleTable<DeviceContext> dcs_{0x0A16, 0x7FFE, 0x20};
    HandleTable<GdiObject> objects_{0x0316, 0x09FE, 0x0A};
    HGDIOBJ stock_[SYSTEM_FIXED_FONT + 1];
    COLORREF system_colors_[system_color_count];
};

}  // namespace win16
