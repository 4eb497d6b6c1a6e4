/*
 * Turns the hero's move in g_move_dir into one action on the neighbour cell. PerformHeroAction
 * records that cell's height and object kind in g_target_terrain and g_target_kind, then strikes
 * an obstacle or creature, steps onto ground or triggers an event. HeroStep prices its step from
 * g_target_terrain, so that global must be set first. The screen helpers place floating texts over
 * map cells.
 */
#include "rules/hero_action.h"

#include <string>

#include "events/events.h"
#include "inventory/workbench.h"
#include "rules/combat.h"
#include "rules/move_cost.h"
#include "screens/text.h"
#include "shell/world.h"

// Example: with g_view_x at 10 and g_tile_w at 32, cell 13 lands 96 pixels from the view's left
// edge.
int64_t CellScreenX(int64_t cx) { return (cx - g_view_x) * g_tile_w; }
int64_t CellScreenY(int64_t cy) { return (cy - g_view_y) * g_tile_h; }
// Integer division: height 6 at zoom 2 lifts texts by 12 pixels, and a view origin off the map
// counts as height 0.
int64_t FloatLift() {
    const int64_t terrain = MapInside(g_view_x, g_view_y) ? MapAt(g_view_x, g_view_y).terrain : 0;
    return terrain * 4 / g_zoom;
}

void NeighbourOf(int64_t dir, int64_t& x, int64_t& y) {
    const GameObject& hero = g_objects[k_hero];
    x = hero.x;
    y = hero.y;
    switch (dir) {
        case dir_up: --y; break;
        case dir_down: ++y; break;
        case dir_left: --x; break;
        case dir_right: ++x; break;
        default: break;
    }
}

bool ActionAffordable(double cost) {
    return static_cast<double>(g_hero_max_actions) - (static_cast<double>(g_hero_actions_spent) + cost) > -1.0;
}

namespace {

void HeroStep(int64_t nx, int64_t ny) {
    GameObject& hero = g_objects[k_hero];
    const int64_t cost = ComputeMoveCost(0);
    const std::string number = std::to_string(cost);
    // A step that cannot be paid only shows the cost it needs; the hero, the map and the budget
    // stay unchanged.
    if (!ActionAffordable(static_cast<double>(cost))) {
        const std::string text = Ukrainian() ? "{5Потрібно {2" + number + "{5 дії" : "{5You need {2" + number + "{5 actions";
        AddFloatingText(1, CellScreenX(hero.x), CellScreenY(hero.y) - FloatLift(), text, 64, 0, 0, 0, k_colour_damage);
        return;
    }
    const int64_t old_x = hero.x, old_y = hero.y;
    MapCell& target = MapAt(nx, ny);
    target.actor = 36;
    target.object = k_hero;
    MapCell& old_cell = MapAt(old_x, old_y);
    old_cell.actor = 1;
    old_cell.object = 0;
    hero.x = static_cast<int32_t>(nx);
    hero.y = static_cast<int32_t>(ny);
    g_hero_actions_spent += static_cast<float>(cost);
    AddFloatingText(1, CellScreenX(old_x), CellScreenY(old_y) - FloatLift(), "-{1" + number, 64, 0, 0, 0, k_colour_cost);
    ClearWorkbenchSlots();
}
}  // namespace

void PerformHeroAction() {
    int64_t nx = 0, ny = 0;
    NeighbourOf(g_move_dir, nx, ny);
    g_target_terrain = 0;
    g_target_kind = 0;
    if (!MapInside(nx, ny)) return;  // the main loop never asks for a cell outside the map
    const MapCell& cell = MapAt(nx, ny);
    g_target_terrain = cell.terrain;
    const int64_t object = cell.object;
    g_target_kind = (object >= 0 && object <= g_max_object) ? g_objects[static_cast<size_t>(object)].kind : 0;

    if (cell.feature == feature_portal && g_world_vars[wv_portal_fragments] == 4)
        AddLogLine(Ukrainian() ? "{1Ви входите у портал, кінець гри" : "{1You enter the portal, game over");

    if (g_target_kind == kind_obstacle) {
        HeroAttackObstacle();
    } else if (g_target_kind == kind_creature) {
        HeroAttackCreature();
    } else if (g_target_kind < kind_event && g_target_terrain > 0) {
        HeroStep(nx, ny);
    } else if (g_target_kind == kind_event) {
        const int64_t idx = g_objects[static_cast<size_t>(object)].index;
        g_world_vars[wv_events_left] -= 1;
        ResolveMapEvent(idx, g_move_dir);
    }
}
