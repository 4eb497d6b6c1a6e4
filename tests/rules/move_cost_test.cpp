#include <gtest/gtest.h>

#include "rules/move_cost.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

constexpr int64_t k_road = feature_road_first;

struct StepCase {
    int64_t own_terrain, own_feature, target_terrain, target_feature;
    int64_t hero, creature;
};

// Own cell, target cell and what the hero and a creature pay for the step.
constexpr StepCase k_steps[] = {
    {1, 0, 1, 0, 3, 3},              // sand to sand
    {6, 0, 6, 0, 1, 1},
    {10, 0, 10, 0, 3, 3},
    {5, 0, 9, 0, 5, 5},              // climb of 4
    {9, 0, 5, 0, 3, 3},              // stepping down adds nothing
    {4, 0, 2, 0, 2, 2},
    {8, 0, 9, 0, 2, 2},              // band borders
    {12, 0, 13, 0, 4, 4},
    {13, 0, 13, 0, 4, 5},            // the one band where hero and creature differ
    {16, 0, 16, 0, 7, 5},
    {13, 0, 15, 0, 6, 7},
    {15, 0, 16, 0, 7, 6},
    {1, k_road, 1, 0, 1, 1},         // 3 - 2
    {2, k_road, 2, 0, 1, 1},         // 0, raised to 1
    {6, k_road, 6, 0, 1, 1},         // -1, raised to 1
    {14, k_road, 14, 0, 3, 3},
    {6, k_road, 10, 0, 3, 3},        // the road comes off after the climb
    {10, feature_road_last, 10, 0, 1, 1},
    {10, feature_road_first - 1, 10, 0, 3, 3},
    {10, feature_road_last + 1, 10, 0, 3, 3},
    {10, 0, 10, k_road, 3, 3},       // a road on the target changes nothing
    {0, 0, 3, 0, 3, 3},              // standing in water: only the climb
    {0, 0, 0, 0, 1, 1},
};

void SetCell(int64_t x, int64_t y, int64_t terrain, int64_t feature) {
    MapAt(x, y).terrain = terrain;
    MapAt(x, y).feature = feature;
}

TEST(MoveCost, HeroAndCreatureStepsOverTerrainAndRoads) {
    for (const StepCase& c : k_steps) {
        SCOPED_TRACE(testing::Message() << "own " << c.own_terrain << " feature " << c.own_feature << " -> "
                                        << c.target_terrain << " feature " << c.target_feature);
        test::FreshGame();
        const GameObject& hero = g_objects[k_hero];
        SetCell(hero.x, hero.y, c.own_terrain, c.own_feature);
        SetCell(hero.x + 1, hero.y, c.target_terrain, c.target_feature);

        g_target_terrain = c.target_terrain;
        EXPECT_EQ(ComputeMoveCost(0), c.hero);
        g_target_terrain = 0;
        ComputeMoveCostFor(c.target_terrain);
        EXPECT_EQ(g_cell_move_cost, c.hero);

        SetCell(5, 5, c.own_terrain, c.own_feature);
        SetCell(6, 5, c.target_terrain, c.target_feature);
        EXPECT_EQ(ComputeCreatureMoveCost(5, 5, 6, 5), c.creature);
    }
}

TEST(MoveCost, BaseCountsBeforeTheMinimum) {
    test::FreshGame();
    const GameObject& hero = g_objects[k_hero];
    SetCell(hero.x, hero.y, 6, 0);
    g_target_terrain = 6;
    EXPECT_EQ(ComputeMoveCost(2), 3);
    EXPECT_EQ(ComputeMoveCost(-5), 1);
    EXPECT_EQ(g_cell_move_cost, 0);  // only the overlay's procedure writes it
}

TEST(MoveCost, CellsOutsideTheMapCountAsWater) {
    test::FreshGame(49, 39, 1);
    // Cell (-1, 5) would alias (49, 4) in the grid; a height there must not leak into the cost.
    SetCell(49, 4, 16, k_road);
    SetCell(0, 5, 1, 0);
    EXPECT_EQ(ComputeCreatureMoveCost(0, 5, -1, 5), 3);
    SetCell(0, 5, 4, 0);
    EXPECT_EQ(ComputeCreatureMoveCost(-1, 5, 0, 5), 4);  // from water: the climb only, no road
}

}  // namespace
