// Regions as lists of disjoint boxes: small, exact, and fast for the few windows of a session.
#include "geometry.h"

namespace win16 {

Box Region::bounds() const {
    if (boxes_.empty()) return {};
    Box b = boxes_.front();
    for (const Box& r : boxes_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool Region::contains(int x, int y) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& b) { return b.contains(x, y); });
}

void Region::unite(const Box& box) {
    if (box.empty()) return;
    subtract(box);  // keeps the boxes disjoint
    boxes_.push_back(box);
}

void Region::unite(const Region& other) {
    for (const Box& b : other.boxes_) unite(b);
}

void Region::subtract(const Box& cut) {
    if (cut.empty()) return;
    std::vector<Box> kept;
    kept.reserve(boxes_.size() + 4);
    for (const Box& b : boxes_) {
        Box common = b.intersect(cut);
        if (common.empty()) {
            kept.push_back(b);
            continue;
        }
        // Up to four pieces of b lie outside the cut: above, below, left and right of it.
        if (b.top < common.top) kept.push_back({b.left, b.top, b.right, common.top});
        if (common.bottom < b.bottom) kept.push_back({b.left, common.bottom, b.right, b.bottom});
        if (b.left < common.left) kept.push_back({b.left, common.top, common.left, common.bottom});
        if (common.right < b.right) kept.push_back({common.right, common.top, b.right, common.bottom});
    }
    boxes_ = std::move(kept);
}

void Region::subtract(const Region& other) {
    for (const Box& b : other.boxes_) subtract(b);
}

void Region::intersect(const Box& box) {
    std::vector<Box> kept;
    for (const Box& b : boxes_) {
        Box common = b.intersect(box);
        if (!common.empty()) kept.push_back(common);
    }
    boxes_ = std::move(kept);
}

void Region::intersect(const Region& other) {
    Region result;
    for (const Box& b : boxes_) {
        for (const Box& o : other.boxes_) {
            Box common = b.intersect(o);
            if (!common.empty()) result.boxes_.push_back(common);  // disjoint, as both inputs are
        }
    }
    *this = std::move(result);
}

void Region::offset(int dx, int dy) {
    for (Box& b : boxes_) b = b.offset(dx, dy);
}

}  // namespace win16
