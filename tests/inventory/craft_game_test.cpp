// Crafting as the player does it: items carried onto the workbench with the mouse, the craft button
// clicked, all through the real main loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "inventory/workbench.h"
#include "platform/platform.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// A screen position in pixels, the form in which the scripted mouse is given to each frame.
struct Point {
    int x, y;
};
// Bag cell n, counting from 10, in rows of five 32-pixel cells that start at (800, 352); the +10
// puts the pointer inside the cell. Bag(10) is (810, 362), Bag(12) is (874, 362), and Bag(20), the
// first cell of the third row, is (810, 426).
Point Bag(int n) { return {800 + 32 * ((n - 10) % 5) + 10, 352 + 32 * ((n - 10) / 5) + 10}; }
// Workbench cell n for n from 35, all on the row at y 522: 35 is (810, 522), 36 is (842, 522) and
// 37 is (874, 522).
Point Workbench(int n) { return {800 + 32 * (n - 35) + 10, 522}; }
// The craft button sits one 32-pixel cell past workbench slot 37 on the same row: 800 + 32 * 3 +
// 10 = 906.
constexpr Point k_craft{906, 522};

using test::ItemRecord;

// Drives the game only through scripted mouse and key frames run by RunMainLoopFrame, then checks
// the results in the global object, slot and world arrays.
class CraftGameTest : public test::GameTest {
protected:
    // The table-driven tests call this again for each case, which resets the inventory, held keys
    // and hero between cases. The sprites exist before any frame runs, and the hero's stats are
    // recomputed only after the experience bonus is set to 2.
    void SetUp() override {
        test::GameTest::SetUp();
        test::EmptyInventory();
        g_key_state.fill(0);
        spr_create(1000, 1, 1, 8);
        spr_create(1001, 32, 32, 8);
        for (int64_t s : {510, 511, 513, 516, 524, 557, 723, 727, 760, 848}) spr_create(s, 32, 32, 8);
        g_world_vars[wv_exp_bonus] = 2;
        RecomputeHeroStats(k_hero);
    }
    // Queues one scripted frame with the given keys held, the mouse at p and the left button down
    // or up, then runs exactly one main loop iteration on it. The right button is always up.
    void Frame(Point p, bool left, std::vector<int> keys = {}) {
        script::push_frame(ScriptFrame{std::move(keys), p.x, p.y, left, false});
        RunMainLoopFrame();
    }
    // A press and then a release at the same spot, over two frames; a single Frame with left true
    // would leave the button held.
    void Click(Point p) {
        Frame(p, true);
        Frame(p, false);
    }
    // Lays the item into a bag slot, then carries it onto the workbench slot with two clicks.
    void CarryOnto(int workbench_slot, const GameObject& item) {
        // Workbench slots 35 to 37 are fed from bag slots 10 to 12, so each ingredient starts in
        // the bag cell in the same screen column.
        const int bag = workbench_slot - 25;
        // The record, its own index and the slot's reference all take the bag number, so the slot
        // points at a record that carries its own position.
        g_objects[static_cast<size_t>(bag)] = item;
        g_objects[static_cast<size_t>(bag)].index = bag;
        g_slots[static_cast<size_t>(bag)].item = bag;
        Click(Bag(bag));
        Click(Workbench(workbench_slot));
        // After the move the workbench slot must point at the record with its own number, which is
        // why later checks can read g_objects[35] to g_objects[37] directly.
        ASSERT_EQ(g_slots[static_cast<size_t>(workbench_slot)].item, workbench_slot);
    }
    // A bare ingredient of the given type, made as a material.
    void CarryOnto(int workbench_slot, int32_t type_id) {
        CarryOnto(workbench_slot, ItemRecord(0, type_id, class_material));
    }
    // A structure in the cell above the hero, or dx beside it.
    void Above(int64_t dx, int32_t type_id) {
        // Each call uses the same fixed map object record, so the structure's type is overwritten
        // rather than a second structure being added.
        GameObject& o = g_objects[k_map_objects_first + 100];
        o.in_use = 1;
        o.kind = kind_structure;
        o.type_id = type_id;
        // The map cell is one row above the hero (y - 1), shifted by dx along x.
        MapAt(g_objects[k_hero].x + dx, g_objects[k_hero].y - 1).object = k_map_objects_first + 100;
    }
    // The hero's experience is read from its max_defence field.
    int32_t Experience() const { return g_objects[k_hero].max_defence; }
    // A slot is filled when it references any record; 0 means empty.
    bool Filled(int n) const { return g_slots[static_cast<size_t>(n)].item != 0; }
};

