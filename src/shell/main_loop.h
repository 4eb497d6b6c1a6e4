// The game's frame loop with its key dispatch, and the end of a turn.
#pragma once

// Never returns: the program ends through the main menu.
void RunMainLoop();
// One frame of the main loop.
void RunMainLoopFrame();
// The end of the turn (Space).
void EndTurn();
