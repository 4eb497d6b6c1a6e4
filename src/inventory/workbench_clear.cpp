/*
 * Empties each filled workbench slot, clearing its object first, then marking it empty.
 */
#include "inventory/workbench.h"

#include "shell/world.h"

void ClearWorkbenchSlots() {
    for (int n = k_workbench_first; n <= k_workbench_last; ++n) {
        Slot& slot = g_slots[n];
        if (slot.item == 0) continue;
        ClearObject(slot.item);
        slot.item = 0;
    }
}
