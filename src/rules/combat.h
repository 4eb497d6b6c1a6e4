// The hero's blows against obstacles and creatures, target scaling and the wear of the hand item.
#pragma once

#include <cmath>
#include <cstdint>

// The hero's blow at the obstacle on the neighbour cell in g_move_dir.
void HeroAttackObstacle();
// The hero's blow at the creature on the neighbour cell in g_move_dir.
void HeroAttackCreature();
// Fills the target block from record index, scaled by its health.
void ScaleTargetStats(int64_t index);
// Wears the item in the hero's hand after a blow at something of this kind (creature 4, obstacle 5) whose
// defence roll was amount; a worn-out item breaks, leaves the hand and is reported.
void WearHandItem(int64_t kind, int64_t amount);
// Starts a combat mark through the staging row 0 of g_anims: sprite at screen (x, y), drifting in the
// MoveDir direction, for 15 frames.
void StageCombatMark(int64_t sprite, int64_t x, int64_t y, int64_t direction);

// A roll bound or shown number kept as a float holding a whole number: halves go to the even neighbour.
inline int64_t Whole(double value) { return static_cast<int64_t>(std::nearbyint(value)); }
// A chance roll of 0-255, compared with a luck value.
int64_t RollChance();
