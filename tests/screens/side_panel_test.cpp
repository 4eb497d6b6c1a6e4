/*
 * Tests the side panel: slot grid, quick slots, buttons and pictures, stats text, action pips,
 * effects bar, pointer, and the order of parts in the reduced panel and in the full game screen.
 * The helpers read the recorded draws of the current frame. Count and Drawn match a sprite at a
 * position regardless of opacity, TextAt rebuilds text from glyph sprites, and FirstIndex gives
 * draw order. SetUp empties the bag, creates every panel sprite and gives the hero 10 actions with
 * none spent, so each test only sets what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "screens/game_screen.h"
#include "screens/side_panel.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

int Count(int64_t sprite, int x, int y) {
    const auto& d = script::current_draws();
    return static_cast<int>(std::count_if(d.begin(), d.end(), [&](const RecordedDraw& r) {
        return r.sprite == sprite && r.x == x && r.y == y;
    }));
}
bool Drawn(int64_t sprite, int x, int y) { return Count(sprite, x, y) > 0; }
bool DrawnAnywhere(int64_t sprite) { return !script::draws_of(sprite).empty(); }

// The text whose first glyph cell is at (x, y), read from the recorded glyph draws 12 px apart.
std::string TextAt(int x, int y) {
    std::string text;
    // Glyph sprites are 1000 + character code. Reading stops at the first cell without one, so a
    // gap ends the text.
    for (int cx = x;; cx += 12) {
        const auto& d = script::current_draws();
        const auto g = std::find_if(d.begin(), d.end(), [&](const RecordedDraw& r) {
            return r.x == cx && r.y == y && r.sprite > 1000 && r.sprite < 1127;
        });
        if (g == d.end()) return text;
        text += static_cast<char>(g->sprite - 1000);
    }
}

// Index of the first draw of the sprite in the frame, or -1.
long FirstIndex(int64_t sprite) {
    const auto& d = script::current_draws();
    const auto it = std::find_if(d.begin(), d.end(), [&](const RecordedDraw& r) { return r.sprite == sprite; });
    // -1 marks an absent sprite; the order tests assert presence before comparing.
    return it == d.end() ? -1 : static_cast<long>(it - d.begin());
}

// Queues a scripted frame carrying the pointer position. kbd_poll then reads it, so the drawing
// code sees the pointer there.
void PointerAt(int x, int y) {
    ScriptFrame f;
    f.mouse_x = x;
    f.mouse_y = y;
    script::push_frame(f);
    kbd_poll();
}

// An item record in slot row n, named by the row's mark as the inventory keeps it.
void PutItem(int n, int32_t type, int32_t item_class, int32_t condition = 100) {
    // The record index, the slot's item mark and the row number are all n. The condition is kept
    // in life.
    GameObject& o = g_objects[static_cast<size_t>(n)];
    o.in_use = 1;
    o.index = n;
    o.kind = kind_item;
    o.type_id = type;
    o.item_class = item_class;
    o.life = condition;
    g_slots[static_cast<size_t>(n)].item = n;
}

class SidePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame();
        InitTextTables();
        for (int r = 1; r <= 150; ++r) g_slots[static_cast<size_t>(r)].item = 0;  // an empty bag
        for (int64_t n = 501; n <= 860; ++n) spr_create(n, 32, 32, 8);
        // The portal fragments are drawn at 64 x 64, like their pictures.
        for (int64_t n = 825; n <= 829; ++n) spr_zoom(n, 64, 64);
        spr_create(1004, 1024, 220, 8);
        g_hero_max_actions = 10;
        g_hero_actions_spent = 0;
    }
};

TEST_F(SidePanelTest, SlotBackgroundsAtTheirGridCellsWithFrameAndItems) {
    PutItem(5, 600, class_armour);
    PutItem(12, 650, class_material);
    PutItem(36, 660, class_material);
    // Marks outside the object table, slots 20 and 21 at (800, 416) and (832, 416), must draw only
    // their backgrounds.
    g_slots[20].item = 60000;  // a mark outside the table names nothing
    g_slots[21].item = -3;
    // The kind of slot 0 names the slot under the pointer, so slot 12 gets the frame.
    g_slots[0].kind = 12;      // under the pointer
    DrawSidePanel();
    const struct {
        int slot, x, y;
    } cells[] = {{1, 800, 256},  {3, 864, 256},  {4, 800, 288},  {6, 864, 288},  {7, 800, 320},
                 {9, 864, 320},  {10, 800, 352}, {14, 928, 352}, {15, 800, 384}, {22, 864, 416},
                 {34, 928, 480}, {35, 800, 512}, {37, 864, 512}};
    // Each slot's background sprite is read from its kind.
    for (const auto& c : cells) EXPECT_TRUE(Drawn(g_slots[static_cast<size_t>(c.slot)].kind, c.x, c.y)) << c.slot;
    // Every slot once: nine equipment backgrounds, 25 bag and three workbench cells.
    for (int64_t k = 501; k <= 509; ++k) EXPECT_EQ(script::draws_of(k).size(), 1u) << k;
    EXPECT_EQ(script::draws_of(510).size(), 25u);
    EXPECT_EQ(script::draws_of(511).size(), 3u);
    EXPECT_TRUE(Drawn(600, 832, 288));
    EXPECT_TRUE(Drawn(650, 864, 352));
    EXPECT_TRUE(Drawn(660, 832, 512));
    EXPECT_EQ(script::draws_of(512).size(), 1u);
    EXPECT_TRUE(Drawn(512, 864, 352));
    // The frame lies over the background and under the item.
    const auto& d = script::current_draws();
    auto at = [&](int64_t s) {
        return std::find_if(d.begin(), d.end(), [&](const RecordedDraw& r) {
                   return r.sprite == s && r.x == 864 && r.y == 352;
               }) - d.begin();
    };
    // Background, then frame, then item.
    EXPECT_LT(at(510), at(512));
    EXPECT_LT(at(512), at(650));
    // The broken marks draw only their backgrounds.
    for (const auto& r : d) {
        if ((r.x == 800 || r.x == 832) && r.y == 416) {
            EXPECT_EQ(r.sprite, 510);
        }
    }
}

TEST_F(SidePanelTest, UseButtonOnlyForAConsumableInTheRightHand) {
    const struct {
        int slot;
        int32_t item_class;
        bool shown;
    } cases[] = {{1, class_consumable, true}, {1, class_weapon, false}, {2, class_consumable, false}};
    for (const auto& c : cases) {
        SetUp();
        PutItem(c.slot, 620, c.item_class);
        DrawSidePanel();
        EXPECT_EQ(Drawn(516, 896, 256), c.shown) << c.slot << " " << c.item_class;
    }
}

TEST_F(SidePanelTest, ConditionBadgesOnGridQuickSlotsAndPocket) {
    const struct {
        int64_t skill;
        int32_t item_class, condition;
        int64_t badge;  // 0: none
    } cases[] = {{1, class_weapon, 50, 813},   {1, class_weapon, 51, 814},  {1, class_tool, 150, 815},
                 {1, class_armour, 151, 816},  {1, class_armour, 199, 816}, {1, class_weapon, 200, 817},
                 {1, class_tool, -20, 813},    {1, class_material, 50, 0},  {1, class_consumable, 50, 0},
                 {0, class_weapon, 50, 0}};
    for (const auto& c : cases) {
        SetUp();
        g_world_vars[wv_show_condition] = c.skill;
        g_objects[k_hero].min_defence = 10;  // the pocket is shown
        // One item each in bag slot 11, quick slot 42 and the pocket, slot 50.
        PutItem(11, 560, c.item_class, c.condition);
        PutItem(42, 561, c.item_class, c.condition);
        PutItem(50, 562, c.item_class, c.condition);
        const std::string label = std::to_string(c.item_class) + "/" + std::to_string(c.condition);
        DrawSidePanel();
        std::vector<RecordedDraw> badges;
        for (int64_t b = 813; b <= 817; ++b)
            for (const auto& r : script::draws_of(b)) badges.push_back(r);
        if (c.badge == 0) {
            EXPECT_TRUE(badges.empty()) << label;
            continue;
        }
        EXPECT_EQ(badges.size(), 3u) << label;
        EXPECT_TRUE(Drawn(c.badge, 832, 352)) << label;
        EXPECT_TRUE(Drawn(c.badge, 992, 288)) << label;
        EXPECT_TRUE(Drawn(c.badge, 976, 416)) << label;
        // The reduced panel keeps the quick slot's and the pocket's badges, not the grid's.
        scr_clear(0);
        DrawReducedSidePanel();
        EXPECT_FALSE(Drawn(c.badge, 832, 352)) << label;
        EXPECT_TRUE(Drawn(c.badge, 992, 288)) << label;
        EXPECT_TRUE(Drawn(c.badge, 976, 416)) << label;
    }
}

TEST_F(SidePanelTest, QuickSlotsWithSwapButtonsFrameAndItems) {
    PutItem(43, 560, class_weapon);
    g_slots[0].kind = 44;
    DrawSidePanel();
    for (int k = 41; k <= 44; ++k) {
        // Quick slots 41-44 run from y 256 to 352. Each has its swap button, 526, one cell to the
        // left.
        const int y = 32 * (k - 33);
        EXPECT_TRUE(Drawn(525, 992, y)) << k;
        EXPECT_TRUE(Drawn(526, 960, y)) << k;
    }
    // Slot 43 is at y = 32 * (43 - 33) = 320.
    EXPECT_TRUE(Drawn(560, 992, 320));
    EXPECT_TRUE(Drawn(512, 992, 352));
    EXPECT_EQ(script::draws_of(512).size(), 1u);
}

TEST_F(SidePanelTest, ButtonsAndPicturesFollowTheGameState) {
    const struct {
        const char* what;
        void (*set)();
        int64_t sprite;
        int x, y;
        bool shown;
    } cases[] = {
        {"search with exactly the cost left", [] { g_hero_actions_spent = 6; }, 760, 960, 512, true},
        {"search short of the cost", [] { g_hero_actions_spent = 6.5f; }, 760, 960, 512, false},
        {"cheaper search", [] { g_hero_actions_spent = 8; g_world_vars[wv_search_cost] = 2; }, 760, 960, 512, true},
        {"almanac", [] {}, 727, 960, 480, true},
        {"unlock while free", [] {}, 524, 928, 512, false},
        {"unlock while locked", [] { g_controls_locked = 1; }, 524, 928, 512, true},
        {"rage while counting", [] { g_rage_counter = 1; }, 723, 928, 256, false},
        {"rage ready", [] { g_rage_counter = 0; }, 723, 928, 256, true},
        {"pocket at level 9", [] { g_objects[k_hero].min_defence = 9; }, 557, 976, 416, false},
        {"pocket at level 10", [] { g_objects[k_hero].min_defence = 10; }, 557, 976, 416, true},
        {"pocket item below level 10", [] { g_objects[k_hero].min_defence = 9; PutItem(50, 640, class_material); },
         640, 976, 416, false},
        {"pocket item", [] { g_objects[k_hero].min_defence = 12; PutItem(50, 640, class_material); }, 640, 976,
         416, true},
        {"craft button", [] {}, 513, 896, 512, true},
        {"recipe while nothing matches", [] { RegCraftRecipe() = 690; }, 690, 896, 512, false},
        {"matched recipe", [] { RegCraftReady() = 1; RegCraftRecipe() = 690; }, 690, 896, 512, true},
        {"first bag page", [] {}, 848, 960, 384, true},
        {"second bag page", [] { g_bag_page_sprite = 849; }, 849, 960, 384, true},
        {"no fragments", [] {}, 825, 896, 288, true},
        {"four fragments", [] { g_world_vars[wv_portal_fragments] = 4; }, 829, 896, 288, true},
        {"two fragments", [] { g_world_vars[wv_portal_fragments] = 2; }, 827, 896, 288, true},
        {"night clock", [] { RegClockSprite() = 720; }, 720, 800, 220, true},
    };
    for (const auto& c : cases) {
        // SetUp runs again for each case, so no case sees another's state.
        SetUp();
        c.set();
        DrawSidePanel();
        EXPECT_EQ(Drawn(c.sprite, c.x, c.y), c.shown) << c.what;
    }
}

TEST_F(SidePanelTest, StatIconsStandBeforeTheirNumbers) {
    const struct {
        int64_t sprite;
        int x, y;
    } icons[] = {{702, 848, 0},   {701, 800, 32},  {707, 896, 32},  {709, 800, 64},
                 {710, 880, 64},  {711, 960, 64},  {703, 800, 96},  {704, 896, 96},
                 {705, 800, 128}, {706, 800, 160}, {708, 800, 192}, {712, 880, 192}};
    DrawSidePanel();
    for (const auto& i : icons) EXPECT_TRUE(Drawn(i.sprite, i.x, i.y)) << i.sprite;
    EXPECT_TRUE(Drawn(713, 800, 220));
}

TEST_F(SidePanelTest, StatsBlockShowsTheHerosNumbersRebuiltFirst) {
    GameObject& hero = g_objects[k_hero];
    hero.min_defence = 3;         // level
    hero.max_defence = 25;        // experience
    hero.next_level_exp = 120;
    hero.actions = 150;           // food
    hero.wisdom = 4;
    hero.luck = 6;
    PutItem(2, 630, class_armour);
    g_objects[2].vision = 2;      // a helmet that widens the view
    PutItem(1, 560, class_weapon);
    g_objects[1].min_damage = 3;
    g_objects[1].max_damage = 7;
    g_turn = 1234;
    g_hero_actions_spent = 1;
    // The stale value shows the block rebuilds the hero's numbers before showing them; life comes
    // out 100.
    g_hero_life = -5;             // stale: the block rebuilds before it shows
    DrawStatsBlock();
    const struct {
        int x, y;
        const char* text;
    } expected[] = {
        {806, 6, "3"},    {886, 6, "95"},        {838, 38, "100"},  {934, 38, "150"}, {838, 70, "4"},
        {918, 70, "6"},   {998, 70, "5"},        {838, 102, "1"},  {934, 102, "1"},  {838, 134, "4 - 10"},
        {838, 166, "1 - 2"}, {838, 198, "9"},    {918, 198, "0.00"}, {838, 226, "1234"},
    };
    for (const auto& e : expected) EXPECT_EQ(TextAt(e.x, e.y), e.text) << e.x << "," << e.y;
    EXPECT_EQ(g_hero_life, 100);
    // Default colour, no markup: every glyph has the colour cell "0".
    for (const auto& r : script::current_draws()) {
        if (r.sprite >= 3000) {
            // With no markup, every glyph sits on colour cell 3048, colour 0.
            EXPECT_EQ(r.sprite, 3048);
        }
    }
}

TEST_F(SidePanelTest, ActionsLeftRoundHalvesToEvenInNumberAndPips) {
    const struct {
        float spent;
        const char* text;
        int pips;
    } cases[] = {{6.6f, "3", 3}, {6.5f, "4", 4}, {7.5f, "2", 2}, {9.5f, "0", 0}, {0.0f, "10", 10}};
    for (const auto& c : cases) {
        SetUp();
        g_hero_actions_spent = c.spent;
        DrawStatsBlock();  // rebuilds the allowance: 10 for the fresh hero
        ASSERT_EQ(g_hero_max_actions, 10.0f);
        DrawDetailsBar();
        EXPECT_EQ(TextAt(838, 198), c.text) << c.spent;
        const auto pips = script::draws_of(726);
        ASSERT_EQ(static_cast<int>(pips.size()), c.pips) << c.spent;
        for (int l = 1; l <= c.pips; ++l) {
            EXPECT_EQ(pips[static_cast<size_t>(l - 1)].x, 16 * l);
            EXPECT_EQ(pips[static_cast<size_t>(l - 1)].y, 512);
        }
    }
}

TEST_F(SidePanelTest, CarriedWeightWithTwoDecimals) {
    const struct {
        int32_t hundredths;
        const char* text;
    } cases[] = {{1250, "12.50"}, {5, "0.05"}, {1234, "12.34"}, {0, "0.00"}};
    for (const auto& c : cases) {
        SetUp();
        PutItem(15, 650, class_material);
        g_objects[15].weight = c.hundredths;
        DrawStatsBlock();
        EXPECT_EQ(TextAt(918, 198), c.text) << c.hundredths;
    }
}

TEST_F(SidePanelTest, EffectsBarPlacesRowsByNumberWithIconAndTurns) {
    const struct {
        int row;
        int32_t kind, amount, turns;
        int x;
        int64_t icon, turns_picture;
    } effects[] = {{0, effect_life, 5, 12, 0, 781, 810},      {2, effect_life, -3, 1, 43, 782, 801},
                   {3, effect_experience, 0, 10, 64, 787, 810}, {5, effect_luck, -1, 9, 107, 793, 809},
                   {6, effect_weight, 4, 2, 128, 794, 802},   {36, effect_action, 0, 3, 768, 797, 803}};
    for (const auto& e : effects) g_active_effects[static_cast<size_t>(e.row)] = {e.kind, e.amount, e.turns};
    DrawDetailsBar();
    for (const auto& e : effects) {
        EXPECT_TRUE(Drawn(e.icon, e.x, 0)) << e.row;
        EXPECT_TRUE(Drawn(e.turns_picture, e.x, 35)) << e.row;
    }
    // The free row 1 leaves its place empty.
    for (const auto& r : script::current_draws()) EXPECT_NE(r.x, 21) << r.sprite;
}

TEST_F(SidePanelTest, PointerShowsTheHeldItemOnlyOnTheGameScreen) {
    PointerAt(500, 300);
    DrawPointer();
    // With nothing held, the plain pointer 514 is drawn at the pointer position.
    EXPECT_TRUE(Drawn(514, 500, 300));
    EXPECT_FALSE(DrawnAnywhere(515));

    PutItem(0, 560, class_weapon);
    g_slots[0].item = 0;
    scr_clear(0);
    PointerAt(510, 320);
    DrawPointer();
    EXPECT_FALSE(DrawnAnywhere(514));
    ASSERT_EQ(script::current_draws().size(), 2u);
    EXPECT_EQ(script::current_draws()[0].sprite, 515);
    // The held pointer 515 is drawn first, then the held item over it.
    EXPECT_EQ(script::current_draws()[1].sprite, 560);
    EXPECT_TRUE(Drawn(560, 510, 320));

    scr_clear(0);
    PointerAt(510, 320);
    // The reduced panel draws the plain pointer even while an item is held.
    DrawReducedSidePanel();
    EXPECT_TRUE(Drawn(514, 510, 320));
    EXPECT_FALSE(DrawnAnywhere(515));
    EXPECT_FALSE(Drawn(560, 510, 320));
}

// Everything the game state can switch on, so that each part of the panel has something to draw.
void EverythingOn() {
    g_world_vars[wv_show_condition] = 1;
    g_world_vars[wv_show_details] = 1;
    g_objects[k_hero].min_defence = 10;
    g_controls_locked = 1;
    g_rage_counter = 0;
    RegCraftReady() = 1;
    RegCraftRecipe() = 690;
    RegClockSprite() = 716;
    PutItem(12, 560, class_weapon, 60);
    PutItem(41, 561, class_weapon, 120);
    PutItem(50, 562, class_armour, 250);
    g_active_effects[0] = {effect_strength, 3, 4};
}

TEST_F(SidePanelTest, ReducedPanelDrawsOnlyItsPartsInOrder) {
    EverythingOn();
    PointerAt(100, 100);
    DrawReducedSidePanel();
    // grid, craft, recipe, unlock, quick slot, its badge, pocket, its badge, portal, rage, icons, clock,
    // log, stats, pointer
    const std::vector<int64_t> order = {510, 560, 513, 690, 524, 525, 561, 815, 557,
                                        562, 817, 825, 723, 702, 716, 1004, 1049, 514};
    for (size_t i = 1; i < order.size(); ++i) {
        ASSERT_GE(FirstIndex(order[i - 1]), 0) << order[i - 1];
        EXPECT_LT(FirstIndex(order[i - 1]), FirstIndex(order[i])) << order[i - 1] << " " << order[i];
    }
    // These parts are absent from the reduced panel: search, almanac, bag page, turn phase, pips,
    // effects, and the bag grid item's badge 814.
    for (int64_t absent : {760, 727, 848, 724, 725, 726, 788, 804, 814})
        EXPECT_FALSE(DrawnAnywhere(absent)) << absent;
    EXPECT_EQ(script::current_draws().back().sprite, 514);
}

TEST_F(SidePanelTest, GameScreenDrawsThePanelPartsInTheFrameOrder) {
    EverythingOn();
    g_hero_max_actions = 10;  // search shown on the first frame
    PointerAt(100, 100);
    DrawGameScreen();
    // panel (grid .. icons, clock), turn phase, pips and effects, log, stats, pointer
    const std::vector<int64_t> order = {510, 560, 814, 513, 690, 760, 727, 524, 525, 561, 815, 825,
                                        557, 562, 817, 723, 848, 702, 716, 724, 726, 788, 804, 1004, 1049, 514};
    for (size_t i = 1; i < order.size(); ++i) {
        ASSERT_GE(FirstIndex(order[i - 1]), 0) << order[i - 1];
        EXPECT_LT(FirstIndex(order[i - 1]), FirstIndex(order[i])) << order[i - 1] << " " << order[i];
    }
    EXPECT_EQ(script::current_draws().back().sprite, 514);
    // Level 10 from EverythingOn, read after the frame, so the stats block was drawn after the
    // log.
    EXPECT_EQ(TextAt(806, 6), "10");  // the stats block after the log

    // Without the skill no pips and no effects bar.
    g_world_vars[wv_show_details] = 0;
    DrawGameScreen();
    EXPECT_FALSE(DrawnAnywhere(726));
    EXPECT_FALSE(DrawnAnywhere(788));
    EXPECT_FALSE(DrawnAnywhere(804));
}

}  // namespace
