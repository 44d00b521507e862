// A program's own icons: LoadIcon's ICON resources, a group (RT_GROUP_ICON) that lists the images
// of one icon and the images themselves (RT_ICON), each a device-independent bitmap of twice the
// icon's height (the picture, then its AND mask), in 1, 4 or 8 bits a pixel. The image chosen is
// the one that suits the VGA display best: 32 by 32 in 16 colours, else the nearest.
#include "program_icons.h"

#include "kernel.h"
#include "resource_bitmap.h"
#include "resources.h"
#include "user.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace win16 {

namespace {

std::uint16_t word_at(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The palette colour nearest to an RGB colour, as the display driver maps a picture's colours.
Color nearest_vga(Color c) {
    Color best = vga::black;
    long best_distance = LONG_MAX;
    for (Color p : vga::palette) {
        long dr = long(red_of(c)) - long(red_of(p)), dg = long(green_of(c)) - long(green_of(p)),
             db = long(blue_of(c)) - long(blue_of(p));
        long d = dr * dr + dg * dg + db * db;
        if (d < best_distance) best = p, best_distance = d;
    }
    return best;
}

// The id of the group's image that suits the display best; 0 when the group is unreadable.
std::uint16_t best_image(const ResourceEntry& group) {
    if (group.size < 6) return 0;
    std::size_t count = word_at(group.data + 4);
    std::uint16_t best = 0;
    int best_score = INT_MAX;
    for (std::size_t i = 0; i < count && 6 + (i + 1) * 14 <= group.size; ++i) {
        const std::uint8_t* e = group.data + 6 + i * 14;
        int width = e[0] ? e[0] : 256, height = e[1] ? e[1] : 256, bits = word_at(e + 6);
        int score = std::abs(width - 32) + std::abs(height - 32) + (bits > 4 ? 8 : 4 - bits);
        if (score < best_score) best_score = score, best = word_at(e + 12);
    }
    return best;
}

// The icon an RT_ICON image draws; nullopt when its bitmap is not one that can be read.
std::optional<Icon> decode(const ResourceEntry& image) {
    std::optional<ResourceBitmap> b = read_masked_image({image.data, image.size});
    if (!b || b->width > 256 || b->height > 256) return std::nullopt;
    for (Color& c : b->pixels) c = nearest_vga(c);
    return Icon(b->width, b->height, std::move(b->pixels), std::move(b->mask));
}

}  // namespace

Icon* load_program_icon(HINSTANCE instance, const char* name) {
    Instance* inst = Kernel::get().find_instance(instance);
    if (!inst) return nullptr;
    const ResourceEntry* group = lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_GROUP_ICON), name);
    if (!group) return nullptr;
    // One icon for all the loads of a group, as its resource is loaded once.
    static std::map<const ResourceEntry*, HICON> loaded;
    User& u = User::get();
    if (auto it = loaded.find(group); it != loaded.end())
        if (Icon* icon = u.program_icons.find(it->second.value)) return icon;
    std::uint16_t id = best_image(*group);
    const ResourceEntry* image = id ? lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_ICON), MAKEINTRESOURCE(id)) : nullptr;
    std::optional<Icon> icon = image ? decode(*image) : std::nullopt;
    if (!icon) return nullptr;
    auto owned = std::make_unique<Icon>(std::move(*icon));
    Icon* p = owned.get();
    p->handle = HICON(u.program_icons.add(std::move(owned)));
    if (!p->handle) return nullptr;
    loaded[group] = p->handle;
    return p;
}

}  // namespace win16
