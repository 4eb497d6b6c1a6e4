// The hero's derived stats, rebuilt from the hero record, the carried items and the running effects.
#pragma once

#include <cstdint>

void RecomputeHeroStats(int64_t index);
