/*
 * Checks the shelf packer through atlas_place and atlas_release. Each placed picture, widened by
 * k_atlas_border on every side, must stay inside its page and clear of every other placed picture.
 * A picture that cannot fit even on an empty page gets page -1. A released spot is reused only by
 * a picture of the same size, and only once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/common/atlas_shelves.h"

namespace {

// The spot with its border: what the picture takes of its page.
struct Cell {
    int page, x0, y0, x1, y1;  // x1, y1 exclusive
};
// The cell runs from x - k_atlas_border to x + w + k_atlas_border, and the same on y, so it is the
// spot plus its border all round.
Cell CellOf(const AtlasSpot& s) {
    return Cell{s.page, s.x - k_atlas_border, s.y - k_atlas_border, s.x + s.w + k_atlas_border,
                s.y + s.h + k_atlas_border};
}
bool Overlap(const Cell& a, const Cell& b) {
    // Ranges are half-open, so cells that only touch along an edge do not overlap.
    return a.page == b.page && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(AtlasShelves, PicturesWithTheirBordersNeitherOverlapNorLeaveThePage) {
    AtlasShelves shelves;
    shelves.page_size = 100;
    // Mixed sizes, enough to fill several shelves and more than one page.
    const int sizes[][2] = {{32, 64}, {32, 32}, {14, 16}, {1, 1}, {40, 20}, {98, 5}, {60, 60}, {20, 98}};
    std::vector<Cell> cells;
    // Six rounds of the eight sizes make 48 placements, each checked against every earlier cell.
    for (int round = 0; round < 6; ++round)
        for (const auto& size : sizes) {
            const AtlasSpot spot = atlas_place(shelves, size[0], size[1]);
            ASSERT_GE(spot.page, 0);
            EXPECT_EQ(spot.w, size[0]);
            EXPECT_EQ(spot.h, size[1]);
            const Cell c = CellOf(spot);
            EXPECT_GE(c.x0, 0);
            EXPECT_GE(c.y0, 0);
            EXPECT_LE(c.x1, shelves.page_size);
            EXPECT_LE(c.y1, shelves.page_size);
            for (const Cell& other : cells) EXPECT_FALSE(Overlap(c, other)) << "page " << c.page << " at " << c.x0 << "," << c.y0;
            cells.push_back(c);
        }
    EXPECT_GT(shelves.pages, 1);
    // The last picture lands on the newest page.
    EXPECT_EQ(cells.back().page, shelves.pages - 1);
}

TEST(AtlasShelves, APictureFitsOnlyWithItsBorderInsideAPage) {
    AtlasShelves shelves;
    shelves.page_size = 64;
    const int inside = 64 - 2 * k_atlas_border;
    EXPECT_EQ(atlas_place(shelves, inside, inside).page, 0);
    // One pixel too many on either side, or a zero side, fails with page -1 and does not open a
    // page, which is why the next picture lands on page 1.
    EXPECT_EQ(atlas_place(shelves, inside + 1, 1).page, -1);
    EXPECT_EQ(atlas_place(shelves, 1, inside + 1).page, -1);
    EXPECT_EQ(atlas_place(shelves, 0, 5).page, -1);
    // The full page is left for a new one.
    EXPECT_EQ(atlas_place(shelves, 1, 1).page, 1);
}

TEST(AtlasShelves, AReleasedSpotGoesToThePictureOfItsSize) {
    AtlasShelves shelves;
    shelves.page_size = 256;
    const AtlasSpot first = atlas_place(shelves, 32, 32);
    const AtlasSpot second = atlas_place(shelves, 16, 16);
    atlas_release(shelves, first);
    // A 32 x 16 picture must not take the released 32 x 32 spot.
    const AtlasSpot other_size = atlas_place(shelves, 32, 16);
    EXPECT_FALSE(Overlap(CellOf(other_size), CellOf(first)));
    const AtlasSpot again = atlas_place(shelves, 32, 32);
    EXPECT_EQ(again.page, first.page);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    // Taken once only.
    EXPECT_FALSE(Overlap(CellOf(atlas_place(shelves, 32, 32)), CellOf(first)));
    EXPECT_FALSE(Overlap(CellOf(second), CellOf(first)));
}

}  // namespace
