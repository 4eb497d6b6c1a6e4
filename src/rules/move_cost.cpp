#include "rules/move_cost.h"

#include "shell/world.h"

namespace {

// The own-cell term by the height of the cell stepped from. Only the top band differs: the hero
// tires more the higher it stands, a creature always pays the same.
struct TerrainBand {
    int64_t low, high;
    int64_t hero_term;      // used when hero_minus is 0
    int64_t hero_minus;     // when not 0, the hero pays own terrain - hero_minus
    int64_t creature_term;
};
constexpr TerrainBand k_bands[] = {
    {0, 0, 0, 0, 0},    // water
    {1, 1, 3, 0, 3},    // sand
    {2, 4, 2, 0, 2},
    {5, 8, 1, 0, 1},
    {9, 12, 3, 0, 3},
    {13, 16, 0, 9, 5},
};

// A cell outside the map counts as water with no feature.
struct CellView {
    int64_t terrain = 0, feature = 0;
};
CellView CellAt(int64_t x, int64_t y) {
    if (!MapInside(x, y)) return {};
    const MapCell& c = MapAt(x, y);
    return {c.terrain, c.feature};
}

int64_t OwnTerm(int64_t own_terrain, bool hero) {
    for (const TerrainBand& b : k_bands) {
        if (own_terrain < b.low || own_terrain > b.high) continue;
        if (!hero) return b.creature_term;
        return b.hero_minus != 0 ? own_terrain - b.hero_minus : b.hero_term;
    }
    return 0;  // heights are clamped to 0-16 when the map is read
}

int64_t StepCost(int64_t base, const CellView& own, int64_t target_terrain, bool hero) {
    int64_t cost = base + OwnTerm(own.terrain, hero);
    if (target_terrain > own.terrain) cost += target_terrain - own.terrain;
    // Only a road under the one who steps helps.
    if (own.feature >= feature_road_first && own.feature <= feature_road_last) cost -= 2;
    return cost < 1 ? 1 : cost;
}

CellView HeroCell() {
    const GameObject& hero = g_objects[k_hero];
    return CellAt(hero.x, hero.y);
}

}  // namespace

int64_t ComputeMoveCost(int64_t base) { return StepCost(base, HeroCell(), g_target_terrain, true); }

void ComputeMoveCostFor(int64_t terrain) { g_cell_move_cost = StepCost(0, HeroCell(), terrain, true); }

int64_t ComputeCreatureMoveCost(int64_t own_x, int64_t own_y, int64_t target_x, int64_t target_y) {
    return StepCost(0, CellAt(own_x, own_y), CellAt(target_x, target_y).terrain, false);
}
