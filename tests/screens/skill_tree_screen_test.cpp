/*
 * Drives the skill tree screen with scripted input frames and checks the skill grid, the hero's
 * figures, the message log and the recorded draws. SetUp resets the game, builds the text tables
 * and node icons, and creates the sprites so that hit tests have sizes to work with. Each test
 * pushes frames built by Over, then ScreenClosed runs the screen until it returns or the input
 * runs out. A grid cell of 0 marks a learned node, whose place is left empty. Any other value is
 * the icon sprite drawn there. Cell [0][0] serves as the exit flag.
 */
#include "screens/skill_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/skill_tree.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

constexpr const char* k_refusal = "{5You cannot enhance this skill until you improve the previous level.";
constexpr const char* k_life_1_header = "{1INFO: {7IMPROVEMENT OF LIFE";

// Where a node's icon stands on the screen.
int NodeX(int64_t level) { return 48 * static_cast<int>(SkillNodeColumn(level)); }
// Branch rows are 48 pixels apart, the same pitch as node columns, so branch 7 stands at y 336.
int RowY(int64_t branch) { return 48 * static_cast<int>(branch); }

// Puts the pointer 10 pixels inside the icon's top-left corner, so a hit test lands within the 32
// x 32 icon and not in the 16-pixel gap to the next slot.
ScriptFrame Over(int x, int y, bool left = false, bool right = false, std::vector<int> keys = {}) {
    ScriptFrame f;
    f.keys = std::move(keys);
    f.mouse_x = x + 10;
    f.mouse_y = y + 10;
    f.left = left;
    f.right = right;
    return f;
}

// Runs the screen on the pushed frames; false when it was still open as the input ran out.
bool ScreenClosed() { return test::ReturnsBeforeInputEnds(RunSkillTreeScreen); }

using test::CountLogLines;

// Keeps the draws in their recorded order, so callers can index the first or last draw of a
// sprite.
std::vector<RecordedDraw> DrawsOf(const std::vector<RecordedDraw>& frame, int64_t sprite) {
    std::vector<RecordedDraw> out;
    for (const RecordedDraw& d : frame)
        if (d.sprite == sprite) out.push_back(d);
    return out;
}

bool DrawnAt(const std::vector<RecordedDraw>& frame, int64_t sprite, int x, int y) {
    return std::any_of(frame.begin(), frame.end(),
                       [&](const RecordedDraw& d) { return d.sprite == sprite && d.x == x && d.y == y; });
}

class SkillTreeScreenTest : public ::testing::Test {
protected:
    // Also called directly between table cases to start each case from a fresh game.
    void SetUp() override {
        test::FreshGame();
        InitTextTables();
        BuildSkillNodeIcons();
        // The pictures the screen draws and hit-tests, at the sizes the game loads them.
        spr_create(1000, 1, 1, k_sprite_alpha_mode);
        // Node and branch icons are all 32 x 32. This gives the 48-pixel slots their 16-pixel
        // gaps.
        for (int64_t n = 701; n <= 780; ++n) spr_create(n, 32, 32, k_sprite_alpha_mode);
        spr_create(1003, 1024, 768, k_sprite_alpha_mode);
        spr_create(514, 32, 32, k_sprite_alpha_mode);
    }
};

// The click on level 1 learns it and returns at once, so the third frame stays unread. Max life
// rises from its default of 100 to 120.
TEST_F(SkillTreeScreenTest, ALeftClickOnALearnableNodeLearnsItAndClosesTheScreen) {
    script::push_frame(Over(NodeX(2), RowY(branch_life)));           // hovering
    script::push_frame(Over(NodeX(1), RowY(branch_life), true));     // the click
    script::push_frame(Over(NodeX(2), RowY(branch_life), true));     // never read
    EXPECT_TRUE(ScreenClosed());
    EXPECT_EQ(script::frames_left(), 1u);
    EXPECT_EQ(g_skill_grid[branch_life][SkillNodeColumn(1)], 0);
    EXPECT_EQ(g_objects[k_hero].max_life, 120);
    EXPECT_EQ(g_key_state[ks_left_press], latch_held);  // taken by the click
}

