/*
 * Defines the shared world tables and scalars and resets them to their start values.
 * InitWorldTablesFirstHalf sets the view geometry, the turn, hero and target scalars, the skill
 * grid and the world values, and reads the event count the last map read left.
 * InitWorldTablesSecondHalf clears the registers, key state, floating texts and every object
 * record. PlaceHero and the starting items therefore come after it. PlaceHero writes into g_map,
 * so ResizeMap must have sized it, and it places the view through CentreView, which loading a save
 * also calls.
 */
#include "shell/world.h"

#include "screens/text.h"
#include "shell/input.h"

// 50001 records, so every index from 0 through g_max_object (50000) is valid.
std::array<GameObject, 50001> g_objects;
GameObject g_object_template;
std::vector<MapCell> g_map;
int64_t g_map_id = 0, g_map_max_x = 0, g_map_max_y = 0;
int64_t g_map_event_spots = 0;
std::array<Slot, 151> g_slots;
std::array<int64_t, 41> g_world_vars;
std::array<std::array<int32_t, 5>, 5> g_game_regs;
std::array<std::array<int32_t, 3>, 41> g_active_effects;
std::array<std::array<int64_t, 7>, 37> g_anims;
std::array<std::array<int64_t, 17>, 8> g_skill_grid;
std::string g_combat_report;

int8_t g_fullscreen = 0;
int8_t g_lang = lang_english;
int8_t g_no_game = 1;
std::string g_version_text;

int64_t g_zoom = 2, g_tile_w = 32, g_tile_h = 32, g_view_cols = 24, g_view_rows = 16, g_view_x = 0, g_view_y = 0;
int64_t g_bag_page_sprite = 848;
uint8_t g_controls_locked = 0, g_locked_msg_shown = 0, g_creature_blocked = 0;
int8_t g_starve_divisor = 24;
int64_t g_base_food_use = 1;
int32_t g_turn = 0;
uint8_t g_turn_phase = 0;
int8_t g_rage_threshold = 15, g_rage_counter = 15;
int32_t g_level_exp_step = 40;
int32_t g_reserved_1 = 0, g_reserved_2 = 0;
int64_t g_target_kind = 0, g_target_terrain = 0, g_cell_move_cost = 0;
int64_t g_move_dir = 0;

int32_t g_hero_life = 0, g_hero_max_life = 0, g_hero_strength = 0, g_hero_agility = 0, g_hero_wisdom = 0;
uint8_t g_hero_luck = 0, g_hero_equip_vision = 0;
float g_hero_carried_weight = 0, g_hero_wound_pct = 0;
float g_hero_attack_min = 0, g_hero_attack_max = 0, g_hero_defence_min = 0, g_hero_defence_max = 0;
float g_hero_max_actions = 0, g_hero_actions_spent = 0;

float g_target_attack_min = 0, g_target_attack_max = 0, g_target_defence_min = 0, g_target_defence_max = 0;
float g_target_health_pct = 0, g_target_weight = 0, g_creature_actions = 0;
uint8_t g_target_luck = 0;
int32_t g_target_life = 0, g_target_max_life = 0;

int32_t ObjectTypeAt(int64_t x, int64_t y) {
    if (!MapInside(x, y)) return 0;
    const int64_t object = MapAt(x, y).object;
    // The object layer is used as a record index only within 0-50000; any other value reads as
    // type 0, like a cell off the map.
    if (object < 0 || object > g_max_object) return 0;
    return g_objects[static_cast<size_t>(object)].type_id;
}

void ResizeMap(int64_t max_x, int64_t max_y) {
    g_map_max_x = max_x;
    g_map_max_y = max_y;
    // One cell per column and row, both ends included: highest indexes 24 and 16 give 25 times 17
    // = 425 cells, all zero.
    g_map.assign(static_cast<size_t>((max_x + 1) * (max_y + 1)), MapCell{});
}

