/*
 * Checks that ClearWorkbenchSlots empties slots 35 to 37 and nothing else, for four fill patterns
 * of those slots, each run on a fresh game.
 */
#include <gtest/gtest.h>

#include "inventory/workbench.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

GameObject Item(int n) {
    GameObject o;
    o.name = "Stick";
    o.index = n;
    o.in_use = 1;
    o.kind = kind_item;
    o.type_id = 600 + n;
    o.weight = 50;
    o.x = 3;
    return o;
}

bool Empty(const GameObject& o) {
    return o.name.empty() && o.index == 0 && o.in_use == 0 && o.kind == 0 && o.type_id == 0 && o.weight == 0 &&
           o.x == 0;
}

TEST(ClearWorkbenchSlots, EmptiesFilledSlotsOnly) {
    const struct {
        bool filled[3];  // slots 35, 36, 37
    } cases[] = {{{true, true, true}}, {{true, false, true}}, {{false, true, false}}, {{false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filled[0] << c.filled[1] << c.filled[2]);
        test::FreshGame();
        // Records next to the range, 34, 38, 39 and 41, are filled too, so any clearing outside 35
        // to 37 would show.
        for (int n : {34, 35, 36, 37, 38, 39, 41}) g_objects[n] = Item(n);
        for (int n = 35; n <= 37; ++n) g_slots[n].item = c.filled[n - 35] ? n : 0;
        g_slots[34].item = 34;
        g_slots[41].item = 41;
        // Both flags are set beforehand so the test can see that the clear leaves them as they
        // were.
        g_controls_locked = 1;
        g_locked_msg_shown = 1;
        // A full copy of the slot table, used to compare every other slot's item afterwards.
        const auto slots_before = g_slots;

        ClearWorkbenchSlots();

        for (int n = 35; n <= 37; ++n) {
            const bool filled = c.filled[n - 35];
            EXPECT_EQ(g_slots[n].item, 0) << n;
            // Every slot in the range ends with item 0 and kind 511, whether it was filled or not.
            EXPECT_EQ(g_slots[n].kind, 511) << n;
            EXPECT_EQ(Empty(g_objects[n]), filled) << n;  // an empty slot's record is not touched
        }
        // Records 38 and 39 have no slot item pointing at them, and they still stay filled.
        for (int n : {34, 38, 39, 41}) EXPECT_FALSE(Empty(g_objects[n])) << n;
        EXPECT_EQ(g_objects[k_hero].kind, kind_hero);
        for (int n = 0; n <= 150; ++n) {
            if (n >= 35 && n <= 37) continue;
            EXPECT_EQ(g_slots[n].item, slots_before[n].item) << n;
        }
        EXPECT_EQ(g_controls_locked, 1);
        EXPECT_EQ(g_locked_msg_shown, 1);
    }
}

}  // namespace
