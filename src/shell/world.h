// The shared world tables: the object record, the map grid, slots, world values, registers and the
// scalars every subsystem reads and writes in place. Allocated once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum ObjectKind : uint8_t { kind_none = 0, kind_hero = 1, kind_event = 2, kind_item = 3, kind_creature = 4,
                            kind_obstacle = 5, kind_structure = 6 };
enum ItemClass : int32_t { class_none = 0, class_weapon = 1, class_tool = 2, class_consumable = 3,
                           class_armour = 4, class_accessory = 5, class_material = 6 };
// Weapons, tools and armour wear down: they carry a condition that crafting can improve and enchant.
inline bool WearsDown(int32_t item_class) {
    return item_class == class_weapon || item_class == class_tool || item_class == class_armour;
}
enum EquipSlot : uint16_t { slot_none = 0, slot_right_hand = 1, slot_head = 2, slot_shield = 3, slot_neck = 4,
                            slot_body = 5, slot_ring = 6, slot_feet = 7, slot_legs = 8, slot_artifact = 9 };
enum EffectKind : int32_t { effect_none = 0, effect_experience = 1, effect_life = 2, effect_food = 3,
                            effect_vision = 4, effect_luck = 5, effect_wisdom = 6, effect_strength = 7,
                            effect_agility = 8, effect_action = 9, effect_weight = 10 };
enum MoveDir : int64_t { dir_none = 0, dir_up = 1, dir_down = 2, dir_left = 3, dir_right = 4 };
enum Visibility : int64_t { vis_unexplored = 0, vis_seen = 1, vis_in_sight = 2 };
enum FeatureCode : int64_t {
    feature_none = 0, feature_tree = 17, feature_fir_tree = 18, feature_palm_tree = 19, feature_rock = 20,
    feature_big_rock = 21, feature_stump = 22, feature_rubble = 23, feature_hermit_tent = 30,
    feature_monster_lair = 38, feature_event_spot = 39, feature_random_structure = 41,
    feature_fixed_structure = 42, feature_portal = 43, feature_artifact_mushroom = 46,
    feature_artifact_tree = 47, feature_star_tree = 48, feature_artifact_rock = 49, feature_star_rock = 50,
    feature_road_first = 51, feature_road_last = 67,
};
enum Language : int8_t { lang_english = 0, lang_ukrainian = 1 };
enum TurnState : int32_t { turn_waiting = 0, turn_acting = 1, turn_done = 2 };
enum StepDir : int64_t { step_none = 0, step_left = 1, step_right = 2, step_down = 3, step_up = 4 };
enum HitFlash : int64_t { flash_hit = 733, flash_critical = 734, flash_no_damage = 735, flash_object_hit = 736,
                          flash_dodge = 737, flash_object_critical = 738 };

// One record for every object of the game. Each kind reads the shared fields in its own way.
struct GameObject {
    std::string name;
    int32_t index = 0;
    uint8_t in_use = 0;
    uint8_t kind = 0;        // ObjectKind
    uint16_t equip_slot = 0; // EquipSlot
    int32_t min_damage = 0;  // creature/obstacle attack_min
    int32_t max_damage = 0;  // attack_max
    int32_t item_class = 0;
    int32_t type_id = 0;
    int32_t life = 0;        // item condition
    int32_t max_life = 0;    // consumable effect_kind
    int32_t min_defence = 0; // hero level; consumable effect_amount
    int32_t max_defence = 0; // hero experience; exp_reward; consumable effect_turns
    int32_t next_level_exp = 0;
    int32_t strength = 0;    // creature/obstacle protection_min
    int32_t agility = 0;     // protection_max
    int32_t actions = 0;     // hero food; creature action_budget
    int32_t max_food = 0;
    int32_t luck = 0;
    int32_t wisdom = 0;
    int32_t vision = 0;      // creature sight
    int32_t weight = 0;      // hundredths
    int32_t spare1 = 0;
    int32_t spare2 = 0;
    int32_t event_id = 0;    // creature attack_cost
    int32_t x = 0;
    int32_t y = 0;
    int32_t turn_state = 0;
};

// Fixed roles of g_objects records.
constexpr int k_held_record = 0;
constexpr int k_hero = 40;
constexpr int k_workbench_first = 35, k_workbench_last = 37;
constexpr int k_map_objects_first = 150;
constexpr int64_t g_max_object = 50000;

extern std::array<GameObject, 50001> g_objects;
extern GameObject g_object_template;

// Map cells: five layers each.
enum MapLayer : int { layer_terrain = 0, layer_feature = 1, layer_actor = 2, layer_visibility = 3, layer_object = 4 };
struct MapCell {
    int64_t terrain = 0;
    int64_t feature = 0;
    int64_t actor = 0;
    int64_t visibility = 0;
    int64_t object = 0;
};
extern std::vector<MapCell> g_map;  // (g_map_max_x + 1) x (g_map_max_y + 1), row-major by y
extern int64_t g_map_id, g_map_max_x, g_map_max_y;
// Smallest and largest map the game accepts (highest column and row indexes).
constexpr int64_t k_map_min_max_x = 24, k_map_min_max_y = 16, k_map_limit = 1023;

inline bool MapInside(int64_t x, int64_t y) { return x >= 0 && y >= 0 && x <= g_map_max_x && y <= g_map_max_y; }
inline MapCell& MapAt(int64_t x, int64_t y) {
    return g_map[static_cast<size_t>(y * (g_map_max_x + 1) + x)];
}
// The type_id of the object standing in a cell; a cell outside the map, or one naming no record, holds none.
int32_t ObjectTypeAt(int64_t x, int64_t y);
// Makes g_map anew with every layer 0.
void ResizeMap(int64_t max_x, int64_t max_y);

