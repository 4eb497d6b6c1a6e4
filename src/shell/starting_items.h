// The ten items the hero starts with, in the first ten bag slots; built once per run at start-up.
#pragma once

// Fills records 10-19 of g_objects with the starting items (names from g_type_names, so after those are
// built). Draws three random amounts, in record order.
void BuildStartingItems();