// Each case carries its ingredients from the bag, crafts with one click and checks every workbench
// slot. SCOPED_TRACE names the case in any failure.
TEST_F(CraftGameTest, EachFamilyIsMadeAtTheWorkbench) {
    // A field to check, given as a member pointer, together with its expected value.
    struct Extra {
        int32_t GameObject::*field;
        int32_t value;
    };
    // draws lists each random call the craft must make as {low, high, returned}; extras are the
    // fields checked beyond the common ones; slots_made counts the workbench slots, from 35 on,
    // that must hold the product.
    const struct {
        const char* what;
        int32_t left, middle, right;  // 0: empty
        std::vector<std::array<int64_t, 3>> draws;
        int32_t type_id, item_class;
        uint16_t place;
        int32_t condition, weight;
        std::vector<Extra> extras;
        int slots_made;
        int32_t experience;
    } cases[] = {
        {"small life potion", 565, 613, 0, {{2, 5, 4}, {4, 8, 7}}, 528, class_consumable, slot_right_hand, 200, 30,
         {{&GameObject::max_life, effect_life}, {&GameObject::min_defence, 4}, {&GameObject::max_defence, 7}}, 1, 3},
        {"copper ingot", 568, 538, 572, {}, 576, class_material, slot_none, 450, 100, {{&GameObject::max_life, 1}}, 1, 3},
        {"stone knife", 568, 569, 571, {{2, 6, 6}, {110, 150, 150}}, 518, class_weapon, slot_right_hand, 150, 200,
         {{&GameObject::max_damage, 6}}, 1, 3},
        {"stone axe-pickaxe", 568, 571, 569, {{3, 7, 3}, {250, 300, 251}}, 517, class_tool, slot_right_hand, 251, 300,
         {{&GameObject::max_damage, 3}}, 1, 3},
        {"fabric boots", 578, 569, 0, {{100, 130, 130}}, 552, class_armour, slot_feet, 130, 50,
         {{&GameObject::max_defence, 1}, {&GameObject::actions, 1}}, 1, 3},
        {"fabric armour", 578, 578, 569, {{130, 150, 131}}, 550, class_armour, slot_body, 131, 200,
         {{&GameObject::max_defence, 1}, {&GameObject::strength, 1}}, 1, 3},
        {"fabric leggings", 578, 569, 578, {{110, 140, 110}}, 551, class_armour, slot_legs, 110, 50,
         {{&GameObject::max_defence, 1}, {&GameObject::agility, 1}}, 1, 3},
        {"strength amulet", 581, 569, 0, {}, 584, class_accessory, slot_neck, 1000, 10, {{&GameObject::strength, 2}}, 1, 3},
        {"agility ring from iron", 582, 577, 0, {}, 591, class_accessory, slot_ring, 500, 10, {{&GameObject::agility, 2}}, 1, 3},
        {"wisdom ring", 583, 581, 576, {}, 594, class_accessory, slot_ring, 500, 10, {{&GameObject::wisdom, 1}}, 1, 3},
        {"resin bundle", 570, 570, 570, {}, 830, class_material, slot_none, 300, 150, {}, 1, 0},
        {"money pouch", 630, 637, 638, {}, 835, class_material, slot_none, 5000, 30, {}, 1, 3},
        {"unpacked dog skins", 0, 831, 0, {}, 639, class_material, slot_none, 500, 400, {}, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // State is reset per case, so the bag, workbench and hero stats start fresh.
        SetUp();
        const int32_t ingredients[] = {c.left, c.middle, c.right};
        int carried = 0;
        // Ingredients of 0 are skipped, so the unpacking case carries only its middle item, onto
        // slot 36.
        for (int i = 0; i < 3; ++i)
            if (ingredients[i] != 0) {
                CarryOnto(35 + i, ingredients[i]);
                ++carried;
            }
        // Carrying the ingredients must already have found a recipe before any click.
        ASSERT_EQ(RegCraftReady(), 1);
        const int32_t exp = Experience();
        // Each written row draws its values in field order.
        std::vector<std::array<int64_t, 3>> expected;
        std::vector<int64_t> values;
        // A product written into several slots repeats the whole draw list once per slot.
        // Unpacking fills 3 slots with no draws. The small life potion fills 1 slot and expects
        // R(2..5) returning 4 and then R(4..8) returning 7, which land in min_defence 4 and
        // max_defence 7.
        for (int s = 0; s < c.slots_made; ++s)
            for (const auto& d : c.draws) {
                expected.push_back(d);
                values.push_back(d[2]);
            }
        // Random calls from setup and carrying are cleared so that ExpectDraws sees only the
        // craft's calls, and the queue gives each draw its third number.
        script::clear_random_calls();
        script::queue_random(values);
        Click(k_craft);
        // The actions spent equal the carried count plus one: two ingredients for the potion give
        // 3, and the one bundle for unpacking gives 2.
        EXPECT_FLOAT_EQ(g_hero_actions_spent, static_cast<float>(carried + 1));
        EXPECT_EQ(Experience(), exp + c.experience);
        test::ExpectDraws(expected);
        // Slots below 35 + slots_made must hold the product and the rest must be empty, so a craft
        // that writes one slot too many also fails.
        for (int n = 35; n <= 37; ++n) {
            SCOPED_TRACE(n);
            const bool made = n < 35 + c.slots_made;
            ASSERT_EQ(Filled(n), made);
            if (!made) continue;
            const GameObject& o = g_objects[static_cast<size_t>(n)];
            EXPECT_EQ(o.type_id, c.type_id);
            EXPECT_EQ(o.item_class, c.item_class);
            EXPECT_EQ(o.equip_slot, c.place);
            EXPECT_EQ(o.life, c.condition);
            EXPECT_EQ(o.weight, c.weight);
            EXPECT_EQ(o.in_use, 1);
            EXPECT_EQ(o.kind, kind_item);
            // Member pointers let each case check its own fields. For the potion, max_life holds
            // the effect kind.
            for (const Extra& e : c.extras) EXPECT_EQ(o.*e.field, e.value);
        }
    }
}

TEST_F(CraftGameTest, SellingAtTheHermitsTent) {
    // With a structure of type 30 above the hero, the three carried items match the sell recipe
    // instead of any product.
    Above(0, 30);
    CarryOnto(35, ItemRecord(0, 600, class_weapon));
    CarryOnto(36, 571);
    CarryOnto(37, 835);
    // The pouch's condition is set to 5000 in its workbench record after it has been carried.
    g_objects[37].life = 5000;
    // An idle frame with no click lets the main loop run once more before the recipe is read.
    Frame({0, 0}, false);
    ASSERT_EQ(RegCraftRecipe(), recipe_sell);
    const int32_t exp = Experience();
    Click(k_craft);
    // 523 in all: the 520 the log lists, 10 + 10 + 500 for the three items, plus 3.
    EXPECT_EQ(Experience(), exp + 10 + 10 + 500 + 3);
    EXPECT_EQ(test::CountLogLines("{3For selling items, you received: {110 + 10 + 500 = 520 {3experience points."), 1);
    EXPECT_FALSE(Filled(35) || Filled(36) || Filled(37));
    // Three carries plus the sale make 4.
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 4);
}

