// The hero's action toward a neighbour cell: step, attack, event bump, the portal line.
#pragma once

#include <cstdint>

void PerformHeroAction();

// Screen position of map cell (cx, cy) in the view.
int64_t CellScreenX(int64_t cx);
int64_t CellScreenY(int64_t cy);
// The lift of floating texts: the height of the view's top-left cell, in pixels.
int64_t FloatLift();
// The neighbour of the hero in direction dir (up, down, left, right).
void NeighbourOf(int64_t dir, int64_t& x, int64_t& y);
// The action budget: true when an action of this cost may still be taken this turn.
bool ActionAffordable(double cost);
// Floating text colours.
constexpr int64_t k_colour_damage = 0x3F4DEE;  // RGB(238, 77, 63)
constexpr int64_t k_colour_cost = 0x2BFBFD;    // RGB(253, 251, 43)
