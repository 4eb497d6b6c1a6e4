// The creatures' turns: who acts, the passes of one creature's turn and the frames that show them.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "rules/combat.h"
#include "rules/creatures.h"
#include "rules/hero_action.h"
#include "screens/anims.h"
#include "screens/game_screen.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

constexpr int64_t k_colour_regen = 0x2BFBED;  // RGB(237, 251, 43)
// Small creatures heal one point; from this maximum on they heal a share of it.
constexpr int32_t k_share_regen_from = 100;
constexpr double k_regen_share = 0.02;

bool IsWaitingCreature(int64_t record) {
    const GameObject& o = g_objects[static_cast<size_t>(record)];
    return o.kind == kind_creature && o.turn_state == turn_waiting;
}

// The first waiting creature of the view without its outer ring, row by row from the top; 0 when none.
int64_t NextWaitingCreature(int64_t& a, int64_t& b) {
    for (int64_t i = 1; i <= g_view_rows - 1; ++i) {
        for (int64_t j = 1; j <= g_view_cols - 1; ++j) {
            const int64_t x = g_view_x + j, y = g_view_y + i;
            const int64_t record = RecordOnCell(x, y);
            if (record == 0 || !IsWaitingCreature(record)) continue;
            a = x;
            b = y;
            return record;
        }
    }
    return 0;
}

// The square of the creature's sight around (a, b), cut to the map, holds the hero.
bool HeroInSight(int64_t a, int64_t b, int64_t sight) {
    const GameObject& hero = g_objects[k_hero];
    const int64_t left = std::max<int64_t>(a - sight, 0), right = std::min<int64_t>(a + sight, g_map_max_x);
    const int64_t top = std::max<int64_t>(b - sight, 0), bottom = std::min<int64_t>(b + sight, g_map_max_y);
    return hero.x >= left && hero.x <= right && hero.y >= top && hero.y <= bottom;
}

void Regenerate(GameObject& c) {
    int64_t amount = 1;
    if (c.max_life < k_share_regen_from) {
        c.life += 1;
    } else {
        const double share = static_cast<double>(c.max_life) * k_regen_share;
        c.life = static_cast<int32_t>(math_round(static_cast<double>(c.life) + share, round_nearest));
        amount = static_cast<int64_t>(math_round(share, round_nearest));
    }
    AddFloatingText(1, CellScreenX(c.x), CellScreenY(c.y) - FloatLift(), "{1+" + std::to_string(amount), 64, 0, 0, 0,
                    k_colour_regen);
    UpdateFloatingTexts();
    DrawGameScreen();
}

// The player watches every pass; no key is acted on meanwhile.
void ShowPass() {
    for (int f = 0; f < k_creature_step_frames; ++f) {
        UpdateFloatingTexts();
        AdvanceAnims();
        mouse_poll();
        DrawGameScreen();
    }
}

}  // namespace

void RunMonsterTurn(int64_t index) {
    if (index < 0 || index > g_max_object) return;
    GameObject& c = g_objects[static_cast<size_t>(index)];
    ScaleTargetStats(index);

    int64_t cost = k_no_step;
    do {
        const int64_t dir = ChooseMonsterStep(index);
        cost = dir != step_none ? GetMonsterStepCost(index, dir) : k_no_step;
        int64_t tx = 0, ty = 0;
        const bool inside = StepTarget(c.x, c.y, dir, tx, ty) && MapInside(tx, ty) && MapInside(c.x, c.y);
        const bool paid = static_cast<double>(cost) <= static_cast<double>(g_creature_actions);
        const bool steps = paid && cost != k_no_step && g_creature_blocked == 0 && inside;
        if (steps) {
            MapAt(tx, ty).object = index;
            MapAt(c.x, c.y).object = 0;
            c.x = static_cast<int32_t>(tx);
            c.y = static_cast<int32_t>(ty);
        }
        // A blow, a bump or a step it cannot pay costs all the same. A creature that has overspent
        // stops for the turn and catches its breath.
        g_creature_actions = static_cast<float>(static_cast<double>(g_creature_actions) - static_cast<double>(cost));
        if (!steps && g_creature_actions < 0 && c.life < c.max_life) Regenerate(c);
        g_creature_blocked = 0;
        ShowPass();
    } while (static_cast<double>(cost) <= static_cast<double>(g_creature_actions));
}

void RunCreatureTurns() {
    CentreView();
    // A creature is done once picked, so one that walks onto a cell further down is passed over.
    int64_t a = 0, b = 0;
    for (int64_t record = NextWaitingCreature(a, b); record != 0; record = NextWaitingCreature(a, b)) {
        GameObject& c = g_objects[static_cast<size_t>(record)];
        c.turn_state = turn_acting;
        c.x = static_cast<int32_t>(a);
        c.y = static_cast<int32_t>(b);
        if (HeroInSight(a, b, c.vision)) RunMonsterTurn(record);
        c.turn_state = turn_done;
    }

    CentreView();
    for (int64_t i = 0; i <= g_view_rows; ++i) {
        for (int64_t j = 0; j <= g_view_cols; ++j) {
            const int64_t record = RecordOnCell(g_view_x + j, g_view_y + i);
            if (record == 0) continue;
            GameObject& o = g_objects[static_cast<size_t>(record)];
            if (o.turn_state == turn_acting || o.turn_state == turn_done) o.turn_state = turn_waiting;
        }
    }
}
