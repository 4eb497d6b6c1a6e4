/*
 * Moves item records and slot rows between numbered places, with every record move going through
 * CopyObject. SwapObjects borrows the first unused map record as scratch, and SwapBagPages rotates
 * the pages through scratch rows.
 */
#include "inventory/records.h"

#include "shell/world.h"

namespace {

GameObject& Record(int64_t n) { return g_objects[static_cast<size_t>(n)]; }
Slot& Row(int64_t n) { return g_slots[static_cast<size_t>(n)]; }

// A place is its slot row and its record together.
void MovePlace(int64_t destination, int64_t source) {
    Row(destination).kind = Row(source).kind;
    Row(destination).item = Row(source).item;
    CopyObject(destination, source);
}

}  // namespace

void CopyObject(int64_t destination, int64_t source) {
    if (destination == source) return;
    Record(destination) = Record(source);
}

void SwapObjects(int64_t a, int64_t b) {
    int64_t t = k_held_record;
    // The search for scratch starts at the map records and stops at the first free one.
    for (int64_t n = k_map_objects_first; n <= g_max_object; ++n) {
        if (Record(n).in_use == 0) {
            t = n;
            break;
        }
    }
    CopyObject(t, b);
    CopyObject(b, a);
    CopyObject(a, t);
    ClearObject(t);
}

void ShiftObjectQueue() {
    // Goes bottom-first so each place is copied down before it is overwritten, e.g. 81 into 82
    // before 80 into 81.
    for (int64_t b = k_pocket_bottom; b >= k_pocket_top; --b) MovePlace(b, b - 1);
}

void PopPocketItem() {
    // Goes top-first so each place is read before the place above overwrites it.
    for (int64_t i = k_pocket_top; i <= k_pocket_bottom; ++i) MovePlace(i, i + 1);
    ClearObject(k_pocket_bottom);
    Row(k_pocket_bottom).kind = 0;
    Row(k_pocket_bottom).item = 0;
}

void SwapBagPages() {
    // Three passes: page one to the scratch rows, page two into view, then the scratch rows to
    // page two.
    for (int64_t i = k_bag_first; i <= k_bag_last; ++i) MovePlace(k_page_swap_offset + i, i);
    for (int64_t i = k_bag_first; i <= k_bag_last; ++i) MovePlace(i, k_bag_two_offset + i);
    for (int64_t i = k_bag_first; i <= k_bag_last; ++i) MovePlace(k_bag_two_offset + i, k_page_swap_offset + i);
}
