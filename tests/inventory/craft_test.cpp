// The recipe matcher's stations, enchantments, sale and improvement, and what carrying out a recipe does.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "inventory/workbench.h"
#include "screens/text.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Type ids of the structures the tests place above the hero. In these tests the tent turns three
// filled slots into a sale, the star station feeds only the middle slot, and each other station
// drops its one ingredient into whichever workbench slot its cell feeds.
constexpr int64_t k_tent = 30, k_torch_station = 24, k_rope_station = 31, k_green_station = 25,
                  k_blue_station = 26, k_red_station = 27, k_star_station = 29;

using test::ItemRecord;

// Each case starts from a fresh game with the hero at (20, 10), so the row the matcher reads is y
// = 9 and only the cells x = 19, 20 and 21 of that row can hold a station. Table-driven tests call
// SetUp again themselves between rows.
class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame();
        g_objects[k_hero].x = 20;
        g_objects[k_hero].y = 10;
        // Rewinding matters because loops call SetUp once per row; without it every row would take
        // structure records further past k_map_objects_first.
        next_record_ = k_map_objects_first;
    }
    // Records and slots share numbers here: slot n is filled when its item is n and empty when it
    // is 0, which is all Filled checks. Writing only the record leaves an empty slot with a stale
    // record, which several tests build on purpose.
    void Put(int n, const GameObject& o) {
        g_objects[static_cast<size_t>(n)] = o;
        g_slots[static_cast<size_t>(n)].item = n;
    }
    void PutMaterial(int n, int32_t type_id) { Put(n, ItemRecord(n, type_id, class_material)); }
    // A structure of this type in the cell dx beside the one above the hero.
    void Above(int64_t dx, int64_t type_id) {
        // The cell is one row above the hero and dx to the side: with the hero at (20, 10), dx =
        // -1 gives (19, 9).
        const int64_t x = g_objects[k_hero].x + dx, y = g_objects[k_hero].y - 1;
        // Each call takes the next structure record, so two stations placed in one case never
        // share a record; placing twice in the same cell leaves the later record in the map.
        GameObject& o = g_objects[static_cast<size_t>(next_record_)];
        // Resetting first keeps fields from a record reused after SetUp out of the new structure.
        o = GameObject{};
        o.in_use = 1;
        o.kind = kind_structure;
        o.type_id = static_cast<int32_t>(type_id);
        MapAt(x, y).object = next_record_++;
    }
    // Runs the matcher and reports its recipe only when it set the ready flag, so a test gets 0
    // for no match even if the recipe register still held a value.
    int32_t Matched() {
        MatchWorkbenchRecipe();
        return RegCraftReady() == 1 ? RegCraftRecipe() : 0;
    }
    // The hero's experience is kept in max_defence, which is where the sale and craft assertions
    // read it.
    int32_t Experience() const { return g_objects[k_hero].max_defence; }
    bool Filled(int n) const { return g_slots[static_cast<size_t>(n)].item != 0; }
    // Raises every crafting skill so the improvement and enchantment tests can show that the
    // skills leave an existing item alone.
    void LearnEveryCraftingSkill() {
        g_world_vars[wv_sharpen_level] = 2;
        g_world_vars[wv_clothing_level] = 2;
        g_world_vars[wv_science_bonus] = 50;
        g_world_vars[wv_lightweight_bonus] = 20;
    }
    // Writes the recipe register and applies it directly, skipping the matcher and the ready flag,
    // so a recipe can be carried out whatever lies on the workbench.
    void Craft(int32_t recipe) {
        RegCraftRecipe() = recipe;
        ApplyCraftRecipe();
    }

private:
    // Next free map-object record for Above; SetUp rewinds it.
    int64_t next_record_ = k_map_objects_first;
};

// ---- the matcher

TEST_F(WorkbenchTest, NothingOnTheWorkbenchMatchesNothing) {
    // Both registers start stale at 1 so the test shows that a failed match clears them rather
    // than leaving them.
    RegCraftReady() = 1;
    RegCraftRecipe() = 1;
    EXPECT_EQ(Matched(), 0);
    EXPECT_EQ(RegCraftRecipe(), 0);
    EXPECT_EQ(RegCraftReady(), 0);
}

