#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/panel.h"
#include "platform/platform.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/type_names.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Builds an item record with this index and type and sets the equipment place it belongs to, which
// the equipment slots check on a put.
GameObject Item(int32_t index, int32_t type_id, uint16_t equip_slot, int32_t item_class) {
    GameObject o = test::ItemRecord(index, type_id, item_class);
    o.equip_slot = equip_slot;
    return o;
}

struct Point {
    int x, y;
};
// Top-left corners of the grid slots as the side panel draws them.
Point GridCorner(int n) {
    if (n <= 9) return {800 + 32 * ((n - 1) % 3), 256 + 32 * ((n - 1) / 3)};
    if (n <= 34) return {800 + 32 * ((n - 10) % 5), 352 + 32 * ((n - 10) / 5)};
    return {800 + 32 * (n - 35), 512};
}
// Ten pixels in keeps the pointer clear of the borders that cells share.
Point Inside(Point p) { return {p.x + 10, p.y + 10}; }
Point Grid(int n) { return Inside(GridCorner(n)); }
// Quick slots from 33 upward stand in a column at x = 1002, one per 32 pixels, with their swap
// buttons beside them at x = 970; quick slot 42 is at y = 298.
Point Quick(int q) { return {1002, 32 * (q - 33) + 10}; }
Point SwapButton(int q) { return {970, 32 * (q - 33) + 10}; }
// Fixed points inside the pocket and inside each of the panel's buttons.
constexpr Point k_pocket{986, 426};
constexpr Point k_use{906, 266}, k_craft{906, 522}, k_search{970, 522}, k_unlock{938, 522}, k_bag_page{970, 394},
    k_almanac{970, 490}, k_rage{938, 266};

class PanelTest : public ::testing::Test {
protected:
    // Every case starts with an empty inventory, no key down, ten actions with none spent, and no
    // luck. Loops call SetUp again for each row.
    void SetUp() override {
        test::FreshGame();
        test::EmptyInventory();
        g_key_state.fill(0);
        spr_create(1000, 1, 1, 8);
        spr_create(1001, 32, 32, 8);
        for (int64_t s : {510, 513, 516, 524, 557, 723, 727, 760, 848}) spr_create(s, 32, 32, 8);
        g_hero_max_actions = 10;
        g_hero_actions_spent = 0;
        g_hero_luck = 0;
    }
    // One frame of input and the panel.
    void Frame(Point p, bool left, bool right = false, std::vector<int> keys = {}) {
        script::push_frame(ScriptFrame{std::move(keys), p.x, p.y, left, right});
        kbd_poll();
        mouse_poll();
        PollInputLatches();
        UpdateInventoryPanel();
    }
    // A press and its release.
    void Click(Point p, std::vector<int> keys = {}) {
        Frame(p, true, false, keys);
        Frame(p, false, false, keys);
    }
    void RightClick(Point p) {
        Frame(p, false, true);
        Frame(p, false, false);
    }
    void Put(int n, const GameObject& o) {
        g_objects[static_cast<size_t>(n)] = o;
        g_slots[static_cast<size_t>(n)].item = n;
    }
    // Materials of these types on the workbench's three slots.
    void PutOnWorkbench(int32_t left, int32_t middle, int32_t right) {
        const int32_t types[] = {left, middle, right};
        for (int n = 35; n <= 37; ++n) Put(n, Item(n, types[n - 35], slot_none, class_material));
    }
    // Lays out the expected text with the same routine and compares glyphs and colours, so markup
    // is checked as it would be drawn.
    bool LogIs(int line, const std::string& text) const {
        GlyphLine probe;
        LayoutInto(probe, text);
        return g_log[static_cast<size_t>(line)].glyph == probe.glyph &&
               g_log[static_cast<size_t>(line)].colour == probe.colour;
    }
    bool LogEmpty() const { return g_log[1].glyph[1] == 0; }
    // Record 0 holds the item in hand.
    bool Holding() const { return g_objects[0].in_use != 0; }
};

const std::string k_refusal =
    "{5little {2action{5 to carry out manipulations, it takes at least {21{5 point to take an item";
const std::string k_deleted = "{5Item is permanently deleted";

