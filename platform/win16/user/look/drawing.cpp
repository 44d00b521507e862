// The primitives shared by the painters of the look.
#include "user/look/drawing.h"

#include <algorithm>

namespace win16::look {

Box sane(Box b) {
    b.right = std::max(b.right, b.left);
    b.bottom = std::max(b.bottom, b.top);
    return b;
}

Region clip_to(const Region& clip, const Box& box) {
    Region r = clip;
    r.intersect(box);
    return r;
}

// The raised 3D edge of buttons: a 1-pixel highlight at top left, a 2-pixel shadow at bottom right.
// Pressed, only a 1-pixel shadow at top left remains.
void paint_bevel(Framebuffer& fb, const Region& clip, const Box& face, bool pressed) {
    fb.fill(face, scheme::button_face, clip);
    if (pressed) {
        fb.hline(face.left, face.right, face.top, scheme::button_shadow, clip);
        fb.vline(face.left, face.top, face.bottom, scheme::button_shadow, clip);
        return;
    }
    fb.hline(face.left, face.right - 1, face.top, scheme::button_highlight, clip);
    fb.vline(face.left, face.top, face.bottom - 1, scheme::button_highlight, clip);
    for (int i = 0; i < 2; ++i) {
        fb.hline(face.left + i + 1, face.right - i, face.bottom - 1 - i, scheme::button_shadow, clip);
        fb.vline(face.right - 1 - i, face.top + i + 1, face.bottom - i, scheme::button_shadow, clip);
    }
}

void triangle(Framebuffer& fb, const Region& clip, int cx, int top, int rows, bool up, Color color) {
    for (int r = 0; r < rows; ++r) {
        const int half = up ? r : rows - 1 - r;
        fb.hline(cx - half, cx + half + 1, top + r, color, clip);
    }
}

void side_triangle(Framebuffer& fb, const Region& clip, int left, int cy, int cols, bool leftward, Color color) {
    for (int c = 0; c < cols; ++c) {
        const int half = leftward ? c : cols - 1 - c;
        fb.vline(left + c, cy - half, cy + half + 1, color, clip);
    }
}

}  // namespace win16::look
