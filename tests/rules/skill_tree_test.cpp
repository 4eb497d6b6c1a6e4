/*
 * Tests the skill tree. BuildSkillNodeIcons fills g_skill_grid with a branch icon in column 0 of
 * rows 1 to 7 and node icons in columns 1 to 10. HandleSkillNode either describes a node in the
 * log or learns it. Learning is allowed only for the node right after the last learned one in its
 * row; it applies the node's effect, sets the node's cell to 0 and sets g_skill_grid[0][0] to 1,
 * the flag that ends the screen. Values and Changed snapshot each hero field and world variable
 * that learning may touch, so a case states exactly what changed, and ExpectLog compares log lines
 * glyph by glyph.
 */
#include "rules/skill_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

using Lines = std::vector<std::string>;

// The log holds exactly these lines as its newest ones, top to bottom, and nothing older.
void ExpectLog(const Lines& top_to_bottom, const std::string& what) {
    // The log holds only k_log_lines rows, so a longer expectation could never match and the case
    // stops there.
    ASSERT_LE(top_to_bottom.size(), static_cast<size_t>(k_log_lines)) << what;
    for (size_t i = 0; i < top_to_bottom.size(); ++i) {
        GlyphLine expected;
        // Each expected text is laid out with LayoutInto into a GlyphLine, so glyphs and colours
        // are compared rather than strings.
        LayoutInto(expected, top_to_bottom[i]);
        EXPECT_EQ(g_log[i + 1].glyph, expected.glyph) << what << ": line " << i + 1 << " " << top_to_bottom[i];
        EXPECT_EQ(g_log[i + 1].colour, expected.colour) << what << ": line " << i + 1;
    }
    // The row after the last expected line must be empty, which shows no further line was posted;
    // a full log has no such row to check.
    if (top_to_bottom.size() < static_cast<size_t>(k_log_lines)) {
        EXPECT_EQ(g_log[top_to_bottom.size() + 1].glyph, GlyphLine{}.glyph) << what << ": more lines posted";
    }
}

void EmptyLog() {
    for (auto& line : g_log) line = GlyphLine{};
}

std::string Var(int world_var) { return "world var " + std::to_string(world_var); }

// Everything learning may touch, by name, so a test can ask what changed and nothing else.
std::map<std::string, int64_t> Values() {
    const GameObject& h = g_objects[k_hero];
    // The names map to the fields that hold them: food is actions, level is min_defence and
    // experience is max_defence.
    std::map<std::string, int64_t> v = {
        {"life", h.life},         {"max_life", h.max_life}, {"food", h.actions},     {"max_food", h.max_food},
        {"strength", h.strength}, {"agility", h.agility},   {"luck", h.luck},        {"vision", h.vision},
        {"wisdom", h.wisdom},     {"level", h.min_defence}, {"experience", h.max_defence},
        {"rage_threshold", g_rage_threshold}, {"rage_counter", g_rage_counter},
    };
    // Each world variable is included, so an unexpected change to any of them shows up under its
    // Var name.
    for (int i = 0; i < static_cast<int>(g_world_vars.size()); ++i) v[Var(i)] = g_world_vars[static_cast<size_t>(i)];
    return v;
}

std::map<std::string, int64_t> Changed(const std::map<std::string, int64_t>& before) {
    std::map<std::string, int64_t> changed;
    for (const auto& [name, value] : Values())
        if (before.at(name) != value) changed[name] = value;
    return changed;
}

constexpr const char* k_separator =
    "{7<----------------------------------------------------------------------------------->";
constexpr const char* k_refusal_en = "{5You cannot enhance this skill until you improve the previous level.";

class SkillTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame();
        InitTextTables();
        BuildSkillNodeIcons();
        GameObject& h = g_objects[k_hero];
        // Life 50 and food 30 sit below their maxima of 100 and 200, so a refill shows up as a
        // change.
        h.life = 50;
        h.actions = 30;
        h.strength = 3;
        h.agility = 4;
        h.luck = 10;
        h.min_defence = 5;  // no ability at this level
        // A counter of 12 lets a test show that a new rage threshold leaves the running counter
        // alone.
        g_rage_counter = 12;
    }
    // Learns the levels below level in the branch, as earlier level-ups would have.
    static void LearnedBelow(int64_t branch, int64_t level) {
        // A learned node is a cell set to 0, the same mark that learning leaves behind.
        for (int64_t l = 1; l < level; ++l) g_skill_grid[branch][SkillNodeColumn(l)] = 0;
    }
};

