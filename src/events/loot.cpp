// The loot tables: what a felled tree, a broken rock, a killed creature or the hero's search leaves in the
// workbench slots.
#include <cstdint>

#include "events/events.h"
#include "events/items.h"
#include "inventory/workbench.h"
#include "platform/platform.h"
#include "shell/world.h"

namespace {

using namespace item_field;

// A drop's chance: always, or one draw 0..bound made when it is at most the hero's luck + bonus.
struct Chance {
    // When always is set the drop needs no draw, and bound and bonus are never read.
    bool always;
    // The limit handed to rnd_max for the one draw this chance makes; a larger bound makes the
    // drop rarer for the same luck.
    int32_t bound;
    // Added to the hero's luck to give the highest draw that still drops; with Luck(255, 150) and
    // a luck of 10 the drop holds on any draw up to 160.
    int32_t bonus;
};
// Every slot 35 row in the kill table uses it, so each matching kill or break yields at least that
// item.
constexpr Chance k_always{true, 0, 0};
// The bound comes first, then the bonus, so Luck(256, 1) is a draw that the hero's luck moves by
// only one.
constexpr Chance Luck(int32_t bound, int32_t bonus) { return Chance{false, bound, bonus}; }

// Says which table records a drop row applies to: the record's kind must equal kind and its type
// must equal type_id or the twin.
struct Victim {
    uint8_t kind;
    int32_t type_id;
    int32_t twin_type_id;  // a second type that drops alike, or 0
};
// Each helper fixes the kind; a twin of 0 means the row matches one type only.
constexpr Victim Obstacle(int32_t type_id) { return Victim{kind_obstacle, type_id, 0}; }
constexpr Victim Creature(int32_t type_id) { return Victim{kind_creature, type_id, 0}; }
// Creatures(74, 80) lets one set of rows serve two creature types: a looted type 80 rolls the same
// bone, skull and soul rows as type 74.
constexpr Victim Creatures(int32_t type_id, int32_t twin) { return Victim{kind_creature, type_id, twin}; }

// One possible drop: when victim matches and chance holds, item is built into workbench slot slot,
// replacing what is there.
struct KillDrop {
    Victim victim;
    int slot;
    Chance chance;
    ItemRow item;
};


// A victim's rows stand together in slot order: that is the order of its draws.
constexpr KillDrop k_kill_drops[] = {
    // Trees and rocks.
    {Obstacle(17), 35, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {Obstacle(17), 36, Luck(255, 150), {613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 5}, {actions, 25}}}},
    {Obstacle(17), 37, Luck(255, 120), {575, "Вулик з диким медом ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_life}, {effect_amount, 2}, {effect_turns, 3}}}},
    {Obstacle(18), 35, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {Obstacle(18), 36, Luck(255, 150), {570, "Смола ", class_material, slot_none, 100, 50, {}}},
    {Obstacle(18), 37, Luck(255, 120), {574, "Хвойна шишка ", class_material, slot_none, 100, 10, {{max_life, 1}}}},
    {Obstacle(19), 35, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 100}}}},
    {Obstacle(19), 36, Luck(255, 150), {614, "Смачні банани ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 6}, {actions, 30}}}},
    {Obstacle(19), 37, Luck(255, 120), {569, "Мотузка із рослин ", class_material, slot_none, 100, 100, {}}},
    {Obstacle(20), 35, k_always, {571, "Камінь ", class_material, slot_none, 100, 500, {{max_life, 1}}}},
    {Obstacle(20), 36, Luck(255, 150), {572, "Мідь ", class_material, slot_none, 150, 1000, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {Obstacle(20), 37, Luck(255, 80), {573, "Залізо ", class_material, slot_none, 200, 1000, {}}},
    {Obstacle(21), 35, k_always, {571, "Великий камінь ", class_material, slot_none, 100, 500, {{max_life, 1}}}},
    {Obstacle(21), 36, Luck(255, 150), {572, "Мідь ", class_material, slot_none, 150, 400, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {Obstacle(21), 37, Luck(255, 100), {573, "Залізо ", class_material, slot_none, 200, 400, {}}},

    // Obstacles that map events make.
    {Obstacle(46), 35, k_always, {662, "Артефакт - Закам'янілий гриб, сприяє на Вашу дію.", class_accessory, slot_artifact, 1000, 20, {{max_life, 1}, {actions, 2}}}},
    {Obstacle(46), 36, k_always, {572, "Мідь ", class_material, slot_none, 150, 1000, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {Obstacle(46), 37, k_always, {573, "Залізо ", class_material, slot_none, 200, 1000, {}}},
    {Obstacle(47), 35, k_always, {664, "Артефакт - Закам'янілий фрукт, сприяє на Вашу спритність ", class_accessory, slot_artifact, 1000, 20, {{max_life, 1}, {agility, 2}}}},
    {Obstacle(47), 36, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {Obstacle(47), 37, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {Obstacle(48), 35, k_always, {661, "Магічна зірка зачарування ", class_material, slot_none, 1000, 50, {{max_life, 1}}}},
    {Obstacle(48), 36, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {Obstacle(48), 37, k_always, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {Obstacle(49), 35, k_always, {665, "Артефакт - Лавовий камінь, сприяє на Вашу силу.", class_accessory, slot_artifact, 1000, 20, {{max_life, 1}, {strength, 2}}}},
    {Obstacle(49), 36, k_always, {572, "Мідь ", class_material, slot_none, 150, 1000, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {Obstacle(49), 37, k_always, {573, "Залізо ", class_material, slot_none, 200, 1000, {}}},
    {Obstacle(50), 35, k_always, {661, "Магічна зірка зачарування", class_material, slot_none, 1000, 50, {{max_life, 1}}}},
    {Obstacle(50), 36, k_always, {572, "Мідь ", class_material, slot_none, 150, 1000, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {Obstacle(50), 37, k_always, {573, "Залізо ", class_material, slot_none, 200, 1000, {}}},

    // Creatures.
    {Creature(67), 35, k_always, {653, "Шкіра змія", class_material, slot_none, 100, 10, {{max_life, 1}}}},
    {Creature(67), 36, Luck(255, 150), {558, "Шматочкі м'яса", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, Drawn(1, 4)}, {effect_turns, Drawn(3, 5)}, {actions, 30}}}},
    {Creature(68), 35, k_always, {565, "Слаймова зелена кулька ", class_material, slot_none, 100, 50, {{max_life, 1}}}},
    {Creature(68), 36, Luck(255, 10), {581, "Серце зеленого слайма ", class_material, slot_none, 300, 10, {{max_life, 1}}}},
    {Creature(68), 37, Luck(256, 1), {630, "Мідна монетка ", class_material, slot_none, 1000, 0, {}}},
    {Creature(69), 35, k_always, {566, "Слаймова синя кулька ", class_material, slot_none, 100, 50, {{max_life, 350}}}},
    {Creature(69), 36, Luck(255, 5), {582, "Серце синього слайма ", class_material, slot_none, 350, 10, {{max_life, 1}}}},
    {Creature(69), 37, Luck(256, 1), {637, "Срібна монетка ", class_material, slot_none, 1500, 0, {}}},
    {Creature(70), 35, k_always, {567, "Слаймова червона кулька ", class_material, slot_none, 400, 50, {{max_life, 1}}}},
    {Creature(70), 36, Luck(255, 5), {583, "Серце червоного слайма ", class_material, slot_none, 400, 10, {{max_life, 1}}}},
    {Creature(70), 37, Luck(256, 1), {638, "золота монетка ", class_material, slot_none, 2000, 10, {}}},
    {Creature(71), 35, k_always, {569, "Мотузка із павутиння ", class_material, slot_none, 100, 100, {}}},
    {Creature(71), 36, Luck(255, 80), {631, "Шкіра павука ", class_material, slot_none, 100, 100, {}}},
    {Creature(71), 37, Luck(255, 1), {632, "Павучині яйця ", class_material, slot_none, 300, 150, {{max_life, 1}}}},
    {Creature(72), 35, k_always, {647, "Сире м'ясо ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_life}, {effect_amount, Drawn(3, 5)}, {effect_turns, Drawn(8, 12)}, {actions, 25}}}},
    {Creature(72), 36, Luck(255, 70), {639, "Шкіра собаки ", class_material, slot_none, 500, 400, {}}},
    {Creature(72), 37, Luck(255, 1), {666, "Гострий ікол собаки ", class_material, slot_none, 500, 10, {{max_life, 1}}}},
    {Creature(73), 35, k_always, {647, "Сире м'ясо ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_life}, {effect_amount, Drawn(3, 5)}, {effect_turns, Drawn(8, 12)}, {actions, 25}}}},
    {Creature(73), 36, Luck(255, 60), {640, "Шкіра вовка", class_material, slot_none, 800, 500, {}}},
    {Creature(73), 37, Luck(255, 1), {667, "Гострий ікол вовка", class_material, slot_none, 600, 10, {{max_life, 1}}}},
    {Creatures(74, 80), 35, k_always, {677, "Міцна кістка скелета", class_weapon, slot_right_hand, Drawn(50, 100), 50, {{max_damage, Drawn(1, 2)}, {agility, 1}}}},
    {Creatures(74, 80), 36, Luck(255, 60), {678, "Череп скелета", class_material, slot_none, 100, 50, {}}},
    {Creatures(74, 80), 37, Luck(255, 1), {682, "Душа яка скріплює та рухає предмети", class_material, slot_none, 100, 0, {{max_life, 1}}}},
    {Creature(75), 35, k_always, {578, "Тканина ", class_material, slot_none, 100, 70, {{max_life, 1}}}},
    {Creature(75), 37, Luck(255, 1), {682, "Душа яка скріплює та рухає предмети", class_material, slot_none, 100, 0, {{max_life, 1}}}},
    {Creature(76), 35, k_always, {571, "Великий камінь ", class_material, slot_none, 100, 500, {{max_life, 1}}}},
    {Creature(76), 36, Luck(300, 150), {572, "Мідь ", class_material, slot_none, 150, 400, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {Creature(76), 37, Luck(350, 100), {573, "Залізо ", class_material, slot_none, 200, 400, {}}},
    {Creature(77), 35, k_always, {576, "Мідний злиток ", class_material, slot_none, 450, 100, {{max_life, 1}}}},
    {Creature(77), 36, Luck(355, 150), {608, "Мідна пластина ", class_material, slot_none, 600, 300, {{max_life, 1}}}},
    {Creature(77), 37, Luck(512, 100), {610, "Мідний блок ", class_material, slot_none, 900, 500, {{max_life, 1}}}},
    {Creature(78), 35, k_always, {577, "Залізний зливок ", class_material, slot_none, 500, 150, {{max_life, 1}}}},
    {Creature(78), 36, Luck(355, 150), {609, "Залізна пластина ", class_material, slot_none, 700, 350, {{max_life, 1}}}},
    {Creature(78), 37, Luck(512, 100), {611, "Залізний блок ", class_material, slot_none, 1000, 600, {{max_life, 1}}}},
    {Creature(79), 35, k_always, {630, "Мідна монетка ", class_material, slot_none, 1000, 0, {}}},
    {Creature(81), 35, k_always, {Drawn(565, 567), "Слаймова кулька ", class_material, slot_none, 400, 50, {{max_life, 1}}}},
    {Creature(81), 36, Luck(255, 5), {Drawn(581, 583), "Серце слайма ", class_material, slot_none, 400, 10, {{max_life, 1}}}},
    {Creature(81), 37, Luck(512, 1), {835, "Мішечок грошей", class_material, slot_none, 5000, 30, {}}},
};

// A search offers every row whose group is at most the search's last group; slot is the workbench
// slot the row fills.
struct SearchDrop {
    int group;
    int slot;
    ItemRow item;
};

// Every search drop is tested R(0..255) against luck + 60 / search_cost; group 2 only at the cheapest search.
constexpr SearchDrop k_search_drops[] = {
    {1, 35, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {1, 36, {569, "Мотузка із рослин ", class_material, slot_none, 100, 100, {}}},
    {1, 37, {571, "Камінь ", class_material, slot_none, 100, 500, {{max_life, 1}}}},
    {2, 35, {613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 5}, {actions, 25}}}},
    {2, 36, {570, "Смола ", class_material, slot_none, 100, 50, {}}},
    {2, 37, {572, "Мідь ", class_material, slot_none, 150, 1000, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
};

// A creature of this type also adds one portal fragment when looted, before its own drops are
// rolled.
constexpr int32_t k_death_type = 79;
constexpr int64_t k_search_bound = 255;
// Divided by the search cost it gives the luck bonus of a search: cost 1 gives 60, cost 2 gives
// 30, cost 3 gives 20.
constexpr int64_t k_search_points = 60;
// Only a search at exactly this cost reaches group 2; any other cost searches group 1 alone.
constexpr int64_t k_deepest_search_cost = 2;

// The sum is not capped, so where luck + bonus reaches the bound the test cannot fail.
bool LuckHolds(int64_t bound, int64_t bonus) {
    // Luck is widened to int64_t before the bonus is added; with a bound of 255, luck 20 and bonus
    // 60 the test passes on a draw of 80 or less.
    return rnd_max(bound) <= static_cast<int64_t>(g_hero_luck) + bonus;
}

// The || stops before the draw, so an always row consumes no random number and the next row's draw
// is not shifted.
bool ChanceHolds(const Chance& chance) {
    return chance.always || LuckHolds(chance.bound, chance.bonus);
}

// Kind is compared first, so an obstacle and a creature that share a type number never take each
// other's rows.
bool Matches(const Victim& v, const GameObject& record) {
    if (record.kind != v.kind) return false;
    return record.type_id == v.type_id || (v.twin_type_id != 0 && record.type_id == v.twin_type_id);
}

// Rolls each offered search row on its own, so several items can land at once, then unlocks the
// controls if the workbench stayed empty.
void SearchSurroundings() {
    // A cost below 1 comes from no rule; it is read as the cheapest cost rather than dividing by it.
    const int64_t cost = g_world_vars[wv_search_cost];
    // Integer division: cost 7 gives a bonus of 8 and any cost above 60 gives 0, leaving the
    // hero's luck alone against the draw.
    const int64_t q = k_search_points / (cost < 1 ? 1 : cost);
    // A cost of 1, or one read as 1, offers only group 1 even though its bonus, 60, is the
    // largest.
    const int last_group = cost == k_deepest_search_cost ? 2 : 1;
    for (const SearchDrop& drop : k_search_drops) {
        if (drop.group > last_group) continue;
        // Both groups fill slots 35 to 37, so at cost 2 a group 2 row that holds replaces the
        // group 1 item built in its slot just before.
        if (LuckHolds(k_search_bound, q)) BuildWorkbenchItem(drop.slot, drop.item);
    }
    bool found = false;
    // The || stops reading slots after the first that names an item, and every slot of the
    // workbench range counts, not only the three a search fills.
    for (int n = k_workbench_first; n <= k_workbench_last; ++n) found = found || g_slots[n].item != 0;
    if (!found) g_controls_locked = 0;  // nothing to take, so nothing to wait for
}

// Rolls every row of the table that matches the record, in table order; a victim's rows stand in
// slot order, so its draws are made slot 35 first.
void LootVictim(int64_t victim) {
    // Only a record of the table can be read; any other number finds nothing.
    if (victim < 0 || victim > g_max_object) return;
    const GameObject& record = g_objects[static_cast<size_t>(victim)];
    // The fragment is counted before the drops and whatever they roll, from the victim's record as
    // it stands when GenerateLoot is called.
    if (record.kind == kind_creature && record.type_id == k_death_type) ++g_world_vars[wv_portal_fragments];
    for (const KillDrop& drop : k_kill_drops) {
        if (!Matches(drop.victim, record)) continue;
        // A failed chance leaves its slot empty as cleared; a creature of type 68 with luck 0
        // always fills slot 35, fills slot 36 only on a draw of 10 or less, and slot 37 only on a
        // draw of 1 or less.
        if (ChanceHolds(drop.chance)) BuildWorkbenchItem(drop.slot, drop.item);
    }
}

}  // namespace

// Clears the workbench and locks the controls before any drop is built, so only this loot stands
// in the slots; only the search path may unlock them again here.
void GenerateLoot(int64_t victim) {
    ClearWorkbenchSlots();
    g_controls_locked = 1;
    // The search marker is tested before any record lookup, so 999999 is never read as an object
    // index.
    if (victim == k_loot_search) {
        SearchSurroundings();
    } else {
        LootVictim(victim);
    }
}
