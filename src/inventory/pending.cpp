// The side panel's mouse handling and the recipe matcher are not built yet: these per-frame calls keep
// their place in the main loop and do nothing.
#include "inventory/panel.h"
#include "inventory/workbench.h"

void UpdateInventoryPanel() {}
void MatchWorkbenchRecipe() {}
