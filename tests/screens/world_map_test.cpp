#include "screens/world_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

using SpriteAt = std::pair<int64_t, std::pair<int, int>>;  // sprite, (x, y)

bool IsCellPicture(int64_t sprite) { return sprite >= 2001 && sprite <= 2007; }

// The cell pictures drawn at one pixel, in the frame being drawn.
std::vector<int64_t> CellPicturesAt(int x, int y) {
    std::vector<int64_t> out;
    for (const RecordedDraw& d : script::current_draws())
        if (IsCellPicture(d.sprite) && d.x == x && d.y == y) out.push_back(d.sprite);
    return out;
}

std::vector<SpriteAt> Placed(const std::vector<RecordedDraw>& draws, int64_t sprite) {
    std::vector<SpriteAt> out;
    for (const RecordedDraw& d : draws)
        if (d.sprite == sprite) out.push_back({d.sprite, {d.x, d.y}});
    return out;
}

// The text column's draws on row y, and what a line of text should put there: colour cell then glyph,
// from x = 780 on, at most 20 cells.
std::vector<SpriteAt> ColumnRow(const std::vector<RecordedDraw>& draws, int y) {
    std::vector<SpriteAt> out;
    for (const RecordedDraw& d : draws)
        if (d.y == y && d.x >= 780 && d.sprite != 514) out.push_back({d.sprite, {d.x, d.y}});
    return out;
}
std::vector<SpriteAt> ExpectedRow(const std::string& text, int y) {
    GlyphLine line;
    LayoutInto(line, text);
    std::vector<SpriteAt> out;
    for (int i = 1; i <= 20 && line.glyph[i] != 1000 && line.glyph[i] != 0; ++i) {
        out.push_back({line.colour[i], {768 + 12 * i, y}});
        out.push_back({line.glyph[i], {768 + 12 * i, y}});
    }
    return out;
}

// Runs the screen on the pushed frames; false when it was still open as the input ran out.
bool ScreenClosed() {
    try {
        RunWorldMapScreen();
        return true;
    } catch (const ScriptInputEnd&) {
        return false;
    }
}

class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame(49, 39, 1);
        InitTextTables();
        g_key_state.fill(0);
        spr_create(2000, 512, 512, k_sprite_alpha_mode);
    }
};

TEST_F(WorldMapTest, EachCellGetsThePictureOfItsTerrainRoadAndExploration) {
    const struct {
        int64_t terrain, feature, visibility;
        int64_t below_30, from_30;  // the picture at hero level 29 and at level 30
    } cases[] = {
        {0, 0, vis_seen, 2001, 2001},       {1, 0, vis_seen, 2002, 2002},
        {3, 0, vis_in_sight, 2002, 2002},   {4, 0, vis_seen, 2003, 2003},
        {8, 0, vis_seen, 2003, 2003},       {9, 0, vis_seen, 2004, 2004},
        {13, 0, vis_seen, 2004, 2004},      {14, 0, vis_seen, 2006, 2006},
        {16, 0, vis_in_sight, 2006, 2006},
        {0, 52, vis_seen, 2005, 2005},      {7, 51, vis_seen, 2005, 2005},
        {15, 66, vis_seen, 2005, 2005},     {0, 67, vis_seen, 2001, 2001},  // 67 is no road here
        {0, 20, vis_seen, 2001, 2001},      // other features leave the terrain's picture
        {0, 0, vis_unexplored, 2007, 2001},  // the coast shows from level 30
        {5, 0, vis_unexplored, 2007, 2007},
        {0, 53, vis_unexplored, 2007, 2007},  // a road over water stays hidden
    };
    for (int32_t level : {29, 30}) {
        SetUp();
        g_objects[k_hero].min_defence = level;
        for (size_t i = 0; i < std::size(cases); ++i) {
            MapCell& cell = MapAt(static_cast<int64_t>(2 + i), 3);
            cell.terrain = cases[i].terrain;
            cell.feature = cases[i].feature;
            cell.visibility = cases[i].visibility;
        }
        RenderWorldMap();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const int64_t want = level < 30 ? cases[i].below_30 : cases[i].from_30;
            EXPECT_EQ(CellPicturesAt(static_cast<int>(2 + i), 3), std::vector<int64_t>{want})
                << "case " << i << " at level " << level;
        }
    }
}

