/*
 * Draws the side panel to the right of the map view, the details bar, the stats block and the
 * pointer, all read from the world's globals. Slot rows index g_slots, whose item marks index
 * g_objects; row 0's kind names the slot under the pointer, which gets a frame. Fixed tables place
 * the grid cells, the stat icons and the effect icons. Numbers are built in a fixed NumberText
 * buffer and laid out through the shared g_text_line, so each text is laid out and drawn before
 * the next one. DrawStatsBlock rebuilds the hero's derived stats before it reads them.
 */
#include "screens/side_panel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

// Action pips stop before reaching this x.
constexpr int k_screen_w = 1024;
constexpr int k_cell = 32;
constexpr int k_grid_top = 256;
constexpr int k_grid_cols = 5;
constexpr int k_grid_last_slot = 37;
// Quick slots sit in a column at y = 32 * (k - 33): slot 41 at 256, slot 44 at 352.
constexpr int k_quick_first = 41, k_quick_last = 44;
constexpr int k_pocket_slot = 50;
// The pocket shows once the hero record's min_defence reaches this value.
constexpr int k_pocket_level = 10;

constexpr int64_t k_slot_frame = 512, k_pointer = 514, k_held_frame = 515;

struct Place {
    int dx;  // from the panel's left edge
    int y;
};

// Slot j's cell: the grid is read row by row, and columns 3 and 4 of the first three rows belong to
// the buttons, not to slots.
constexpr std::array<Place, k_grid_last_slot + 1> k_grid = [] {
    // Entry 0 is never a slot and stays at {0, 0}.
    std::array<Place, k_grid_last_slot + 1> places{};
    int slot = 1;
    // Rows 0-2 hold three slots each (1-9); from row 3 on, five per row, so slot 34 lands in row
    // 7, column 4, and slot 37 in row 8, column 2.
    for (int r = 0; slot <= k_grid_last_slot; ++r)
        for (int c = 0; c < k_grid_cols && slot <= k_grid_last_slot; ++c) {
            if (r <= 2 && c >= 3) continue;
            places[static_cast<size_t>(slot++)] = Place{k_cell * c, k_grid_top + k_cell * r};
        }
    return places;
}();
// These pin the generated layout, so any change to the rule above that moves a slot fails to
// compile.
static_assert(k_grid[1].dx == 0 && k_grid[1].y == 256 && k_grid[9].dx == 64 && k_grid[9].y == 320);
static_assert(k_grid[10].dx == 0 && k_grid[10].y == 352 && k_grid[34].dx == 128 && k_grid[34].y == 480);
static_assert(k_grid[35].dx == 0 && k_grid[35].y == 512 && k_grid[37].dx == 64);

struct Icon {
    int64_t sprite;
    int x, y;
};
// Each stands before its number in the stats block.
constexpr Icon k_stat_icons[] = {
    {702, 848, 0},   {701, 800, 32},  {707, 896, 32},  {709, 800, 64},  {710, 880, 64},  {711, 960, 64},
    {703, 800, 96},  {704, 896, 96},  {705, 800, 128}, {706, 800, 160}, {708, 800, 192}, {712, 880, 192},
};

struct EffectIcons {
    int64_t gain, loss;  // amount above 0, and otherwise
};
// By EffectKind 1-10.
constexpr EffectIcons k_effect_icons[] = {
    {0, 0},     {787, 787}, {781, 782}, {783, 784}, {785, 785}, {792, 793},
    {798, 799}, {788, 789}, {790, 791}, {796, 797}, {794, 795},
};
// Row 0 is a placeholder, so this counts the ten real kinds.
constexpr int k_effect_kinds = static_cast<int>(std::size(k_effect_icons)) - 1;

// The panel starts just past the view's last drawn column: with 32 px tiles and 20 columns, at x
// 672.
int PanelLeft() { return static_cast<int>(g_tile_w * (g_view_cols + 1)); }

// Can be fractional or negative.
float ActionsLeft() { return g_hero_max_actions - g_hero_actions_spent; }

