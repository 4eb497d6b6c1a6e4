// Glyph pictures and colour cells. The game draws a cell's colour first and the glyph over it, with plain
// alpha blending; so a glyph is an opaque dark cell with the letter cut out as a see-through hole, and a
// colour cell is a solid cell of its colour: together they give the letter in the colour on dark ground.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "assets.h"

namespace {

constexpr int k_cell_w = 14;
constexpr int k_cell_h = 16;
// Cells are laid 12 px apart, so the next cell covers the last 2 columns: letters keep inside these.
constexpr int k_ink_w = 12;

constexpr Color k_glyph_ground = Rgb(8, 8, 12);

struct CharRange {
    char32_t first, last;
};

// Every character the game's texts use.
constexpr CharRange k_glyph_set[] = {
    {0x20, 0x7E},    // printable ASCII
    {0x410, 0x44F},  // Cyrillic А-я
    {0x404, 0x404}, {0x406, 0x407}, {0x454, 0x454}, {0x456, 0x457}, {0x490, 0x491},  // Є І Ї є і ї Ґ ґ
};

// Text colours 0-9, all light enough to read on the dark glyph ground and apart from each other.
constexpr Color k_text_colours[10] = {
    Rgb(224, 224, 224),  // 0 the default: light grey
    Rgb(255, 214, 64),   // 1 yellow
    Rgb(104, 226, 96),   // 2 green
    Rgb(96, 168, 255),   // 3 blue
    Rgb(255, 150, 48),   // 4 orange
    Rgb(255, 76, 76),    // 5 red
    Rgb(84, 224, 224),   // 6 cyan
    Rgb(198, 128, 255),  // 7 violet
    Rgb(222, 188, 140),  // 8 tan
    Rgb(255, 128, 200),  // 9 pink
};

std::vector<char32_t> GlyphSet() {
    std::vector<char32_t> all;
    for (const CharRange& r : k_glyph_set)
        for (char32_t c = r.first; c <= r.last; ++c) all.push_back(c);
    return all;
}

// Upright strokes thickened by a fraction of a pixel (only sideways, so the letters keep their height):
// thin strokes lose their colour against the dark ground.
constexpr FT_Pos k_embolden = 24;  // 26.6 fixed point

bool LoadGlyph(FT_Face face, char32_t c) {
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return false;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_EmboldenXY(&face->glyph->outline, k_embolden, 0);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

struct Extent {
    int above = 0, below = 0, widest = 0;
};

Extent MeasureSet(FT_Face face, const std::vector<char32_t>& chars) {
    Extent e;
    for (char32_t c : chars) {
        if (!LoadGlyph(face, c)) continue;
        const FT_GlyphSlot s = face->glyph;
        if (s->bitmap.rows == 0) continue;
        e.above = std::max(e.above, s->bitmap_top);
        e.below = std::max(e.below, static_cast<int>(s->bitmap.rows) - s->bitmap_top);
        e.widest = std::max(e.widest, static_cast<int>(s->bitmap.width));
    }
    return e;
}

}  // namespace

bool MakeGlyphs() {
    FT_Face face = FontFace();
    if (!face) return false;
    const std::vector<char32_t> chars = GlyphSet();

    // The largest size at which every glyph of the set fits the cell.
    int size = 15;
    Extent ext;
    for (; size > 8; --size) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        ext = MeasureSet(face, chars);
        if (ext.above + ext.below <= k_cell_h && ext.widest <= k_ink_w - 2) break;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    const int baseline = ext.above + (k_cell_h - ext.above - ext.below) / 2;

    bool ok = true;
    for (char32_t c : chars) {
        Image cell(k_cell_w, k_cell_h);
        for (Color& p : cell.px) p = k_glyph_ground;
        if (FT_Get_Char_Index(face, c) == 0 || !LoadGlyph(face, c)) {
            std::fprintf(stderr, "make_assets: the font has no glyph U+%04X\n", static_cast<unsigned>(c));
            ok = false;
            continue;
        }
        const FT_GlyphSlot s = face->glyph;
        const FT_Bitmap& bm = s->bitmap;
        // Centred on its advance within the visible 12 columns, moved back inside when a glyph overhangs.
        const int advance = static_cast<int>((s->advance.x + 32) >> 6);
        int left = (k_ink_w - advance) / 2 + s->bitmap_left;
        left = std::clamp(left, 1, std::max(1, k_ink_w - 1 - static_cast<int>(bm.width)));
        const int top = baseline - s->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                const int cover = bm.buffer[row * bm.pitch + col];
                const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
                if (!cell.Inside(x, y)) continue;
                cell.Set(x, y, WithAlpha(k_glyph_ground, 255 - cover));
            }
        SavePicture(cell, "font/" + std::to_string(1000 + static_cast<int>(c)));
    }

    for (int d = 0; d < 10; ++d) {
        Image cell(k_cell_w, k_cell_h);
        for (Color& p : cell.px) p = k_text_colours[d];
        SavePicture(cell, "font/" + std::to_string(3048 + d));
    }
    return ok;
}
