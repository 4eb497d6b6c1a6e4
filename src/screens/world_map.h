// The world-map screen: the whole map at one pixel per cell, enlarged, with a column of hero figures.
#pragma once

// The modal loop opened by Q; returns on the next new press of Q.
void RunWorldMapScreen();
// Draws the map into the world-map canvas (sprite 2000), once per opening.
void RenderWorldMap();
// One frame of the screen: the canvas, the pointer and the text column.
void DrawWorldMapScreen();
