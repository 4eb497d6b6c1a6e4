/*
 * Checks RecomputeHeroStats, which rebuilds the hero's derived figures from the hero record, the
 * records its inventory slots point to, and the active bonuses. EmptyInventory gives each case a
 * fresh game with no items, and Put fills one slot with the record of the same number. Each case
 * then compares the g_hero_ globals after a single recompute. The cases show which slots count and
 * how, that load is weight divided by 100, and that range minima are clamped both to 0 and to
 * their maxima.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/hero_stats.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// A fresh game with every slot empty, so each case fills only what it needs.
void EmptyInventory() {
    test::FreshGame();
    for (auto& s : g_slots) s.item = 0;
    // Records 0 to 149 other than the hero's are cleared, so no leftover record adds weight or
    // attributes.
    for (int n = 0; n < 150; ++n)
        if (n != k_hero) ClearObject(n);
}

void SetHero(int32_t strength, int32_t agility, int32_t life, int32_t max_life) {
    GameObject& h = g_objects[k_hero];
    h.strength = strength;
    h.agility = agility;
    h.life = life;
    h.max_life = max_life;
}

// Puts an item into slot n (its record is record n) and returns it for the case to fill in.
GameObject& Put(int n, int32_t weight = 0, int32_t item_class = class_armour) {
    GameObject& o = g_objects[static_cast<size_t>(n)];
    o = GameObject{};
    o.index = n;
    o.in_use = 1;
    o.kind = kind_item;
    o.item_class = item_class;
    o.weight = weight;
    // The slot points at the record with the same number; every case ties a slot to its item this
    // way.
    g_slots[n].item = n;
    return o;
}

struct Expected {
    // Load is weight divided by 100: 1200 shows as 12 and 50 as 0.5.
    float attack_min, attack_max, defence_min, defence_max, max_actions, wound, load;
    int32_t max_life;
};

struct StatsCase {
    const char* name;
    std::function<void()> setup;
    Expected want;
};

TEST(RecomputeHeroStats, RangesActionsWoundAndLoad) {
    const StatsCase cases[] = {
        {"starting hero", [] {}, {1, 3, 1, 2, 10, 0, 0, 100}},
        {"wounded, carrying 12",
         [] {
             // Life 80 of 100 is a (100 - 80) / 100 = 20 % wound.
             SetHero(20, 15, 80, 100);
             Put(10, 1200);
         },
         {9, 35, 8, 19, 9, 20, 12, 100}},
        {"badly wounded: a negative minimum is shown as 0",
         [] {
             SetHero(20, 15, 40, 100);
             Put(10, 1200);
         },
         {0, 17, 3, 9, 5, 60, 12, 100}},
        {"a negative load lifts every range, then shows as 0",
         [] {
             SetHero(5, 5, 100, 100);
             // A weight of -2000 is a load of -20, which raises each range above the starting
             // hero's before the load itself is shown as 0.
             Put(12, -2000);
         },
         {7, 15, 5, 10, 12, 0, 0, 100}},
        {"worn max life counts in the wound",
         [] { Put(2).max_life = 100; },
         {0, 1, 0, 1, 10, 50, 0, 200}},
        {"life 0: gear lands on the unclamped ranges, action bonus on top",
         [] {
             SetHero(20, 15, 0, 100);
             Put(10, 1200);
             Put(1, 0, class_weapon).max_damage = 5;
             GameObject& shield = Put(3);
             shield.min_defence = 3;
             shield.max_defence = 3;
             // The action bonus 3 ends at 4 actions, so the wound alone left 1.
             BonusActions() = 3;
         },
         {0, 4, 2, 2, 4, 100, 12, 100}},
        {"gear lifting a minimum past its maximum",
         [] {
             // Attack minimum 1 + 5 = 6 exceeds the maximum 3 and is shown as 3; defence minimum 1
             // + 4 = 5 likewise comes down to 2.
             GameObject& ring = Put(6, 0, class_accessory);
             ring.min_damage = 5;
             ring.min_defence = 4;
         },
         {3, 3, 2, 2, 10, 0, 0, 100}},
        {"worn actions and the strength and agility bonuses",
         [] {
             // Strength 1 + 19 and agility 1 + 14 rebuild the 20 and 15 of the wounded case, so
             // its ranges repeat, and the worn 2 actions raise its 9 actions to 11.
             Put(7).actions = 2;
             BonusStrength() = 19;  // 20 in all
             BonusAgility() = 14;   // 15 in all
             SetHero(1, 1, 80, 100);
             Put(10, 1200);
         },
         {9, 35, 8, 19, 11, 20, 12, 100}},
        {"a consumable in the hand adds its weight only",
         [] {
             GameObject& potion = Put(1, 50, class_consumable);
             potion.max_life = effect_life;
             potion.min_defence = 10;
             potion.max_defence = 3;
             potion.min_damage = 5;
             potion.max_damage = 9;
             potion.strength = 5;
             potion.agility = 5;
             potion.actions = 3;
         },
         {1, 2, 1, 1, 10, 0, 0.5f, 100}},
        {"workbench, pocket and swap rows weigh nothing",
         [] {
             // Slots 35 to 37, 50 and 125 carry 1000 each, yet the load stays 0 and the weight
             // bonus adds nothing for them.
             for (int n = 35; n <= 37; ++n) Put(n, 1000);
             Put(50, 1000);
             Put(125, 1000);
             Put(101, 0);               // the slot row says filled, the record weighs nothing
             g_objects[102].weight = 1000;  // weight in a record whose slot row is empty
             BonusWeight() = 10;
         },
         {1, 3, 1, 2, 10, 0, 0, 100}},
        {"load bonus once per filled carried slot, not for held or second page",
         [] {
             BonusWeight() = 10;
             Put(1, 0, class_weapon);
             Put(2);
             Put(3);
             Put(10, 0, class_material);
             Put(41, 0, class_weapon);
             // The held record has weight but no slot, and slot 100 belongs to the second page;
             // neither adds to the load of 8.
             g_objects[k_held_record].weight = 100;
             g_objects[k_held_record].in_use = 1;
             Put(100, 200, class_material);
         },
         {0, 2, 0, 1, 9, 0, 8, 100}},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyInventory();
        c.setup();
        RecomputeHeroStats(k_hero);
        EXPECT_EQ(g_hero_attack_min, c.want.attack_min);
        EXPECT_EQ(g_hero_attack_max, c.want.attack_max);
        EXPECT_EQ(g_hero_defence_min, c.want.defence_min);
        EXPECT_EQ(g_hero_defence_max, c.want.defence_max);
        EXPECT_EQ(g_hero_max_actions, c.want.max_actions);
        EXPECT_FLOAT_EQ(g_hero_wound_pct, c.want.wound);
        EXPECT_FLOAT_EQ(g_hero_carried_weight, c.want.load);
        EXPECT_EQ(g_hero_max_life, c.want.max_life);
        EXPECT_EQ(g_hero_life, g_objects[k_hero].life);
    }
}

TEST(RecomputeHeroStats, AttributesFromGearAndBonuses) {
    EmptyInventory();
    GameObject& hero = g_objects[k_hero];
    hero.luck = 256 + 7;  // only the low byte counts
    hero.wisdom = 2;
    GameObject& helmet = Put(2);
    helmet.luck = 3;
    helmet.vision = 2;
    helmet.wisdom = 1;
    helmet.strength = -4;  // pushes strength below 0 before the clamp
    GameObject& amulet = Put(4, 0, class_accessory);
    amulet.vision = 1;
    amulet.agility = 2;
    GameObject& potion = Put(1, 0, class_consumable);
    potion.luck = 50;
    potion.vision = 9;
    potion.wisdom = 9;
    GameObject& bagged = Put(11);  // bag items give no attributes
    bagged.luck = 40;
    bagged.strength = 40;
    Put(41, 0, class_weapon).agility = 30;
    BonusLuck() = 5;
    BonusWisdom() = -6;

    RecomputeHeroStats(k_hero);
    // Hero 7, helmet 3 and bonus 5; the potion, bag slot 11 and slot 41 add nothing.
    EXPECT_EQ(g_hero_luck, 7 + 3 + 5);
    EXPECT_EQ(g_hero_equip_vision, 3);  // the hero's own vision is the field of view's business
    EXPECT_EQ(g_hero_wisdom, 2 + 1 - 6);  // not clamped
    // 1 - 4 = -3 is clamped to 0.
    EXPECT_EQ(g_hero_strength, 0);
    // 1 + 2 from the amulet; the 30 in slot 41 is left out.
    EXPECT_EQ(g_hero_agility, 3);
}

TEST(RecomputeHeroStats, LoadAddsUpInSinglePrecision) {
    EmptyInventory();
    float expected = 0;
    // Adds 0.1 twenty-five times and rounds to float after each sum, as a float running total
    // would, so only single-precision accumulation matches.
    for (int n = 10; n <= 34; ++n) {
        Put(n, 10);
        expected = static_cast<float>(expected + 0.1);
    }
    ASSERT_NE(expected, static_cast<float>(25 * 0.1));  // the case only shows something if they differ
    RecomputeHeroStats(k_hero);
    EXPECT_EQ(g_hero_carried_weight, expected);
}

TEST(RecomputeHeroStats, SpendingCapLowersButNeverBelowZero) {
    const struct {
        int32_t bonus_actions;  // the starting hero has 10 actions before the bonus
        float spent, after;
    } cases[] = {
        {0, 12, 10},    // a bonus has ended
        {0, 10, 10},
        {0, 10.5f, 10.5f},  // same whole number of actions: left alone
        {0, 3, 3},      // never raised
        {-13, 5, 0},    // an allowance of -3 still leaves spent at 0
        {-13, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus_actions << " spent " << c.spent);
        EmptyInventory();
        BonusActions() = c.bonus_actions;
        g_hero_actions_spent = c.spent;
        RecomputeHeroStats(k_hero);
        // The maximum is 10 plus the bonus. Spent 12 drops to 10, spent 10.5 stays because its
        // whole part is 10, and a maximum of -3 floors spent at 0.
        EXPECT_EQ(g_hero_max_actions, 10.0f + c.bonus_actions);
        EXPECT_EQ(g_hero_actions_spent, c.after);
    }
}

TEST(RecomputeHeroStats, EveryCallStartsFromScratch) {
    EmptyInventory();
    Put(2).strength = 10;
    RecomputeHeroStats(k_hero);
    // 1 from the hero plus 10 from the helmet.
    ASSERT_EQ(g_hero_strength, 11);
    ClearObject(2);
    g_slots[2].item = 0;
    // After the helmet is cleared, strength falls back to 1 and the attack maximum to the starting
    // 3, so nothing carries over from the first call.
    RecomputeHeroStats(k_hero);
    EXPECT_EQ(g_hero_strength, 1);
    EXPECT_EQ(g_hero_attack_max, 3);
}

}  // namespace
