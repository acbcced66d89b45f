/*
 * Checks that frameRest gives what is left of a 16 ms frame at 60 frames a second, and never less
 * than zero.
 */
#include <gtest/gtest.h>

#include "FrameLoop.h"

TEST(FrameLoop, RestFillsTheFrameUpTo16Milliseconds) {
    static_assert(FPS == 60 && frameDelay == 16, "60 frames a second, 16 ms each in whole milliseconds");
    const struct {
        int frameTime;
        int rest;
    } cases[] = {{0, 16}, {1, 15}, {15, 1}, {16, 0}, {17, 0}, {1000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(frameRest(c.frameTime), c.rest) << "a frame of " << c.frameTime << " ms";
}