TEST_F(WorldMapTest, AHeightTheMapNeverHoldsKeepsThePictureOfTheCellBefore) {
    for (int64_t x = 1; x <= 3; ++x) MapAt(x, 5).visibility = vis_seen;
    MapAt(1, 5).terrain = 10;
    MapAt(2, 5).terrain = 17;
    MapAt(3, 5).terrain = -1;
    RenderWorldMap();
    EXPECT_EQ(CellPicturesAt(2, 5), std::vector<int64_t>{2004});
    EXPECT_EQ(CellPicturesAt(3, 5), std::vector<int64_t>{2004});
}

TEST_F(WorldMapTest, EveryCellButRowAndColumnZeroIsDrawnOnce) {
    for (auto [max_x, max_y] : {std::pair<int64_t, int64_t>{49, 39}, {24, 16}}) {
        test::FreshGame(max_x, max_y, 0);
        RenderWorldMap();
        int64_t cells = 0;
        for (const RecordedDraw& d : script::current_draws()) {
            if (!IsCellPicture(d.sprite)) continue;
            ++cells;
            EXPECT_GE(d.x, 1);
            EXPECT_GE(d.y, 1);
            EXPECT_LE(d.x, max_x);
            EXPECT_LE(d.y, max_y);
        }
        EXPECT_EQ(cells, max_x * max_y) << max_x << " x " << max_y;
    }
}

TEST_F(WorldMapTest, RowsBelowTheScreenAreNotDrawn) {
    test::FreshGame(1023, 1023, 3);
    RenderWorldMap();
    int64_t cells = 0, last_row = 0, last_column = 0;
    for (const RecordedDraw& d : script::current_draws()) {
        if (!IsCellPicture(d.sprite)) continue;
        ++cells;
        last_row = std::max<int64_t>(last_row, d.y);
        last_column = std::max<int64_t>(last_column, d.x);
    }
    EXPECT_EQ(last_row, 767);
    EXPECT_EQ(last_column, 1023);
    EXPECT_EQ(cells, 1023 * 767);
}

TEST_F(WorldMapTest, MarkersStandAtTheMapCentreAndTheHero) {
    const struct {
        int64_t max_x, max_y;
        int32_t hero_x, hero_y;
        int centre_x, centre_y, hero_mark_x, hero_mark_y;
    } cases[] = {
        {127, 127, 63, 63, 59, 59, 51, 56},
        {49, 39, 30, 2, 20, 15, 18, -5},  // halves drop the remainder; the marker may leave the canvas
    };
    for (const auto& c : cases) {
        test::FreshGame(c.max_x, c.max_y, 1);
        g_objects[k_hero].x = c.hero_x;
        g_objects[k_hero].y = c.hero_y;
        script::push_frame(ScriptFrame{{}, 300, 200});
        kbd_poll();
        RenderWorldMap();
        const auto& draws = script::current_draws();
        EXPECT_EQ(Placed(draws, 2008), (std::vector<SpriteAt>{{2008, {c.centre_x, c.centre_y}}})) << c.max_x;
        EXPECT_EQ(Placed(draws, 2009), (std::vector<SpriteAt>{{2009, {c.hero_mark_x, c.hero_mark_y}}})) << c.max_x;
        // The hero's marker goes over the cells, the pointer last, after the canvas was taken.
        ASSERT_GE(draws.size(), 3u);
        EXPECT_EQ(draws[draws.size() - 2].sprite, 2009);
        EXPECT_EQ(Placed({draws.back()}, 514), (std::vector<SpriteAt>{{514, {300, 200}}}));
        EXPECT_EQ(spr_width(2000), 768);
        EXPECT_EQ(spr_height(2000), 768);
    }
}

TEST_F(WorldMapTest, TheTextColumnShowsTheHerosFiguresInBothLanguages) {
    const struct {
        int8_t lang;
        int64_t hunger_relief;
        int8_t rage_counter;
        std::vector<std::string> lines;  // at y 12, 48, 72, 96, 120, 144
    } cases[] = {
        {lang_english, 0, 15,
         {"{2({1Q{2)BACK IN THE GAME", "{1Event = {5  [7]", "{1Max Hp = {5 [130]", "{1Max Eat = {5[95]",
          "{1Eat = {5    [2]", "{1Rage = {5   [0 > 15]"}},
        {lang_ukrainian, 3, 11,
         {"{2({1Q{2) НАЗАД У ГРУ", "{1Подій = {5  [7]", "{1Max Hp = {5 [130]", "{1Max Eat = {5[95]",
          "{1Eat = {5    [-1]", "{1Лють = {5   [4 > 15]"}},
    };
    const int rows[] = {12, 48, 72, 96, 120, 144};
    for (const auto& c : cases) {
        g_lang = c.lang;
        g_world_vars[wv_events_left] = 7;
        g_world_vars[wv_hunger_relief] = c.hunger_relief;
        g_objects[k_hero].max_life = 130;
        g_objects[k_hero].max_food = 95;
        g_hero_carried_weight = 47.9f;  // 47.9 / 24 rounds down to 1, plus the base use of 1
        g_rage_threshold = 15;
        g_rage_counter = c.rage_counter;
        DrawWorldMapScreen();
        const auto& draws = script::current_draws();
        ASSERT_GE(draws.size(), 2u);
        EXPECT_EQ(draws[0].sprite, 2000);
        EXPECT_EQ(draws[0].x, 0);
        EXPECT_EQ(draws[0].y, 0);
        EXPECT_EQ(draws[1].sprite, 514);  // under the text
        for (int i = 0; i < 6; ++i) {
            const auto expected = ExpectedRow(c.lines[i], rows[i]);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(ColumnRow(draws, rows[i]), expected) << "lang " << int{c.lang} << ": " << c.lines[i];
        }
    }
}

