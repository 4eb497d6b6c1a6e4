/*
 * Checks the day cycle and the hero's field of view. AdvanceDayCycle steps RegDayPhase at most
 * once per game turn and records that turn in RegDayTurnSeen. It then sets the vision modifier,
 * darkness and clock sprite from the band the new phase falls in. UpdateFieldOfView marks the
 * cells around the hero as in sight, using a radius built from the hero's vision, equipment vision
 * and that modifier, cut at the map edges. It turns cells it no longer covers into seen cells, but
 * only inside the view.
 */
#include <gtest/gtest.h>

#include "rules/vision.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

TEST(AdvanceDayCycle, BandsAtTheirBorders) {
    const struct {
        int32_t from_phase, to_phase, modifier, darkness, clock;
    } cases[] = {
        {90, 1, -3, 50, 713}, {3, 4, -2, 25, 714},   {7, 8, -1, 10, 715},   {10, 11, 0, 0, 716},
        {48, 49, 0, 0, 716},  {49, 50, -1, 10, 717}, {53, 54, -2, 25, 718}, {57, 58, -3, 50, 719},
        {60, 61, -4, 70, 720}, {70, 71, -5, 100, 721}, {80, 81, -4, 70, 722}, {89, 90, -4, 70, 722},
    };
    // Each case starts one phase before a band border. Phase 90 wraps to 1, and phases 81 and 90
    // share a band.
    for (const auto& c : cases) {
        test::FreshGame();
        RegDayPhase() = c.from_phase;
        g_turn = 5;
        AdvanceDayCycle();
        EXPECT_EQ(RegDayPhase(), c.to_phase);
        EXPECT_EQ(RegVisionModifier(), c.modifier) << c.to_phase;
        EXPECT_EQ(RegDarkness(), c.darkness) << c.to_phase;
        EXPECT_EQ(RegClockSprite(), c.clock) << c.to_phase;
        EXPECT_EQ(RegDayTurnSeen(), 5);
    }
}

TEST(AdvanceDayCycle, OncePerTurnAndAVisionEffectLiftsTheModifier) {
    test::FreshGame();
    for (int i = 0; i < 5; ++i) AdvanceDayCycle();  // start-up: turn 0 already seen
    // Turn 0 counts as already seen, so the five calls leave the starting phase 10 and clock 713.
    // At turn 1, five calls advance the phase only once, to 11.
    EXPECT_EQ(RegDayPhase(), 10);
    EXPECT_EQ(RegClockSprite(), 713);
    g_turn = 1;
    for (int i = 0; i < 5; ++i) AdvanceDayCycle();
    EXPECT_EQ(RegDayPhase(), 11);
    RegDayPhase() = 74;
    g_turn = 2;
    // With bonus vision set, phase 75 keeps its band's darkness of 100 and clock 721, but the
    // modifier is 0 instead of -5.
    BonusVision() = 5;
    AdvanceDayCycle();
    EXPECT_EQ(RegVisionModifier(), 0);
    EXPECT_EQ(RegDarkness(), 100);
    EXPECT_EQ(RegClockSprite(), 721);
}

int CountInSight() {
    int n = 0;
    for (const auto& c : g_map) n += c.visibility == vis_in_sight;
    return n;
}

TEST(UpdateFieldOfView, RadiusFromVisionEquipmentAndTimeOfDay) {
    const struct {
        int32_t vision;
        uint8_t equip;
        int32_t modifier;
        int cells;  // (2r + 1) columns by (2r + 2) rows
    } cases[] = {{4, 0, -5, 1 * 2}, {3, 0, 0, 7 * 8}, {3, 2, -1, 9 * 10}, {5, 4, 0, 13 * 14}, {1, 0, -4, 1 * 2}};
    for (const auto& c : cases) {
        test::FreshGame(60, 40);
        g_objects[k_hero].vision = c.vision;
        g_hero_equip_vision = c.equip;
        RegVisionModifier() = c.modifier;
        UpdateFieldOfView();
        EXPECT_EQ(CountInSight(), c.cells) << c.vision << " " << int(c.equip) << " " << c.modifier;
    }
    test::FreshGame(60, 40);
    UpdateFieldOfView();
    const GameObject& h = g_objects[k_hero];
    // The default hero sees with radius 3, and the area reaches one row further below than above:
    // from y - 3 to y + 4.
    EXPECT_EQ(MapAt(h.x - 3, h.y - 3).visibility, vis_in_sight);
    EXPECT_EQ(MapAt(h.x + 3, h.y + 4).visibility, vis_in_sight);
    EXPECT_EQ(MapAt(h.x, h.y - 4).visibility, vis_unexplored);
    EXPECT_EQ(MapAt(h.x, h.y + 5).visibility, vis_unexplored);
}

TEST(UpdateFieldOfView, LeftCellsTurnSeenOnlyInsideTheView) {
    test::FreshGame(60, 40);
    UpdateFieldOfView();
    MapAt(0, 0).visibility = vis_in_sight;  // outside the view: kept
    // With radius 0, only the hero's cell and the one below it stay in sight.
    g_objects[k_hero].vision = 0;
    RegVisionModifier() = 0;
    UpdateFieldOfView();
    const GameObject& h = g_objects[k_hero];
    EXPECT_EQ(MapAt(h.x - 3, h.y - 3).visibility, vis_seen);
    EXPECT_EQ(MapAt(h.x, h.y + 1).visibility, vis_in_sight);
    EXPECT_EQ(MapAt(h.x, h.y + 2).visibility, vis_seen);
    // This cell was never in sight, so it stays unexplored instead of becoming seen.
    EXPECT_EQ(MapAt(h.x - 5, h.y).visibility, vis_unexplored);
    EXPECT_EQ(MapAt(0, 0).visibility, vis_in_sight);
}

TEST(UpdateFieldOfView, CutAtTheMapEdges) {
    const struct {
        int32_t x, y;
    } corners[] = {{0, 0}, {24, 16}, {0, 16}, {24, 0}};
    for (const auto& c : corners) {
        test::FreshGame(24, 16);
        MapAt(g_objects[k_hero].x, g_objects[k_hero].y) = MapCell{1};
        g_objects[k_hero].x = c.x;
        g_objects[k_hero].y = c.y;
        g_objects[k_hero].vision = 6;
        UpdateFieldOfView();
        const int cols = 7;
        // Radius 6 leaves 7 columns at either side edge. Rows run from y - 6 to y + 7, so the top
        // corners keep 8 rows and the bottom corners keep 7.
        const int rows = c.y == 0 ? 8 : 7;
        EXPECT_EQ(CountInSight(), cols * rows) << c.x << "," << c.y;
    }
}

}  // namespace
