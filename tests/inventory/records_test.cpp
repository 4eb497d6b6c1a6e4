/*
 * Checks how the inventory code moves object records in the global g_objects and g_slots tables,
 * each test starting from a fresh game with an empty inventory. CopyObject and SwapObjects move
 * whole records, index field included. The pocket push and pop shift records and slot items
 * together along slots 50 to 82. SwapBagPages exchanges slots 10 to 34 with slots 100 to 124,
 * covering records, slot items and background kinds. Records are compared through Same, over the
 * fields Item fills.
 */
#include <gtest/gtest.h>

#include "inventory/records.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Builds a filled record whose name carries type_id, so records made with different type ids also
// differ by name.
GameObject Item(int32_t index, int32_t type_id) {
    GameObject o;
    o.name = "Thing " + std::to_string(type_id);
    o.index = index;
    o.in_use = 1;
    o.kind = kind_item;
    o.equip_slot = slot_head;
    o.min_damage = 1;
    o.type_id = type_id;
    o.life = 77;
    o.weight = 150;
    o.turn_state = 9;  // the last field, so a short copy shows
    return o;
}

// Compares only the fields Item sets, so here a record equals GameObject{} whenever those fields
// are all empty or zero.
bool Same(const GameObject& a, const GameObject& b) {
    return a.name == b.name && a.index == b.index && a.in_use == b.in_use && a.kind == b.kind &&
           a.equip_slot == b.equip_slot && a.min_damage == b.min_damage && a.type_id == b.type_id &&
           a.life == b.life && a.weight == b.weight && a.turn_state == b.turn_state;
}

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame();
        test::EmptyInventory();
    }
};

TEST_F(RecordsTest, CopyObjectCopiesEveryFieldAndEmptiesFromAnEmptyRecord) {
    g_objects[12] = Item(12, 600);
    // The destination comes first: record 12 is copied into 20, and slot 20 keeps item 0 because
    // only the record moves.
    CopyObject(20, 12);
    EXPECT_TRUE(Same(g_objects[20], Item(12, 600)));  // index travels unchanged
    EXPECT_TRUE(Same(g_objects[12], Item(12, 600)));
    EXPECT_EQ(g_slots[20].item, 0);

    // Copying a record onto itself leaves it as it was.
    CopyObject(20, 20);
    EXPECT_TRUE(Same(g_objects[20], Item(12, 600)));

    // Record 21 was never filled, so copying from it empties record 20.
    CopyObject(20, 21);
    EXPECT_TRUE(Same(g_objects[20], GameObject{}));
}

TEST_F(RecordsTest, SwapObjectsExchangesWholeRecordsThroughAFreeMapRecord) {
    g_objects[1] = Item(1, 600);
    g_objects[42] = Item(42, 601);
    g_objects[150] = Item(150, 700);  // in use: the temporary is the next free one
    // The two records trade contents, and their index fields go with them; record 151 must be
    // empty again afterwards.
    SwapObjects(1, 42);
    EXPECT_TRUE(Same(g_objects[1], Item(42, 601)));
    EXPECT_TRUE(Same(g_objects[42], Item(1, 600)));
    EXPECT_TRUE(Same(g_objects[150], Item(150, 700)));
    EXPECT_TRUE(Same(g_objects[151], GameObject{}));
}

TEST_F(RecordsTest, SwapObjectsWithNoFreeMapRecordUsesTheHeldRecord) {
    // With every map record marked in use there is no free temporary, so the swap goes through
    // record 0, which must end empty while record 150 stays in use.
    for (int64_t n = k_map_objects_first; n <= g_max_object; ++n) g_objects[static_cast<size_t>(n)].in_use = 1;
    g_objects[1] = Item(1, 600);
    g_objects[43] = Item(43, 601);
    SwapObjects(1, 43);
    EXPECT_TRUE(Same(g_objects[1], Item(43, 601)));
    EXPECT_TRUE(Same(g_objects[43], Item(1, 600)));
    EXPECT_TRUE(Same(g_objects[0], GameObject{}));
    EXPECT_EQ(g_objects[150].in_use, 1);
}