struct Slot {
    int32_t kind = 0;  // SlotKind: the background sprite
    int32_t item = 0;
    int32_t spare = 0;
};
extern std::array<Slot, 151> g_slots;

enum WorldVar : int {
    wv_heal_bonus = 1, wv_regen_per_turn = 2, wv_food_bonus = 3, wv_hunger_relief = 4, wv_torch_turns = 5,
    wv_show_details = 6, wv_see_fogged_creatures = 7, wv_heal_turns = 8, wv_food_turns = 9,
    wv_metabolism = 10, wv_rage_turns = 11, wv_strength_potion_bonus = 12, wv_strength_potion_turns = 13,
    wv_crit_boost = 14, wv_agility_potion_bonus = 15, wv_agility_potion_turns = 16,
    wv_agility_potion_action = 17, wv_exp_bonus = 18, wv_show_condition = 19, wv_sharpen_level = 20,
    wv_clothing_level = 21, wv_science_bonus = 22, wv_lightweight_bonus = 23, wv_show_move_costs = 24,
    wv_search_cost = 25, wv_rest_luck_actions = 26, wv_luck_crit = 27, wv_luck_potion_bonus = 28,
    wv_luck_potion_turns = 29, wv_free_rearrange = 30, wv_portal_fragments = 31, wv_events_left = 32,
};
extern std::array<int64_t, 41> g_world_vars;

// g_game_regs cells by (row, column).
extern std::array<std::array<int32_t, 5>, 5> g_game_regs;
inline int32_t& RegDayPhase() { return g_game_regs[1][0]; }
inline int32_t& RegVisionModifier() { return g_game_regs[1][1]; }
inline int32_t& RegDayTurnSeen() { return g_game_regs[1][2]; }
inline int32_t& RegDarkness() { return g_game_regs[1][3]; }
inline int32_t& RegClockSprite() { return g_game_regs[1][4]; }
inline int32_t& RegSpawnX() { return g_game_regs[2][0]; }
inline int32_t& RegSpawnY() { return g_game_regs[2][1]; }
inline int32_t& RegMonsterLevel() { return g_game_regs[3][0]; }
inline int32_t& RegEventLevel() { return g_game_regs[3][1]; }
inline int32_t& RegCraftReady() { return g_game_regs[4][0]; }
inline int32_t& RegCraftRecipe() { return g_game_regs[4][1]; }

extern std::array<std::array<int32_t, 3>, 41> g_active_effects;
extern std::array<std::array<int64_t, 7>, 37> g_anims;
extern std::array<std::array<int64_t, 17>, 8> g_skill_grid;
extern std::string g_combat_report;

// Start-up globals.
extern int8_t g_fullscreen;
extern int8_t g_lang;
// Each two-language text chooses by this.
inline bool Ukrainian() { return g_lang == lang_ukrainian; }
extern int8_t g_no_game;
extern std::string g_version_text;

// Scalars.
extern int64_t g_zoom, g_tile_w, g_tile_h, g_view_cols, g_view_rows, g_view_x, g_view_y;
extern int64_t g_bag_page_sprite;
extern uint8_t g_controls_locked, g_locked_msg_shown, g_creature_blocked;
extern int8_t g_starve_divisor;
extern int64_t g_base_food_use;
extern int32_t g_turn;
extern uint8_t g_turn_phase;
extern int8_t g_rage_threshold, g_rage_counter;
extern int32_t g_level_exp_step;
extern int32_t g_reserved_1, g_reserved_2;
extern int64_t g_target_kind, g_target_terrain, g_cell_move_cost;
extern int64_t g_move_dir;

// The hero's derived stats.
extern int32_t g_hero_life, g_hero_max_life, g_hero_strength, g_hero_agility, g_hero_wisdom;
extern uint8_t g_hero_luck, g_hero_equip_vision;
extern float g_hero_carried_weight, g_hero_wound_pct;
extern float g_hero_attack_min, g_hero_attack_max, g_hero_defence_min, g_hero_defence_max;
extern float g_hero_max_actions, g_hero_actions_spent;

// The target block: the current opponent, scaled by its health.
extern float g_target_attack_min, g_target_attack_max, g_target_defence_min, g_target_defence_max;
extern float g_target_health_pct, g_target_weight, g_creature_actions;
extern uint8_t g_target_luck;
extern int32_t g_target_life, g_target_max_life;

// Allocation and start values, in two halves around the content tables.
void InitWorldTablesFirstHalf();
void InitWorldTablesSecondHalf();
// Hero record 40 at the map centre, the view centred on it, lairs cleared from the first view.
void PlaceHero();
// The slot kinds and the first filled bag slots.
void InitSlots();
// Empties record index of g_objects; slots and map cells that name it are left to the caller.
void ClearObject(int64_t index);
// Centres the view on the hero, kept inside the map.
void CentreView();

// The effect-bonus cells of g_active_effects, rebuilt by every tick of the timed effects.
inline int32_t& BonusVision() { return g_active_effects[37][0]; }
inline int32_t& BonusLuck() { return g_active_effects[37][1]; }
inline int32_t& BonusWisdom() { return g_active_effects[37][2]; }
inline int32_t& BonusStrength() { return g_active_effects[38][0]; }
inline int32_t& BonusAgility() { return g_active_effects[38][1]; }
inline int32_t& BonusActions() { return g_active_effects[38][2]; }
inline int32_t& BonusWeight() { return g_active_effects[39][0]; }

// Event spots counted by the last map read, handed to events_left by the world tables.
extern int64_t g_map_event_spots;
