// Carrying out the recipe the matcher found: the sale, the improvement, the enchantments, the products and
// the crafting skills.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "inventory/products.h"
#include "inventory/records.h"
#include "inventory/workbench.h"
#include "rules/combat.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

constexpr int k_left = 35, k_middle = 36, k_right = 37;
// Improvement and enchantment never leave an item sturdier than this; the crafting skills may.
constexpr int64_t k_condition_cap = 2000;

GameObject& Record(int n) { return g_objects[static_cast<size_t>(n)]; }

bool IsEnchantment(int32_t recipe) {
    return recipe == recipe_enchant_strength || recipe == recipe_enchant_agility ||
           recipe == recipe_enchant_vision || recipe == recipe_enchant_action;
}
bool IsUnpacking(int32_t recipe) { return recipe >= recipe_unpack_resin && recipe <= recipe_unpack_spider_fabric; }
bool IsBundle(int32_t recipe) { return recipe >= 830 && recipe <= 834; }

// The condition times a factor, to the nearest whole number with an exact half to the even one, then held
// at the cap. Only the capped value is narrowed: a save may hold any condition, and a product past 32 bits
// must still end at the cap, not wrap. A negative condition that would fall below 32 bits stops at the floor.
void ScaleAndCapCondition(GameObject& item, double factor) {
    const int64_t scaled = Whole(static_cast<double>(item.life) * factor);
    item.life = static_cast<int32_t>(std::clamp<int64_t>(scaled, INT32_MIN, k_condition_cap));
}

// ---- the sale ------------------------------------------------------------------------------------------

int64_t SaleValue(const GameObject& item) {
    return static_cast<int64_t>(item.life) / 10 + item.strength + item.agility + item.luck + item.wisdom +
           static_cast<int64_t>(item.weight) / 100;
}

void SellWorkbench() {
    const int64_t a = SaleValue(Record(k_left)), b = SaleValue(Record(k_middle)), c = SaleValue(Record(k_right));
    AddHeroExperience(a + b + c);
    const std::string sum = std::to_string(a) + " + " + std::to_string(b) + " + " + std::to_string(c) + " = " +
                            std::to_string(a + b + c);
    AddLogLine(Ukrainian() ? "{3За збут речей ви отримали: {1" + sum + " {3досвіду."
                           : "{3For selling items, you received: {1" + sum + " {3experience points.");
}

// ---- the improvement -----------------------------------------------------------------------------------

struct Improver {
    int32_t material;
    double factor;
    const char* english;
    const char* ukrainian;
};
constexpr Improver k_improvers[] = {
    {682, 1.5, "{3The strength of the soul tightened and improved the structure of your item by {250%",
     "{3Сила душі скріпила та поліпшила структуру вашої речі на {250%"},
    {686, 1.4, "{3The insulation tape tightened and improved the structure of your item by {240%",
     "{3Ізоляційна стрічка скріпила та поліпшила структуру вашої речі на {240%"},
    {687, 1.3, "{3The insulation tape tightened and improved the structure of your item by {230%",
     "{3Ізоляційна стрічка скріпила та поліпшила структуру вашої речі на {230%"},
    {688, 1.2, "{3The insulation tape tightened and improved the structure of your item by {220%",
     "{3Ізоляційна стрічка скріпила та поліпшила структуру вашої речі на {220%"},
};

void ImproveItem() {
    // The material is read before its record goes.
    const int32_t material = Record(k_middle).type_id;
    const Improver* improver = std::find_if(std::begin(k_improvers), std::end(k_improvers),
                                            [material](const Improver& i) { return i.material == material; });
    ClearObject(k_middle);
    g_slots[k_middle].item = 0;
    if (improver == std::end(k_improvers)) return;
    GameObject& item = Record(k_left);
    ScaleAndCapCondition(item, improver->factor);
    AddLogLine(Ukrainian() ? improver->ukrainian : improver->english);
    AddHeroExperience(CraftExperience());
}

// ---- the enchantments ----------------------------------------------------------------------------------

struct EnchantLine {
    int32_t recipe;
    const char* english_before;
    const char* english_after;
    const char* ukrainian_before;
    const char* ukrainian_after;
    bool shows_amount;
};
constexpr EnchantLine k_enchant_lines[] = {
    {recipe_enchant_strength, "{1<<< Your item is enchanted with {2", "{1 point of strength.",
     "{1<<< Ваша річ зачарована на {2", "{1 сили", true},
    {recipe_enchant_agility, "{1<<< Your item is enchanted with {2", "{1  point of agility.",
     "{1<<< Ваша річ зачарована на {2", "{1 спритності", true},
    {recipe_enchant_vision, "{1<<< Your item is enchanted with extended vision range {2", "",
     "{1<<< Ваша річ зачарована на дальність зору {2", "", true},
    {recipe_enchant_action, "{1<<< Your item is enchanted with {21{1 action.", "",
     "{1<<< Ваша річ зачарована на {21{1 дії", "", false},
};

