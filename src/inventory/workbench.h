// The workbench slots 35-37: emptying them, matching recipes.
#pragma once

// Empties every filled workbench slot and its record; no message, the control lock is left alone.
void ClearWorkbenchSlots();
// Per-frame recipe matching.
void MatchWorkbenchRecipe();
