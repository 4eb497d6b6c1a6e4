// The recipe book that the almanac shows: what the workbench makes, by family, built once at start-up.
#pragma once

#include <array>
#include <cstdint>

// Ingredient ids that stand for a choice of items; each has its own picture and name.
enum class RecipeWildcard : int32_t {
    empty = 0,
    copper_or_iron_ingot = 619,  // a copper ingot 576 or an iron ingot 577
    any_equipment = 812,         // tools, weapons, armour
    any_coin = 824,              // a copper, silver or gold coin 630, 637, 638
};

// Ingredients fill the fields from ingredient1 on; an unused field holds 0. The result is a product's
// type id or the id of a word saying what the ingredients do.
struct RecipeBookEntry {
    int32_t ingredient1 = 0;
    int32_t ingredient2 = 0;
    int32_t ingredient3 = 0;
    int32_t result = 0;
};

constexpr int k_recipe_book_last = 1080;
constexpr int k_book_families = 17;
constexpr int k_family_entries = 15;  // family f holds entries 15f - 14 to 15f

// Entry 0 is no recipe: its ingredient1 is the almanac page being shown.
extern std::array<RecipeBookEntry, k_recipe_book_last + 1> g_recipe_book;
inline int32_t& AlmanacPage() { return g_recipe_book[0].ingredient1; }

// Empties the whole book, page included, and writes every family's recipes from its first entry on.
void BuildRecipeBook();