// Five stations in each of three cells makes fifteen cases. The feeds table says which slot each
// cell fills, and the sides cross over: the cell left of the one above the hero (dx = -1) feeds
// the right slot 37, the cell to its right feeds the left slot 35, and the cell straight above
// feeds the middle 36.
TEST_F(WorkbenchTest, EachStationFillsTheSlotItsCellFeeds) {
    const struct {
        int64_t station;
        int32_t ingredient;
    } stations[] = {{k_torch_station, 538}, {k_rope_station, 569}, {k_green_station, 565},
                    {k_blue_station, 566},  {k_red_station, 567}};
    const struct {
        int64_t dx;
        int slot;
    } feeds[] = {{0, 36}, {-1, 37}, {1, 35}};
    for (const auto& s : stations)
        for (const auto& f : feeds) {
            SCOPED_TRACE(testing::Message() << s.station << " at " << f.dx);
            SetUp();
            Above(f.dx, s.station);
            Matched();
            // Exactly one slot may be filled, and it must hold that station's ingredient; the
            // other two stay empty with type 0.
            for (int n = 35; n <= 37; ++n) {
                EXPECT_EQ(Filled(n), n == f.slot) << n;
                EXPECT_EQ(g_objects[static_cast<size_t>(n)].type_id, n == f.slot ? s.ingredient : 0) << n;
            }
        }
}

// The torch station fills the empty middle with 538, and in the same call 568, 538 and 572 match
// recipe 576. Feeding therefore happens before the recipe lookup.
TEST_F(WorkbenchTest, AStationIngredientTakesPartInTheSameFrame) {
    PutMaterial(35, 568);
    PutMaterial(37, 572);
    Above(0, k_torch_station);
    EXPECT_EQ(Matched(), 576);
    // A filled slot keeps what it holds: no second ingredient lands on it.
    g_objects[36].type_id = 578;
    // With 578 in the middle and the same neighbours nothing matches, and the type check shows the
    // station did not put 538 back.
    EXPECT_EQ(Matched(), 0);
    EXPECT_EQ(g_objects[36].type_id, 578);
}

TEST_F(WorkbenchTest, AStationIngredientCarriesNothingButItsType) {
    // What an earlier item left in an emptied slot's record must not come back with the ingredient.
    g_objects[37] = ItemRecord(37, 600, class_weapon, 900);
    g_objects[37].strength = 5;
    // The rope station at dx = -1 feeds slot 37, whose record still holds a weapon with life 900
    // and strength 5. The assertions require type 569 with every other field cleared.
    Above(-1, k_rope_station);
    Matched();
    EXPECT_EQ(g_slots[37].item, 37);
    EXPECT_EQ(g_objects[37].type_id, 569);
    EXPECT_EQ(g_objects[37].item_class, 0);
    EXPECT_EQ(g_objects[37].life, 0);
    EXPECT_EQ(g_objects[37].strength, 0);
    EXPECT_TRUE(g_objects[37].name.empty());
}

// Unlike the other stations, a star beside the cell above (dx = -1 or 1) feeds nothing; only a
// star at dx = 0 puts 661 in the middle.
TEST_F(WorkbenchTest, TheStarStationFeedsOnlyTheMiddleFromDirectlyAbove) {
    Above(-1, k_star_station);
    Above(1, k_star_station);
    Matched();
    EXPECT_FALSE(Filled(35) || Filled(36) || Filled(37));
    Above(0, k_star_station);
    // With the star now above, a weapon on the left and 581 on the right complete the strength
    // enchantment in one matcher call, even though the middle has only just been filled.
    Put(35, ItemRecord(35, 600, class_weapon));
    PutMaterial(37, 581);
    EXPECT_EQ(Matched(), recipe_enchant_strength);
    EXPECT_EQ(g_objects[36].type_id, 661);
}

