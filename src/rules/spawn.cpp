#include "rules/spawn.h"

#include <string>

#include "shell/pools.h"
#include "shell/type_names.h"
#include "shell/world.h"
#include "platform/platform.h"

namespace {

// Map codes that become objects, with their template values. A creature's cell is a lair (38), whose type
// comes from the monster deck; it is built from the creature table below.
struct MapCodeTemplate {
    int64_t code;
    uint8_t kind;
    const char* fixed_name;  // nullptr: the type name of the code
    int32_t life;            // also max_life
    int32_t exp_reward;
    int32_t protection_min, protection_max;
    int32_t weight;
};

constexpr MapCodeTemplate k_map_code_templates[] = {
    {feature_tree, kind_obstacle, nullptr, 80, 10, 3, 5, 5},
    {feature_fir_tree, kind_obstacle, nullptr, 80, 10, 3, 5, 5},
    {feature_palm_tree, kind_obstacle, nullptr, 80, 10, 3, 5, 5},
    {feature_rock, kind_obstacle, nullptr, 100, 10, 3, 5, 5},
    {feature_big_rock, kind_obstacle, nullptr, 100, 10, 3, 5, 5},
    {feature_event_spot, kind_event, "Подія", 0, 0, 0, 0, 0},
    {feature_random_structure, kind_structure, "Споруда", 100, 0, 0, 0, 0},
    {feature_fixed_structure, kind_structure, "Споруда", 100, 0, 0, 0, 0},
};

struct CreatureTemplate {
    int32_t type;
    int32_t attack_min, attack_max;
    int32_t life;  // also max_life
    int32_t exp_reward;
    int32_t protection_min, protection_max;
    int32_t action_budget;
    int32_t luck;
    int32_t sight;
    int32_t weight;  // hundredths
};

// The creatures the monster decks deal; the boss is made elsewhere and has no row here.
constexpr CreatureTemplate k_creature_templates[] = {
    {67, 2, 5, 5, 1, 1, 2, 6, 10, 4, 0},
    {68, 4, 11, 10, 5, 2, 4, 7, 15, 4, 0},
    {69, 4, 13, 25, 7, 3, 4, 8, 20, 4, 100},
    {70, 5, 16, 30, 9, 3, 5, 9, 25, 5, 100},
    {71, 6, 19, 40, 11, 4, 6, 6, 10, 4, 100},
    {72, 8, 24, 100, 15, 5, 9, 10, 10, 5, 100},
    {73, 9, 29, 150, 18, 6, 10, 10, 10, 5, 100},
    {74, 10, 30, 170, 20, 10, 15, 8, 20, 4, 100},
    {75, 11, 32, 200, 25, 12, 17, 6, 10, 7, 100},
    {76, 10, 35, 250, 50, 15, 20, 6, 1, 8, 100},
    {77, 11, 36, 300, 100, 17, 23, 7, 1, 8, 100},
    {78, 13, 40, 400, 200, 20, 25, 8, 1, 8, 100},
    {80, 10, 30, 200, 30, 15, 30, 9, 30, 5, 100},
    {81, 7, 18, 40, 11, 5, 7, 10, 30, 5, 100},
};
constexpr int32_t k_creature_attack_cost = 2;

// Monster levels past the last pool row cycle through its last four rows; events stay on the last row.
constexpr int32_t k_last_monster_level = 26, k_monster_cycle_start = 23;
constexpr int32_t k_last_event_level = 6;

const MapCodeTemplate* FindMapCodeTemplate(int64_t code) {
    for (const MapCodeTemplate& t : k_map_code_templates)
        if (t.code == code) return &t;
    return nullptr;
}

const CreatureTemplate* FindCreatureTemplate(int64_t type) {
    for (const CreatureTemplate& t : k_creature_templates)
        if (t.type == type) return &t;
    return nullptr;
}

// While a spawn pass runs nothing frees a record, so every record from 150 below this mark is known to be
// in use and the search for the next free one starts here. 0 outside a pass: then each search starts at
// 150, because anything may have freed a record since.
int64_t g_free_search_from = 0;

// The first free map-object record, or g_max_object + 1 when all are in use.
int64_t FirstFreeRecord() {
    int64_t r = g_free_search_from > 0 ? g_free_search_from : k_map_objects_first;
    while (r <= g_max_object && g_objects[static_cast<size_t>(r)].in_use != 0) ++r;
    if (g_free_search_from > 0) g_free_search_from = r;
    return r;
}

bool RecordFree() { return FirstFreeRecord() <= g_max_object; }

// A deck read from a save may be anything; only a count of 1-36 can be dealt from.
bool DeckHasCards(const Deck& deck) { return deck.count >= 1 && deck.count <= k_deck_cards; }

int64_t DrawCardPosition(const Deck& deck) { return rnd_range(1, deck.count); }

// The last card fills the hole, so the deck is dealt without replacement.
void RemoveCard(Deck& deck, int64_t i) {
    if (i < deck.count) deck.cards[static_cast<size_t>(i)] = deck.cards[static_cast<size_t>(deck.count)];
    deck.count -= 1;
}

int64_t TakeCard(Deck& deck) {
    const int64_t i = DrawCardPosition(deck);
    const int64_t card = deck.cards[static_cast<size_t>(i)];
    RemoveCard(deck, i);
    return card;
}

void FillMapCodeTemplate(const MapCodeTemplate& row, int64_t type_id, int64_t event_id) {
    GameObject& t = g_object_template;
    t = GameObject{};  // every field no row names is 0
    t.name = row.fixed_name != nullptr ? std::string(row.fixed_name) : TypeName(row.code);
    t.in_use = 1;
    t.kind = row.kind;
    t.type_id = static_cast<int32_t>(type_id);
    t.life = row.life;
    t.max_life = row.life;
    t.max_defence = row.exp_reward;
    t.strength = row.protection_min;
    t.agility = row.protection_max;
    t.weight = row.weight;
    t.event_id = static_cast<int32_t>(event_id);
}

void FillCreatureTemplate(const CreatureTemplate& row) {
    GameObject& t = g_object_template;
    t = GameObject{};
    t.name = TypeName(row.type);
    t.in_use = 1;
    t.kind = kind_creature;
    t.min_damage = row.attack_min;
    t.max_damage = row.attack_max;
    t.type_id = row.type;
    t.life = row.life;
    t.max_life = row.life;
    t.max_defence = row.exp_reward;
    t.strength = row.protection_min;
    t.agility = row.protection_max;
    t.actions = row.action_budget;
    t.luck = row.luck;
    t.vision = row.sight;
    t.weight = row.weight;
    t.event_id = k_creature_attack_cost;
}

void BuildAndPlace(int64_t code) {
    const MapCodeTemplate* code_row = FindMapCodeTemplate(code);
    const CreatureTemplate* creature_row = code_row == nullptr ? FindCreatureTemplate(code) : nullptr;
    if (code_row == nullptr && creature_row == nullptr) return;
    // Deal no card for an object that could not be placed.
    if (!RecordFree()) return;
    if (creature_row != nullptr) {
        FillCreatureTemplate(*creature_row);
    } else if (code == feature_event_spot) {
        if (!DeckHasCards(g_event_deck)) return;
        const int64_t event_id = TakeCard(g_event_deck);
        if (g_event_deck.count == 0) {
            RegEventLevel() += 1;
            LoadEventDeck();
        }
        FillMapCodeTemplate(*code_row, code, event_id);
    } else if (code == feature_random_structure) {
        // The structure deck serves the whole run; once it is empty the cell keeps its code.
        if (!DeckHasCards(g_structure_deck)) return;
        FillMapCodeTemplate(*code_row, TakeCard(g_structure_deck), 0);
    } else {
        FillMapCodeTemplate(*code_row, code, 0);
    }
    SpawnObjectFromTemplate();
}

void SpawnAtCell(MapCell& cell, int64_t x, int64_t y) {
    RegSpawnX() = static_cast<int32_t>(x);
    RegSpawnY() = static_cast<int32_t>(y);
    BuildObjectTemplate(cell.feature);
    if (cell.object != 0) cell.feature = feature_none;
}

void SpawnFromLair(MapCell& cell, int64_t x, int64_t y) {
    if (!RecordFree() || !DeckHasCards(g_monster_deck)) return;
    const int64_t i = DrawCardPosition(g_monster_deck);
    const int64_t card = g_monster_deck.cards[static_cast<size_t>(i)];
    cell.feature = feature_none;
    RegSpawnX() = static_cast<int32_t>(x);
    RegSpawnY() = static_cast<int32_t>(y);
    BuildObjectTemplate(card);
    RemoveCard(g_monster_deck, i);
    if (g_monster_deck.count == 0) {
        RegMonsterLevel() += 1;
        LoadMonsterDeck();
    }
}

bool SpawnsByItself(int64_t feature) {
    return (feature >= feature_tree && feature <= feature_big_rock) || feature == feature_event_spot ||
           feature == feature_random_structure || feature == feature_fixed_structure;
}

}  // namespace

