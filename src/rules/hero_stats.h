// The hero's derived stats, rebuilt from the hero record, the carried items and the running effects.
#pragma once

#include <cstdint>

void RecomputeHeroStats(int64_t index);
// Adds to the hero's experience; a sum past the bounds of its 32-bit field stops at the bound.
void AddHeroExperience(int64_t amount);
