// A creature's blow at the hero: dodge, the two rolls, doubling, armour wear, fury and the report.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "rules/combat.h"
#include "rules/creatures.h"
#include "rules/hero_action.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {



// The MoveDir from the creature toward the hero; a vertical difference wins over a horizontal one.
int64_t DirectionToHero(const GameObject& creature, const GameObject& hero) {
    int64_t dir = dir_none;
    if (creature.x < hero.x) dir = dir_right;
    if (creature.x > hero.x) dir = dir_left;
    if (creature.y < hero.y) dir = dir_down;
    if (creature.y > hero.y) dir = dir_up;
    return dir;
}

// One worn armour piece, all equally likely, takes the blow; one worn out leaves its slot.
void WearArmour(int64_t amount) {
    std::array<int, slot_artifact> worn{};
    int count = 0;
    for (int s = slot_right_hand; s <= slot_artifact; ++s) {
        const int64_t item = g_slots[s].item;
        if (item <= 0 || item > g_max_object) continue;
        if (g_objects[static_cast<size_t>(item)].item_class == class_armour) worn[static_cast<size_t>(count++)] = s;
    }
    if (count == 0) return;
    const int slot = worn[static_cast<size_t>(rnd_range(1, count) - 1)];
    const int64_t item = g_slots[slot].item;
    GameObject& piece = g_objects[static_cast<size_t>(item)];
    piece.life = static_cast<int32_t>(piece.life - amount);
    if (piece.life < 1) {
        ClearObject(item);
        g_slots[slot].item = 0;
    }
}

struct ReportWords {
    const char* attack;
    const char* defence;
    const char* damage;
    const char* end;
};
constexpr ReportWords k_report_words[2] = {
    {"[Enemy attack {5", "{0]  [your defense = {2", "{0] [damage = {5", "{0]"},
    {"[Атака ворога {5", "{0]  [Ваш захист = {2", "{0] [шкода = {5", "{0]"},
};

}  // namespace

void ResolveCreatureAttack(int64_t index) {
    if (index < 0 || index > g_max_object) return;
    const GameObject& creature = g_objects[static_cast<size_t>(index)];
    GameObject& hero = g_objects[k_hero];
    const int64_t dir = DirectionToHero(creature, hero);
    const int64_t sx = CellScreenX(hero.x), sy = CellScreenY(hero.y);

    if (RollChance() <= g_hero_luck) {
        AddLogLine(Ukrainian() ? "{2ухилився" : "{2dodged");
        StageCombatMark(flash_dodge, sx, sy, dir);
        return;
    }

    const int64_t attack = rnd_range(Whole(g_target_attack_min), Whole(g_target_attack_max));
    const int64_t defence = rnd_range(Whole(g_hero_defence_min), Whole(g_hero_defence_max));
    const int64_t harm = defence <= attack ? defence - attack : 0;  // 0 or negative: the change of life

    int64_t mark = flash_hit;
    if (RollChance() <= creature.luck) {
        hero.life = static_cast<int32_t>(hero.life + 2 * harm);
        mark = flash_critical;
    } else {
        hero.life = static_cast<int32_t>(hero.life + harm);
    }
    // Armour takes the blow even when it held.
    WearArmour(std::min(attack, defence));
    if (harm == 0) mark = flash_no_damage;
    StageCombatMark(mark, sx, sy, dir);

    if (harm < 0) g_rage_counter = static_cast<int8_t>(g_rage_counter > 0 ? g_rage_counter - 1 : 0);

    // The report and the number show the single damage; the critical mark is what shows a doubling.
    const ReportWords& w = k_report_words[Ukrainian() ? 1 : 0];
    g_combat_report = std::string(w.attack) + std::to_string(attack) + w.defence + std::to_string(defence) +
                      w.damage + std::to_string(harm) + w.end;
    AddLogLine(g_combat_report);
    AddFloatingText(1, sx, sy - FloatLift(), harm != 0 ? "{5" + std::to_string(harm) : std::string(), 64, 0, 0, 0,
                    k_colour_damage);
}
