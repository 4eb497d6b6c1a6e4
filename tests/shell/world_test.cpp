/*
 * Checks the new-world set-up. It covers where PlaceHero puts the hero and the view, the hero
 * record it builds, the lairs it clears, the start values of the world tables and slots, and
 * ClearObject. Most tests start from test::FreshGame, which takes the map's largest x and y. The
 * lair test instead sizes the map and calls InitWorldTablesFirstHalf, InitWorldTablesSecondHalf
 * and PlaceHero itself, in that order.
 */
#include <gtest/gtest.h>

#include "shell/world.h"
#include "test_support.h"

namespace {

// The map's largest x and y index, then the expected hero tile and the expected view corner.
struct PlaceCase {
    int64_t max_x, max_y;
    int32_t hero_x, hero_y;
    int64_t view_x, view_y;
};

TEST(PlaceHero, StartsAtTheCentreWithTheViewKeptInsideTheMap) {
    // The hero goes to (max_x / 2, max_y / 2), and the view starts half a view earlier, never
    // below 0. For 99, 79: 49 - 12 = 37 and 39 - 8 = 31.
    const PlaceCase cases[] = {
        {99, 79, 49, 39, 37, 31},    // plain centring
        {30, 16, 15, 8, 3, 0},       // 15 - 12 = 3, below the 30 - 24 = 6 bound
        {24, 16, 12, 8, 0, 0},       // the smallest map the view fits
        {1023, 1023, 511, 511, 499, 503},
        {25, 40, 12, 20, 0, 12},     // 12 - 12 = 0 exactly
    };
    for (const auto& c : cases) {
        test::FreshGame(c.max_x, c.max_y);
        const GameObject& h = g_objects[k_hero];
        EXPECT_EQ(h.x, c.hero_x) << c.max_x;
        EXPECT_EQ(h.y, c.hero_y) << c.max_y;
        EXPECT_EQ(g_view_x, c.view_x) << c.max_x;
        EXPECT_EQ(g_view_y, c.view_y) << c.max_y;
        // The hero's tile holds type 36 as its actor and the hero's record number as its object.
        EXPECT_EQ(MapAt(h.x, h.y).actor, 36);
        EXPECT_EQ(MapAt(h.x, h.y).object, k_hero);
    }
}

TEST(PlaceHero, BuildsTheHeroRecord) {
    test::FreshGame();
    const GameObject& h = g_objects[k_hero];
    EXPECT_EQ(h.name, "Hero");
    EXPECT_EQ(h.index, 40);
    EXPECT_EQ(h.in_use, 1);
    EXPECT_EQ(h.kind, kind_hero);
    EXPECT_EQ(h.type_id, 36);
    EXPECT_EQ(h.life, 100);
    EXPECT_EQ(h.max_life, 100);
    EXPECT_EQ(h.min_defence, 0);  // level
    EXPECT_EQ(h.max_defence, 0);  // experience
    EXPECT_EQ(h.next_level_exp, 40);
    EXPECT_EQ(h.strength, 1);
    EXPECT_EQ(h.agility, 1);
    EXPECT_EQ(h.actions, 200);    // food
    EXPECT_EQ(h.max_food, 200);
    EXPECT_EQ(h.luck, 1);
    EXPECT_EQ(h.wisdom, 1);
    EXPECT_EQ(h.vision, 3);
    EXPECT_EQ(h.weight, 0);
    EXPECT_EQ(h.event_id, 0);
}

TEST(PlaceHero, ClearsLairsInTheFirstViewOnly) {
    test::GameDir dir;
    script::reset();
    ResizeMap(99, 79);
    // Terrain 1 on every tile gives PlaceHero a map with no other features than those set below.
    for (auto& c : g_map) c.terrain = 1;
    // The first view is columns 37-61, rows 31-47.
    MapAt(37, 31).feature = feature_monster_lair;
    // 61, 47 is cleared while 62, 47 and 50, 30 are not, so the cleared range covers the 25
    // columns 37 to 61 and the 17 rows 31 to 47.
    MapAt(61, 47).feature = feature_monster_lair;
    MapAt(62, 47).feature = feature_monster_lair;
    MapAt(50, 30).feature = feature_monster_lair;
    // Event spots are left alone, even inside the first view.
    MapAt(40, 40).feature = feature_event_spot;
    InitWorldTablesFirstHalf();
    InitWorldTablesSecondHalf();
    PlaceHero();
    EXPECT_EQ(MapAt(37, 31).feature, 0);
    EXPECT_EQ(MapAt(61, 47).feature, 0);
    EXPECT_EQ(MapAt(62, 47).feature, feature_monster_lair);
    EXPECT_EQ(MapAt(50, 30).feature, feature_monster_lair);
    EXPECT_EQ(MapAt(40, 40).feature, feature_event_spot);
}

TEST(WorldTables, StartValues) {
    test::FreshGame();
    EXPECT_EQ(g_zoom, 2);
    EXPECT_EQ(g_tile_w, 32);
    EXPECT_EQ(g_tile_h, 32);
    EXPECT_EQ(g_view_cols, 24);
    EXPECT_EQ(g_view_rows, 16);
    EXPECT_EQ(g_bag_page_sprite, 848);
    EXPECT_EQ(g_starve_divisor, 24);
    EXPECT_EQ(g_base_food_use, 1);
    EXPECT_EQ(g_rage_threshold, 15);
    EXPECT_EQ(g_rage_counter, 15);
    EXPECT_EQ(g_level_exp_step, 40);
    EXPECT_EQ(g_turn, 0);
    // Of world variables 0 to 40, only wv_search_cost starts nonzero, at 4.
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(g_world_vars[i], i == wv_search_cost ? 4 : 0) << i;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            int32_t expected = 0;
            if (r == 1 && c == 0) expected = 10;   // day phase
            if (r == 1 && c == 4) expected = 713;  // clock
            if (r == 4 && c == 1) expected = 1;    // craft recipe
            EXPECT_EQ(g_game_regs[r][c], expected) << r << "," << c;
        }
    // The first column of the skill grid holds icon ids for rows 1 to 7; row 0 is empty.
    const int64_t icons[8] = {0, 701, 707, 703, 704, 709, 710, 711};
    for (int r = 0; r <= 7; ++r) EXPECT_EQ(g_skill_grid[r][0], icons[r]) << r;
}

