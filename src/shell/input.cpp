/*
 * Turns raw key and mouse states into per-frame down flags and press latches, all kept in
 * g_key_state. Each frame PollInputLatches stores the down state of the seven keys and advances
 * their latches, then does the same for the two mouse buttons. Callers act only while a latch
 * reads pressed, and TakeButtonPress moves a latch to held early, so one click acts once.
 */
#include "shell/input.h"

#include "platform/platform.h"

std::array<uint8_t, 19> g_key_state{};

namespace {
struct LatchedInput {
    int scan_code;  // 0 for a mouse button
    int button;
    int down_slot, press_slot;
};
constexpr LatchedInput k_keys[] = {
    {key_a, 0, ks_a_down, ks_a_press},         {key_d, 0, ks_d_down, ks_d_press},
    {key_w, 0, ks_w_down, ks_w_press},         {key_s, 0, ks_s_down, ks_s_press},
    {key_space, 0, ks_space_down, ks_space_press}, {key_enter, 0, ks_enter_down, ks_enter_press},
    {key_q, 0, ks_q_down, ks_q_press},
};
constexpr LatchedInput k_buttons[] = {
    {0, 1, ks_left_down, ks_left_press},
    {0, 2, ks_right_down, ks_right_press},
};

void UpdateLatch(const LatchedInput& in) {
    uint8_t& latch = g_key_state[in.press_slot];
    const bool down = g_key_state[in.down_slot] == 1;
    // Pressed is tested before up, so a latch stays pressed for exactly one frame while its input
    // stays down: three down frames give pressed, held, held, and one up frame resets it.
    if (down && latch == latch_pressed) {
        latch = latch_held;
    } else if (down && latch == latch_up) {
        latch = latch_pressed;
    } else if (!down) {
        latch = latch_up;
    }
}
}  // namespace

void PollInputLatches() {
    for (const auto& k : k_keys) g_key_state[k.down_slot] = kbd_key_down(k.scan_code) != 0 ? 1 : 0;
    for (const auto& k : k_keys) UpdateLatch(k);
    for (const auto& b : k_buttons) {
        g_key_state[b.down_slot] = mouse_button(b.button) != 0 ? 1 : 0;
        UpdateLatch(b);
    }
}

bool TakeButtonPress(int button) {
    const int slot = button == 1 ? ks_left_press : button == 2 ? ks_right_press : 0;
    if (slot == 0 || mouse_button(button) == 0 || g_key_state[slot] != latch_pressed) return false;
    g_key_state[slot] = latch_held;
    return true;
}
