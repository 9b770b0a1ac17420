/*
 * Checks the two placement functions on plain rectangles, without making a window. Each test walks
 * a table of named cases, and the name is printed when a case fails. Rectangles are written x, y,
 * width, height, with y growing downwards.
 */
#include "help/sidewindow.h"

#include <gtest/gtest.h>

namespace varlenc {
namespace {

// An axis moves only by what hangs over: 301 + 877 = 1178 passes the right edge at 1024, so x
// becomes 1024 - 877 = 147 while y stays 77. On the second screen the right edge is 1920 + 1024 =
// 2944, which gives 2944 - 877 = 2067.
TEST(PlaceInside, MovesAWindowOnlyAsFarAsTheAreaNeeds) {
    const QRect available(0, 0, 1024, 600);
    const struct {
        const char* Name;
        QRect Frame;
        QRect Available;
        QPoint Placed;
    } cases[] = {
        {"fits", {301, 77, 600, 400}, available, {301, 77}},
        {"over the right edge", {301, 77, 877, 465}, available, {147, 77}},
        {"over the bottom edge", {100, 300, 400, 400}, available, {100, 200}},
        {"left of the area", {-50, -20, 400, 300}, available, {0, 0}},
        {"larger than the area", {301, 77, 1100, 700}, available, {0, 0}},
        {"a second screen", {2000, 77, 877, 465}, {1920, 0, 1024, 600}, {2000, 77}},
        {"off the second screen", {2500, 77, 877, 465}, {1920, 0, 1024, 600}, {2067, 77}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceInside(c.Frame, c.Available), c.Placed) << c.Name;
    }
}

TEST(PlaceBeside, BesideTheDrillElseInTheLargestFreePartNeverOverTheQuestionArea) {
    const QRect available(0, 0, 1000, 800);
    const struct {
        const char* Name;
        QSize Size;
        QRect Drill;
        QRect Placed;
    } cases[] = {
        // Free parts: right 500 x 800, left 100 x 800, under the question area 1000 x 500.
        {"right of the drill", {300, 200}, {100, 100, 400, 300}, {500, 100, 300, 200}},
        {"too wide for either side: under the question area",
         {600, 200},
         {100, 100, 400, 300},
         {100, 300, 600, 200}},
        {"nowhere whole: shrunk into the largest part",
         {900, 700},
         {100, 100, 400, 300},
         {100, 300, 900, 500}},
        {"larger than the screen", {2000, 2000}, {100, 100, 400, 300}, {0, 300, 1000, 500}},
        {"left of a drill at the right edge",
         {500, 300},
         {600, 100, 400, 300},
         {100, 100, 500, 300}},
        {"above a drill at the bottom", {900, 300}, {50, 450, 900, 350}, {50, 150, 900, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The question area: the drill's client area under its title and menu bars.
        const QRect question = c.Drill.adjusted(0, 20, 0, -100);
        const QRect placed = PlaceBeside(c.Size, c.Drill, question, available);
        EXPECT_EQ(placed, c.Placed);
        EXPECT_TRUE(available.contains(placed));
        // Touching edges do not intersect. For the drill at 100, 100 the question area covers rows
        // 120 to 299, so a window may start at 300, over the lowest 100 pixels of the drill.
        EXPECT_FALSE(placed.intersects(question));
    }
}

} // namespace
} // namespace varlenc