// Each row gives the left item's class, the middle type, the right material and the expected
// recipe. Enchanting takes a weapon, tool or armour on the left; consumables, materials and
// accessories do not count, and neither does a weapon whose slot was emptied.
TEST_F(WorkbenchTest, EnchantmentNeedsAWeaponToolOrArmourTheStarAndAListedMaterial) {
    constexpr int32_t k_emptied = -1;  // the left slot is empty, but its record still holds a weapon
    const struct {
        int32_t item_class, middle, material, recipe;
    } cases[] = {
        {class_weapon, 661, 581, recipe_enchant_strength}, {class_tool, 661, 605, recipe_enchant_strength},
        {class_armour, 661, 666, recipe_enchant_strength}, {class_weapon, 661, 667, recipe_enchant_strength},
        {class_weapon, 661, 582, recipe_enchant_agility},  {class_weapon, 661, 606, recipe_enchant_agility},
        {class_weapon, 661, 583, recipe_enchant_vision},   {class_weapon, 661, 607, recipe_enchant_vision},
        {class_weapon, 661, 632, recipe_enchant_action},   {class_weapon, 661, 568, 0},
        {class_consumable, 661, 581, 0},                   {class_material, 661, 581, 0},
        {class_accessory, 661, 583, 0},                    {k_emptied, 661, 581, 0},
        // Without the star in the middle the enchantment tests do not run.
        {class_weapon, 600, 581, 0},                       {class_weapon, 569, 581, 0},
        {class_weapon, 682, 581, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item_class << ", " << c.middle << " with " << c.material);
        SetUp();
        // For the emptied row a weapon record is still written and then its slot is cleared, so
        // the matcher must go by the slot and not by the record.
        Put(35, ItemRecord(35, 600, c.item_class == k_emptied ? class_weapon : c.item_class));
        if (c.item_class == k_emptied) g_slots[35].item = 0;
        // Middle type 600 is given the weapon class, so that row puts a real item, not a material,
        // where the star belongs.
        Put(36, ItemRecord(36, c.middle, c.middle == 600 ? class_weapon : class_material));
        PutMaterial(37, c.material);
        EXPECT_EQ(Matched(), c.recipe);
    }
}

// Sweeps types 560 to 700, 141 cases, with a weapon on the left and the star in the middle. Only
// the nine map keys may enchant, each to its own recipe; every other type, the star 661 included,
// must match nothing.
TEST_F(WorkbenchTest, OnlyTheListedMaterialsEnchant) {
    const std::map<int32_t, int32_t> enchanting = {
        {581, recipe_enchant_strength}, {605, recipe_enchant_strength}, {666, recipe_enchant_strength},
        {667, recipe_enchant_strength}, {582, recipe_enchant_agility},  {606, recipe_enchant_agility},
        {583, recipe_enchant_vision},   {607, recipe_enchant_vision},   {632, recipe_enchant_action},
    };
    for (int32_t material = 560; material <= 700; ++material) {
        SCOPED_TRACE(material);
        SetUp();
        Put(35, ItemRecord(35, 600, class_weapon));
        PutMaterial(36, 661);
        PutMaterial(37, material);
        const auto found = enchanting.find(material);
        EXPECT_EQ(Matched(), found == enchanting.end() ? 0 : found->second);
    }
}

// Three 570s match 830 on their own. With the tent directly above, the same slots match the sale
// instead, so the tent takes precedence over the ordinary recipe.
TEST_F(WorkbenchTest, TheTentAboveTurnsThreeFilledSlotsIntoASale) {
    for (int n = 35; n <= 37; ++n) PutMaterial(n, 570);
    EXPECT_EQ(Matched(), 830);
    Above(0, k_tent);
    EXPECT_EQ(Matched(), recipe_sell);
    // Two items are no sale, and the tent beside the cell above is no tent above.
    g_slots[37].item = 0;
    // With only two filled slots under the tent, neither the sale nor 830 matches.
    EXPECT_EQ(Matched(), 0);
    SetUp();
    for (int n = 35; n <= 37; ++n) PutMaterial(n, 570);
    // A tent at dx = 1 is ignored, so 830 comes back.
    Above(1, k_tent);
    EXPECT_EQ(Matched(), 830);
}

