#include "shell/starting_items.h"

#include <cstdint>

#include "platform/platform.h"
#include "shell/type_names.h"
#include "shell/world.h"

namespace {

// A value of the table: fixed, or drawn with rnd_range (both bounds included) while the record is built.
struct Amount {
    int32_t low = 0, high = 0;
    bool drawn = false;
};
constexpr Amount Fixed(int32_t value) { return {value, value, false}; }
constexpr Amount Drawn(int32_t low, int32_t high) { return {low, high, true}; }

int32_t Resolve(const Amount& a) { return a.drawn ? static_cast<int32_t>(rnd_range(a.low, a.high)) : a.low; }

// One bag record. For consumables max_life is the effect kind, min_defence the amount and max_defence
// the turns; condition is life; weight is in hundredths.
struct StartingItem {
    int record;
    int32_t type_id;
    ItemClass item_class;
    EquipSlot equip_slot;
    int32_t min_damage, max_damage;
    int32_t condition;
    int32_t max_life;
    Amount min_defence, max_defence;
    int32_t strength, agility, actions, luck, vision;
    int32_t weight;
};

// In record order, which is also the order of the random draws.
constexpr StartingItem k_starting_items[] = {
  // rec type class             place            min max cond kind           defence / amount defence / turns str agi act lck vis wt
    {10, 527, class_weapon,     slot_right_hand, 0,  4,  500, 0,             Fixed(0),        Fixed(0),       2,  1,  0,  3,  0,  500},
    {11, 517, class_tool,       slot_right_hand, 0,  10, 800, 0,             Fixed(0),        Fixed(0),       2,  1,  0,  2,  0,  400},
    {12, 538, class_consumable, slot_right_hand, 0,  0,  1,   effect_vision, Fixed(5),        Fixed(30),      0,  0,  0,  0,  0,  50},
    {13, 616, class_consumable, slot_right_hand, 0,  0,  1,   effect_food,   Drawn(10, 15),   Drawn(20, 25),  0,  0,  0,  0,  0,  50},
    {14, 549, class_armour,     slot_head,       0,  0,  100, 0,             Fixed(0),        Fixed(2),       0,  1,  0,  1,  1,  300},
    {15, 550, class_armour,     slot_body,       0,  0,  100, 0,             Fixed(1),        Fixed(2),       1,  0,  0,  1,  0,  100},
    {16, 551, class_armour,     slot_legs,       0,  0,  100, 0,             Fixed(1),        Fixed(2),       1,  0,  0,  1,  0,  30},
    {17, 552, class_armour,     slot_feet,       0,  0,  100, 0,             Fixed(0),        Fixed(1),       0,  0,  2,  1,  0,  30},
    {18, 629, class_consumable, slot_right_hand, 0,  0,  1,   effect_life,   Fixed(1),        Fixed(80),      0,  0,  0,  0,  0,  20},
    {19, 617, class_consumable, slot_right_hand, 0,  0,  100, effect_life,   Drawn(30, 45),   Fixed(1),       0,  0,  0,  0,  0,  50},
};

}  // namespace

void BuildStartingItems() {
    for (const StartingItem& row : k_starting_items) {
        GameObject& o = g_objects[static_cast<size_t>(row.record)];
        o = GameObject{};  // every field the table does not name is 0
        o.name = TypeName(row.type_id);
        o.index = row.record;
        o.in_use = 1;
        o.kind = kind_item;
        o.equip_slot = row.equip_slot;
        o.min_damage = row.min_damage;
        o.max_damage = row.max_damage;
        o.item_class = row.item_class;
        o.type_id = row.type_id;
        o.life = row.condition;
        o.max_life = row.max_life;
        // The amount is drawn before the turns.
        o.min_defence = Resolve(row.min_defence);
        o.max_defence = Resolve(row.max_defence);
        o.strength = row.strength;
        o.agility = row.agility;
        o.actions = row.actions;
        o.luck = row.luck;
        o.vision = row.vision;
        o.weight = row.weight;
    }
}
