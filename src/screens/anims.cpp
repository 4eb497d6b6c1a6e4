#include "screens/anims.h"

#include "platform/platform.h"
#include "shell/world.h"

namespace {

enum AnimField : int { anim_active = 0, anim_sprite, anim_x, anim_y, anim_frame, anim_duration, anim_direction };
constexpr int k_staging_row = 0;
constexpr int k_first_row = 1, k_last_row = 36;

}  // namespace

void SpawnAnimation() {
    for (int r = k_first_row; r <= k_last_row; ++r) {
        if (g_anims[r][anim_active] != 0) continue;
        g_anims[r] = g_anims[k_staging_row];
        return;
    }
    // Every row is busy: the mark is dropped, a blow is never held up by its picture.
}

void AdvanceAnims() {
    for (int r = k_first_row; r <= k_last_row; ++r) {
        auto& a = g_anims[r];
        if (a[anim_active] != 1) continue;
        ++a[anim_frame];
        if (a[anim_frame] >= a[anim_duration]) a[anim_active] = 0;
        // The last advance drifts too, so a freed mark has moved once per advance.
        switch (a[anim_direction]) {
            case dir_up: --a[anim_y]; break;
            case dir_down: ++a[anim_y]; break;
            case dir_left: --a[anim_x]; break;
            case dir_right: ++a[anim_x]; break;
            default: break;
        }
    }
}

void DrawAnims() {
    for (int r = k_first_row; r <= k_last_row; ++r) {
        const auto& a = g_anims[r];
        if (a[anim_active] != 1) continue;
        spr_draw(a[anim_sprite], static_cast<int>(a[anim_x]), static_cast<int>(a[anim_y]));
    }
}