TEST_F(SkillTreeTest, TheGridHoldsEveryNodeIconRightToLeftByLevel) {
    const struct {
        int64_t branch, level, icon;
    } samples[] = {
        {branch_life, 1, 749},    {branch_life, 9, 764},   {branch_life, 10, 749},   {branch_food, 6, 768},
        {branch_food, 7, 765},    {branch_strength, 9, 751}, {branch_agility, 6, 776}, {branch_wisdom, 5, 748},
        {branch_wisdom, 6, 747},  {branch_luck, 7, 739},   {branch_luck, 2, 743},    {branch_vision, 10, 755},
        {branch_vision, 1, 759},  {branch_vision, 7, 745},
    };
    for (const auto& s : samples)
        EXPECT_EQ(g_skill_grid[s.branch][SkillNodeColumn(s.level)], s.icon) << s.branch << " level " << s.level;

    // Column 0 of rows 1 to 7 holds a fixed icon for each branch; row 0 holds none.
    const int64_t branch_icons[] = {0, 701, 707, 703, 704, 709, 710, 711};
    for (int r = 0; r <= 7; ++r) {
        for (int c = 0; c <= 16; ++c) {
            const int64_t cell = g_skill_grid[r][c];
            if (r == 0 || c > 10) {
                EXPECT_EQ(cell, 0) << r << "," << c;
            } else if (c == 0) {
                EXPECT_EQ(cell, branch_icons[r]) << r;
            } else {
                EXPECT_TRUE(cell >= 739 && cell <= 780) << r << "," << c << " holds " << cell;
            }
        }
    }
}

TEST_F(SkillTreeTest, DescribingPostsTheNodeHeaderOnTopAndChangesNothing) {
    const struct {
        int8_t lang;
        int64_t branch, level;
        Lines lines;
    } cases[] = {
        {lang_english, branch_life, 1,
         {"{1INFO: {7IMPROVEMENT OF LIFE", "{6Maximum health will increase by {220{6 points.",
          "{6Health instantly restores to maximum. [{11{6] level,", "{6But hunger increases by {11{6 point.",
          k_separator}},
        // The Ukrainian life nodes 4 and 8 lose the header's first letter; the nodes without a hunger line
        // spell "миттево" and end with a stop.
        {lang_ukrainian, branch_life, 4,
         {"{1Інфо: {7ОЛІПШЕННЯ ГІЛКИ ЖИТТЯ", "{6Імунітет - кожен хід відновлюється життя на {21{6 пункт,",
          "{6при умові що Ви не голодний.", "{6Здоров'я миттево відновиться до максимуму. [{14{6] рівень.",
          k_separator}},
        {lang_ukrainian, branch_life, 10,
         {"{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ ЖИТТЯ", "{6Максимальне життя збільшиться на {240{6 пунктів,",
          "{6Здоров'я миттєво відновиться до максимуму. [{110{6] рівень,", "{6але і голод зростає на {11{6 пункт.",
          k_separator}},
        {lang_english, branch_food, 6,
         {"{1INFO: {7IMPROVEMENT OF FOOD",
          "{6You are a 'Gourmet': any food increases effectiveness by an additional {22{6 points.",
          "{6Dietary discipline: food now satisfies the stomach for an additional {22{6 turns.",
          "{6Hunger is satisfied, restored to maximum. [{16{6] level.", k_separator}},
        // Announces 6 points; learning it gives 5.
        {lang_english, branch_strength, 10,
         {"{1INFO: {7IMPROVEMENT OF STRENGTH", "{6Your strength parameter will increase by {26{6 points. [{110{6] level,",
          "{6But hunger increases by {11{6 point.", k_separator}},
        {lang_english, branch_agility, 9,
         {"{1INFO: {7IMPROVEMENT OF AGILITY", "{6Any agility potion lasts for {22{6 more turns. [{19{6] level.",
          k_separator}},
        {lang_english, branch_wisdom, 5,
         {"{1INFO: {7IMPROVEMENT OF WISDOM", "{6Scientific approach: now any armor and weapons",
          "{6crafted will be {250%{6 stronger. [{15{6] level.", k_separator}},
        {lang_ukrainian, branch_luck, 3,
         {"{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ УДАЧІ",
          "{6Є ймовірність, що критична шкода стане ще критичніше у {22,5{6 раза. [{13{6] рівень.", k_separator}},
        // English has a line above the level line where Ukrainian has none.
        {lang_english, branch_vision, 5,
         {"{1INFO: {7IMPROVEMENT OF VISION", "{6Vision through the mist,",
          "{6you will be able to see fires in those places where they have already been [{15{6] level.",
          k_separator}},
        {lang_ukrainian, branch_vision, 5,
         {"{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ ЗОРУ",
          "{6Погляд скрізь туман, ви зможете бачити вогогів у тих місцях де вже були. [{15{6] рівень.",
          k_separator}},
    };
    for (const auto& c : cases) {
        SetUp();
        g_lang = c.lang;
        LearnedBelow(c.branch, c.level);  // what is learned does not matter to a description
        // The grid and value snapshots show that a description writes only to the log.
        const auto grid = g_skill_grid;
        const auto before = Values();
        HandleSkillNode(c.branch, SkillNodeColumn(c.level), node_describe);
        const std::string what = std::to_string(c.branch) + " level " + std::to_string(c.level);
        ExpectLog(c.lines, what);
        EXPECT_EQ(g_skill_grid, grid) << what;
        EXPECT_TRUE(Changed(before).empty()) << what;
    }
}

