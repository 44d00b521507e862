// GDI's figures drawn with the context's pen and brush: rectangles, rounded rectangles, ellipses
// and their arcs, chords and pies, polygons and polylines, in surface pixels.
#pragma once

#include "painter.h"
#include "shapes.h"

#include <optional>
#include <vector>

namespace win16 {

struct Figure {
    enum class Kind { Closed, Arc, Chord, Pie } kind = Kind::Closed;
    Box box;               // right and bottom outside, as the program gave them
    bool ellipse = false;  // else a rectangle, its corners rounded by corner_w by corner_h
    int corner_w = 0, corner_h = 0;
    std::optional<ArcSweep> sweep;  // arcs, chords and pies
};

void draw_figure(Painter& p, const Figure& f);
// Polygons filled with the brush (in the context's fill mode) and outlined, or one open polyline.
void draw_polygons(Painter& p, const std::vector<std::vector<Point>>& polygons);
void draw_polyline(Painter& p, const std::vector<Point>& points);

}  // namespace win16
