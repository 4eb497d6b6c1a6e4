/*
 * Checks how PollInputLatches turns raw key and mouse state into one latch per slot: 1 (pressed)
 * on the first frame a key is down, 2 (held) while it stays down, and 0 once it is up. LatchTrace
 * scripts frames of keys, runs kbd_poll, mouse_poll and then PollInputLatches on each frame, and
 * records one slot after every frame. The latches carry over from frame to frame, so every trace
 * starts from a reset script and a zeroed g_key_state.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/input.h"
#include "test_support.h"

namespace {

// Plays frames of keys through the real poll and returns the latch value after each.
std::vector<int> LatchTrace(const std::vector<std::vector<int>>& frames, int press_slot,
                            bool consume_on_press = false) {
    // Clears both the scripted input and the latches, so one trace cannot start from the held
    // state a previous trace left.
    script::reset();
    g_key_state.fill(0);
    for (const auto& keys : frames) script::push_keys(keys);
    std::vector<int> trace;
    for (size_t i = 0; i < frames.size(); ++i) {
        kbd_poll();
        mouse_poll();
        PollInputLatches();
        // Stands in for a consumer that takes the press by moving it to held; the last test
        // expects the latch to stay held.
        if (consume_on_press && g_key_state[press_slot] == latch_pressed) g_key_state[press_slot] = latch_held;
        trace.push_back(g_key_state[press_slot]);
    }
    return trace;
}

TEST(PollInputLatches, PressedOnceThenHeldThenUp) {
    using F = std::vector<std::vector<int>>;
    const std::vector<int> w = {key_w};
    F held_ten(10, w);
    held_ten.push_back({});
    // Eleven frames give 1, then nine 2s, then 0 on the empty frame.
    std::vector<int> expected(10, 2);
    expected[0] = 1;
    expected.push_back(0);
    EXPECT_EQ(LatchTrace(held_ten, ks_w_press), expected);
    // A frame with W up re-arms the latch, so the third frame is a fresh press.
    EXPECT_EQ(LatchTrace(F{w, {}, w}, ks_w_press), (std::vector<int>{1, 0, 1}));
    // Two keys down in one frame each get their own pressed latch.
    EXPECT_EQ(LatchTrace(F{{key_w, key_a}}, ks_a_press), (std::vector<int>{1}));
    EXPECT_EQ(LatchTrace(F{{key_w, key_a}}, ks_w_press), (std::vector<int>{1}));
    const std::vector<std::pair<int, int>> keys = {{key_a, ks_a_press}, {key_d, ks_d_press}, {key_s, ks_s_press},
                                                   {key_space, ks_space_press}, {key_enter, ks_enter_press},
                                                   {key_q, ks_q_press}};
    for (const auto& [code, slot] : keys)
        EXPECT_EQ(LatchTrace(F{{code}, {code}, {}}, slot), (std::vector<int>{1, 2, 0})) << code;
    // Another key does not touch this latch.
    EXPECT_EQ(LatchTrace(F{{key_d}, {key_d}}, ks_a_press), (std::vector<int>{0, 0}));
}

TEST(PollInputLatches, MouseButtonsAndConsumedPresses) {
    script::reset();
    g_key_state.fill(0);
    ScriptFrame down;
    down.left = true;
    down.right = true;
    script::push_frame(down);
    script::push_frame(down);
    script::push_frame(ScriptFrame{});
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 3; ++i) {
        kbd_poll();
        mouse_poll();
        PollInputLatches();
        seen.push_back({g_key_state[ks_left_press], g_key_state[ks_right_down]});
        // Only the left press is consumed; ks_right_down reads 1 on both frames the button is down
        // and 0 after.
        if (g_key_state[ks_left_press] == latch_pressed) g_key_state[ks_left_press] = latch_held;  // consumed
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {0, 0}}));
    // A latch a consumer set to held stays held while the key stays down.
    EXPECT_EQ(LatchTrace({{key_q}, {key_q}, {key_q}}, ks_q_press, true), (std::vector<int>{2, 2, 2}));
}

}  // namespace
