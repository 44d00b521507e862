// Rows of ellipses and rounded rectangles, arcs' sweeps and polygons' scan lines.
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace win16 {

RowSpan ellipse_row(const Box& b, int y) {
    if (b.empty() || y < b.top || y >= b.bottom) return {};
    const double ry = b.height() / 2.0, rx = b.width() / 2.0;
    // The height of the row's centre within the ellipse, scaled to run from -1 to 1. In a 4 by 4
    // box at the origin, row 0 gives -0.75, a half width of about 1.32 and the span [1, 3).
    const double dy = (y + 0.5 - (b.top + ry)) / ry;
    if (dy <= -1 || dy >= 1) return {};
    const double half = rx * std::sqrt(1 - dy * dy), cx = b.left + rx;
    return {int(std::lround(cx - half)), int(std::lround(cx + half))};
}

RowSpan round_rect_row(const Box& b, int ew, int eh, int y) {
    if (b.empty() || y < b.top || y >= b.bottom) return {};
    ew = std::clamp(ew, 0, b.width());
    eh = std::clamp(eh, 0, b.height());
    // A corner under 2 pixels either way has no half to round, so the row is straight.
    if (ew < 2 || eh < 2) return {b.left, b.right};
    const Box corner{b.left, b.top, b.left + ew, b.top + eh};
    int cy = -1;
    // Rows near the top or bottom are looked up in one whole ellipse at the top left. With top 0,
    // height 20 and eh 6, row 18 becomes its row 4.
    if (y < b.top + eh / 2) cy = y;
    else if (y >= b.bottom - eh / 2) cy = y - (b.height() - eh);
    if (cy < 0) return {b.left, b.right};
    const RowSpan c = ellipse_row(corner, cy);
    if (c.empty()) return {};
    // The right end mirrors the left inset: from 10 to 50 with c.x0 at 13, the row ends at 47.
    return {c.x0, b.right - (c.x0 - b.left)};
}

ArcSweep::ArcSweep(const Box& b, Point start, Point end)
    : cx_(b.left + b.width() / 2.0), cy_(b.top + b.height() / 2.0), rx_(b.width() / 2.0), ry_(b.height() / 2.0) {
    start_ = angle_of(start.x + 0.5, start.y + 0.5);
    const double e = angle_of(end.x + 0.5, end.y + 0.5);
    full_ = start == end || std::abs(e - start_) < 1e-12;
    // Adding two turns keeps the fmod operand positive. From a quarter turn to angle 0 the sweep
    // is three quarters of a turn.
    sweep_ = std::fmod(e - start_ + 4 * std::numbers::pi, 2 * std::numbers::pi);
}

double ArcSweep::angle_of(double x, double y) const {
    // Counter-clockwise on the screen, whose y runs down; scaled so that the radial through a
    // point meets the ellipse where the point's angle says.
    return std::atan2(-(y - cy_) / std::max(ry_, 0.5), (x - cx_) / std::max(rx_, 0.5));
}

bool ArcSweep::contains(double x, double y) const {
    if (full_) return true;
    const double a = std::fmod(angle_of(x, y) - start_ + 4 * std::numbers::pi, 2 * std::numbers::pi);
    return a <= sweep_;
}

Point ArcSweep::on_ellipse(double angle) const {
    // Radii are cut by half a pixel so that the floor stays in the box: for columns [0, 10), angle
    // 0 gives 9.5 and so column 9.
    const double x = cx_ + (rx_ - 0.5) * std::cos(angle), y = cy_ - (ry_ - 0.5) * std::sin(angle);
    return {int(std::floor(x)), int(std::floor(y))};
}

int ArcSweep::perimeter_step(double x, double y) const {
    const double a = std::fmod(angle_of(x, y) + 2 * std::numbers::pi, 2 * std::numbers::pi);
    // Ramanujan's approximation of the perimeter. On a circle of radius 10, a quarter turn gives
    // step 15.
    const double perimeter = std::numbers::pi * (3 * (rx_ + ry_) - std::sqrt((3 * rx_ + ry_) * (rx_ + 3 * ry_)));
    return int(a / (2 * std::numbers::pi) * perimeter);
}

void polygon_spans(const std::vector<std::vector<Point>>& polygons, int fill_mode, const Box& rows, SpanSet& out) {
    // Edges are stored with y0 above y1; dir keeps the original direction for the winding count.
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    int top = 1 << 30, bottom = -(1 << 30);
    for (const auto& poly : polygons) {
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Point a = poly[i], b = poly[(i + 1) % poly.size()];
            // A horizontal edge never crosses a row's centre line, and would divide by zero below.
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{double(a.x), double(a.y), double(b.x), double(b.y), 1}
                                      : Edge{double(b.x), double(b.y), double(a.x), double(a.y), -1});
            top = std::min({top, a.y, b.y});
            bottom = std::max({bottom, a.y, b.y});
        }
    }
    std::vector<std::pair<double, int>> crossings;
    for (int y = std::max(top, rows.top); y < std::min(bottom, rows.bottom); ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges)
            if (yc >= e.y0 && yc < e.y1) crossings.push_back({e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
        std::sort(crossings.begin(), crossings.end());
        // Pixels whose centres lie between crossings that enclose them.
        auto first_pixel = [](double x) { return int(std::ceil(x - 0.5)); };
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].second;
            // For two nested squares drawn the same way, WINDING counts 1, 2, 1 and fills
            // everything, while ALTERNATE leaves out the middle gap.
            const bool inside = fill_mode == WINDING ? winding != 0 : i % 2 == 0;
            if (inside) out.add(y, first_pixel(crossings[i].first), first_pixel(crossings[i + 1].first));
        }
    }
}

}  // namespace win16
