// The creature's way toward the hero: a flood of step costs over the view, and the price of one step.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "rules/creatures.h"
#include "rules/move_cost.h"
#include "shell/world.h"

namespace {

// Water and anything standing on a cell are priced so high that a creature goes around them.
constexpr int32_t k_water_value = 300;
constexpr int32_t k_occupied_extra = 500;
constexpr int32_t k_road_discount = 2;
constexpr int32_t k_unreached_value = 999;
// A creature the flood has not reached by this pass is too far: it gives up instead of wandering.
constexpr int64_t k_last_pass = 700;
// No cell can hold more: an initial value of at most 800 (water with something on it) plus the pass.
constexpr int32_t k_value_limit = 800 + static_cast<int32_t>(k_last_pass) + 1;

struct PathCell {
    int32_t value = 0;
    uint8_t reached = 0;
};

struct Offset {
    int64_t dir, dx, dy;
};
// The flood spreads left, right, up, down; the choice weighs left, right, down, up.
constexpr Offset k_spread_order[] = {{step_left, -1, 0}, {step_right, 1, 0}, {step_up, 0, -1}, {step_down, 0, 1}};
constexpr Offset k_choice_order[] = {{step_left, -1, 0}, {step_right, 1, 0}, {step_down, 0, 1}, {step_up, 0, -1}};

int32_t InitialValue(int64_t x, int64_t y) {
    if (!MapInside(x, y)) return k_water_value;  // outside the map: water with nothing on it
    const MapCell& c = MapAt(x, y);
    int32_t v = c.terrain == 0 ? k_water_value : static_cast<int32_t>(c.terrain);
    if (c.feature >= feature_road_first && c.feature <= feature_road_last) v -= k_road_discount;
    if (c.object != 0) v += k_occupied_extra;
    return v;
}

}  // namespace

int64_t RecordOnCell(int64_t x, int64_t y) {
    if (!MapInside(x, y)) return 0;
    const int64_t object = MapAt(x, y).object;
    return object > 0 && object <= g_max_object ? object : 0;
}

bool StepTarget(int64_t x, int64_t y, int64_t dir, int64_t& tx, int64_t& ty) {
    for (const Offset& o : k_choice_order) {
        if (o.dir != dir) continue;
        tx = x + o.dx;
        ty = y + o.dy;
        return true;
    }
    tx = x;
    ty = y;
    return false;
}

int64_t ChooseMonsterStep(int64_t index) {
    CentreView();
    if (index < 0 || index > g_max_object) return step_none;
    const GameObject& creature = g_objects[static_cast<size_t>(index)];
    const GameObject& hero = g_objects[k_hero];

    const int64_t cols = g_view_cols + 1, rows = g_view_rows + 1;
    std::vector<PathCell> grid(static_cast<size_t>(cols * rows));
    auto at = [&](int64_t j, int64_t i) -> PathCell& { return grid[static_cast<size_t>(i * cols + j)]; };
    for (int64_t i = 0; i < rows; ++i)
        for (int64_t j = 0; j < cols; ++j) at(j, i).value = InitialValue(g_view_x + j, g_view_y + i);

    // How many reached cells hold each value, so that a pass with nothing to spread skips its scan.
    std::array<uint16_t, k_value_limit + 2> pending{};
    auto reach = [&](PathCell& cell, int32_t value) {
        cell.value = value;
        cell.reached = 1;
        if (value >= -1 && value <= k_value_limit) ++pending[static_cast<size_t>(value + 1)];
    };

    const int64_t hj = hero.x - g_view_x, hi = hero.y - g_view_y;
    if (hj >= 0 && hj < cols && hi >= 0 && hi < rows) reach(at(hj, hi), -1);
    const int64_t cj = creature.x - g_view_x, ci = creature.y - g_view_y;

    // Pass k spreads from the cells whose value is k, in reading order, so a cell reached in the pass
    // with the value k still spreads in it when the scan has not passed it yet. The outer ring is only
    // ever reached, never spread from.
    bool found = false, failed = false;
    for (int64_t k = -1; !found && !failed;) {
        kbd_poll();
        mouse_poll();
        if (pending[static_cast<size_t>(k + 1)] != 0) {
            for (int64_t i = 1; i < rows - 1 && !found; ++i) {
                for (int64_t j = 1; j < cols - 1; ++j) {
                    const PathCell& cell = at(j, i);
                    if (cell.reached == 0 || cell.value != k) continue;
                    if (j == cj && i == ci) {
                        found = true;
                        break;
                    }
                    for (const Offset& o : k_spread_order) {
                        PathCell& next = at(j + o.dx, i + o.dy);
                        if (next.reached == 0) reach(next, next.value + static_cast<int32_t>(k + 1));
                    }
                }
            }
        }
        ++k;
        if (k > k_last_pass) failed = true;
    }
    if (failed) return step_none;

    // Found in an inner cell, so all four neighbours lie in the grid.
    int64_t best = step_none;
    int32_t best_value = 0;
    for (const Offset& o : k_choice_order) {
        const PathCell& n = at(cj + o.dx, ci + o.dy);
        const int32_t value = n.reached != 0 ? n.value : k_unreached_value;
        if (best == step_none || value < best_value) {
            best = o.dir;
            best_value = value;
        }
    }
    return best;
}

int64_t GetMonsterStepCost(int64_t index, int64_t dir) {
    if (index < 0 || index > g_max_object) return k_no_step;
    const GameObject& creature = g_objects[static_cast<size_t>(index)];
    int64_t tx = 0, ty = 0;
    if (!StepTarget(creature.x, creature.y, dir, tx, ty)) return k_no_step;

    // An empty cell names record 0, the held item, which is empty while creatures act.
    if (g_objects[static_cast<size_t>(RecordOnCell(tx, ty))].kind != kind_none) {
        g_creature_blocked = 1;
        // The attack cost; a record without one would strike for free without end.
        const int64_t cost = std::max<int64_t>(creature.event_id, 1);
        if (static_cast<double>(cost) <= static_cast<double>(g_creature_actions)) ResolveCreatureAttack(index);
        return cost;
    }
    return ComputeCreatureMoveCost(creature.x, creature.y, tx, ty);
}
