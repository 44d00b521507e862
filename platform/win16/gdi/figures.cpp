// Figures as GDI draws them on the display: the interior with the brush, then the border with the
// pen, both through the context's ROP2. A border one pixel wide runs along the inside of the box
// (the right and bottom edges are outside it); a wider one is centred on that line, except with
// PS_INSIDEFRAME, which keeps it inside; with the null pen the interior is one pixel smaller on the
// right and bottom.
#include "figures.h"

namespace win16 {

namespace {

// Where the figure's border lies: its outer box, and the inner box it leaves for the interior.
struct Border {
    Box outer, inner;
    int width = 0;
};

Border border_of(const Box& box, const PenInk& pen) {
    if (pen.none()) return {{box.left, box.top, box.right - 1, box.bottom - 1}, {box.left, box.top, box.right - 1, box.bottom - 1}, 0};
    const int w = pen.width;
    const int grow = pen.style == PS_INSIDEFRAME ? 0 : (w - 1) / 2;
    const Box outer = box.inset(-grow, -grow);
    return {outer, outer.inset(w, w), w};
}

RowSpan row_of(const Figure& f, const Box& b, int shrink, int y) {
    if (f.ellipse) return ellipse_row(b, y);
    return round_rect_row(b, f.corner_w - 2 * shrink, f.corner_h - 2 * shrink, y);
}

// Whether the interior takes a pixel: a pie's sweep, a chord's side of its line.
class InteriorTest {
public:
    explicit InteriorTest(const Figure& f) : f_(f) {
        if (f.kind == Figure::Kind::Chord) {
            s_ = f.sweep->start_point();
            e_ = f.sweep->end_point();
            const Point m = f.sweep->point_at(0.5);
            side_ = cross(m.x + 0.5, m.y + 0.5) >= 0;
        }
    }
    bool all() const { return f_.kind == Figure::Kind::Closed; }
    bool operator()(int x, int y) const {
        switch (f_.kind) {
            case Figure::Kind::Pie: return f_.sweep->contains(x + 0.5, y + 0.5);
            case Figure::Kind::Chord: {
                const double c = cross(x + 0.5, y + 0.5);
                return c == 0 || (c > 0) == side_;
            }
            default: return true;
        }
    }

private:
    double cross(double x, double y) const {
        return double(e_.x - s_.x) * (y - (s_.y + 0.5)) - double(e_.y - s_.y) * (x - (s_.x + 0.5));
    }
    const Figure& f_;
    Point s_, e_;
    bool side_ = true;
};

// Runs of pixels from x0 to x1 that pass the test: f(x0, x1).
template <class Test, class F>
void runs(int y, int x0, int x1, const Test& test, F f) {
    int start = -1;
    for (int x = x0; x < x1; ++x) {
        const bool in = test(x, y);
        if (in && start < 0) start = x;
        if (!in && start >= 0) f(start, x), start = -1;
    }
    if (start >= 0) f(start, x1);
}

void draw_rectangle(Painter& p, const Box& box, PenInk& pen, const Ink& brush) {
    const Border b = border_of(box, pen);
    p.fill_box(b.inner, brush);
    if (pen.none() || b.outer.empty()) return;
    if (pen.styled()) {
        const Box& o = b.outer;
        const Point corners[] = {{o.left, o.top}, {o.right - 1, o.top}, {o.right - 1, o.bottom - 1}, {o.left, o.bottom - 1}};
        for (int i = 0; i < 4; ++i) p.line(corners[i], corners[(i + 1) % 4], pen);
        return;
    }
    const Box& o = b.outer;
    const int w = std::min({b.width, (o.width() + 1) / 2, (o.height() + 1) / 2});
    p.fill_box({o.left, o.top, o.right, o.top + w}, pen.ink);
    p.fill_box({o.left, o.bottom - w, o.right, o.bottom}, pen.ink);
    p.fill_box({o.left, o.top + w, o.left + w, o.bottom - w}, pen.ink);
    p.fill_box({o.right - w, o.top + w, o.right, o.bottom - w}, pen.ink);
}

}  // namespace

void draw_figure(Painter& p, const Figure& f) {
    PenInk pen = p.pen();
    Ink brush = p.brush();
    if (f.kind == Figure::Kind::Arc) brush.none = true;  // an arc is a border alone
    if (f.kind == Figure::Kind::Closed && !f.ellipse && (f.corner_w < 2 || f.corner_h < 2))
        return draw_rectangle(p, f.box, pen, brush);
    const Border b = border_of(f.box, pen);
    const InteriorTest inside(f);
    const bool arc_border = f.kind != Figure::Kind::Closed;
    // Only the rows that can be seen.
    const Box seen = p.clip().bounds().intersect(p.bounds());
    for (int y = std::max(b.outer.top, seen.top); y < std::min(b.outer.bottom, seen.bottom); ++y) {
        const RowSpan o = row_of(f, b.outer, 0, y);
        const RowSpan i = b.width ? row_of(f, b.inner, b.width, y) : o;
        if (!brush.none && !i.empty()) {
            if (inside.all()) p.fill_span(y, i.x0, i.x1, brush);
            else runs(y, i.x0, i.x1, inside, [&](int a, int c) { p.fill_span(y, a, c, brush); });
        }
        if (pen.none() || o.empty()) continue;
        // The border: the outer row less the inner one.
        const RowSpan left = i.empty() ? o : RowSpan{o.x0, i.x0};
        const RowSpan right = i.empty() ? RowSpan{} : RowSpan{i.x1, o.x1};
        for (const RowSpan& part : {left, right}) {
            if (part.empty()) continue;
            auto on_border = [&](int x, int yy) { return !arc_border || f.sweep->contains(x + 0.5, yy + 0.5); };
            if (!pen.styled()) {
                if (!arc_border) p.fill_span(y, part.x0, part.x1, pen.ink);
                else runs(y, part.x0, part.x1, on_border, [&](int a, int c) { p.fill_span(y, a, c, pen.ink); });
                continue;
            }
            // Dashes follow the perimeter: each pixel takes the pattern's step at its place round it.
            const ArcSweep round = f.sweep ? *f.sweep : ArcSweep(b.outer, {0, 0}, {0, 0});
            for (int x = part.x0; x < part.x1; ++x) {
                if (!on_border(x, y)) continue;
                const int step = round.perimeter_step(x + 0.5, y + 0.5);
                if (pen.dash_at(step)) p.put(x, y, pen.ink.value, p.dc().rop2);
                else if (pen.gap) p.put(x, y, *pen.gap, p.dc().rop2);
            }
        }
    }
    if (pen.none() || !f.sweep) return;
    const Point s = f.sweep->start_point(), e = f.sweep->end_point();
    if (f.kind == Figure::Kind::Pie) {
        const Point c = f.sweep->centre();
        p.line(c, s, pen);
        p.line(c, e, pen);
    } else if (f.kind == Figure::Kind::Chord) {
        p.line(s, e, pen);
    }
}

void draw_polygons(Painter& p, const std::vector<std::vector<Point>>& polygons) {
    const Ink brush = p.brush();
    if (!brush.none) {
        SpanSet inside;
        polygon_spans(polygons, p.dc().poly_fill_mode, p.clip().bounds().intersect(p.bounds()), inside);
        p.paint(inside, brush);
    }
    PenInk pen = p.pen();
    if (pen.none()) return;
    SpanSet wide;
    for (const auto& poly : polygons)
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Point a = poly[i], b = poly[(i + 1) % poly.size()];
            if (pen.width > 1) Painter::wide_line(a, b, pen.width, p.bounds(), wide);
            else p.line(a, b, pen);
        }
    p.paint(wide, pen.ink);
}

void draw_polyline(Painter& p, const std::vector<Point>& points) {
    PenInk pen = p.pen();
    if (pen.none()) return;
    SpanSet wide;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (pen.width > 1) Painter::wide_line(points[i], points[i + 1], pen.width, p.bounds(), wide);
        else p.line(points[i], points[i + 1], pen);
    }
    p.paint(wide, pen.ink);
}

}  // namespace win16
