#include "rules/combat.h"

#include <cmath>
#include <string>

#include "events/events.h"
#include "platform/platform.h"
#include "rules/hero_action.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

constexpr double k_blow_cost = 2.0;

int64_t RollHeroAttack() { return rnd_range(Whole(g_hero_attack_min), Whole(g_hero_attack_max)); }
int64_t RollTargetDefence() { return rnd_range(Whole(g_target_defence_min), Whole(g_target_defence_max)); }

int32_t HandClass() {
    const int64_t hand = g_slots[slot_right_hand].item;
    if (hand < 0 || hand > g_max_object) return class_none;
    return g_objects[static_cast<size_t>(hand)].item_class;
}

// What share of the attack roll a blow keeps, by what is in the hand: the right tool for the job keeps it
// whole, the other one halves it, and a bare or wrongly filled hand keeps a third.
int64_t HandFactor(int64_t attack, int32_t proper_class, int32_t other_class) {
    const int32_t hand = HandClass();
    if (hand == proper_class) return attack;
    if (hand == other_class) return attack / 2;
    return attack / 3;
}

// Screen offsets of a blow toward the neighbour: the mark sits on the neighbour cell; the damage number
// rises over the hero for up and down and over the neighbour for left and right.
struct BlowOffsets {
    int64_t mark_x, mark_y, number_x;
};
BlowOffsets OffsetsOf(int64_t dir) {
    const int64_t s = 64 / g_zoom;
    switch (dir) {
        case dir_up: return {0, -s, 0};
        case dir_down: return {0, s, 0};
        case dir_left: return {-s, 0, -s};
        case dir_right: return {s, 0, s};
        default: return {0, 0, 0};
    }
}

void RefuseBlow() {
    const GameObject& hero = g_objects[k_hero];
    AddFloatingText(1, CellScreenX(hero.x), CellScreenY(hero.y) - FloatLift(),
                    Ukrainian() ? "{5Не вистачає очок, потрібно мінімум {22{5 дії"
                                : "{5There are not enough points, at least {22{5 actions are required",
                    64, 0, 0, 0, k_colour_damage);
}

// The record on the neighbour cell, or -1 when the neighbour lies outside the map.
int64_t TargetIndex(int64_t& nx, int64_t& ny) {
    NeighbourOf(g_move_dir, nx, ny);
    if (!MapInside(nx, ny)) return -1;
    const int64_t object = MapAt(nx, ny).object;
    if (object < 0 || object > g_max_object) return -1;
    const int64_t idx = g_objects[static_cast<size_t>(object)].index;
    return idx >= 0 && idx <= g_max_object ? idx : -1;
}

void StageBlowMark(int64_t mark) {
    const GameObject& hero = g_objects[k_hero];
    const BlowOffsets off = OffsetsOf(g_move_dir);
    StageCombatMark(mark, CellScreenX(hero.x) + off.mark_x, CellScreenY(hero.y) + off.mark_y, g_move_dir);
}

void ShowBlowNumber(const std::string& text) {
    const GameObject& hero = g_objects[k_hero];
    AddFloatingText(1, CellScreenX(hero.x) + OffsetsOf(g_move_dir).number_x, CellScreenY(hero.y) - FloatLift(), text,
                    64, 0, 0, 0, k_colour_damage);
}

struct ReportWords {
    const char* attack;
    const char* defence;
    const char* damage;
    const char* remains;
    const char* life;
    const char* gone;
};
constexpr ReportWords k_obstacle_words[2] = {
    {"> Your attack [{2", "{0] object protection [{4", "{0] damage = [{5", " remains [{1", "{0] life.",
     " {5the object is destroyed."},
    {"> Ваша атака [{2", "{0] захист об'єкта [{4", "{0] шкода = [{5", " залишилось [{1", "{0] життя.",
     " {5об'єкт знищено."},
};
constexpr ReportWords k_creature_words[2] = {
    {"> Your attack [{2", "{0] enemy defense [{4", "{0] damage = [{5", " remains [{1", "{0] life.",
     " {5the enemy is killed."},
    {"> Ваша атака [{2", "{0] захист ворога [{4", "{0] шкода = [{5", " залишилось [{1", "{0] життя.",
     " {5ворога вбито."},
};

void PostReport(const ReportWords (&words)[2], int64_t attack, int64_t defence, int64_t damage, int64_t life) {
    const ReportWords& w = words[Ukrainian() ? 1 : 0];
    g_combat_report = std::string(w.attack) + std::to_string(attack) + w.defence + std::to_string(defence) +
                      w.damage + std::to_string(damage) + "{0] ";
    if (g_world_vars[wv_show_details] == 1 && g_world_vars[wv_show_condition] == 1) {
        if (life > 0)
            g_combat_report += std::string(w.remains) + std::to_string(life) + w.life;
        else
            g_combat_report += w.gone;
    }
    AddLogLine(g_combat_report);
}