// Pressing on each of the 37 slots takes its item: the record moves to 0, slot n is emptied and
// its record freed, slot 0's kind names n, and one action is spent.
TEST_F(PanelTest, EverySlotIsTakenWhereItIsDrawn) {
    for (int n = 1; n <= 37; ++n) {
        SCOPED_TRACE(n);
        SetUp();
        Put(n, Item(n, 600 + n, slot_none, class_material));
        Frame(Grid(n), true);
        EXPECT_EQ(g_slots[0].kind, n);
        EXPECT_EQ(g_objects[0].type_id, 600 + n);
        EXPECT_EQ(g_slots[static_cast<size_t>(n)].item, 0);
        EXPECT_EQ(g_objects[static_cast<size_t>(n)].in_use, 0);
        EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
    }
}

// Slot 1 spans x 800 to 831 and slot 2 starts at 832, so a press at x = 832 lands in slot 2 only
// and slot 1 keeps its item.
TEST_F(PanelTest, PointerOnTheLineBetweenSlotsIsOverTheRightOneOnly) {
    Put(1, Item(1, 601, slot_right_hand, class_weapon));
    Put(2, Item(2, 602, slot_head, class_armour));
    Frame({832, 260}, true);
    EXPECT_EQ(g_slots[0].kind, 2);
    EXPECT_EQ(g_objects[0].type_id, 602);
    EXPECT_EQ(g_slots[1].item, 1);
    // Moving off the grid with no button down sets slot 0's kind back to 0.
    Frame({0, 0}, false);
    EXPECT_EQ(g_slots[0].kind, 0);
}

// Take, then put: the item lands in slot 30 still carrying its own index 12, and only the take
// costs an action.
TEST_F(PanelTest, TakeAndPutMoveAnItemBetweenBagSlots) {
    Put(12, Item(12, 612, slot_none, class_material));
    Click(Grid(12));
    ASSERT_TRUE(Holding());
    Click(Grid(30));
    EXPECT_FALSE(Holding());
    EXPECT_EQ(g_slots[30].item, 30);
    EXPECT_EQ(g_objects[30].type_id, 612);
    EXPECT_EQ(g_objects[30].index, 12);  // the record's own index goes with it
    EXPECT_EQ(g_slots[12].item, 0);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);  // putting is free
}

// Four frames with the button down take the item once and spend one action.
TEST_F(PanelTest, APressHeldDownActsOnlyOnce) {
    Put(12, Item(12, 612, slot_none, class_material));
    for (int f = 0; f < 4; ++f) Frame(Grid(12), true);
    EXPECT_TRUE(Holding());
    EXPECT_EQ(g_slots[12].item, 0);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
}

// While an item is held, a click on a filled slot neither swaps nor takes, so the held 612 and
// slot 13's 613 stay where they are.
TEST_F(PanelTest, HeldItemNeitherSwapsWithAFilledSlotNorIsTakenAgain) {
    Put(12, Item(12, 612, slot_none, class_material));
    Put(13, Item(13, 613, slot_none, class_material));
    Click(Grid(12));
    Click(Grid(13));
    EXPECT_EQ(g_objects[0].type_id, 612);
    EXPECT_EQ(g_objects[13].type_id, 613);
    EXPECT_EQ(g_slots[13].item, 13);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
}

// Places 1 to 9 accept only an item whose equipment place matches: head armour goes into 2 but not
// 3, a right-hand consumable into 1 but not 5, and a plain material not into 1. Bag slot 25 and
// workbench slot 36 take leg armour and a material.
TEST_F(PanelTest, EquipmentPlacesAcceptOnlyTheirOwnItems) {
    const struct {
        uint16_t equip_slot;
        int32_t item_class;
        int target;
        bool accepted;
    } cases[] = {
        {slot_head, class_armour, 2, true},         {slot_head, class_armour, 3, false},
        {slot_artifact, class_accessory, 9, true},  {slot_right_hand, class_consumable, 1, true},
        {slot_right_hand, class_consumable, 5, false}, {slot_none, class_material, 1, false},
        {slot_none, class_material, 36, true},      {slot_legs, class_armour, 25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "equip " << c.equip_slot << " into " << c.target);
        SetUp();
        // The item is put straight into the hand, so the case starts holding without a take.
        g_objects[0] = Item(14, 650, c.equip_slot, c.item_class);
        Click(Grid(c.target));
        EXPECT_EQ(Holding(), !c.accepted);
        EXPECT_EQ(g_slots[static_cast<size_t>(c.target)].item, c.accepted ? c.target : 0);
        EXPECT_EQ(g_objects[static_cast<size_t>(c.target)].type_id, c.accepted ? 650 : 0);
        EXPECT_TRUE(LogEmpty());  // a refusal is silent
    }
}

