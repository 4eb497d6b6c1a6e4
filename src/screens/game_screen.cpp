/*
 * Builds one frame of the main game screen. DrawGameScreen presents the previous frame, clears to
 * black, recentres the view and spawns objects in it, then layers the map, side panel, turn-phase
 * picture, optional details bar and move-cost overlay, log, floating texts, stats block, marks and
 * pointer, so each later call paints over the earlier ones. DrawMapCells draws each view cell's
 * terrain, feature, object, actor and fog in that order. DrawMoveCostOverlay hands each neighbour
 * to the move-cost rules through the shared globals g_target_terrain and g_target_kind, which keep
 * the last neighbour's values afterwards.
 */
#include "screens/game_screen.h"

#include <string>

#include "platform/platform.h"
#include "rules/hero_action.h"
#include "rules/move_cost.h"
#include "rules/spawn.h"
#include "screens/anims.h"
#include "screens/side_panel.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {
// One slot whose item is drawn over the hero, with its offset from the hero's cell.
struct WornItem {
    int slot;
    int dx_zoomed, dy_zoomed;  // offsets at zoom 1, divided by g_zoom
};
// Drawn over the hero in this order, so the hand item and the helmet lie over the clothes.
constexpr WornItem k_worn_items[] = {
    {slot_body, 0, 40}, {slot_legs, 0, 56}, {slot_feet, 0, 56},
    {slot_right_hand, -42, 8}, {slot_head, 0, 4}, {slot_shield, 16, 40},
};

// Each item is drawn at the tile size, then its sprite is set back to 32 by 32 so other draws of
// the same sprite see it at that size.
void DrawWornItems(int px, int py) {
    const int tile_w = static_cast<int>(g_tile_w), tile_h = static_cast<int>(g_tile_h);
    const int zoom = static_cast<int>(g_zoom);
    for (const WornItem& w : k_worn_items) {
        const int32_t item = g_slots[w.slot].item;
        // An empty slot or a mark outside the object table draws nothing.
        if (item == 0 || item < 0 || item > g_max_object) continue;
        const int64_t sprite = g_objects[static_cast<size_t>(item)].type_id;
        spr_zoom(sprite, tile_w, tile_h);
        // Integer division truncates: at zoom 2 the right-hand item sits 21 px left and 4 px down;
        // at zoom 4, 10 px left.
        spr_draw(sprite, px + w.dx_zoomed / zoom, py + w.dy_zoomed / zoom);
        spr_zoom(sprite, 32, 32);
    }
}
}  // namespace

// Both loops are inclusive, so one row and one column more than g_view_rows and g_view_cols are
// drawn.
void DrawMapCells() {
    const bool see_fogged = g_world_vars[wv_see_fogged_creatures] == 1;
    const int darkness = RegDarkness();
    for (int64_t r = 0; r <= g_view_rows; ++r) {
        for (int64_t c = 0; c <= g_view_cols; ++c) {
            const int64_t mx = g_view_x + c, my = g_view_y + r;
            if (!MapInside(mx, my)) continue;  // a map smaller than the view shows nothing there
            const MapCell& cell = MapAt(mx, my);
            const int px = static_cast<int>(c * g_tile_w), py = static_cast<int>(r * g_tile_h);
            // Higher terrain lifts everything above the ground: terrain 10 at zoom 2 lifts by 20
            // px, while the terrain sprite itself stays at py.
            const int lift = static_cast<int>(cell.terrain * 4 / g_zoom);
            // An unexplored cell shows no ground, feature or object, but its actor is still drawn
            // below and then covered by the fog.
            if (cell.visibility != vis_unexplored) {
                spr_draw(cell.terrain, px, py);
                if (cell.feature > 16) spr_draw(cell.feature, px, py - lift);
                if (cell.object > 0 && cell.object <= g_max_object) {
                    const GameObject& o = g_objects[static_cast<size_t>(cell.object)];
                    // A creature on a seen but not currently visible cell stays hidden unless
                    // see_fogged_creatures is 1.
                    const bool hidden_creature = !see_fogged && cell.visibility == vis_seen && o.type_id > 66;
                    if (!hidden_creature) spr_draw(o.type_id, px, py - lift);
                }
            }
            if (cell.actor > 35) {
                spr_draw(cell.actor, px, py - lift);
                // Only actor sprite 36 gets the worn items.
                if (cell.actor == 36) DrawWornItems(px, py - lift);
            }
            // Fog goes over everything in the cell: seen cells with darkness 60 get alpha 60 / 2 +
            // 170 = 200.
            switch (cell.visibility) {
                case vis_unexplored: spr_draw(40, px, py - lift); break;
                case vis_seen: spr_draw_alpha(40, px, py - lift, darkness / 2 + 170); break;
                default: spr_draw_alpha(44, px, py - lift, darkness); break;
            }
        }
    }
}

void DrawMoveCostOverlay() {
    const GameObject& hero = g_objects[k_hero];
    const int ax = static_cast<int>(CellScreenX(hero.x));
    const int ay = static_cast<int>(CellScreenY(hero.y) - FloatLift());
    const struct {
        int64_t dir;
        int dx, dy;
    } k_places[] = {{dir_up, 10, -20}, {dir_down, 10, 64}, {dir_left, -20, 32}, {dir_right, 36, 32}};
    for (const auto& p : k_places) {
        int64_t nx = 0, ny = 0;
        NeighbourOf(p.dir, nx, ny);
        // Outside the map counts as water with nothing on it.
        const MapCell outside{};
        const MapCell& cell = MapInside(nx, ny) ? MapAt(nx, ny) : outside;
        g_target_terrain = cell.terrain;
        // A mark outside the object table reads row 0's kind instead.
        const int64_t object = (cell.object >= 0 && cell.object <= g_max_object) ? cell.object : 0;
        g_target_kind = g_objects[static_cast<size_t>(object)].kind;
        std::string text = "x";
        // "x" shows when anything stands on the cell or its terrain is 0.
        if (g_target_kind == 0 && g_target_terrain != 0) {
            ComputeMoveCostFor(g_target_terrain);
            text = std::to_string(g_cell_move_cost);
        }
        LayoutTextLine(text);
        // At most two cells are drawn, so a three-digit cost shows only its first two digits.
        DrawGlyphLine(g_text_line, ax + p.dx, ay + p.dy, 150, 2);
    }
}

void DrawGameScreen() {
    scr_flip();
    scr_clear(gfx_rgb(0, 0, 0));
    CentreView();
    SpawnObjectsInView();
    DrawMapCells();
    DrawSidePanel();
    spr_draw(g_turn_phase == 0 ? 724 : 725, static_cast<int>(g_view_cols * g_tile_w),
             static_cast<int>(g_view_rows * g_tile_h));
    if (g_world_vars[wv_show_details] == 1) DrawDetailsBar();
    if (g_world_vars[wv_show_move_costs] == 1) DrawMoveCostOverlay();
    DrawMessageLog();
    DrawFloatingTexts();
    DrawStatsBlock();
    DrawAnims();
    DrawPointer();
}

void BeginPanelScreenFrame(int64_t background) {
    scr_flip();
    scr_clear(gfx_rgb(0, 0, 0));
    spr_draw(background, 0, 0);
    CentreView();  // nothing of the map shows, but the view follows the hero
}
