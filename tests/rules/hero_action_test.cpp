/*
 * Drives PerformHeroAction, one direction per call, on a fresh 49 by 39 map and checks the hero's
 * position, the spent actions, the map's actor and object layers, a workbench slot and the
 * floating text. A step is taken only while the spent actions plus the step cost stay within the
 * hero's maximum. Bumping into water, structures or items moves nothing but records the target
 * cell. An event is counted down on each bump, and a portal posts its closing line only with
 * exactly four fragments.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "rules/hero_action.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

class HeroActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame(49, 39, 1);  // hero at (24, 19), view at (12, 11)
        InitTextTables();
        RecomputeHeroStats(k_hero);  // 10 actions
        hx_ = g_objects[k_hero].x;
        hy_ = g_objects[k_hero].y;
    }
    // Any count above zero from the shared helper means the line was posted.
    bool LogHas(const std::string& text) const { return test::CountLogLines(text) > 0; }
    int32_t hx_ = 0, hy_ = 0;
};

TEST_F(HeroActionTest, AStepMovesTheHeroSpendsItsCostAndEmptiesTheWorkbench) {
    const struct {
        int64_t dir;
        int dx, dy;
    } dirs[] = {{dir_up, 0, -1}, {dir_down, 0, 1}, {dir_left, -1, 0}, {dir_right, 1, 0}};
    for (const auto& d : dirs) {
        SetUp();
        MapAt(hx_ + d.dx, hy_ + d.dy).terrain = 5;  // climb 4 from sand: 3 + 4
        g_view_x = 12;
        g_view_y = 11;
        MapAt(12, 11).terrain = 6;  // the lift of every float comes from the view's top-left cell: 12 px
        // Record 36 is placed in slot 36 so the test can see a taken step empty that slot and free
        // its record.
        g_objects[36] = GameObject{};
        g_objects[36].in_use = 1;
        g_slots[36].item = 36;
        g_move_dir = d.dir;
        PerformHeroAction();
        const GameObject& h = g_objects[k_hero];
        EXPECT_EQ(h.x, hx_ + d.dx) << d.dir;
        EXPECT_EQ(h.y, hy_ + d.dy) << d.dir;
        EXPECT_EQ(MapAt(h.x, h.y).actor, 36);
        EXPECT_EQ(MapAt(h.x, h.y).object, k_hero);
        // The cell left behind keeps actor 1 and no object, while the new cell holds actor 36 and
        // the hero.
        EXPECT_EQ(MapAt(hx_, hy_).actor, 1);
        EXPECT_EQ(MapAt(hx_, hy_).object, 0);
        // The cost of 7 is added to spent actions that started at 0.
        EXPECT_EQ(g_hero_actions_spent, 7.0f);
        EXPECT_EQ(g_slots[36].item, 0);
        EXPECT_EQ(g_objects[36].in_use, 0);
        // The cost float stands on the cell just left.
        const FloatText& f = g_float_texts[1];
        EXPECT_EQ(f.active, 1);
        EXPECT_EQ(f.text, "-{17");
        EXPECT_EQ(f.x, (hx_ - 12) * 32);
        EXPECT_EQ(f.y, (hy_ - 11) * 32 - 12);
        EXPECT_EQ(f.lifetime, 64);
        EXPECT_EQ(static_cast<uint32_t>(f.colour), gfx_rgb(253, 251, 43));
    }
}

TEST_F(HeroActionTest, TheBudgetTestAtItsBorder) {
    const struct {
        float spent;
        bool taken;
    } cases[] = {{7.0f, true}, {8.0f, false}, {0.0f, true}, {10.0f, false}};
    for (const auto& c : cases) {
        SetUp();
        g_hero_actions_spent = c.spent;  // a step on sand costs 3 of 10
        g_slots[35].item = 35;
        g_objects[35].in_use = 1;
        g_move_dir = dir_right;
        PerformHeroAction();
        EXPECT_EQ(g_objects[k_hero].x, c.taken ? hx_ + 1 : hx_) << c.spent;
        EXPECT_EQ(g_hero_actions_spent, c.taken ? c.spent + 3 : c.spent);
        EXPECT_EQ(g_slots[35].item, c.taken ? 0 : 35) << "a refused step leaves the workbench";
        if (!c.taken) {
            // The refusal stands over the hero's own cell, since the hero did not move.
            EXPECT_EQ(g_float_texts[1].text, "{5You need {23{5 actions");
            EXPECT_EQ(g_float_texts[1].x, (hx_ - g_view_x) * 32);
            EXPECT_EQ(static_cast<uint32_t>(g_float_texts[1].colour), gfx_rgb(238, 77, 63));
        }
    }
    SetUp();
    g_lang = lang_ukrainian;
    // With 9 already spent the step is refused, so the refusal appears in Ukrainian.
    g_hero_actions_spent = 9;
    g_move_dir = dir_up;
    PerformHeroAction();
    EXPECT_EQ(g_float_texts[1].text, "{5Потрібно {23{5 дії");
}

TEST_F(HeroActionTest, WaterStructuresAndItemsGiveNothing) {
    const struct {
        int64_t terrain;
        uint8_t kind;
    } cases[] = {{0, kind_none}, {3, kind_structure}, {3, kind_item}, {0, kind_structure}};
    for (const auto& c : cases) {
        SetUp();
        MapAt(hx_ + 1, hy_).terrain = c.terrain;
        if (c.kind != kind_none) {
            g_objects[300].in_use = 1;
            g_objects[300].kind = c.kind;
            MapAt(hx_ + 1, hy_).object = 300;
        }
        g_move_dir = dir_right;
        PerformHeroAction();
        EXPECT_EQ(g_objects[k_hero].x, hx_);
        EXPECT_EQ(g_hero_actions_spent, 0.0f);
        EXPECT_EQ(g_float_texts[1].active, 0);
        // Even a bump that moves nothing records the kind and terrain of the target cell.
        EXPECT_EQ(g_target_kind, c.kind);
        EXPECT_EQ(g_target_terrain, c.terrain);
    }
}

TEST_F(HeroActionTest, AnEventBumpLowersEventsLeftOnAnyTerrain) {
    for (int64_t terrain : {0, 4}) {
        SetUp();
        // Two bumps starting from 2 leave 0 events, on water and on land alike, and the hero never
        // steps onto the event.
        g_world_vars[wv_events_left] = 2;
        MapAt(hx_, hy_ - 1).terrain = terrain;
        g_objects[400].in_use = 1;
        g_objects[400].kind = kind_event;
        g_objects[400].index = 400;
        MapAt(hx_, hy_ - 1).object = 400;
        g_move_dir = dir_up;
        PerformHeroAction();
        PerformHeroAction();
        EXPECT_EQ(g_world_vars[wv_events_left], 0);
        EXPECT_EQ(g_objects[k_hero].y, hy_);
        EXPECT_EQ(g_hero_actions_spent, 0.0f);
    }
}

TEST_F(HeroActionTest, ThePortalLineComesWithExactlyFourFragments) {
    const struct {
        int64_t fragments;
        float spent;
        bool line;
        bool stepped;
    } cases[] = {{4, 0, true, true}, {4, 10, true, false}, {3, 0, false, true}, {5, 0, false, true}};
    for (const auto& c : cases) {
        SetUp();
        g_world_vars[wv_portal_fragments] = c.fragments;
        g_hero_actions_spent = c.spent;
        MapAt(hx_ - 1, hy_).feature = feature_portal;
        g_move_dir = dir_left;
        PerformHeroAction();
        EXPECT_EQ(LogHas("{1You enter the portal, game over"), c.line) << c.fragments;
        EXPECT_EQ(g_objects[k_hero].x == hx_ - 1, c.stepped) << c.fragments;
    }
    SetUp();
    g_lang = lang_ukrainian;
    g_world_vars[wv_portal_fragments] = 4;
    MapAt(hx_ - 1, hy_).feature = feature_portal;
    g_move_dir = dir_left;
    PerformHeroAction();
    EXPECT_TRUE(LogHas("{1Ви входите у портал, кінець гри"));
}

TEST_F(HeroActionTest, ADeadHeroStillMovesWhileActionsLast) {
    g_objects[k_hero].life = -5;
    // The maximum is set directly because no recompute follows the change to life; life below 0
    // alone does not stop the step.
    g_hero_max_actions = 10;
    g_move_dir = dir_down;
    PerformHeroAction();
    EXPECT_EQ(g_objects[k_hero].y, hy_ + 1);
}

}  // namespace