TEST_F(PanelTest, ShiftClickDeletesAnywhereForFreeAndReleasesAReportedLock) {
    for (int n : {1, 17, 36}) {
        SCOPED_TRACE(n);
        SetUp();
        Put(n, Item(n, 620, slot_right_hand, class_weapon));
        g_hero_actions_spent = 10;  // no actions left
        g_controls_locked = 1;
        g_locked_msg_shown = 1;
        Click(Grid(n), {key_lshift});
        EXPECT_FALSE(Holding());
        EXPECT_EQ(g_slots[static_cast<size_t>(n)].item, 0);
        EXPECT_EQ(g_objects[static_cast<size_t>(n)].in_use, 0);
        EXPECT_FLOAT_EQ(g_hero_actions_spent, 10);
        EXPECT_EQ(g_controls_locked, 0);
        EXPECT_TRUE(LogIs(1, k_deleted));
        EXPECT_TRUE(LogIs(2, "{9Control is unlocked"));
    }
}

TEST_F(PanelTest, ShiftClickOnAnEmptySlotDoesNothing) {
    Click(Grid(17), {key_lshift});
    EXPECT_TRUE(LogEmpty());
    EXPECT_FALSE(Holding());
}

// With nine actions spent, the take spends the tenth, the put is free, and the next take is
// refused with a single refusal line.
TEST_F(PanelTest, TheLastActionAllowsOneTakeAndTheNextIsRefused) {
    Put(12, Item(12, 612, slot_none, class_material));
    Put(13, Item(13, 613, slot_none, class_material));
    g_hero_actions_spent = 9;
    Click(Grid(12));
    Click(Grid(20));
    EXPECT_FLOAT_EQ(g_hero_max_actions - g_hero_actions_spent, 0);
    Click(Grid(13));
    EXPECT_FALSE(Holding());
    EXPECT_EQ(g_slots[13].item, 13);
    EXPECT_TRUE(LogIs(1, k_refusal));
    EXPECT_FALSE(LogIs(2, k_refusal));  // once per click
}

// The first take goes ahead with the lock on but unreported, and the lock stays on; the second
// click puts the item back. Once the message is marked shown, the third take releases the lock and
// clears the flag.
TEST_F(PanelTest, TakeReleasesAReportedLockButNotAnUnreportedOne) {
    Put(12, Item(12, 612, slot_none, class_material));
    g_controls_locked = 1;
    Click(Grid(12));
    EXPECT_EQ(g_controls_locked, 1);
    Click(Grid(12));
    g_locked_msg_shown = 1;
    Click(Grid(12));
    EXPECT_TRUE(Holding());
    EXPECT_EQ(g_controls_locked, 0);
    EXPECT_EQ(g_locked_msg_shown, 0);
}

// With the free-rearrange skill, the take rolls once. A roll no higher than the hero's luck of 100
// makes the take free and shows the luck float, a roll of 101 costs the action, and without the
// skill no roll happens.
TEST_F(PanelTest, LuckyFreeTakeCostsNothingAndShowsTheLuckFloat) {
    const struct {
        int64_t free_rearrange;
        std::vector<int64_t> draws;
        float spent;
        bool luck_float;
    } cases[] = {
        {1, {100}, 0, true},   // the roll equals the luck
        {1, {101}, 1, false},
        {0, {}, 1, false},     // without the skill no roll is made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free_rearrange << " " << c.spent);
        SetUp();
        Put(12, Item(12, 612, slot_none, class_material));
        g_world_vars[wv_free_rearrange] = c.free_rearrange;
        g_hero_luck = 100;
        script::queue_random(c.draws);
        // Clearing the recorded draws leaves only this frame's draws for ExpectDraws, which
        // expects one {0, 255, value} entry per queued roll.
        script::clear_random_calls();
        Frame(Grid(12), true);
        EXPECT_TRUE(Holding());
        EXPECT_FLOAT_EQ(g_hero_actions_spent, c.spent);
        EXPECT_EQ(g_float_texts[1].active == 1 && g_float_texts[1].text == "{2Luck", c.luck_float);
        std::vector<std::array<int64_t, 3>> expected;
        for (int64_t d : c.draws) expected.push_back({0, 255, d});
        test::ExpectDraws(expected);
    }
}