TEST_F(RecordsTest, PocketPushAndPopKeepTheStackInOrder) {
    g_objects[50] = Item(50, 600);
    g_slots[50].item = 50;
    // The push moves record 50 and its slot item up to 51, which leaves slot 50 and its record
    // empty for a new top.
    ShiftObjectQueue();
    EXPECT_TRUE(Same(g_objects[50], GameObject{}));
    EXPECT_EQ(g_slots[50].item, 0);
    EXPECT_TRUE(Same(g_objects[51], Item(50, 600)));
    EXPECT_EQ(g_slots[51].item, 50);

    g_objects[50] = Item(50, 601);
    g_slots[50].item = 50;
    ClearObject(50);  // the top was taken
    // With the top cleared, the pop moves record 51 and its slot item back down to 50 and empties
    // 51.
    PopPocketItem();
    EXPECT_TRUE(Same(g_objects[50], Item(50, 600)));
    EXPECT_EQ(g_slots[50].item, 50);
    EXPECT_TRUE(Same(g_objects[51], GameObject{}));
    EXPECT_EQ(g_slots[51].item, 0);
}

TEST_F(RecordsTest, PushOntoAFullPocketLosesTheBottomItem) {
    // Fills all 33 pocket slots, 50 to 82, with type ids 650 to 682.
    for (int n = 50; n <= 82; ++n) {
        g_objects[static_cast<size_t>(n)] = Item(50, 600 + n);
        g_slots[static_cast<size_t>(n)].item = 50;
    }
    // Every record moves up one, so type 682 at slot 82 is lost and, for example, type 681 moves
    // from 81 to 82.
    ShiftObjectQueue();
    EXPECT_EQ(g_slots[50].item, 0);
    for (int n = 51; n <= 82; ++n) EXPECT_EQ(g_objects[static_cast<size_t>(n)].type_id, 600 + n - 1) << n;
    // The pop moves 51 to 82 down by one: 50 gets 650 from 51, 81 gets 681 from 82, and slot 82
    // ends with item and kind both 0.
    PopPocketItem();
    EXPECT_EQ(g_objects[50].type_id, 650);
    EXPECT_EQ(g_objects[81].type_id, 681);
    EXPECT_TRUE(Same(g_objects[82], GameObject{}));
    EXPECT_EQ(g_slots[82].item, 0);
    EXPECT_EQ(g_slots[82].kind, 0);
}

TEST_F(RecordsTest, SwapBagPagesExchangesPagesAndTheirBackgrounds) {
    g_objects[10] = Item(10, 600);
    g_slots[10].item = 10;
    g_objects[124] = Item(34, 601);  // pairs with bag slot 34
    g_slots[124].item = 34;
    // Slot n pairs with slot n + 90, so 10 pairs with 100 and 34 with 124. Records and slot items
    // cross between the pair, and the background kinds 510 and 543 of the two ranges trade places.
    SwapBagPages();
    for (int n = 10; n <= 34; ++n) EXPECT_EQ(g_slots[static_cast<size_t>(n)].kind, 543) << n;
    for (int n = 100; n <= 124; ++n) EXPECT_EQ(g_slots[static_cast<size_t>(n)].kind, 510) << n;
    EXPECT_TRUE(Same(g_objects[34], Item(34, 601)));
    EXPECT_EQ(g_slots[34].item, 34);
    EXPECT_TRUE(Same(g_objects[100], Item(10, 600)));
    EXPECT_EQ(g_slots[100].item, 10);
    EXPECT_EQ(g_slots[10].item, 0);  // an empty slot stays empty on the other page
    EXPECT_TRUE(Same(g_objects[10], GameObject{}));

    // A second swap restores both pages and their kinds.
    SwapBagPages();
    for (int n = 10; n <= 34; ++n) EXPECT_EQ(g_slots[static_cast<size_t>(n)].kind, 510) << n;
    for (int n = 100; n <= 124; ++n) EXPECT_EQ(g_slots[static_cast<size_t>(n)].kind, 543) << n;
    EXPECT_TRUE(Same(g_objects[10], Item(10, 600)));
    EXPECT_TRUE(Same(g_objects[124], Item(34, 601)));
    EXPECT_EQ(g_slots[124].item, 34);
    EXPECT_EQ(g_slots[34].item, 0);
}

}  // namespace
