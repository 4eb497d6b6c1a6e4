/*
 * Checks how map feature codes inside the hero's view become game objects. SpawnObjectsInView
 * scans the view row by row. Each code becomes a record taken from the first free slot from 150
 * upward, and codes that call for a card are dealt from the event, monster or structure deck.
 * BuildObjectTemplate fills a record from a type id at the cell held in RegSpawnX and RegSpawnY.
 * Draws come from script::queue_random, whose recorded calls let the tests check each draw's range
 * and result, and an exhausted deck refills from the pool-table row of its next level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/spawn.h"
#include "shell/pools.h"
#include "shell/type_names.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// On the default 50 x 40 map the hero stands at (24, 19) and the view covers columns 12-36, rows 11-27.
constexpr int64_t k_view_left = 12, k_view_top = 11, k_view_right = 36, k_view_bottom = 27;

// Rebuilds the game, pool tables, structure deck and type names. Tests that loop over cases call
// SetUp again so that each case starts from this state.
class Spawn : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame();
        BuildPoolTables();
        FillStructureDeck();
        BuildTypeNames();
    }
};

// Compares the recorded random draws, in order, with the expected low bound, high bound and
// returned value. A count mismatch stops the check before any indexing, and any misuse of the
// queued values the script flagged also fails.
void ExpectDraws(const std::vector<script::RandomCall>& expected) {
    const auto& calls = script::random_calls();
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i].low, expected[i].low) << "draw " << i;
        EXPECT_EQ(calls[i].high, expected[i].high) << "draw " << i;
        EXPECT_EQ(calls[i].value, expected[i].value) << "draw " << i;
    }
    EXPECT_FALSE(script::random_misused());
}

// Deck cards are indexed from 1 to k_deck_cards, so slot 0 is never compared.
void ExpectDeckIs(const Deck& deck, const Deck& row) {
    EXPECT_EQ(deck.count, row.count);
    for (size_t i = 1; i <= static_cast<size_t>(k_deck_cards); ++i) EXPECT_EQ(deck.cards[i], row.cards[i]) << i;
}

// Fields are matched by position to the GameObject members that ExpectObject pairs them with, not
// by name: exp_reward is checked against max_defence, protection_min against strength,
// protection_max against agility, and life against both life and max_life.
struct ExpectedObject {
    const char* name;
    int kind, type_id, life, exp_reward, protection_min, protection_max, weight, event_id;
    int attack_min, attack_max, action_budget, luck, sight;
};

// Record r must know its own index, be in use and carry every expected value, while the fields a
// newly made object never sets stay zero.
void ExpectObject(int64_t r, const ExpectedObject& e) {
    const GameObject& o = g_objects[static_cast<size_t>(r)];
    EXPECT_EQ(o.name, e.name);
    EXPECT_EQ(o.index, r);
    EXPECT_EQ(o.in_use, 1);
    EXPECT_EQ(o.kind, e.kind);
    EXPECT_EQ(o.type_id, e.type_id);
    EXPECT_EQ(o.life, e.life);
    EXPECT_EQ(o.max_life, e.life);
    EXPECT_EQ(o.max_defence, e.exp_reward);
    EXPECT_EQ(o.strength, e.protection_min);
    EXPECT_EQ(o.agility, e.protection_max);
    EXPECT_EQ(o.weight, e.weight);
    EXPECT_EQ(o.event_id, e.event_id);
    EXPECT_EQ(o.min_damage, e.attack_min);
    EXPECT_EQ(o.max_damage, e.attack_max);
    EXPECT_EQ(o.actions, e.action_budget);
    EXPECT_EQ(o.luck, e.luck);
    EXPECT_EQ(o.vision, e.sight);
    // Only the map knows where an object stands; a new creature waits for its turn.
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.turn_state, 0);
    EXPECT_EQ(o.item_class, 0);
    EXPECT_EQ(o.equip_slot, 0);
    EXPECT_EQ(o.min_defence, 0);
    EXPECT_EQ(o.next_level_exp, 0);
}

TEST_F(Spawn, EachMapCodeBecomesItsObject) {
    const struct {
        int64_t code;
        std::vector<int64_t> draws;  // the card position dealt, for the codes dealt from a deck
        ExpectedObject object;
    } cases[] = {
        {17, {}, {"Tree.", 5, 17, 80, 10, 3, 5, 5, 0, 0, 0, 0, 0, 0}},
        {18, {}, {"Fir tree.", 5, 18, 80, 10, 3, 5, 5, 0, 0, 0, 0, 0, 0}},
        {19, {}, {"Palm tree.", 5, 19, 80, 10, 3, 5, 5, 0, 0, 0, 0, 0, 0}},
        {20, {}, {"Rock.", 5, 20, 100, 10, 3, 5, 5, 0, 0, 0, 0, 0, 0}},
        {21, {}, {"Big rock.", 5, 21, 100, 10, 3, 5, 5, 0, 0, 0, 0, 0, 0}},
        {39, {1}, {"Подія", 2, 39, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {41, {6}, {"Споруда", 6, 29, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {42, {}, {"Споруда", 6, 42, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Row 4 of the monster pool holds 72 at positions 34-36.
        {38, {34}, {"A wicked dog.", 4, 72, 100, 15, 5, 9, 100, 2, 8, 24, 10, 10, 5}},
    };
    for (const auto& c : cases) {
        // The test body runs once, so SetUp is rerun here. Without it, an earlier case's object
        // would still hold record 150.
        SetUp();
        // Sets the monster deck to row 4 so that the lair case's draw of 34 deals the card the row
        // comment names; the other codes leave this deck alone.
        g_monster_deck = g_monster_pool_table[4];
        // Only the dealt codes use a queued value. The fixed codes 17-21 and 42 make no draw, and
        // the call-count check below confirms it.
        script::queue_random(c.draws);
        // (30, 14) lies inside columns 12-36 and rows 11-27, and it is the only coded cell, so its
        // object takes the first free record, 150.
        MapAt(30, 14).feature = c.code;
        SpawnObjectsInView();
        SCOPED_TRACE(c.code);
        // The code is consumed once its object stands on the cell.
        EXPECT_EQ(MapAt(30, 14).feature, 0);
        EXPECT_EQ(MapAt(30, 14).object, 150);
        EXPECT_EQ(script::random_calls().size(), c.draws.size());
        EXPECT_FALSE(script::random_misused());
        ExpectObject(150, c.object);
    }
}

TEST_F(Spawn, CreaturesCarryTheirTemplate) {
    const ExpectedObject cases[] = {
        {"Snake.", 4, 67, 5, 1, 1, 2, 0, 2, 2, 5, 6, 10, 4},
        {"Iron Golem.", 4, 78, 400, 200, 20, 25, 100, 2, 13, 40, 8, 1, 8},
        {"Sklkt warrior.", 4, 80, 200, 30, 15, 30, 100, 2, 10, 30, 9, 30, 5},
        {"Mutated Slime.", 4, 81, 40, 11, 5, 7, 100, 2, 7, 18, 10, 30, 5},
    };
    for (const auto& e : cases) {
        SetUp();
        // BuildObjectTemplate takes no coordinates: it places its object at the cell held in these
        // two registers.
        RegSpawnX() = 3;
        RegSpawnY() = 4;
        BuildObjectTemplate(e.type_id);
        SCOPED_TRACE(e.type_id);
        EXPECT_EQ(MapAt(3, 4).object, 150);
        ExpectObject(150, e);
        // A creature's stats come entirely from its template, so no draw is made.
        EXPECT_TRUE(script::random_calls().empty());
    }
    // The boss is not made from a lair, and a code without a template makes nothing.
    for (int64_t code : {79, 22, 43, 66}) {
        SetUp();
        RegSpawnX() = 3;
        RegSpawnY() = 4;
        BuildObjectTemplate(code);
        // Nothing is placed and record 150 stays free.
        EXPECT_EQ(MapAt(3, 4).object, 0) << code;
        EXPECT_EQ(g_objects[150].in_use, 0) << code;
    }
}

TEST_F(Spawn, CellsInRowOrderEachDealingOneCardWithoutReplacement) {
    g_objects[151].in_use = 1;  // a record in use between free ones is skipped
    MapAt(30, 12).feature = feature_event_spot;
    MapAt(35, 11).feature = feature_event_spot;  // upper row: dealt first
    // Two values for the two cells, consumed in scan order.
    script::queue_random({5, 35});
    SpawnObjectsInView();
    // Position 5 of row 0 holds event 8; the last card (53) fills its hole. Then position 35 is the last
    // card left (50), taken without moving any.
    ExpectDraws({{1, 36, 5}, {1, 35, 35}});
    // The upper cell is scanned first and gets record 150. The lower one skips the busy 151 and
    // lands on 152.
    EXPECT_EQ(MapAt(35, 11).object, 150);
    EXPECT_EQ(g_objects[150].event_id, 8);
    EXPECT_EQ(MapAt(30, 12).object, 152);
    EXPECT_EQ(g_objects[152].event_id, 50);
    // 36 cards less two deals leave 34. Position 34 is untouched because taking the last position
    // moves no card.
    EXPECT_EQ(g_event_deck.count, 34);
    EXPECT_EQ(g_event_deck.cards[5], 53);
    EXPECT_EQ(g_event_deck.cards[34], g_event_pool_table[0].cards[34]);
}

TEST_F(Spawn, ExhaustedDecksRefillFromTheRowOfTheirNextLevel) {
    const struct {
        int64_t code;
        int32_t level;
        int32_t level_after;
        int64_t last_card;
    } cases[] = {
        {feature_monster_lair, 0, 1, 68},
        {feature_monster_lair, 25, 26, 81},
        {feature_monster_lair, 26, 23, 80},  // past the last row the monster rows 23-26 repeat
        {feature_event_spot, 0, 1, 11},
        {feature_event_spot, 5, 6, 11},
        {feature_event_spot, 6, 6, 100},  // the event deck stays on its last row
    };
    for (const auto& c : cases) {
        SetUp();
        const bool lair = c.code == feature_monster_lair;
        Deck& deck = lair ? g_monster_deck : g_event_deck;
        int32_t& level = lair ? RegMonsterLevel() : RegEventLevel();
        // The deck is emptied and then given a single card, so the first deal has the range 1-1,
        // takes that card and exhausts the deck.
        deck = Deck{};
        deck.count = 1;
        deck.cards[1] = c.last_card;
        level = c.level;
        // Two cells in one view: the second is dealt from the refilled deck.
        MapAt(20, 13).feature = c.code;
        MapAt(21, 13).feature = c.code;
        // 1 for the one-card deck, then 36. That is the last position of the refilled 36-card
        // deck, so no card moves and cards 1-35 must still equal the row.
        script::queue_random({1, 36});
        SpawnObjectsInView();
        SCOPED_TRACE(testing::Message() << c.code << " at level " << c.level);
        ExpectDraws({{1, 1, 1}, {1, 36, 36}});
        EXPECT_EQ(level, c.level_after);
        const Deck& row = lair ? g_monster_pool_table[static_cast<size_t>(c.level_after)]
                               : g_event_pool_table[static_cast<size_t>(c.level_after)];
        EXPECT_EQ(deck.count, 35);
        for (size_t i = 1; i <= 35; ++i) EXPECT_EQ(deck.cards[i], row.cards[i]) << i;
        const GameObject& first = g_objects[static_cast<size_t>(MapAt(20, 13).object)];
        const GameObject& second = g_objects[static_cast<size_t>(MapAt(21, 13).object)];
        EXPECT_EQ(lair ? first.type_id : first.event_id, c.last_card);
        // The second object's card proves the refill came from row level_after, not from the old
        // level's row.
        EXPECT_EQ(lair ? second.type_id : second.event_id, row.cards[36]);
    }
}

TEST_F(Spawn, TheWholeViewSpawnsFoggedOrNotAndNothingOutsideIt) {
    const int64_t inside[][2] = {{k_view_left, k_view_top}, {k_view_right, k_view_top},
                                 {k_view_left, k_view_bottom}, {k_view_right, k_view_bottom}};
    const int64_t outside[][2] = {{k_view_left - 1, k_view_top}, {k_view_right + 1, k_view_bottom},
                                  {k_view_left, k_view_top - 1}, {k_view_right, k_view_bottom + 1}};
    // Rocks go on the four corners just inside the view and on one cell past each edge, which
    // shows the view bounds are inclusive on every side.
    for (const auto& p : inside) MapAt(p[0], p[1]).feature = feature_rock;
    for (const auto& p : outside) MapAt(p[0], p[1]).feature = feature_rock;
    SpawnObjectsInView();
    for (const auto& p : inside) {
        EXPECT_EQ(MapAt(p[0], p[1]).feature, 0) << p[0] << "," << p[1];
        // Each inside corner got a rock object, whatever record it took.
        EXPECT_EQ(g_objects[static_cast<size_t>(MapAt(p[0], p[1]).object)].type_id, feature_rock);
    }
    for (const auto& p : outside) {
        EXPECT_EQ(MapAt(p[0], p[1]).feature, feature_rock) << p[0] << "," << p[1];
        EXPECT_EQ(MapAt(p[0], p[1]).object, 0);
    }
}

TEST_F(Spawn, ALairInTheFirstViewIsGoneAndOneBesideItWaitsUntilItIsSeen) {
    MapAt(k_view_left, k_view_top).feature = feature_monster_lair;
    MapAt(k_view_right + 1, 19).feature = feature_monster_lair;
    // PlaceHero makes this the first view. A lair already in it is erased with no object and no
    // draw, while the lair one column past the right edge is left alone.
    PlaceHero();
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(k_view_left, k_view_top).feature, 0);
    EXPECT_EQ(MapAt(k_view_left, k_view_top).object, 0);
    EXPECT_EQ(MapAt(k_view_right + 1, 19).feature, feature_monster_lair);
    EXPECT_TRUE(script::random_calls().empty());

    // One step right brings the lair's column into the view.
    MapAt(24, 19).object = 0;
    g_objects[k_hero].x = 25;
    MapAt(25, 19).object = k_hero;
    script::queue_random({10});
    SpawnObjectsInView();
    // A full 36-card deck is dealt at position 10, which gives type 68, and the deck drops to 35.
    ExpectDraws({{1, 36, 10}});
    EXPECT_EQ(MapAt(k_view_right + 1, 19).feature, 0);
    EXPECT_EQ(g_objects[static_cast<size_t>(MapAt(k_view_right + 1, 19).object)].type_id, 68);
    EXPECT_EQ(g_monster_deck.count, 35);
}

TEST_F(Spawn, ACodeUnderAnObjectWaitsForTheCellToEmpty) {
    MapAt(24, 19).feature = feature_tree;  // under the hero
    // The hero's cell is occupied, so the tree code is kept and no record is taken.
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(24, 19).feature, feature_tree);
    EXPECT_EQ(MapAt(24, 19).object, k_hero);
    EXPECT_EQ(g_objects[150].in_use, 0);

    // Once the hero steps to (25, 19), cell (24, 19) is empty and still in view, so the tree
    // spawns into record 150.
    MapAt(24, 19).object = 0;
    g_objects[k_hero].x = 25;
    MapAt(25, 19).object = k_hero;
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(24, 19).feature, 0);
    EXPECT_EQ(MapAt(24, 19).object, 150);
}

TEST_F(Spawn, WithoutAFreeRecordOrAStructureCardTheCodeStays) {
    // Marks every record from 150 through g_max_object, inclusive, as in use, so no spawn can find
    // a free one.
    for (int64_t r = 150; r <= g_max_object; ++r) g_objects[static_cast<size_t>(r)].in_use = 1;
    MapAt(20, 12).feature = feature_tree;
    MapAt(21, 12).feature = feature_event_spot;
    MapAt(22, 12).feature = feature_monster_lair;
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(20, 12).feature, feature_tree);
    EXPECT_EQ(MapAt(21, 12).feature, feature_event_spot);
    EXPECT_EQ(MapAt(22, 12).feature, feature_monster_lair);
    EXPECT_EQ(MapAt(20, 12).object + MapAt(21, 12).object + MapAt(22, 12).object, 0);
    EXPECT_TRUE(script::random_calls().empty());  // no card is dealt for an object that cannot be placed
    // Both decks keep all 36 cards.
    EXPECT_EQ(g_event_deck.count, 36);
    EXPECT_EQ(g_monster_deck.count, 36);

    // A record freed later, deep in the table, takes the next object.
    g_objects[30000].in_use = 0;
    SpawnObjectsInView();
    // There is only one free record, and (20, 12) comes first in its row, so the tree takes it and
    // the event spot beside it keeps its code.
    EXPECT_EQ(MapAt(20, 12).object, 30000);
    EXPECT_EQ(MapAt(21, 12).feature, feature_event_spot);

    // The state is reset and then the structure deck is emptied. A random structure cannot be
    // dealt, so its code stays and no draw is made.
    SetUp();
    g_structure_deck.count = 0;
    MapAt(20, 12).feature = feature_random_structure;
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(20, 12).feature, feature_random_structure);
    EXPECT_EQ(MapAt(20, 12).object, 0);
    EXPECT_TRUE(script::random_calls().empty());
}

TEST_F(Spawn, ARecordFreedBetweenFramesIsTakenAgain) {
    MapAt(20, 12).feature = feature_tree;
    MapAt(21, 12).feature = feature_rock;
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(20, 12).object, 150);
    EXPECT_EQ(MapAt(21, 12).object, 151);

    // ClearObject frees the record, and the test empties the map cell itself. The next scan finds
    // 150 again, so the search starts from the low end each time instead of going on past the last
    // record used.
    ClearObject(150);
    MapAt(20, 12).object = 0;
    MapAt(22, 12).feature = feature_palm_tree;
    SpawnObjectsInView();
    EXPECT_EQ(MapAt(22, 12).object, 150);

    // An event made outside the spawner's frame finds the first free record as well.
    ClearObject(151);
    RegSpawnX() = 5;
    RegSpawnY() = 5;
    // Record 151 was freed just before, so it is the first free record; BuildObjectTemplate finds
    // it the same way the spawner does.
    BuildObjectTemplate(feature_fixed_structure);
    EXPECT_EQ(MapAt(5, 5).object, 151);
}

TEST_F(Spawn, DeckLoadsCapTheirLevel) {
    const struct {
        bool monster;
        int32_t level, level_after;
    } cases[] = {{true, 0, 0}, {true, 26, 26}, {true, 27, 23}, {false, 6, 6}, {false, 7, 6}};
    for (const auto& c : cases) {
        SetUp();
        if (c.monster) {
            RegMonsterLevel() = c.level;
            LoadMonsterDeck();
            EXPECT_EQ(RegMonsterLevel(), c.level_after);
            ExpectDeckIs(g_monster_deck, g_monster_pool_table[static_cast<size_t>(c.level_after)]);
        } else {
            RegEventLevel() = c.level;
            LoadEventDeck();
            EXPECT_EQ(RegEventLevel(), c.level_after);
            ExpectDeckIs(g_event_deck, g_event_pool_table[static_cast<size_t>(c.level_after)]);
        }
    }
}

}  // namespace