// Two idle frames off the panel change no slot, hold nothing, spend nothing and log nothing.
TEST_F(PanelTest, MouseInTheCornerWithNoButtonsDoesNothing) {
    Put(12, Item(12, 612, slot_none, class_material));
    const auto slots = g_slots;
    Frame({0, 0}, false);
    Frame({0, 0}, false);
    EXPECT_EQ(g_slots[12].item, slots[12].item);
    EXPECT_FALSE(Holding());
    EXPECT_EQ(g_slots[0].kind, 0);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 0);
    EXPECT_TRUE(LogEmpty());
}

// ---- buttons

TEST_F(PanelTest, UseConsumesTheRightHandConsumable) {
    // The consumable's effect kind is in max_life, its amount in min_defence and its turns in
    // max_defence.
    GameObject potion = Item(1, 630, slot_right_hand, class_consumable);
    potion.max_life = effect_agility;
    potion.min_defence = 3;   // amount
    potion.max_defence = 4;   // turns
    Put(1, potion);
    // These two world values extend an agility potion: the expected rows show its 4 turns becoming
    // 6, with an action effect of 1 for 6 turns added beside it.
    g_world_vars[wv_agility_potion_action] = 1;
    g_world_vars[wv_agility_potion_turns] = 2;
    g_controls_locked = 1;
    g_locked_msg_shown = 1;
    // Use spends one action, frees the potion and releases the reported lock.
    Click(k_use);
    EXPECT_EQ(g_slots[1].item, 0);
    EXPECT_EQ(g_objects[1].in_use, 0);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
    EXPECT_EQ(g_controls_locked, 0);
    EXPECT_EQ(g_active_effects[0][0], effect_agility);
    EXPECT_EQ(g_active_effects[0][1], 3);
    EXPECT_EQ(g_active_effects[0][2], 6);
    EXPECT_EQ(g_active_effects[1][0], effect_action);
    EXPECT_EQ(g_active_effects[1][1], 1);
    EXPECT_EQ(g_active_effects[1][2], 6);
}

// With all ten actions spent, use is refused and the potion stays; with a weapon in the right
// hand, use does nothing and costs nothing.
TEST_F(PanelTest, UseIsRefusedWithoutActionsAndAbsentForAWeapon) {
    GameObject potion = Item(1, 630, slot_right_hand, class_consumable);
    potion.max_life = effect_life;
    Put(1, potion);
    g_hero_actions_spent = 10;
    Click(k_use);
    EXPECT_EQ(g_slots[1].item, 1);
    EXPECT_EQ(g_active_effects[0][0], 0);
    EXPECT_TRUE(LogIs(1, k_refusal));

    Put(1, Item(1, 631, slot_right_hand, class_weapon));
    g_hero_actions_spent = 0;
    Click(k_use);
    EXPECT_EQ(g_slots[1].item, 1);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 0);
}

// Sets the ready flag and recipe as the matcher would have left them. The button makes 576 in the
// left slot, empties the other two slots, grants 3 experience with wv_exp_bonus 2, clears the
// ready flag and spends one action.
TEST_F(PanelTest, CraftMakesTheShownRecipeGivesExperienceAndSpendsAnAction) {
    // Log, torch and copper nugget make a copper ingot.
    PutOnWorkbench(568, 538, 572);
    RegCraftReady() = 1;
    RegCraftRecipe() = 576;
    g_world_vars[wv_exp_bonus] = 2;
    const int32_t exp = g_objects[k_hero].max_defence;
    Click(k_craft);
    EXPECT_EQ(g_objects[35].type_id, 576);
    EXPECT_EQ(g_slots[36].item + g_slots[37].item, 0);
    EXPECT_EQ(g_objects[k_hero].max_defence, exp + 3);
    EXPECT_EQ(RegCraftReady(), 0);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
    Click(k_craft);  // not ready until the matcher says so again
    EXPECT_EQ(g_objects[k_hero].max_defence, exp + 3);
}

