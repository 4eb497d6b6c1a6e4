// The world map: the map is drawn into its canvas once when the screen opens, so that each frame only
// shows that one enlarged sprite, the pointer and six short text lines.
#include "screens/world_map.h"

#include <string>

#include "platform/platform.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/world.h"

namespace {

constexpr int64_t k_canvas = 2000;
constexpr int k_canvas_size = 512;
constexpr int k_canvas_shown = 768;
constexpr int64_t k_pic_water = 2001;
constexpr int64_t k_pic_lowland = 2002;
constexpr int64_t k_pic_plain = 2003;
constexpr int64_t k_pic_hills = 2004;
constexpr int64_t k_pic_road = 2005;
constexpr int64_t k_pic_mountain = 2006;
constexpr int64_t k_pic_unexplored = 2007;
constexpr int64_t k_pic_centre = 2008;
constexpr int64_t k_pic_hero = 2009;
constexpr int64_t k_pointer = 514;
constexpr int64_t k_last_shown_road = 66;  // road 67 stays its terrain on this map
// From this level the hero knows every coast: unexplored water shows.
constexpr int32_t k_cartographer_level = 30;
// Cells below the last screen row start off the back buffer and could never show.
constexpr int64_t k_last_screen_row = 767;
constexpr int k_text_x = 768;  // cell i of a line stands at k_text_x + 12 i
constexpr int k_text_cells = 20;

// The picture of a terrain height; 0 for a height the map never holds.
int64_t TerrainPicture(int64_t terrain) {
    if (terrain == 0) return k_pic_water;
    if (terrain >= 1 && terrain <= 3) return k_pic_lowland;
    if (terrain >= 4 && terrain <= 8) return k_pic_plain;
    if (terrain >= 9 && terrain <= 13) return k_pic_hills;
    if (terrain >= 14 && terrain <= 16) return k_pic_mountain;
    return 0;
}

bool ShownAsRoad(int64_t feature) { return feature >= feature_road_first && feature <= k_last_shown_road; }

void DrawTextLine(int y, const std::string& text) {
    LayoutTextLine(text);
    DrawGlyphLine(g_text_line, k_text_x + 12, y, k_no_opacity, k_text_cells);
}

std::string Bracketed(const char* label, int64_t value) {
    return std::string(label) + std::to_string(value) + "]";
}

// The food one turn takes at the current load, before the end of a turn's floor of 1.
int64_t FoodPerTurn() {
    const double from_load = math_round(static_cast<double>(g_hero_carried_weight) / g_starve_divisor, round_down);
    return static_cast<int64_t>(from_load) + g_base_food_use - g_world_vars[wv_hunger_relief];
}

}  // namespace

void RenderWorldMap() {
    scr_flip();
    scr_clear(gfx_rgb(0, 0, 0));
    const GameObject& hero = g_objects[k_hero];
    const bool cartographer = hero.min_defence >= k_cartographer_level;
    const int64_t last_row = g_map_max_y < k_last_screen_row ? g_map_max_y : k_last_screen_row;
    int64_t picture = k_pic_water;  // carried over a height the map never holds
    for (int64_t y = 1; y <= last_row; ++y) {
        for (int64_t x = 1; x <= g_map_max_x; ++x) {
            const MapCell& cell = MapAt(x, y);
            if (const int64_t by_terrain = TerrainPicture(cell.terrain); by_terrain != 0) picture = by_terrain;
            if (ShownAsRoad(cell.feature)) picture = k_pic_road;
            int64_t shown = picture;
            if (cell.visibility == vis_unexplored && !(cartographer && picture == k_pic_water))
                shown = k_pic_unexplored;
            spr_draw(shown, static_cast<int>(x), static_cast<int>(y));
        }
    }
    spr_draw(k_pic_centre, static_cast<int>(g_map_max_x / 2 - 4), static_cast<int>(g_map_max_y / 2 - 4));
    spr_draw(k_pic_hero, hero.x - 12, hero.y - 7);
    spr_grab(k_canvas, 0, 0, k_canvas_size, k_canvas_size);
    spr_zoom(k_canvas, k_canvas_shown, k_canvas_shown);
    spr_draw(k_pointer, mouse_x(), mouse_y());
}

void DrawWorldMapScreen() {
    scr_flip();
    scr_clear(gfx_rgb(0, 0, 0));
    spr_draw(k_canvas, 0, 0);
    spr_draw(k_pointer, mouse_x(), mouse_y());
    const GameObject& hero = g_objects[k_hero];
    const bool ua = Ukrainian();
    DrawTextLine(12, ua ? "{2({1Q{2) НАЗАД У ГРУ" : "{2({1Q{2)BACK IN THE GAME");
    DrawTextLine(48, Bracketed(ua ? "{1Подій = {5  [" : "{1Event = {5  [", g_world_vars[wv_events_left]));
    DrawTextLine(72, Bracketed("{1Max Hp = {5 [", hero.max_life));
    DrawTextLine(96, Bracketed("{1Max Eat = {5[", hero.max_food));
    DrawTextLine(120, Bracketed("{1Eat = {5    [", FoodPerTurn()));
    const int64_t hits_taken = static_cast<int64_t>(g_rage_threshold) - g_rage_counter;
    DrawTextLine(144, std::string(ua ? "{1Лють = {5   [" : "{1Rage = {5   [") + std::to_string(hits_taken) + " > " +
                          std::to_string(g_rage_threshold) + "]");
}

void RunWorldMapScreen() {
    RenderWorldMap();
    bool closed = false;
    while (!closed) {
        kbd_poll();
        mouse_poll();
        if (g_fullscreen == 0) {
            // Taken so the window stays responsive; a close request is ignored here.
            win_event();
            win_wait_event(1);
        }
        time_delay(10);
        PollInputLatches();
        if (kbd_key_down(key_q) != 0 && g_key_state[ks_q_press] == latch_pressed) {
            g_key_state[ks_q_press] = latch_held;
            closed = true;
        }
        DrawWorldMapScreen();
    }
}