TEST_F(CraftGameTest, ImprovingWithTheSoul) {
    GameObject sword = ItemRecord(0, 600, class_weapon);
    // The soul's factor of 1.5 makes condition 101 into 151.5, which goes to 152.
    sword.life = 101;
    CarryOnto(35, sword);
    CarryOnto(36, 682);
    // The sword and the soul alone, with the right slot empty, match the improvement recipe.
    ASSERT_EQ(RegCraftRecipe(), recipe_improve);
    const int32_t exp = Experience();
    Click(k_craft);
    // The sword stays in slot 35 with its type, and the soul in slot 36 is used up.
    EXPECT_EQ(g_objects[35].life, 152);
    EXPECT_EQ(g_objects[35].type_id, 600);
    EXPECT_FALSE(Filled(36));
    EXPECT_EQ(Experience(), exp + 6);
    // Two carries plus the improvement make 3.
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 3);
}

// Every factor is tried on every condition. Halves go to the even neighbour (1.5 to 2, 1996.5 to
// 1996), results above 2000 stop at 2000, negative conditions are scaled without the cap, and
// INT32_MIN is left as it is.
TEST_F(CraftGameTest, ImprovementAndEnchantmentHoldAnyConditionAtTheCap) {
    // A save may hold any 32-bit condition; the scaled value must not wrap past the cap.
    const int32_t conditions[] = {0, 1, 1331, 1334, 2000, 1500000000, INT32_MAX, -101, INT32_MIN};
    // made_in is the slot that ends up holding the item: 35 for improvements, and 36 for
    // enchantments, which move the item to the middle. For the spider tape, 1334 * 1.4 = 1867.6
    // gives 1868 and -101 * 1.4 = -141.4 gives -141, while the large heart's 1.7 already takes
    // 1331 to 2262.7, which caps at 2000.
    const struct {
        const char* what;
        int32_t middle, right;  // right 0: an improvement, the right slot empty
        int made_in;
        int32_t after[std::size(conditions)];
    } cases[] = {
        {"soul, x1.5", 682, 0, 35, {0, 2, 1996, 2000, 2000, 2000, 2000, -152, INT32_MIN}},
        {"spider tape, x1.4", 686, 0, 35, {0, 1, 1863, 1868, 2000, 2000, 2000, -141, INT32_MIN}},
        {"fabric tape, x1.3", 687, 0, 35, {0, 1, 1730, 1734, 2000, 2000, 2000, -131, INT32_MIN}},
        {"snake tape, x1.2", 688, 0, 35, {0, 1, 1597, 1601, 2000, 2000, 2000, -121, INT32_MIN}},
        {"green heart enchantment, x1.5", 661, 581, 36, {0, 2, 1996, 2000, 2000, 2000, 2000, -152, INT32_MIN}},
        {"large green heart enchantment, x1.7", 661, 605, 36, {0, 2, 2000, 2000, 2000, 2000, 2000, -172, INT32_MIN}},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < std::size(conditions); ++i) {
            SCOPED_TRACE(testing::Message() << c.what << " on " << conditions[i]);
            // Fresh state for every pair of factor and condition.
            SetUp();
            GameObject sword = ItemRecord(0, 600, class_weapon);
            sword.life = conditions[i];
            CarryOnto(35, sword);
            CarryOnto(36, c.middle);
            if (c.right != 0) CarryOnto(37, c.right);
            // A right-hand ingredient turns the same two items into the strength enchantment
            // instead.
            ASSERT_EQ(RegCraftRecipe(), c.right == 0 ? recipe_improve : recipe_enchant_strength);
            const int32_t exp = Experience();
            Click(k_craft);
            const GameObject& item = g_objects[static_cast<size_t>(c.made_in)];
            ASSERT_TRUE(Filled(c.made_in));
            EXPECT_EQ(item.type_id, 600);
            EXPECT_EQ(item.life, c.after[i]);
            // Each of the six gives 6 experience, whatever the condition.
            EXPECT_EQ(Experience(), exp + 6);
        }
}