// A craft goes ahead whatever the lock state but releases the lock only when its message was
// shown: locked and shown ends unlocked with a log line, locked but unshown stays locked, and
// unlocked logs nothing.
TEST_F(PanelTest, CraftReleasesTheLockOnlyOnceItHasBeenReported) {
    const struct {
        uint8_t locked, shown;
        uint8_t locked_after, shown_after;
        bool unlocked_line;
    } cases[] = {{1, 1, 0, 0, true}, {1, 0, 1, 0, false}, {0, 0, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.locked) << int(c.shown));
        SetUp();
        PutOnWorkbench(568, 538, 572);
        RegCraftReady() = 1;
        RegCraftRecipe() = 576;
        g_controls_locked = c.locked;
        g_locked_msg_shown = c.shown;
        Click(k_craft);
        EXPECT_EQ(g_objects[35].type_id, 576);  // made either way
        EXPECT_EQ(g_controls_locked, c.locked_after);
        EXPECT_EQ(g_locked_msg_shown, c.shown_after);
        if (c.unlocked_line) {
            EXPECT_TRUE(LogIs(1, "{9Control is unlocked"));
        } else {
            EXPECT_TRUE(LogEmpty());
        }
    }
}

// With no action left, the press is taken and held and the refusal is logged, while the workbench,
// experience, ready flag and actions stay as they were.
TEST_F(PanelTest, CraftIsRefusedWithoutAnActionLeft) {
    PutOnWorkbench(570, 570, 570);
    RegCraftReady() = 1;
    RegCraftRecipe() = 830;
    g_hero_actions_spent = 10;
    const int32_t exp = g_objects[k_hero].max_defence;
    Frame(k_craft, true);
    EXPECT_EQ(g_key_state[ks_left_press], latch_held);
    Frame(k_craft, false);
    EXPECT_TRUE(LogIs(1, k_refusal));
    EXPECT_EQ(g_objects[35].type_id, 570);
    EXPECT_EQ(g_slots[37].item, 37);
    EXPECT_EQ(g_objects[k_hero].max_defence, exp);
    EXPECT_EQ(RegCraftReady(), 1);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 10);
}

// The ready flag and recipe 576 are set, but the slots hold something else. The button must take
// the press and then do nothing at all, with no cost, experience or log line; 570 in all three
// slots would match another recipe, 830.
TEST_F(PanelTest, CraftOnAWorkbenchThatChangedSinceTheMatchDoesNothing) {
    const struct {
        const char* what;
        std::vector<int32_t> types;  // slots 35-37, 0 empty
    } cases[] = {{"emptied", {0, 0, 0}}, {"one ingredient gone", {568, 0, 572}}, {"another recipe", {570, 570, 570}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int i = 0; i < 3; ++i)
            if (c.types[static_cast<size_t>(i)] != 0)
                Put(35 + i, Item(35 + i, c.types[static_cast<size_t>(i)], slot_none, class_material));
        RegCraftReady() = 1;
        RegCraftRecipe() = 576;
        const auto slots = g_slots;
        const int32_t exp = g_objects[k_hero].max_defence;
        Frame(k_craft, true);
        EXPECT_EQ(g_key_state[ks_left_press], latch_held);  // the press is taken
        Frame(k_craft, false);
        EXPECT_EQ(g_objects[k_hero].max_defence, exp);
        EXPECT_FLOAT_EQ(g_hero_actions_spent, 0);
        EXPECT_EQ(g_objects[35].type_id, c.types[0]);
        for (int n = 35; n <= 37; ++n) EXPECT_EQ(g_slots[static_cast<size_t>(n)].item, slots[static_cast<size_t>(n)].item);
        EXPECT_TRUE(LogEmpty());
    }
}

