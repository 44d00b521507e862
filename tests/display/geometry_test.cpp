// Regions: the set algebra that clipping rests on, checked pixel by pixel against plain sets.
#include "drivers/display/geometry.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace win16 {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Right and bottom are excluded, so {0, 0, 2, 1} gives (0, 0) and (1, 0), and a box whose left
// equals its right gives an empty set.
Pixels pixels_of(const Box& b) {
    Pixels p;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) p.insert({x, y});
    return p;
}

// The region's pixels; fails when two of its boxes overlap.
Pixels pixels_of(const Region& r) {
    Pixels p;
    // Adds up the boxes' sizes one by one. A pixel lying in two boxes is counted twice but stored
    // once, so count would then exceed p.size().
    std::size_t count = 0;
    for (const Box& b : r.boxes()) {
        EXPECT_FALSE(b.empty());
        Pixels q = pixels_of(b);
        count += q.size();
        p.insert(q.begin(), q.end());
    }
    EXPECT_EQ(count, p.size()) << "boxes overlap";
    return p;
}

TEST(Box, HalfOpenAndIntersect) {
    const Box b{10, 20, 30, 40};
    EXPECT_TRUE(b.contains(10, 20));
    EXPECT_FALSE(b.contains(30, 20));
    EXPECT_FALSE(b.contains(10, 40));
    EXPECT_EQ(b.intersect({25, 35, 50, 50}), (Box{25, 35, 30, 40}));
    EXPECT_TRUE(b.intersect({30, 20, 40, 40}).empty());  // touching edges share no pixel
    EXPECT_EQ(b.inset(2, 3), (Box{12, 23, 28, 37}));
}

TEST(Region, OperationsMatchSetsOfPixels) {
    // The fixed seed repeats the same boxes on each run, so a failing round can be reproduced.
    std::mt19937 rng(7);
    auto random_box = [&] {
        // The small grid makes overlaps frequent. Two equal draws on an axis give a box without
        // pixels, so empty operands can turn up too.
        std::uniform_int_distribution<int> d(0, 24);
        int a = d(rng), b = d(rng), c = d(rng), e = d(rng);
        return Box{std::min(a, b), std::min(c, e), std::max(a, b), std::max(c, e)};
    };
    for (int round = 0; round < 200; ++round) {
        Region r, other;
        Pixels pr, po;
        for (int i = 0; i < 4; ++i) {
            Box a = random_box(), b = random_box();
            r.unite(a);
            other.unite(b);
            for (auto p : pixels_of(a)) pr.insert(p);
            for (auto p : pixels_of(b)) po.insert(p);
        }
        ASSERT_EQ(pixels_of(r), pr);
        const Box cut = random_box();
        const Pixels pc = pixels_of(cut);

        // Each operation works on a fresh copy, because r must still match pr for the next one.
        Region sub = r;
        sub.subtract(cut);
        Pixels expect;
        for (auto p : pr) if (!pc.count(p)) expect.insert(p);
        EXPECT_EQ(pixels_of(sub), expect);

        Region inter = r;
        inter.intersect(other);
        expect.clear();
        for (auto p : pr) if (po.count(p)) expect.insert(p);
        EXPECT_EQ(pixels_of(inter), expect);

        Region uni = r;
        uni.unite(other);
        expect = pr;
        expect.insert(po.begin(), po.end());
        EXPECT_EQ(pixels_of(uni), expect);

        Region minus = r;
        minus.subtract(other);
        expect.clear();
        for (auto p : pr) if (!po.count(p)) expect.insert(p);
        EXPECT_EQ(pixels_of(minus), expect);
    }
}

TEST(Region, BoundsContainsOffset) {
    Region r(Box{0, 0, 10, 10});
    r.unite(Box{20, 5, 25, 30});
    EXPECT_EQ(r.bounds(), (Box{0, 0, 25, 30}));
    r.offset(5, 1);
    EXPECT_TRUE(r.contains(5, 1));
    EXPECT_FALSE(r.contains(4, 1));
    // The second box has moved to {25, 6, 30, 31}, so (29, 30) is its last pixel.
    EXPECT_TRUE(r.contains(29, 30));
    // The bounds enclose the whole region, so subtracting them must leave nothing, and an empty
    // region must report the zero box.
    r.subtract(r.bounds());
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(r.bounds(), Box{});
}

}  // namespace
}  // namespace win16
