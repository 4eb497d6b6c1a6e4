/*
 * Caught presses are kept in a bitset and folded into one poll's states.
 */
#include "platform/common/press_latch.h"

#include <algorithm>

void latch_press(PressLatch& latch, int code) {
    if (code >= 0 && code < k_latch_codes) latch.caught.set(static_cast<size_t>(code));
}

void latch_fold(PressLatch& latch, uint8_t* states, int count) {
    if (latch.caught.none()) return;
    // A count outside 0..512 is clamped, so no code past the bitset is read.
    const int n = std::clamp(count, 0, k_latch_codes);
    for (int code = 0; code < n; ++code)
        if (states[code] == 0 && latch.caught.test(static_cast<size_t>(code))) states[code] = 1;
    latch.caught.reset();
}
