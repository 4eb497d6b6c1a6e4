// Map events and the loot tables.
#pragma once

#include <cstdint>

constexpr int64_t k_loot_search = 999999;

// Carries out the map event of event object index, which the hero bumped into moving in direction dir.
void ResolveMapEvent(int64_t index, int64_t dir);
// Builds the drops of the victim (or of a search, k_loot_search) in the workbench slots and locks W, S, A, D.
void GenerateLoot(int64_t victim);