TEST_F(WorldMapTest, ALineStopsAtTwentyCells) {
    g_world_vars[wv_events_left] = 1234567890;
    DrawWorldMapScreen();
    const auto row = ColumnRow(script::current_draws(), 48);
    ASSERT_EQ(row.size(), 40u);
    GlyphLine nine;
    LayoutInto(nine, "9");
    EXPECT_EQ(row.back(), (SpriteAt{nine.glyph[1], {768 + 12 * 20, 48}}));
}

TEST_F(WorldMapTest, OnlyANewPressOfQClosesTheScreen) {
    // As the main loop leaves it on the frame that opened the screen.
    g_key_state[ks_q_down] = 1;
    g_key_state[ks_q_press] = latch_pressed;
    for (std::vector<int> keys : std::vector<std::vector<int>>{{key_q}, {key_q}, {}, {key_w}, {key_q}, {}})
        script::push_keys(keys);
    EXPECT_TRUE(ScreenClosed());
    EXPECT_EQ(script::polls(), 5);
    EXPECT_EQ(script::frames_left(), 1u);
    EXPECT_EQ(g_key_state[ks_q_press], latch_held);  // the closing press is taken
    EXPECT_EQ(script::delayed_ms(), 50);            // 10 ms each frame
    EXPECT_EQ(script::flips(), 6);                  // the map's drawing, then one per frame
    // The closing frame is drawn in full before the screen returns.
    EXPECT_EQ(Placed(script::current_draws(), 2000), (std::vector<SpriteAt>{{2000, {0, 0}}}));
    // The first frame presents the cells at one pixel each; the next ones the enlarged canvas.
    const auto& shown = script::presented_frames();
    ASSERT_EQ(shown.size(), 6u);
    const auto& first = shown[shown.size() - 5];
    EXPECT_EQ(Placed(first, 2009).size(), 1u);
    EXPECT_TRUE(Placed(first, 2000).empty());
    EXPECT_EQ(Placed(shown[shown.size() - 4], 2000).size(), 1u);
}

TEST_F(WorldMapTest, HoldingQKeepsTheScreenOpen) {
    g_key_state[ks_q_down] = 1;
    g_key_state[ks_q_press] = latch_pressed;
    script::push_frames(30, ScriptFrame{{key_q}});
    EXPECT_FALSE(ScreenClosed());
    EXPECT_EQ(script::polls(), 30);
    EXPECT_EQ(script::delayed_ms(), 300);
}

TEST_F(WorldMapTest, WindowEventsAreTakenOnlyInAWindow) {
    for (int8_t fullscreen : {0, 1}) {
        SetUp();
        g_fullscreen = fullscreen;
        script::push_frames(3, ScriptFrame{});
        EXPECT_FALSE(ScreenClosed());
        EXPECT_EQ(script::window_events_taken(), fullscreen ? 0 : 3);
        EXPECT_EQ(script::window_wait_ms(), fullscreen ? 0 : 3);
    }
}

TEST_F(WorldMapTest, TheMainLoopOpensItOnQAndDoesNotReopenWhileQIsHeld) {
    // Opened by the first frame, closed by the fourth; the fifth and sixth hold Q in the main loop.
    for (std::vector<int> keys : std::vector<std::vector<int>>{{key_q}, {key_q}, {}, {key_q}, {key_q}, {key_q}})
        script::push_keys(keys);
    RunMainLoopFrame();
    EXPECT_EQ(script::polls(), 4);
    EXPECT_NO_THROW(RunMainLoopFrame());
    EXPECT_NO_THROW(RunMainLoopFrame());
    EXPECT_EQ(script::polls(), 6);
    EXPECT_EQ(script::delayed_ms(), 30);
}

}  // namespace
