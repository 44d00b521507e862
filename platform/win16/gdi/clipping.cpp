// The clip region of a device context: the program's region within the part of the window that
// can be seen.
#include "clipping.h"

namespace win16 {

int region_kind(const Region& r) {
    if (r.empty()) return NULLREGION;
    const Box b = r.bounds();
    long long area = 0;
    for (const Box& part : r.boxes()) area += static_cast<long long>(part.width()) * part.height();
    return area == static_cast<long long>(b.width()) * b.height() ? SIMPLEREGION : COMPLEXREGION;
}

Region device_clip(const DeviceContext& dc) {
    Region visible = dc.clip;
    visible.offset(-dc.origin_x, -dc.origin_y);
    if (dc.user_clip) visible.intersect(*dc.user_clip);
    return visible;
}

int select_clip(DeviceContext& dc, const Region* region) {
    if (region) dc.user_clip = *region;
    else dc.user_clip.reset();
    dc.update_clip();
    return region_kind(device_clip(dc));
}

}  // namespace win16
