// The creatures' turns at the end of a turn: path search toward the hero, steps and attacks.
#pragma once

#include <cstdint>

// The cost that stands for "no step": no way toward the hero was found.
constexpr int64_t k_no_step = 255;
// Frames of the game screen that show each pass of a creature's turn.
constexpr int k_creature_step_frames = 16;

// Every creature of the inner view that has the hero in its sight square takes one turn, in the order
// in which a row-by-row scan finds them.
void RunCreatureTurns();
// One creature's turn: it spends its scaled action budget on steps toward the hero and blows at it,
// and regenerates a little when it runs out.
void RunMonsterTurn(int64_t index);
// The StepDir toward the creature's cheapest neighbour on its way to the hero, or step_none when the
// way costs too much or there is none.
int64_t ChooseMonsterStep(int64_t index);
// The cost of the creature's step in StepDir dir. A neighbour that holds anything is a blow at the
// hero: it sets g_creature_blocked, costs the attack cost and is struck when the creature can pay.
int64_t GetMonsterStepCost(int64_t index, int64_t dir);
// One blow of a creature at the hero, with the target block holding the creature's scaled attack.
void ResolveCreatureAttack(int64_t index);

// The record that the object layer of map cell (x, y) names; 0 for an empty cell, a cell outside the
// map or a value that names no record.
int64_t RecordOnCell(int64_t x, int64_t y);
// The neighbour of (x, y) in StepDir dir; false for step_none or an unknown direction.
bool StepTarget(int64_t x, int64_t y, int64_t dir, int64_t& tx, int64_t& ty);