// Shown numbers round halves to the even neighbour (the default rounding mode).
int64_t ShownWhole(float value) {
    // Because the current rounding mode is used, 2.5 shows as 2 and 3.5 as 4.
    const double r = std::nearbyint(static_cast<double>(value));
    if (std::isnan(r)) return 0;
    // Converting an out-of-range double to int64_t is undefined, so huge values are pinned to the
    // limits first.
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// The record a slot row names, or none for an empty row or a mark outside the table.
const GameObject* SlotRecord(int row) {
    // row must lie within g_slots; it is not checked here.
    const int32_t item = g_slots[static_cast<size_t>(row)].item;
    if (item <= 0 || item > g_max_object) return nullptr;
    return &g_objects[static_cast<size_t>(item)];
}

// For example, life 120 picks 815 and anything from 200 up picks 817.
int64_t ConditionBadge(int32_t condition) {
    if (condition <= 50) return 813;
    if (condition <= 100) return 814;
    if (condition <= 150) return 815;
    if (condition <= 199) return 816;
    return 817;
}

// Shown only while show_condition is 1 and only for classes that wear down.
void DrawBadge(const GameObject& item, int x, int y) {
    if (g_world_vars[wv_show_condition] != 1) return;
    if (WearsDown(item.item_class)) spr_draw(ConditionBadge(item.life), x, y);
}

void DrawItemAt(int row, int x, int y, bool badge) {
    const GameObject* item = SlotRecord(row);
    if (item == nullptr) return;
    spr_draw(item->type_id, x, y);
    if (badge) DrawBadge(*item, x, y);
}

// Each slot's background sprite is its own kind; badges is off on the reduced panel.
void DrawSlotGrid(bool badges) {
    const int left = PanelLeft();
    // A value outside 1-37 frames no grid slot.
    const int32_t under_pointer = g_slots[0].kind;
    for (int j = 1; j <= k_grid_last_slot; ++j) {
        const int x = left + k_grid[static_cast<size_t>(j)].dx, y = k_grid[static_cast<size_t>(j)].y;
        spr_draw(g_slots[static_cast<size_t>(j)].kind, x, y);
        if (j == under_pointer) spr_draw(k_slot_frame, x, y);
        DrawItemAt(j, x, y, badges);
        const GameObject* item = SlotRecord(j);
        // A consumable in slot 1 adds one more picture at a fixed place beside the grid.
        if (j == 1 && item != nullptr && item->item_class == class_consumable) spr_draw(516, 896, 256);
    }
}

void DrawCraftButton() {
    spr_draw(513, 896, 512);
    // When a craft is ready, its recipe picture is drawn over the button.
    if (RegCraftReady() == 1) spr_draw(RegCraftRecipe(), 896, 512);
}

void DrawUnlockButton() {
    if (g_controls_locked == 1) spr_draw(524, 928, 512);
}

void DrawQuickSlots() {
    const int32_t under_pointer = g_slots[0].kind;
    for (int k = k_quick_first; k <= k_quick_last; ++k) {
        // Quick slot k is also framed when row 0 names it, and its badge is always requested.
        const int y = k_cell * (k - 33);
        spr_draw(525, 992, y);
        spr_draw(526, 960, y);
        if (k == under_pointer) spr_draw(k_slot_frame, 992, y);
        DrawItemAt(k, 992, y, true);
    }
}

void DrawPortal() {
    int64_t fragments = g_world_vars[wv_portal_fragments];
    // Only five pictures; a freak count must not show a neighbouring item picture.
    if (fragments < 0) fragments = 0;
    if (fragments > 4) fragments = 4;
    spr_draw(825 + fragments, 896, 288);
}

void DrawMagicPocket() {
    // Below the pocket level neither the pocket nor its item is drawn.
    if (g_objects[k_hero].min_defence < k_pocket_level) return;
    spr_draw(557, 976, 416);
    DrawItemAt(k_pocket_slot, 976, 416, true);
}

void DrawRageButton() {
    // The rage button appears only while the counter is 0.
    if (g_rage_counter == 0) spr_draw(723, 928, 256);
}

void DrawStatIconsAndClock() {
    for (const Icon& icon : k_stat_icons) spr_draw(icon.sprite, icon.x, icon.y);
    spr_draw(RegClockSprite(), 800, 220);
}

// A number text built in place, so the stats block allocates nothing per frame.
struct NumberText {
    // 112 chars holds two 20-character int64 values, the separator and any float this block shows.
    std::array<char, 112> chars{};
    size_t size = 0;
};

void Append(NumberText& t, int64_t value) {
    const auto r = std::to_chars(t.chars.data() + t.size, t.chars.data() + t.chars.size(), value);
    t.size = static_cast<size_t>(r.ptr - t.chars.data());
}

// Characters past the buffer are dropped.
void Append(NumberText& t, std::string_view text) {
    for (char c : text)
        if (t.size < t.chars.size()) t.chars[t.size++] = c;
}

void AppendTwoDecimals(NumberText& t, float value) {
    const auto r = std::to_chars(t.chars.data() + t.size, t.chars.data() + t.chars.size(), value,
                                 std::chars_format::fixed, 2);
    if (r.ec == std::errc{}) t.size = static_cast<size_t>(r.ptr - t.chars.data());
}

// Lays out into the shared g_text_line, so the draw must come before any other layout.
void DrawText(const NumberText& t, int x, int y) {
    LayoutTextLine(std::string_view(t.chars.data(), t.size));
    DrawGlyphLine(g_text_line, x, y);
}

void DrawNumber(int64_t value, int x, int y) {
    NumberText t;
    Append(t, value);
    DrawText(t, x, y);
}

// Both ends round as ShownWhole does: 2.5 and 7.5 show as "2 - 8".
void DrawRange(float low, float high, int x, int y) {
    NumberText t;
    Append(t, ShownWhole(low));
    Append(t, " - ");
    Append(t, ShownWhole(high));
    DrawText(t, x, y);
}

}  // namespace

