#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "screens/anims.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

class MainLoopTest : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        InitTextTables();
        g_key_state.fill(0);
        RecomputeHeroStats(k_hero);  // 10 actions for the starting hero
    }
    // Plays the frames through the real loop.
    void Play(const std::vector<std::vector<int>>& frames) {
        for (const auto& keys : frames) script::push_keys(keys);
        for (size_t i = 0; i < frames.size(); ++i) RunMainLoopFrame();
    }
    int32_t HeroX() const { return g_objects[k_hero].x; }
    int32_t HeroY() const { return g_objects[k_hero].y; }
    int LogLinesWith(const std::string& text) const { return test::CountLogLines(text); }
};

TEST_F(MainLoopTest, AKeyHeldDownActsOnce) {
    const int32_t x = HeroX();
    Play({{key_d}, {key_d}, {key_d}, {key_d}});
    EXPECT_EQ(HeroX(), x + 1);
    Play({{}, {key_d}});
    EXPECT_EQ(HeroX(), x + 2);
}

TEST_F(MainLoopTest, WAndAInOneFrameActInOrder) {
    const int32_t x = HeroX(), y = HeroY();
    Play({{key_a, key_w}});
    EXPECT_EQ(HeroX(), x - 1);
    EXPECT_EQ(HeroY(), y - 1);
    // W went first: the hero left its own cell upward, then went left from there.
    EXPECT_EQ(MapAt(x, y - 1).actor, 1);
    EXPECT_EQ(MapAt(x - 1, y).actor, 0);
}

TEST_F(MainLoopTest, TheMapEdgeStopsTheKeysSilently) {
    const struct {
        int key;
        int32_t x, y;
    } cases[] = {{key_w, 20, 0}, {key_s, 20, 39}, {key_a, 0, 20}, {key_d, 49, 20}};
    for (const auto& c : cases) {
        test::FreshGame();
        InitTextTables();
        g_key_state.fill(0);
        RecomputeHeroStats(k_hero);
        MapAt(HeroX(), HeroY()) = MapCell{1};
        g_objects[k_hero].x = c.x;
        g_objects[k_hero].y = c.y;
        MapAt(c.x, c.y).actor = 36;
        MapAt(c.x, c.y).object = k_hero;
        g_move_dir = 0;
        Play({{c.key}});
        EXPECT_EQ(g_move_dir, 0) << "the hero's action was not even asked for";
        EXPECT_EQ(HeroX(), c.x);
        EXPECT_EQ(HeroY(), c.y);
        EXPECT_EQ(g_hero_actions_spent, 0.0f);
        EXPECT_EQ(g_float_texts[1].active, 0);
    }
}

TEST_F(MainLoopTest, AHeldItemBlocksTheMovementKeys) {
    g_objects[k_held_record].index = 12;
    const int32_t x = HeroX();
    Play({{key_d}, {}, {key_a}});
    EXPECT_EQ(HeroX(), x);
}

TEST_F(MainLoopTest, TheLockIsReportedOnceAndBlocksEveryMovementKey) {
    g_controls_locked = 1;
    const int32_t x = HeroX(), y = HeroY();
    Play({{}, {key_d}, {}, {key_w, key_s}});
    EXPECT_EQ(HeroX(), x);
    EXPECT_EQ(HeroY(), y);
    EXPECT_EQ(LogLinesWith("{5Control is locked"), 1);
    EXPECT_EQ(g_locked_msg_shown, 1);
}

TEST_F(MainLoopTest, AKillByOneKeyLocksTheLaterKeysOfTheSameFrame) {
    const int32_t x = HeroX(), y = HeroY();
    GameObject& snake = g_objects[150];
    snake.in_use = 1;
    snake.index = 150;
    snake.kind = kind_creature;
    snake.type_id = 67;
    snake.life = snake.max_life = 1;
    snake.x = x;
    snake.y = y - 1;
    MapAt(x, y - 1).object = 150;
    script::queue_random({3, 0, 200, 200});  // attack 3, defence 0, no dodge, no critical
    Play({{key_w, key_d}});
    EXPECT_EQ(g_objects[150].in_use, 0);  // W killed it
    EXPECT_EQ(g_controls_locked, 1);
    EXPECT_EQ(HeroX(), x);                // and D did not act
    EXPECT_EQ(HeroY(), y);
    EXPECT_EQ(LogLinesWith("{5Control is locked"), 1);
}

