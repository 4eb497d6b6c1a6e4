// Loading the glyphs, colour cells and pictures into numbered sprites with their displayed sizes.
#pragma once

// Glyphs of every character the texts use and the ten colour cells, at 14 x 16.
void LoadGlyphSprites();
// Tiles, items, icons, backgrounds, the hit-test probes and the world-map pictures.
void LoadPictures();
