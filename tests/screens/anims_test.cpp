/*
 * Tests the animation table, where each row holds one animated sprite and row 0 is only a staging
 * row. Stage fills row 0 and SpawnAnimation copies it into the first free row from 1 upward. Frame
 * runs one game frame: advance, flip, draw. The tests check how long a default mark lives, how it
 * drifts by direction, that a full table of 36 rows drops a new mark, and that freed rows are
 * reused.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "screens/anims.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Column indexes into a row, in the order Stage fills them.
enum Col { active = 0, sprite, x, y, frame, duration, direction };

// Stages an active row at frame 0; a duration of 15 lets a mark be drawn 14 times.
void Stage(int64_t spr, int64_t px, int64_t py, int64_t dir, int64_t dur = 15) {
    g_anims[0] = {1, spr, px, py, 0, dur, dir};
    SpawnAnimation();
}

// One frame as the game plays it: advance, then draw into a fresh frame.
std::vector<RecordedDraw> Frame() {
    // Advancing before drawing means the 15th advance frees the row before its draw, so that frame
    // draws nothing.
    AdvanceAnims();
    scr_flip();
    DrawAnims();
    return script::current_draws();
}

TEST(Anims, MarkDriftsIsDrawnFourteenTimesAndEndsOnTheFifteenthAdvance) {
    test::FreshGame();
    Stage(flash_hit, 100, 200, dir_up);
    EXPECT_EQ(g_anims[1], g_anims[0]);
    const auto staged = g_anims[0];

    int drawn = 0;
    for (int advance = 1; advance <= 15; ++advance) {
        const auto draws = Frame();
        if (advance <= 14) {
            ASSERT_EQ(draws.size(), 1u) << advance;
            EXPECT_EQ(draws[0].sprite, flash_hit);
            EXPECT_EQ(draws[0].x, 100);
            // The mark rises one pixel per advance: the third advance draws it at y 197.
            EXPECT_EQ(draws[0].y, 200 - advance);
            EXPECT_EQ(draws[0].opacity, -1);
            ++drawn;
        } else {
            EXPECT_TRUE(draws.empty());
        }
    }
    EXPECT_EQ(drawn, 14);
    EXPECT_EQ(g_anims[1][active], 0);
    EXPECT_EQ(g_anims[1][frame], 15);
    // 200 - 15 = 185.
    EXPECT_EQ(g_anims[1][y], 185);  // the ending advance drifts too
    EXPECT_EQ(g_anims[0], staged);  // the staging row is neither advanced nor drawn
    Frame();
    EXPECT_EQ(g_anims[1][y], 185);  // a free row stays put
}

TEST(Anims, DriftByDirection) {
    const struct {
        int64_t dir, dx, dy;
    } cases[] = {{dir_up, 0, -1}, {dir_down, 0, 1}, {dir_left, -1, 0}, {dir_right, 1, 0}, {0, 0, 0}, {5, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        test::FreshGame();
        Stage(flash_dodge, 300, 300, c.dir);
        for (int i = 0; i < 15; ++i) AdvanceAnims();
        EXPECT_EQ(g_anims[1][x], 300 + 15 * c.dx);
        EXPECT_EQ(g_anims[1][y], 300 + 15 * c.dy);
        EXPECT_EQ(g_anims[1][active], 0);
    }
}

TEST(Anims, ThirtySevenMarksWithThirtySixRows) {
    test::FreshGame();
    for (int i = 1; i <= 36; ++i) Stage(flash_hit, i, 10 * i, dir_right);
    const auto before = g_anims;
    // All 36 rows are busy, so this mark is dropped and no row changes.
    Stage(flash_critical, 999, 999, dir_right);
    for (int r = 1; r <= 36; ++r) EXPECT_EQ(g_anims[r], before[r]) << r;

    scr_flip();
    DrawAnims();
    const auto& draws = script::current_draws();
    ASSERT_EQ(draws.size(), 36u);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(draws[i].y, 10 * (i + 1));  // rows in order, later on top

    // A freed row is the first free one again.
    g_anims[7][active] = 0;
    // Row 7 is taken and row 8 is left as it was.
    Stage(flash_critical, 999, 999, dir_right);
    EXPECT_EQ(g_anims[7][sprite], flash_critical);
    EXPECT_EQ(g_anims[8][sprite], flash_hit);
}

}  // namespace
