/*
 * Runs one frame of play: it polls the keyboard and mouse and services the window unless
 * fullscreen. It then sends Esc to the main menu, Q to the world map, the arrows to view
 * scrolling, W/S/A/D to hero moves and Space to the end of the turn. After that it updates the
 * inventory, vision, day cycle, floats, workbench and animations, and draws. Latches are rebuilt
 * after the menu check and before the press tests.
 */
#include "shell/main_loop.h"

#include "inventory/panel.h"
#include "inventory/workbench.h"
#include "platform/platform.h"
#include "rules/hero_action.h"
#include "rules/vision.h"
#include "screens/anims.h"
#include "screens/game_screen.h"
#include "screens/text.h"
#include "screens/world_map.h"
#include "shell/input.h"
#include "shell/main_menu.h"
#include "shell/world.h"

namespace {
bool ItemHeld() { return g_objects[k_held_record].index != 0; }

struct MoveKey {
    int scan_code;
    int press_slot;
    int64_t dir;
};
constexpr MoveKey k_move_keys[] = {
    {key_w, ks_w_press, dir_up},
    {key_s, ks_s_press, dir_down},
    {key_a, ks_a_press, dir_left},
    {key_d, ks_d_press, dir_right},
};

// A move is offered only toward a cell inside 0..g_map_max on that axis; an unknown dir gives
// false, so such a key never acts.
bool NeighbourInside(int64_t dir) {
    const GameObject& hero = g_objects[k_hero];
    switch (dir) {
        case dir_up: return hero.y > 0;
        case dir_down: return hero.y < g_map_max_y;
        case dir_left: return hero.x > 0;
        case dir_right: return hero.x < g_map_max_x;
        default: return false;
    }
}

void DispatchMoveKeys() {
    for (const MoveKey& k : k_move_keys) {
        // Tested before every key: a kill by one key locks the others of the same frame.
        if (g_controls_locked != 0) {
            if (g_locked_msg_shown == 0) {
                AddLogLine(g_lang == lang_ukrainian ? "{5Керування заблаковано" : "{5Control is locked");
                g_locked_msg_shown = 1;
            }
            return;
        }
        // Acts only on the first frame of a press and never while an item is held. The keys are
        // checked in W, S, A, D order, so two fresh presses in one frame can each call
        // PerformHeroAction.
        if (kbd_key_down(k.scan_code) != 0 && g_key_state[k.press_slot] == latch_pressed && NeighbourInside(k.dir) &&
            !ItemHeld()) {
            g_move_dir = k.dir;
            PerformHeroAction();
        }
    }
}

void ShiftViewByArrows() {
    if (kbd_key_down(key_up) != 0 && g_view_y > 0) --g_view_y;
    // The view's corner stays within 0..g_map_max minus the view size: with g_map_max_y 100 and 20
    // rows, g_view_y stops at 80. The arrows are read as held, not latched, so the view moves one
    // cell on every frame a key is down.
    if (kbd_key_down(key_down) != 0 && g_view_y < g_map_max_y - g_view_rows) ++g_view_y;
    if (kbd_key_down(key_left) != 0 && g_view_x > 0) --g_view_x;
    if (kbd_key_down(key_right) != 0 && g_view_x < g_map_max_x - g_view_cols) ++g_view_x;
}
}  // namespace

void RunMainLoopFrame() {
    kbd_poll();
    mouse_poll();
    if (g_fullscreen == 0) {
        win_event();
        win_wait_event(1);
    }
    // The menu cannot open while an item is held. mouse_release(1) runs before the menu, which
    // calls mouse_release(0) as it returns.
    if (kbd_key_down(key_esc) != 0 && !ItemHeld()) {
        mouse_release(1);
        RunMainMenu();
    }
    PollInputLatches();
    if (kbd_key_down(key_q) != 0 && g_key_state[ks_q_press] == latch_pressed) RunWorldMapScreen();
    ShiftViewByArrows();
    DispatchMoveKeys();
    if (kbd_key_down(key_space) != 0 && g_key_state[ks_space_press] == latch_pressed) EndTurn();

    UpdateInventoryPanel();
    UpdateFieldOfView();
    AdvanceDayCycle();
    UpdateFloatingTexts();
    MatchWorkbenchRecipe();
    AdvanceAnims();
    DrawGameScreen();
}

void RunMainLoop() {
    for (;;) RunMainLoopFrame();
}