TEST_F(CraftGameTest, EnchantingUnderTheStarStationWhichRefillsTheMiddleWithABareStar) {
    // With a structure of type 29 above the hero, a star (661) is placed in the middle slot
    // without being carried, so only the sword and the heart are carried.
    Above(0, 29);
    GameObject sword = ItemRecord(0, 600, class_weapon);
    sword.strength = 6;
    CarryOnto(35, sword);
    CarryOnto(37, 581);
    EXPECT_EQ(g_objects[36].type_id, 661);  // the station filled the middle
    ASSERT_EQ(RegCraftRecipe(), recipe_enchant_strength);
    const int32_t exp = Experience();
    Click(k_craft);
    // The enchanted sword ends up in the middle slot with strength 2 where it had 6, and both
    // outer slots are used up.
    EXPECT_EQ(g_objects[36].type_id, 600);
    EXPECT_EQ(g_objects[36].strength, 2);
    EXPECT_EQ(g_objects[36].life, 150);
    EXPECT_FALSE(Filled(35) || Filled(37));
    EXPECT_EQ(Experience(), exp + 6);
    EXPECT_EQ(test::CountLogLines("{1<<< Your item is enchanted with {22{1 point of strength."), 1);
    // The enchanted item is taken off the workbench; the station's next star is a bare ingredient.
    Click(Workbench(36));
    // Bag(20) is the first cell of the third bag row, (810, 426).
    Click(Bag(20));
    EXPECT_EQ(g_objects[20].strength, 2);
    // One idle frame lets the station refill the empty middle slot. The new star must be a plain
    // one with strength 0, not a copy of the enchanted record.
    Frame({0, 0}, false);
    EXPECT_EQ(g_objects[36].type_id, 661);
    EXPECT_EQ(g_objects[36].strength, 0);
}

