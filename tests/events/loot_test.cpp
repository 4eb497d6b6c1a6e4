/*
 * Tests GenerateLoot by scripting every random draw it makes. Each case starts from
 * test::FreshGame, sets the hero's luck and queues draw values. It then calls GenerateLoot with a
 * victim record or with k_loot_search. Afterwards it checks the (low, high) bounds of each draw in
 * order, which item types sit in workbench slots 35–37, and whether g_controls_locked was set.
 * Expected records are built with Item and compared through Describe, so a wrong field prints both
 * records in full. FillWorkbenchWithJunk first fills the slots with an unrelated item, so a drop
 * must overwrite every field and a slot that gets nothing must end up blank.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "events/events.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Record index that every kill case turns into its victim before calling GenerateLoot.
constexpr int64_t k_victim = 200;

using Bounds = std::vector<std::pair<int64_t, int64_t>>;
using Types = std::array<int32_t, 3>;  // type_id in slots 35, 36, 37; 0 for an empty slot

// Resets the record to a default GameObject before filling it, so no field from an earlier case
// can carry over into the next one.
void PlaceVictim(uint8_t kind, int32_t type_id) {
    GameObject& v = g_objects[k_victim];
    v = GameObject{};
    v.index = static_cast<int32_t>(k_victim);
    v.in_use = 1;
    v.kind = kind;
    v.type_id = type_id;
    v.life = 0;
}

// Keeps the bounds of every random call in call order, so comparing against a case checks the
// number of draws, their order and their ranges at once.
Bounds DrawBounds() {
    Bounds out;
    for (const auto& call : script::random_calls()) out.emplace_back(call.low, call.high);
    return out;
}

Types WorkbenchTypes() {
    Types out{};
    // A slot counts as empty when its item link is 0, whatever its record still holds. Element 0
    // stands for slot 35.
    for (int n = 35; n <= 37; ++n) out[n - 35] = g_slots[n].item == 0 ? 0 : g_objects[n].type_id;
    return out;
}

// Every field, so that a record compared against its expected form shows the first difference in full.
std::string Describe(const GameObject& o) {
    std::ostringstream s;
    s << "name='" << o.name << "' index=" << o.index << " in_use=" << int(o.in_use) << " kind=" << int(o.kind)
      << " equip_slot=" << o.equip_slot;
    // Fields left out of this list go uncompared by every test that checks records through
    // Describe.
    const int32_t values[] = {o.min_damage, o.max_damage, o.item_class, o.type_id, o.life, o.max_life,
                              o.min_defence, o.max_defence, o.next_level_exp, o.strength, o.agility,
                              o.actions, o.max_food, o.luck, o.wisdom, o.vision, o.weight, o.spare1,
                              o.spare2, o.event_id, o.x, o.y, o.turn_state};
    for (int32_t v : values) s << ' ' << v;
    return s.str();
}

// Sets only the fields every item has, with the condition in life. All other fields keep their
// GameObject defaults, so callers set the rest before comparing.
GameObject Item(int n, int32_t type_id, const std::string& name, int32_t item_class, uint16_t equip_slot,
                int32_t condition, int32_t weight) {
    GameObject o;
    o.name = name;
    o.index = n;
    o.in_use = 1;
    o.kind = kind_item;
    o.equip_slot = equip_slot;
    o.item_class = item_class;
    o.type_id = type_id;
    o.life = condition;
    o.weight = weight;
    return o;
}

// Something of the player's, with values in fields that no drop writes, left in the workbench.
void FillWorkbenchWithJunk() {
    for (int n = 35; n <= 37; ++n) {
        // Type 600, condition 77 and weight 300 match no drop, so any of them left in a new record
        // shows up in Describe.
        GameObject o = Item(n, 600, "Old", class_weapon, slot_right_hand, 77, 300);
        o.x = 9;
        o.spare2 = 4;
        o.luck = 8;
        g_objects[n] = o;
        g_slots[n].item = n;
    }
}

void ExpectEmptySlot(int n) {
    // Both the slot link and the whole record must be blank, so a slot that is merely unlinked
    // still fails.
    EXPECT_EQ(g_slots[n].item, 0) << n;
    EXPECT_EQ(Describe(g_objects[n]), Describe(GameObject{})) << n;
}

// One kill: draws are the values queued in order, bounds are the (low, high) each draw must ask
// for, and types is the expected workbench afterwards.
struct KillCase {
    const char* what;
    uint8_t kind;
    int32_t type_id;
    uint8_t luck;
    std::vector<int64_t> draws;
    Bounds bounds;
    Types types;
};

TEST(LootKill, DropsByScriptedRolls) {
    // Bounds of the ordinary drop test. Most cases below expect them.
    const std::pair<int64_t, int64_t> chance{0, 255};
    // A drop is made when the draw is at most its limit plus luck. Tree 17 with luck 0: berry 150
    // ≤ 150 is made, honey 121 > 120 is not, giving {568, 613, 0}. Fir tree with luck 3: 153 and
    // 123 sit exactly on 150+3 and 120+3. Cases with no draws must ask for none, even at luck 255.
    const KillCase cases[] = {
        {"tree: berry on its limit, honey one above", kind_obstacle, 17, 0, {150, 121}, {chance, chance}, {568, 613, 0}},
        {"fir tree: both with luck", kind_obstacle, 18, 3, {153, 123}, {chance, chance}, {568, 570, 574}},
        {"big rock: copper missed, iron made", kind_obstacle, 21, 10, {161, 110}, {chance, chance}, {571, 0, 573}},
        {"artifact mushroom draws nothing", kind_obstacle, 46, 0, {}, {}, {662, 572, 573}},
        {"star rock draws nothing", kind_obstacle, 50, 0, {}, {}, {661, 572, 573}},
        {"snake: meat draws its amount and turns", kind_creature, 67, 0, {150, 4, 5}, {chance, {1, 4}, {3, 5}}, {653, 558, 0}},
        {"snake: meat missed, no third test", kind_creature, 67, 0, {151}, {chance}, {653, 0, 0}},
        {"slime baby: coin test to 256", kind_creature, 68, 0, {10, 1}, {chance, {0, 256}}, {565, 581, 630}},
        {"wicked dog: meat rolls before the tests", kind_creature, 72, 0, {5, 12, 70, 2}, {{3, 5}, {8, 12}, chance, chance}, {647, 639, 0}},
        {"skeleton: damage drawn before condition", kind_creature, 74, 0, {2, 75, 60, 1}, {{1, 2}, {50, 100}, chance, chance}, {677, 678, 682}},
        {"skeleton warrior drops as the skeleton", kind_creature, 80, 0, {1, 50, 61, 1}, {{1, 2}, {50, 100}, chance, chance}, {677, 0, 682}},
        {"zombies: no middle test", kind_creature, 75, 0, {1}, {chance}, {578, 0, 682}},
        {"stone golem: bounds 300 and 350", kind_creature, 76, 0, {150, 101}, {{0, 300}, {0, 350}}, {571, 572, 0}},
        {"copper golem: bounds 355 and 512", kind_creature, 77, 0, {151, 100}, {{0, 355}, {0, 512}}, {576, 0, 610}},
        {"iron golem", kind_creature, 78, 5, {155, 106}, {{0, 355}, {0, 512}}, {577, 609, 0}},
        {"death: one coin, no draw", kind_creature, 79, 255, {}, {}, {630, 0, 0}},
        {"mutated slime: types drawn", kind_creature, 81, 0, {566, 5, 583, 1}, {{565, 567}, chance, {581, 583}, {0, 512}}, {566, 583, 835}},
        {"stump matches nothing", kind_obstacle, 22, 255, {}, {}, {0, 0, 0}},
        {"creature type as obstacle", kind_obstacle, 74, 255, {}, {}, {0, 0, 0}},
        {"tree type as creature", kind_creature, 17, 255, {}, {}, {0, 0, 0}},
        {"creature below the table", kind_creature, 66, 255, {}, {}, {0, 0, 0}},
        {"creature above the table", kind_creature, 82, 255, {}, {}, {0, 0, 0}},
        {"structure", kind_structure, 24, 255, {}, {}, {0, 0, 0}},
        {"an item lying on the map", kind_item, 568, 255, {}, {}, {0, 0, 0}},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::FreshGame();
        PlaceVictim(c.kind, c.type_id);
        g_hero_luck = c.luck;
        // GenerateLoot takes the queued values in this order, one per random call.
        script::queue_random(c.draws);

        GenerateLoot(k_victim);

        // An extra or a missing draw changes the list, so this also checks how many draws were
        // made.
        EXPECT_EQ(DrawBounds(), c.bounds);
        EXPECT_FALSE(script::random_misused());
        EXPECT_EQ(WorkbenchTypes(), c.types);
        for (int n = 35; n <= 37; ++n) {
            if (c.types[n - 35] == 0) {
                ExpectEmptySlot(n);
            } else {
                EXPECT_EQ(g_slots[n].item, n);
            }
        }
        EXPECT_EQ(g_controls_locked, 1);  // a kill keeps the lock whatever it left
        EXPECT_EQ(g_objects[k_victim].type_id, c.type_id);  // the caller empties the victim, not the loot
    }
}

// Drops into a workbench full of junk. Each expected record is complete, so any field the drop
// does not write shows the junk value. Copper from rock 20 with draws {0, 255}: 0 makes the nugget
// in slot 36 and 255 fails the next test.
TEST(LootKill, BuildsWholeRecords) {
    struct {
        const char* what;
        int32_t type_id;
        std::vector<int64_t> draws;
        int slot;
        GameObject expected;
    } cases[] = {
        {"snake meat through the consumable views", 67, {0, 3, 4}, 36, [] {
             GameObject o = Item(36, 558, "Шматочкі м'яса", class_consumable, slot_right_hand, 100, 100);
             o.max_life = effect_food;  // effect_kind
             o.min_defence = 3;         // effect_amount
             o.max_defence = 4;         // effect_turns
             o.actions = 30;
             return o;
         }()},
        {"skeleton bone with drawn damage and condition", 74, {1, 99, 255, 255}, 35, [] {
             GameObject o = Item(35, 677, "Міцна кістка скелета", class_weapon, slot_right_hand, 99, 50);
             o.max_damage = 1;
             o.agility = 1;
             return o;
         }()},
        {"copper nugget from a rock", 20, {0, 255}, 36, [] {
             GameObject o = Item(36, 572, "Мідь ", class_material, slot_none, 150, 1000);
             o.max_life = 3;
             o.min_defence = 5;
             o.max_defence = 6;
             o.actions = 30;
             return o;
         }()},
        {"honey from a tree", 17, {255, 0}, 37, [] {
             GameObject o = Item(37, 575, "Вулик з диким медом ", class_consumable, slot_right_hand, 100, 50);
             o.max_life = effect_life;
             o.min_defence = 2;
             o.max_defence = 3;
             return o;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FreshGame();
        FillWorkbenchWithJunk();
        // Types below 67 are obstacles here (17, 20) and the rest are creatures (67, 74), as the
        // drop tables need.
        PlaceVictim(c.type_id < 67 ? kind_obstacle : kind_creature, c.type_id);
        g_hero_luck = 0;
        script::queue_random(c.draws);

        GenerateLoot(k_victim);

        EXPECT_EQ(Describe(g_objects[c.slot]), Describe(c.expected));
        EXPECT_EQ(g_slots[c.slot].item, c.slot);
        // Every queued value must be used, so an unused draw in a case's list fails too.
        EXPECT_EQ(script::random_calls().size(), c.draws.size());
        EXPECT_FALSE(script::random_misused());
    }
}

// Draws of 255 fail both tests on tree 17, so only the log in slot 35 comes out. Slots 36 and 37
// must still be blank, which shows that the workbench is cleared before any drop.
TEST(LootKill, EmptiesWorkbenchFirst) {
    test::FreshGame();
    FillWorkbenchWithJunk();
    PlaceVictim(kind_obstacle, 17);
    g_hero_luck = 0;
    // Set beforehand so a reset of it by GenerateLoot would show.
    g_locked_msg_shown = 1;
    script::queue_random({255, 255});

    GenerateLoot(k_victim);

    GameObject log = Item(35, 568, "Поліно - матеріал ", class_material, slot_none, 100, 100);
    log.max_life = 1;
    EXPECT_EQ(Describe(g_objects[35]), Describe(log));  // nothing of the old item is left in it
    ExpectEmptySlot(36);
    ExpectEmptySlot(37);
    EXPECT_EQ(g_controls_locked, 1);
    EXPECT_EQ(g_locked_msg_shown, 1);  // the main loop's report is not ours to touch
}

// Each case names limit + luck against the bound of its draw. For creature 68, luck 255 + 1 = 256
// makes a draw of 256, and with luck 0 a draw of 1 is made and 2 is not. For type 70, 249 + 5 =
// 254, so 255 falls one short.
TEST(LootLuck, ComparisonsAtTheirBorders) {
    struct {
        const char* what;
        int32_t type_id;
        uint8_t luck;
        std::vector<int64_t> draws;  // the last draw is the tested one
        int slot;
        bool made;
    } cases[] = {
        {"luck 0 + 150 on the limit", 17, 0, {150, 255}, 36, true},
        {"luck 0 + 150 one above", 17, 0, {151, 255}, 36, false},
        {"luck 20 + 120 on the limit", 17, 20, {255, 140}, 37, true},
        {"luck 20 + 120 one above", 17, 20, {255, 141}, 37, false},
        {"luck 255 + 1 against 255", 71, 255, {0, 255}, 37, true},
        {"luck 0 + 1 against 255", 71, 0, {0, 1}, 37, true},
        {"luck 0 + 1 against 255, one above", 71, 0, {0, 2}, 37, false},
        {"luck 255 + 1 reaches 256", 68, 255, {0, 256}, 37, true},
        {"luck 0 + 1 against 256", 68, 0, {0, 1}, 37, true},
        {"luck 0 + 1 against 256, one above", 68, 0, {0, 2}, 37, false},
        {"luck 255 + 1 against 512", 81, 255, {565, 0, 581, 256}, 37, true},
        {"luck 255 + 1 against 512, one above", 81, 255, {565, 0, 581, 257}, 37, false},
        {"luck 255 + 100 against 512", 77, 255, {0, 355}, 37, true},
        {"luck 255 + 100 against 512, one above", 77, 255, {0, 356}, 37, false},
        {"luck 150 + 150 reaches 300", 76, 150, {300}, 36, true},
        {"luck 249 + 5 one short of 255", 70, 249, {255}, 36, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FreshGame();
        PlaceVictim(kind_creature, c.type_id);
        // PlaceVictim makes a creature. Types below 67 are switched to obstacles, since trees and
        // rocks only drop as obstacles.
        if (c.type_id < 67) g_objects[k_victim].kind = kind_obstacle;
        g_hero_luck = c.luck;
        script::queue_random(c.draws);
        script::queue_random({255, 255, 255});  // whatever tests follow the tested one

        GenerateLoot(k_victim);

        EXPECT_FALSE(script::random_misused());
        // Only whether the named slot holds an item is checked. Its type is covered by the other
        // tests.
        EXPECT_EQ(g_slots[c.slot].item != 0, c.made);
    }
}

// Each kill of creature 79 adds one portal fragment, 2 → 3 → 4. Other creatures, and type 79 as an
// obstacle or structure, add none.
TEST(LootKill, DeathAddsPortalFragment) {
    test::FreshGame();
    g_world_vars[wv_portal_fragments] = 2;
    PlaceVictim(kind_creature, 79);
    GenerateLoot(k_victim);
    EXPECT_EQ(g_world_vars[wv_portal_fragments], 3);
    GenerateLoot(k_victim);
    EXPECT_EQ(g_world_vars[wv_portal_fragments], 4);

    // No FreshGame in this loop, so the count of 4 carries over and must stay unchanged.
    for (auto [kind, type_id] : {std::pair<uint8_t, int32_t>{kind_creature, 78}, {kind_creature, 81},
                                 {kind_obstacle, 79}, {kind_structure, 79}}) {
        SCOPED_TRACE(testing::Message() << int(kind) << "/" << type_id);
        PlaceVictim(kind, type_id);
        GenerateLoot(k_victim);
        EXPECT_EQ(g_world_vars[wv_portal_fragments], 4);
    }
}

TEST(LootKill, NumbersOutsideTheTableFindNothing) {
    // Victim numbers below zero, far past the object table, and INT64_MIN find no record. No draw
    // may be made, yet the workbench is still cleared and the controls locked.
    for (int64_t victim : {int64_t{-1}, int64_t{50001}, int64_t{999998}, int64_t{1000000}, INT64_MIN}) {
        SCOPED_TRACE(victim);
        test::FreshGame();
        FillWorkbenchWithJunk();
        // Luck 255 would make any test pass, so an empty workbench here cannot come from failed
        // draws.
        g_hero_luck = 255;

        GenerateLoot(victim);

        EXPECT_TRUE(script::random_calls().empty());
        for (int n = 35; n <= 37; ++n) ExpectEmptySlot(n);
        EXPECT_EQ(g_controls_locked, 1);
    }
}

// A search draws from 0..255, and a draw is found when it is at most the cost's limit plus luck.
// Cost 4 gives 15, cost 3 gives 20, cost 2 gives 30, and cost 0 counts as 1 with 60. Cost 2 makes
// six draws in two groups of three. A find in the second group replaces the first group's item in
// that slot, while a miss leaves it as it was.
TEST(LootSearch, FindsByCostAndLuck) {
    struct {
        const char* what;
        int64_t cost;
        uint8_t luck;
        std::vector<int64_t> draws;
        Types types;
    } cases[] = {
        {"cost 4: limit 15", 4, 0, {15, 16, 16}, {568, 0, 0}},
        {"cost 4 finds nothing", 4, 0, {16, 255, 200}, {0, 0, 0}},
        {"cost 4 with luck 10: limit 25", 4, 10, {25, 26, 0}, {568, 0, 571}},
        {"cost 3: limit 20, one group", 3, 0, {21, 20, 21}, {0, 569, 0}},
        {"cost 2: group 2 over group 1, a miss keeps the find", 2, 0, {30, 31, 0, 0, 31, 31}, {613, 0, 571}},
        {"cost 2: group 2 alone", 2, 0, {31, 31, 31, 0, 30, 0}, {613, 570, 572}},
        {"cost 2 finds nothing", 2, 0, {31, 31, 31, 31, 31, 31}, {0, 0, 0}},
        {"luck 255 always finds", 4, 255, {255, 255, 255}, {568, 569, 571}},
        {"cost 0 is read as 1: limit 60", 0, 0, {60, 61, 61}, {568, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FreshGame();
        FillWorkbenchWithJunk();
        g_world_vars[wv_search_cost] = c.cost;
        g_hero_luck = c.luck;
        g_locked_msg_shown = 1;
        script::queue_random(c.draws);

        GenerateLoot(k_loot_search);

        // Every search draw asks for 0..255, and there are exactly as many as queued.
        EXPECT_EQ(DrawBounds(), Bounds(c.draws.size(), {0, 255}));
        EXPECT_FALSE(script::random_misused());
        EXPECT_EQ(WorkbenchTypes(), c.types);
        const bool found = c.types != Types{0, 0, 0};
        EXPECT_EQ(g_controls_locked, found ? 1 : 0);  // nothing to take: the keys stay free
        EXPECT_EQ(g_locked_msg_shown, 1);
        for (int n = 35; n <= 37; ++n) {
            // Slots with a find are checked by type above. Slots without one must be blank, not
            // junk.
            if (c.types[n - 35] == 0) ExpectEmptySlot(n);
        }
    }
}

// Draw 0 first puts group one's item in slot 35, then the second group's 0 puts the berry there.
// The full Describe comparison shows that nothing of the earlier find survives.
TEST(LootSearch, LaterFindReplacesEarlierWhole) {
    test::FreshGame();
    g_world_vars[wv_search_cost] = 2;
    g_hero_luck = 0;
    script::queue_random({0, 31, 31, 0, 31, 31});

    GenerateLoot(k_loot_search);

    GameObject berry = Item(35, 613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20);
    berry.max_life = effect_food;
    berry.min_defence = 5;
    berry.max_defence = 5;
    berry.actions = 25;
    EXPECT_EQ(Describe(g_objects[35]), Describe(berry));
}

}  // namespace