TEST_F(SkillTreeTest, NothingIsDescribedOutsideTheNodesOrInAnotherLanguage) {
    const struct {
        int8_t lang;
        int64_t row, column;
    } cases[] = {
        {lang_english, branch_life, 0},   // a branch icon
        {lang_english, 0, 5},             {lang_english, 8, 5},   {lang_english, branch_luck, 11},
        {lang_english, branch_luck, -1},  {2, branch_food, 3},
    };
    for (const auto& c : cases) {
        // Clearing only the log is enough between cases, because describing changes neither the
        // grid nor the values.
        EmptyLog();
        // Language 2 is neither English nor Ukrainian, and describes nothing.
        g_lang = c.lang;
        HandleSkillNode(c.row, c.column, node_describe);
        ExpectLog({}, "row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    }
}

TEST_F(SkillTreeTest, LearningANodeAppliesItsEffectEmptiesItsCellAndEndsTheScreen) {
    // Life 50 and food 30 are refilled to these maxima, which gives the expected life and food
    // values.
    const int64_t max_life = 100, max_food = 200;
    const struct {
        int64_t branch, level;
        // Lists only the entries expected to differ, with their new values; life level 1 raises
        // max_life by 20 and refills life to the new 120.
        std::map<std::string, int64_t> changed;
    } cases[] = {
        {branch_life, 1, {{"max_life", max_life + 20}, {"life", max_life + 20}, {Var(wv_hunger_relief), -1}}},
        {branch_life, 2, {{Var(wv_heal_bonus), 1}, {"life", max_life}}},
        {branch_life, 4, {{Var(wv_regen_per_turn), 1}, {"life", max_life}}},
        {branch_life, 9, {{Var(wv_heal_bonus), 1}, {Var(wv_heal_turns), 2}, {"life", max_life}}},
        {branch_life, 10, {{"max_life", max_life + 40}, {"life", max_life + 40}, {Var(wv_hunger_relief), -1}}},
        {branch_food, 1, {{"max_food", max_food + 20}, {"food", max_food + 20}}},
        {branch_food, 4, {{Var(wv_hunger_relief), 1}, {"food", max_food}}},
        {branch_food, 6, {{Var(wv_food_turns), 2}, {Var(wv_food_bonus), 2}, {"food", max_food}}},
        {branch_food, 7, {{Var(wv_metabolism), 1}, {"food", max_food}}},
        // The counter in progress goes on; only its next restart starts from 10.
        {branch_strength, 2, {{"rage_threshold", 10}}},
        {branch_strength, 6, {{Var(wv_rage_turns), 1}}},
        {branch_strength, 10, {{"strength", 3 + 5}, {Var(wv_hunger_relief), -1}}},
        {branch_agility, 7, {{"agility", 4 + 4}, {Var(wv_hunger_relief), -1}}},
        {branch_agility, 9, {{Var(wv_agility_potion_turns), 2}}},
        {branch_wisdom, 5, {{Var(wv_science_bonus), 50}}},
        {branch_wisdom, 8, {{Var(wv_sharpen_level), 2}}},
        {branch_luck, 8, {{"luck", 10 + 15}}},
        {branch_luck, 9, {{Var(wv_luck_crit), 2}}},
        {branch_vision, 3, {{"vision", 3 + 1}}},
        {branch_vision, 4, {{Var(wv_search_cost), 3}}},
    };
    for (const auto& c : cases) {
        SetUp();
        LearnedBelow(c.branch, c.level);
        auto grid = g_skill_grid;
        const auto before = Values();
        HandleSkillNode(c.branch, SkillNodeColumn(c.level), node_learn);
        const std::string what = std::to_string(c.branch) + " level " + std::to_string(c.level);
        EXPECT_EQ(Changed(before), c.changed) << what;
        // Expected grid: the node's cell set to 0 and the exit flag at [0][0] set to 1, everything
        // else as before.
        grid[c.branch][SkillNodeColumn(c.level)] = 0;
        grid[0][0] = 1;
        EXPECT_EQ(g_skill_grid, grid) << what;
    }
}

TEST_F(SkillTreeTest, SetValuesStoreTheirAmountWhateverWasThere) {
    // The old values 7 and 9 show that learning overwrites them: wisdom level 5 stores 50 and
    // vision level 8 stores 2.
    g_world_vars[wv_science_bonus] = 7;
    g_world_vars[wv_search_cost] = 9;
    // Wisdom level 5 needs levels 1 to 4 learned first, and vision level 8 needs levels 1 to 7.
    LearnedBelow(branch_wisdom, 5);
    HandleSkillNode(branch_wisdom, SkillNodeColumn(5), node_learn);
    LearnedBelow(branch_vision, 8);
    HandleSkillNode(branch_vision, SkillNodeColumn(8), node_learn);
    EXPECT_EQ(g_world_vars[wv_science_bonus], 50);
    EXPECT_EQ(g_world_vars[wv_search_cost], 2);
}

TEST_F(SkillTreeTest, LearningPostsWhatItGaveInTheChosenLanguage) {
    const struct {
        int8_t lang;
        int64_t branch, level;
        Lines lines;
    } cases[] = {
        {lang_english, branch_life, 1,
         {"{1> Your maximum health has increased by {220{1 points,", "{1> Health has been restored to maximum,",
          "{1> but hunger increases by 1 point.."}},
        {lang_ukrainian, branch_life, 1,
         {"{1> Ваше максимальне життя збільшилось на {220{1 пунктів,", "{1> Здоров'я відновлено до максимуму,",
          "{1> але і голод зростає на 1 пункт."}},
        {lang_english, branch_strength, 8, {"{1> Any strength potion now lasts for an additional turn"}},
        // Announces 20 % while it stores 50.
        {lang_english, branch_wisdom, 5, {"{1> The armor and tools you make will now have {220%{1 more durability."}},
        {lang_ukrainian, branch_vision, 8,
         {"{1> Дія обшуку зменшується на 1 пункт дію і складатиме {22{1 дії.",
          "{1> Додатково є шанс знайти інгрідієнти."}},
        {lang_english, branch_luck, 3,
         {"{1> There is a chance that critical hits will",
          "{1> become even more critical, dealing {22.5{1 times more damage."}},
    };
    for (const auto& c : cases) {
        SetUp();
        g_lang = c.lang;
        LearnedBelow(c.branch, c.level);
        HandleSkillNode(c.branch, SkillNodeColumn(c.level), node_learn);
        // The node's lines must be the newest in the log, in the chosen language.
        ExpectLog(c.lines, std::to_string(c.branch) + " level " + std::to_string(c.level));
    }
}

TEST_F(SkillTreeTest, ANodeIsLearnedOnlyRightAfterTheLevelBelowIt) {
    const struct {
        const char* name;
        int64_t row, column;
        int64_t learned_below;  // levels learned in the row before the click
        bool refused;           // the refusal line; otherwise nothing at all happens
    } cases[] = {
        {"level 2 before level 1", branch_food, SkillNodeColumn(2), 0, true},
        {"level 3 with only level 1", branch_food, SkillNodeColumn(3), 1, true},
        {"a node already learned", branch_food, SkillNodeColumn(2), 2, true},
        {"a branch icon before level 10", branch_food, 0, 9, true},
        {"a branch icon of a full branch", branch_food, 0, 10, false},
        {"row 0", 0, 1, 0, false},
        {"row 8", 8, 10, 0, false},
        {"column 11", branch_food, 11, 10, false},
        {"column -1", branch_food, -1, 0, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // Rows outside 1 to 7 have no nodes to mark; inside them, levels 1 to learned_below are
        // marked as learned.
        if (c.row >= 1 && c.row <= 7) LearnedBelow(c.row, c.learned_below + 1);
        const auto grid = g_skill_grid;
        const auto before = Values();
        HandleSkillNode(c.row, c.column, node_learn);
        // Out-of-range rows and columns and the branch icon of a full branch post nothing; the
        // other cases post the English refusal.
        ExpectLog(c.refused ? Lines{k_refusal_en} : Lines{}, c.name);
        EXPECT_EQ(g_skill_grid, grid) << c.name;  // the exit flag included: the screen stays open
        EXPECT_TRUE(Changed(before).empty()) << c.name;
    }
}

TEST_F(SkillTreeTest, TheRefusalIsPostedInTheChosenLanguageOnly) {
    g_lang = lang_ukrainian;
    // Nothing is learned in luck yet, so level 2 is refused.
    HandleSkillNode(branch_luck, SkillNodeColumn(2), node_learn);
    ExpectLog({"{5Ви не можете поліпшити це вміння доки не покращіте попередній рівень"}, "Ukrainian");

    EmptyLog();
    // With language 2 the refusal is silent.
    g_lang = 2;
    HandleSkillNode(branch_luck, SkillNodeColumn(2), node_learn);
    ExpectLog({}, "another language");
}

TEST_F(SkillTreeTest, AnotherLanguageLearnsWithoutLines) {
    g_lang = 2;
    // Level 20 grants an ability: luck becomes 10 + 5 from luck level 1 and max life 100 + 20 from
    // the ability, both without a line.
    g_objects[k_hero].min_defence = 20;
    HandleSkillNode(branch_luck, SkillNodeColumn(1), node_learn);
    ExpectLog({}, "another language");
    EXPECT_EQ(g_objects[k_hero].luck, 15);
    EXPECT_EQ(g_objects[k_hero].max_life, 120);  // the ability still comes
    EXPECT_EQ(g_skill_grid[branch_luck][SkillNodeColumn(1)], 0);
    EXPECT_EQ(g_skill_grid[0][0], 1);
}

TEST_F(SkillTreeTest, OnlyTheTwoModesDoAnything) {
    for (int64_t mode : {0, 3, -1}) {
        // The grid is not reset between modes; each pass only has to leave it as it found it.
        const auto grid = g_skill_grid;
        HandleSkillNode(branch_life, SkillNodeColumn(1), mode);
        ExpectLog({}, "mode " + std::to_string(mode));
        EXPECT_EQ(g_skill_grid, grid);
        EXPECT_EQ(g_objects[k_hero].max_life, 100);
    }
}

TEST_F(SkillTreeTest, TheNodeLearnedAtLevelsTenToFortyBringsAnAbility) {
    const Lines wisdom_1 = {"{1> Now you'll gain {21{1 extra experience point."};
    const struct {
        int32_t level;
        Lines above;  // the ability's lines, standing above the node's
        std::map<std::string, int64_t> changed;
    } cases[] = {
        {10,
         {"{4You have reached level {210{4 and gained a new ability: '{8Magic Pocket{4',",
          "{4An additional slot will appear to the right of your inventory,",
          "{4the pocket's depth has {232{4 slots, with the {233rd{4 removing an item."},
         {}},
        {15, {}, {}},
        {20,
         {"{4You've reached level {220{4 and gained the new ability '{8Fortify{4',",
          "{4Maximum health increased by {2+ 20,", "{4Maximum stomach capacity {2+ 50"},
         {{"max_life", 120}, {"life", 120}, {"max_food", 250}, {"food", 250}}},
        {30,
         {"{4You reached level {230{4 and gained the new ability '{8Cartographer{4',",
          "{4From the found sketches of predecessors, a map of water was compiled,",
          "{4On the map, all the places with water were revealed."},
         {}},
        {40,
         {"{4You've reached level {240{4 and acquired the new ability '{8Gladiator{4',",
          "{4Your maximum health has increased by {2+ 30, {4points."},
         {{"max_life", 130}, {"life", 130}}},
    };
    for (const auto& c : cases) {
        SetUp();
        // The hero's level is kept in min_defence; the case's level replaces the fixture's 5.
        g_objects[k_hero].min_defence = c.level;
        const auto before = Values();
        HandleSkillNode(branch_wisdom, SkillNodeColumn(1), node_learn);
        auto changed = c.changed;
        changed[Var(wv_exp_bonus)] = 1;  // the node's own effect
        const std::string what = "level " + std::to_string(c.level);
        EXPECT_EQ(Changed(before), changed) << what;
        Lines log = c.above;
        // The ability's lines come first, with the node's line below them.
        log.insert(log.end(), wisdom_1.begin(), wisdom_1.end());
        ExpectLog(log, what);
    }
}

TEST_F(SkillTreeTest, ALifeNodeAtLevelTwentyRefillsLifeWithBothRaises) {
    g_lang = lang_ukrainian;
    g_objects[k_hero].min_defence = 20;
    // Life level 1 adds 20 and the level-20 ability another 20: 100 + 20 + 20 = 140, and life is
    // refilled to that.
    HandleSkillNode(branch_life, SkillNodeColumn(1), node_learn);
    EXPECT_EQ(g_objects[k_hero].max_life, 140);
    EXPECT_EQ(g_objects[k_hero].life, 140);
    ExpectLog({"{4Ви досягли {220{4 рівня та отримали нове вміння '{8Кріпиш{4',",
               "{4максимальний рівень життя {2+ 20,", "{4максимальна місткість шлунку {2+ 50",
               "{1> Ваше максимальне життя збільшилось на {220{1 пунктів,", "{1> Здоров'я відновлено до максимуму,",
               "{1> але і голод зростає на 1 пункт."},
              "Ukrainian life 1 at level 20");
}

TEST_F(SkillTreeTest, AWholeBranchIsLearnedFromRightToLeft) {
    for (int64_t level = 1; level <= 10; ++level) {
        // The exit flag is cleared before each click, so each level's learning must set it again.
        g_skill_grid[0][0] = 0;
        HandleSkillNode(branch_strength, SkillNodeColumn(level), node_learn);
        EXPECT_EQ(g_skill_grid[0][0], 1) << level;
    }
    // Five of the ten nodes add 1 to 5 strength to the base 3, giving 18, and hunger relief ends
    // at -5.
    EXPECT_EQ(g_objects[k_hero].strength, 3 + 1 + 2 + 3 + 4 + 5);
    EXPECT_EQ(g_world_vars[wv_hunger_relief], -5);
    EXPECT_EQ(g_world_vars[wv_strength_potion_bonus], 1);
    EXPECT_EQ(g_world_vars[wv_strength_potion_turns], 1);
    EXPECT_EQ(g_world_vars[wv_crit_boost], 1);
    for (int64_t c = 1; c <= 10; ++c) EXPECT_EQ(g_skill_grid[branch_strength][c], 0) << c;
    // The branch icon in column 0 stays, because learning empties only node cells.
    EXPECT_EQ(g_skill_grid[branch_strength][0], 703);
}

}  // namespace
