// Item rows and the one builder that writes them into a workbench slot, for every maker of finds.
#pragma once

#include <cstdint>

#include "shell/world.h"

// A value of an item row: fixed, or drawn from lo..hi each time the record is built.
struct ItemValue {
    int32_t lo = 0, hi = 0;
    bool drawn = false;
    constexpr ItemValue(int32_t value = 0) : lo(value), hi(value) {}
    constexpr ItemValue(int32_t low, int32_t high, bool draw) : lo(low), hi(high), drawn(draw) {}
};
constexpr ItemValue Drawn(int32_t lo, int32_t hi) { return ItemValue(lo, hi, true); }

using ItemField = int32_t GameObject::*;

// The fields a row lists besides its type, class, condition and weight, with the views of a consumable.
namespace item_field {
constexpr ItemField max_damage = &GameObject::max_damage;
constexpr ItemField max_life = &GameObject::max_life;
constexpr ItemField min_defence = &GameObject::min_defence;
constexpr ItemField max_defence = &GameObject::max_defence;
constexpr ItemField strength = &GameObject::strength;
constexpr ItemField agility = &GameObject::agility;
constexpr ItemField actions = &GameObject::actions;
constexpr ItemField luck = &GameObject::luck;
constexpr ItemField wisdom = &GameObject::wisdom;
constexpr ItemField vision = &GameObject::vision;
constexpr ItemField min_damage = &GameObject::min_damage;
constexpr ItemField effect_kind = &GameObject::max_life;
constexpr ItemField effect_amount = &GameObject::min_defence;
constexpr ItemField effect_turns = &GameObject::max_defence;
}  // namespace item_field

struct ItemFieldValue {
    ItemField field = nullptr;
    ItemValue value;
};

// One item record as a row gives it; every field the row does not give is 0.
struct ItemRow {
    ItemValue type_id;
    const char* name;
    int32_t item_class;
    uint16_t equip_slot;
    ItemValue condition;  // life
    int32_t weight;       // hundredths
    ItemFieldValue other[6];
};

// Writes record n (a workbench slot) whole from row and names it in slot row n; drawn values are drawn in
// record field order, each as its field is written. Whatever lay in the slot is replaced.
void BuildWorkbenchItem(int n, const ItemRow& row);
