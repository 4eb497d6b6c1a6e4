/*
 * Checks how creatures behave toward the hero: the flood search that picks a creature's next step,
 * the price of a single step, a creature's blow and what it does to the hero and the hero's
 * armour, and whole creature turns. Each case first rebuilds a fresh field with FreshField, so
 * helpers that write records straight into g_objects and link them into map cells must run after
 * it. Random rolls are queued through the script support before the call, and each expected draw
 * is a triple giving the range asked for and the value returned. Results are read back from the
 * polls and flips counters, the log lines, the animation and floating-text slots, and the object
 * records.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "rules/combat.h"
#include "rules/creatures.h"
#include "rules/hero_action.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// The hero stands at (24, 19) of a 50 x 40 map; the view starts at (12, 11), so the inner view is
// columns 13-35 and rows 12-26, and the hero is drawn at (384, 256).
constexpr int32_t k_hx = 24, k_hy = 19;
// Screen position of the hero's cell at 32 pixels a cell: (24 - 12) * 32 = 384 and (19 - 11) * 32
// = 256.
constexpr int64_t k_hero_sx = 384, k_hero_sy = 256;
// Record number used for the single creature in most cases.
constexpr int64_t k_creature = 150;

GameObject& Hero() { return g_objects[k_hero]; }

// Stats for placing one creature; the defaults give an action budget of 6, full life of 10, a 2-5
// attack, luck 10 and sight 4.
struct Creature {
    int32_t x = 0, y = 0;
    int32_t budget = 6;
    int32_t life = 10, max_life = 10;
    int32_t attack_min = 2, attack_max = 5;
    int32_t luck = 10;
    int32_t sight = 4;
};

// Resets the record, fills it from the description and links it into its map cell. The old
// contents of the cell's object link are overwritten. The reference is returned so a case can
// adjust a field afterwards, such as the attack cost.
GameObject& PutCreature(int64_t record, const Creature& c) {
    GameObject& o = g_objects[static_cast<size_t>(record)];
    o = GameObject{};
    o.index = static_cast<int32_t>(record);
    o.in_use = 1;
    o.kind = kind_creature;
    o.type_id = 67;
    o.min_damage = c.attack_min;
    o.max_damage = c.attack_max;
    o.life = c.life;
    o.max_life = c.max_life;
    o.strength = 1;
    o.agility = 2;
    // The creature's action budget for a turn.
    o.actions = c.budget;
    o.luck = c.luck;
    o.vision = c.sight;
    o.event_id = 2;  // the attack cost of every creature
    o.x = c.x;
    o.y = c.y;
    // The map link lets the turn scan find the creature from its cell.
    MapAt(c.x, c.y).object = record;
    return o;
}

// Puts an obstacle record on a cell; only the cell link records where it is, not the record's x
// and y.
void PutRock(int64_t record, int64_t x, int64_t y) {
    GameObject& o = g_objects[static_cast<size_t>(record)];
    o = GameObject{};
    o.index = static_cast<int32_t>(record);
    o.in_use = 1;
    o.kind = kind_obstacle;
    o.type_id = feature_rock;
    MapAt(x, y).object = record;
}

// A rock wall in column x from row top to row bottom.
void PutWall(int64_t x, int64_t top, int64_t bottom) {
    // Record 300 + row gives each rock of a wall its own record. A wall over rows 17-23 uses
    // records 317-323, so it never reuses record 300, which the single-rock cases use.
    for (int64_t y = top; y <= bottom; ++y) PutRock(300 + y, x, y);
}

// Both links on the old cell are cleared before the move, so the hero is never linked from two
// cells. CentreView then recentres the view so screen positions follow the new cell.
void MoveHeroTo(int32_t x, int32_t y) {
    MapAt(Hero().x, Hero().y).object = 0;
    MapAt(Hero().x, Hero().y).actor = 0;
    Hero().x = x;
    Hero().y = y;
    MapAt(x, y).object = k_hero;
    MapAt(x, y).actor = 36;
    CentreView();
}

// A fresh game on ground of one height, with plenty of scripted frames for the searches' polls.
void FreshField(int64_t terrain) {
    test::FreshGame(49, 39, terrain);
    InitTextTables();
    // A failed search polls 702 times, so 20000 frames cannot run out within one case.
    script::push_frames(20000, ScriptFrame{});
    // Derives the hero's defence and luck globals from the fresh record before any blow is
    // resolved.
    RecomputeHeroStats(k_hero);
}

// Lays the expected text out the same way the log does and compares glyphs and colours. Markup in
// the text is therefore checked by its effect on colour and not as raw characters.
bool SameLine(const GlyphLine& line, const std::string& text) {
    GlyphLine probe;
    LayoutInto(probe, text);
    return line.glyph == probe.glyph && line.colour == probe.colour;
}

using test::ExpectDraws;

// ---- path search --------------------------------------------------------------------------------

struct PathCase {
    const char* name;
    int64_t terrain = 1;
    // A no-op by default, for cases that need no extra map changes.
    void (*setup)() = [] {};
    Creature creature;
    // Expected direction; step_none when the search gives up.
    int64_t step;
    int64_t passes;  // one keyboard poll per pass of the flood
};

// Worked example: the creature at (27, 19) is 3 steps away, so its cell holds 2 * 3 - 1 + 500 =
// 505, and every case polls its value plus 2 times, here 507. Round the wall at column 26, the
// path over the top is 3 up, 3 left and 3 down, so 9 steps give 517 and 519 polls. The way under
// is 13 steps. A value of 700 is too dear, and every case that gives up polls 702 times.
TEST(CreaturePath, FloodsFromTheHeroAndStepsToTheCheapestNeighbour) {
    // On even sand a cell d steps from the hero holds 2d - 1; the creature's own cell adds 500 and is
    // found in the pass equal to its value. On height 16 a cell holds 17d - 1.
    const PathCase cases[] = {
        {.name = "right of the hero on flat ground", .creature = {.x = 27, .y = 19}, .step = step_left,
         .passes = 507},
        {.name = "below the hero", .creature = {.x = 24, .y = 22}, .step = step_up, .passes = 507},
        {.name = "next to the hero the hero's -1 wins", .creature = {.x = 24, .y = 18}, .step = step_down,
         .passes = 503},
        {.name = "left and right equal: left",
         .setup = [] { PutRock(300, 24, 18); },
         .creature = {.x = 24, .y = 17}, .step = step_left, .passes = 509},
        {.name = "down and up equal and least: down",
         .setup = [] { PutRock(300, 25, 19); },
         .creature = {.x = 26, .y = 19}, .step = step_down, .passes = 509},
        {.name = "round a rock wall, the short way over the top",
         .setup = [] { PutWall(26, 17, 23); },
         .creature = {.x = 27, .y = 19}, .step = step_up, .passes = 519},
        {.name = "a road to the right spreads within the pass that reached it",
         .setup = [] { for (int64_t x = 25; x <= 28; ++x) MapAt(x, 19).feature = feature_road_first; },
         .creature = {.x = 29, .y = 19}, .step = step_left, .passes = 503},
        {.name = "a road to the left is passed by the scan before it is reached",
         .setup = [] { for (int64_t x = 20; x <= 23; ++x) MapAt(x, 19).feature = feature_road_last; },
         .creature = {.x = 19, .y = 19}, .step = step_right, .passes = 513},
        {.name = "found in pass 699: still a way",
         .terrain = 16,
         .setup = [] { MapAt(35, 20).terrain = 12; },
         .creature = {.x = 35, .y = 20}, .step = step_left, .passes = 701},
        {.name = "found in pass 700: too dear",
         .terrain = 16,
         .setup = [] { MapAt(35, 20).terrain = 13; },
         .creature = {.x = 35, .y = 20}, .step = step_none, .passes = 702},
        {.name = "ringed by water",
         .setup =
             [] {
                 // The four neighbours of the creature at (28, 19) are made water (height 0),
                 // leaving it no cell to move into.
                 MapAt(27, 19).terrain = 0;
                 MapAt(29, 19).terrain = 0;
                 MapAt(28, 18).terrain = 0;
                 MapAt(28, 20).terrain = 0;
             },
         .creature = {.x = 28, .y = 19}, .step = step_none, .passes = 702},
        {.name = "standing in water",
         .setup = [] { MapAt(28, 19).terrain = 0; },
         .creature = {.x = 28, .y = 19}, .step = step_none, .passes = 702},
        {.name = "on the outer ring of the view", .creature = {.x = 36, .y = 19}, .step = step_none,
         .passes = 702},
        {.name = "the hero on the outer ring at the map's edge",
         .setup = [] { MoveHeroTo(0, 19); },
         .creature = {.x = 2, .y = 19}, .step = step_none, .passes = 702},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new game, so rocks, roads and heights from earlier cases do not
        // remain.
        FreshField(c.terrain);
        c.setup();
        PutCreature(k_creature, c.creature);
        // The search centres the view itself.
        g_view_x = 0;
        g_view_y = 0;
        // The poll count is taken just before the call, so the difference is the number of flood
        // passes.
        const int64_t polls = script::polls();
        EXPECT_EQ(ChooseMonsterStep(k_creature), c.step);
        EXPECT_EQ(script::polls() - polls, c.passes);
        // The search is deterministic and draws no random numbers.
        EXPECT_TRUE(script::random_calls().empty());
    }
}

// ---- step cost ----------------------------------------------------------------------------------

TEST(CreatureStepCost, PricesTheNeighbourInEachDirection) {
    // Worked example: the step price is a base for the creature's own height plus the climb. From
    // height 5 the base is 1, so a neighbour at 9 costs 1 + 4 = 5 and one at 16 costs 12. From
    // height 14 the base is 5, so the level costs 5 and a climb to 16 costs 7.
    FreshField(5);
    // From height 5 (term 1) every climb is added; each direction has a height of its own.
    MapAt(29, 19).terrain = 6;
    MapAt(31, 19).terrain = 9;
    MapAt(30, 20).terrain = 12;
    MapAt(30, 18).terrain = 16;
    PutCreature(k_creature, {.x = 30, .y = 19});
    // A budget is set so that the price is not affected by a shortage of actions.
    g_creature_actions = 6;
    const std::pair<int64_t, int64_t> cases[] = {
        {step_left, 2}, {step_right, 5}, {step_down, 8}, {step_up, 12}, {step_none, k_no_step}, {5, k_no_step},
    };
    for (const auto& [dir, cost] : cases) {
        SCOPED_TRACE(dir);
        EXPECT_EQ(GetMonsterStepCost(k_creature, dir), cost);
        // No neighbour is occupied, so the blocked flag stays clear.
        EXPECT_EQ(g_creature_blocked, 0);
    }
    // A creature on height 14 pays 5 on the level and 7 up to 16.
    MapAt(30, 19).terrain = 14;
    MapAt(29, 19).terrain = 14;
    EXPECT_EQ(GetMonsterStepCost(k_creature, step_left), 5);
    EXPECT_EQ(GetMonsterStepCost(k_creature, step_up), 7);
    EXPECT_TRUE(script::random_calls().empty());
}

TEST(CreatureStepCost, AnOccupiedNeighbourIsABlowAtTheHero) {
    const struct {
        const char* name;
        int32_t attack_cost;
        float actions;
        int64_t cost;
        bool struck;
    } cases[] = {
        {"it can pay the blow", 2, 2.0f, 2, true},
        {"1.5 left: still 2 and blocked, but no blow", 2, 1.5f, 2, false},
        {"a record without an attack cost pays 1, never 0", 0, 0.5f, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshField(1);
        MapAt(k_hx, k_hy).terrain = 16;  // the height of what stands there does not count
        PutCreature(k_creature, {.x = k_hx + 1, .y = k_hy}).event_id = c.attack_cost;
        g_creature_actions = c.actions;
        g_hero_luck = 255;  // a blow is dodged: one draw
        EXPECT_EQ(GetMonsterStepCost(k_creature, step_left), c.cost);
        EXPECT_EQ(g_creature_blocked, 1);
        // The hero's luck of 255 means any blow is dodged, so a struck blow makes exactly one
        // draw.
        EXPECT_EQ(script::random_calls().size(), c.struck ? 1u : 0u);
        EXPECT_EQ(SameLine(g_log[1], "{2dodged"), c.struck);
    }
}

// ---- creature attack ----------------------------------------------------------------------------

struct Piece {
    // Slot the piece is worn in; its item record has the same number.
    int slot;
    int32_t condition;
};

// Puts an item record in g_objects; its condition is kept in life, which is what wear lowers.
void PutItem(int record, int32_t item_class, int32_t condition) {
    GameObject& o = g_objects[static_cast<size_t>(record)];
    o = GameObject{};
    o.index = record;
    o.in_use = 1;
    o.kind = kind_item;
    o.item_class = item_class;
    o.life = condition;
}

struct AttackCase {
    const char* name;
    // Values handed back by the random source, in order.
    std::vector<int64_t> rolls;
    int8_t lang = lang_english;
    int32_t hero_life = 100;
    int8_t rage = 3;
    // Armour worn before the blow; by default one body piece in condition 10.
    std::vector<Piece> armour = {{slot_body, 10}};
    // Expected.
    std::vector<std::array<int64_t, 3>> draws;
    int32_t life;
    int64_t mark;
    std::string log;
    bool number_shown = true;
    // Expected floating damage text when one is shown.
    std::string number = "";
    int8_t rage_after = 3;
    std::vector<int32_t> conditions = {10};  // 0: worn out, its record and slot emptied
};

// The report for attack 7 against defence 3: a damage of 4, shown negated.
constexpr const char* k_report_7_3 = "[Enemy attack {57{0]  [your defense = {23{0] [damage = {5-4{0]";

// The draw order is: dodge roll 0-255 against the hero's luck 20, where 20 dodges and 21 hits;
// attack 3-9; defence 2-8; critical roll 0-255 against the creature's luck 30, where 30 doubles
// and 31 does not; then the pick of a worn piece from 1 to n. Worked example: A 7 and D 3 do 4
// damage, or 8 on a critical, so the hero goes from 100 to 96 or 92. The picked piece loses the
// lesser of A and D, so 10 becomes 7. The rage counter drops by one only when damage is done.
TEST(CreatureAttack, RollsWearsAndReportsABlow) {
    // The creature's scaled attack is 3-9 and its luck 30; the hero defends 2-8 with luck 20.
    const AttackCase cases[] = {
        {.name = "dodged", .rolls = {20}, .draws = {{0, 255, 20}}, .life = 100, .mark = flash_dodge,
         .log = "{2dodged", .number_shown = false},
        {.name = "dodged, in Ukrainian", .rolls = {0}, .lang = lang_ukrainian, .draws = {{0, 255, 0}}, .life = 100,
         .mark = flash_dodge, .log = "{2ухилився", .number_shown = false},
        {.name = "hit: A 7, D 3",
         .rolls = {21, 7, 3, 31, 1},
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 31}, {1, 1, 1}},
         .life = 96, .mark = flash_hit, .log = k_report_7_3, .number = "{5-4", .rage_after = 2, .conditions = {7}},
        {.name = "critical doubles the damage, the report shows it single",
         .rolls = {21, 7, 3, 30, 1},
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 30}, {1, 1, 1}},
         .life = 92, .mark = flash_critical, .log = k_report_7_3, .number = "{5-4", .rage_after = 2,
         .conditions = {7}},
        {.name = "hit, in Ukrainian",
         .rolls = {255, 7, 3, 255, 1},
         .lang = lang_ukrainian,
         .draws = {{0, 255, 255}, {3, 9, 7}, {2, 8, 3}, {0, 255, 255}, {1, 1, 1}},
         .life = 96, .mark = flash_hit, .log = "[Атака ворога {57{0]  [Ваш захист = {23{0] [шкода = {5-4{0]",
         .number = "{5-4", .rage_after = 2, .conditions = {7}},
        {.name = "held: no damage, even on a critical, yet the armour wears",
         .rolls = {21, 3, 7, 0, 1},
         .draws = {{0, 255, 21}, {3, 9, 3}, {2, 8, 7}, {0, 255, 0}, {1, 1, 1}},
         .life = 100, .mark = flash_no_damage,
         .log = "[Enemy attack {53{0]  [your defense = {27{0] [damage = {50{0]", .conditions = {7}},
        {.name = "A equals D: no damage, the armour loses A",
         .rolls = {21, 5, 5, 200, 1},
         .draws = {{0, 255, 21}, {3, 9, 5}, {2, 8, 5}, {0, 255, 200}, {1, 1, 1}},
         .life = 100, .mark = flash_no_damage,
         .log = "[Enemy attack {55{0]  [your defense = {25{0] [damage = {50{0]", .conditions = {5}},
        {.name = "no armour worn: no wear roll",
         .rolls = {21, 7, 3, 31},
         .armour = {},
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 31}},
         .life = 96, .mark = flash_hit, .log = k_report_7_3, .number = "{5-4", .rage_after = 2, .conditions = {}},
        {.name = "two pieces, the first picked",
         .rolls = {21, 7, 3, 31, 1},
         .armour = {{slot_head, 10}, {slot_body, 2}},
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 31}, {1, 2, 1}},
         .life = 96, .mark = flash_hit, .log = k_report_7_3, .number = "{5-4", .rage_after = 2,
         .conditions = {7, 2}},
        {.name = "two pieces, the second picked and worn out",
         .rolls = {21, 7, 3, 31, 2},
         .armour = {{slot_head, 10}, {slot_body, 2}},
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 31}, {1, 2, 2}},
         .life = 96, .mark = flash_hit, .log = k_report_7_3, .number = "{5-4", .rage_after = 2,
         .conditions = {10, 0}},
        {.name = "the fury counter stops at 0",
         .rolls = {21, 7, 3, 31, 1},
         .rage = 0,
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 31}, {1, 1, 1}},
         .life = 96, .mark = flash_hit, .log = k_report_7_3, .number = "{5-4", .rage_after = 0, .conditions = {7}},
        {.name = "the hero's life may fall below 0",
         .rolls = {21, 7, 3, 30, 1},
         .hero_life = 3,
         .draws = {{0, 255, 21}, {3, 9, 7}, {2, 8, 3}, {0, 255, 30}, {1, 1, 1}},
         .life = -5, .mark = flash_critical, .log = k_report_7_3, .number = "{5-4", .rage_after = 2,
         .conditions = {7}},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshField(1);
        g_lang = c.lang;
        PutCreature(k_creature, {.x = k_hx + 1, .y = k_hy, .luck = 30});
        // The blow's ranges are set directly after FreshField has computed the hero's stats, so
        // they override the computed ones.
        g_target_attack_min = 3;
        g_target_attack_max = 9;
        g_hero_defence_min = 2;
        g_hero_defence_max = 8;
        g_hero_luck = 20;
        Hero().life = c.hero_life;
        g_rage_counter = c.rage;
        // A weapon in the hand is no armour and is never worn by a creature's blow.
        PutItem(1, class_weapon, 5);
        // The weapon sits in record 1, and the armour records use their slot numbers, so the two
        // never share a record.
        g_slots[slot_right_hand].item = 1;
        for (const Piece& p : c.armour) {
            PutItem(p.slot, class_armour, p.condition);  // the record is numbered like its slot
            g_slots[p.slot].item = p.slot;
        }
        script::queue_random(c.rolls);

        ResolveCreatureAttack(k_creature);

        ExpectDraws(c.draws);
        EXPECT_EQ(Hero().life, c.life);
        // The creature stands to the hero's right: the mark drifts left.
        const std::array<int64_t, 7> mark = {1, c.mark, k_hero_sx, k_hero_sy, 0, 15, dir_left};
        EXPECT_EQ(g_anims[1], mark);
        EXPECT_TRUE(SameLine(g_log[1], c.log));
        EXPECT_EQ(g_log[2].glyph, GlyphLine{}.glyph);  // one line posted
        if (c.mark != flash_dodge) {
            // The combat report is stored only for blows that land, so it is not checked for a
            // dodge.
            EXPECT_EQ(g_combat_report, c.log);
        }
        const FloatText& f = g_float_texts[1];
        EXPECT_EQ(f.active, c.number_shown ? 1 : 0);
        if (c.number_shown) {
            EXPECT_EQ(f.text, c.number);
            EXPECT_EQ(f.x, k_hero_sx);
            EXPECT_EQ(f.y, k_hero_sy - 2);  // lifted by the top-left cell's height 1
            EXPECT_EQ(f.colour, k_colour_damage);
        }
        EXPECT_EQ(g_rage_counter, c.rage_after);
        // The weapon keeps its condition 5 in every case.
        EXPECT_EQ(g_objects[1].life, 5);
        for (size_t i = 0; i < c.conditions.size(); ++i) {
            // conditions follows the order of the armour list, so index i belongs to piece i.
            const int slot = c.armour[i].slot;
            SCOPED_TRACE(slot);
            // A piece worn down to 0 has its slot emptied and its record freed.
            if (c.conditions[i] == 0) {
                EXPECT_EQ(g_slots[slot].item, 0);
                EXPECT_EQ(g_objects[static_cast<size_t>(slot)].in_use, 0);
            } else {
                EXPECT_EQ(g_slots[slot].item, slot);
                EXPECT_EQ(g_objects[static_cast<size_t>(slot)].life, c.conditions[i]);
            }
        }
    }
}

// The direction is taken from the creature's offset to the hero. On a diagonal the vertical offset
// decides, so a creature up and to the left gives dir_down.
TEST(CreatureAttack, TheMarkDriftsFromTheCreatureTowardTheHero) {
    const struct {
        int32_t x, y;
        int64_t dir;
    } cases[] = {
        {k_hx, k_hy - 1, dir_down},     {k_hx, k_hy + 1, dir_up},       {k_hx - 1, k_hy, dir_right},
        {k_hx + 1, k_hy, dir_left},     {k_hx - 1, k_hy - 1, dir_down},  // the vertical difference wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        FreshField(1);
        PutCreature(k_creature, {.x = c.x, .y = c.y});
        // No rolls are queued; with luck 255 the first roll is a dodge whatever it is, so only the
        // mark is made.
        g_hero_luck = 255;
        ResolveCreatureAttack(k_creature);
        const std::array<int64_t, 7> mark = {1, flash_dodge, k_hero_sx, k_hero_sy, 0, 15, c.dir};
        EXPECT_EQ(g_anims[1], mark);
    }
}

// ---- creature turns -----------------------------------------------------------------------------

TEST(CreatureTurns, OnlyCreaturesOfTheInnerViewThatSeeTheHeroAct) {
    const struct {
        const char* name;
        int32_t x, y, sight;
        bool acts;
        bool scanned;  // its x and y are taken from its cell
    } cases[] = {
        {"four columns off, sight 4", k_hx + 4, k_hy, 4, true, true},
        {"five columns off, sight 4", k_hx + 5, k_hy, 4, false, true},
        {"the corner of the 9 x 9 square", k_hx - 4, k_hy + 4, 4, true, true},
        {"on the outer ring of the view", 36, k_hy, 20, false, false},
        {"outside the view", 40, k_hy, 20, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshField(1);
        GameObject& o = PutCreature(k_creature, {.x = c.x, .y = c.y, .sight = c.sight});
        // Zeroing the position shows whether the scan rewrote it from the creature's cell.
        o.x = 0;
        o.y = 0;
        // Frames are flipped only when a creature takes a turn.
        const int64_t flips = script::flips();

        RunCreatureTurns();

        EXPECT_EQ(script::flips() > flips, c.acts);
        if (c.acts) {
            EXPECT_NE(o.x, c.x);  // it has walked toward the hero
        } else {
            EXPECT_EQ(o.x, c.scanned ? c.x : 0);
            EXPECT_EQ(o.y, c.scanned ? c.y : 0);
        }
        // Every case, whether it acted or not, leaves the creature waiting.
        EXPECT_EQ(o.turn_state, turn_waiting);
    }
}

// Each pass of the turn costs 16 frames. Worked example: on ground of height 6 each step costs 1,
// so four steps take the creature from column 29 to 25 and its last 2 actions pay one blow: 5
// passes, 80 frames. On sand, steps cost 3, so a budget of 6 buys two steps. A stuck or
// underfunded creature that regenerates adds 1 frame for its text.
TEST(CreatureTurns, SpendTheBudgetOnStepsAndBlowsSixteenFramesAPass) {
    const struct {
        const char* name;
        int64_t terrain;
        void (*setup)();
        Creature creature;
        int32_t end_x, end_y;
        int64_t frames;
        size_t blows;  // the hero dodges every blow: one draw each
        float actions_left;
        int32_t life_after;
    } cases[] = {
        {"four steps of 1, then a blow", 6, [] {}, {.x = 29, .y = 19, .budget = 6}, 25, 19, 5 * 16, 1, 0, 10},
        {"steps of 3 on sand", 1, [] {}, {.x = 29, .y = 19, .budget = 6}, 27, 19, 2 * 16, 0, 0, 10},
        {"a way round the wall", 6, [] { PutWall(26, 17, 23); }, {.x = 27, .y = 19, .budget = 3}, 27, 16, 3 * 16,
         0, 0, 10},
        {"three blows with 6", 1, [] {}, {.x = 25, .y = 19, .budget = 6}, 25, 19, 3 * 16, 3, 0, 10},
        {"two blows with 5", 1, [] {}, {.x = 25, .y = 19, .budget = 5}, 25, 19, 2 * 16, 2, 1, 10},
        {"none with 1.5, then it regenerates",
         1,
         [] {},
         {.x = 25, .y = 19, .budget = 3, .life = 50, .max_life = 100},
         25, 19, 16 + 1, 0, -0.5f, 52},
        {"a step of 1, then one of 3 it cannot pay",
         1,
         [] { MapAt(27, 19).terrain = 6; },
         {.x = 27, .y = 19, .budget = 3, .life = 120, .max_life = 150},
         26, 19, 16 + 1 + 16, 0, -1, 123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshField(c.terrain);
        c.setup();
        // Luck is set on the record and the stats are rebuilt from it, so the hero dodges every
        // blow and keeps life 100.
        Hero().luck = 255;
        RecomputeHeroStats(k_hero);
        GameObject& o = PutCreature(k_creature, c.creature);
        const int64_t flips = script::flips();

        RunMonsterTurn(k_creature);

        EXPECT_EQ(o.x, c.end_x);
        EXPECT_EQ(o.y, c.end_y);
        // The creature's cell link moves with it, and the cell it left is cleared.
        EXPECT_EQ(MapAt(c.end_x, c.end_y).object, k_creature);
        if (c.end_x != c.creature.x || c.end_y != c.creature.y) {
            EXPECT_EQ(MapAt(c.creature.x, c.creature.y).object, 0);
        }
        EXPECT_EQ(script::flips() - flips, c.frames);
        EXPECT_EQ(script::random_calls().size(), c.blows);
        EXPECT_FLOAT_EQ(g_creature_actions, c.actions_left);
        EXPECT_EQ(o.life, c.life_after);
        // The blocked flag is cleared again by the end of the turn.
        EXPECT_EQ(g_creature_blocked, 0);
        EXPECT_EQ(Hero().life, 100);
        if (c.blows > 0) {
            // The last blow's mark has run its 15 frames inside the pass that struck it.
            const std::array<int64_t, 7> mark = {0, flash_dodge, k_hero_sx - 15, k_hero_sy, 15, 15, dir_left};
            EXPECT_EQ(g_anims[1], mark);
        }
    }
}

// The creature regains max_life / 50, rounded, only when wounded: 40 gives 0.8, rounded to 1; 250
// gives 5; 125 gives 2.5, rounded to 3. The gain can carry life past the maximum, as 99 + 2 = 101
// of 100 shows. The text costs one extra frame.
TEST(CreatureTurns, AStuckCreatureRegeneratesWhenWounded) {
    const struct {
        int32_t life, max_life, life_after;
        const char* text;  // nullptr: no text, no extra frame
    } cases[] = {
        {10, 10, 10, nullptr},
        {20, 40, 21, "{1+1"},
        {200, 250, 205, "{1+5"},
        {99, 100, 101, "{1+2"},   // not held at the maximum
        {100, 125, 103, "{1+3"},  // 2.5 rounds away from zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max_life);
        FreshField(1);
        // Water on all four sides leaves no step, so the turn ends in regeneration.
        for (const auto& [x, y] : {std::pair{27, 19}, {29, 19}, {28, 18}, {28, 20}}) MapAt(x, y).terrain = 0;
        GameObject& o = PutCreature(k_creature, {.x = 28, .y = 19, .life = c.life, .max_life = c.max_life});
        const int64_t flips = script::flips();

        RunMonsterTurn(k_creature);

        EXPECT_EQ(o.life, c.life_after);
        EXPECT_EQ(o.x, 28);
        EXPECT_EQ(script::flips() - flips, c.text ? 17 : 16);
        const FloatText& f = g_float_texts[1];
        EXPECT_EQ(f.active, c.text ? 1 : 0);
        if (c.text) {
            EXPECT_EQ(f.text, c.text);
            // The text is placed at the creature's screen x, (28 - 12) * 32 = 512.
            EXPECT_EQ(f.x, (28 - 12) * 32);
            EXPECT_EQ(f.step, 17);  // once when it appears, then once in each of the 16 frames
            // The text has moved up one pixel per step, so its start was 2 above the creature's
            // screen y.
            EXPECT_EQ(f.y + f.step, (19 - 11) * 32 - 2);
            EXPECT_EQ(f.colour, 0x2BFBED);
        }
    }
}

// Creature 150, above the hero, is scanned before 151, below it, and each acts once. Creature 150
// rolls 2 against a defence of 1 and does 1 damage. Creature 151 rolls 11 against 1 and does 10,
// so the hero ends at 89. The newest log line is in g_log[1] and the earlier one is pushed to
// g_log[2].
TEST(CreatureTurns, CreaturesActInScanOrderOnceEach) {
    FreshField(1);
    // Above and below the hero, each with one blow; neither dodged nor doubled, no armour worn.
    PutCreature(151, {.x = k_hx, .y = k_hy + 1, .budget = 2, .attack_min = 10, .attack_max = 12});
    PutCreature(150, {.x = k_hx, .y = k_hy - 1, .budget = 2, .attack_min = 1, .attack_max = 3});
    // No rolls are queued for armour, since no armour is worn. Each 255 is neither a dodge nor a
    // critical.
    script::queue_random({255, 2, 1, 255, 255, 11, 1, 255});

    RunCreatureTurns();

    // The frames after the first blow rebuild the hero's stats: wounded, it defends 1-1.
    ExpectDraws({{0, 255, 255}, {1, 3, 2}, {1, 2, 1}, {0, 255, 255},
                 {0, 255, 255}, {10, 12, 11}, {1, 1, 1}, {0, 255, 255}});
    EXPECT_EQ(Hero().life, 100 - 1 - 10);
    EXPECT_TRUE(SameLine(g_log[1], "[Enemy attack {511{0]  [your defense = {21{0] [damage = {5-10{0]"));
    EXPECT_TRUE(SameLine(g_log[2], "[Enemy attack {52{0]  [your defense = {21{0] [damage = {5-1{0]"));
    EXPECT_EQ(g_objects[150].turn_state, turn_waiting);
    EXPECT_EQ(g_objects[151].turn_state, turn_waiting);
}

// The creature starts at (24, 16) and ends at (24, 18), a row the scan reaches later. The test
// checks that it is not given a second turn there, which would strike the hero and draw a random
// number.
TEST(CreatureTurns, ACreatureThatWalksDownTheScanIsPassedOver) {
    FreshField(1);
    // Two steps of 3 bring it next to the hero with nothing left; a second turn would strike.
    PutCreature(k_creature, {.x = k_hx, .y = k_hy - 3, .budget = 6});
    const int64_t flips = script::flips();

    RunCreatureTurns();

    EXPECT_EQ(g_objects[k_creature].y, k_hy - 1);
    EXPECT_EQ(MapAt(k_hx, k_hy - 1).object, k_creature);
    EXPECT_EQ(MapAt(k_hx, k_hy - 3).object, 0);
    // Two steps take two passes of 16 frames.
    EXPECT_EQ(script::flips() - flips, 2 * 16);
    EXPECT_TRUE(script::random_calls().empty());
    EXPECT_EQ(g_objects[k_creature].turn_state, turn_waiting);
}

}  // namespace
