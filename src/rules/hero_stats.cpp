#include "rules/hero_stats.h"

#include <algorithm>

#include "platform/platform.h"
#include "shell/world.h"

namespace {

constexpr int k_equipment_last = 9;
constexpr int k_carried_last = 44;          // equipment, the bag page on show and the quick slots
constexpr int k_not_carried_first = 35;     // the workbench and rows 38-40 are no inventory
constexpr int k_not_carried_last = 40;
constexpr int k_page_two_first = 100, k_page_two_last = 124;

double R(double v) { return math_round(v, round_nearest); }
double T(double v) { return static_cast<double>(math_trunc(v)); }

// Sums wrap like the game's 32-bit cells instead of trapping on a freak save.
void Add(int32_t& sum, int32_t amount) {
    sum = static_cast<int32_t>(static_cast<int64_t>(sum) + amount);
}
void Add(uint8_t& sum, int32_t amount) { sum = static_cast<uint8_t>(static_cast<int64_t>(sum) + amount); }

// The load is kept in the float itself, so each addition rounds as the shown value does.
void AddLoad(float& load, double amount) { load = static_cast<float>(load + amount); }

bool CountsAsGear(const GameObject& item) { return item.item_class != class_consumable; }

const GameObject& SlotItem(int n) { return g_objects[static_cast<size_t>(g_slots[n].item)]; }

}  // namespace

void RecomputeHeroStats(int64_t index) {
    const GameObject& who = g_objects[static_cast<size_t>(index)];
    const bool hero = index == k_hero;

    g_hero_luck = static_cast<uint8_t>(g_objects[k_hero].luck);
    g_hero_carried_weight = 0;
    g_hero_life = who.life;
    g_hero_max_life = who.max_life;
    g_hero_strength = who.strength;
    g_hero_agility = who.agility;
    g_hero_wisdom = who.wisdom;
    g_hero_equip_vision = 0;

    if (hero) {
        AddLoad(g_hero_carried_weight, g_objects[k_held_record].weight / 100.0);
        for (int n = 1; n <= k_carried_last; ++n) {
            if (n >= k_not_carried_first && n <= k_not_carried_last) continue;
            if (g_slots[n].item == 0) continue;
            const GameObject& item = SlotItem(n);
            if (n <= k_equipment_last && CountsAsGear(item)) {
                Add(g_hero_strength, item.strength);
                Add(g_hero_agility, item.agility);
                Add(g_hero_max_life, item.max_life);
                Add(g_hero_equip_vision, item.vision);
                Add(g_hero_wisdom, item.wisdom);
            }
            AddLoad(g_hero_carried_weight, item.weight / 100.0);
            // A load effect eases every filled slot, not the load as a whole.
            AddLoad(g_hero_carried_weight, BonusWeight() / 10.0);
        }
    }

    float page_two = 0;
    for (int n = k_page_two_first; n <= k_page_two_last; ++n)
        if (g_slots[n].item != 0) AddLoad(page_two, g_objects[n].weight / 100.0);
    AddLoad(g_hero_carried_weight, page_two);

    Add(g_hero_luck, BonusLuck());
    Add(g_hero_wisdom, BonusWisdom());
    Add(g_hero_strength, BonusStrength());
    Add(g_hero_agility, BonusAgility());

    const double life = g_hero_life;
    g_hero_wound_pct = static_cast<float>(100.0 - life / (static_cast<double>(g_hero_max_life) / 100.0));

    // Strength, agility and load enter unclamped: a negative load lifts every range.
    const double s = g_hero_strength, g = g_hero_agility, load = g_hero_carried_weight;
    const double wound = g_hero_wound_pct;
    const double load_term = load / 10.0;
    g_hero_attack_min = static_cast<float>(R(s / 2.0 + g / 2.0 - (s + g) / 100.0 * wound - load_term));
    g_hero_attack_max = static_cast<float>(R(1.5 * s + g - (1.5 * s + g) / 100.0 * wound - load_term));
    g_hero_defence_min =
        static_cast<float>(R(s / 3.0 + g / 3.0 - (s / 3.0 + g / 3.0) / 100.0 * wound - load_term));
    g_hero_defence_max = static_cast<float>(R(s / 2.0 + g - (s / 2.0 + g) / 100.0 * wound - load_term));
    g_hero_max_actions =
        static_cast<float>(T(s / 20.0 + g / 10.0 + life / 10.0 - load_term) + BonusActions());

    if (hero) {
        for (int n = 1; n <= k_equipment_last; ++n) {
            if (g_slots[n].item == 0) continue;
            const GameObject& item = SlotItem(n);
            if (!CountsAsGear(item)) continue;
            g_hero_attack_min = static_cast<float>(g_hero_attack_min + static_cast<double>(item.min_damage));
            g_hero_attack_max = static_cast<float>(g_hero_attack_max + static_cast<double>(item.max_damage));
            g_hero_defence_min = static_cast<float>(g_hero_defence_min + static_cast<double>(item.min_defence));
            g_hero_defence_max = static_cast<float>(g_hero_defence_max + static_cast<double>(item.max_defence));
            g_hero_max_actions = static_cast<float>(T(g_hero_max_actions + static_cast<double>(item.actions)));
            Add(g_hero_luck, item.luck);
        }
    }

    if (g_hero_carried_weight < 0) g_hero_carried_weight = 0;
    if (g_hero_strength < 0) g_hero_strength = 0;
    if (g_hero_agility < 0) g_hero_agility = 0;
    if (g_hero_attack_min < 0) g_hero_attack_min = 0;
    if (g_hero_attack_max < 0) g_hero_attack_max = 0;
    if (g_hero_defence_min < 0) g_hero_defence_min = 0;
    if (g_hero_defence_max < 0) g_hero_defence_max = 0;
    // Gear may lift a minimum past its maximum; only then is it pulled down.
    if (g_hero_attack_max < g_hero_attack_min) g_hero_attack_min = g_hero_attack_max;
    if (g_hero_defence_max < g_hero_defence_min) g_hero_defence_min = g_hero_defence_max;

    // A lost bonus takes back what is no longer allowed, but spent actions never go below 0: a
    // hero whose allowance is negative has simply nothing left, not a debt to pay off.
    if (math_trunc(g_hero_max_actions) < math_trunc(g_hero_actions_spent)) {
        const float cap = g_hero_max_actions < 0 ? 0.0f : g_hero_max_actions;
        if (cap < g_hero_actions_spent) g_hero_actions_spent = cap;
    }
}

void AddHeroExperience(int64_t amount) {
    GameObject& hero = g_objects[k_hero];
    const int64_t total = static_cast<int64_t>(hero.max_defence) + amount;
    hero.max_defence = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
