// Screen geometry shared by the display driver, GDI and USER: boxes and regions in pixels.
#pragma once

#include <algorithm>
#include <vector>

namespace win16 {

// A half-open box: left and top inside, right and bottom outside, as a Windows RECT.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr Box offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Box inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    constexpr Box intersect(const Box& o) const {
        Box r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return r.empty() ? Box{} : r;
    }
    constexpr bool operator==(const Box&) const = default;
};

// A set of pixels kept as non-overlapping boxes; enough for clip and update regions.
class Region {
public:
    Region() = default;
    explicit Region(const Box& box) { unite(box); }

    bool empty() const { return boxes_.empty(); }
    const std::vector<Box>& boxes() const { return boxes_; }
    Box bounds() const;
    bool contains(int x, int y) const;

    void clear() { boxes_.clear(); }
    void unite(const Box& box);
    void unite(const Region& other);
    void subtract(const Box& box);
    void subtract(const Region& other);
    void intersect(const Box& box);
    void intersect(const Region& other);
    void offset(int dx, int dy);

private:
    std::vector<Box> boxes_;
};

}  // namespace win16