// Search costs 4 actions: 6 spent leaves exactly 4 and searches, while 6.5 spent leaves 3.5 and is
// refused. The lock flag, or a shown lock message on its own, also refuses. A search advances the
// script's flip count by 16 and shows its float text.
TEST_F(PanelTest, SearchSpendsItsCostAndIsRefusedWhileLootWaits) {
    const struct {
        uint8_t locked, shown;
        float spent_before;
        bool searches;
    } cases[] = {
        {0, 0, 6, true},   // exactly search_cost (4) left
        {0, 0, 6.5f, false},
        {1, 0, 0, false},
        {0, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.locked) << int(c.shown) << " " << c.spent_before);
        SetUp();
        g_controls_locked = c.locked;
        g_locked_msg_shown = c.shown;
        g_hero_actions_spent = c.spent_before;
        const int64_t flips = script::flips();
        Click(k_search);
        EXPECT_FLOAT_EQ(g_hero_actions_spent, c.spent_before + (c.searches ? 4 : 0));
        EXPECT_EQ(script::flips() - flips, c.searches ? 16 : 0);
        EXPECT_EQ(g_float_texts[1].text == "{8Search for resources", c.searches);
    }
}

// Unlock works while an item is held, and its line carries a different colour code from the
// releases by take or craft; a second click with nothing locked logs nothing new.
TEST_F(PanelTest, UnlockFreesEitherLockStateEvenWhileHolding) {
    g_controls_locked = 1;
    g_objects[0] = Item(12, 612, slot_none, class_material);
    Click(k_unlock);
    EXPECT_EQ(g_controls_locked, 0);
    EXPECT_TRUE(LogIs(1, "{2Control is unlocked"));
    Click(k_unlock);  // nothing to unlock
    EXPECT_FALSE(LogIs(2, "{2Control is unlocked"));
}

// The bag page button swaps the page picture from 848 to 849 and keeps slot 10's item in slot 100
// while slot 10 shows a different kind; a second press reverses every change.
TEST_F(PanelTest, BagPageButtonTwiceRestoresPagesAndPicture) {
    Put(10, Item(10, 610, slot_none, class_material));
    Click(k_bag_page);
    EXPECT_EQ(g_bag_page_sprite, 849);
    EXPECT_EQ(g_slots[10].item, 0);
    EXPECT_EQ(g_slots[100].item, 10);
    EXPECT_EQ(g_slots[10].kind, 543);
    Click(k_bag_page);
    EXPECT_EQ(g_bag_page_sprite, 848);
    EXPECT_EQ(g_slots[10].item, 10);
    EXPECT_EQ(g_objects[10].type_id, 610);
    EXPECT_EQ(g_slots[10].kind, 510);
}

// While an item is held, the bag page, craft and search buttons all do nothing.
TEST_F(PanelTest, ButtonsWaitWhileAnItemIsHeld) {
    g_objects[0] = Item(12, 612, slot_none, class_material);
    PutOnWorkbench(570, 570, 570);
    RegCraftReady() = 1;
    RegCraftRecipe() = 830;
    Click(k_bag_page);
    Click(k_craft);
    Click(k_search);
    EXPECT_EQ(g_bag_page_sprite, 848);
    EXPECT_EQ(RegCraftReady(), 1);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 0);
}

// The button acts on a held press that began elsewhere: the first frame goes down at (0, 0) and
// the second moves onto the button still pressed. With wv_rage_turns 2, each of the five effects
// lasts 3 turns, with amount 10 for all but the action effect, which gets 6.
TEST_F(PanelTest, RageStartsWithTheButtonAlreadyDown) {
    g_rage_counter = 0;
    g_rage_threshold = 10;
    g_world_vars[wv_rage_turns] = 2;
    Frame({0, 0}, true);
    Frame(k_rage, true);  // moved onto the button with the old press
    EXPECT_EQ(g_rage_counter, 10);
    const int expected[][3] = {{effect_strength, 10, 3}, {effect_agility, 10, 3}, {effect_action, 6, 3},
                               {effect_luck, 10, 3},     {effect_life, 10, 3}};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(g_active_effects[static_cast<size_t>(i)][static_cast<size_t>(j)], expected[i][j]) << i;
    Frame(k_rage, true);  // not ready again
    EXPECT_EQ(g_active_effects[5][0], 0);
}

// ---- quick slots and the pocket