TEST_F(MainLoopTest, ArrowKeysShiftTheViewOnlyUntilTheNextDrawing) {
    const int64_t vx = g_view_x, vy = g_view_y;
    // What reads the view before the drawing sees the shift: the field of view turns the cells of the
    // shifted view from in sight to seen, and leaves a cell outside that view alone.
    MapAt(vx + 25, vy + 1).visibility = vis_in_sight;
    MapAt(vx - 1, vy + 1).visibility = vis_in_sight;
    Play({{key_right}});
    EXPECT_EQ(MapAt(vx + 25, vy + 1).visibility, vis_seen);
    EXPECT_EQ(MapAt(vx - 1, vy + 1).visibility, vis_in_sight);
    // The drawing puts the view back on the hero.
    EXPECT_EQ(g_view_x, vx);
    EXPECT_EQ(g_view_y, vy);
    MapAt(vx + 3, vy + 17).visibility = vis_in_sight;
    Play({{key_down}});
    EXPECT_EQ(MapAt(vx + 3, vy + 17).visibility, vis_seen);
    EXPECT_EQ(g_view_y, vy);
}

TEST_F(MainLoopTest, TheDayAdvancesInTheFrameAfterATurnEnds) {
    g_turn = 1;
    Play({{}});
    EXPECT_EQ(RegDayPhase(), 11);
    EXPECT_EQ(RegClockSprite(), 716);
}

TEST_F(MainLoopTest, EveryFrameDrawsOneGameScreen) {
    Play({{}, {}, {}});
    EXPECT_EQ(script::flips(), 3);
    EXPECT_FALSE(script::current_draws().empty());
}

TEST_F(MainLoopTest, TheFrameUpdatesBeforeItDraws) {
    // A step in the frame: the field of view, the floating texts and the marks are all brought up to
    // date before the screen of that frame is drawn.
    for (int64_t n : {1, 40, 44, 736}) spr_create(n, 32, 64, 8);
    for (int64_t n = 1032; n <= 1126; ++n) spr_create(n, 14, 16, 8);
    g_anims[0] = {1, 736, 100, 200, 0, 15, 4};
    SpawnAnimation();
    const int32_t x = HeroX(), y = HeroY();
    const int64_t view_y = g_view_y;
    Play({{key_s}});
    // The frame is presented by the next drawing; its draws are the current ones until then.
    const auto& d = script::current_draws();
    auto drawn_at = [&](int64_t sprite, int px, int py) {
        return std::any_of(d.begin(), d.end(),
                           [&](const RecordedDraw& r) { return r.sprite == sprite && r.x == px && r.y == py; });
    };
    // Floating texts rose once: the cost float from (x, y) of the cell left, now one pixel up.
    EXPECT_EQ(g_float_texts[1].y, (y - view_y) * 32 - 2 - 1);
    EXPECT_TRUE(drawn_at(1000 + '-', (x - g_view_x) * 32 + 12 - 12, (y - view_y) * 32 - 2 - 1));
    // The mark advanced once before it was drawn.
    EXPECT_TRUE(drawn_at(736, 101, 200));
    // The cell four rows below the old position came into sight in this frame (vision 3: r + 1 below).
    EXPECT_EQ(MapAt(x, y + 5).visibility, vis_in_sight);
    EXPECT_TRUE(drawn_at(44, static_cast<int>((x - g_view_x) * 32), static_cast<int>((y + 5 - g_view_y) * 32 - 2)));
}

TEST_F(MainLoopTest, WindowEventsAreTakenOnlyInAWindow) {
    script::request_window_close();  // the close box is ignored: the loop goes on
    Play({{}, {}});
    EXPECT_EQ(script::window_events_taken(), 2);
    EXPECT_EQ(script::window_wait_ms(), 2);
    g_fullscreen = 1;
    Play({{}});
    EXPECT_EQ(script::window_events_taken(), 2);
}

TEST_F(MainLoopTest, RunMainLoopRunsUntilTheInputEnds) {
    script::push_keys({key_d});
    script::push_keys({});
    EXPECT_THROW(RunMainLoop(), ScriptInputEnd);
    EXPECT_EQ(script::polls(), 2);
}

}  // namespace