// The grid is drawn first, so the buttons and pictures after it lie on top.
void DrawSidePanel() {
    DrawSlotGrid(true);
    DrawCraftButton();
    // The search button shows only while its cost fits in the actions left; 2 actions left and a
    // cost of 2 still show it.
    if (static_cast<float>(g_world_vars[wv_search_cost]) <= ActionsLeft()) spr_draw(760, 960, 512);
    spr_draw(727, 960, 480);
    DrawUnlockButton();
    DrawQuickSlots();
    DrawPortal();
    DrawMagicPocket();
    DrawRageButton();
    spr_draw(g_bag_page_sprite, 960, 384);
    DrawStatIconsAndClock();
}

void DrawDetailsBar() {
    // At zoom 2, step is 32, so pip l stands at x = 16 l, and effect m at 32 m / 1.5.
    const int step = static_cast<int>(64 / g_zoom);
    const int pip_y = static_cast<int>(g_view_rows * g_tile_h);
    // Actions left round to whole pips; zero or negative draws none.
    const int64_t pips = ShownWhole(ActionsLeft());
    for (int64_t l = 1; l <= pips; ++l) {
        const int64_t x = l * step / 2;
        if (x >= k_screen_w) break;  // the rest would fall off the screen
        spr_draw(726, static_cast<int>(x), pip_y);
    }

    // Each row of g_active_effects holds kind, amount and turns; rows 0-36 are read and empty
    // kinds skipped.
    for (int m = 0; m <= 36; ++m) {
        const auto& row = g_active_effects[static_cast<size_t>(m)];
        const int32_t kind = row[0], amount = row[1], turns = row[2];
        if (kind == effect_none) continue;
        const int x = static_cast<int>(std::nearbyint(m * step / 1.5));
        // A kind outside 1-10 gets no icon but still gets its turns picture.
        if (kind >= 1 && kind <= k_effect_kinds) {
            const EffectIcons& icons = k_effect_icons[kind];
            spr_draw(amount > 0 ? icons.gain : icons.loss, x, 0);
        }
        // 800 is the "no turns" picture; below it lie other effect icons.
        int64_t turns_picture = 800 + static_cast<int64_t>(turns);
        // Turns are clamped into 800-810: 3 turns gives 803, 15 gives 810, a negative count 800.
        if (turns_picture > 810) turns_picture = 810;
        if (turns_picture < 800) turns_picture = 800;
        spr_draw(turns_picture, x, 35);
    }
}

void DrawStatsBlock() {
    // Must run before the reads below, which show the freshly derived values.
    RecomputeHeroStats(k_hero);
    const GameObject& hero = g_objects[k_hero];
    DrawNumber(hero.min_defence, 806, 6);
    // Shows next_level_exp minus max_defence as one number.
    DrawNumber(static_cast<int64_t>(hero.next_level_exp) - hero.max_defence, 886, 6);
    DrawNumber(g_hero_life, 838, 38);
    DrawNumber(hero.actions, 934, 38);
    DrawNumber(g_hero_wisdom, 838, 70);
    DrawNumber(g_hero_luck, 918, 70);
    DrawNumber(static_cast<int64_t>(hero.vision) + g_hero_equip_vision, 998, 70);
    DrawNumber(g_hero_strength, 838, 102);
    DrawNumber(g_hero_agility, 934, 102);
    DrawRange(g_hero_attack_min, g_hero_attack_max, 838, 134);
    DrawRange(g_hero_defence_min, g_hero_defence_max, 838, 166);
    DrawNumber(ShownWhole(ActionsLeft()), 838, 198);
    NumberText weight;
    AppendTwoDecimals(weight, g_hero_carried_weight);
    DrawText(weight, 918, 198);
    DrawNumber(g_turn, 838, 226);
}

// While the held record is in use, its item picture replaces the plain pointer, drawn over a
// frame.
void DrawPointer() {
    const int x = mouse_x(), y = mouse_y();
    const GameObject& held = g_objects[k_held_record];
    if (held.in_use != 0) {
        spr_draw(k_held_frame, x, y);
        spr_draw(held.type_id, x, y);
    } else {
        spr_draw(k_pointer, x, y);
    }
}

// Compared with DrawSidePanel: no badges, no search or bag-page buttons, and the pocket before the
// portal; it adds the log and the stats block itself.
void DrawReducedSidePanel() {
    DrawSlotGrid(false);
    DrawCraftButton();
    DrawUnlockButton();
    DrawQuickSlots();
    DrawMagicPocket();
    DrawPortal();
    DrawRageButton();
    DrawStatIconsAndClock();
    DrawMessageLog();
    DrawStatsBlock();
    // These screens show the plain pointer even while an item is held.
    spr_draw(k_pointer, mouse_x(), mouse_y());
}