// Level 2 of food is refused because level 1 is not learned. Holding the button across frames
// counts as one press, so the five frames give two refusals. The exit flag stays clear, and the
// node keeps its icon 758.
TEST_F(SkillTreeScreenTest, ARefusedClickKeepsTheScreenOpenAndActsOncePerPress) {
    // Held for three frames, released, pressed again: two presses.
    for (bool left : {true, true, true, false, true})
        script::push_frame(Over(NodeX(2), RowY(branch_food), left));
    EXPECT_FALSE(ScreenClosed());
    EXPECT_EQ(CountLogLines(k_refusal), 2);
    EXPECT_EQ(g_skill_grid[0][0], 0);
    EXPECT_EQ(g_skill_grid[branch_food][SkillNodeColumn(2)], 758);
}

// Holding the right button counts once per press, as the left button does. A description changes
// neither the grid nor max life.
TEST_F(SkillTreeScreenTest, ARightClickDescribesOncePerPressAndLearnsNothing) {
    for (bool right : {true, true, false, true}) script::push_frame(Over(NodeX(1), RowY(branch_life), false, right));
    EXPECT_FALSE(ScreenClosed());
    EXPECT_EQ(CountLogLines(k_life_1_header), 2);
    EXPECT_EQ(g_skill_grid[branch_life][SkillNodeColumn(1)], 749);
    EXPECT_EQ(g_objects[k_hero].max_life, 100);
}

TEST_F(SkillTreeScreenTest, ClicksOutsideEveryIconDoNothing) {
    script::push_frame(Over(600, 400, true, true));
    // NodeX(1) + 33 plus the 10-pixel offset lands 43 pixels into a 48-pixel slot, past the
    // 32-pixel icon.
    script::push_frame(Over(NodeX(1) + 33, RowY(branch_life), true, true));  // in the gap beside an icon
    EXPECT_FALSE(ScreenClosed());
    // The newest log line is still blank, so nothing was logged.
    EXPECT_EQ(g_log[1].glyph, GlyphLine{}.glyph);
    EXPECT_EQ(g_skill_grid[0][0], 0);
}

TEST_F(SkillTreeScreenTest, LeavingAndLearningInTheSameFrame) {
    const struct {
        const char* name;
        ScriptFrame frame;
        bool learned, described;
    } cases[] = {
        {"P leaves without learning", Over(NodeX(1), RowY(branch_luck), false, false, {key_p}), false, false},
        {"P with a left click: the click is handled, then the screen closes",
         Over(NodeX(1), RowY(branch_luck), true, false, {key_p}), true, false},
        {"both buttons: described, then learned", Over(NodeX(1), RowY(branch_luck), true, true), true, true},
    };
    for (const auto& c : cases) {
        // Reset by hand because a TEST_F fixture runs SetUp only once per test.
        SetUp();
        script::push_frame(c.frame);
        EXPECT_TRUE(ScreenClosed()) << c.name;
        EXPECT_EQ(script::polls(), 1) << c.name;
        EXPECT_EQ(g_skill_grid[branch_luck][SkillNodeColumn(1)] == 0, c.learned) << c.name;
        // Luck starts at 1, and learning level 1 adds 5.
        EXPECT_EQ(g_objects[k_hero].luck, c.learned ? 6 : 1) << c.name;
        EXPECT_EQ(CountLogLines("{1INFO: {7IMPROVEMENT OF LUCK"), c.described ? 1 : 0) << c.name;
        if (c.learned) {
            GlyphLine learned;
            LayoutInto(learned, "{1> Your luck is increased by {25{1 points.");
            // The learn message is the newest line, so with both buttons held the description was
            // logged first.
            EXPECT_EQ(g_log[1].glyph, learned.glyph) << c.name << ": the newest line";
        }
    }
}

TEST_F(SkillTreeScreenTest, TheScreenOpensWithTheExitFlagCleared) {
    // The screen still polls and stays open, which shows it clears the flag on entry.
    g_skill_grid[0][0] = 1;  // left set by the last screen
    script::push_frame(Over(600, 400));
    EXPECT_FALSE(ScreenClosed());
    EXPECT_EQ(script::polls(), 1);
}