TEST_F(CraftGameTest, AStationTorchMakesAnIngotWhereTheHeroStands) {
    // With a structure of type 24 above the hero, the middle slot gets 538, so carrying 568 and
    // 572 to the outer slots already completes the ingredients 568, 538, 572 for 576.
    Above(0, 24);
    CarryOnto(35, 568);
    CarryOnto(37, 572);
    ASSERT_EQ(RegCraftRecipe(), 576);
    Click(k_craft);
    EXPECT_EQ(g_objects[35].type_id, 576);
    // After the craft, an idle frame puts a new 538 in the middle again.
    Frame({0, 0}, false);
    EXPECT_EQ(g_objects[36].type_id, 538);  // the station gives a fresh torch
}

// Pressing D in the same frame as the craft click moves the hero one cell and crafts nothing. The
// run without a click measures what the step costs, and the run with a click must cost exactly the
// same.
TEST_F(CraftGameTest, AStepInTheFrameOfTheClickLeavesNothingToCraft) {
    float step_cost = 0;
    for (bool click : {false, true}) {
        SCOPED_TRACE(click);
        SetUp();
        CarryOnto(35, 568);
        CarryOnto(36, ItemRecord(0, 538, class_consumable));
        CarryOnto(37, 572);
        ASSERT_EQ(RegCraftRecipe(), 576);
        const float spent = g_hero_actions_spent;
        const int32_t exp = Experience();
        const int32_t x = g_objects[k_hero].x;
        // The key and, on the second run, the press land in one frame; the next frame releases
        // both.
        Frame(k_craft, click, {key_d});
        Frame(k_craft, false);
        EXPECT_EQ(g_objects[k_hero].x, x + 1);
        EXPECT_EQ(Experience(), exp);
        // Slot 35 is empty after the step in both runs, so nothing is left there to be crafted.
        EXPECT_FALSE(Filled(35));
        if (!click) step_cost = g_hero_actions_spent - spent;
        EXPECT_FLOAT_EQ(g_hero_actions_spent - spent, step_cost);
    }
}

}  // namespace
