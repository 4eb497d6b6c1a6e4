/*
 * Tests that the starting-item builder fills object records 10 to 19 with the ten bag items: names
 * in the chosen language, stats and consumable effects. It also tests that start-up puts those
 * items in bag slots and the new-game snapshot. The fixture saves the global language and
 * type-name table before each test and restores them afterwards, because Build changes both. Build
 * fills the type-name table before the items, and each item's name matches the type-name entry for
 * its type id. Random draws are queued in advance, so the drawn effect values and the ranges the
 * builder asked for can both be checked.
 */
#include "shell/starting_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "shell/program.h"
#include "shell/type_names.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Keeps the language and the names of the run as they were, whatever a test builds.
class StartingItemsTest : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        // The copies are taken after the base setup, so TearDown restores exactly the state the
        // test began with.
        saved_lang_ = g_lang;
        saved_names_ = g_type_names;
    }
    void TearDown() override {
        g_lang = saved_lang_;
        g_type_names = saved_names_;
    }
    static void Build(int8_t lang) {
        g_lang = lang;
        BuildTypeNames();
        BuildStartingItems();
    }

private:
    int8_t saved_lang_ = lang_english;
    // Sized like g_type_names, with 901 entries for ids 0 to 900, so the whole table can be copied
    // back in one assignment.
    std::array<std::string, 901> saved_names_;
};

TEST_F(StartingItemsTest, TenBagRecordsWithTheirTypesAndValues) {
    // The queued values come back in call order. 12 and 23 become the sliced vegetables' food
    // amount and turns, and 40 becomes the smoothie's life amount.
    script::queue_random({12, 23, 40});
    Build(lang_english);

    // record, type, name, class, place, condition, weight
    const struct {
        int record;
        int32_t type_id;
        const char* name;
        int32_t item_class;
        uint16_t equip_slot;
        int32_t condition, weight;
    } rows[] = {
        {10, 527, "Starter unique cool sword", class_weapon, slot_right_hand, 500, 500},
        {11, 517, "Stone axe-pickaxe.", class_tool, slot_right_hand, 800, 400},
        {12, 538, "Torch.", class_consumable, slot_right_hand, 1, 50},
        {13, 616, "Sliced vegetables", class_consumable, slot_right_hand, 1, 50},
        {14, 549, "Fabric helmet.", class_armour, slot_head, 100, 300},
        {15, 550, "Fabric armor.", class_armour, slot_body, 100, 100},
        {16, 551, "Fabric leggings.", class_armour, slot_legs, 100, 30},
        {17, 552, "Fabric boots.", class_armour, slot_feet, 100, 30},
        {18, 629, "Healing bandage.", class_consumable, slot_right_hand, 1, 20},
        {19, 617, "Banana smoothie.", class_consumable, slot_right_hand, 100, 50},
    };
    for (const auto& r : rows) {
        const GameObject& o = g_objects[static_cast<size_t>(r.record)];
        SCOPED_TRACE(r.record);
        EXPECT_EQ(o.name, r.name);
        // Each record's own index equals its position in g_objects, and the record is marked in
        // use as an item.
        EXPECT_EQ(std::tie(o.index, o.in_use, o.kind), std::make_tuple(r.record, uint8_t{1}, uint8_t{kind_item}));
        EXPECT_EQ(std::tie(o.type_id, o.item_class, o.equip_slot, o.life, o.weight),
                  std::tie(r.type_id, r.item_class, r.equip_slot, r.condition, r.weight));
        // Fields that items do not use stay zero, including the x and y position.
        EXPECT_EQ(std::tie(o.next_level_exp, o.max_food, o.wisdom, o.spare1, o.spare2, o.event_id, o.x, o.y,
                           o.turn_state),
                  std::make_tuple(0, 0, 0, 0, 0, 0, 0, 0, 0));
    }

    // The sword's damage and bonuses; the boots' actions.
    const GameObject& sword = g_objects[10];
    // Weapons and armour keep their bonuses in the creature stat fields: the sword deals 0 to 4
    // damage and adds strength 2, agility 1 and luck 3.
    EXPECT_EQ(std::tie(sword.min_damage, sword.max_damage, sword.strength, sword.agility, sword.luck, sword.max_life),
              std::make_tuple(0, 4, 2, 1, 3, 0));
    const GameObject& helmet = g_objects[14];
    EXPECT_EQ(std::tie(helmet.min_defence, helmet.max_defence, helmet.agility, helmet.luck, helmet.vision),
              std::make_tuple(0, 2, 1, 1, 1));
    // The boots keep their bonus in the actions field.
    EXPECT_EQ(g_objects[17].actions, 2);

    // Consumables: effect kind, amount and turns; the drawn ones in draw order.
    const struct {
        int record;
        int32_t kind, amount, turns;
    } effects[] = {{12, effect_vision, 5, 30}, {13, effect_food, 12, 23}, {18, effect_life, 1, 80}, {19, effect_life, 40, 1}};
    for (const auto& e : effects) {
        const GameObject& o = g_objects[static_cast<size_t>(e.record)];
        // Consumables reuse max_life for the effect kind, min_defence for the amount and
        // max_defence for the turns. So the torch reads effect_vision, 5, 30.
        EXPECT_EQ(std::tie(o.max_life, o.min_defence, o.max_defence), std::tie(e.kind, e.amount, e.turns)) << e.record;
        EXPECT_EQ(std::tie(o.min_damage, o.max_damage, o.strength, o.agility, o.luck, o.vision, o.actions),
                  std::make_tuple(0, 0, 0, 0, 0, 0, 0))
            << e.record;
    }
    ASSERT_EQ(script::random_calls().size(), 3u);
    // Each range must hold the value it produced: 12 lies in 10 to 15, 23 in 20 to 25, and 40 in
    // 30 to 45.
    const std::tuple<int64_t, int64_t> ranges[] = {{10, 15}, {20, 25}, {30, 45}};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::tie(script::random_calls()[i].low, script::random_calls()[i].high), ranges[i]) << i;
    EXPECT_FALSE(script::random_misused());
}