void LoadMonsterDeck() {
    int32_t& level = RegMonsterLevel();
    if (level > k_last_monster_level) level = k_monster_cycle_start;
    if (level < 0) level = 0;
    g_monster_deck = g_monster_pool_table[static_cast<size_t>(level)];
}

void LoadEventDeck() {
    int32_t& level = RegEventLevel();
    if (level > k_last_event_level) level = k_last_event_level;
    if (level < 0) level = 0;
    g_event_deck = g_event_pool_table[static_cast<size_t>(level)];
}

void SpawnObjectFromTemplate() {
    const int64_t x = RegSpawnX(), y = RegSpawnY();
    if (!MapInside(x, y)) return;
    const int64_t r = FirstFreeRecord();
    if (r > g_max_object) return;
    GameObject& record = g_objects[static_cast<size_t>(r)];
    record = g_object_template;
    record.index = static_cast<int32_t>(r);
    MapAt(x, y).object = r;
    if (g_free_search_from > 0) g_free_search_from = r + 1;
}

void BuildObjectTemplate(int64_t code) {
    const bool own_pass = g_free_search_from == 0;
    if (own_pass) g_free_search_from = k_map_objects_first;
    BuildAndPlace(code);
    if (own_pass) g_free_search_from = 0;
}

void SpawnObjectsInView() {
    CentreView();
    g_free_search_from = k_map_objects_first;
    for (int64_t i = 0; i <= g_view_rows; ++i) {
        for (int64_t j = 0; j <= g_view_cols; ++j) {
            const int64_t x = g_view_x + j, y = g_view_y + i;
            if (!MapInside(x, y)) continue;
            MapCell& cell = MapAt(x, y);
            if (cell.object != 0) continue;
            if (SpawnsByItself(cell.feature)) {
                SpawnAtCell(cell, x, y);
            } else if (cell.feature == feature_monster_lair) {
                SpawnFromLair(cell, x, y);
            }
        }
    }
    g_free_search_from = 0;
}
