// Places pictures on large square pages, row by row, so that a renderer can draw many of them from one
// texture. Each picture gets a border of one pixel, for its edge pixels repeated, so that sampling at
// its edges never reaches a neighbour.
#pragma once

#include <vector>

constexpr int k_atlas_border = 1;

struct AtlasSpot {
    int page = -1;        // -1: not placed
    int x = 0, y = 0;     // the picture's top-left pixel on the page, inside its border
    int w = 0, h = 0;
};

struct AtlasShelves {
    int page_size = 0;
    int pages = 0;                     // pages begun so far; new spots go on the last one
    int shelf_y = 0, shelf_h = 0;      // the open shelf of the last page
    int shelf_x = 0;                   // where its next spot begins
    std::vector<AtlasSpot> released;   // given back, taken again by a picture of the same size
};

// A spot for a w x h picture, on a new page when the last one is full; page -1 when the picture
// cannot fit on a page at all.
AtlasSpot atlas_place(AtlasShelves& shelves, int w, int h);
void atlas_release(AtlasShelves& shelves, const AtlasSpot& spot);