TEST_F(StartingItemsTest, UkrainianNames) {
    Build(lang_ukrainian);
    EXPECT_EQ(g_objects[10].name, "Стартовий унікальний крутий меч");
    EXPECT_EQ(g_objects[12].name, "Смолоскип.");
}

// Start-up puts them in the bag, leaves the equipment empty and keeps them in the new-game snapshot.
TEST(StartingItems, StartUpFillsTheBagAndTheSnapshot) {
    test::GameDir dir;
    dir.write_lines("map/default.map", test::MapLines(39, 29, 2, 31));
    script::reset();
    script::set_command_line({});
    // One empty frame lets start-up run into the game. RunProgram then stops by throwing
    // ScriptInputEnd when the scripted input runs out.
    script::push_frames(1, ScriptFrame{});
    try {
        RunProgram();
    } catch (const ScriptInputEnd&) {
    }
    // Slots 1 to 9 are equipment and stay empty, with no record in use behind them.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(g_slots[n].item, 0) << n;
        EXPECT_EQ(g_objects[n].in_use, 0) << n;
    }
    for (int n = 10; n <= 19; ++n) {
        EXPECT_EQ(g_slots[n].item, n) << n;
        EXPECT_EQ(g_objects[n].kind, kind_item) << n;
    }
    EXPECT_EQ(g_objects[10].name, "Starter unique cool sword");

    // Record 10's name line in the snapshot: 3 lines, the 40 x 30 map's five layers, then 28 per record.
    std::ifstream in(dir.path() / "save" / "new.sav", std::ios::binary);
    std::string line;
    // For this map, that is 3 + 6000 + 280 = 6283, counted from zero.
    const size_t name_line = 3 + 5 * 40 * 30 + 10 * 28;
    for (size_t i = 0; i <= name_line && std::getline(in, line); ++i) {
    }
    // The snapshot's lines end in a carriage return, which getline keeps before the newline.
    EXPECT_EQ(line, "Starter unique cool sword\r");
}

}  // namespace
