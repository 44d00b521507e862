// Bitmaps, check-mark bitmaps and owner-drawn items of pop-up menus (see menu_pictures.h).
#include "menu_pictures.h"

#include "controls/far_send.h"
#include "device_context.h"
#include "look.h"
#include "user.h"


namespace win16 {

namespace {

// Sizes and paints the bitmaps of menu items, and exchanges the measuring and drawing messages
// with the owner of owner-drawn items. Bitmap handles go through bitmap_of, so one that is no
// bitmap gives no size and draws nothing. Measuring has to come before a pop-up is laid out, since
// the layout uses the stored sizes. The functions that message the owner take handles, because its
// answer may destroy the window or the menu.
const Bitmap* bitmap_of(HBITMAP h) {
    GdiObject* o = h ? Gdi::get().object_of(HGDIOBJ(h), GdiObject::Kind::Bitmap) : nullptr;
    return o ? o->bitmap.get() : nullptr;
}

Menu* menu_of(HMENU h) { return h ? User::get().menus.find(h.value) : nullptr; }

}  // namespace

std::optional<std::pair<int, int>> bitmap_size(HBITMAP h) {
    const Bitmap* b = bitmap_of(h);
    if (!b) return std::nullopt;
    return std::pair{b->width, b->height};
}

namespace {

// The colours of a bitmap's pixel values, as it shows in a menu item and highlighted there.
std::vector<Color> colours_of(const Bitmap& b, bool lit) {
    // Pixel value 0 takes the first colour, the text's, and 1 the second, the background's.
    if (b.mono) return {lit ? scheme::highlight_text : scheme::menu_text, lit ? scheme::highlight : scheme::menu};
    std::vector<Color> colours(16);
    // Lit, the palette is read backwards: value 0 shows entry 15, and value 3 entry 12.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = vga::palette[lit ? 15 - i : i];
    return colours;
}

}  // namespace

void draw_menu_bitmap(Framebuffer& fb, HBITMAP h, int x, int y, const Region& clip, bool lit) {
    const Bitmap* b = bitmap_of(h);
    if (!b) return;
    fb.draw_indexed(x, y, b->width, b->height, b->pixels.data(), b->width, colours_of(*b, lit), clip);
}

std::optional<look::MenuPicture> menu_picture(HBITMAP h) {
    const Bitmap* b = bitmap_of(h);
    if (!b) return std::nullopt;
    return look::MenuPicture{b->width, b->height, b->pixels, colours_of(*b, false), colours_of(*b, true)};
}

bool has_owner_items(const Menu& menu) {
    for (const MenuItem& i : menu.items)
        if (i.flags & MF_OWNERDRAW) return true;
    return false;
}

void measure_owner_items(HWND owner, HMENU menu) {
    for (std::size_t i = 0;; ++i) {
        // Looked up again after each message: the owner may change the menu while it answers.
        Menu* m = menu_of(menu);
        Window* w = User::get().window(owner);
        if (!m || !w || i >= m->items.size()) return;
        MenuItem& item = m->items[i];
        // owner_height is -1 until an answer is stored, so a measured item is not asked about
        // again.
        if (!(item.flags & MF_OWNERDRAW) || item.owner_height >= 0) continue;
        MEASUREITEMSTRUCT r{ODT_MENU, 0, item.id, 0, 0, item.data};
        send_record(w, WM_MEASUREITEM, 0, r);
        // `item` may dangle after the message, so menu, index and flag are checked afresh. Sizes
        // are capped to stay within a signed 16-bit value: 40000 becomes 32767.
        if ((m = menu_of(menu)) && i < m->items.size() && (m->items[i].flags & MF_OWNERDRAW))
            m->items[i].owner_width = int(std::min<UINT>(r.itemWidth, 0x7FFF)), m->items[i].owner_height = int(std::min<UINT>(r.itemHeight, 0x7FFF));
    }
}

void draw_item_pictures(Framebuffer& fb, const Region& clip, const MenuItem& item, const Box& box, bool lit) {
    if (item.flags & MF_BITMAP) draw_menu_bitmap(fb, item.bitmap, box.left + look::popup_check_margin, box.top, clip, lit);
    // The mark follows the check state; a null handle has no size, so nothing is drawn for it.
    const HBITMAP mark = item.flags & MF_CHECKED ? item.checked_mark : item.unchecked_mark;
    if (auto size = bitmap_size(mark)) {
        // In the margin on the item's left, in the middle of its height.
        const Region margin = look::clip_to(clip, {box.left, box.top, box.left + look::popup_check_margin, box.bottom});
        // A mark larger than the margin gets a negative offset and is cut evenly by the clip
        // region.
        const int x = box.left + (look::popup_check_margin - size->first) / 2, y = box.top + (box.height() - size->second) / 2;
        // On a bitmap item the mark keeps its normal colours even when the item is lit.
        draw_menu_bitmap(fb, mark, x, y, margin, lit && !(item.flags & MF_BITMAP));
    }
}

void draw_owner_item(HWND owner, HDC hdc, HMENU menu, std::size_t index, const Box& box, UINT action, bool lit) {
    Menu* m = menu_of(menu);
    Window* w = User::get().window(owner);
    if (!m || !w || index >= m->items.size()) return;
    const MenuItem& item = m->items[index];
    UINT state = (lit ? ODS_SELECTED : 0) | (item.flags & MF_CHECKED ? ODS_CHECKED : 0) |
                 (item.flags & MF_GRAYED ? ODS_GRAYED : 0) | (item.flags & MF_DISABLED ? ODS_DISABLED : 0);
    RECT r{std::int16_t(box.left), std::int16_t(box.top), std::int16_t(box.right), std::int16_t(box.bottom)};
    // A menu's records name the menu where a control's name its window.
    DRAWITEMSTRUCT d{ODT_MENU, 0, item.id, action, state, HWND(menu.value), hdc, r, item.data};
    // The record already holds copies of what it needs, so nothing is read from the item once the
    // owner has control.
    send_record(w, WM_DRAWITEM, 0, d);
}

}  // namespace win16