// material 0: any material, which is not looked at.
struct Enchantment {
    int32_t recipe;
    int32_t material;
    ItemField field;
    int32_t amount;
    double factor;
};
constexpr Enchantment k_enchantments[] = {
    {recipe_enchant_strength, 581, &GameObject::strength, 2, 1.5},
    {recipe_enchant_strength, 605, &GameObject::strength, 3, 1.7},
    {recipe_enchant_strength, 666, &GameObject::strength, 4, 1.5},
    {recipe_enchant_strength, 667, &GameObject::strength, 5, 1.7},
    {recipe_enchant_agility, 582, &GameObject::agility, 2, 1.5},
    {recipe_enchant_agility, 606, &GameObject::agility, 3, 1.7},
    {recipe_enchant_vision, 583, &GameObject::vision, 1, 1.5},
    {recipe_enchant_vision, 607, &GameObject::vision, 2, 1.5},
    {recipe_enchant_action, 0, &GameObject::actions, 1, 1.5},
};

void EnchantItem(int32_t recipe) {
    const int32_t material = Record(k_right).type_id;
    const Enchantment* enchantment =
        std::find_if(std::begin(k_enchantments), std::end(k_enchantments), [&](const Enchantment& e) {
            return e.recipe == recipe && (e.material == 0 || e.material == material);
        });
    if (enchantment == std::end(k_enchantments)) return;
    GameObject& item = Record(k_left);
    item.*enchantment->field = enchantment->amount;
    ScaleAndCapCondition(item, enchantment->factor);
    AddHeroExperience(CraftExperience());
    // The enchanted item takes the star's place; both other slots are emptied with their records, so that
    // nothing of the item or the material is left behind to be taken or filled in again.
    CopyObject(k_middle, k_left);
    for (int n : {k_left, k_right}) {
        g_slots[static_cast<size_t>(n)].item = 0;
        ClearObject(n);
    }
    for (const EnchantLine& line : k_enchant_lines) {
        if (line.recipe != recipe) continue;
        const std::string amount = line.shows_amount ? std::to_string(enchantment->amount) : "";
        AddLogLine(Ukrainian() ? line.ukrainian_before + amount + line.ukrainian_after
                               : line.english_before + amount + line.english_after);
    }
}

// ---- products and the crafting skills ------------------------------------------------------------------

// A skill factor on a value that is not 0, rounded up; levels other than 1 and 2 change nothing.
void Raise(int32_t& value, int64_t level) {
    const double factor = level == 1 ? 1.2 : level == 2 ? 1.4 : 0.0;
    if (factor == 0.0 || value == 0) return;
    value = static_cast<int32_t>(std::ceil(static_cast<double>(value) * factor));
}

void ApplyCraftingSkills() {
    GameObject& item = Record(k_left);
    if (!WearsDown(item.item_class)) return;
    Raise(item.min_damage, g_world_vars[wv_sharpen_level]);
    Raise(item.max_damage, g_world_vars[wv_sharpen_level]);
    if (g_world_vars[wv_science_bonus] != 0 && item.life != 0)
        item.life = static_cast<int32_t>(std::ceil(static_cast<double>(item.life) * 1.5));
    Raise(item.min_defence, g_world_vars[wv_clothing_level]);
    Raise(item.max_defence, g_world_vars[wv_clothing_level]);
    if (g_world_vars[wv_lightweight_bonus] != 0 && item.weight != 0)
        item.weight = static_cast<int32_t>(std::floor(static_cast<double>(item.weight) / 1.2));
}

void WriteProduct(int32_t recipe) {
    const ProductRow* row = FindProductRow(recipe);
    if (row == nullptr) return;
    if (IsUnpacking(recipe)) {
        for (int n = k_left; n <= k_right; ++n) BuildWorkbenchItem(n, row->item);
    } else {
        BuildWorkbenchItem(k_left, row->item);
    }
    // Packing and unpacking take back what the craft button gives.
    if (IsBundle(recipe) || IsUnpacking(recipe)) AddHeroExperience(-CraftExperience());
    if (!IsUnpacking(recipe)) ApplyCraftingSkills();
}

}  // namespace

int64_t CraftExperience() { return g_world_vars[wv_exp_bonus] + 1; }

void ApplyCraftRecipe() {
    const int32_t recipe = RegCraftRecipe();
    if (recipe == recipe_sell) SellWorkbench();
    if (recipe == recipe_improve) {
        ImproveItem();
    } else if (IsEnchantment(recipe)) {
        EnchantItem(recipe);
    } else {
        ClearWorkbenchSlots();
    }
    WriteProduct(recipe);
}
