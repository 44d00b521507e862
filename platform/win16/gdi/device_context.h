// Device contexts: where drawing goes (a window's part of the screen, or a printer's page), with
// the defaults of a fresh context: system font, black text on an opaque white background.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"
#include "gdi_object.h"
#include "handle_table.h"
#include "mapping.h"
#include "realized_font.h"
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
    // Memory contexts draw on the bitmap selected into them.
    enum class Kind { Display, Printer, Memory };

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

    // Drawing state, kept by SaveDC with the attributes above.
    int rop2 = R2_COPYPEN;
    int poly_fill_mode = ALTERNATE;
    int stretch_mode = BLACKONWHITE;
    int brush_org_x = 0;  // device units, where brush patterns start
    int brush_org_y = 0;
    Mapping mapping;
    HGDIOBJ bitmap;                     // memory contexts: the bitmap they draw on
    std::optional<Region> user_clip;    // the program's clip region (SelectClipRgn ...), device units
    bool created = false;               // CreateDC, CreateIC or CreateCompatibleDC: DeleteDC frees it
    bool info_only = false;             // CreateIC: asked, never drawn on
    struct Saved;
    std::vector<std::unique_ptr<Saved>> saved;  // SaveDC's states, the latest last

    // A logical point as a point of the surface (the screen, or the memory context's bitmap).
    Point to_surface(int x, int y) const {
        Point p = mapping.to_device(x, y);
        return {p.x + origin_x, p.y + origin_y};
    }
    // Where drawing may touch, in surface pixels: the visible part and the program's clip region.
    const Region& drawing_clip() const { return user_clip ? effective_clip_ : clip; }
    void update_clip();

    // Draws on the screen or the page, placed as text_align says (at the current position with
    // TA_UPDATECP, which then moves past the text); false when the context cannot draw there.
    // Justified text uses up its breaks: the next run goes on where this one ended.
    bool text_out(int x, int y, std::string_view text, const TextOptions& options = {});
    // The selected font as this context draws it: its height asked for in logical units.
    RealizedFont realized_font() const;
    // Device lengths as logical ones, and back, along x and y (sizes, not points).
    int to_logical_width(int w) const;
    int to_logical_height(int h) const;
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
    // draw_run at a point of the surface.
    void draw_surface_run(int x0, int y0, std::string_view text, const std::vector<int>& advances,
                          const RealizedFont& face, const Region& area);
    Kind kind_;
    Region effective_clip_;
};

// A state SaveDC keeps: the attributes, the selected objects, the mapping and the clip region.
struct DeviceContext::Saved {
    COLORREF text_color, bk_color;
    int bk_mode;
    UINT text_align;
    int char_extra, current_x, current_y;
    HGDIOBJ font, brush, pen, bitmap;
    int rop2, poly_fill_mode, stretch_mode, brush_org_x, brush_org_y;
    Mapping mapping;
    std::optional<Region> user_clip;
};

class Gdi {
public:
    static Gdi& get();

    DeviceContext* dc(HDC h) const { return dcs_.find(h.value); }
    GdiObject* object(HGDIOBJ h) const { return objects_.find(h.value); }
    HGDIOBJ stock(int index) const;
    // A new object's handle; NULL when the table is full.
    HGDIOBJ add_object(std::unique_ptr<GdiObject> object) { return HGDIOBJ(objects_.add(std::move(object))); }
    // Frees an object that no context has selected; false for a stock, selected or bad handle.
    bool delete_object(HGDIOBJ h);
    // The object of that kind, or null.
    GdiObject* object_of(HGDIOBJ h, GdiObject::Kind kind) const {
        GdiObject* o = object(h);
        return o && o->kind == kind ? o : nullptr;
    }
    // A font object of that request, as CreateFontIndirect makes one; NULL when the table is full.
    HFONT create_font(const LOGFONT& request);
    // The font as the display draws it (no mapping mode): the system font for NULL or a handle
    // that is no font.
    RealizedFont display_font(HGDIOBJ font) const;
    // Puts the object into the context's slot for its kind; the handle it replaces.
    HGDIOBJ select(DeviceContext& dc, HGDIOBJ h, GdiObject& obj);
    // A memory context like `like` (null: like the screen), with the 1 by 1 monochrome stock bitmap.
    HDC create_memory_dc();
    // A context for the whole screen: CreateDC("DISPLAY") and GetDC(NULL).
    HDC create_screen_dc(bool created);
    HGDIOBJ default_bitmap() const { return default_bitmap_; }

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
    HGDIOBJ default_bitmap_;
    COLORREF system_colors_[system_color_count];
};

}  // namespace win16
