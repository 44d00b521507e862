// A program's own cursors: LoadCursor's CURSOR resources, a group (RT_GROUP_CURSOR) listing the
// images of one cursor and the images themselves (RT_CURSOR): each its hot spot and a device-
// independent bitmap of twice its height, the picture and its AND mask. The display's cursor is
// black and white, so a coloured picture's light colours show white and its dark ones black.
#include "program_cursors.h"

#include "handle_table.h"
#include "kernel.h"
#include "resource_bitmap.h"
#include "resources.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <memory>

namespace win16 {

namespace {

std::uint16_t word_at(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Beside the program's icons (0x4006, 0x400E, ...), never one of them.
HandleTable<CursorPicture>& cursors() {
    static HandleTable<CursorPicture> table{0x4002, 0x7FFA, 8};
    return table;
}

// The id of the group's image nearest to the display's 32 by 32 in black and white; 0 when the
// group is unreadable.
std::uint16_t best_image(const ResourceEntry& group) {
    if (group.size < 6) return 0;
    const std::size_t count = word_at(group.data + 4);
    std::uint16_t best = 0;
    int best_score = INT_MAX;
    for (std::size_t i = 0; i < count && 6 + (i + 1) * 14 <= group.size; ++i) {
        const std::uint8_t* e = group.data + 6 + i * 14;  // width, height of both masks, planes, bits, size, id
        const int score = std::abs(word_at(e) - 32) + std::abs(word_at(e + 2) / 2 - 32) + (word_at(e + 6) == 1 ? 0 : 1);
        if (score < best_score) best_score = score, best = word_at(e + 12);
    }
    return best;
}

bool light(Color c) { return (red_of(c) * 30 + green_of(c) * 59 + blue_of(c) * 11) / 100 >= 128; }

}  // namespace

std::optional<CursorPicture> cursor_from_image(std::span<const std::uint8_t> image) {
    if (image.size() < 4) return std::nullopt;
    std::optional<ResourceBitmap> b = read_masked_image(image.subspan(4));
    if (!b) return std::nullopt;
    CursorPicture p;
    p.hot_x = std::min<int>(word_at(image.data()), 31);
    p.hot_y = std::min<int>(word_at(image.data() + 2), 31);
    p.and_mask.fill(0xFFFFFFFFu);  // beyond a smaller picture the screen shows through
    for (int y = 0; y < std::min(b->height, 32); ++y)
        for (int x = 0; x < std::min(b->width, 32); ++x) {
            const auto i = std::size_t(y * b->width + x);
            const std::uint32_t bit = 0x80000000u >> x;
            if (!b->mask[i]) p.and_mask[std::size_t(y)] &= ~bit;
            if (light(b->pixels[i])) p.xor_mask[std::size_t(y)] |= bit;
        }
    return p;
}

HCURSOR load_program_cursor(HINSTANCE instance, const char* name) {
    Instance* inst = Kernel::get().find_instance(instance);
    if (!inst) return {};
    const ResourceEntry* group = lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_GROUP_CURSOR), name);
    if (!group) return {};
    // One cursor for all the loads of a group, as its resource is loaded once.
    static std::map<const ResourceEntry*, HCURSOR> loaded;
    if (auto it = loaded.find(group); it != loaded.end() && cursors().find(it->second.value)) return it->second;
    const std::uint16_t id = best_image(*group);
    const ResourceEntry* image =
        id ? lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_CURSOR), MAKEINTRESOURCE(id)) : nullptr;
    std::optional<CursorPicture> picture = image ? cursor_from_image({image->data, image->size}) : std::nullopt;
    if (!picture) return {};
    const HCURSOR h = HCURSOR(cursors().add(std::make_unique<CursorPicture>(*picture)));
    if (h) loaded[group] = h;
    return h;
}

const CursorPicture* program_cursor_picture(HCURSOR h) { return cursors().find(h.value); }

}  // namespace win16
