// The pixels of GDI's shapes, row by row, in surface pixels: a pixel belongs to a shape when its
// centre does, so that a shape in the box [left, right) x [top, bottom) stays inside it.
#pragma once

#include "mapping.h"
#include "painter.h"

#include <cmath>
#include <vector>

namespace win16 {

struct RowSpan {
    int x0 = 0, x1 = 0;  // [x0, x1); empty when x1 <= x0
    bool empty() const { return x1 <= x0; }
};

// The row y of the ellipse inscribed in the box, and of the box with corners rounded by an
// ellipse of ew by eh pixels.
RowSpan ellipse_row(const Box& b, int y);
RowSpan round_rect_row(const Box& b, int ew, int eh, int y);

// The part of an ellipse's box that an arc from the start to the end point covers, counter-
// clockwise on the screen; the whole turn when both radials are the same.
class ArcSweep {
public:
    ArcSweep(const Box& b, Point start, Point end);
    bool contains(double x, double y) const;  // a pixel centre
    // Where the radials from the centre through the start and end points meet the ellipse.
    Point start_point() const { return on_ellipse(start_); }
    Point end_point() const { return on_ellipse(start_ + sweep_); }
    Point point_at(double fraction) const { return on_ellipse(start_ + (full_ ? 2 * 3.14159265358979 : sweep_) * fraction); }
    Point centre() const { return {int(std::lround(cx_ - 0.5)), int(std::lround(cy_ - 0.5))}; }
    // How far round the ellipse a pixel is, in pixels of its perimeter (for dashes).
    int perimeter_step(double x, double y) const;

private:
    double angle_of(double x, double y) const;
    Point on_ellipse(double angle) const;
    double cx_, cy_, rx_, ry_, start_, sweep_;
    bool full_;
};

// The pixels inside polygons (ALTERNATE or WINDING), all of whose edges count together.
// Only the rows of `rows` are looked at.
void polygon_spans(const std::vector<std::vector<Point>>& polygons, int fill_mode, const Box& rows, SpanSet& out);

}  // namespace win16
