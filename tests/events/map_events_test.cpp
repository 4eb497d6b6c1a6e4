/*
 * Tests ResolveMapEvent, which plays the event object the hero steps into. MapEventTest fills
 * workbench slots 35–37 with items of type k_sentinel and uses PlaceEvent to put an event record
 * beside the hero. Each test then resolves it and checks several results: the text block written
 * into g_log, the draws it asked for, the experience added to the hero's max_defence and the
 * entries in g_active_effects. It also checks what is found in the workbench and what becomes of
 * the event record and its cell: cleared, unlinked, or turned into an obstacle, structure or
 * creature. LogShows lays expected markup out with LayoutInto and compares one log line by glyphs
 * and colours.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "events/events.h"
#include "rules/spawn.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Record index used for the event object unless a test passes another.
constexpr int64_t k_event = 200;
constexpr int32_t k_sentinel = 999;  // the type of an item that lay in a workbench slot before the event

// Closing rule of a block: colour code {8, then 83 dashes between angle brackets.
const std::string k_rule = "{8<" + std::string(83, '-') + ">";

// The id comes in already padded to three digits. The colour defaults to {8, and only the portal
// fragment block uses {1.
std::string Header(const std::string& id, bool ukrainian = false, const std::string& colour = "{8") {
    return colour + (ukrainian ? "<--- ПОДІЯ (" : "<--- Event (") + id + ") " + std::string(67, '-') + ">";
}

bool LogShows(int line, const std::string& text) {
    GlyphLine expected;
    LayoutInto(expected, text);
    // Rendered glyphs and colours are compared, not markup, so two strings that lay out alike
    // count as equal.
    return g_log[line].glyph == expected.glyph && g_log[line].colour == expected.colour;
}

// The log read top to bottom from its newest line; the line after the block must be empty.
void ExpectLogTop(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(LogShows(static_cast<int>(i + 1), lines[i])) << "log line " << i + 1 << ": " << lines[i];
    // The first line past the block must be blank, so a block with an extra line fails.
    EXPECT_EQ(g_log[lines.size() + 1].glyph, GlyphLine{}.glyph) << "more lines than the block";
}

class MapEventTest : public test::GameTest {
protected:
    // Every test starts from the base fixture's game, with sentinel items in the workbench and the
    // hero's position saved.
    void SetUp() override {
        test::GameTest::SetUp();
        Prepare();
    }

    // A fresh game again, for the next case of a table.
    void Reset(int64_t max_x = 49, int64_t max_y = 39, int64_t terrain = 1) {
        test::FreshGame(max_x, max_y, terrain);
        Prepare();
    }

    // Items in every workbench slot, so a find that replaces one shows, and one that does not shows too.
    void Prepare() {
        // Saved once per Reset. A test that moves the hero afterwards does not update these.
        hero_x_ = g_objects[k_hero].x;
        hero_y_ = g_objects[k_hero].y;
        for (int n = 35; n <= 37; ++n) {
            g_objects[n] = GameObject{};
            g_objects[n].in_use = 1;
            g_objects[n].kind = kind_item;
            g_objects[n].index = n;
            g_objects[n].type_id = k_sentinel;
            g_slots[n].item = n;
        }
    }

    // An event object with the given id on the hero's neighbour in dir, its own x and y pointing elsewhere.
    MapCell& PlaceEvent(int32_t id, int64_t dir = dir_right, int64_t index = k_event) {
        int64_t x = hero_x_, y = hero_y_;
        if (dir == dir_up) --y;
        if (dir == dir_down) ++y;
        if (dir == dir_left) --x;
        if (dir == dir_right) ++x;
        GameObject& e = g_objects[index];
        e = GameObject{};
        e.name = "event";
        e.index = static_cast<int32_t>(index);
        e.in_use = 1;
        e.kind = kind_event;
        e.event_id = id;
        // Coordinates unlike the hero's neighbour, so a test can tell whether the event uses its
        // own x and y or the step's direction.
        e.x = 3;
        e.y = 3;
        // The cell points at the record. This link is what the removal styles either clear or
        // keep.
        MapAt(x, y).object = index;
        return MapAt(x, y);
    }

    // The hero record holds experience in max_defence.
    int32_t Experience() const { return g_objects[k_hero].max_defence; }
    // Slot 35's type, or 0 when the slot is unlinked, the same rule as the loot tests use.
    int32_t SlotType(int n) const { return g_slots[n].item == 0 ? 0 : g_objects[n].type_id; }

    int64_t hero_x_ = 0, hero_y_ = 0;
};

// --- The frame -----------------------------------------------------------------------------------------

TEST_F(MapEventTest, MapEventIdAbove55PlaysAsExperienceOnlyAndClears) {
    // Id 100 is above 55, so it is played as a bare experience event: one draw from 1..100 (37
    // here) is added, the header shows 000, and the record and both cell fields are cleared. Both
    // languages are checked.
    for (bool ukrainian : {false, true}) {
        Reset();
        g_lang = ukrainian ? lang_ukrainian : lang_english;
        MapCell& cell = PlaceEvent(100);
        const int32_t before = Experience();
        script::queue_random({37});
        ResolveMapEvent(k_event, dir_right);
        test::ExpectDraws({{1, 100, 37}});
        ExpectLogTop({Header("000", ukrainian), ukrainian ? "{8Досвід {9+ 37" : "{8Experience {9+ 37", k_rule});
        EXPECT_EQ(Experience(), before + 37);
        EXPECT_EQ(g_objects[k_event].in_use, 0);
        EXPECT_EQ(g_objects[k_event].kind, 0);
        EXPECT_EQ(cell.object, 0);
        EXPECT_EQ(cell.feature, 0);
    }
}

TEST_F(MapEventTest, MapEventIdZeroDoesNothing) {
    // Id 0 is no event at all. No draw, no log line, and the record stays on its cell.
    MapCell& cell = PlaceEvent(0);
    const int32_t before = Experience();
    ResolveMapEvent(k_event, dir_right);
    test::ExpectDraws({});
    EXPECT_EQ(g_log[1].glyph, GlyphLine{}.glyph);
    EXPECT_EQ(cell.object, k_event);
    EXPECT_EQ(g_objects[k_event].in_use, 1);
    EXPECT_EQ(Experience(), before);
}

TEST_F(MapEventTest, MapEventRecordOutsideTheMapObjectsIsLeftAlone) {
    // Only records 150 and up are map objects: the hero's record must never be cleared as an event.
    g_objects[k_hero].event_id = 100;
    const GameObject hero = g_objects[k_hero];
    ResolveMapEvent(k_hero, dir_right);
    // One past g_max_object is outside the table. Neither call may log anything.
    ResolveMapEvent(g_max_object + 1, dir_right);
    EXPECT_EQ(g_objects[k_hero].in_use, hero.in_use);
    EXPECT_EQ(g_objects[k_hero].max_defence, hero.max_defence);
    EXPECT_EQ(g_log[1].glyph, GlyphLine{}.glyph);
}

TEST_F(MapEventTest, MapEventTextBlockReadsHeaderLinesExperienceRule) {
    // A block is laid out as header, the event's text lines, the experience line with its number
    // in colour {9, and the rule.
    PlaceEvent(1);
    ResolveMapEvent(k_event, dir_right);
    ExpectLogTop({Header("001"), "{8You found a quite sturdy and peculiar tree that radiated warmth.",
                  "{8If you can't chop down, come back when you have more strength and a better axe.",
                  "{8Experience {9+ 25", k_rule});

    Reset();
    g_lang = lang_ukrainian;
    PlaceEvent(1);
    ResolveMapEvent(k_event, dir_right);
    ExpectLogTop({Header("001", true), "{8Ви знайшли доволі міцне і дивне дерево, яке випромінювало тепло.",
                  "{8Як що не можеш зрубати, повертайся коли буде більше сили і краща сокира", "{8Досвід {9+ 25",
                  k_rule});
}

TEST_F(MapEventTest, MapEventChangesTheHerosNeighbourInTheStepsDirection) {
    struct Case {
        int64_t dir;
        int64_t dx, dy;
    };
    // Event 14 turns into obstacle type 49. The cell that receives it is the hero's neighbour in
    // the given direction, and the record's x and y are moved there.
    for (const Case& c : {Case{dir_up, 0, -1}, Case{dir_down, 0, 1}, Case{dir_left, -1, 0}, Case{dir_right, 1, 0}}) {
        Reset();
        PlaceEvent(14, c.dir);  // the record's own x, y say (3, 3): only the direction counts
        ResolveMapEvent(k_event, c.dir);
        const MapCell& cell = MapAt(hero_x_ + c.dx, hero_y_ + c.dy);
        EXPECT_EQ(cell.object, k_event) << c.dir;
        EXPECT_EQ(cell.feature, 49) << c.dir;
        EXPECT_EQ(g_objects[k_event].x, hero_x_ + c.dx) << c.dir;
        EXPECT_EQ(g_objects[k_event].y, hero_y_ + c.dy) << c.dir;
        EXPECT_EQ(MapAt(3, 3).feature, 0) << c.dir;
    }
}

TEST_F(MapEventTest, MapEventAtTheMapsEdgeWritesNoCellOutside) {
    // With the hero at column 0, a step to the left points outside the map. No cell's object may
    // change, yet the event still turns into its obstacle.
    g_objects[k_hero].x = 0;
    MapAt(0, hero_y_).object = k_hero;
    g_objects[k_event] = GameObject{};
    g_objects[k_event].in_use = 1;
    g_objects[k_event].kind = kind_event;
    g_objects[k_event].event_id = 14;
    const std::vector<MapCell> before = g_map;
    ResolveMapEvent(k_event, dir_left);
    for (size_t i = 0; i < g_map.size(); ++i) EXPECT_EQ(g_map[i].object, before[i].object) << i;
    EXPECT_EQ(g_objects[k_event].kind, kind_obstacle);  // the rest of the event still happens
}

TEST_F(MapEventTest, MapEventRemovalStyles) {
    // Cleared: the record is free and its cell empty.
    MapCell* cell = &PlaceEvent(38);
    ResolveMapEvent(k_event, dir_right);
    EXPECT_EQ(g_objects[k_event].in_use, 0);
    EXPECT_EQ(g_objects[k_event].name, "");
    EXPECT_EQ(cell->object, 0);

    // Unlinked: the record stays exactly as it was, on no cell, and the spawner passes it by.
    Reset();
    // Event 18 only unlinks its record. Placing it at k_map_objects_first shows that the spawner
    // then skips it: the new tree lands on k_map_objects_first + 1.
    cell = &PlaceEvent(18, dir_right, k_map_objects_first);
    ResolveMapEvent(k_map_objects_first, dir_right);
    EXPECT_EQ(cell->object, 0);
    const GameObject& kept = g_objects[k_map_objects_first];
    EXPECT_EQ(kept.in_use, 1);
    EXPECT_EQ(kept.kind, kind_event);
    EXPECT_EQ(kept.event_id, 18);
    EXPECT_EQ(kept.x, 3);
    EXPECT_EQ(kept.name, "event");
    RegSpawnX() = 5;
    RegSpawnY() = 5;
    g_object_template = GameObject{};
    g_object_template.kind = kind_obstacle;
    g_object_template.type_id = 17;
    SpawnObjectFromTemplate();
    EXPECT_EQ(MapAt(5, 5).object, k_map_objects_first + 1);

    // Transformed into a structure: the tent stands on the event cell and marks it.
    Reset();
    // Event 24 turns its record into a tent, a structure of type 30, and writes 30 into the cell's
    // feature.
    cell = &PlaceEvent(24);
    ResolveMapEvent(k_event, dir_right);
    const GameObject& tent = g_objects[k_event];
    EXPECT_EQ(tent.name, "Споруда.");
    EXPECT_EQ(tent.index, k_event);
    EXPECT_EQ(tent.in_use, 1);
    EXPECT_EQ(tent.kind, kind_structure);
    EXPECT_EQ(tent.type_id, 30);
    EXPECT_EQ(tent.life, 100);
    EXPECT_EQ(tent.event_id, 0);
    EXPECT_EQ(cell->object, k_event);
    EXPECT_EQ(cell->feature, 30);

    // Transformed into a creature: the slime stands there, the ground code is left alone.
    Reset();
    // Event 29 turns into a slime creature and keeps the cell's feature of 55. Its one draw, 170,
    // becomes the condition of the item of type 649 that it leaves in slot 36.
    cell = &PlaceEvent(29);
    cell->feature = 55;
    script::queue_random({170});
    ResolveMapEvent(k_event, dir_right);
    const GameObject& slime = g_objects[k_event];
    EXPECT_EQ(slime.name, "Скажений слайм.");
    EXPECT_EQ(slime.kind, kind_creature);
    EXPECT_EQ(slime.type_id, 68);
    EXPECT_EQ(slime.min_damage, 4);
    EXPECT_EQ(slime.max_damage, 11);
    EXPECT_EQ(slime.life, 300);
    EXPECT_EQ(slime.max_defence, 100);
    EXPECT_EQ(slime.strength, 2);
    EXPECT_EQ(slime.agility, 4);
    EXPECT_EQ(slime.actions, 8);
    EXPECT_EQ(slime.luck, 20);
    EXPECT_EQ(slime.vision, 5);
    EXPECT_EQ(slime.event_id, 2);
    EXPECT_EQ(slime.x, hero_x_ + 1);
    EXPECT_EQ(cell->object, k_event);
    EXPECT_EQ(cell->feature, 55);
    EXPECT_EQ(SlotType(36), 649);
    EXPECT_EQ(g_objects[36].life, 170);
}

TEST_F(MapEventTest, MapEventObstaclesTheyBecome) {
    struct Case {
        int32_t id, type_id, life, reward, protection_min, protection_max;
    };
    // Each row maps an event id to its obstacle: type, life (also max_life), reward in
    // max_defence, and protection range in strength and agility. Id 47, for example, becomes type
    // 46 with 500 life.
    for (const Case& c : {Case{1, 47, 100, 100, 10, 15}, Case{8, 48, 100, 200, 17, 25}, Case{14, 49, 100, 200, 20, 30},
                          Case{15, 50, 100, 500, 25, 35}, Case{47, 46, 500, 300, 20, 30}}) {
        Reset();
        MapCell& cell = PlaceEvent(c.id);
        ResolveMapEvent(k_event, dir_right);
        const GameObject& o = g_objects[k_event];
        EXPECT_EQ(o.kind, kind_obstacle) << c.id;
        EXPECT_EQ(o.type_id, c.type_id) << c.id;
        EXPECT_EQ(o.life, c.life) << c.id;
        EXPECT_EQ(o.max_life, c.life) << c.id;
        EXPECT_EQ(o.max_defence, c.reward) << c.id;
        EXPECT_EQ(o.strength, c.protection_min) << c.id;
        EXPECT_EQ(o.agility, c.protection_max) << c.id;
        EXPECT_EQ(o.weight, 5) << c.id;
        EXPECT_EQ(o.min_damage, 0) << c.id;
        EXPECT_EQ(o.event_id, 0) << c.id;
        EXPECT_EQ(cell.object, k_event) << c.id;
        EXPECT_EQ(cell.feature, c.type_id) << c.id;
    }
}

TEST_F(MapEventTest, MapEventEveryIdUpTo55HasABlockOfItsOwn) {
    // Random draws are seeded per id instead of queued, so every event with draws can run. The 24
    // by 16 map of terrain 5 is the same one the scroll tests use.
    for (int32_t id = 1; id <= 55; ++id) {
        Reset(24, 16, 5);
        script::seed_random(static_cast<uint64_t>(id));
        PlaceEvent(id);
        ResolveMapEvent(k_event, dir_right);
        const std::string digits = std::to_string(id);
        // Pads the id to three digits, so 7 becomes 007. Event 26's header alone is coloured {1.
        EXPECT_TRUE(LogShows(1, Header(std::string(3 - digits.size(), '0') + digits, false, id == 26 ? "{1" : "{8")))
            << "event " << id;
    }
}

// --- The events' finds, effects and experience ----------------------------------------------------------

struct Effect {
    // One row of g_active_effects, in the order of its three columns.
    int32_t kind, amount, turns;
};

// One event for the table-driven test.
struct EventCase {
    int32_t id;
    std::vector<std::array<int64_t, 3>> draws;  // (low, high, value) in order
    std::array<int32_t, 3> slots;               // types in 35-37 afterwards; k_sentinel: left as it was
    // Experience the event adds, compared against the hero's total before the call.
    int32_t experience;
    std::vector<Effect> effects;
    bool kept;  // the record stays in use (unlinked or transformed)
};

// Examples: event 4 makes four draws, (3..5)=4, (4..8)=6, (3..5)=5 and (4..8)=7, and fills all
// three slots. Event 3 finds nothing but adds 50 experience and one effect. Event 34's 105 turns
// rely on the wv_rage_turns of 5 set in the test.
const EventCase k_cases[] = {
    {2, {}, {517, 569, 569}, 0, {{1, 2, 50}}, false},
    {3, {}, {k_sentinel, k_sentinel, k_sentinel}, 50, {{4, 5, 100}}, false},
    {4, {{3, 5, 4}, {4, 8, 6}, {3, 5, 5}, {4, 8, 7}}, {629, 529, 530}, 0, {{1, 3, 35}}, false},
    {5, {}, {k_sentinel, k_sentinel, k_sentinel}, 0, {{2, -3, 5}, {9, -20, 3}}, false},
    {6, {{10, 15, 11}, {15, 20, 16}, {10, 15, 12}, {15, 20, 17}, {10, 15, 13}, {15, 20, 18}}, {616, 616, 616}, 20, {}, false},
    {7, {{4, 9, 9}, {60, 100, 61}}, {578, 597, k_sentinel}, 25, {}, false},
    {9, {}, {569, 571, 568}, 20, {}, false},
    {10, {{20, 25, 22}}, {538, 576, 572}, 20, {}, false},
    {11, {}, {k_sentinel, 630, k_sentinel}, 10, {}, false},
    {12, {{2, 5, 3}, {4, 8, 5}, {6, 15, 14}, {4, 8, 8}}, {629, 528, 544}, 30, {}, false},
    {13, {{200, 300, 250}}, {559, 614, 613}, 30, {}, false},
    {16, {{20, 25, 20}}, {573, 538, k_sentinel}, 25, {}, true},
    {17, {{5, 10, 10}}, {k_sentinel, 562, k_sentinel}, 15, {}, true},
    {23, {}, {k_sentinel, 632, k_sentinel}, 35, {}, true},
    {25, {}, {k_sentinel, k_sentinel, k_sentinel}, 50, {}, true},
    {28, {{1, 2, 2}, {50, 100, 99}}, {k_sentinel, 677, k_sentinel}, 30, {}, true},
    {30, {{150, 200, 151}, {2, 3, 3}, {50, 75, 60}}, {556, 677, k_sentinel}, 50, {}, true},
    {31, {{8, 10, 9}, {8, 10, 10}}, {547, k_sentinel, k_sentinel}, 30, {}, true},
    {33, {{2, 4, 3}, {4, 6, 4}}, {596, k_sentinel, k_sentinel}, 30, {}, true},
    {34, {}, {k_sentinel, k_sentinel, k_sentinel}, 50, {{7, 1, 105}}, true},
    {35, {}, {k_sentinel, k_sentinel, k_sentinel}, 70, {{8, 1, 105}, {9, 1, 105}}, true},
    {37, {}, {575, 575, 575}, 30, {}, true},
    {39, {}, {k_sentinel, 638, k_sentinel}, 30, {}, false},
    {40, {{100, 150, 120}}, {k_sentinel, 627, k_sentinel}, 80, {}, true},
    {44, {{20, 25, 23}, {100, 150, 101}}, {k_sentinel, 672, k_sentinel}, 150, {}, true},
    {45, {{10, 15, 10}, {15, 20, 15}, {15, 20, 19}, {15, 20, 20}, {10, 15, 15}, {8, 12, 9}}, {676, 648, 675}, 50, {}, true},
    {50, {}, {569, 569, 569}, 15, {}, true},
    {54, {{150, 300, 300}}, {k_sentinel, 540, k_sentinel}, 100, {}, true},
    {55, {}, {k_sentinel, 835, k_sentinel}, 50, {}, true},
};

TEST_F(MapEventTest, MapEventFindsEffectsAndExperience) {
    for (const EventCase& c : k_cases) {
        Reset();
        g_world_vars[wv_exp_bonus] = 7;    // not added to an event's experience
        g_world_vars[wv_rage_turns] = 5;   // lengthens the boosts of 034 and 035
        PlaceEvent(c.id);
        std::vector<int64_t> values;
        // Only the values are queued. ExpectDraws then checks each draw's bounds and value against
        // the same rows.
        for (const auto& d : c.draws) values.push_back(d[2]);
        script::queue_random(values);
        const int32_t before = Experience();
        ResolveMapEvent(k_event, dir_right);
        SCOPED_TRACE("event " + std::to_string(c.id));
        test::ExpectDraws(c.draws);
        for (int n = 35; n <= 37; ++n) {
            EXPECT_EQ(SlotType(n), c.slots[n - 35]) << "slot " << n;
            // Every slot keeps its own index, whether it got a find or kept its sentinel.
            EXPECT_EQ(g_objects[n].index, n);
            if (c.slots[n - 35] != k_sentinel) {
                EXPECT_EQ(g_objects[n].kind, kind_item);
            }
        }
        EXPECT_EQ(Experience(), before + c.experience);
        for (size_t i = 0; i < c.effects.size(); ++i) {
            EXPECT_EQ(g_active_effects[i][0], c.effects[i].kind) << "effect " << i;
            EXPECT_EQ(g_active_effects[i][1], c.effects[i].amount) << "effect " << i;
            EXPECT_EQ(g_active_effects[i][2], c.effects[i].turns) << "effect " << i;
        }
        // The row after the last expected effect must have kind 0, so an extra effect fails.
        EXPECT_EQ(g_active_effects[c.effects.size()][0], 0) << "an effect too many";
        EXPECT_EQ(g_objects[k_event].in_use, c.kept ? 1 : 0);
        // Ids below 10 get two zeros. The table holds no id of three digits.
        EXPECT_TRUE(LogShows(1, Header((c.id < 10 ? "00" : "0") + std::to_string(c.id))));
    }
}

TEST_F(MapEventTest, MapEventFindRecordsAreWrittenWhole) {
    // The copper knife: no minimum damage, the maximum drawn before the condition.
    PlaceEvent(7);
    g_objects[36].luck = 42;
    script::queue_random({6, 77});
    ResolveMapEvent(k_event, dir_right);
    const GameObject& knife = g_objects[36];
    EXPECT_EQ(knife.name, "Мідний ніж ");
    EXPECT_EQ(knife.in_use, 1);
    EXPECT_EQ(knife.equip_slot, slot_right_hand);
    EXPECT_EQ(knife.item_class, class_weapon);
    EXPECT_EQ(knife.min_damage, 0);
    EXPECT_EQ(knife.max_damage, 6);
    EXPECT_EQ(knife.life, 77);
    EXPECT_EQ(knife.weight, 50);
    EXPECT_EQ(knife.agility, 1);
    EXPECT_EQ(knife.luck, 1);  // not the 42 of the item it replaced
    EXPECT_EQ(knife.x, 0);

    // The three potions of the kit, each with its own draws into effect amount and turns.
    Reset();
    // Event 12 draws amount then turns for each of its last two potions: 5 and 4 for slot 36, then
    // 15 and 8 for slot 37.
    PlaceEvent(12);
    script::queue_random({5, 4, 15, 8});
    ResolveMapEvent(k_event, dir_right);
    EXPECT_EQ(g_objects[35].life, 100);  // this bandage is worn, event 004's has 200
    EXPECT_EQ(g_objects[35].max_life, effect_life);
    EXPECT_EQ(g_objects[36].min_defence, 5);
    EXPECT_EQ(g_objects[36].max_defence, 4);
    EXPECT_EQ(g_objects[37].name, "Склянка великої регенерації життя ");
    EXPECT_EQ(g_objects[37].min_defence, 15);
    EXPECT_EQ(g_objects[37].max_defence, 8);
    EXPECT_EQ(g_objects[37].equip_slot, slot_right_hand);
}

TEST_F(MapEventTest, MapEventTrapSpendsTheTurnAndTakesSkillBonuses) {
    // The trap's base effects are {2, -3, 5} and {9, -20, 3}. With a heal bonus of 2 and 4 heal
    // turns, the first becomes -1 for 9 turns and the second stays as it is. The trap also adds
    // 100 actions spent, so 3.5 becomes 103.5.
    g_world_vars[wv_heal_bonus] = 2;
    g_world_vars[wv_heal_turns] = 4;
    g_hero_actions_spent = 3.5f;
    PlaceEvent(5);
    ResolveMapEvent(k_event, dir_right);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 103.5f);
    EXPECT_EQ(g_active_effects[0][1], -1);
    EXPECT_EQ(g_active_effects[0][2], 9);
    EXPECT_EQ(g_active_effects[1][1], -20);
    EXPECT_EQ(g_active_effects[1][2], 3);
    // Zero experience shows as {90 without a plus sign in this block.
    ExpectLogTop({Header("005"), "{5You fell into a trap and were slightly injured,",
                  "{5You have a minor bleeding and temporary immobility.", "{8Experience {90", k_rule});
}

TEST_F(MapEventTest, MapEventTextsInOneLanguageOnlyWhereTheyDiffer) {
    // The English line speaks of a pickaxe, the Ukrainian of a torch; the find is a torch in both.
    for (bool ukrainian : {false, true}) {
        Reset();
        g_lang = ukrainian ? lang_ukrainian : lang_english;
        PlaceEvent(16);
        script::queue_random({21});
        ResolveMapEvent(k_event, dir_right);
        EXPECT_TRUE(LogShows(2, ukrainian ? "{8Ви знайшли залізну руду і смолоскип." : "{8You found iron ore and a pickaxe."));
        EXPECT_EQ(SlotType(36), 538);
    }
    Reset();
    g_lang = lang_ukrainian;
    // The Ukrainian text of event 15 has its own third line, which is checked on its own here.
    PlaceEvent(15);
    ResolveMapEvent(k_event, dir_right);
    EXPECT_TRUE(LogShows(3, "{8Як що не можешь розбити, повертайся коли буде більше сили і краще кайло"));
}

// --- Events that act on the whole map -------------------------------------------------------------------

TEST_F(MapEventTest, MapEventAncientScrollOpensLairsOnFittingCellsOnly) {
    // Event 21 draws 1..30 once for each cell in rows 1 on and columns 1 on. A 1 opens a lair only
    // on a fitting cell. Cells with terrain too low or too high, a road, an actor, an object, or
    // the hero are refused even on a 1. Here two lairs open, and the count shown and the
    // experience are 3. With none, the next test shows 1.
    Reset(24, 16, 5);
    MapCell& event_cell = PlaceEvent(21);
    MapAt(3, 1).terrain = 3;     // too low
    MapAt(4, 1).terrain = 13;    // too high
    MapAt(5, 1).feature = 51;    // a road
    MapAt(6, 1).actor = 1;       // walked on
    MapAt(7, 1).object = 300;    // holds an object
    // One draw per visited cell, rows 1.. and columns 1..; a 1 hits (1,1), (2,2) and each refused cell.
    std::vector<int64_t> rolls(static_cast<size_t>(24 * 16), 2);
    // Row by row, so (x, y) sits at (y − 1) × 24 + (x − 1). For example, (2, 2) is entry 25.
    auto roll_at = [&](int64_t x, int64_t y) -> int64_t& { return rolls[static_cast<size_t>((y - 1) * 24 + (x - 1))]; };
    for (int64_t x = 1; x <= 7; ++x) roll_at(x, 1) = 1;
    roll_at(2, 1) = 2;
    roll_at(2, 2) = 1;
    roll_at(hero_x_, hero_y_) = 1;
    script::queue_random(rolls);
    const int32_t before = Experience();
    ResolveMapEvent(k_event, dir_right);

    // Stops the test on a wrong count, so the bound checks below always cover the whole scan.
    ASSERT_EQ(script::random_calls().size(), rolls.size());
    for (const auto& call : script::random_calls()) {
        EXPECT_EQ(call.low, 1);
        EXPECT_EQ(call.high, 30);
    }
    EXPECT_EQ(MapAt(1, 1).feature, feature_monster_lair);
    EXPECT_EQ(MapAt(2, 2).feature, feature_monster_lair);
    // The refused cells keep their features, including the road's 51 checked next.
    for (int64_t x = 3; x <= 7; ++x) EXPECT_NE(MapAt(x, 1).feature, feature_monster_lair) << x;
    EXPECT_EQ(MapAt(5, 1).feature, 51);
    EXPECT_EQ(MapAt(hero_x_, hero_y_).feature, 0);
    EXPECT_EQ(Experience(), before + 3);
    // The scroll is unlinked from its cell but its record stays in use.
    EXPECT_EQ(event_cell.object, 0);
    EXPECT_EQ(g_objects[k_event].in_use, 1);
    ExpectLogTop({Header("021"), "{5You found a very ancient scroll, and upon opening it, you broke the seal.",
                  "{5The ground shook, and monsters emerged from the portals.",
                  "{5The oracle showed the numbers {93{5 then turned into ashes, and the portals disappeared.",
                  "{8Experience {9+ 3", k_rule});
}

TEST_F(MapEventTest, MapEventAncientScrollWithNoLairCountsOne) {
    Reset(24, 16, 5);
    g_lang = lang_ukrainian;
    PlaceEvent(21);
    // Every draw is 30, so no lair opens and the scroll counts 1.
    script::queue_random(std::vector<int64_t>(static_cast<size_t>(24 * 16), 30));
    const int32_t before = Experience();
    ResolveMapEvent(k_event, dir_right);
    EXPECT_EQ(Experience(), before + 1);
    EXPECT_TRUE(LogShows(4, "{5Сувій показав цифри {91{5 потім перетворився на попіл і портали зникли."));
    EXPECT_TRUE(LogShows(5, "{8Досвід {9+ 1"));
}

TEST_F(MapEventTest, MapEventSingingGirlForgetsAllButRowAndColumnZero) {
    // Event 22 must forget every cell except row 0 and column 0, including a cell only seen before
    // (5, 5).
    for (auto& c : g_map) c.visibility = vis_in_sight;
    MapAt(5, 5).visibility = vis_seen;
    PlaceEvent(22);
    const int32_t before = Experience();
    ResolveMapEvent(k_event, dir_right);
    for (int64_t y = 0; y <= g_map_max_y; ++y)
        for (int64_t x = 0; x <= g_map_max_x; ++x)
            EXPECT_EQ(MapAt(x, y).visibility, (x == 0 || y == 0) ? vis_in_sight : vis_unexplored) << x << "," << y;
    EXPECT_EQ(Experience(), before);
    // With no experience the fifth line reads + 0.
    EXPECT_TRUE(LogShows(5, "{8Experience {9+ 0"));
    EXPECT_TRUE(LogShows(1, Header("022")));
}

// --- The portal fragments -------------------------------------------------------------------------------

TEST_F(MapEventTest, MapEventPortalFragmentsRaiseTheGuardianThenGiveOnlyExperience) {
    // The guardian's cell: the middle column and one row below the middle.
    const int64_t boss_x = g_map_max_x / 2, boss_y = g_map_max_y / 2 + 1;
    // Each of three fragments at 201–203 adds 500 experience and one to wv_portal_fragments. The
    // first two leave their record unlinked as an event and write a {1 block. The third turns its
    // record into creature 79 on the guardian's cell, with the all-parts line above its header.
    for (int fragment = 1; fragment <= 3; ++fragment) {
        const int64_t index = k_event + fragment;
        MapCell& cell = PlaceEvent(26, dir_up, index);
        const int32_t before = Experience();
        ResolveMapEvent(index, dir_up);
        EXPECT_EQ(g_world_vars[wv_portal_fragments], fragment);
        EXPECT_EQ(Experience(), before + 500);
        EXPECT_EQ(cell.object, 0);
        EXPECT_EQ(g_objects[index].in_use, 1);
        if (fragment < 3) {
            EXPECT_EQ(g_objects[index].kind, kind_event);
            const std::vector<std::string> block = {
                Header("026", false, "{1"), "{1Portal Fragment:",
                "{1You found a part of the portal that will help you return home",
                "{1If you've already collected all three parts, return to the starting point,",
                "{1depart from there, from where you came.", "{1Experience {9+ 500", "{1<" + std::string(83, '-') + ">"};
            for (size_t i = 0; i < block.size(); ++i) EXPECT_TRUE(LogShows(static_cast<int>(i + 1), block[i])) << i;
            continue;
        }
        EXPECT_TRUE(LogShows(1, "{1Всі частини зібрани, повертайтеся до старту Ваших пригод."));
        EXPECT_TRUE(LogShows(2, Header("026", false, "{1")));
        const GameObject& boss = g_objects[index];
        EXPECT_EQ(boss.name, "Смерть.");
        EXPECT_EQ(boss.kind, kind_creature);
        EXPECT_EQ(boss.type_id, 79);
        EXPECT_EQ(boss.life, 5000);
        EXPECT_EQ(boss.max_damage, 75);
        EXPECT_EQ(boss.event_id, 2);
        EXPECT_EQ(boss.x, boss_x);
        EXPECT_EQ(boss.y, boss_y);
        EXPECT_EQ(MapAt(boss_x, boss_y).object, index);
    }

    // A fourth fragment is carried out as an unknown id in the same call.
    MapCell& cell = PlaceEvent(26, dir_up, k_event + 4);
    const int32_t before = Experience();
    script::queue_random({64});
    ResolveMapEvent(k_event + 4, dir_up);
    test::ExpectDraws({{1, 100, 64}});
    EXPECT_EQ(Experience(), before + 64);
    EXPECT_EQ(g_world_vars[wv_portal_fragments], 3);
    EXPECT_TRUE(LogShows(1, Header("000")));
    EXPECT_EQ(g_objects[k_event + 4].in_use, 0);
    EXPECT_EQ(cell.object, 0);
}

TEST_F(MapEventTest, MapEventPortalGuardianTakesTheNearestFreeCellWhenTheStartRowIsTaken) {
    // The guardian's own cell holds object 300 and the count starts at 2, so this call raises the
    // guardian. It must stand within one step of that cell in each axis and leave object 300 in
    // place.
    const int64_t boss_x = g_map_max_x / 2, boss_y = g_map_max_y / 2 + 1;
    MapAt(boss_x, boss_y).object = 300;
    g_world_vars[wv_portal_fragments] = 2;
    PlaceEvent(26, dir_left);
    ResolveMapEvent(k_event, dir_left);
    EXPECT_EQ(MapAt(boss_x, boss_y).object, 300);
    const GameObject& boss = g_objects[k_event];
    EXPECT_EQ(boss.type_id, 79);
    EXPECT_EQ(MapAt(boss.x, boss.y).object, k_event);
    EXPECT_LE(std::abs(boss.x - boss_x), 1);
    EXPECT_LE(std::abs(boss.y - boss_y), 1);
}

}  // namespace
