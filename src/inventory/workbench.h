// The workbench slots 35-37: emptying them, matching recipes and carrying them out.
#pragma once

#include <cstdint>

// Recipes that make no product of their own type.
enum RecipeId : int32_t {
    recipe_none = 0,
    recipe_enchant_strength = 788, recipe_enchant_agility = 790, recipe_enchant_action = 796,
    recipe_sell = 811, recipe_enchant_vision = 818, recipe_improve = 823,
    recipe_unpack_resin = 842, recipe_unpack_dog_skins = 843, recipe_unpack_wolf_skins = 844,
    recipe_unpack_fabric = 845, recipe_unpack_spider_fabric = 846,
};

// Empties every filled workbench slot and its record; no message, the control lock is left alone.
void ClearWorkbenchSlots();
// Once a frame: lets the stations above the hero fill empty slots, then sets craft_ready and craft_recipe
// from what the workbench holds.
void MatchWorkbenchRecipe();
// The enchantment tests, for a workbench with the star in the middle.
void DetectEnchantRecipe();
// The recipe the workbench holds right now, found by the same tests, with nothing written; 0 for none.
int32_t CurrentWorkbenchRecipe();
// Carries out craft_recipe on the workbench as it stands.
void ApplyCraftRecipe();
// The experience every craft earns, which packing and unpacking take back.
int64_t CraftExperience();
