/*
 * Shelf packing for atlas pages. A spot is first taken back from released spots of exactly the
 * same size; otherwise it goes at the right end of the open shelf, on a new shelf below when the
 * row is full, or on a new page when the shelf would pass the bottom.
 */
#include "platform/common/atlas_shelves.h"

#include <cstddef>

AtlasSpot atlas_place(AtlasShelves& shelves, int w, int h) {
    const int cell_w = w + 2 * k_atlas_border, cell_h = h + 2 * k_atlas_border;
    if (w <= 0 || h <= 0 || cell_w > shelves.page_size || cell_h > shelves.page_size) return AtlasSpot{};
    // Only an exact size match is reused. Swapping in the last entry removes it in constant time,
    // so the released list keeps no order.
    for (std::size_t i = 0; i < shelves.released.size(); ++i) {
        const AtlasSpot spot = shelves.released[i];
        if (spot.w == w && spot.h == h) {
            shelves.released[i] = shelves.released.back();
            shelves.released.pop_back();
            return spot;
        }
    }
    // With no page begun there is no shelf to close. Example, page_size 64 and w 10 (cell 12):
    // after five spots shelf_x is 60, and 60 + 12 > 64 starts a new shelf.
    if (shelves.pages > 0 && shelves.shelf_x + cell_w > shelves.page_size) {
        // The open shelf is full: the next one begins below it.
        shelves.shelf_y += shelves.shelf_h;
        shelves.shelf_x = 0;
        shelves.shelf_h = 0;
    }
    if (shelves.pages == 0 || shelves.shelf_y + cell_h > shelves.page_size) {
        ++shelves.pages;
        shelves.shelf_x = shelves.shelf_y = shelves.shelf_h = 0;
    }
    // The border pixels lie outside x, y, w, h but inside the cell that shelf_x and shelf_h
    // account for.
    const AtlasSpot spot{shelves.pages - 1, shelves.shelf_x + k_atlas_border, shelves.shelf_y + k_atlas_border, w, h};
    shelves.shelf_x += cell_w;
    if (cell_h > shelves.shelf_h) shelves.shelf_h = cell_h;
    return spot;
}

void atlas_release(AtlasShelves& shelves, const AtlasSpot& spot) {
    // A spot with page -1 was never placed and is not kept.
    if (spot.page >= 0) shelves.released.push_back(spot);
}
