/*
 * Drives EndTurn through a table of cases and checks every piece of state it may touch. Each case
 * rebuilds a fresh game, applies its own setup, recomputes the hero's stats, queues the exact
 * random rolls it expects and pushes a P key, then runs one EndTurn. The checks cover life, food,
 * turn counter, experience, level, bonus actions, lock state, frames flipped, floating texts and
 * log lines. Food is read from the hero's actions field, experience from max_defence and level
 * from min_defence. Two shorter tests check which turn-phase picture shows during the floats, and
 * that a lucky rest lasts only one turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/main_loop.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Returns a reference into g_objects, so setups change the live hero record that EndTurn reads.
GameObject& Hero() { return g_objects[k_hero]; }

// Fills the first map-object slot as an in-use structure of type 28 and links it from the cell
// directly north of the hero (y - 1). The healing-station case relies on this cell being the one
// EndTurn inspects.
void PutStationAboveHero() {
    GameObject& station = g_objects[k_map_objects_first];
    station.in_use = 1;
    station.kind = kind_structure;
    station.type_id = 28;
    MapAt(Hero().x, Hero().y - 1).object = k_map_objects_first;
}

void MoveHeroTo(int32_t x, int32_t y) {
    // Resets the old cell to a MapCell that keeps only its terrain, so no stale actor or object
    // link stays behind.
    MapAt(Hero().x, Hero().y) = MapCell{MapAt(Hero().x, Hero().y).terrain};
    Hero().x = x;
    Hero().y = y;
    MapAt(x, y).actor = 36;
    MapAt(x, y).object = k_hero;
    // Recentring keeps g_view_x consistent with the new position, since the float positions are
    // checked against the hero's screen column.
    CentreView();
}

// Lays the expected markup out into a fresh GlyphLine and compares glyphs and colours. A log line
// matches only if both its text and its colour codes lay out the same way.
bool SameLine(const GlyphLine& line, const std::string& text) {
    GlyphLine probe;
    LayoutInto(probe, text);
    return line.glyph == probe.glyph && line.colour == probe.colour;
}

class EndTurnTest : public ::testing::Test {
protected:
    // The case loop also calls this directly, so every case starts from the same fresh 49 x 39
    // game with freshly built text tables.
    void SetUp() override {
        test::FreshGame(49, 39, 1);  // hero at (24, 19) with 100 of 100 life, 200 food, luck 1
        InitTextTables();
    }
};

// The defaults describe a quiet resting turn: one food eaten, turn 0 becomes 1, no rolls, frames
// or floats, and only the end-turn and new-turn lines in the log.
struct Case {
    const char* name;
    void (*setup)() = [] {};
    std::vector<int64_t> rolls = {};
    // Food 199 is the 200 of a fresh game less the single unit eaten on a quiet turn.
    int32_t life = 100, food = 199, turn = 1;
    int64_t frames = 0;
    std::vector<std::string> floats = {};
    std::vector<std::string> log = {"{6-= End turn: 0 =-", "{1Your turn -= {31{1 =-"};
    int32_t experience = 0, next_level_exp = 40, level = 0;
    int32_t bonus_actions = 0;
    // After a completed turn, both the control lock and the spent actions are expected back at 0.
    uint8_t locked_after = 0;
    float spent_after = 0;
};

TEST_F(EndTurnTest, TheTurnEndsAsItsStateDemands) {
    // With the turn refused, g_turn stays 0, so the new-turn line shows 0 rather than 1.
    const std::vector<std::string> dead = {"{5Your hero is dead", "{1Your turn -= {30{1 =-"};
    // Each case overrides only what differs from a quiet rest. Weights are kept in hundredths, so
    // 5999 reads as 59.99 carried and costs 3 food (200 to 197), while 6000 costs 4.
    const Case cases[] = {
        {.name = "a quiet rest at turn 0"},
        {.name = "carried 59.99 eats 3",
         .setup = [] { g_objects[10].weight = 5999; },
         .food = 197},
        {.name = "carried 60 eats 4",
         .setup = [] { g_objects[10].weight = 6000; },
         .food = 196},
        {.name = "hunger relief never brings the use below 1",
         .setup = [] { g_world_vars[wv_hunger_relief] = 5; },
         .food = 199},
        {.name = "food 2 less 3 costs a life",
         .setup =
             [] {
                 // Food 2 with 40.00 carried costs 3, leaving -1; going below zero costs one life,
                 // so 100 becomes 99.
                 Hero().actions = 2;
                 g_objects[10].weight = 4000;
             },
         .life = 99, .food = -1},
        {.name = "food -24 still costs one life",
         .setup = [] { Hero().actions = -23; },
         .life = 99, .food = -24},
        {.name = "food -25 costs two",
         .setup = [] { Hero().actions = -24; },
         .life = 98, .food = -25},
        {.name = "no rest on an empty stomach",
         .setup =
             [] {
                 // Food 0 goes to -1 after the meal. Life drops from 95 to 94 and no rest heal
                 // follows, even though nothing was spent.
                 Hero().actions = 0;
                 Hero().life = 95;
             },
         .life = 94, .food = -1},
        {.name = "spent below 0 is a rest; luck 0 heals 1",
         .setup =
             [] {
                 // A negative spent value still counts as a rest. Roll 0 against luck 0 is not
                 // below luck, so the heal is 1 (95 to 96), and the single float plays 32 frames.
                 g_hero_actions_spent = -1;
                 Hero().life = 95;
                 Hero().luck = 0;
             },
         .rolls = {0}, .life = 96, .frames = 32, .floats = {"{2+1 {1health"}},
        {.name = "a roll below luck heals 2",
         .setup =
             [] {
                 // Roll 9 is below luck 10, so the heal doubles to 2: 90 becomes 92.
                 Hero().life = 90;
                 Hero().luck = 10;
             },
         .rolls = {9}, .life = 92, .frames = 32, .floats = {"{2+2 {1health"}},
        {.name = "a roll equal to luck heals 1",
         .setup =
             [] {
                 // Roll 10 equals luck 10 and is not below it, so the heal stays 1.
                 Hero().life = 90;
                 Hero().luck = 10;
             },
         .rolls = {10}, .life = 91, .frames = 32, .floats = {"{2+1 {1health"}},
        {.name = "a healing station above adds 5",
         .setup =
             [] {
                 // The station north of the hero adds 5 to the heal of 1, giving 50 to 56 and a
                 // float of +6.
                 Hero().life = 50;
                 Hero().luck = 0;
                 PutStationAboveHero();
             },
         .rolls = {0}, .life = 56, .frames = 32, .floats = {"{2+6 {1health"}},
        {.name = "on row 0 nothing lies above",
         .setup =
             [] {
                 // With the hero at row 0 there is no row above to search, so the heal stays at 1.
                 MoveHeroTo(0, 0);
                 Hero().life = 50;
                 Hero().luck = 0;
             },
         .rolls = {0}, .life = 51, .frames = 32, .floats = {"{2+1 {1health"}},
        {.name = "rest healing stops at the maximum",
         .setup =
             [] {
                 // 99 plus the rest heal is held at the maximum of 100. No immunity float follows,
                 // so only 32 frames are played.
                 Hero().life = 99;
                 Hero().luck = 0;
                 g_world_vars[wv_regen_per_turn] = 3;
             },
         .rolls = {0}, .life = 100, .frames = 32, .floats = {"{2+1 {1health"}},
        {.name = "rest and immunity both add the learned regeneration",
         .setup =
             [] {
                 // 90 becomes 97: 1 from the roll, 3 learned regeneration with the rest, and 3
                 // more from immunity. The two floats take 32 + 16 = 48 frames.
                 Hero().life = 90;
                 Hero().luck = 0;
                 g_world_vars[wv_regen_per_turn] = 3;
             },
         .rolls = {0}, .life = 97, .frames = 48, .floats = {"{2+1 {1health", "{3immunity {2+3{3 health"}},
        {.name = "immunity after a working turn has no cap",
         .setup =
             [] {
                 // Spent 3 makes a working turn, so there is no rest roll. Immunity alone adds 3
                 // with no cap, so 99 becomes 102 with one 16-frame float.
                 Hero().life = 99;
                 g_hero_actions_spent = 3;
                 g_world_vars[wv_regen_per_turn] = 3;
             },
         .life = 102, .frames = 16, .floats = {"{3immunity {2+3{3 health"}},
        {.name = "no immunity once the food is gone",
         .setup =
             [] {
                 // Food 1 is eaten down to 0, and with no food left immunity gives nothing, so
                 // life stays 99.
                 Hero().life = 99;
                 Hero().actions = 1;
                 g_hero_actions_spent = 3;
                 g_world_vars[wv_regen_per_turn] = 3;
             },
         .life = 99, .food = 0},
        {.name = "a rest brings life above the maximum back to it",
         .setup = [] { Hero().life = 102; },
         .life = 100},
        {.name = "a lucky rest adds 4 actions for the next turn",
         .setup =
             [] {
                 // Only one roll is queued, because a full-life rest draws just the luck roll.
                 // Roll 255 is not above luck 255, so 4 bonus actions are granted with two floats
                 // over 48 frames.
                 g_world_vars[wv_rest_luck_actions] = 4;
                 Hero().luck = 255;
             },
         .rolls = {255}, .frames = 48, .floats = {"{1Luck {2+4{1 actions", "{1Action + 4 (1)"},
         .bonus_actions = 4},
        {.name = "a rest roll above luck adds nothing",
         .setup = [] { g_world_vars[wv_rest_luck_actions] = 4; },
         .rolls = {2}},
        {.name = "no lucky rest before the skill is learned",
         .setup =
             [] {
                 // A skill value of 3 counts as not learned here: no roll is drawn at all, even
                 // with luck 255.
                 g_world_vars[wv_rest_luck_actions] = 3;
                 Hero().luck = 255;
             }},
        {.name = "one level-up per turn",
         .setup = [] { Hero().max_defence = 100; },
         .frames = 1,  // the skill tree's one frame
         .experience = 60, .next_level_exp = 80, .level = 1},
        {.name = "one point short of the level",
         .setup = [] { Hero().max_defence = 39; },
         .experience = 39},
        {.name = "a later turn",
         .setup = [] { g_turn = 41; },
         .turn = 42, .log = {"{6-= End turn: 41 =-", "{1Your turn -= {342{1 =-"}},
        {.name = "a reported lock is released before the new turn",
         .setup =
             [] {
                 // A lock already reported to the player is released, and "Control is unlocked" is
                 // logged between the end-turn and new-turn lines.
                 g_controls_locked = 1;
                 g_locked_msg_shown = 1;
             },
         .log = {"{6-= End turn: 0 =-", "{9Control is unlocked", "{1Your turn -= {31{1 =-"}},
        {.name = "a dead hero is refused",
         .setup =
             [] {
                 // A dead hero makes EndTurn refuse. The regeneration and the 100 experience are
                 // left unapplied, food stays 200 and the turn stays 0.
                 Hero().life = 0;
                 g_world_vars[wv_regen_per_turn] = 3;
                 Hero().max_defence = 100;
             },
         .life = 0, .food = 200, .turn = 0, .log = dead, .experience = 100},
        {.name = "a dead hero is refused, a reported lock released",
         .setup =
             [] {
                 // Even a refused turn releases a lock that was already reported.
                 Hero().life = -5;
                 g_controls_locked = 1;
                 g_locked_msg_shown = 1;
             },
         .life = -5, .food = 200, .turn = 0,
         .log = {"{5Your hero is dead", "{9Control is unlocked", "{1Your turn -= {30{1 =-"}},
        {.name = "a held item is refused, an unreported lock kept",
         .setup =
             [] {
                 // A held item (record index 12) refuses the turn. Because the lock was never
                 // reported, it stays set and spent stays at 3.
                 g_objects[k_held_record].index = 12;
                 g_controls_locked = 1;
                 g_hero_actions_spent = 3;
                 Hero().life = 90;
             },
         .life = 90, .food = 200, .turn = 0,
         .log = {"{5You cannot end the turn when the item is selected!", "{1Your turn -= {30{1 =-"},
         .locked_after = 1, .spent_after = 3},
        {.name = "Ukrainian: a dead hero",
         .setup =
             [] {
                 // The same refusal, with text taken from the Ukrainian tables.
                 g_lang = lang_ukrainian;
                 Hero().life = 0;
             },
         .life = 0, .food = 200, .turn = 0, .log = {"{5Персонаж не живий", "{1Ваш хід -= {30{1 =-"}},
        {.name = "Ukrainian: a held item",
         .setup =
             [] {
                 g_lang = lang_ukrainian;
                 g_objects[k_held_record].index = 12;
             },
         .food = 200, .turn = 0,
         .log = {"{5Не можна завершати хід коли обраний предмет!", "{1Ваш хід -= {30{1 =-"}},
        {.name = "Ukrainian: a lucky rest",
         .setup =
             [] {
                 // Roll 0 is below luck 255, giving the same 4 bonus actions with Ukrainian floats
                 // and log lines.
                 g_lang = lang_ukrainian;
                 g_world_vars[wv_rest_luck_actions] = 4;
                 Hero().luck = 255;
             },
         .rolls = {0}, .frames = 48, .floats = {"{1Удача {2+4{1 дії", "{1Дія + 4 (1)"},
         .log = {"{6-= Завершуємо хід: 0 =-", "{1Ваш хід -= {31{1 =-"}, .bonus_actions = 4},
        {.name = "Ukrainian: rest and immunity",
         .setup =
             [] {
                 g_lang = lang_ukrainian;
                 Hero().life = 90;
                 Hero().luck = 0;
                 g_world_vars[wv_regen_per_turn] = 3;
             },
         .rolls = {0}, .life = 97, .frames = 48, .floats = {"{2+1 {1здоров'я", "{3імунітет {2+3{3 здоров'я"},
         .log = {"{6-= Завершуємо хід: 0 =-", "{1Ваш хід -= {31{1 =-"}},
    };
    // The order matters: setup changes raw fields first, then RecomputeHeroStats derives the stats
    // from them, and only then are the rolls and the key queued for EndTurn.
    for (const Case& c : cases) {
        SetUp();
        c.setup();
        RecomputeHeroStats(k_hero);  // as the last drawn frame left the stats
        // The count check further down fails any case that draws more or fewer rolls than it
        // queues.
        script::queue_random(c.rolls);
        script::push_keys({key_p});  // a level-up opens the skill tree: P leaves it at once
        EndTurn();

        const GameObject& h = Hero();
        EXPECT_EQ(h.life, c.life) << c.name;
        EXPECT_EQ(h.actions, c.food) << c.name;
        EXPECT_EQ(g_turn, c.turn) << c.name;
        // Experience above the need rolls over once per turn. For example, 100 against a need of
        // 40 leaves 60, raises the need to 80 and the level to 1.
        EXPECT_EQ(h.max_defence, c.experience) << c.name;
        EXPECT_EQ(h.next_level_exp, c.next_level_exp) << c.name;
        EXPECT_EQ(h.min_defence, c.level) << c.name;
        EXPECT_EQ(BonusActions(), c.bonus_actions) << c.name;
        EXPECT_EQ(g_controls_locked, c.locked_after) << c.name;
        EXPECT_EQ(g_hero_actions_spent, c.spent_after) << c.name;
        // The turn phase must be back at 0 after every EndTurn, whether it completed or was
        // refused.
        EXPECT_EQ(g_turn_phase, 0) << c.name;
        EXPECT_EQ(script::flips(), c.frames) << c.name;
        EXPECT_EQ(script::random_calls().size(), c.rolls.size()) << c.name;
        EXPECT_FALSE(script::random_misused()) << c.name;

        std::vector<std::string> floats;
        // Float rows run from 1 to k_float_rows inclusive; row 0 is never read. Each active float
        // must sit at the hero's screen column, (hero x - view x) * tile width.
        for (int r = 1; r <= k_float_rows; ++r) {
            const FloatText& f = g_float_texts[r];
            if (f.active == 0) continue;
            floats.push_back(f.text);
            EXPECT_EQ(f.x, (h.x - g_view_x) * g_tile_w) << c.name << ": " << f.text;
        }
        EXPECT_EQ(floats, c.floats) << c.name;

        // Posted in this order: the newest line is the last of the list, and nothing else was posted.
        const int n = static_cast<int>(c.log.size());
        // g_log[1] holds the newest line, so expected line i is compared with g_log[n - i]; with
        // two lines, the second is in g_log[1] and the first in g_log[2].
        for (int i = 0; i < n; ++i) {
            const std::string& line = c.log[static_cast<size_t>(i)];
            EXPECT_TRUE(SameLine(g_log[n - i], line)) << c.name << ": " << line;
        }
        // The slot just past the expected lines must be blank, which proves no further line was
        // posted.
        EXPECT_EQ(g_log[n + 1].glyph, GlyphLine{}.glyph) << c.name;
    }
}

TEST_F(EndTurnTest, TheScreenShowsTheWorldActingFromTheCreatureTurnsToTheImmunityFloat) {
    const struct {
        const char* name;
        float spent;
        int64_t regen;
        std::vector<int64_t> rolls;
        // One case expects picture 724 and not 725, the other 725 and not 724.
        int64_t shown, not_shown;  // the turn-phase pictures of the last frame played
    } cases[] = {
        {"the rest float plays before the creatures", 0, 0, {0}, 724, 725},
        {"the immunity float plays while the world acts", 3, 3, {}, 725, 724},
    };
    for (const auto& c : cases) {
        SetUp();
        Hero().life = 90;
        g_world_vars[wv_regen_per_turn] = c.regen;
        g_hero_actions_spent = c.spent;
        RecomputeHeroStats(k_hero);
        script::queue_random(c.rolls);
        EndTurn();
        EXPECT_FALSE(script::draws_of(c.shown).empty()) << c.name;
        EXPECT_TRUE(script::draws_of(c.not_shown).empty()) << c.name;
        EXPECT_EQ(g_turn_phase, 0) << c.name;
    }
}

// Luck 255 with roll 255 grants 4 extra actions, so the next turn's maximum is 10 + 4 = 14.
TEST_F(EndTurnTest, TheLuckyRestRaisesTheActionsOfTheNextTurnOnly) {
    g_world_vars[wv_rest_luck_actions] = 4;
    Hero().luck = 255;
    RecomputeHeroStats(k_hero);
    script::queue_random({255});
    EndTurn();
    EXPECT_EQ(g_hero_max_actions, 14.0f);
    g_hero_actions_spent = 3;  // a working turn: no rest, no roll
    EndTurn();
    // The second turn was not a rest, so the bonus lapses and the maximum returns to 10.
    EXPECT_EQ(g_hero_max_actions, 10.0f);
    // Only the first EndTurn drew a roll.
    EXPECT_EQ(script::random_calls().size(), 1u);
}

}  // namespace
