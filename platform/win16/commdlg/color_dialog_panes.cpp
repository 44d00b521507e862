// The Color dialog's panes: the basic and custom colour boxes, the spectrum of hues (across) and
// saturations (down), the luminosity bar with its pointer, and the Color|Solid sample. Colours that
// the 16-colour screen lacks are drawn dithered, as a brush of that colour would be.
#include "color_dialog.h"

#include "controls/control.h"
#include "gdi_object.h"
#include "screen.h"
#include "user.h"

#include <algorithm>

namespace win16::commdlg {

namespace {

// The pixels of the 8 by 8 dither, aligned on the screen.
void fill_dithered(Framebuffer& fb, const Box& box, COLORREF c, const Region& clip) {
    const std::array<std::uint8_t, 64> cells = dither(c);
    // A colour whose 64 cells all agree needs no pattern, so one fill replaces the pixel loop.
    if (std::all_of(cells.begin(), cells.end(), [&](std::uint8_t v) { return v == cells[0]; }))
        return fb.fill(box, vga::palette[cells[0] & 15], clip);
    // The loops visit just the visible part of the box. The pattern is indexed by the absolute x
    // and y, not by the offset in the box, so neighbouring boxes, such as the spectrum's 4-pixel
    // cells, join without a seam.
    for (const Box& part : clip.boxes()) {
        const Box b = part.intersect(box);
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                fb.set_pixel(x, y, vga::palette[cells[std::size_t((y & 7) * 8 + (x & 7))] & 15], clip);
    }
}

struct Grid {
    int columns, rows;
};
Grid grid_of(WORD id) { return id == kBasicBoxes ? Grid{kBasicColumns, kBasicRows} : Grid{kCustomColumns, kCustomRows}; }

// The division drops the remainder: a pane 100 pixels wide with 8 columns has cells of 12, and the
// last 4 pixels belong to no cell. cell_at must divide the same way, or clicks would miss the
// boxes as painted.
Box cell_box(const Box& pane, Grid g, int index) {
    const int w = pane.width() / g.columns, h = pane.height() / g.rows;
    const int col = index % g.columns, row = index / g.columns;
    return {pane.left + col * w, pane.top + row * h, pane.left + (col + 1) * w, pane.top + (row + 1) * h};
}

int cell_at(const Box& pane, Grid g, int x, int y) {
    // At least 1, so that a pane with fewer pixels than cells does not divide by zero.
    const int w = std::max(1, pane.width() / g.columns), h = std::max(1, pane.height() / g.rows);
    const int col = (x - pane.left) / w, row = (y - pane.top) / h;
    // The left and top edges are tested on the point itself, because division truncates toward
    // zero and a point just outside would count as column or row 0. The leftover strip at the
    // right and bottom also gives -1.
    if (x < pane.left || y < pane.top || col >= g.columns || row >= g.rows) return -1;
    return row * g.columns + col;
}

// The luminosity pane: the bar on its left, the pointer beside it.
Box lum_bar(const Box& pane) { return {pane.left, pane.top, pane.left + std::min(pane.width(), 16), pane.bottom}; }

// The inverse of the luminosity that pick() reads from a point. Scaling by height - 1 puts 240 on
// the first row and 0 on the last row still inside the bar; with a height of 100, lum 120 lies 49
// rows down.
int lum_y(const Box& bar, int lum) { return bar.top + (kHlsMax - lum) * (bar.height() - 1) / kHlsMax; }

// One class serves all five panes, and the window's id decides what is painted and what a click
// means. The colour itself is kept in the ColorDialog found through the window's parents, so the
// panes and the fields show the same state.
class ColorPane : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void paint_pane(Window* w);
    void pick(Window* w, int x, int y);  // screen point
    void key(Window* w, UINT vk);
    // Set by a press on the spectrum or the luminosity bar and cleared on release. The boxes and
    // the sample leave it false, so dragging over them picks nothing more.
    bool tracking_ = false;
};

void paint_boxes(Framebuffer& fb, const Region& clip, const Window* w, const ColorDialog& d) {
    const Grid g = grid_of(w->id);
    const bool basic = w->id == kBasicBoxes;
    const int selected = basic ? d.basic_selected : d.custom_selected;
    fb.fill(w->rect, scheme::window, clip);
    for (int i = 0; i < g.columns * g.rows; ++i) {
        const Box cell = cell_box(w->client, g, i);
        const COLORREF c = basic ? kBasicColors[std::size_t(i)] : d.custom[std::size_t(i)];
        // The insets nest: focus rectangle on the cell's edge, selection frame at 1, the box's
        // outline at 3 and the colour from 4.
        if (i == selected) fb.frame(cell.inset(1, 1), vga::black, clip, 2);
        fb.frame(cell.inset(3, 3), vga::black, clip);
        fill_dithered(fb, cell.inset(4, 4), c, clip);
        // With nothing selected (-1) the focus shows on the first box, which is also where key()
        // starts counting.
        if (i == std::max(selected, 0) && User::get().focus == w) fb.focus_rect(cell, clip);
    }
}

void paint_spectrum(Framebuffer& fb, const Region& clip, const Box& pane, const ColorDialog& d) {
    constexpr int kStep = 4;  // the spectrum is drawn in cells of this many pixels
    for (int y = pane.top; y < pane.bottom; y += kStep)
        for (int x = pane.left; x < pane.right; x += kStep) {
            // Hue divides by the full width since it ends at 239, while saturation divides by
            // height - 1 so that it reaches 0 on the last row. pick() uses the same formulas, so a
            // click takes the hue and saturation of its point.
            const int hue = std::min(kHlsMax - 1, (x - pane.left) * kHlsMax / std::max(1, pane.width()));
            const int sat = kHlsMax - (y - pane.top) * kHlsMax / std::max(1, pane.height() - 1);
            // The luminosity is fixed at 120, half of the range, so the spectrum looks the same
            // whatever the current luminosity is.
            fill_dithered(fb, Box{x, y, std::min(x + kStep, pane.right), std::min(y + kStep, pane.bottom)},
                          rgb_of({hue, std::clamp(sat, 0, kHlsMax), kHlsMax / 2}), clip);
        }
    // The cross at the current hue and saturation, open in its middle.
    const int cx = pane.left + d.hls.hue * pane.width() / kHlsMax;
    const int cy = pane.top + (kHlsMax - d.hls.sat) * (pane.height() - 1) / kHlsMax;
    fb.hline(cx - 9, cx - 2, cy, vga::black, clip);
    fb.hline(cx + 3, cx + 10, cy, vga::black, clip);
    fb.vline(cx, cy - 9, cy - 2, vga::black, clip);
    fb.vline(cx, cy + 3, cy + 10, vga::black, clip);
}

void paint_luminosity(Framebuffer& fb, const Region& clip, const Window* w, const ColorDialog& d) {
    // The whole window is filled first because the pointer moves: WM_ERASEBKGND paints nothing,
    // and the old triangle would otherwise stay.
    fb.fill(w->rect, scheme::window, clip);
    const Box bar = lum_bar(w->client);
    constexpr int kStep = 2;
    for (int y = bar.top; y < bar.bottom; y += kStep) {
        // The bar runs through the luminosities of the current hue and saturation, so it must be
        // repainted when either changes. At saturation 0 it is a ramp of greys.
        const int lum = kHlsMax - (y - bar.top) * kHlsMax / std::max(1, bar.height() - 1);
        fill_dithered(fb, {bar.left, y, bar.right, std::min(y + kStep, bar.bottom)},
                      rgb_of({d.hls.hue, d.hls.sat, std::clamp(lum, 0, kHlsMax)}), clip);
    }
    // The pointer: a black triangle pointing at the current luminosity.
    const int py = lum_y(bar, d.hls.lum);
    // Each column starts one pixel higher and ends one lower than the one before, so the tip is on
    // the bar's side.
    for (int i = 0; i < 6; ++i) fb.vline(bar.right + 2 + i, py - i, py + i + 1, vga::black, clip);
}

void paint_sample(Framebuffer& fb, const Region& clip, const Window* w, const ColorDialog& d) {
    const Box b = w->client;
    fb.frame(b, vga::black, clip);
    const Box inside = b.inset(1, 1);
    // This is the same column as pane.left + pane.width() / 2, where pick() begins the Solid half;
    // the two must stay equal.
    const int middle = inside.left + inside.width() / 2;
    fill_dithered(fb, {inside.left, inside.top, middle, inside.bottom}, d.current, clip);
    fb.fill({middle, inside.top, inside.right, inside.bottom}, color_of(solid_of(d.current)), clip);
}

void ColorPane::paint_pane(Window* w) {
    const ColorDialog* d = color_dialog_of(w);
    paint(w, [&](Framebuffer& fb, const Region& clip) {
        // Without an entry in the dialog map, as after the dialog's WM_DESTROY, there is no colour
        // to show and the pane is left plain.
        if (!d) return fb.fill(w->rect, scheme::window, clip);
        switch (w->id) {
            case kBasicBoxes:
            case kCustomBoxes: return paint_boxes(fb, clip, w, *d);
            case kRainbow: return paint_spectrum(fb, clip, w->client, *d);
            case kLumScroll: return paint_luminosity(fb, clip, w, *d);
            case kCurrent: return paint_sample(fb, clip, w, *d);
            default: break;
        }
    });
}

// A click (or a drag with the button down) on a pane chooses what is under it.
void ColorPane::pick(Window* w, int x, int y) {
    ColorDialog* d = color_dialog_of(w);
    Window* dialog = w->parent;
    if (!d || !dialog) return;
    const Box pane = w->client;
    switch (w->id) {
        case kBasicBoxes:
        case kCustomBoxes: {
            const int i = cell_at(pane, grid_of(w->id), x, y);
            if (i < 0) return;
            if (w->id == kBasicBoxes) {
                // Stored before choose(), which repaints the panes, so that the frame is drawn
                // around the new box. The custom selection also names the slot that "Add to Custom
                // Colors" fills.
                d->basic_selected = i;
                d->choose(dialog, kBasicColors[std::size_t(i)]);
            } else {
                d->custom_selected = i;
                d->choose(dialog, d->custom[std::size_t(i)]);
            }
            return;
        }
        case kRainbow: {
            // While the mouse is captured the point may lie outside the pane; clamping lets a drag
            // past an edge keep following along it.
            const int px = std::clamp(x, pane.left, pane.right - 1), py = std::clamp(y, pane.top, pane.bottom - 1);
            const int hue = std::min(kHlsMax - 1, (px - pane.left) * kHlsMax / std::max(1, pane.width()));
            const int sat = kHlsMax - (py - pane.top) * kHlsMax / std::max(1, pane.height() - 1);
            // The luminosity is kept, so from black (lum 0) a pick moves the cross but the colour
            // stays black until the luminosity is raised.
            return d->choose(dialog, Hls{hue, std::clamp(sat, 0, kHlsMax), d->hls.lum});
        }
        case kLumScroll: {
            const Box bar = lum_bar(pane);
            // Just the height counts, so a press beside the bar, where the pointer is drawn, works
            // too.
            const int py = std::clamp(y, bar.top, bar.bottom - 1);
            const int lum = kHlsMax - (py - bar.top) * kHlsMax / std::max(1, bar.height() - 1);
            return d->choose(dialog, Hls{d->hls.hue, d->hls.sat, std::clamp(lum, 0, kHlsMax)});
        }
        case kCurrent:
            // A click on the Solid half takes the pure colour.
            if (x >= pane.left + pane.width() / 2) d->choose(dialog, solid_of(d->current));
            return;
        default: return;
    }
}

// Arrows move the selection through the boxes; elsewhere they step the hue, saturation or lum.
void ColorPane::key(Window* w, UINT vk) {
    ColorDialog* d = color_dialog_of(w);
    if (!d || !w->parent) return;
    if (w->id == kBasicBoxes || w->id == kCustomBoxes) {
        const Grid g = grid_of(w->id);
        const bool basic = w->id == kBasicBoxes;
        int i = std::max(basic ? d->basic_selected : d->custom_selected, 0);
        int col = i % g.columns, row = i / g.columns;
        switch (vk) {
            // Adding columns - 1 instead of subtracting 1 keeps the remainder from going negative.
            // Moves wrap within their row or column: right from box 7 leads to box 0, not 8.
            case VK_LEFT: col = (col + g.columns - 1) % g.columns; break;
            case VK_RIGHT: col = (col + 1) % g.columns; break;
            case VK_UP: row = (row + g.rows - 1) % g.rows; break;
            case VK_DOWN: row = (row + 1) % g.rows; break;
            // Space keeps the position and chooses that box's colour again, useful after the
            // fields or the spectrum have changed the colour.
            case VK_SPACE: break;
            default: return;
        }
        i = row * g.columns + col;
        if (basic) {
            d->basic_selected = i;
            d->choose(w->parent, kBasicColors[std::size_t(i)]);
        } else {
            d->custom_selected = i;
            d->choose(w->parent, d->custom[std::size_t(i)]);
        }
    }
}

LRESULT ColorPane::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    // Kept because setting the focus below can run other code that destroys the window; the
    // pointer is then looked up again from the handle.
    const HWND h = w->handle;
    switch (msg) {
        case WM_PAINT: paint_pane(w); return 0;
        // Reports the background as done, since the painting covers it and erasing first would
        // flicker.
        case WM_ERASEBKGND: return 1;
        // Without DLGC_WANTARROWS the dialog manager would use the arrow keys to move between
        // controls and key() would not get them.
        case WM_GETDLGCODE: return (w->id == kBasicBoxes || w->id == kCustomBoxes) ? DLGC_WANTARROWS : DLGC_STATIC;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: invalidate(w, nullptr, false); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The coordinates are signed: during capture a point 5 pixels left of the pane arrives
            // as 65531 unless it is cast to short. Adding the client origin gives the screen point
            // that pick() expects.
            const int x = w->client.left + short(LOWORD(lp)), y = w->client.top + short(HIWORD(lp));
            if (w->id == kBasicBoxes || w->id == kCustomBoxes) {
                set_focus(w);
                if (!(w = alive(h))) return 0;
            }
            tracking_ = w->id == kRainbow || w->id == kLumScroll;
            if (tracking_) User::get().capture = w;
            pick(w, x, y);
            return 0;
        }
        case WM_MOUSEMOVE:
            // The button is checked as well as the flag, so a move after a release that never
            // arrived picks nothing.
            if (tracking_ && (wp & MK_LBUTTON)) pick(w, w->client.left + short(LOWORD(lp)), w->client.top + short(HIWORD(lp)));
            return 0;
        case WM_LBUTTONUP:
            // The capture is given up only if this pane still holds it; another window may have
            // taken it meanwhile.
            if (tracking_ && User::get().capture == w) User::get().capture = nullptr;
            tracking_ = false;
            return 0;
        case WM_KEYDOWN: key(w, wp); return 0;
        default: return default_window_proc(w, msg, wp, lp);
    }
}

}  // namespace

LRESULT CALLBACK color_pane_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return control_proc<ColorPane>(hwnd, msg, wp, lp); }

void repaint_pane(Window* dialog, WORD id) {
    // A program's own template may lack a pane; then nothing happens.
    for (Window* c : dialog->children)
        if (c->id == id) return invalidate(c, nullptr, false);
}

}  // namespace win16::commdlg
