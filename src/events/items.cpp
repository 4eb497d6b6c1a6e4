/*
 * Writes one item record into a workbench slot from a table row: the record is reset, named,
 * marked in use as an item with the row's equip slot, then each of 23 int32 fields is set in
 * record order, drawn within lo..hi where the row marks it drawn.
 */
#include "events/items.h"

#include "platform/platform.h"

namespace {

// The 23 int32 fields in record order: the order in which drawn values are drawn.
constexpr ItemField k_record_fields[] = {
    &GameObject::min_damage, &GameObject::max_damage, &GameObject::item_class, &GameObject::type_id,
    &GameObject::life, &GameObject::max_life, &GameObject::min_defence, &GameObject::max_defence,
    &GameObject::next_level_exp, &GameObject::strength, &GameObject::agility, &GameObject::actions,
    &GameObject::max_food, &GameObject::luck, &GameObject::wisdom, &GameObject::vision,
    &GameObject::weight, &GameObject::spare1, &GameObject::spare2, &GameObject::event_id,
    &GameObject::x, &GameObject::y, &GameObject::turn_state,
};

// Type, class, condition and weight come from the row's own members; any other field takes the
// first matching entry of other, and a field listed nowhere reads 0.
ItemValue RowValue(const ItemRow& row, ItemField f) {
    if (f == &GameObject::item_class) return row.item_class;
    if (f == &GameObject::type_id) return row.type_id;
    if (f == &GameObject::life) return row.condition;
    if (f == &GameObject::weight) return row.weight;
    for (const ItemFieldValue& other : row.other) {
        if (other.field != nullptr && other.field == f) return other.value;
    }
    return 0;
}

}  // namespace

void BuildWorkbenchItem(int n, const ItemRow& row) {
    g_slots[n].item = n;
    GameObject& record = g_objects[n];
    record = GameObject{};
    record.name = row.name;
    record.index = n;
    record.in_use = 1;
    record.kind = kind_item;
    record.equip_slot = row.equip_slot;
    for (ItemField f : k_record_fields) {
        const ItemValue v = RowValue(row, f);
        record.*f = v.drawn ? static_cast<int32_t>(rnd_range(v.lo, v.hi)) : v.lo;
    }
}