TEST_F(SkillTreeScreenTest, IconsStandInTheirRowsWithTheHoveredOneFramed) {
    g_skill_grid[branch_vision][SkillNodeColumn(1)] = 0;  // learned: its place stays empty
    g_view_x = g_view_y = 3;
    script::push_frame(Over(NodeX(1), RowY(branch_life)));
    script::push_frame(Over(700, 500));
    EXPECT_FALSE(ScreenClosed());

    ASSERT_FALSE(script::presented_frames().empty());
    const std::vector<RecordedDraw> hovered = script::presented_frames().back();
    const auto frames = DrawsOf(hovered, 756);
    ASSERT_EQ(frames.size(), 1u);
    // The hover frame, sprite 756, is drawn 5 pixels up and left of the hovered icon.
    EXPECT_EQ(frames[0].x, NodeX(1) - 5);
    EXPECT_EQ(frames[0].y, RowY(branch_life) - 5);

    const std::vector<RecordedDraw>& last = script::current_draws();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.front().sprite, 1003);
    EXPECT_EQ(last.front().x, 0);
    EXPECT_EQ(last.back().sprite, 514);  // the pointer, last of all
    EXPECT_EQ(last.back().x, 710);
    EXPECT_EQ(last.back().y, 510);
    EXPECT_TRUE(DrawsOf(last, 756).empty());  // moved off: no frame

    const struct {
        int64_t sprite;
        int x, y;
    } places[] = {
        {701, 0, 48},     {711, 0, 336},     {749, 480, 48},  {749, 48, 48},  {764, 96, 48},
        {757, 480, 96},   {751, 96, 144},    {776, 240, 192}, {748, 288, 240}, {739, 192, 288},
        {760, 336, 336},  {759, 96, 336},
    };
    for (const auto& p : places) EXPECT_TRUE(DrawnAt(last, p.sprite, p.x, p.y)) << p.sprite << " at " << p.x;
    // Vision level 1 was set to 0 above, so its slot draws nothing.
    EXPECT_FALSE(DrawnAt(last, 759, 480, 336));
    // 7 branch icons and 69 nodes, each drawn once.
    int icons = 0;
    // The bool adds 1 for each icon draw inside the tree area.
    for (const RecordedDraw& d : last) icons += d.sprite >= 701 && d.sprite <= 780 && d.x < 800;  // the panel's icons stand right of x 800
    EXPECT_EQ(icons, 76);
    // The view follows the hero though no map is drawn: hero (24, 19) on a 50 x 40 map.
    EXPECT_EQ(g_view_x, 24 - g_view_cols / 2);
    EXPECT_EQ(g_view_y, 19 - g_view_rows / 2);
}

TEST_F(SkillTreeScreenTest, EachLevelUpOpensTheTreeWithTheNodesLearnedSoFarGone) {
    GameObject& hero = g_objects[k_hero];
    // max_defence holds the experience compared against next_level_exp here.
    hero.max_defence = hero.next_level_exp;  // enough experience for the next level
    script::push_frame(Over(NodeX(1), RowY(branch_wisdom), true));
    EndTurn();
    EXPECT_EQ(hero.min_defence, 1);
    EXPECT_EQ(g_world_vars[wv_exp_bonus], 1);

    hero.max_defence = hero.next_level_exp;
    // Level 1 was learned at the first level-up, so this click hits an empty place. It neither
    // learns anything nor logs a refusal.
    script::push_frame(Over(NodeX(1), RowY(branch_wisdom), true));  // its place is empty: nothing to click
    script::push_frame(Over(NodeX(2), RowY(branch_wisdom)));
    script::push_frame(Over(NodeX(2), RowY(branch_wisdom), true));
    EndTurn();
    EXPECT_EQ(hero.min_defence, 2);
    // All three frames were read, and the third frame's click on level 2 closed the screen.
    EXPECT_EQ(script::frames_left(), 0u);
    EXPECT_EQ(CountLogLines(k_refusal), 0);
    EXPECT_EQ(g_skill_grid[branch_wisdom][SkillNodeColumn(2)], 0);
    EXPECT_EQ(g_world_vars[wv_show_condition], 1);
}

}  // namespace
