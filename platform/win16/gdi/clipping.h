// The program's clip region of a device context, shared by SelectClipRgn and SelectObject.
#pragma once

#include "device_context.h"

namespace win16 {

// NULLREGION, SIMPLEREGION or COMPLEXREGION for a region's boxes.
int region_kind(const Region& r);
// Makes a copy of the region (device units) the context's clip region, or removes it (null);
// the kind of the clip region that results.
int select_clip(DeviceContext& dc, const Region* region);
// The clip region in device units as it stands: the program's, or the whole visible part.
Region device_clip(const DeviceContext& dc);

}  // namespace win16
