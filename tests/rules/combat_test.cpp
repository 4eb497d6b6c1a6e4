/*
 * Checks the combat rules ScaleTargetStats and WearHandItem, and the blows PerformHeroAction deals
 * to an obstacle or a creature next to the hero. Each case rebuilds the game with FreshGame or
 * FreshCombat, puts an item in the right hand through object slot 1, and places the target in
 * object slot 150 on the neighbouring cell. It then queues the random draws with
 * script::queue_random and sets g_move_dir before calling PerformHeroAction. The checks read back
 * the bounds of every draw, the mark staged in g_anims[1], the floating number in
 * g_float_texts[1], the newest log lines, g_combat_report, and the changed objects, cells and
 * action count.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/combat.h"
#include "rules/hero_action.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// The hero stands at (24, 19), on screen at (384, 256); the view's top-left cell has terrain 1, so
// floating texts are lifted by 2 px.
constexpr int64_t k_hero_sx = 384, k_hero_sy = 256, k_lift = 2;

// Resets the game and the text tables, then gives the hero 10 actions with none spent, an attack
// of 1 to 20 and luck 20. The blow tests rely on these values: the attack draw is expected in
// 1-20, and critical draws are compared with luck 20.
void FreshCombat() {
    test::FreshGame();
    InitTextTables();
    g_hero_max_actions = 10;
    g_hero_actions_spent = 0;
    g_hero_attack_min = 1;
    g_hero_attack_max = 20;
    g_hero_luck = 20;
}

// Always reuses object slot 1, so a second call replaces the first item. The item's life is its
// condition, which WearHandItem lowers, and the right-hand slot holds the object index 1.
GameObject& PutInHand(int32_t item_class, int32_t condition) {
    GameObject& item = g_objects[1];
    item = GameObject{};
    item.index = 1;
    item.in_use = 1;
    item.kind = kind_item;
    item.item_class = item_class;
    item.life = condition;
    g_slots[slot_right_hand].item = 1;
    return item;
}

// Gives the cell one step from the hero's cell (24, 19) in dir; for example dir_left gives (23,
// 19) and dir_down gives (24, 20). Any other value leaves the hero's own cell.
void Neighbour(int64_t dir, int64_t& x, int64_t& y) {
    x = 24 + (dir == dir_left ? -1 : dir == dir_right ? 1 : 0);
    y = 19 + (dir == dir_up ? -1 : dir == dir_down ? 1 : 0);
}

// Builds the target in object slot 150 and links it from the neighbour cell. The protection range
// goes into strength and agility, which the ScaleTargetStats cases below also treat as protection,
// and the experience reward goes into max_defence.
GameObject& PlaceTarget(int64_t dir, uint8_t kind, int32_t type_id, int32_t life, int32_t max_life,
                        int32_t protection_min, int32_t protection_max, int32_t luck, int32_t exp_reward) {
    int64_t x = 0, y = 0;
    Neighbour(dir, x, y);
    GameObject& o = g_objects[150];
    o = GameObject{};
    o.index = 150;
    o.in_use = 1;
    o.kind = kind;
    o.type_id = type_id;
    o.life = life;
    o.max_life = max_life;
    o.strength = protection_min;
    o.agility = protection_max;
    o.luck = luck;
    o.max_defence = exp_reward;
    MapAt(x, y).object = 150;
    return o;
}

// The log's newest line shows exactly this text.
void ExpectNewestLogLine(const std::string& text) {
    // g_log[1] is the newest line. The expected text is laid out by the same LayoutInto, so markup
    // such as a leading colour code is compared cell by cell in glyph and colour, and the first
    // differing cell stops the check.
    GlyphLine expected;
    LayoutInto(expected, text);
    for (int i = 1; i <= k_line_cells; ++i) {
        ASSERT_EQ(g_log[1].glyph[i], expected.glyph[i]) << "cell " << i << " of " << text;
        ASSERT_EQ(g_log[1].colour[i], expected.colour[i]) << "cell " << i << " of " << text;
    }
}

using test::ExpectDraws;

// A blow stages one mark on the neighbour's screen position, 32 px from the hero per step, plus
// one floating number. For dir_up the mark sits at (384, 224) and the number at (384, 254): the
// number moves sideways with the neighbour but keeps the hero's row, lifted by 2.
void ExpectMarkAndNumber(int64_t dir, int64_t mark, const std::string& number) {
    const int64_t s = 32;
    const int64_t mark_dx = dir == dir_left ? -s : dir == dir_right ? s : 0;
    const int64_t mark_dy = dir == dir_up ? -s : dir == dir_down ? s : 0;
    const std::array<int64_t, 7> staged = {1, mark, k_hero_sx + mark_dx, k_hero_sy + mark_dy, 0, 15, dir};
    EXPECT_EQ(g_anims[1], staged);
    const FloatText& f = g_float_texts[1];
    EXPECT_EQ(f.active, 1);
    EXPECT_EQ(f.text, number);
    EXPECT_EQ(f.x, k_hero_sx + mark_dx);  // the number follows the neighbour sideways only
    EXPECT_EQ(f.y, k_hero_sy - k_lift);
    EXPECT_EQ(f.lifetime, 64);
    EXPECT_EQ(f.colour, k_colour_damage);
    // Only one floating text is started per blow.
    EXPECT_EQ(g_float_texts[2].active, 0);
}

// Worked example, life 80 of 150: the percent is 80. Attack 9-29 gives 7.2 and 23.2, rounded to 7
// and 23; protection 6-10 gives 4.8 and 8, rounded to 5 and 8. Actions 10 give 8 and stay a float,
// as 3.6 in the 3-of-5 case shows.
TEST(ScaleTargetStats, ScalesByTheShareOfLifeLeft) {
    const struct {
        int32_t life, max_life, attack_min, attack_max, protection_min, protection_max, actions;
        float pct, t_attack_min, t_attack_max, t_defence_min, t_defence_max, t_actions;
    } cases[] = {
        // A large maximum keeps full strength down to 100 life; from there the percent is the life.
        {120, 150, 9, 29, 6, 10, 10, 100, 9, 29, 6, 10, 10},
        {80, 150, 9, 29, 6, 10, 10, 80, 7, 23, 5, 8, 8},
        // A small maximum scales by life / maximum.
        {3, 5, 2, 5, 1, 2, 6, 60, 1, 3, 1, 1, 3.6f},
        {40, 100, 0, 0, 3, 5, 0, 40, 0, 0, 1, 2, 0},
        // Halves round away from zero: 2.5 -> 3, 1.5 -> 2.
        {50, 100, 3, 5, 3, 5, 0, 50, 2, 3, 2, 3, 0},
        // A maximum below the minimum stands for both; below 0 becomes 0.
        {100, 100, 10, 4, 7, 2, -3, 100, 4, 4, 2, 2, -3},
        {100, 100, -5, -2, -1, 3, 0, 100, 0, 0, 0, 3, 0},
    };
    // In the min-above-max rows, attack 10-4 becomes 4-4 and protection 7-2 becomes 2-2, while
    // actions -3 stay -3. So only the attack and protection pairs are ordered and clamped at 0.
    for (const auto& c : cases) {
        // Each case starts from a fresh game, so no target global left by the previous case can
        // pass a check.
        test::FreshGame();
        GameObject& g = g_objects[200];
        g.life = c.life;
        g.max_life = c.max_life;
        g.min_damage = c.attack_min;
        g.max_damage = c.attack_max;
        g.strength = c.protection_min;
        g.agility = c.protection_max;
        g.actions = c.actions;
        // Luck 300 checks that only the low 8 bits reach g_target_luck: 300 - 256 = 44.
        g.luck = 300;
        g.weight = 250;
        ScaleTargetStats(200);
        SCOPED_TRACE(testing::Message() << "life " << c.life << " of " << c.max_life);
        EXPECT_FLOAT_EQ(g_target_health_pct, c.pct);
        EXPECT_EQ(g_target_attack_min, c.t_attack_min);
        EXPECT_EQ(g_target_attack_max, c.t_attack_max);
        EXPECT_EQ(g_target_defence_min, c.t_defence_min);
        EXPECT_EQ(g_target_defence_max, c.t_defence_max);
        EXPECT_FLOAT_EQ(g_creature_actions, c.t_actions);
        EXPECT_EQ(g_target_luck, 44);  // the low 8 bits
        EXPECT_FLOAT_EQ(g_target_weight, 2.5f);
        EXPECT_EQ(g_target_life, c.life);
        EXPECT_EQ(g_target_max_life, c.max_life);
    }
}

// Wear comes from the defence roll. A weapon loses roll - roll / 2 against a creature and roll -
// roll / 4 against an obstacle; a tool is the other way round. So roll 7 takes 4 or 6, and armour
// and material keep their condition. A condition that falls to 0 or below breaks the item.
TEST(WearHandItem, WearsByTheDefenceRollAndBreaks) {
    const struct {
        int32_t item_class;
        int64_t kind, amount;
        int32_t condition, condition_after;  // 0 after: broken
        const char* message;
    } cases[] = {
        {class_weapon, kind_creature, 7, 10, 6, nullptr},
        {class_weapon, kind_obstacle, 7, 10, 4, nullptr},
        {class_tool, kind_creature, 7, 10, 4, nullptr},
        {class_tool, kind_obstacle, 7, 10, 6, nullptr},
        {class_weapon, kind_creature, 1, 10, 9, nullptr},
        {class_weapon, kind_obstacle, 1, 10, 9, nullptr},
        {class_armour, kind_creature, 7, 10, 10, nullptr},
        {class_material, kind_obstacle, 7, 10, 10, nullptr},
        {class_weapon, kind_creature, 6, 3, 0, "{5Your weapon is broken"},
        {class_tool, kind_obstacle, 0, 0, 0, "{5Your tool is broken"},  // already worn out: breaks on a 0
    };
    for (const auto& c : cases) {
        test::FreshGame();
        InitTextTables();
        PutInHand(c.item_class, c.condition);
        WearHandItem(c.kind, c.amount);
        SCOPED_TRACE(testing::Message() << "class " << c.item_class << " kind " << c.kind << " roll " << c.amount);
        // A kept item stays in the hand and nothing is logged. A broken item is freed, its class
        // is cleared, the hand is emptied and exactly one line is logged.
        if (c.message == nullptr) {
            EXPECT_EQ(g_objects[1].life, c.condition_after);
            EXPECT_EQ(g_slots[slot_right_hand].item, 1);
            EXPECT_EQ(g_log[1].glyph[1], 0);
        } else {
            EXPECT_EQ(g_objects[1].in_use, 0);
            EXPECT_EQ(g_objects[1].item_class, 0);
            EXPECT_EQ(g_slots[slot_right_hand].item, 0);
            ExpectNewestLogLine(c.message);
            EXPECT_EQ(g_log[2].glyph[1], 0);
        }
    }

    // The break message follows g_lang. Tool condition 2 loses 5 - 5/4 = 4 against a creature, and
    // weapon condition 1 loses 4 - 4/4 = 3 against an obstacle, so both break. The second
    // PutInHand refills slot 1 after the first item was freed.
    test::FreshGame();
    InitTextTables();
    g_lang = lang_ukrainian;
    PutInHand(class_tool, 2);
    WearHandItem(kind_creature, 5);
    ExpectNewestLogLine("{5Ваш інструмент зламався");
    PutInHand(class_weapon, 1);
    WearHandItem(kind_obstacle, 4);
    ExpectNewestLogLine("{5Ваша зброя зламалася");
}

// One scripted blow at an obstacle: the three draws, the signed damage (negative means life lost),
// the mark and number shown, and the hand's condition and the cell's feature afterwards.
struct ObstacleBlow {
    const char* what;
    int64_t dir;
    int32_t hand_class;  // class_none: empty hand
    int32_t type_id, life;
    uint8_t luck;
    int64_t attack_roll, defence_roll, crit_roll;
    int64_t damage;
    int64_t mark;
    const char* number;
    int32_t hand_condition_after;
    int32_t feature_after;  // -1: the obstacle still stands
    const char* report;
};

// Against an obstacle a weapon's attack roll is halved, a tool's is kept, and an empty hand or
// armour divides it by 3; protection is then subtracted down to 0, so weapon roll 9 gives 4 - 3 =
// 1. A crit draw at or below the hero's luck adds the attack roll: 1 + 9 = 10, or with luck 0 and
// draw 0, 8 + 11 = 19. There is no critical when the damage is 0.
TEST(HeroAttackObstacle, Blows) {
    const ObstacleBlow cases[] = {
        {"weapon halves", dir_up, class_weapon, 17, 80, 10, 9, 3, 200, -1, flash_object_hit, "{5-1", 97, -1,
         "> Your attack [{24{0] object protection [{43{0] damage = [{5-1{0] "},
        {"critical adds the roll", dir_left, class_weapon, 17, 80, 10, 9, 3, 10, -10, flash_object_critical, "{5-10", 97,
         -1, "> Your attack [{24{0] object protection [{43{0] damage = [{5-10{0] "},
        {"no damage, critical or not", dir_right, class_weapon, 20, 100, 10, 9, 5, 0, 0, flash_no_damage, "", 96, -1,
         "> Your attack [{24{0] object protection [{45{0] damage = [{50{0] "},
        {"defence equal to attack", dir_down, class_tool, 20, 100, 10, 4, 4, 0, 0, flash_no_damage, "", 98, -1,
         "> Your attack [{24{0] object protection [{44{0] damage = [{50{0] "},
        {"tool keeps it whole", dir_down, class_tool, 18, 80, 0, 11, 3, 1, -8, flash_object_hit, "{5-8", 98, -1,
         "> Your attack [{211{0] object protection [{43{0] damage = [{5-8{0] "},
        {"luck 0 still crits on 0", dir_down, class_tool, 18, 80, 0, 11, 3, 0, -19, flash_object_critical, "{5-19",
         98, -1, "> Your attack [{211{0] object protection [{43{0] damage = [{5-19{0] "},
        {"empty hand: a third", dir_up, class_none, 17, 80, 10, 14, 3, 100, -1, flash_object_hit, "{5-1", 0, -1,
         "> Your attack [{24{0] object protection [{43{0] damage = [{5-1{0] "},
        {"armour: a third", dir_up, class_armour, 17, 80, 10, 14, 3, 100, -1, flash_object_hit, "{5-1", 100, -1,
         "> Your attack [{24{0] object protection [{43{0] damage = [{5-1{0] "},
        {"tree leaves a stump", dir_right, class_tool, 19, 10, 10, 20, 3, 100, -17, flash_object_hit, "{5-17", 98,
         feature_stump, "> Your attack [{220{0] object protection [{43{0] damage = [{5-17{0] "},
        {"rock leaves rubble", dir_left, class_tool, 21, 10, 10, 20, 5, 100, -15, flash_object_hit, "{5-15", 97,
         feature_rubble, "> Your attack [{220{0] object protection [{45{0] damage = [{5-15{0] "},
        {"event tree leaves rubble", dir_up, class_tool, 47, 10, 10, 20, 5, 100, -15, flash_object_hit, "{5-15", 97,
         feature_rubble, "> Your attack [{220{0] object protection [{45{0] damage = [{5-15{0] "},
    };
    for (const auto& c : cases) {
        FreshCombat();
        g_hero_luck = c.luck;
        // The bonus is added to the reward only when the obstacle is destroyed.
        g_world_vars[wv_exp_bonus] = 3;
        if (c.hand_class != class_none) PutInHand(c.hand_class, 100);
        // Full life: the protection 3-5 is not scaled.
        GameObject& obstacle = PlaceTarget(c.dir, kind_obstacle, c.type_id, c.life, c.life, 3, 5, 0, 10);
        int64_t nx = 0, ny = 0;
        Neighbour(c.dir, nx, ny);
        // Cleared so the stump or rubble left by a destroyed obstacle is the only feature the
        // checks can see.
        MapAt(nx, ny).feature = 0;
        // An obstacle blow takes exactly three draws (attack, protection and critical) with no
        // dodge draw.
        script::queue_random({c.attack_roll, c.defence_roll, c.crit_roll});
        g_move_dir = c.dir;
        PerformHeroAction();
        SCOPED_TRACE(c.what);

        // Attack is drawn in 1-20, protection in the target's 3-5 and the critical in 0-255. The
        // last argument is true just for the blows that destroy the obstacle.
        ExpectDraws({{1, 20, c.attack_roll}, {3, 5, c.defence_roll}, {0, 255, c.crit_roll}}, c.life + c.damage < 1);
        ExpectMarkAndNumber(c.dir, c.mark, c.number);
        // Every blow costs 2 actions, whatever its outcome.
        EXPECT_EQ(g_hero_actions_spent, 2.0f);
        // The obstacle report shows the full damage, critical included, unlike the creature report
        // below.
        EXPECT_EQ(g_combat_report, c.report);
        ExpectNewestLogLine(c.report);
        if (c.hand_class != class_none) {
            EXPECT_EQ(g_objects[1].life, c.hand_condition_after);
        }
        // A surviving obstacle keeps its cell and gives no experience. A destroyed one is freed
        // and its name emptied, and its cell gets a stump for type 19 or rubble for 21 and 47. The
        // hero's max_defence then takes the reward 10 plus the bonus 3.
        if (c.feature_after < 0) {
            EXPECT_EQ(obstacle.life, c.life + c.damage);
            EXPECT_EQ(MapAt(nx, ny).object, 150);
            EXPECT_EQ(MapAt(nx, ny).feature, 0);
            EXPECT_EQ(g_objects[k_hero].max_defence, 0);
        } else {
            EXPECT_EQ(MapAt(nx, ny).object, 0);
            EXPECT_EQ(MapAt(nx, ny).feature, c.feature_after);
            EXPECT_EQ(g_objects[150].in_use, 0);
            EXPECT_EQ(g_objects[150].name, "");
            EXPECT_EQ(g_objects[k_hero].max_defence, 13);  // reward 10 + bonus 3
        }
        // The hero stays on (24, 19) after the blow, even when the cell ahead is freed.
        EXPECT_EQ(g_objects[k_hero].x, 24);
        EXPECT_EQ(g_objects[k_hero].y, 19);
    }
}

// One scripted blow at a creature. Draws after the third are the critical draw and, with
// wv_luck_crit set, one more 0-255 draw. attack is the roll after the hand's divisor, and damage
// is the base damage the report shows.
struct CreatureBlow {
    const char* what;
    int64_t dir;
    int32_t hand_class;
    int64_t crit_boost, luck_crit;
    int32_t life, protection_min, protection_max;
    std::vector<int64_t> draws;  // attack, defence, dodge, then what the branch reaches
    int64_t attack, damage;
    int64_t mark;
    const char* number;
    int32_t life_after;
};

// Against a creature a weapon keeps its roll and a tool halves it, the reverse of obstacles. A
// dodge draw at or below the creature's luck 10 dodges before any critical draw: 10 dodges, 11
// does not. A crit draw at or below 20 doubles the damage, and wv_crit_boost makes it x2.5 with no
// further draw. Otherwise wv_luck_crit adds a fifth draw: 20 or 7 passes, giving x2.5 for skill 1
// and x3 for skill 2, while 21 fails and leaves x2.
TEST(HeroAttackCreature, Blows) {
    // Creature luck 10, hero luck 20; each creature is at full life, so its protection is not scaled.
    const CreatureBlow cases[] = {
        {"dodge", dir_up, class_weapon, 0, 0, 60, 5, 9, {12, 5, 10}, 12, -7, flash_dodge, "{5", 60},
        {"hit", dir_left, class_weapon, 0, 0, 60, 5, 9, {12, 5, 11, 21}, 12, -7, flash_hit, "{5-7", 53},
        {"critical doubles", dir_right, class_weapon, 0, 0, 60, 5, 9, {12, 5, 11, 20}, 12, -7, flash_critical, "{5-14",
         46},
        // x2.5 with the life and the number each rounded half to even: 40 - 7.5 = 32.5 -> 32, -7.5 -> -8.
        {"boosted critical", dir_down, class_tool, 1, 2, 40, 2, 9, {11, 2, 11, 0}, 5, -3, flash_critical, "{5-8", 32},
        {"boosted, odd life", dir_down, class_tool, 1, 0, 41, 2, 9, {11, 2, 11, 0}, 5, -3, flash_critical, "{5-8", 34},
        {"boosted, number to even", dir_up, class_weapon, 1, 0, 40, 2, 9, {6, 5, 11, 3}, 6, -1, flash_critical, "{5-2",
         38},
        {"lucky critical, skill 1", dir_up, class_tool, 0, 1, 41, 2, 9, {11, 2, 200, 5, 20}, 5, -3, flash_critical,
         "{5-8", 34},
        {"lucky critical, skill 2", dir_up, class_tool, 0, 2, 40, 2, 9, {11, 2, 200, 5, 7}, 5, -3, flash_critical,
         "{5-9", 31},
        {"lucky roll fails: doubles", dir_up, class_tool, 0, 2, 40, 2, 9, {11, 2, 200, 5, 21}, 5, -3, flash_critical,
         "{5-6", 34},
        {"critical without damage", dir_left, class_none, 0, 0, 60, 5, 9, {11, 5, 11, 0}, 3, 0, flash_no_damage, "{5",
         60},
        {"armour: a third", dir_left, class_armour, 0, 0, 60, 2, 9, {11, 2, 11, 21}, 3, -1, flash_hit, "{5-1", 59},
    };
    for (const auto& c : cases) {
        FreshCombat();
        g_world_vars[wv_crit_boost] = c.crit_boost;
        g_world_vars[wv_luck_crit] = c.luck_crit;
        if (c.hand_class != class_none) PutInHand(c.hand_class, 100);
        GameObject& creature =
            PlaceTarget(c.dir, kind_creature, 72, c.life, c.life, c.protection_min, c.protection_max, 10, 15);
        script::queue_random(c.draws);
        g_move_dir = c.dir;
        PerformHeroAction();
        SCOPED_TRACE(c.what);

        // Attack is drawn in 1-20, defence in the creature's own protection range, and every later
        // draw in 0-255. The number of draws shows how far the blow went.
        std::vector<std::array<int64_t, 3>> bounds = {{1, 20, c.draws[0]},
                                                      {c.protection_min, c.protection_max, c.draws[1]}};
        for (size_t i = 2; i < c.draws.size(); ++i) bounds.push_back({0, 255, c.draws[i]});
        ExpectDraws(bounds);
        ExpectMarkAndNumber(c.dir, c.mark, c.number);
        EXPECT_EQ(creature.life, c.life_after);
        EXPECT_EQ(g_hero_actions_spent, 2.0f);
        // The report shows the base damage, before any multiplier, also on a dodge.
        const std::string report = "> Your attack [{2" + std::to_string(c.attack) + "{0] enemy defense [{4" +
                                   std::to_string(c.draws[1]) + "{0] damage = [{5" + std::to_string(c.damage) +
                                   "{0] ";
        EXPECT_EQ(g_combat_report, report);
        ExpectNewestLogLine(report);
        // The hand wears on every blow, dodged or not: a weapon by half the roll, a tool by three quarters.
        const int64_t d = c.draws[1];
        // With defence draw 5, for example, a weapon wears by 5 - 2 = 3 and a tool by 5 - 1 = 4.
        // Empty hands and armour are not checked here.
        if (c.hand_class == class_weapon) {
            EXPECT_EQ(g_objects[1].life, 100 - (d - d / 2));
        } else if (c.hand_class == class_tool) {
            EXPECT_EQ(g_objects[1].life, 100 - (d - d / 4));
        }
        // No creature dies in these cases, so no experience reaches the hero.
        EXPECT_EQ(g_objects[k_hero].max_defence, 0);
    }
}

// Weapon roll 12 less defence 1 deals 11 to a creature with life 5, so it dies. Its cell's object
// is cleared, slot 150 is freed, and the hero gains reward 1 plus bonus 2. With both report
// switches on, the report ends with the kill notice.
TEST(HeroAttackCreature, AKillFreesTheCellAndGivesTheExperience) {
    FreshCombat();
    g_world_vars[wv_exp_bonus] = 2;
    g_world_vars[wv_show_details] = 1;
    g_world_vars[wv_show_condition] = 1;
    PutInHand(class_weapon, 100);
    PlaceTarget(dir_right, kind_creature, 67, 5, 5, 1, 2, 10, 1);
    MapAt(25, 19).feature = 55;  // a road stays under the dead creature
    // Dodge draw 200 is above the creature's luck 10, and crit draw 100 is above the hero's luck
    // 20.
    script::queue_random({12, 1, 200, 100});
    g_move_dir = dir_right;
    PerformHeroAction();
    ExpectDraws({{1, 20, 12}, {1, 2, 1}, {0, 255, 200}, {0, 255, 100}}, true);
    EXPECT_EQ(g_combat_report, "> Your attack [{212{0] enemy defense [{41{0] damage = [{5-11{0]  {5the enemy is killed.");
    EXPECT_EQ(MapAt(25, 19).object, 0);
    EXPECT_EQ(MapAt(25, 19).feature, 55);
    EXPECT_EQ(g_objects[150].in_use, 0);
    EXPECT_EQ(g_objects[k_hero].max_defence, 3);
    ExpectMarkAndNumber(dir_right, flash_hit, "{5-11");
}

// The remaining-life tail, or the destroyed or killed notice, is appended only when
// wv_show_details and wv_show_condition are both 1. A tool's roll 11 deals 8 to an obstacle of 80,
// leaving 72, and 11 / 2 - 3 = 2 to a creature, leaving 78. Roll 100 deals 97 and 47, destroying
// the obstacle and killing the creature of 40.
TEST(HeroBlows, TheReportTailNeedsBothSwitchesAndSpeaksBothLanguages) {
    const struct {
        int8_t lang;
        int64_t details, condition;
        uint8_t kind;
        int32_t life;
        int64_t attack_roll;
        const char* report;
    } cases[] = {
        {lang_english, 1, 1, kind_obstacle, 80, 11, "> Your attack [{211{0] object protection [{43{0] damage = [{5-8{0]  remains [{172{0] life."},
        {lang_english, 1, 0, kind_obstacle, 80, 11, "> Your attack [{211{0] object protection [{43{0] damage = [{5-8{0] "},
        {lang_english, 0, 1, kind_creature, 80, 11, "> Your attack [{25{0] enemy defense [{43{0] damage = [{5-2{0] "},
        {lang_english, 1, 1, kind_creature, 80, 11, "> Your attack [{25{0] enemy defense [{43{0] damage = [{5-2{0]  remains [{178{0] life."},
        {lang_ukrainian, 1, 1, kind_obstacle, 80, 11, "> Ваша атака [{211{0] захист об'єкта [{43{0] шкода = [{5-8{0]  залишилось [{172{0] життя."},
        {lang_ukrainian, 1, 1, kind_obstacle, 80, 100, "> Ваша атака [{2100{0] захист об'єкта [{43{0] шкода = [{5-97{0]  {5об'єкт знищено."},
        {lang_ukrainian, 0, 0, kind_creature, 80, 11, "> Ваша атака [{25{0] захист ворога [{43{0] шкода = [{5-2{0] "},
        {lang_ukrainian, 1, 1, kind_creature, 80, 11, "> Ваша атака [{25{0] захист ворога [{43{0] шкода = [{5-2{0]  залишилось [{178{0] життя."},
        {lang_ukrainian, 1, 1, kind_creature, 40, 100, "> Ваша атака [{250{0] захист ворога [{43{0] шкода = [{5-47{0]  {5ворога вбито."},
        {lang_english, 1, 1, kind_obstacle, 80, 100, "> Your attack [{2100{0] object protection [{43{0] damage = [{5-97{0]  {5the object is destroyed."},
    };
    for (const auto& c : cases) {
        FreshCombat();
        g_lang = c.lang;
        // Raised so an attack roll of 100 fits the hero's attack range.
        g_hero_attack_max = 100;
        g_world_vars[wv_show_details] = c.details;
        g_world_vars[wv_show_condition] = c.condition;
        PutInHand(class_tool, 100);
        PlaceTarget(dir_up, c.kind, c.kind == kind_obstacle ? 17 : 72, c.life, c.life, 3, 5, 0, 10);
        // No dodge (luck 0, roll 200) and no critical (roll 200).
        script::queue_random({c.attack_roll, 3, 200, 200});
        g_move_dir = dir_up;
        PerformHeroAction();
        EXPECT_EQ(g_combat_report, c.report);
        ExpectNewestLogLine(c.report);
    }
}

// A blow needs 2 actions. With 9 of 10 spent it is refused before any draw: the target, animations
// and log stay untouched, and the refusal shows over the hero in the current language. With 8
// spent the blow goes through and spends the last 2.
TEST(HeroBlows, TooFewActionsRefuseBeforeAnyRoll) {
    for (uint8_t kind : {kind_obstacle, kind_creature}) {
        for (int8_t lang : {lang_english, lang_ukrainian}) {
            FreshCombat();
            g_lang = lang;
            g_hero_max_actions = 10;
            g_hero_actions_spent = 9;
            GameObject& target = PlaceTarget(dir_left, kind, kind == kind_obstacle ? 17 : 72, 80, 80, 3, 5, 0, 10);
            g_move_dir = dir_left;
            PerformHeroAction();
            SCOPED_TRACE(testing::Message() << "kind " << int{kind} << " lang " << int{lang});
            EXPECT_TRUE(script::random_calls().empty());
            EXPECT_EQ(g_hero_actions_spent, 9.0f);
            EXPECT_EQ(target.life, 80);
            EXPECT_EQ(g_anims[1][0], 0);
            EXPECT_EQ(g_log[1].glyph[1], 0);
            const FloatText& f = g_float_texts[1];
            EXPECT_EQ(f.text, lang == lang_english
                                  ? "{5There are not enough points, at least {22{5 actions are required"
                                  : "{5Не вистачає очок, потрібно мінімум {22{5 дії");
            EXPECT_EQ(f.x, k_hero_sx);  // over the hero, whatever the direction
            EXPECT_EQ(f.y, k_hero_sy - k_lift);
            EXPECT_EQ(f.colour, k_colour_damage);

            // The last two actions of the turn may still be spent on a blow.
            g_hero_actions_spent = 8;
            script::queue_random({5, 3, 200, 200});
            PerformHeroAction();
            EXPECT_EQ(g_hero_actions_spent, 10.0f);
            // Obstacles take three draws and creatures four, since dodge draw 200 misses luck 0
            // and crit draw 200 misses luck 20. g_move_dir is still dir_left from the first call.
            EXPECT_EQ(script::random_calls().size(), kind == kind_obstacle ? 3u : 4u);
        }
    }
}

// The defence draw comes from the scaled range, bounded 4-8 in ExpectDraws. Weapon roll 20 less
// draw 8 deals 12, so life 40 falls to 28.
TEST(HeroBlows, AWoundedTargetDefendsWithItsScaledProtection) {
    FreshCombat();
    PutInHand(class_weapon, 100);
    // Life 40 of 100: protection 10-20 becomes 4-8.
    PlaceTarget(dir_down, kind_creature, 72, 40, 100, 10, 20, 10, 15);
    script::queue_random({20, 8, 200, 200});
    g_move_dir = dir_down;
    PerformHeroAction();
    ExpectDraws({{1, 20, 20}, {4, 8, 8}, {0, 255, 200}, {0, 255, 200}});
    EXPECT_EQ(g_objects[150].life, 28);
}

// A weapon with condition 2 loses 5 - 5/2 = 3 to defence draw 5 and breaks. Even so, the blow's 15
// - 5 = 10 still takes the creature from 60 to 50, and the hand is left empty.
TEST(HeroBlows, TheBlowThatBreaksTheWeaponStillLands) {
    FreshCombat();
    PutInHand(class_weapon, 2);
    PlaceTarget(dir_up, kind_creature, 72, 60, 60, 5, 9, 10, 15);
    script::queue_random({15, 5, 200, 200});
    g_move_dir = dir_up;
    PerformHeroAction();
    EXPECT_EQ(g_objects[150].life, 50);
    EXPECT_EQ(g_slots[slot_right_hand].item, 0);
    // The break is posted first, the report after it.
    ExpectNewestLogLine("> Your attack [{215{0] enemy defense [{45{0] damage = [{5-10{0] ");
    GlyphLine broken;
    LayoutInto(broken, "{5Your weapon is broken");
    EXPECT_EQ(g_log[2].glyph, broken.glyph);
}

}  // namespace
