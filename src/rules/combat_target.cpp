// The target block, the wear of the hand item and the staging of combat marks, shared by both
// directions of combat.
#include <cstdint>

#include "platform/platform.h"
#include "rules/combat.h"
#include "screens/anims.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

// Scaled by health and rounded half away from zero; never below 0.
float ScaledWhole(int32_t value, float pct) {
    const double scaled = math_round(static_cast<double>(value) / 100.0 * static_cast<double>(pct), round_nearest);
    return scaled < 0.0 ? 0.0f : static_cast<float>(scaled);
}

struct WearRule {
    int32_t item_class;
    int64_t divisor_vs_creature;  // the item keeps amount / divisor of the roll
    int64_t divisor_vs_obstacle;
    const char* broken_english;
    const char* broken_ukrainian;
};

// A weapon is made for creatures and a tool for trees and rocks: each wears less on its own work.
constexpr WearRule k_wear_rules[] = {
    {class_weapon, 2, 4, "{5Your weapon is broken", "{5Ваша зброя зламалася"},
    {class_tool, 4, 2, "{5Your tool is broken", "{5Ваш інструмент зламався"},
};

}  // namespace

void ScaleTargetStats(int64_t index) {
    const GameObject& g = g_objects[static_cast<size_t>(index)];
    g_target_weight = static_cast<float>(static_cast<double>(g.weight) / 100.0);
    g_target_life = g.life;
    g_target_max_life = g.max_life;
    g_target_luck = static_cast<uint8_t>(g.luck);
    g_creature_actions = static_cast<float>(g.actions);

    // Above 100 life an opponent fights at full strength; below, its share of a maximum of at most 100.
    double pct = 100.0;
    if (g_target_life <= 100) {
        const int32_t m = g_target_max_life < 100 ? g_target_max_life : 100;
        // A record without a maximum is taken at full strength rather than divided by zero.
        if (m > 0) pct = static_cast<double>(g_target_life) / (static_cast<double>(m) / 100.0);
    }
    g_target_health_pct = static_cast<float>(pct);

    const float p = g_target_health_pct;
    g_target_attack_min = ScaledWhole(g.min_damage, p);
    g_target_attack_max = ScaledWhole(g.max_damage, p);
    g_target_defence_min = ScaledWhole(g.strength, p);
    g_target_defence_max = ScaledWhole(g.agility, p);
    g_creature_actions =
        static_cast<float>(static_cast<double>(g_creature_actions) / 100.0 * static_cast<double>(p));

    if (g_target_weight < 0.0f) g_target_weight = 0.0f;
    if (g_target_attack_max < g_target_attack_min) g_target_attack_min = g_target_attack_max;
    if (g_target_defence_max < g_target_defence_min) g_target_defence_min = g_target_defence_max;
}

void WearHandItem(int64_t kind, int64_t amount) {
    if (kind != kind_creature && kind != kind_obstacle) return;
    const int64_t hand = g_slots[slot_right_hand].item;
    if (hand < 0 || hand > g_max_object) return;
    GameObject& item = g_objects[static_cast<size_t>(hand)];
    for (const WearRule& rule : k_wear_rules) {
        if (item.item_class != rule.item_class) continue;
        const int64_t divisor = kind == kind_creature ? rule.divisor_vs_creature : rule.divisor_vs_obstacle;
        item.life -= static_cast<int32_t>(amount - amount / divisor);
        if (item.life < 1) {
            ClearObject(hand);
            g_slots[slot_right_hand].item = 0;
            AddLogLine(g_lang == lang_ukrainian ? rule.broken_ukrainian : rule.broken_english);
        }
        return;
    }
}

void StageCombatMark(int64_t sprite, int64_t x, int64_t y, int64_t direction) {
    g_anims[0] = {1, sprite, x, y, 0, 15, direction};
    SpawnAnimation();
}

int64_t RollChance() { return rnd_range(0, 255); }