TEST_F(PanelTest, QuickSlotsTakeOnlyRightHandItems) {
    // Armour put into quick slot 42 is refused with a message and stays in hand, yet the reported
    // lock is released; the unlock line is the newer of the two. A right-hand weapon is then
    // accepted, and a press on it takes it back for one action.
    g_objects[0] = Item(12, 612, slot_head, class_armour);
    g_controls_locked = 1;
    g_locked_msg_shown = 1;
    Click(Quick(42));
    EXPECT_TRUE(Holding());
    EXPECT_EQ(g_slots[42].item, 0);
    EXPECT_TRUE(LogIs(2, "{5Sorry, only for the character's right hand items!"));
    EXPECT_TRUE(LogIs(1, "{9Control is unlocked"));
    EXPECT_EQ(g_controls_locked, 0);  // even a refused put releases

    g_objects[0] = Item(12, 613, slot_right_hand, class_weapon);
    Click(Quick(42));
    EXPECT_FALSE(Holding());
    EXPECT_EQ(g_slots[42].item, 42);
    EXPECT_EQ(g_objects[42].type_id, 613);

    Frame(Quick(42), true);
    EXPECT_EQ(g_slots[0].kind, 42);
    EXPECT_TRUE(Holding());
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
    // The release frame ends the press.
    Frame(Quick(42), false);
}

TEST_F(PanelTest, QuickSlotDeleteKeepsTheLockAndTakesAndSwapsNeedAnAction) {
    Put(44, Item(44, 644, slot_right_hand, class_weapon));
    g_controls_locked = 1;
    g_locked_msg_shown = 1;
    g_hero_actions_spent = 10;
    Click(SwapButton(44));
    EXPECT_EQ(g_slots[44].item, 44);
    EXPECT_EQ(g_slots[1].item, 0);
    EXPECT_TRUE(LogIs(1, k_refusal));
    Click(Quick(44));
    EXPECT_FALSE(Holding());
    EXPECT_TRUE(LogIs(2, k_refusal));
    EXPECT_TRUE(LogIs(1, k_refusal));
    Click(Quick(44), {key_lshift});
    EXPECT_EQ(g_slots[44].item, 0);
    EXPECT_EQ(g_objects[44].in_use, 0);
    EXPECT_TRUE(LogIs(1, k_deleted));
    EXPECT_EQ(g_controls_locked, 1);  // deleting from a quick slot does not release
}

// Every combination of quick slot 43 and the right hand is swapped, empty sides included, and each
// swap costs one action even when both sides are empty.
TEST_F(PanelTest, SwapButtonExchangesQuickSlotAndRightHand) {
    const struct {
        bool quick, hand;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quick << c.hand);
        SetUp();
        if (c.quick) Put(43, Item(43, 643, slot_right_hand, class_weapon));
        if (c.hand) Put(1, Item(1, 601, slot_right_hand, class_tool));
        Click(SwapButton(43));
        EXPECT_EQ(g_slots[1].item, c.quick ? 1 : 0);
        EXPECT_EQ(g_objects[1].type_id, c.quick ? 643 : 0);
        EXPECT_EQ(g_slots[43].item, c.hand ? 43 : 0);
        EXPECT_EQ(g_objects[43].type_id, c.hand ? 601 : 0);
        if (c.quick && c.hand) {
            EXPECT_EQ(g_objects[43].index, 1);  // each keeps its own values
        }
        EXPECT_FALSE(Holding());
        EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);
    }
}