void GainExperience(const GameObject& victim) {
    g_objects[k_hero].max_defence += static_cast<int32_t>(victim.max_defence + g_world_vars[wv_exp_bonus]);
}

// The opening of every blow: the budget test (refused with its text), the target on the neighbour cell
// (nx, ny) and its scaled stats. Gives the target's record, or -1 when no blow is struck.
int64_t BeginBlow(int64_t& nx, int64_t& ny) {
    if (!ActionAffordable(k_blow_cost)) {
        RefuseBlow();
        return -1;
    }
    const int64_t idx = TargetIndex(nx, ny);
    if (idx >= 0) ScaleTargetStats(idx);
    return idx;
}

}  // namespace

void HeroAttackObstacle() {
    int64_t nx = 0, ny = 0;
    const int64_t idx = BeginBlow(nx, ny);
    if (idx < 0) return;

    int64_t attack = RollHeroAttack();
    const int64_t defence = RollTargetDefence();
    const int64_t crit_roll = RollChance();
    const int64_t crit_bonus = (crit_roll <= g_hero_luck && attack != 0) ? attack : 0;
    attack = HandFactor(attack, class_tool, class_weapon);
    // A critical only adds to a blow that gets through the defence.
    const int64_t damage = defence >= attack ? 0 : defence - attack - crit_bonus;

    const int64_t mark = damage == 0 ? flash_no_damage : crit_bonus != 0 ? flash_object_critical : flash_object_hit;
    StageBlowMark(mark);
    WearHandItem(kind_obstacle, defence);
    ShowBlowNumber(damage != 0 ? "{5" + std::to_string(damage) : std::string());
    g_hero_actions_spent += static_cast<float>(k_blow_cost);

    GameObject& obstacle = g_objects[static_cast<size_t>(idx)];
    obstacle.life += static_cast<int32_t>(damage);
    PostReport(k_obstacle_words, attack, defence, damage, obstacle.life);

    if (obstacle.life < 1) {
        GainExperience(obstacle);
        MapCell& cell = MapAt(nx, ny);
        cell.object = 0;
        cell.feature = obstacle.type_id < feature_rock ? feature_stump : feature_rubble;
        GenerateLoot(idx);  // reads the record, so it goes before the record is emptied
        ClearObject(idx);
    }
}

void HeroAttackCreature() {
    int64_t nx = 0, ny = 0;
    const int64_t idx = BeginBlow(nx, ny);
    if (idx < 0) return;

    int64_t attack = RollHeroAttack();
    const int64_t defence = RollTargetDefence();
    const bool dodged = RollChance() <= g_target_luck;
    attack = HandFactor(attack, class_weapon, class_tool);
    const int64_t damage = defence > attack ? 0 : defence - attack;
    g_hero_actions_spent += static_cast<float>(k_blow_cost);

    GameObject& creature = g_objects[static_cast<size_t>(idx)];
    int64_t mark = flash_dodge;
    std::string shown;
    if (!dodged) {
        if (RollChance() > g_hero_luck) {
            creature.life += static_cast<int32_t>(damage);
            shown = std::to_string(damage);
            mark = flash_hit;
        } else {
            double multiplier = 2.0;
            if (g_world_vars[wv_crit_boost] != 0) {
                multiplier = 2.5;
            } else if (g_world_vars[wv_luck_crit] > 0 && RollChance() <= g_hero_luck) {
                multiplier = g_world_vars[wv_luck_crit] == 1 ? 2.5 : 3.0;
            }
            if (multiplier == 2.0) {
                creature.life += static_cast<int32_t>(2 * damage);
                shown = std::to_string(2 * damage);
            } else {
                // The life and the number shown are rounded each by itself, halves to even, so they may
                // differ by one.
                creature.life = static_cast<int32_t>(Whole(creature.life + static_cast<double>(damage) * multiplier));
                shown = std::to_string(Whole(static_cast<double>(damage) * multiplier));
            }
            mark = flash_critical;
        }
        if (damage == 0) {
            mark = flash_no_damage;
            shown.clear();
        }
    }

    StageBlowMark(mark);
    WearHandItem(kind_creature, defence);
    ShowBlowNumber("{5" + shown);
    PostReport(k_creature_words, attack, defence, damage, creature.life);

    if (creature.life < 1) {
        GainExperience(creature);
        MapAt(nx, ny).object = 0;
        GenerateLoot(idx);  // reads the record, so it goes before the record is emptied
        ClearObject(idx);
    }
}
