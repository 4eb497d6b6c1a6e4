/*
 * Tests the game screen against the recorded draws: view recentring, lifted map cells, worn items,
 * fog, creatures, the frame order and the move-cost overlay. MapViewTest gives a map exactly one
 * view in size with every cell in sight, so only the cells a test changes differ. Drawn matches
 * sprite, position and opacity exactly; -1 is the opacity of a plain draw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "screens/game_screen.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

bool Drawn(int64_t sprite, int x, int y, int opacity = -1) {
    const auto& d = script::current_draws();
    return std::any_of(d.begin(), d.end(), [&](const RecordedDraw& r) {
        return r.sprite == sprite && r.x == x && r.y == y && r.opacity == opacity;
    });
}

TEST(DrawGameScreen, RecentresTheViewOnTheHeroKeptInsideTheMap) {
    const struct {
        int32_t hero_x, hero_y;
        int64_t view_x, view_y;
    } cases[] = {{3, 2, 0, 0}, {40, 30, 28, 22}, {60, 39, 36, 23}, {12, 8, 0, 0}, {13, 9, 1, 1}, {55, 30, 36, 22}};
    for (const auto& c : cases) {
        test::FreshGame(60, 39);
        g_objects[k_hero].x = c.hero_x;
        g_objects[k_hero].y = c.hero_y;
        // Any earlier view position is replaced on each draw.
        g_view_x = g_view_y = 17;  // e.g. shifted by the arrow keys
        DrawGameScreen();
        EXPECT_EQ(g_view_x, c.view_x) << c.hero_x;
        EXPECT_EQ(g_view_y, c.view_y) << c.hero_y;
    }
}

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame(24, 16, 2);  // exactly one view; the hero at (12, 8), view at (0, 0)
        InitTextTables();
        for (auto& c : g_map) c.visibility = vis_in_sight;
        // Every sprite the frame uses exists, so the recorded sizes are real.
        for (int64_t n : {0, 2, 10, 17, 36, 40, 44, 67, 20, 560, 600, 610, 620, 630, 640}) spr_create(n, 32, 64, 8);
    }
};

TEST_F(MapViewTest, TerrainIsFlatWhileWhatStandsOnItIsLifted) {
    // Cell (3, 4) sits at (96, 128). The terrain stays there, while the feature and the darkness
    // layer move up by the lift, to y 108.
    MapAt(3, 4).terrain = 10;  // lift 10 * 4 / 2 = 20
    MapAt(3, 4).feature = 17;
    MapAt(5, 4).terrain = 0;
    DrawMapCells();
    EXPECT_TRUE(Drawn(10, 96, 128));
    EXPECT_TRUE(Drawn(17, 96, 108));
    EXPECT_TRUE(Drawn(44, 96, 108, 0));
    EXPECT_TRUE(Drawn(0, 160, 128));
    EXPECT_TRUE(Drawn(44, 160, 128, 0));
}

TEST_F(MapViewTest, TheHeroAndItsWornItemsAtTheirOffsets) {
    // The lift is 16 * 4 / 2 = 32, so the hero's y is 8 * 32 - 32 = 224.
    MapAt(12, 8).terrain = 16;  // lift 32
    const struct {
        int slot;
        int32_t type;
        int dx, dy;
    } worn[] = {{slot_body, 600, 0, 20}, {slot_legs, 610, 0, 28}, {slot_feet, 620, 0, 28},
                {slot_right_hand, 560, -21, 4}, {slot_head, 630, 0, 2}, {slot_shield, 640, 8, 20}};
    for (const auto& w : worn) {
        // The item mark equals the slot number, so each slot's item record has the same index.
        g_slots[w.slot].item = w.slot;
        g_objects[w.slot].type_id = w.type;
    }
    DrawMapCells();
    const int px = 12 * 32, py = 8 * 32 - 32;
    EXPECT_TRUE(Drawn(36, px, py));
    for (const auto& w : worn) {
        EXPECT_TRUE(Drawn(w.type, px + w.dx, py + w.dy)) << w.slot;
        EXPECT_EQ(spr_width(w.type), 32);
        EXPECT_EQ(spr_height(w.type), 32);  // set back after drawing at tile size
    }
    // Drawn in this order, over the hero.
    std::vector<int64_t> order;
    for (const auto& d : script::current_draws())
        if (d.sprite >= 560) order.push_back(d.sprite);
    // Filtering on sprites 560 and up keeps only the worn items, in the order they are drawn.
    EXPECT_EQ(order, (std::vector<int64_t>{600, 610, 620, 560, 630, 640}));
    // Drawn at the tile size 32 x 32.
    for (const auto& d : script::current_draws()) {
        if (d.sprite >= 560) {
            EXPECT_EQ(d.h, 32);
        }
    }
}

TEST_F(MapViewTest, FogByVisibilityAndDarkness) {
    // The loop calls SetUp again so that each darkness value starts from a fresh map.
    for (int darkness : {0, 100}) {
        SetUp();
        RegDarkness() = darkness;
        MapAt(1, 1).visibility = vis_seen;
        MapAt(2, 1).visibility = vis_unexplored;
        MapAt(2, 1).feature = 17;
        DrawMapCells();
        // The seen cell's fog gets opacity darkness / 2 + 170, that is 170 or 220. The darkness
        // layer's opacity equals the darkness. The 4 px is the lift of the fresh map's terrain.
        EXPECT_TRUE(Drawn(40, 32, 32 - 4, darkness / 2 + 170)) << darkness;
        EXPECT_TRUE(Drawn(44, 0, 0 - 4, darkness)) << darkness;
        // An unexplored cell shows plain opaque fog. Neither its terrain nor its feature is drawn.
        EXPECT_TRUE(Drawn(40, 64, 32 - 4)) << darkness;    // unexplored: opaque fog only
        EXPECT_FALSE(Drawn(2, 64, 32)) << darkness;
        EXPECT_FALSE(Drawn(17, 64, 32 - 4)) << darkness;
    }
}

TEST_F(MapViewTest, CreaturesOnSeenCellsShowOnlyWithTheSkill) {
    const struct {
        int64_t visibility;
        int32_t type;
        int64_t skill;
        bool shown;
    } cases[] = {{vis_seen, 67, 0, false}, {vis_seen, 67, 1, true}, {vis_in_sight, 67, 0, true},
                 {vis_seen, 20, 0, true}, {vis_unexplored, 20, 1, false}};
    for (const auto& c : cases) {
        SetUp();
        g_world_vars[wv_see_fogged_creatures] = c.skill;
        g_objects[200].type_id = c.type;
        g_objects[200].in_use = 1;
        MapAt(5, 5).object = 200;
        MapAt(5, 5).visibility = c.visibility;
        DrawMapCells();
        EXPECT_EQ(Drawn(c.type, 160, 160 - 4), c.shown) << c.visibility << " " << c.type << " " << c.skill;
    }
}

TEST_F(MapViewTest, FrameOrderAndTheTurnPhasePicture) {
    spr_create(724, 32, 32, 8);
    spr_create(725, 32, 32, 8);
    spr_create(1004, 1024, 220, 8);
    DrawGameScreen();
    // Each DrawGameScreen flips exactly once.
    ASSERT_EQ(script::flips(), 1);
    // The turn-phase picture is 724 in phase 0 and 725 in phase 1, always at (768, 512).
    EXPECT_TRUE(Drawn(724, 768, 512));
    g_turn_phase = 1;
    DrawGameScreen();
    EXPECT_TRUE(Drawn(725, 768, 512));
    // The map comes first, the log after the turn-phase picture.
    const auto& d = script::current_draws();
    auto index_of = [&](int64_t s) {
        return std::find_if(d.begin(), d.end(), [&](const RecordedDraw& r) { return r.sprite == s; }) - d.begin();
    };
    ASSERT_LT(index_of(1004), static_cast<ptrdiff_t>(d.size()));
    EXPECT_TRUE(Drawn(1004, 0, 544));
    EXPECT_LT(index_of(2), index_of(725));
    EXPECT_LT(index_of(725), index_of(1004));
}

TEST_F(MapViewTest, EachFrameSpawnsWhatCameIntoViewAndRebuildsTheStats) {
    MapAt(3, 3).feature = feature_tree;
    // Zeroed so the check below shows the frame rebuilt the allowance.
    g_hero_max_actions = 0;
    DrawGameScreen();
    const int64_t object = MapAt(3, 3).object;
    // The frame turns the tree feature into an object in the map-object range and clears the
    // feature.
    ASSERT_GE(object, k_map_objects_first);
    EXPECT_EQ(g_objects[static_cast<size_t>(object)].kind, kind_obstacle);
    EXPECT_EQ(MapAt(3, 3).feature, 0);
    EXPECT_EQ(g_hero_max_actions, 10.0f);  // the starting hero's allowance
}

}  // namespace

namespace {

TEST(MoveCostOverlay, CostsOrXAroundTheHeroAtTheFloatAnchor) {
    test::FreshGame(49, 39, 1);  // hero (24, 19), view (12, 11)
    InitTextTables();
    const int32_t hx = g_objects[k_hero].x, hy = g_objects[k_hero].y;
    MapAt(hx, hy - 1).terrain = 0;     // water: x
    // The cost is 3 + 11 = 14, so it is shown as two glyphs.
    MapAt(hx, hy + 1).terrain = 12;    // climb 11 from sand: 3 + 11 = 14, two cells
    g_objects[300].kind = kind_obstacle;
    MapAt(hx - 1, hy).object = 300;    // an object: x
    MapAt(12, 11).terrain = 4;         // the anchor's lift comes from the view's top-left cell: 8 px
    DrawMoveCostOverlay();
    // The anchor is the hero's cell on screen, raised by the lift: (12 * 32, 8 * 32 - 8) = (384,
    // 248).
    const int ax = (hx - 12) * 32, ay = (hy - 11) * 32 - 8;
    const struct {
        int x, y;
        std::vector<int64_t> glyphs;
    } expected[] = {{ax + 10, ay - 20, {1000 + 'x'}},
                    {ax + 10, ay + 64, {1000 + '1', 1000 + '4'}},
                    {ax - 20, ay + 32, {1000 + 'x'}},
                    {ax + 36, ay + 32, {1000 + '3'}}};
    std::vector<RecordedDraw> glyph_draws;
    for (const auto& d : script::current_draws())
        if (d.sprite < 3000) glyph_draws.push_back(d);
    size_t k = 0;
    for (const auto& e : expected)
        for (size_t i = 0; i < e.glyphs.size(); ++i, ++k) {
            ASSERT_LT(k, glyph_draws.size());
            EXPECT_EQ(glyph_draws[k].sprite, e.glyphs[i]);
            EXPECT_EQ(glyph_draws[k].x, e.x + 12 * static_cast<int>(i));
            EXPECT_EQ(glyph_draws[k].y, e.y);
            EXPECT_EQ(glyph_draws[k].opacity, 150);
        }
    // No glyph is drawn beyond the four expected neighbours.
    EXPECT_EQ(k, glyph_draws.size());
    // The right neighbour's values are left behind.
    EXPECT_EQ(g_target_terrain, 1);
    EXPECT_EQ(g_target_kind, 0);
    // A held item turns every empty neighbour into x.
    script::reset();
    // Marking the held record as an item is enough for every empty neighbour to show x.
    g_objects[k_held_record].kind = kind_item;
    DrawMoveCostOverlay();
    for (const auto& d : script::current_draws()) {
        if (d.sprite < 3000) {
            EXPECT_EQ(d.sprite, 1000 + 'x');
        }
    }
}

}  // namespace
