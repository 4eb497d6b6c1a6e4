// Presses caught between two polls of held states, so that a key or button that went down and up
// again in between still counts as down for one poll.
#pragma once

#include <bitset>
#include <cstdint>

constexpr int k_latch_codes = 512;  // key positions and mouse buttons fit below this

struct PressLatch {
    std::bitset<k_latch_codes> caught;  // went down since the last poll
};

// A press of code seen as it happened; codes outside 0..k_latch_codes - 1 are ignored.
void latch_press(PressLatch& latch, int code);
// Folds the caught presses into the held states read for this poll (down = non-zero): a code held now
// or pressed since the last poll is down, a held one keeping its state. The caught presses are then
// forgotten.
void latch_fold(PressLatch& latch, uint8_t* states, int count);
