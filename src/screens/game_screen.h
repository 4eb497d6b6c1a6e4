// The main game screen: one whole frame of the map view, the log, the floating texts and the marks.
#pragma once

#include <cstdint>

void DrawGameScreen();
// The map cells of the view with their features, objects, the hero with its worn items, and the fog.
void DrawMapCells();
// The move cost of each of the hero's four neighbours, shown while show_move_costs is on.
void DrawMoveCostOverlay();
// The start of a frame of the screens that share the side panel (skill tree, almanac): present the last
// frame, clear, draw the background picture and keep the view on the hero as the game screen does.
void BeginPanelScreenFrame(int64_t background);
