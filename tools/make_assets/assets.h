// The picture families of the asset maker and the one place they are written to.
#pragma once

#include <string>

#include "canvas.h"

// The img/ folder everything goes into; set by main.
extern std::string g_img_dir;
// Pictures that could not be written.
extern int g_write_failures;

// Writes img/<name>.png (name may hold a sub-folder, "font/1065").
void SavePicture(const Image& img, const std::string& name);

// Map pictures, 32 x 64: the upper half stands on the cell, the lower half reaches into the cell below.
constexpr int k_tile = 32;
Image TerrainTile(int height);  // 0-16
Image RoadTile(int mask);       // 0-15: 1 up, 2 right, 4 down, 8 left
Image MapSprite(int id);        // 17-81 but terrain and roads

// Item and icon pictures, 32 x 32.
Image ItemPicture(int id);  // 501-692 and 830-835
Image IconPicture(int id);  // 701-860 (825-829 at 64 x 64)

void MakeMapPictures();   // 0-81 and the world-map pictures 2001-2009
void MakeItemPictures();  // 501-692
void MakeIconPictures();  // 701-860
void MakeBackgrounds();   // book, expirians, chat
bool MakeGlyphs();        // font/: the glyph set and the ten colour cells; false when the font fails
