// The skill tree opened by a level-up: the branches as rows of icons, a right click describes a node,
// a left click learns it and closes the screen, P leaves without learning.
#include "platform/platform.h"
#include "rules/skill_tree.h"
#include "screens/game_screen.h"
#include "screens/side_panel.h"
#include "screens/skill_tree.h"
#include "shell/input.h"
#include "shell/world.h"

namespace {

constexpr int64_t k_background = 1003;
constexpr int64_t k_hover_frame = 756;
constexpr int64_t k_pointer_probe = 1000;
constexpr int k_icon_pitch = 48;
constexpr int k_hover_inset = 5;
constexpr int k_last_icon_column = 10;

int64_t& ExitFlag() { return g_skill_grid[0][0]; }

void DrawSkillIcons() {
    for (int64_t r = 1; r <= k_skill_branches; ++r) {
        for (int64_t c = 0; c <= k_last_icon_column; ++c) {
            const int64_t id = g_skill_grid[r][c];
            if (id == 0) continue;  // a learned node leaves its place empty
            const int x = static_cast<int>(k_icon_pitch * c), y = static_cast<int>(k_icon_pitch * r);
            if (!spr_collide(k_pointer_probe, mouse_x(), mouse_y(), id, x, y)) {
                spr_draw(id, x, y);
                continue;
            }
            spr_draw(k_hover_frame, x - k_hover_inset, y - k_hover_inset);
            spr_draw(id, x, y);
            if (TakeButtonPress(2)) HandleSkillNode(r, c, node_describe);
            if (TakeButtonPress(1)) HandleSkillNode(r, c, node_learn);
        }
    }
}

}  // namespace

void DrawSkillTreeScreen() {
    BeginPanelScreenFrame(k_background);
    DrawSkillIcons();
    // The panel is only drawn here, with the log, the stats block and the plain pointer.
    DrawReducedSidePanel();
}

void RunSkillTreeScreen() {
    ExitFlag() = 0;
    do {
        kbd_poll();
        mouse_poll();
        if (g_fullscreen == 0) {
            win_event();
            win_wait_event(1);
        }
        if (kbd_key_down(key_p) != 0) ExitFlag() = 1;
        PollInputLatches();
        DrawSkillTreeScreen();
    } while (ExitFlag() != 1);
}