// The hero's min_defence is the level the pocket checks. The newest item is stored in record 50
// and the earlier one moves to record 51. Taking the top costs one action and brings 612 back to
// record 50; a shift-click then deletes it, and a right-click on the empty pocket logs nothing.
TEST_F(PanelTest, PocketIsAStackFromLevelTen) {
    g_objects[k_hero].min_defence = 9;
    g_objects[0] = Item(12, 612, slot_none, class_material);
    // At level 9 the pocket ignores the put and the item stays in hand.
    Click(k_pocket);
    EXPECT_TRUE(Holding());
    EXPECT_EQ(g_slots[0].kind, 0);

    g_objects[k_hero].min_defence = 10;
    Click(k_pocket);
    g_objects[0] = Item(13, 613, slot_head, class_armour);
    Click(k_pocket);
    EXPECT_FALSE(Holding());
    EXPECT_EQ(g_objects[50].type_id, 613);
    EXPECT_EQ(g_objects[51].type_id, 612);
    EXPECT_EQ(g_slots[51].item, 50);

    Click(k_pocket);  // take the top: the one below shows again
    EXPECT_EQ(g_objects[0].type_id, 613);
    EXPECT_EQ(g_objects[50].type_id, 612);
    EXPECT_EQ(g_slots[50].item, 50);
    EXPECT_EQ(g_slots[51].item, 0);
    EXPECT_FLOAT_EQ(g_hero_actions_spent, 1);

    // Emptying the hand first makes the shift-click a delete rather than a put.
    ClearObject(0);
    Click(k_pocket, {key_lshift});  // delete the only item
    EXPECT_EQ(g_slots[50].item, 0);
    EXPECT_EQ(g_objects[50].in_use, 0);
    EXPECT_TRUE(LogIs(1, k_deleted));

    RightClick(k_pocket);  // no description
    EXPECT_TRUE(LogIs(1, k_deleted));
}

// ---- descriptions

TEST_F(PanelTest, RightClickDescribesAnItem) {
    GameObject sword = Item(14, 640, slot_right_hand, class_weapon);
    sword.min_damage = 4;
    sword.max_damage = 9;
    sword.luck = -2;
    sword.weight = 250;
    Put(14, sword);
    g_type_names[640] = "Sword";
    RightClick(Grid(14));
    const std::string sep = "<" + std::string(83, '-') + ">";
    EXPECT_TRUE(LogIs(1, sep));
    EXPECT_TRUE(LogIs(2, "[{4Sword{0] : State = {2100"));
    EXPECT_TRUE(LogIs(3, "[MIN damage = {34{0] [MAX damage = {39{0] "));
    EXPECT_TRUE(LogIs(4, "[Luck = {3-2{0] "));
    EXPECT_TRUE(LogIs(5, "[Weight = {32.50{0] "));
    EXPECT_TRUE(LogIs(6, sep));
}

// A consumable shows an effect line, with the amount from min_defence and the turns from
// max_defence, in place of stats, so strength 5 never appears. With no effect, or with kind 11,
// there is no effect line; a weight of 0 gives no weight line, and a weight of 5 prints as 0.05.
TEST_F(PanelTest, RightClickDescribesAConsumablesEffect) {
    const struct {
        int32_t kind, weight;
        std::vector<std::string> middle;  // the lines between the name and the closing separator
    } cases[] = {
        {effect_food, 5, {"[Food = {36{0] for {23{0 turns", "[Weight = {30.05{0] "}},
        {effect_none, 0, {}},
        {11, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        GameObject food = Item(41, 650, slot_right_hand, class_consumable);
        food.max_life = c.kind;
        food.min_defence = 6;
        food.max_defence = 3;
        food.weight = c.weight;
        food.strength = 5;  // not shown for a consumable
        Put(41, food);
        g_type_names[650] = "Berry";
        RightClick(Quick(41));
        const std::string sep = "<" + std::string(83, '-') + ">";
        int line = 1;
        EXPECT_TRUE(LogIs(line++, sep));
        EXPECT_TRUE(LogIs(line++, "[{4Berry{0] : State = {2100"));
        for (const auto& m : c.middle) EXPECT_TRUE(LogIs(line++, m)) << m;
        EXPECT_TRUE(LogIs(line, sep));
        // The line past the closing separator must still be empty, so the description has exactly
        // these lines.
        EXPECT_EQ(g_log[static_cast<size_t>(line + 1)].glyph[1], 0);
    }
}

// A right-click on an empty slot, or on a filled one while an item is held, logs nothing.
TEST_F(PanelTest, NoDescriptionWhileHoldingOrForAnEmptySlot) {
    Put(14, Item(14, 640, slot_right_hand, class_weapon));
    RightClick(Grid(15));
    EXPECT_TRUE(LogEmpty());
    g_objects[0] = Item(12, 612, slot_none, class_material);
    RightClick(Grid(14));
    EXPECT_TRUE(LogEmpty());
}

}  // namespace
