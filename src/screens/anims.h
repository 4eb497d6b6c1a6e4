// Combat marks: short flashes where a blow lands, drifting one pixel per frame.
#pragma once

// Copies the staging row 0 of g_anims into the first free row 1-36; does nothing when none is free.
void SpawnAnimation();
// One advance of every running mark.
void AdvanceAnims();
// Draws the running marks (the game screen's layer).
void DrawAnims();
