// The recipe matcher is not built yet: this per-frame call keeps its place in the main loop and does nothing.
#include "inventory/workbench.h"

void MatchWorkbenchRecipe() {}