void InitWorldTablesFirstHalf() {
    g_zoom = 2;
    // Tile size and view size follow the zoom: zoom 2 gives 64 / 2 = 32 for tile width and height,
    // and 12 * 2 = 24 columns by 8 * 2 = 16 rows in view.
    g_tile_w = 64 / g_zoom;
    g_tile_h = 64 / g_zoom;
    g_view_cols = 12 * g_zoom;
    g_view_rows = 8 * g_zoom;
    g_view_x = 0;
    g_view_y = 0;
    g_bag_page_sprite = 848;
    g_controls_locked = 0;
    g_locked_msg_shown = 0;
    g_creature_blocked = 0;
    g_starve_divisor = 24;
    g_base_food_use = 1;
    g_turn = 0;
    g_turn_phase = 0;
    g_rage_threshold = 15;
    // The counter starts full, at the threshold.
    g_rage_counter = g_rage_threshold;
    g_level_exp_step = 40;
    g_reserved_1 = g_reserved_2 = 0;
    g_target_kind = g_target_terrain = g_cell_move_cost = 0;
    g_move_dir = 0;
    g_hero_life = g_hero_max_life = g_hero_strength = g_hero_agility = g_hero_wisdom = 0;
    g_hero_luck = g_hero_equip_vision = 0;
    g_hero_carried_weight = g_hero_wound_pct = 0;
    g_hero_attack_min = g_hero_attack_max = g_hero_defence_min = g_hero_defence_max = 0;
    g_hero_max_actions = g_hero_actions_spent = 0;
    g_target_attack_min = g_target_attack_max = g_target_defence_min = g_target_defence_max = 0;
    g_target_health_pct = g_target_weight = g_creature_actions = 0;
    g_target_luck = 0;
    g_target_life = g_target_max_life = 0;
    g_combat_report.clear();

    for (auto& row : g_active_effects) row.fill(0);
    for (auto& row : g_anims) row.fill(0);
    for (auto& row : g_skill_grid) row.fill(0);
    // Branch icons: life, food, strength, agility, wisdom, luck, vision.
    constexpr int64_t branch_icons[8] = {0, 701, 707, 703, 704, 709, 710, 711};
    // Column 0 of rows 1-7 holds each branch's icon. Row 0 and entry 0 of the list stay unused.
    for (int r = 1; r <= 7; ++r) g_skill_grid[r][0] = branch_icons[r];

    g_world_vars.fill(0);
    g_world_vars[wv_search_cost] = 4;
    // Copied from the count the last map read left in g_map_event_spots, so the map must be read
    // before this runs.
    g_world_vars[wv_events_left] = g_map_event_spots;
}

void InitWorldTablesSecondHalf() {
    for (auto& row : g_game_regs) row.fill(0);
    RegDayPhase() = 10;
    RegClockSprite() = 713;
    RegCraftRecipe() = 1;
    g_key_state.fill(0);
    for (auto& f : g_float_texts) f = FloatText{};
    // Every record is wiped, the hero and the bag items included, so PlaceHero and
    // BuildStartingItems must run after this half.
    for (auto& o : g_objects) o = GameObject{};
    g_object_template = GameObject{};
}

// Puts the hero at the middle of the view, then clamps each corner coordinate between 0 and the
// map's highest index minus the view size. Hero x 5 with 24 columns gives -7, which is raised to
// 0. On the smallest accepted map, highest indexes 24 and 16, both clamps give 0 for the default
// view.
void CentreView() {
    const GameObject& hero = g_objects[k_hero];
    g_view_x = hero.x - g_view_cols / 2;
    g_view_y = hero.y - g_view_rows / 2;
    if (g_view_x < 0) g_view_x = 0;
    if (g_view_x > g_map_max_x - g_view_cols) g_view_x = g_map_max_x - g_view_cols;
    if (g_view_y < 0) g_view_y = 0;
    if (g_view_y > g_map_max_y - g_view_rows) g_view_y = g_map_max_y - g_view_rows;
}

// Writes the hero's map cell directly, so g_map must already be sized. Highest indexes 24 and 16
// put the hero at (12, 8).
void PlaceHero() {
    GameObject& h = g_objects[k_hero];
    h = GameObject{};
    h.name = "Hero";
    h.index = k_hero;
    h.in_use = 1;
    h.kind = kind_hero;
    h.type_id = 36;
    h.life = 100;
    h.max_life = 100;
    h.next_level_exp = g_level_exp_step;
    h.strength = 1;
    h.agility = 1;
    h.actions = 200;  // food
    h.max_food = 200;
    h.luck = 1;
    h.wisdom = 1;
    h.vision = 3;
    h.x = static_cast<int32_t>(g_map_max_x / 2);
    h.y = static_cast<int32_t>(g_map_max_y / 2);

    MapCell& cell = MapAt(h.x, h.y);
    // The actor layer carries the hero's type id 36 and the object layer its record, so
    // ObjectTypeAt returns 36 for this cell.
    cell.actor = 36;
    cell.object = k_hero;

    // The view is centred first because the lair sweep below scans that view. Its bounds are
    // inclusive, so MapInside guards the extra row and column at the map edge.
    CentreView();

    // No creature waits in the first view.
    for (int64_t y = g_view_y; y <= g_view_y + g_view_rows; ++y)
        for (int64_t x = g_view_x; x <= g_view_x + g_view_cols; ++x)
            if (MapInside(x, y) && MapAt(x, y).feature == feature_monster_lair) MapAt(x, y).feature = 0;
}

void InitSlots() {
    for (auto& s : g_slots) s = Slot{};
    for (int r = 1; r <= 9; ++r) g_slots[r].kind = 500 + r;
    for (int r = 10; r <= 34; ++r) g_slots[r].kind = 510;
    // Bag slots 10-19 name records 10-19, which BuildStartingItems fills with the starting items.
    for (int r = 10; r <= 19; ++r) g_slots[r].item = r;
    for (int r = 35; r <= 37; ++r) g_slots[r].kind = 511;
    for (int r = 41; r <= 44; ++r) g_slots[r].kind = 510;
    // Slots 38-40 and 45-89 keep the default kind 0.
    for (int r = 90; r <= 150; ++r) g_slots[r].kind = 543;
}

// Resets the record to its defaults, so in_use and kind both become 0.
void ClearObject(int64_t index) { g_objects[static_cast<size_t>(index)] = GameObject{}; }
