/*
 * Handles one frame of mouse input on the side panel: the 37-slot grid, the action buttons, the
 * quick slots, the Magic Pocket and the rage button. Record 0 is the item riding on the pointer,
 * and a slot row's item field holds the slot's own index while its record is filled, so every move
 * copies the record, sets or clears that mark and clears the source. A handler that acts sets the
 * left-press latch to held, so handlers later in the same frame see no click, and the call order
 * in UpdateInventoryPanel decides which one wins. Row 0's kind field keeps the number of the slot
 * under the pointer, or 0.
 */
#include "inventory/panel.h"

#include <cstdlib>
#include <string>

#include "events/events.h"
#include "inventory/records.h"
#include "inventory/workbench.h"
#include "platform/platform.h"
#include "rules/effects.h"
#include "rules/hero_stats.h"
#include "screens/almanac.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/type_names.h"
#include "shell/world.h"

namespace {

// Sprite numbers used only as collision boxes: the first stands for the pointer, the second for
// one grid cell.
constexpr int64_t k_point_probe = 1000, k_slot_probe = 1001;
// Grid cells are 32-pixel squares; the first row's top is at y 256 and a row has at most five
// cells.
constexpr int k_cell = 32;
constexpr int k_grid_top = 256;
constexpr int k_grid_cols = 5;
// GridPlace is only called with slots 1 to 37, because its search stops only by finding the slot.
constexpr int k_grid_last = 37;
// The hero record's min_defence must reach this before the Magic Pocket answers the pointer.
constexpr int k_pocket_level = 10;

// Sprite numbers whose boxes the buttons, quick slots and pocket are hit-tested against; the two
// page sprites also record which bag page is shown.
constexpr int64_t k_use_sprite = 516, k_craft_sprite = 513, k_search_sprite = 760, k_unlock_sprite = 524,
                  k_bag_page_sprite = 848, k_other_page_sprite = 849, k_almanac_sprite = 727,
                  k_rage_sprite = 723, k_quick_sprite = 510, k_pocket_sprite = 557;

// Packs red into the low byte, then green, then blue: Colour(65, 251, 206) = 65 + 64256 + 13500416
// = 13564737.
constexpr int64_t Colour(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int64_t k_luck_colour = Colour(65, 251, 206);
constexpr int64_t k_search_colour = Colour(241, 251, 43);

// Record and row indexes are the same: slot n's item is g_objects[n] and its filled mark is
// g_slots[n].item.
GameObject& Record(int64_t n) { return g_objects[static_cast<size_t>(n)]; }
Slot& Row(int64_t n) { return g_slots[static_cast<size_t>(n)]; }

// The panel's left edge is one tile past the last view column: with 32-pixel tiles and 27 columns
// it is 32 × 28 = 896.
int PanelLeft() { return static_cast<int>(g_tile_w * (g_view_cols + 1)); }

// Grid slot n's top-left corner: cells read row by row, the first three rows keeping columns 3 and 4
// for the buttons. The game screen draws the slots at the same places.
void GridPlace(int n, int& x, int& y) {
    // Rows 0 to 2 give three cells each (slots 1 to 9), later rows five: slot 10 lands at column 0
    // of row 3, y = 256 + 96 = 352, and slot 37 at column 2 of row 8, y = 512. n must be 1 or
    // more.
    int slot = 0;
    for (int r = 0;; ++r)
        for (int c = 0; c < k_grid_cols; ++c) {
            if (r <= 2 && c >= 3) continue;
            if (++slot == n) {
                x = PanelLeft() + k_cell * c;
                y = k_grid_top + k_cell * r;
                return;
            }
        }
}

// Quick slot 33 sits at y 0 and each later number 32 pixels lower; the slots are at x 992 and
// their swap buttons at x 960.
int QuickY(int q) { return k_cell * (q - 33); }

// spr_collide tests the probe sprite placed at the pointer against the given sprite placed at (x,
// y).
bool PointerOver(int64_t sprite, int x, int y) {
    return spr_collide(k_point_probe, mouse_x(), mouse_y(), sprite, x, y);
}

// A click counts only while the button is down and its latch still reads pressed; HoldLeft and
// HoldRight move the latch to held, so one press acts once even though these tests run many times
// a frame.
bool LeftClick() { return mouse_button(1) != 0 && g_key_state[ks_left_press] == latch_pressed; }
bool RightClick() { return mouse_button(2) != 0 && g_key_state[ks_right_press] == latch_pressed; }
void HoldLeft() { g_key_state[ks_left_press] = latch_held; }
void HoldRight() { g_key_state[ks_right_press] = latch_held; }
bool ShiftDown() { return kbd_key_down(key_lshift) != 0; }

// An item is on the pointer while record 0 is in use; the buttons test its index instead.
bool Holding() { return Record(k_held_record).in_use != 0; }
// HandEmpty reads the pointer record's index and Holding its in_use flag; the buttons use the
// former, the slot handlers the latter and Describe both.
bool HandEmpty() { return Record(k_held_record).index == 0; }
bool Filled(int n) { return Row(n).item != 0; }
// Fractional actions count: with 10 allowed and 9.5 spent, 0.5 is left, so a move is allowed and
// ends at 10.5 spent.
bool HasActionsLeft() { return g_hero_max_actions - g_hero_actions_spent > 0.0f; }

// Posted whenever a take or use is refused for lack of actions; it does not hold the press itself.
void PostTakeRefusal() {
    AddLogLine(Ukrainian() ? "{5Не вистачає {2дії{5 для здійснення маніпуляцій, потрібно хоч {21{5 очко щоб взяти предмет"
                           : "{5little {2action{5 to carry out manipulations, it takes at least {21{5 point to take an item");
}

void PostDeleted() { AddLogLine(Ukrainian() ? "{5Предмет видалено безповоротно" : "{5Item is permanently deleted"); }

// A rearranging hero with luck moves an item for free now and then; the roll is made only with the skill.
bool LuckyFreeTake() {
    // The world variable must be exactly 1; a roll from rnd_range(0, 255) above the hero's luck
    // loses, so higher luck wins more often.
    if (g_world_vars[wv_free_rearrange] != 1) return false;
    if (rnd_range(0, 255) > g_hero_luck) return false;
    AddHeroFloat(Ukrainian() ? "{2Удача" : "{2Luck", k_luck_colour);
    return true;
}

// The cost of a take or a swap: free by luck, otherwise one action and the lock goes.
void PayForMove() {
    // When luck pays, the lock is left as it is; only a paid move releases it.
    if (LuckyFreeTake()) return;
    g_hero_actions_spent += 1.0f;
    ReleaseControlLock();
}

// Moves record source and its mark into the empty slot destination. Record 0 has no mark: row 0 is the
// pointer's row.
void MoveInto(int destination, int source) {
    CopyObject(destination, source);
    if (destination != k_held_record) Row(destination).item = destination;
    if (source != k_held_record) Row(source).item = 0;
    // The source is cleared after the copy so the item exists in one place only.
    ClearObject(source);
}

// The press is held so GridPut and the other handlers in this frame do not drop the item straight
// back; the caller pays for the take.
void TakeFrom(int n) {
    CopyObject(k_held_record, n);
    Row(n).item = 0;
    ClearObject(n);
    HoldLeft();
}

// ---- the grid -------------------------------------------------------------------------------------------

void GridDelete(int n) {
    // Shift with a left click on a filled slot and an empty pointer deletes the item at no action
    // cost; the press is held first so GridTake, called next for the same slot, sees no click.
    if (!LeftClick() || !Filled(n) || Holding() || !ShiftDown()) return;
    HoldLeft();
    ClearObject(n);
    Row(n).item = 0;
    ReleaseControlLock();
    PostDeleted();
}

void GridTake(int n) {
    if (!LeftClick() || !Filled(n) || Holding()) return;
    if (!HasActionsLeft()) {
        PostTakeRefusal();
        return;
    }
    TakeFrom(n);
    // Unlike PayForMove, the lock is released even when luck makes the take free.
    if (!LuckyFreeTake()) g_hero_actions_spent += 1.0f;
    ReleaseControlLock();
}

void GridPut(int n) {
    const GameObject& held = Record(k_held_record);
    // Only records of kind_item can be put down; for anything else the press is not held and the
    // pointer keeps its record.
    if (!LeftClick() || Filled(n) || !Holding() || held.kind != kind_item) return;
    // An equipment place takes only the items made for it.
    if (n > k_equip_last || held.equip_slot == n) {
        CopyObject(n, k_held_record);
        Row(n).item = n;
        ClearObject(k_held_record);
    }
    // The press is held even when an equipment place refuses the item, which then stays on the
    // pointer; putting down costs no action.
    HoldLeft();
}

// ---- the buttons ----------------------------------------------------------------------------------------

void UseButton() {
    // Only a consumable in the first equipment place can be used; its record keeps the effect kind
    // in max_life, the amount in min_defence and the turns in max_defence, the same fields
    // Describe reads.
    const GameObject& hand = Record(k_equip_first);
    if (!Filled(k_equip_first) || hand.item_class != class_consumable) return;
    // This button sits at the fixed x 896, not measured from PanelLeft.
    if (!PointerOver(k_use_sprite, 896, 256) || !LeftClick() || Holding()) return;
    if (!HasActionsLeft()) {
        PostTakeRefusal();
        HoldLeft();
        return;
    }
    AddActiveEffect(hand.max_life, hand.min_defence, hand.max_defence);
    // The agility skill adds an extra action for as long as the potion lasts, skill turns included.
    if (g_world_vars[wv_agility_potion_action] == 1 && hand.max_life == effect_agility)
        AddActiveEffect(effect_action, 1, static_cast<int64_t>(hand.max_defence) + g_world_vars[wv_agility_potion_turns]);
    // The record is cleared only after both effects are added, since hand still refers to it.
    ClearObject(k_equip_first);
    Row(k_equip_first).item = 0;
    HoldLeft();
    g_hero_actions_spent += 1.0f;
    ReleaseControlLock();
}

void CraftButton() {
    // The ready flag is set back to 0 after crafting, so a second click does nothing until it
    // reads 1 again.
    if (RegCraftReady() != 1 || !HandEmpty()) return;
    if (!PointerOver(k_craft_sprite, PanelLeft() + 96, 512) || !LeftClick()) return;
    HoldLeft();
    // The button shows last frame's match; a step, a kill or a find earlier in this frame may have changed
    // the workbench since. Only the recipe the player saw is carried out.
    if (CurrentWorkbenchRecipe() != RegCraftRecipe()) return;
    if (!HasActionsLeft()) {
        PostTakeRefusal();
        return;
    }
    ApplyCraftRecipe();
    // ApplyCraftRecipe may grant or take experience itself; this grant comes on top, and bundle
    // and unpacking recipes take one such grant back inside it.
    AddHeroExperience(CraftExperience());
    RegCraftReady() = 0;
    g_hero_actions_spent += 1.0f;
    ReleaseControlLock();
}

void SearchButton() {
    if (!HandEmpty()) return;
    if (!PointerOver(k_search_sprite, PanelLeft() + 160, 512) || !LeftClick()) return;
    // With 10 allowed, 7.5 spent and a cost of 3, 3 > 2.5 and nothing happens, with no message,
    // though the press is still held.
    const int64_t cost = g_world_vars[wv_search_cost];
    // Loot still waiting behind the lock must be dealt with first.
    if (g_controls_locked == 0 && g_locked_msg_shown == 0 &&
        static_cast<float>(cost) <= g_hero_max_actions - g_hero_actions_spent) {
        GenerateLoot(k_loot_search);
        g_hero_actions_spent += static_cast<float>(cost);
        AddHeroFloat(Ukrainian() ? "{8Пошук ресурсів" : "{8Search for resources", k_search_colour);
        PlayFloatFrames(16);
    }
    HoldLeft();
}

void UnlockButton() {
    // Unlike ReleaseControlLock, this clears the lock whether or not its message has been shown,
    // and costs no action.
    if (g_controls_locked != 1) return;
    if (!PointerOver(k_unlock_sprite, PanelLeft() + 128, 512) || !LeftClick()) return;
    g_controls_locked = 0;
    g_locked_msg_shown = 0;
    AddLogLine(Ukrainian() ? "{2Керування розблоковано" : "{2Control is unlocked");
    HoldLeft();
}

void BagPageButton() {
    if (!HandEmpty()) return;
    // Hit with the first picture whichever is shown: both have the same box.
    if (!PointerOver(k_bag_page_sprite, PanelLeft() + 160, 384) || !LeftClick()) return;
    // The stored sprite flips between the two page pictures and so records which page is shown.
    g_bag_page_sprite = g_bag_page_sprite == k_bag_page_sprite ? k_other_page_sprite : k_bag_page_sprite;
    SwapBagPages();
    HoldLeft();
}

void AlmanacButton() {
    if (!HandEmpty()) return;
    if (!PointerOver(k_almanac_sprite, PanelLeft() + 160, 480) || !LeftClick()) return;
    RunAlmanacScreen();
    // The click that opened it must not act again once the game screen is back.
    if (LeftClick()) HoldLeft();
}

void RageButton() {
    // Rage reads the raw button rather than LeftClick and never holds the press; setting
    // g_rage_counter to the threshold below blocks the button until the counter reads 0 again.
    if (g_rage_counter != 0 || mouse_button(1) == 0) return;
    if (!PointerOver(k_rage_sprite, PanelLeft() + 128, 256)) return;
    // All five effects last wv_rage_turns + 1 turns: with the variable at 2, three turns.
    const int64_t turns = g_world_vars[wv_rage_turns] + 1;
    AddActiveEffect(effect_strength, 10, turns);
    AddActiveEffect(effect_agility, 10, turns);
    AddActiveEffect(effect_action, 6, turns);
    AddActiveEffect(effect_luck, 10, turns);
    AddActiveEffect(effect_life, 10, turns);
    g_rage_counter = g_rage_threshold;
}

// Called once per grid slot in UpdateInventoryPanel; a button that acts holds the press, so the
// later calls in the same frame find no click.
void Buttons() {
    UseButton();
    CraftButton();
    SearchButton();
    UnlockButton();
    BagPageButton();
    AlmanacButton();
}

// ---- descriptions ---------------------------------------------------------------------------------------

std::string Hundredths(int64_t value) {
    // The magnitude is split so the sign is written once: -1234 gives "-12.34", 5 gives "0.05" and
    // 150 gives "1.50".
    const int64_t whole = std::llabs(value) / 100, part = std::llabs(value) % 100;
    return std::string(value < 0 ? "-" : "") + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
           std::to_string(part);
}

// The three log lines a description may build; they are posted c, then b, then a.
enum DescLine { line_a, line_b, line_c };

struct FieldLabel {
    int32_t GameObject::*field;
    DescLine line;
    const char* english;
    const char* ukrainian;
};
// Fields appear in this order within their line, and a field at 0 is left out; weight is shown in
// hundredths.
const FieldLabel k_field_labels[] = {
    {&GameObject::min_damage, line_a, "[MIN damage = {3", "[MIN шкода = {3"},
    {&GameObject::max_damage, line_a, "[MAX damage = {3", "[MAX шкода = {3"},
    {&GameObject::min_defence, line_a, "[MIN defense = {3", "[MIN захист = {3"},
    {&GameObject::max_defence, line_a, "[MAX defense = {3", "[MAX захист = {3"},
    {&GameObject::strength, line_a, "[Strength = {3", "[Сила = {3"},
    {&GameObject::agility, line_a, "[Agility = {3", "[Спритність = {3"},
    {&GameObject::max_life, line_c, "[MAX life = {3", "[MAX життя = {3"},
    {&GameObject::actions, line_b, "[Action = {3", "[Дія = {3"},
    {&GameObject::max_food, line_b, "[MAX food = {3", "[MAX їжа = {3"},
    {&GameObject::luck, line_b, "[Luck = {3", "[Удача = {3"},
    {&GameObject::wisdom, line_b, "[Wisdom = {3", "[Мудрість = {3"},
    {&GameObject::vision, line_b, "[Vision = {3", "[Зір = {3"},
    {&GameObject::weight, line_c, "[Weight = {3", "[Вага = {3"},
};

// Labels for a consumable's effect line, indexed by max_life - 1 once Describe has checked the
// range.
struct EffectLabel {
    const char* english;
    const char* ukrainian;
};
// By EffectKind 1-10.
const EffectLabel k_effect_labels[] = {
    {"[Experience = {3", "[Досвід = {3"}, {"[Life = {3", "[Життя = {3"},    {"[Food = {3", "[Їжа = {3"},
    {"[Vision = {3", "[Зір = {3"},       {"[Luck = {3", "[Удача = {3"},     {"[Wisdom = {3", "[Мудрість = {3"},
    {"[Strength = {3", "[Сила = {3"},    {"[Agility = {3", "[Спритність = {3"}, {"[Action = {3", "[Дія = {3"},
    {"[Weight = {3", "[Вага = {3"},
};

constexpr const char* k_separator =
    "<----------------------------------------------------------------------------------->";
// Closes a label's bracket and leaves a space before the next label.
constexpr const char* k_closer = "{0] ";

// A right click on a filled slot with an empty pointer logs the item between two separators; the
// press is held at once so later handlers this frame ignore it.
void Describe(int s) {
    if (!HandEmpty() || !RightClick() || !Filled(s) || Holding()) return;
    HoldRight();
    const bool ua = Ukrainian();
    std::string lines[3];
    AddLogLine(k_separator);
    const GameObject& r = Record(s);
    if (r.item_class != class_consumable) {
        for (const FieldLabel& f : k_field_labels) {
            const int32_t value = r.*f.field;
            if (value == 0) continue;
            // Example: a sword with max_damage 8 and weight 350 adds "[MAX damage = {38{0] " to
            // line a and "[Weight = {33.50{0] " to line c, and line c is logged first.
            const std::string shown = f.field == &GameObject::weight ? Hundredths(value) : std::to_string(value);
            lines[f.line] += std::string(ua ? f.ukrainian : f.english) + shown + k_closer;
        }
    } else {
        // Kinds outside effect_experience to effect_weight give no effect line, which keeps the
        // index max_life - 1 inside the table.
        if (r.max_life >= effect_experience && r.max_life <= effect_weight) {
            const EffectLabel& e = k_effect_labels[r.max_life - 1];
            lines[line_a] = std::string(ua ? e.ukrainian : e.english) + std::to_string(r.min_defence) +
                            (ua ? "{0] на {2" : "{0] for {2") + std::to_string(r.max_defence) +
                            (ua ? "{0 ходів" : "{0 turns");
        }
        // A consumable's weight goes on line b, so it is logged before its effect line.
        if (r.weight != 0) lines[line_b] += std::string(ua ? "[Вага = {3" : "[Weight = {3") + Hundredths(r.weight) + k_closer;
    }
    for (DescLine l : {line_c, line_b, line_a})
        if (!lines[l].empty()) AddLogLine(lines[l]);
    // A type number outside the name table has no name.
    const bool named = r.type_id >= 0 && static_cast<size_t>(r.type_id) < g_type_names.size();
    // The last line gives the name, or nothing, and the record's life as its state.
    AddLogLine("[{4" + (named ? g_type_names[static_cast<size_t>(r.type_id)] : std::string()) +
               (ua ? "{0] : Стан = {2" : "{0] : State = {2") + std::to_string(r.life));
    AddLogLine(k_separator);
}

// ---- quick slots and the Magic Pocket -------------------------------------------------------------------

// Returns whether the pointer is over quick slot q.
bool QuickSlot(int q) {
    // Hovering sets row 0's kind to q even without a click; shift-delete runs first and holds the
    // press, so the take below cannot also fire.
    if (!PointerOver(k_quick_sprite, 992, QuickY(q))) return false;
    Row(0).kind = q;
    if (LeftClick() && Filled(q) && !Holding() && ShiftDown()) {
        HoldLeft();
        ClearObject(q);
        Row(q).item = 0;
        PostDeleted();
    }
    if (LeftClick() && Filled(q) && !Holding()) {
        if (!HasActionsLeft()) {
            PostTakeRefusal();
        } else {
            TakeFrom(q);
            // The take is paid after the item is on the pointer; luck may make it free.
            PayForMove();
        }
    }
    if (LeftClick() && !Filled(q) && Holding() && Record(k_held_record).kind == kind_item) {
        // A quick slot takes only right-hand items; any other item is refused with a message and
        // stays on the pointer, while the press is held and the lock released either way.
        if (Record(k_held_record).equip_slot == slot_right_hand) {
            MoveInto(q, k_held_record);
        } else {
            AddLogLine(Ukrainian() ? "{5Вибачте, тільки для предметів правої руки персонажа!"
                                   : "{5Sorry, only for the character's right hand items!");
        }
        HoldLeft();
        ReleaseControlLock();
    }
    // A press over the slot that nothing acted on, such as a refused take or a click on an empty
    // slot with an empty pointer, is held here so the handlers after it do not see it.
    if (LeftClick()) HoldLeft();
    return true;
}

void QuickSwap(int q) {
    // The swap button beside quick slot q trades it with the first equipment place, using record 0
    // as the way between them, so the pointer must be empty.
    if (!PointerOver(k_quick_sprite, 960, QuickY(q)) || !LeftClick() || Holding()) return;
    if (!HasActionsLeft()) {
        PostTakeRefusal();
    } else {
        const bool quick = Filled(q), hand = Filled(k_equip_first);
        // With one side empty the item passes through record 0 to the other; with both filled
        // SwapObjects trades the two records in place.
        if (quick && !hand) {
            MoveInto(k_held_record, q);
            MoveInto(k_equip_first, k_held_record);
            ReleaseControlLock();
        } else if (!quick && hand) {
            MoveInto(k_held_record, k_equip_first);
            MoveInto(q, k_held_record);
            ReleaseControlLock();
        } else if (quick && hand) {
            SwapObjects(k_equip_first, q);
            ReleaseControlLock();
        }
        PayForMove();
    }
    // The press is held even when the swap is refused.
    HoldLeft();
}

void PocketPush() {
    // PocketPush writes over the top record; MagicPocket calls ShiftObjectQueue before it whenever
    // the top is filled.
    CopyObject(k_pocket_top, k_held_record);
    Row(k_pocket_top).item = k_pocket_top;
    ClearObject(k_held_record);
    HoldLeft();
    ReleaseControlLock();
}

// Returns whether the pointer is over the pocket; below its level the pocket is not there.
bool MagicPocket() {
    // The hero record's min_defence is compared with k_pocket_level: at 9 the function returns
    // before the hit test and the pocket takes no clicks.
    if (Record(k_hero).min_defence < k_pocket_level) return false;
    if (!PointerOver(k_pocket_sprite, 976, 416)) return false;
    Row(0).kind = k_pocket_top;
    if (LeftClick() && Filled(k_pocket_top) && !Holding() && ShiftDown()) {
        HoldLeft();
        ClearObject(k_pocket_top);
        Row(k_pocket_top).item = 0;
        // When more items lie below, PopPocketItem refills the top after the delete.
        if (Filled(k_pocket_top + 1)) PopPocketItem();
        PostDeleted();
    }
    if (LeftClick() && Filled(k_pocket_top) && !Holding()) {
        if (!HasActionsLeft()) {
            PostTakeRefusal();
        } else {
            // The top is copied onto the pointer; if more lie below, PopPocketItem refills the top
            // and its mark is set again, otherwise the top is cleared.
            CopyObject(k_held_record, k_pocket_top);
            if (Filled(k_pocket_top + 1)) {
                PopPocketItem();
                Row(k_pocket_top).item = k_pocket_top;
            } else {
                Row(k_pocket_top).item = 0;
                ClearObject(k_pocket_top);
            }
            HoldLeft();
            PayForMove();
        }
    }
    // The put branches come after the take, which held the press, so an item just taken is not put
    // straight back; putting costs no action.
    if (LeftClick() && !Filled(k_pocket_top) && Holding()) PocketPush();
    if (LeftClick() && Filled(k_pocket_top) && Holding()) {
        ShiftObjectQueue();
        PocketPush();
    }
    if (LeftClick()) HoldLeft();
    return true;
}

}  // namespace

// Each grid slot is hit-tested; under the pointer it runs delete, take and put in that order, then
// the buttons, then the description. Quick slots get a first pass for their clicks and a second
// for swaps and descriptions, and the rage button is tested last, apart from the click latch.
void UpdateInventoryPanel() {
    bool over_slot = false;
    for (int n = 1; n <= k_grid_last; ++n) {
        int x = 0, y = 0;
        GridPlace(n, x, y);
        const bool over = PointerOver(k_slot_probe, x, y);
        if (over) {
            Row(0).kind = n;
            over_slot = true;
            GridDelete(n);
            GridTake(n);
            GridPut(n);
        }
        Buttons();
        if (over) Describe(n);
    }
    for (int q = k_quick_first; q <= k_quick_last; ++q)
        if (QuickSlot(q)) over_slot = true;
    for (int q = k_quick_first; q <= k_quick_last; ++q) {
        QuickSwap(q);
        if (PointerOver(k_quick_sprite, 992, QuickY(q))) Describe(q);
    }
    if (MagicPocket()) over_slot = true;
    // Row 0's kind keeps a slot number only in frames where the pointer is over a grid slot, a
    // quick slot or the pocket.
    if (!over_slot) Row(0).kind = 0;
    RageButton();
}
