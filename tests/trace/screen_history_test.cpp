// The page's snapshots as changed boxes: a snapshot holds exactly the pixels that changed however
// much was drawn, a box drawn again as it was is the same picture, and a screen that turns from
// palette indexes to colours between two snapshots keeps its boxes.
#include "screen_history.h"

#include "drivers/display/png_file.h"
#include "session_runner.h"

#include <gtest/gtest.h>

namespace {

using win16::Box;
using win16::Color;
using win16::Framebuffer;
using win16::ScreenHistory;
using win16::StoredSnapshot;

// The snapshot's picture, read back from its PNG.
Framebuffer picture(const StoredSnapshot& shot) {
    win16::test::ScratchFolder folder;
    folder.write("shot.png", shot.png);
    std::string error;
    std::optional<Framebuffer> fb = win16::read_png(folder / "shot.png", error);
    EXPECT_TRUE(fb) << error;
    return fb ? std::move(*fb) : Framebuffer(1, 1);
}

// The snapshot is the box given, every pixel in `color`.
void expect_box(const StoredSnapshot& shot, const Box& box, Color color) {
    EXPECT_FALSE(shot.key);
    EXPECT_EQ(shot.x, box.left);
    EXPECT_EQ(shot.y, box.top);
    Framebuffer fb = picture(shot);
    ASSERT_EQ(fb.width(), box.width());
    ASSERT_EQ(fb.height(), box.height());
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) ASSERT_EQ(fb.pixel(x, y), color) << x << "," << y;
}

TEST(ScreenHistory, EachSnapshotIsTheBoxThatChanged) {
    Framebuffer screen(100, 100);
    ScreenHistory history;
    ASSERT_EQ(history.take(screen), 0);
    EXPECT_TRUE(history.snapshots()[0].key);
    EXPECT_EQ(history.take(screen), 0) << "nothing drawn";
    screen.fill(screen.bounds(), win16::scheme::desktop, screen.everywhere());
    EXPECT_EQ(history.take(screen), 0) << "drawn, but as it was";

    const Color red = win16::vga::red, desktop = win16::scheme::desktop;
    struct Step {
        Box drawn;
        Color color;
        Box changed;
    };
    // A red box, the desktop again, the red box again (the same picture as before), then a red box
    // of as many pixels in another shape, and the screen redrawn with one pixel changed.
    const Step steps[] = {{{10, 20, 13, 22}, red, {10, 20, 13, 22}},
                          {{0, 0, 50, 50}, desktop, {10, 20, 13, 22}},
                          {{10, 20, 13, 22}, red, {10, 20, 13, 22}},
                          {{60, 60, 62, 63}, red, {60, 60, 62, 63}}};
    for (const Step& step : steps) {
        screen.fill(step.drawn, step.color, screen.everywhere());
        int index = history.take(screen);
        ASSERT_EQ(index, int(history.snapshots().size()) - 1);
        expect_box(history.snapshots().back(), step.changed, step.color);
    }
    EXPECT_EQ(history.snapshots()[3].png, history.snapshots()[1].png);
    screen.fill(screen.bounds(), desktop, screen.everywhere());
    screen.set_pixel(5, 70, red, screen.everywhere());
    history.take(screen);
    // The desktop over the two red boxes, and the new red pixel: the box around them all.
    EXPECT_EQ(history.snapshots().back().x, 5);
    EXPECT_EQ(history.snapshots().back().y, 20);
    EXPECT_EQ(picture(history.snapshots().back()).width(), 62 - 5);
}

TEST(ScreenHistory, AScreenTurnedToColoursKeepsItsBoxes) {
    Framebuffer screen(100, 100);
    ScreenHistory history;
    screen.fill({0, 0, 100, 10}, win16::vga::blue, screen.everywhere());
    history.take(screen);
    // 300 colours, more than a palette holds: the screen keeps colours from here on.
    for (int i = 0; i < 300; ++i) screen.set_pixel(i % 100, 40 + i / 100, Color(0x000100 * i + 0x10), screen.everywhere());
    ASSERT_FALSE(screen.indexed());
    history.take(screen);
    const StoredSnapshot& wide = history.snapshots().back();
    EXPECT_FALSE(wide.key);
    EXPECT_EQ(wide.y, 40);
    Framebuffer fb = picture(wide);
    EXPECT_EQ(fb.height(), 3);
    EXPECT_EQ(fb.pixel(7, 2), Color(0x000100 * 207 + 0x10));
    // The blue stripe as it was: only a new pixel in it changes.
    screen.fill({0, 0, 100, 10}, win16::vga::blue, screen.everywhere());
    screen.set_pixel(50, 5, win16::vga::white, screen.everywhere());
    history.take(screen);
    expect_box(history.snapshots().back(), {50, 5, 51, 6}, win16::vga::white);
}

}  // namespace
