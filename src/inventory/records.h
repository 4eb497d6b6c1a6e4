// Moving item records between inventory slots: copies, exchanges, the Magic Pocket stack and the bag pages.
#pragma once

#include <cstdint>

// Inventory record numbers; the item in slot n is record n.
constexpr int k_equip_first = 1, k_equip_last = 9;
constexpr int k_bag_first = 10, k_bag_last = 34;
constexpr int k_quick_first = 41, k_quick_last = 44;
constexpr int k_pocket_top = 50, k_pocket_bottom = 82;
constexpr int k_bag_two_offset = 90;   // bag slot n pairs with row n + 90
constexpr int k_page_swap_offset = 115; // scratch rows of the page swap

// Record destination := record source, every field; slot rows are left alone.
void CopyObject(int64_t destination, int64_t source);
// Exchanges records a and b through a free map record (record 0 when none is free).
void SwapObjects(int64_t a, int64_t b);
// Pushes the pocket stack one place down, freeing its top; what stood at the bottom is lost.
void ShiftObjectQueue();
// Pulls the pocket stack one place up after its top was taken or deleted.
void PopPocketItem();
// Exchanges the bag page on show with the second page, slot rows and records alike.
void SwapBagPages();
