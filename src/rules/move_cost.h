// The action cost of a step between neighbouring cells, by terrain heights and roads.
#pragma once

#include <cstdint>

// The hero's step from its cell to a cell of height g_target_terrain, base added before the minimum of 1.
int64_t ComputeMoveCost(int64_t base);
// The hero's step to a cell of the given height; the cost is left in g_cell_move_cost.
void ComputeMoveCostFor(int64_t terrain);
// A creature's step from its cell (own_x, own_y) to the neighbour (target_x, target_y).
int64_t ComputeCreatureMoveCost(int64_t own_x, int64_t own_y, int64_t target_x, int64_t target_y);
