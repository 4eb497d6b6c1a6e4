// Per-frame held flags and one-frame press latches of the keys and buttons that act once per press.
#pragma once

#include <array>
#include <cstdint>

enum KeySlot : int {
    ks_a_down = 1, ks_d_down = 2, ks_a_press = 3, ks_d_press = 4, ks_w_down = 5, ks_s_down = 6,
    ks_w_press = 7, ks_s_press = 8, ks_space_down = 9, ks_space_press = 10, ks_enter_down = 11,
    ks_enter_press = 12, ks_q_down = 13, ks_q_press = 14, ks_left_down = 15, ks_left_press = 16,
    ks_right_down = 17, ks_right_press = 18,
};
enum LatchState : uint8_t { latch_up = 0, latch_pressed = 1, latch_held = 2 };

extern std::array<uint8_t, 19> g_key_state;

// Rebuilds g_key_state from the last keyboard and mouse poll.
void PollInputLatches();

// Takes a fresh press of mouse button 1 (left) or 2 (right) once: true on the frame its latch reads
// pressed while the button is down, and the latch goes to held so that nothing later in the frame takes
// the same press again.
bool TakeButtonPress(int button);
