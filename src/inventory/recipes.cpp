// The recipe matcher: station ingredients, the recipe table, enchantments, the sale and the improvement.
#include <cstdint>

#include "inventory/workbench.h"
#include "shell/world.h"

namespace {

constexpr int k_left = 35, k_middle = 36, k_right = 37;

// A cell of the table: a type the slot must hold, or one of these.
constexpr int32_t k_empty = 0, k_ingot = -1, k_coin = -2;

struct RecipeRow {
    int32_t left, middle, right;
    int32_t recipe;
};

// Slots are told apart by place: the same ingredients in another order are another recipe or none.
// No two rows can match the same workbench.
constexpr RecipeRow k_recipes[] = {
    {570, 570, 570, 830},  // Container with resin.
    {639, 639, 639, 831},  // Bundle of dog skins.
    {640, 640, 640, 832},  // Bundle of wolf skins.
    {578, 578, 578, 833},  // Bundle of fabric.
    {668, 668, 668, 834},  // Bundle of spider skins.
    {630, 637, 638, 835},  // money pouch; no type name
    {k_empty, 830, k_empty, 842},  // unpack_resin
    {k_empty, 831, k_empty, 843},  // unpack_dog_skins
    {k_empty, 832, k_empty, 844},  // unpack_wolf_skins
    {k_empty, 833, k_empty, 845},  // unpack_fabric
    {k_empty, 834, k_empty, 846},  // unpack_spider_fabric
    {668, 570, 570, 686},  // Insulation tape from spider fabric.
    {578, 570, 570, 687},  // Insulation tape from fabric.
    {653, 570, 570, 688},  // Insulation tape from snake skin.
    {653, 653, 653, 569},  // Rope.
    {678, 678, 678, 579},  // Large experience potion.
    {677, 677, 677, 563},  // Small experience potion.
    {565, 566, 567, 563},  // Small experience potion.
    {581, 582, 583, 579},  // Large experience potion.
    {632, 632, 632, 579},  // Large experience potion.
    {568, 569, 570, 538},  // Torch.
    {568, 578, 570, 538},  // Torch.
    {677, 569, 570, 538},  // Torch.
    {677, 578, 570, 538},  // Torch.
    {569, 569, 569, 578},  // Fabric.
    {653, 653, 569, 578},  // Fabric.
    {631, 631, 631, 668},  // Fabric from spider skin.
    {574, 574, 574, 570},  // Tree resin.
    {568, 571, 569, 517},  // Stone axe-pickaxe.
    {677, 571, 569, 679},  // Bone axe-pickaxe.
    {568, 569, 571, 518},  // Stone knife.
    {677, 569, 571, 680},  // Bone knife.
    {565, 613, k_empty, 528},  // Small life potion.
    {566, 575, 574, 528},  // Small life potion.
    {574, 574, 575, 528},  // Small life potion.
    {565, 613, 613, 544},  // Large life potion.
    {575, 575, 574, 544},  // Large life potion.
    {567, 575, 574, 544},  // Large life potion.
    {613, 613, 613, 528},  // Small life potion.
    {558, 558, 558, 647},  // Raw meat.
    {653, 647, 538, 675},  // Sausage - 'Blood Sausage'.
    {578, 575, 569, 629},  // Healing bandage.
    {565, 565, 565, 547},  // Large luck potion.
    {613, 614, 575, 616},  // Sliced vegetables
    {632, 538, k_empty, 541},  // Omelette from spider eggs.
    {632, 558, 538, 542},  // Omelette from spider eggs with meat.
    {558, 614, 575, 616},  // Sliced vegetables
    {558, 574, 614, 616},  // Sliced vegetables
    {568, 558, 614, 618},  // Shish kebab with meat and vegetables.
    {616, 647, 538, 648},  // Vegetable soup with meat.
    {647, 647, 647, 674},  // Canned food.
    {565, 615, 575, 676},  // Meaty honey nuggets.
    {647, 538, k_empty, 615},  // Fried meat.
    {566, 613, 614, 645},  // Jar of jam.
    {567, 613, 613, 646},  // Jar of compote.
    {613, 574, 575, 616},  // Sliced vegetables
    {613, 614, 574, 616},  // Sliced vegetables
    {614, 614, 614, 617},  // Banana smoothie.
    {565, 574, k_empty, 529},  // Small strength potion.
    {565, 574, 574, 545},  // Large strength potion.
    {565, 575, k_empty, 530},  // Small agility potion.
    {565, 575, 575, 546},  // Large agility potion.
    {568, 538, 572, 576},  // Copper ingot.
    {568, 538, 573, 577},  // Iron ingot.
    {578, 569, k_empty, 552},  // Fabric boots.
    {631, 578, 569, 636},  // Spider boots.
    {668, 631, 578, 652},  // Reinforced spider boots.
    {639, 578, 569, 644},  // Boots made of dog skin.
    {640, 578, 569, 660},  // Boots made of wolf skin.
    {569, 569, 568, 556},  // Wooden boots.
    {568, 568, 569, 559},  // Wooden shield.
    {677, 677, 569, 681},  // Bone shield.
    {559, 570, 576, 560},  // Copper reinforced wooden shield.
    {559, 570, 577, 561},  // Iron-reinforced wooden shield.
    {559, 570, 608, 669},  // Wooden shield reinforced with copper plate.
    {559, 570, 609, 670},  // Wooden shield reinforced with iron plate.
    {578, 578, 569, 550},  // Fabric armor.
    {631, 631, 578, 634},  // Spider chestplate.
    {668, 668, 631, 650},  // Reinforced spider armor.
    {639, 639, 578, 642},  // Chestplate made of dog skin.
    {640, 640, 578, 658},  // Chestplate made of wolf skin.
    {559, 559, 569, 554},  // Wooden armor.
    {681, 681, 569, 683},  // Bone chestplate.
    {554, 570, 576, 533},  // Wooden armor reinforced with copper.
    {554, 570, 577, 534},  // Wooden armor reinforced with iron.
    {569, 578, k_empty, 549},  // Fabric helmet.
    {569, 578, 631, 633},  // Spider helmet.
    {578, 631, 668, 649},  // Reinforced spider helmet.
    {569, 578, 639, 641},  // Helmet made of dog skin.
    {569, 578, 640, 657},  // Helmet made of wolf skin.
    {559, 569, 569, 553},  // Wooden helmet.
    {678, 677, 569, 684},  // Bone helmet.
    {553, 570, 576, 537},  // Wooden helmet reinforced with copper.
    {553, 570, 577, 539},  // Wooden helmet reinforced with iron.
    {578, 569, 578, 551},  // Fabric leggings.
    {631, 578, 631, 635},  // Spider pants.
    {668, 631, 668, 651},  // Reinforced spider leggings.
    {639, 578, 639, 643},  // Leggings made of dog skin.
    {640, 578, 640, 659},  // Leggings made of wolf skin.
    {559, 578, 578, 555},  // Wooden leggings.
    {677, 578, 677, 685},  // Bone leggings.
    {555, 570, 576, 535},  // Wooden leggings reinforced with copper.
    {555, 570, 577, 536},  // Wooden leggings reinforced with iron.
    {581, 569, k_empty, 584},  // Strength amulet.
    {666, 569, k_empty, 689},  // Super strength amulet.
    {667, 569, k_empty, 690},  // Mega strength amulet.
    {582, 569, k_empty, 585},  // Agility amulet.
    {583, 569, k_empty, 586},  // Sight amulet.
    {581, 582, 569, 587},  // Luck amulet.
    {583, 581, 569, 588},  // Wisdom amulet.
    {632, 570, 569, 589},  // Action amulet.
    {581, k_ingot, k_empty, 590},  // Strength ring.
    {605, k_ingot, k_empty, 654},  // Large strength ring.
    {666, k_ingot, k_empty, 691},  // Super strength ring.
    {667, k_ingot, k_empty, 692},  // Mega strength ring.
    {582, k_ingot, k_empty, 591},  // Agility ring.
    {606, k_ingot, k_empty, 655},  // Large agility ring.
    {583, k_ingot, k_empty, 592},  // Sight ring.
    {607, k_ingot, k_empty, 656},  // Large sight ring.
    {581, 582, k_ingot, 593},  // Luck ring.
    {632, 570, k_ingot, 595},  // Action ring.
    {576, 576, 538, 608},  // Copper plate.
    {577, 577, 538, 609},  // Iron plate.
    {568, 569, 576, 597},  // Copper knife.
    {568, 569, 608, 598},  // Copper sword.
    {568, 608, 610, 671},  // Heavy copper sword.
    {568, 569, 577, 599},  // Iron knife.
    {568, 569, 609, 600},  // Iron sword.
    {568, 609, 611, 672},  // Heavy iron sword.
    {568, 576, 569, 601},  // Small copper axe-pickaxe.
    {568, 608, 569, 602},  // Large copper axe-pickaxe.
    {568, 577, 569, 603},  // Small iron axe-pickaxe.
    {568, 609, 569, 604},  // Large iron axe-pickaxe.
    {608, 608, 538, 610},  // Copper block.
    {609, 609, 538, 611},  // Iron block.
    {610, 610, 608, 626},  // Copper armor.
    {611, 611, 609, 627},  // Iron armor.
    {610, 608, 608, 622},  // Closed copper helmet.
    {611, 609, 609, 623},  // Closed iron helmet.
    {610, 610, 569, 612},  // Large copper shield.
    {611, 611, 569, 628},  // Large iron shield.
    {610, 608, 576, 624},  // Copper leggings.
    {611, 609, 577, 625},  // Iron leggings.
    {576, 576, 610, 620},  // Copper boots.
    {577, 577, 611, 621},  // Iron boots.
    {566, 566, 566, 562},  // Sight potion.
    {567, 567, 567, 596},  // Action potion.
    {581, 581, 581, 605},  // Large green slime heart.
    {582, 582, 582, 606},  // Large blue slime heart.
    {583, 583, 583, 607},  // Large red slime heart.
    {605, 606, 607, 661},  // Enchantment reagent 'Star'.
    {678, k_coin, k_coin, 682},  // Soul of the deceased.
    {583, 581, k_ingot, 594},  // Wisdom ring.: the wisdom amulet's hearts bound with an ingot
};

constexpr int32_t k_copper_ingot = 576, k_iron_ingot = 577;
constexpr int32_t k_copper_coin = 630, k_silver_coin = 637, k_gold_coin = 638;
constexpr int32_t k_star = 661;
constexpr int32_t k_hermit_tent = 30, k_star_station = 29;

// Each station puts its ingredient into the empty slot its cell feeds.
struct Station {
    int32_t type_id;
    int32_t ingredient;
};
constexpr Station k_stations[] = {{24, 538}, {31, 569}, {25, 565}, {26, 566}, {27, 567}};

// The upper-left cell feeds the right slot and the upper-right cell the left one.
struct Feed {
    int64_t dx;
    int slot;
};
constexpr Feed k_feeds[] = {{0, k_middle}, {-1, k_right}, {1, k_left}};

struct EnchantTest {
    int32_t material, twin;
    int32_t recipe;
};
constexpr EnchantTest k_enchant_tests[] = {
    {581, 605, recipe_enchant_strength}, {666, 667, recipe_enchant_strength}, {582, 606, recipe_enchant_agility},
    {583, 607, recipe_enchant_vision},   {632, 632, recipe_enchant_action},
};

// Improvement materials.
constexpr int32_t k_improvers[] = {682, 686, 687, 688};

bool Filled(int n) { return g_slots[static_cast<size_t>(n)].item != 0; }
// What a slot holds as the tests read it: an empty slot reads as 0 whatever its record kept.
int32_t Ingredient(int n) { return Filled(n) ? g_objects[static_cast<size_t>(n)].type_id : 0; }

bool Fits(int32_t wanted, int n) {
    const int32_t held = Ingredient(n);
    switch (wanted) {
        case k_empty: return !Filled(n);
        case k_ingot: return held == k_copper_ingot || held == k_iron_ingot;
        case k_coin: return held == k_copper_coin || held == k_silver_coin || held == k_gold_coin;
        default: return held == wanted;
    }
}

// The type of the object in the cell at dx beside the one above the hero; a cell outside the map holds none.
int32_t ObjectAbove(int64_t dx) {
    const GameObject& hero = g_objects[k_hero];
    return ObjectTypeAt(hero.x + dx, static_cast<int64_t>(hero.y) - 1);
}

// A station ingredient carries nothing but its type, whatever the record held before.
void PutStationIngredient(int n, int32_t ingredient) {
    ClearObject(n);
    g_objects[static_cast<size_t>(n)].type_id = ingredient;
    g_slots[static_cast<size_t>(n)].item = n;
}

void FillFromStations() {
    for (const Station& station : k_stations)
        for (const Feed& feed : k_feeds)
            if (ObjectAbove(feed.dx) == station.type_id && !Filled(feed.slot))
                PutStationIngredient(feed.slot, station.ingredient);
    if (ObjectAbove(0) == k_star_station && !Filled(k_middle)) PutStationIngredient(k_middle, k_star);
}

int32_t TableRecipe() {
    int32_t found = recipe_none;
    for (const RecipeRow& row : k_recipes)
        if (Fits(row.left, k_left) && Fits(row.middle, k_middle) && Fits(row.right, k_right)) found = row.recipe;
    return found;
}

bool Improvable(int n) { return Filled(n) && WearsDown(g_objects[static_cast<size_t>(n)].item_class); }

int32_t EnchantRecipe() {
    int32_t found = recipe_none;
    if (!Improvable(k_left) || !Filled(k_right)) return found;
    for (const EnchantTest& test : k_enchant_tests)
        if (Ingredient(k_right) == test.material || Ingredient(k_right) == test.twin) found = test.recipe;
    return found;
}

int32_t SaleRecipe() {
    const bool all_filled = Ingredient(k_left) != 0 && Ingredient(k_middle) != 0 && Ingredient(k_right) != 0;
    return ObjectAbove(0) == k_hermit_tent && all_filled ? recipe_sell : recipe_none;
}

int32_t ImproveRecipe() {
    if (ObjectAbove(0) == k_hermit_tent || !Improvable(k_left) || Ingredient(k_right) != 0) return recipe_none;
    for (int32_t material : k_improvers)
        if (Ingredient(k_middle) == material) return recipe_improve;
    return recipe_none;
}

// A later test that matches replaces an earlier match.
void Match(int32_t recipe) {
    if (recipe == recipe_none) return;
    RegCraftReady() = 1;
    RegCraftRecipe() = recipe;
}
int32_t Later(int32_t later, int32_t earlier) { return later != recipe_none ? later : earlier; }

}  // namespace

void DetectEnchantRecipe() { Match(EnchantRecipe()); }

void MatchWorkbenchRecipe() {
    RegCraftReady() = 0;
    RegCraftRecipe() = recipe_none;
    FillFromStations();
    Match(TableRecipe());
    for (int n = k_left; n <= k_right; ++n)
        if (!Filled(n)) g_objects[static_cast<size_t>(n)].type_id = 0;
    if (g_objects[k_middle].type_id == k_star) DetectEnchantRecipe();
    Match(SaleRecipe());
    Match(ImproveRecipe());
}

int32_t CurrentWorkbenchRecipe() {
    int32_t recipe = TableRecipe();
    if (Ingredient(k_middle) == k_star) recipe = Later(EnchantRecipe(), recipe);
    recipe = Later(SaleRecipe(), recipe);
    return Later(ImproveRecipe(), recipe);
}
