// The side panel of the game screen: slots with their items and badges, buttons, icons and clock, the
// action pips and effects bar, the hero's numbers, and the pointer.
#pragma once

// The slot grid, buttons, quick slots, portal picture, Magic Pocket, rage and bag-page buttons, stat
// icons and the clock.
void DrawSidePanel();
// The action pips and the effects bar, drawn while show_details is on.
void DrawDetailsBar();
// The stats block: rebuilds the hero's derived stats, then shows them.
void DrawStatsBlock();
// The pointer, or the held item on it.
void DrawPointer();
// The reduced panel of the skill-tree and almanac screens, with the message log, the stats block and
// the plain pointer.
void DrawReducedSidePanel();
