/*
 * Checks that sprite numbers appear in two stages and with fixed sizes. LoadGlyphSprites supplies
 * the glyph ranges first, and LoadPictures adds the game pictures after that. Each range is
 * checked number by number for existence, width and height. The second test runs both loaders
 * without picture files: every loaded number must stay absent, while the generated ones still
 * appear.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/pictures.h"
#include "test_support.h"

namespace {

struct SizeRange {
    int64_t first, last;
    int w, h;
};

// Both ends of each range are inclusive. An ASSERT failure returns from this helper only, so a
// missing sprite skips the remaining ranges but lets the calling test go on.
void ExpectSizes(const std::vector<SizeRange>& ranges) {
    for (const auto& r : ranges)
        for (int64_t n = r.first; n <= r.last; ++n) {
            ASSERT_TRUE(spr_exists(n)) << n;
            EXPECT_EQ(spr_width(n), r.w) << n;
            EXPECT_EQ(spr_height(n), r.h) << n;
        }
}

TEST(LoadPictures, EveryNumberWithItsDisplayedSize) {
    test::GameDir dir;
    dir.link_pictures();
    test::FreshGame();
    LoadGlyphSprites();
    ExpectSizes({{1032, 1126, 14, 16}, {2040, 2103, 14, 16}, {3048, 3057, 14, 16}, {2028, 2028, 14, 16},
                 {2030, 2031, 14, 16}, {2108, 2108, 14, 16}, {2110, 2111, 14, 16}, {2168, 2169, 14, 16}});
    EXPECT_FALSE(spr_exists(36));  // the pictures come later, after the start menu
    LoadPictures();
    ExpectSizes({{0, 81, 32, 64}, {501, 692, 32, 32}, {701, 824, 32, 32}, {825, 829, 64, 64}, {830, 860, 32, 32},
                 {1000, 1000, 1, 1}, {1001, 1001, 32, 32}, {1002, 1003, 800, 544}, {1004, 1004, 1024, 220},
                 {2000, 2000, 512, 512}});
    // Pictures 2001 to 2009 are only checked to exist, because their sizes are not fixed here.
    for (int64_t n = 2001; n <= 2009; ++n) EXPECT_TRUE(spr_exists(n)) << n;
}

TEST(LoadPictures, WithoutFilesEveryLoadedNumberStaysEmpty) {
    test::GameDir dir;
    test::FreshGame();
    LoadGlyphSprites();
    LoadPictures();
    for (int64_t n : {0, 36, 81, 501, 692, 733, 825, 1002, 1004, 1032, 2040, 3048, 2001}) EXPECT_FALSE(spr_exists(n)) << n;
    // The probes and the world-map canvas are made, not loaded.
    EXPECT_TRUE(spr_exists(1000));
    EXPECT_TRUE(spr_exists(1001));
    EXPECT_TRUE(spr_exists(2000));
}

}  // namespace
