// The main game screen: one whole frame of the map view, the log, the floating texts and the marks.
#pragma once

void DrawGameScreen();
// The map cells of the view with their features, objects, the hero with its worn items, and the fog.
void DrawMapCells();
// The move cost of each of the hero's four neighbours, shown while show_move_costs is on.
void DrawMoveCostOverlay();
