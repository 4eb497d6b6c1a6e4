/*
 * Fills numbered sprite slots from PNG files under img/ and img/font/. LoadSized zooms a sprite to
 * its display size only when its load succeeds, so a failed load leaves its slot unzoomed. The
 * tile sizes are read from g_tile_w and g_tile_h when LoadPictures runs.
 */
#include "shell/pictures.h"

#include <string>

#include "platform/platform.h"
#include "shell/world.h"

namespace {
void LoadSized(int64_t n, const std::string& file, int w, int h) {
    if (spr_load(n, file, k_sprite_alpha_mode)) spr_zoom(n, w, h);
}
std::string ImgPath(int64_t n) { return "img/" + std::to_string(n) + ".png"; }
std::string FontPath(int64_t n) { return "img/font/" + std::to_string(n) + ".png"; }
}  // namespace

void LoadGlyphSprites() {
    const struct {
        int64_t first, last;
    } ranges[] = {{1032, 1126}, {2040, 2103}, {3048, 3057}};
    for (const auto& r : ranges)
        for (int64_t n = r.first; n <= r.last; ++n) LoadSized(n, FontPath(n), 14, 16);
    for (int64_t n : {2028, 2030, 2031, 2108, 2110, 2111, 2168, 2169}) LoadSized(n, FontPath(n), 14, 16);
}

void LoadPictures() {
    const int tile_w = static_cast<int>(g_tile_w);
    const int tile_h = static_cast<int>(g_tile_h);
    // Tiles are twice the tile height tall: 32 x 32 tiles give 32 x 64 sprites.
    for (int64_t n = 0; n <= 81; ++n) LoadSized(n, ImgPath(n), tile_w, 2 * tile_h);
    for (int64_t n = 501; n <= 692; ++n) LoadSized(n, ImgPath(n), 32, 32);
    for (int64_t n = 701; n <= 860; ++n) LoadSized(n, ImgPath(n), 32, 32);
    // Sprites 825-829 were loaded at 32 x 32 by the loop above; this second zoom shows them at 64
    // x 64.
    for (int64_t n = 825; n <= 829; ++n) spr_zoom(n, 64, 64);
    spr_create(1000, 1, 1, k_sprite_alpha_mode);
    spr_create(1001, 32, 32, k_sprite_alpha_mode);
    LoadSized(1002, "img/book.png", 800, 544);
    LoadSized(1003, "img/expirians.png", 800, 544);
    LoadSized(1004, "img/chat.png", 1024, 220);
    // Sprite 2000 is the blank 512 x 512 canvas that the world map is drawn into. Sprites
    // 2001-2009 keep their file sizes because no zoom is applied to them.
    spr_create(2000, 512, 512, k_sprite_alpha_mode);
    for (int64_t n = 2001; n <= 2009; ++n) spr_load(n, ImgPath(n), k_sprite_alpha_mode);
}
