// Device contexts: where drawing goes (a window's part of the screen, or a printer's page), with
// the defaults of a fresh context: system font, black text on an opaque white background.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"
#include "handle_table.h"
#include "drivers/printer/print_surface.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace win16 {

// What ExtTextOut adds to TextOut: a rectangle (logical) to fill first (ETO_OPAQUE) or to keep the
// text in (ETO_CLIPPED), and the program's own advance for each character.
struct TextOptions {
    UINT flags = 0;
    std::optional<Box> rect;
    const int* dx = nullptr;
};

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
    int break_extra = 0;     // SetTextJustification: pixels spread over break_count break characters
    int break_count = 0;
    int breaks_done = 0;     // the line's breaks already drawn: its error term, carried between runs
    int current_x = 0;       // the current position, logical (MoveTo, TA_UPDATECP)
    int current_y = 0;
    HGDIOBJ font, brush, pen;
    std::unique_ptr<PrintSurface> job;  // printer contexts: their print job

    // Draws on the screen or the page, placed as text_align says (at the current position with
    // TA_UPDATECP, which then moves past the text); false when the context cannot draw there.
    // Justified text uses up its breaks: the next run goes on where this one ended.
    bool text_out(int x, int y, std::string_view text, const TextOptions& options = {});
    // The width of the text in the context's font, with its character extra and justification.
    int text_width(std::string_view text) const;
    // Each character's advance: its glyph's, the character extra, and a break character's share
    // of the justification (the line's breaks counted from breaks_done).
    std::vector<int> advances(std::string_view text) const;
    // Draws a run as it stands, with the top left of its first cell at the logical point: the
    // cells filled first when the background is opaque, each character at its advance; inside
    // `clip` (logical) when given. The layout of USER's text (DrawText, TabbedTextOut) draws so.
    void draw_run(int left, int top, std::string_view text, const std::vector<int>& advances,
                  const std::optional<Box>& clip = std::nullopt);
    // The underline of a mnemonic character from left to right, below the run's baseline.
    void underline(int left, int right, int top, const std::optional<Box>& clip = std::nullopt);

private:
    Region clip_to(const std::optional<Box>& box) const;  // the context's clip, within a logical box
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