// InitWorldTablesFirstHalf copies g_map_event_spots into wv_events_left, so the count must be set
// before that call.
TEST(WorldTables, EventsLeftComesFromTheMapCount) {
    test::FreshGame();
    g_map_event_spots = 3;
    InitWorldTablesFirstHalf();
    EXPECT_EQ(g_world_vars[wv_events_left], 3);
}

// Slots 1 to 9 have kinds 501 to 509. Bag rows 10 to 34 and 41 to 44 have kind 510, rows 35 to 37
// have 511, rows 90 to 150 have 543, and the rest 0. Slots 10 to 19 already hold the records of
// the same number.
TEST(WorldTables, SlotKindsAndTheFirstBagItems) {
    test::FreshGame();
    for (int r = 0; r <= 150; ++r) {
        int32_t kind = 0, item = 0;
        if (r >= 1 && r <= 9) kind = 500 + r;
        if ((r >= 10 && r <= 34) || (r >= 41 && r <= 44)) kind = 510;
        if (r >= 35 && r <= 37) kind = 511;
        if (r >= 90) kind = 543;
        if (r >= 10 && r <= 19) item = r;
        EXPECT_EQ(g_slots[r].kind, kind) << r;
        EXPECT_EQ(g_slots[r].item, item) << r;
        EXPECT_EQ(g_slots[r].spare, 0) << r;
    }
}

// ClearObject zeroes the record but keeps map tiles and slots pointing at it, so those must be
// cleared separately.
TEST(ClearObject, EmptiesTheRecordAndLeavesSlotsAndMapAlone) {
    test::FreshGame();
    GameObject& o = g_objects[200];
    o.name = "Snake";
    o.index = 200;
    o.in_use = 1;
    o.kind = kind_creature;
    o.equip_slot = slot_body;
    o.type_id = 67;
    o.life = 10;
    o.turn_state = 2;
    o.x = 3;
    MapAt(3, 4).object = 200;
    g_slots[12].item = 12;
    ClearObject(200);
    EXPECT_EQ(o.name, "");
    EXPECT_EQ(o.index, 0);
    EXPECT_EQ(o.in_use, 0);
    EXPECT_EQ(o.kind, 0);
    EXPECT_EQ(o.equip_slot, 0);
    EXPECT_EQ(o.type_id, 0);
    EXPECT_EQ(o.life, 0);
    EXPECT_EQ(o.turn_state, 0);
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(MapAt(3, 4).object, 200);
    ClearObject(12);
    EXPECT_EQ(g_slots[12].item, 12);
    // Index 50000 is still inside g_objects and can be cleared like any other record.
    ClearObject(50000);  // the last record is a valid index
    EXPECT_EQ(g_objects[50000].in_use, 0);
}

}  // namespace
