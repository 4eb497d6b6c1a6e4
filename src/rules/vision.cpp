/*
 * Recomputes which map cells the hero sees, and steps a 90-phase day cycle that sets the vision
 * modifier, darkness and clock sprite. The sight radius adds that modifier to the hero's vision,
 * so AdvanceDayCycle's result feeds UpdateFieldOfView.
 */
#include "rules/vision.h"

#include <algorithm>

#include "shell/world.h"

void UpdateFieldOfView() {
    const GameObject& hero = g_objects[k_hero];
    int64_t r = static_cast<int64_t>(hero.vision) + g_hero_equip_vision + RegVisionModifier();
    // For example, vision 4, equipment 1 and modifier -3 give radius 2.
    r = std::clamp<int64_t>(r, 0, 6);

    const int64_t x0 = std::max<int64_t>(g_view_x, 0), x1 = std::min(g_view_x + g_view_cols, g_map_max_x);
    const int64_t y0 = std::max<int64_t>(g_view_y, 0), y1 = std::min(g_view_y + g_view_rows, g_map_max_y);
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) {
            MapCell& c = MapAt(x, y);
            // Cells in sight last time drop to seen; never-seen cells stay unseen.
            if (c.visibility > 0) c.visibility = vis_seen;
        }

    const int64_t lx0 = std::max<int64_t>(hero.x - r, 0), lx1 = std::min<int64_t>(hero.x + r, g_map_max_x);
    // The box reaches one row further below the hero than above.
    const int64_t ly0 = std::max<int64_t>(hero.y - r, 0), ly1 = std::min<int64_t>(hero.y + r + 1, g_map_max_y);
    for (int64_t y = ly0; y <= ly1; ++y)
        for (int64_t x = lx0; x <= lx1; ++x) MapAt(x, y).visibility = vis_in_sight;
}

namespace {
struct DayBand {
    int32_t last_phase, vision_modifier, darkness, clock_sprite;
};
// Dawn, full day, dusk and night, by the last phase of each band.
constexpr DayBand k_day_bands[] = {
    {3, -3, 50, 713},  {7, -2, 25, 714},  {10, -1, 10, 715}, {49, 0, 0, 716},    {53, -1, 10, 717},
    {57, -2, 25, 718}, {60, -3, 50, 719}, {70, -4, 70, 720}, {80, -5, 100, 721}, {90, -4, 70, 722},
};
}  // namespace

void AdvanceDayCycle() {
    // Runs at most once per turn.
    if (RegDayTurnSeen() == g_turn) return;
    RegDayTurnSeen() = g_turn;
    RegDayPhase() += 1;
    if (RegDayPhase() > 90) RegDayPhase() = 1;
    // The first band whose last phase is not below the phase wins: phase 55 gives modifier -2 and
    // darkness 25.
    for (const DayBand& band : k_day_bands) {
        if (RegDayPhase() <= band.last_phase) {
            RegVisionModifier() = band.vision_modifier;
            RegDarkness() = band.darkness;
            RegClockSprite() = band.clock_sprite;
            break;
        }
    }
    // Bonus vision cancels the darkness penalty but keeps the darkness.
    if (BonusVision() != 0) RegVisionModifier() = 0;
}
