#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/common/press_latch.h"

namespace {

// States for one poll: held is what the system reports as down right now.
std::array<uint8_t, 8> Poll(PressLatch& latch, std::array<uint8_t, 8> held) {
    latch_fold(latch, held.data(), static_cast<int>(held.size()));
    return held;
}

TEST(PressLatch, TapBetweenPollsIsDownForOnePollOnly) {
    PressLatch latch;
    latch_press(latch, 3);  // down and up again before the poll
    EXPECT_EQ(Poll(latch, {}), (std::array<uint8_t, 8>{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Poll(latch, {}), (std::array<uint8_t, 8>{}));
}

TEST(PressLatch, TwoTapsBeforeAPollCountAsOne) {
    PressLatch latch;
    latch_press(latch, 5);
    latch_press(latch, 5);
    EXPECT_EQ(Poll(latch, {})[5], 1);
    EXPECT_EQ(Poll(latch, {})[5], 0);
}

TEST(PressLatch, HeldKeysStayAsReadAndOthersStayUp) {
    PressLatch latch;
    latch_press(latch, 1);
    const std::array<uint8_t, 8> held{0, 0, 128, 0, 0, 0, 0, 0};
    EXPECT_EQ(Poll(latch, held), (std::array<uint8_t, 8>{0, 1, 128, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Poll(latch, held), held);
    // Pressed and still held at the poll: down, once, as any held key.
    latch_press(latch, 2);
    EXPECT_EQ(Poll(latch, held), held);
}

TEST(PressLatch, CodesOutsideTheRangeAreIgnored) {
    PressLatch latch;
    latch_press(latch, -1);
    latch_press(latch, k_latch_codes);
    EXPECT_TRUE(latch.caught.none());
    latch_press(latch, k_latch_codes - 1);
    EXPECT_TRUE(latch.caught.test(k_latch_codes - 1));
}

}  // namespace
