/*
 * Exercises the timed-effect table. AddActiveEffect records a kind, an amount and a turn count in
 * a free row. TickActiveEffects applies each row of a known kind, posts one rising floating text
 * per row, counts the row's turns down and clears the row at zero. Frames drawn are counted
 * through script::flips, sixteen per shown text. Skill bonuses held in world variables are folded
 * into a row when it is added, while the experience bonus is added only when the effect acts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/effects.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame(49, 39, 1);  // hero at (24, 19), view at (12, 11)
        InitTextTables();
        RecomputeHeroStats(k_hero);
    }
    // Collects the texts of the active floating rows 1 to k_float_rows in row order, so a case
    // checks both which texts appear and in what order.
    static std::vector<std::string> Floats() {
        std::vector<std::string> texts;
        for (int r = 1; r <= k_float_rows; ++r)
            if (g_float_texts[r].active != 0) texts.push_back(g_float_texts[r].text);
        return texts;
    }
    // Returns a copy of table row i, so a later comparison sees the row as it was at the moment of
    // the call.
    static std::array<int32_t, 3> Row(int i) { return g_active_effects[static_cast<size_t>(i)]; }
    GameObject& hero() { return g_objects[k_hero]; }
};

TEST_F(EffectsTest, AddStoresEachKindWithTheSkillBonusesOfTheMoment) {
    const struct {
        int64_t kind, amount, turns;
        int32_t stored_amount, stored_turns;
    } cases[] = {
        {effect_experience, 20, 3, 20, 3},  // the experience bonus counts when applied, not here
        {effect_life, 20, 3, 21, 5},
        {effect_food, 20, 3, 23, 7},
        {effect_vision, 8, 3, 5, 8},
        {effect_luck, 20, 3, 26, 10},
        {effect_wisdom, 20, 3, 20, 3},
        {effect_strength, 20, 3, 28, 12},
        {effect_agility, 20, 3, 30, 14},
        {effect_action, 20, 3, 20, 3},
        {effect_weight, -20, 0, -20, 0},
    };
    for (const auto& c : cases) {
        // SetUp runs again for each case so the table, the floats and the frame counter start
        // empty; the fixture's own call only covers the first case.
        SetUp();
        // Each skill variable gets a different value, so a stored number shows which one was used:
        // life 20 for 3 turns becomes 20 + 1 and 3 + 2 from heal bonus and heal turns, and
        // strength becomes 20 + 8 and 3 + 9.
        const int64_t bonuses[][2] = {
            {wv_heal_bonus, 1}, {wv_heal_turns, 2}, {wv_food_bonus, 3}, {wv_food_turns, 4}, {wv_torch_turns, 5},
            {wv_luck_potion_bonus, 6}, {wv_luck_potion_turns, 7}, {wv_strength_potion_bonus, 8},
            {wv_strength_potion_turns, 9}, {wv_agility_potion_bonus, 10}, {wv_agility_potion_turns, 11},
            {wv_exp_bonus, 12}, {wv_agility_potion_action, 13}, {wv_rage_turns, 14},
        };
        for (const auto& b : bonuses) g_world_vars[static_cast<size_t>(b[0])] = b[1];
        // Row 0 is taken, so the new effect has to land in row 1 and row 2 has to stay empty.
        g_active_effects[0] = {effect_life, 1, 1};
        AddActiveEffect(c.kind, c.amount, c.turns);
        EXPECT_EQ(Row(1), (std::array<int32_t, 3>{static_cast<int32_t>(c.kind), c.stored_amount, c.stored_turns}))
            << c.kind;
        EXPECT_EQ(Row(2), (std::array<int32_t, 3>{0, 0, 0})) << c.kind;
        // Recording shows nothing; the effect first acts at the next end of a turn.
        EXPECT_EQ(script::flips(), 0) << c.kind;
        EXPECT_TRUE(Floats().empty()) << c.kind;
        // Life stays at the starting 100 even in the life case, because nothing acts before a
        // tick.
        EXPECT_EQ(hero().life, 100) << c.kind;
    }
}

TEST_F(EffectsTest, AFullTableDropsTheEffectAndTheRowFreedNextIsTaken) {
    // Fills each row; row 5 alone gets a single turn, so the next tick frees it while the others
    // drop from 9 to 8.
    for (int i = 0; i < k_effect_rows; ++i) AddActiveEffect(effect_weight, 1, i == 5 ? 1 : 9);
    const auto full = g_active_effects;
    // With no free row the add leaves the whole table as it was and posts nothing to the log.
    AddActiveEffect(effect_experience, 99, 9);
    EXPECT_EQ(g_active_effects, full);
    EXPECT_EQ(g_log[1].glyph, GlyphLine{}.glyph);  // dropped without a word

    const int64_t flips = script::flips();
    TickActiveEffects();
    // Sixteen frames for every running effect, though the floating-text rows ran full on the way.
    EXPECT_EQ(script::flips() - flips, 16 * k_effect_rows);
    EXPECT_EQ(Row(5), (std::array<int32_t, 3>{0, 0, 0}));
    // Row 5 is the only free row after the tick, so the new life effect takes it.
    AddActiveEffect(effect_life, 7, 2);
    EXPECT_EQ(Row(5), (std::array<int32_t, 3>{effect_life, 7, 2}));
    EXPECT_EQ(Row(4), (std::array<int32_t, 3>{effect_weight, 1, 8}));
}

TEST_F(EffectsTest, TheTickAppliesEachKindAndShowsItsText) {
    const struct {
        const char* name;
        int64_t kind, amount, turns;
        void (*setup)();
        int32_t (*result)();
        int32_t expected;
        const char* text_en;
        const char* text_ua;
        int32_t turns_after;  // 0: the row is free again
    } cases[] = {
        {"experience gets the bonus, the text does not", effect_experience, 7, 2,
         [] {
             // Experience is kept in max_defence here: 5 + 7 + the bonus 12 gives 24, while the
             // text still shows 7.
             g_world_vars[wv_exp_bonus] = 12;
             g_objects[k_hero].max_defence = 5;
         },
         [] { return g_objects[k_hero].max_defence; }, 24, "{3experience + 7 (2)", "{3досвід + 7 (2)", 1},
        {"life stops at the maximum", effect_life, 10, 1, [] { g_objects[k_hero].life = 95; },
         [] { return g_objects[k_hero].life; }, 100, "{4life + 10 (1)", "{4життя + 10 (1)", 0},
        {"life stops at the record's own maximum, not the worn one", effect_life, 10, 3,
         [] {
             g_objects[k_hero].life = 95;
             // The body slot points at record slot_body, an armour with max_life 100; the cap
             // stays at the hero's own 100, so 95 + 10 stops at 100.
             g_slots[slot_body].item = slot_body;
             g_objects[slot_body].item_class = class_armour;
             g_objects[slot_body].max_life = 100;
         },
         [] { return g_objects[k_hero].life; }, 100, "{4life + 10 (3)", "{4життя + 10 (3)", 2},
        {"a negative life effect takes life below 0", effect_life, -3, 2, [] { g_objects[k_hero].life = 2; },
         [] { return g_objects[k_hero].life; }, -1, "{4life + -3 (2)", "{4життя + -3 (2)", 1},
        {"food", effect_food, 25, 4, [] { g_objects[k_hero].actions = 100; },
         [] { return g_objects[k_hero].actions; }, 125, "{2food + 25 (4)", "{2їжа + 25 (4)", 3},
        {"food stops at the maximum", effect_food, 25, 1, [] { g_objects[k_hero].actions = 190; },
         [] { return g_objects[k_hero].actions; }, 200, "{2food + 25 (1)", "{2їжа + 25 (1)", 0},
        {"vision shows its turns only", effect_vision, 8, 3, [] {}, [] { return BonusVision(); }, 5,
         "{6Night vision  (3)", "{6Нічний зір  (3)", 2},
        {"luck", effect_luck, 6, 2, [] {}, [] { return BonusLuck(); }, 6, "{9Luck + 6 (2)", "{9Удача + 6 (2)", 1},
        {"wisdom in the default colour", effect_wisdom, 4, 2, [] {}, [] { return BonusWisdom(); }, 4,
         "Wisdom + 4 (2)", "Мудрість + 4 (2)", 1},
        {"strength", effect_strength, 5, 3, [] {}, [] { return BonusStrength(); }, 5, "{8Strength + 5 (3)",
         "{8Сила + 5 (3)", 2},
        {"agility", effect_agility, 3, 1, [] {}, [] { return BonusAgility(); }, 3, "{7Agility + 3 (1)",
         "{7Спритність + 3 (1)", 0},
        {"actions", effect_action, 4, 1, [] {}, [] { return BonusActions(); }, 4, "{1Action + 4 (1)",
         "{1Дія + 4 (1)", 0},
        {"weight", effect_weight, 10, 2, [] {}, [] { return BonusWeight(); }, 10, "{5Weight + 10 (2)",
         "{5Вага + 10 (2)", 1},
        {"no turns: applied once, then freed", effect_strength, 5, 0, [] {}, [] { return BonusStrength(); }, 5,
         "{8Strength + 5 (0)", "{8Сила + 5 (0)", 0},
    };
    for (const auto& c : cases) {
        // Each case runs in both languages on a fresh game, so only the posted text differs
        // between the two runs.
        for (const int8_t lang : {lang_english, lang_ukrainian}) {
            SetUp();
            g_lang = lang;
            c.setup();
            RecomputeHeroStats(k_hero);  // as the last drawn frame left the stats
            AddActiveEffect(c.kind, c.amount, c.turns);
            // The row is captured after the add, so any bonus folded in there is kept in the row
            // expected after the tick.
            const auto stored = Row(0);
            TickActiveEffects();
            EXPECT_EQ(c.result(), c.expected) << c.name;
            EXPECT_EQ(Floats(), std::vector<std::string>{lang == lang_english ? c.text_en : c.text_ua}) << c.name;
            // One shown text means exactly 16 frames.
            EXPECT_EQ(script::flips(), 16) << c.name;
            // A row still running keeps its kind and amount and has one turn fewer; a row that
            // reached zero is cleared to all zeros.
            const std::array<int32_t, 3> after =
                c.turns_after == 0 ? std::array<int32_t, 3>{0, 0, 0}
                                   : std::array<int32_t, 3>{stored[0], stored[1], c.turns_after};
            EXPECT_EQ(Row(0), after) << c.name;
        }
    }
}

TEST_F(EffectsTest, BonusCellsAreRebuiltByEveryTickAndHoldForTheTurnsThatFollow) {
    // Rows 37 to 39 start with leftovers, to show the tick clears them before filling them again;
    // row 40 lies outside that range and must survive.
    for (int r = 37; r <= 39; ++r) g_active_effects[static_cast<size_t>(r)] = {9, 9, 9};  // last tick's cells
    g_active_effects[40] = {7, 7, 7};
    AddActiveEffect(effect_strength, 5, 3);
    const int32_t strength_after[] = {6, 6, 6, 1};
    const char* texts[] = {"{8Strength + 5 (3)", "{8Strength + 5 (2)", "{8Strength + 5 (1)", nullptr};
    // Four ticks for a 3-turn effect: three with the bonus, then one after the row has been freed.
    for (int tick = 0; tick < 4; ++tick) {
        // The floating texts are reset each round, so Floats sees only what this tick posted.
        InitTextTables();
        TickActiveEffects();
        RecomputeHeroStats(k_hero);
        // The hero's base strength is 1, so it is 1 + 5 = 6 while the effect runs and 1 after the
        // row is gone.
        EXPECT_EQ(g_hero_strength, strength_after[tick]) << tick;
        EXPECT_EQ(Floats(), texts[tick] ? std::vector<std::string>{texts[tick]} : std::vector<std::string>{})
            << tick;
        EXPECT_EQ(g_active_effects[37], (std::array<int32_t, 3>{0, 0, 0})) << tick;
        // Row 38's first cell carries the strength bonus 5 after each tick that applied it, and 0
        // after the tick that found no strength row.
        EXPECT_EQ(g_active_effects[38], (std::array<int32_t, 3>{tick < 3 ? 5 : 0, 0, 0})) << tick;
        EXPECT_EQ(g_active_effects[39], (std::array<int32_t, 3>{0, 0, 0})) << tick;
    }
    EXPECT_EQ(g_active_effects[40], (std::array<int32_t, 3>{7, 7, 7}));
}

TEST_F(EffectsTest, TheLaterRowOfAKindSetsTheBonusAndUnknownKindsAreLeftAlone) {
    // Both rows are strength; row 3 is applied after row 0, and its 5 replaces the 10 rather than
    // adding to it.
    g_active_effects[0] = {effect_strength, 10, 2};
    g_active_effects[1] = {11, 4, 2};  // no effect has this kind
    g_active_effects[3] = {effect_strength, 5, 2};
    TickActiveEffects();
    EXPECT_EQ(BonusStrength(), 5);
    EXPECT_EQ(Floats(), (std::vector<std::string>{"{8Strength + 10 (2)", "{8Strength + 5 (2)"}));
    // 32 frames for the two strength texts; the unknown kind draws nothing and keeps its 2 turns.
    EXPECT_EQ(script::flips(), 32);
    EXPECT_EQ(Row(1), (std::array<int32_t, 3>{11, 4, 2}));
}

TEST_F(EffectsTest, OverflowingFoodFeedsLifeWithMetabolism) {
    const struct {
        int32_t food, life;
        int64_t metabolism;
        int8_t lang;
        int32_t food_after, life_after;
        std::vector<std::string> floats;
    } cases[] = {
        {190, 99, 1, lang_english, 200, 100, {"{4Metabolism + 1", "{2food + 25 (1)"}},
        {190, 99, 1, lang_ukrainian, 200, 100, {"{4Метаболизм + 1", "{2їжа + 25 (1)"}},
        {190, 100, 1, lang_english, 200, 100, {"{2food + 25 (1)"}},
        {190, 99, 0, lang_english, 200, 99, {"{2food + 25 (1)"}},
        {175, 99, 1, lang_english, 200, 99, {"{2food + 25 (1)"}},  // exactly full: nothing spills over
    };
    for (const auto& c : cases) {
        SetUp();
        g_lang = c.lang;
        hero().actions = c.food;
        hero().life = c.life;
        // In the first case 190 + 25 = 215 passes the cap of 200; with metabolism 1 and life 99
        // the overflow adds 1 life up to 100 and posts its own text before the food text.
        g_world_vars[wv_metabolism] = c.metabolism;
        AddActiveEffect(effect_food, 25, 1);
        TickActiveEffects();
        EXPECT_EQ(hero().actions, c.food_after) << c.food << " " << c.life;
        EXPECT_EQ(hero().life, c.life_after) << c.food << " " << c.life;
        EXPECT_EQ(Floats(), c.floats) << c.food << " " << c.life;
        // Each posted text adds 16 frames, so the metabolism text doubles the count.
        EXPECT_EQ(script::flips(), 16 * static_cast<int64_t>(c.floats.size())) << c.food << " " << c.life;
    }
}

TEST_F(EffectsTest, TheTextRisesOverTheHeroLiftedByTheViewsTopLeftCell) {
    g_view_x = 10;  // shifted by an arrow key since the last drawing
    // Terrain 9 on the view's top-left cell lifts the text by 9 * 4 / 2 = 18 pixels.
    MapAt(10, 11).terrain = 9;
    AddActiveEffect(effect_luck, 2, 1);
    TickActiveEffects();
    const FloatText& f = g_float_texts[1];
    // x is measured from the shifted view: (24 - 10) * 32 = 448.
    EXPECT_EQ(f.x, (24 - 10) * 32);
    // With the view's y of 11 this is 256 - 18 - 16 = 222.
    EXPECT_EQ(f.y, (19 - 11) * 32 - 9 * 4 / 2 - 16);  // risen one pixel a frame
    EXPECT_EQ(f.lifetime, 64);
    EXPECT_EQ(f.step, 16);
    EXPECT_EQ(static_cast<uint32_t>(f.colour), gfx_rgb(19, 251, 43));
}

}  // namespace