// Improvement takes a weapon, tool or armour on the left, one of 682, 686, 687 or 688 in the
// middle, an empty right slot and no tent above. Each failing row breaks exactly one of these
// conditions.
TEST_F(WorkbenchTest, ImprovementNeedsTheItemTheMaterialAndAnEmptyRightSlotAwayFromTheTent) {
    const struct {
        const char* what;
        int32_t item_class;
        int32_t material;
        bool right_filled, tent;
        bool improves;
        // Defaults to false so most rows can leave it out of their initializer.
        bool left_emptied = false;
    } cases[] = {
        {"soul on a weapon", class_weapon, 682, false, false, true},
        {"spider tape on a tool", class_tool, 686, false, false, true},
        {"fabric tape on armour", class_armour, 687, false, false, true},
        {"snake tape on a weapon", class_weapon, 688, false, false, true},
        {"something in the right slot", class_weapon, 682, true, false, false},
        {"the tent above", class_weapon, 682, false, true, false},
        {"an accessory", class_accessory, 682, false, false, false},
        {"no improving material", class_weapon, 661, false, false, false},
        {"armour left in an emptied slot's record", class_armour, 682, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Put(35, ItemRecord(35, 600, c.item_class));
        if (c.left_emptied) g_slots[35].item = 0;
        PutMaterial(36, c.material);
        if (c.right_filled) PutMaterial(37, 571);
        if (c.tent) Above(0, k_tent);
        EXPECT_EQ(Matched() == recipe_improve, c.improves);
    }
    // With no item at all on the left, an improving material on its own matches nothing.
    SetUp();
    PutMaterial(36, 682);
    EXPECT_EQ(Matched(), 0);  // nothing to improve
}

// An empty slot's stale record keeps its class, life and in_use; the matcher zeroes only its
// type_id, and each of the three slots is checked for this.
TEST_F(WorkbenchTest, EmptySlotsLoseTheirTypeAndNothingElse) {
    for (int n = 35; n <= 37; ++n) {
        SCOPED_TRACE(n);
        SetUp();
        g_objects[static_cast<size_t>(n)] = ItemRecord(n, 600, class_weapon, 77);  // left behind, slot empty
        Matched();
        const GameObject& o = g_objects[static_cast<size_t>(n)];
        EXPECT_FALSE(Filled(n));
        EXPECT_EQ(o.type_id, 0);
        EXPECT_EQ(o.item_class, class_weapon);
        EXPECT_EQ(o.life, 77);
        EXPECT_EQ(o.in_use, 1);
    }
    SetUp();
    // The stale 661 sits in an empty middle, so even with a weapon and 581 beside it, it must not
    // count as the star; the matcher clears it to 0 as well.
    g_objects[36].type_id = 661;  // a stale star in an empty slot
    Put(35, ItemRecord(35, 600, class_weapon));
    PutMaterial(37, 581);
    EXPECT_EQ(Matched(), 0);
    EXPECT_EQ(g_objects[36].type_id, 0);
}

// Each row puts a torch station where an unclamped flat index would land. From hero (0, 5), the
// left neighbour of (0, 4) would fall at the end of row 3; from (49, 5), the right neighbour of
// (49, 4) would fall at the start of row 5. On the top row there is no row above, and a station at
// (0, 0) must not be read in its place.
TEST_F(WorkbenchTest, TheRowAboveTheHeroEndsAtTheMapEdge) {
    // Read as one flat grid, a neighbour past a side would be a cell at the other side of the map.
    const struct {
        int32_t hero_x, hero_y;
        int64_t station_x, station_y;
    } cases[] = {{0, 5, 49, 3}, {49, 5, 0, 5}, {0, 0, 0, 0}, {49, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero_x << ", " << c.hero_y);
        SetUp();
        g_objects[k_hero].x = c.hero_x;
        g_objects[k_hero].y = c.hero_y;
        // The record is placed by hand because Above would compute the cell from the hero's
        // position instead of using the chosen edge cell.
        g_objects[k_map_objects_first].type_id = static_cast<int32_t>(k_torch_station);
        MapAt(c.station_x, c.station_y).object = k_map_objects_first;
        MatchWorkbenchRecipe();
        EXPECT_FALSE(Filled(35) || Filled(36) || Filled(37));
    }
}

// CurrentWorkbenchRecipe only reads. It ignores the stale 538 in the empty middle, fills no slot,
// and leaves the ready flag and the recipe register as they were, which MatchWorkbenchRecipe does
// not.
TEST_F(WorkbenchTest, TheCurrentRecipeIsFoundWithoutWritingAnything) {
    PutMaterial(35, 568);
    PutMaterial(37, 572);
    Above(0, k_torch_station);
    g_objects[36].type_id = 538;  // a stale type in the empty middle slot
    RegCraftReady() = 1;
    RegCraftRecipe() = 576;
    EXPECT_EQ(CurrentWorkbenchRecipe(), 0);  // the station has not filled the slot yet
    EXPECT_EQ(g_slots[36].item, 0);
    EXPECT_EQ(g_objects[36].type_id, 538);
    EXPECT_EQ(RegCraftReady(), 1);
    EXPECT_EQ(RegCraftRecipe(), 576);
    // Only after the matcher has fed the middle slot from the station does the same check report
    // 576.
    MatchWorkbenchRecipe();
    EXPECT_EQ(CurrentWorkbenchRecipe(), 576);
    Above(0, k_tent);  // the cell above now holds the tent
    // All three slots are filled, so the read-only check now reports the sale without any matcher
    // call.
    EXPECT_EQ(CurrentWorkbenchRecipe(), recipe_sell);
}

// ---- carrying out

TEST_F(WorkbenchTest, TheSaleAddsTheItemsValuesAndEmptiesTheWorkbench) {
    // Runs once per language; the amounts are the same and only the log line differs.
    for (int8_t lang : {lang_english, lang_ukrainian}) {
        SetUp();
        g_lang = lang;
        Put(35, ItemRecord(35, 600, class_weapon, 155));
        Put(36, ItemRecord(36, 601, class_material, 100));
        Put(37, ItemRecord(37, 835, class_material, 5000));
        g_objects[35].weight = 250;
        g_objects[36].weight = 30;
        g_objects[37].weight = 30;
        const int32_t exp = Experience();
        Craft(recipe_sell);
        // The three items yield 117, 10 and 500, as the log line itemises, for 527 in all.
        EXPECT_EQ(Experience(), exp + 527);
        // The whole line, markup included, must be logged exactly once.
        EXPECT_EQ(test::CountLogLines(lang == lang_english
                                          ? "{3For selling items, you received: {117 + 10 + 500 = 527 {3experience points."
                                          : "{3За збут речей ви отримали: {117 + 10 + 500 = 527 {3досвіду."),
                  1);
        // A sale frees every record as well as emptying the slots.
        for (int n = 35; n <= 37; ++n) {
            EXPECT_FALSE(Filled(n));
            EXPECT_EQ(g_objects[static_cast<size_t>(n)].in_use, 0);
        }
    }
    // Every stat counts, and the divisions cut toward zero.
    SetUp();
    // Three armour records with life 19: the first adds its four stats, the second a weight of
    // 199, and the third a negative life.
    for (int n = 35; n <= 37; ++n) Put(n, ItemRecord(n, 600, class_armour, 19));
    g_objects[35].strength = 1;
    g_objects[35].agility = 2;
    g_objects[35].luck = 3;
    g_objects[35].wisdom = 4;
    g_objects[36].weight = 199;
    g_objects[37].life = -19;
    const int32_t exp = Experience();
    Craft(recipe_sell);
    // The expected gain is written item by item in slot order. The third term is negative, which
    // is the case where cutting toward zero matters.
    EXPECT_EQ(Experience(), exp + (1 + 10) + (1 + 1) + (-1));
}

// The material sets the factor, as the log lines show: 682 adds 50%, 686 40%, 687 30% and 688 20%.
// Halves go to the even neighbour: 101 × 1.5 = 151.5 gives 152, 103 × 1.5 = 154.5 gives 154, and
// 15 × 1.3 = 19.5 gives 20. The result is capped at 2000: 1500 × 1.5 = 2250 gives 2000, and 2500
// is brought down to 2000 too.
TEST_F(WorkbenchTest, ImprovementScalesTheConditionHalvesToEvenUpTo2000) {
    const struct {
        int32_t material, before, after;
        const char* line;
    } cases[] = {
        {682, 101, 152, "{3The strength of the soul tightened and improved the structure of your item by {250%"},
        {682, 103, 154, nullptr},
        {682, 1500, 2000, nullptr},
        {682, 1331, 1996, nullptr},  // 1996.5 rounds down to the even 1996
        {682, 2500, 2000, nullptr},  // above the cap already
        {686, 100, 140, "{3The insulation tape tightened and improved the structure of your item by {240%"},
        {687, 15, 20, "{3The insulation tape tightened and improved the structure of your item by {230%"},
        {687, 5, 6, nullptr},  // 6.5 rounds down to the even 6
        {688, 100, 120, "{3The insulation tape tightened and improved the structure of your item by {220%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.material << " on " << c.before);
        SetUp();
        // In these tests a craft's experience is one more than wv_exp_bonus: 4 gives the 5 checked
        // below, and 2 gives 3 in the enchantment test.
        g_world_vars[wv_exp_bonus] = 4;
        // Every skill is raised to show that none of them changes an item that is only improved.
        LearnEveryCraftingSkill();
        GameObject sword = ItemRecord(35, 600, class_weapon, c.before);
        sword.max_damage = 7;
        sword.weight = 120;
        Put(35, sword);
        PutMaterial(36, c.material);
        const int32_t exp = Experience();
        Craft(recipe_improve);
        EXPECT_EQ(g_objects[35].life, c.after);
        EXPECT_EQ(g_objects[35].type_id, 600);
        EXPECT_EQ(g_objects[35].max_damage, 7);  // the crafting skills improve only what is made
        EXPECT_EQ(g_objects[35].weight, 120);
        EXPECT_TRUE(Filled(35));
        // The material is used up and its record freed, the right slot stays empty, and the item
        // stays in the left slot.
        EXPECT_FALSE(Filled(36));
        EXPECT_EQ(g_objects[36].in_use, 0);
        EXPECT_FALSE(Filled(37));
        EXPECT_EQ(Experience(), exp + 5);
        if (c.line != nullptr) {
            EXPECT_EQ(test::CountLogLines(c.line), 1);
        }
    }
    // The Ukrainian message for 686 is checked once, outside the table.
    SetUp();
    g_lang = lang_ukrainian;
    Put(35, ItemRecord(35, 600, class_weapon));
    PutMaterial(36, 686);
    Craft(recipe_improve);
    EXPECT_EQ(test::CountLogLines("{3Ізоляційна стрічка скріпила та поліпшила структуру вашої речі на {240%"), 1);
}

// Each row names the recipe, the right-hand material, the stat it writes, and the value and
// condition expected. 605, 667 and 606 raise the condition from 100 to 170, the rest to 150. Every
// row runs in both languages.
TEST_F(WorkbenchTest, EnchantmentSetsOneValueAndLeavesTheItemAloneInTheMiddle) {
    const struct {
        int32_t recipe, material;
        // A pointer to member lets one assertion read whichever stat the row's recipe writes.
        int32_t GameObject::*field;
        int32_t value, condition_after;  // from 100
        const char *english, *ukrainian;
    } cases[] = {
        {recipe_enchant_strength, 581, &GameObject::strength, 2, 150,
         "{1<<< Your item is enchanted with {22{1 point of strength.", "{1<<< Ваша річ зачарована на {22{1 сили"},
        {recipe_enchant_strength, 605, &GameObject::strength, 3, 170,
         "{1<<< Your item is enchanted with {23{1 point of strength.", "{1<<< Ваша річ зачарована на {23{1 сили"},
        {recipe_enchant_strength, 666, &GameObject::strength, 4, 150,
         "{1<<< Your item is enchanted with {24{1 point of strength.", "{1<<< Ваша річ зачарована на {24{1 сили"},
        {recipe_enchant_strength, 667, &GameObject::strength, 5, 170,
         "{1<<< Your item is enchanted with {25{1 point of strength.", "{1<<< Ваша річ зачарована на {25{1 сили"},
        {recipe_enchant_agility, 582, &GameObject::agility, 2, 150,
         "{1<<< Your item is enchanted with {22{1  point of agility.", "{1<<< Ваша річ зачарована на {22{1 спритності"},
        {recipe_enchant_agility, 606, &GameObject::agility, 3, 170,
         "{1<<< Your item is enchanted with {23{1  point of agility.", "{1<<< Ваша річ зачарована на {23{1 спритності"},
        {recipe_enchant_vision, 583, &GameObject::vision, 1, 150,
         "{1<<< Your item is enchanted with extended vision range {21", "{1<<< Ваша річ зачарована на дальність зору {21"},
        {recipe_enchant_vision, 607, &GameObject::vision, 2, 150,
         "{1<<< Your item is enchanted with extended vision range {22", "{1<<< Ваша річ зачарована на дальність зору {22"},
        {recipe_enchant_action, 632, &GameObject::actions, 1, 150, "{1<<< Your item is enchanted with {21{1 action.",
         "{1<<< Ваша річ зачарована на {21{1 дії"},
    };
    for (const auto& c : cases)
        for (int8_t lang : {lang_english, lang_ukrainian}) {
            SCOPED_TRACE(testing::Message() << c.recipe << " with " << c.material << " lang " << int(lang));
            SetUp();
            g_lang = lang;
            g_world_vars[wv_exp_bonus] = 2;
            LearnEveryCraftingSkill();
            GameObject sword = ItemRecord(35, 600, class_weapon);
            sword.max_damage = 7;
            sword.weight = 120;
            // All four stats start at 6, so a recipe that replaces one of them leaves the other
            // three at 18 between them.
            sword.strength = 6;
            sword.agility = 6;
            sword.vision = 6;
            sword.actions = 6;
            Put(35, sword);
            PutMaterial(36, 661);
            PutMaterial(37, c.material);
            const int32_t exp = Experience();
            Craft(c.recipe);
            // The enchanted item ends up in the middle slot, in the record that held the star.
            const GameObject& item = g_objects[36];
            EXPECT_EQ(item.type_id, 600);
            EXPECT_EQ(item.*c.field, c.value);
            // The sum is 18 + value only if the chosen stat was set to the value rather than added
            // to, and no other stat moved.
            EXPECT_EQ(item.strength + item.agility + item.vision + item.actions, 18 + c.value);
            EXPECT_EQ(item.life, c.condition_after);
            EXPECT_EQ(item.max_damage, 7);
            EXPECT_EQ(item.weight, 120);
            // With wv_exp_bonus 2 the gain is 3.
            EXPECT_EQ(Experience(), exp + 3);
            EXPECT_TRUE(Filled(36));
            // Neither the item's copy nor the material stays behind in the emptied slots.
            for (int n : {35, 37}) {
                EXPECT_FALSE(Filled(n)) << n;
                EXPECT_EQ(g_objects[static_cast<size_t>(n)].in_use, 0) << n;
                EXPECT_EQ(g_objects[static_cast<size_t>(n)].type_id, 0) << n;
            }
            EXPECT_EQ(test::CountLogLines(lang == lang_english ? c.english : c.ukrainian), 1);
        }
}

TEST_F(WorkbenchTest, EnchantmentCapsTheConditionAfterTheFactor) {
    for (const auto& [before, after] : {std::pair{1176, 1999}, std::pair{1177, 2000}, std::pair{1100, 1870}, std::pair{3000, 2000}}) {
        SetUp();
        Put(35, ItemRecord(35, 600, class_armour, before));
        PutMaterial(36, 661);
        PutMaterial(37, 605);
        Craft(recipe_enchant_strength);
        EXPECT_EQ(g_objects[36].life, after) << before;
    }
}

// After the enchantment empties slots 35 and 37, the next match lets the torch at dx = -1 fill
// slot 37 with 538 and the rope station at dx = 1 fill slot 35 with 569. Neither record may carry
// the class, strength or life of the sword or the material, and the enchanted item in the middle
// keeps its strength of 2.
TEST_F(WorkbenchTest, AnEnchantmentUnderAStationFillsTheEmptiedSlotsWithBareIngredients) {
    Above(-1, k_torch_station);
    Above(1, k_rope_station);
    Put(35, ItemRecord(35, 600, class_weapon));
    PutMaterial(36, 661);
    PutMaterial(37, 581);
    Craft(recipe_enchant_strength);
    MatchWorkbenchRecipe();
    EXPECT_EQ(g_objects[35].type_id, 569);
    EXPECT_EQ(g_objects[37].type_id, 538);
    for (int n : {35, 37}) {
        EXPECT_EQ(g_objects[static_cast<size_t>(n)].item_class, 0) << n;
        EXPECT_EQ(g_objects[static_cast<size_t>(n)].strength, 0) << n;
        EXPECT_EQ(g_objects[static_cast<size_t>(n)].life, 0) << n;
    }
    EXPECT_EQ(g_objects[36].strength, 2);
}

// Each row sets the four skills, queues the random values the recipe will draw, and checks the
// product left in slot 35. Rows for one product differ only in a skill, so the change between them
// is that skill's effect. The wooden shield's defence is 1 to 3 without skills, 2 to 4 with
// clothing 1 and 2 to 5 with clothing 2; lightweight 20 takes its weight from 250 to 208; science
// 50 lifts the stone knife's drawn condition from 111 to 167.
TEST_F(WorkbenchTest, CraftingSkillsRaiseOnlyAProductThatIsAWeaponToolOrArmour) {
    const struct {
        const char* what;
        int32_t recipe;
        std::vector<int64_t> draws;
        int64_t sharpen, clothing, science, lightweight;
        int32_t min_damage, max_damage, condition, min_defence, max_defence, weight;
    } cases[] = {
        {"stone axe, sharpen 1", 517, {7, 300}, 1, 0, 0, 0, 0, 9, 300, 0, 0, 300},
        {"stone axe, sharpen 2", 517, {3, 250}, 2, 0, 0, 0, 0, 5, 250, 0, 0, 300},
        {"copper axe, sharpen 1", 601, {7, 350}, 1, 0, 0, 0, 2, 9, 350, 0, 0, 400},
        {"copper axe, sharpen 3 changes nothing", 601, {7, 350}, 3, 0, 0, 0, 1, 7, 350, 0, 0, 400},
        {"stone knife, science", 518, {2, 111}, 0, 0, 50, 0, 0, 2, 167, 0, 0, 200},
        {"wooden shield, clothing 1", 559, {150}, 0, 1, 0, 0, 0, 0, 150, 2, 4, 250},
        {"wooden shield, clothing 2", 559, {150}, 0, 2, 0, 0, 0, 0, 150, 2, 5, 250},
        {"fabric boots keep their 0 defence", 552, {100}, 0, 2, 0, 0, 0, 0, 100, 0, 2, 50},
        {"wooden shield, lightweight", 559, {150}, 0, 0, 0, 20, 0, 0, 150, 1, 3, 208},
        {"copper block, every skill", 610, {}, 2, 2, 50, 20, 0, 0, 900, 0, 0, 500},
        {"torch, every skill", 538, {20}, 2, 2, 50, 20, 0, 0, 100, 5, 20, 50},
        {"strength amulet, every skill", 584, {}, 2, 2, 50, 20, 0, 0, 1000, 0, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_world_vars[wv_sharpen_level] = c.sharpen;
        g_world_vars[wv_clothing_level] = c.clothing;
        g_world_vars[wv_science_bonus] = c.science;
        g_world_vars[wv_lightweight_bonus] = c.lightweight;
        // The values are returned to the recipe's random draws in the queued order; the copper
        // block and amulet rows queue none.
        script::queue_random(c.draws);
        Craft(c.recipe);
        const GameObject& p = g_objects[35];
        EXPECT_EQ(p.min_damage, c.min_damage);
        EXPECT_EQ(p.max_damage, c.max_damage);
        EXPECT_EQ(p.life, c.condition);
        EXPECT_EQ(p.min_defence, c.min_defence);
        EXPECT_EQ(p.max_defence, c.max_defence);
        EXPECT_EQ(p.weight, c.weight);
        EXPECT_FALSE(script::random_misused());
    }
}

// With wv_exp_bonus 3, recipes 830, 834, 842 and 846 take 4 away, the bonus plus one that a craft
// earns in these tests. The pouch 835 and the ordinary product 576 leave experience unchanged when
// applied directly.
TEST_F(WorkbenchTest, BundlesAndUnpackingGiveBackTheCraftsExperienceButThePouchDoesNot) {
    const struct {
        int32_t recipe, experience_change;
    } cases[] = {{830, -4}, {834, -4}, {835, 0}, {842, -4}, {846, -4}, {576, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        SetUp();
        g_world_vars[wv_exp_bonus] = 3;
        const int32_t exp = Experience();
        Craft(c.recipe);
        EXPECT_EQ(Experience(), exp + c.experience_change);
    }
}

// Recipe 518 is applied although its inputs do not lie on the workbench. The product replaces the
// weapon in the left slot, and the middle and right slots are emptied with their records freed.
TEST_F(WorkbenchTest, AProductUsesUpWhateverLayOnTheWorkbench) {
    Put(35, ItemRecord(35, 600, class_weapon));
    PutMaterial(36, 569);
    PutMaterial(37, 571);
    Craft(518);
    EXPECT_EQ(g_objects[35].type_id, 518);
    EXPECT_FALSE(Filled(36) || Filled(37));
    EXPECT_EQ(g_objects[36].in_use + g_objects[37].in_use, 0);
}

}  // namespace
