// Map pictures 0-81 (32 x 64) and the world-map cell pictures 2001-2009.
// The game draws a map picture over its own cell and the cell below; features and creatures stand with
// their feet near the bottom of the upper half and rise from there, and terrain shows its top face in the
// upper half and its raised side face, darker, in the lower half.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "assets.h"

namespace {

// Each picture covers its own cell and the cell below, so it is twice a tile tall (32 x 64 when
// k_tile is 32).
constexpr int k_sprite_h = 2 * k_tile;
// Two rows above the bottom of the upper half. GroundShadow centres its ellipse half a row below
// it, and Trunk, Slime and Boulder run their flat bases down to it.
constexpr float k_foot = 30.0f;  // the row objects stand on

// ---------------------------------------------------------------- terrain

enum class Ground { water, sand, grass, rock, snow };

// How one terrain height looks: ground picks the texture drawn on the top face, top fills the
// upper half, and side is where the side face's gradient starts.
struct TerrainLook {
    Ground ground;
    Color top;
    Color side;
};

// Height 0 is water; the ground rises through shore, grass and hills to rock and snow.
constexpr TerrainLook k_terrain[17] = {
    {Ground::water, Rgb(42, 96, 178), Rgb(22, 52, 110)},
    {Ground::sand, Rgb(226, 204, 142), Rgb(168, 140, 92)},
    {Ground::grass, Rgb(132, 198, 84), Rgb(128, 96, 60)},
    {Ground::grass, Rgb(112, 186, 72), Rgb(122, 90, 56)},
    {Ground::grass, Rgb(94, 172, 64), Rgb(116, 86, 54)},
    {Ground::grass, Rgb(80, 156, 58), Rgb(110, 82, 52)},
    {Ground::grass, Rgb(70, 140, 54), Rgb(104, 78, 50)},
    {Ground::grass, Rgb(84, 130, 56), Rgb(100, 76, 50)},
    {Ground::grass, Rgb(106, 126, 60), Rgb(96, 74, 52)},
    {Ground::rock, Rgb(128, 114, 78), Rgb(88, 72, 52)},
    {Ground::rock, Rgb(124, 108, 84), Rgb(84, 70, 56)},
    {Ground::rock, Rgb(122, 114, 104), Rgb(82, 76, 70)},
    {Ground::rock, Rgb(130, 128, 124), Rgb(84, 82, 80)},
    {Ground::rock, Rgb(148, 148, 150), Rgb(94, 94, 98)},
    {Ground::snow, Rgb(206, 212, 220), Rgb(120, 130, 150)},
    {Ground::snow, Rgb(226, 232, 238), Rgb(132, 142, 162)},
    {Ground::snow, Rgb(246, 249, 252), Rgb(146, 156, 176)},
};

// Adds ground detail to the top face only, inside the upper k_tile square. The seed is 100 plus
// the height, so each height gets its own pattern, and the same pattern on every run.
void GroundTexture(Image& img, const TerrainLook& look, int height) {
    const uint32_t seed = 100 + static_cast<uint32_t>(height);
    switch (look.ground) {
        case Ground::water:
            Speckle(img, 0, 0, k_tile, k_tile, 0.04f, seed);
            for (int k = 0; k < 5; ++k) {
                // Crest start x is 2 to 25 and the crest reaches 6 px right, so it ends by column
                // 31; rows are 3, 9, 15, 21 and 27 for k = 0 to 4.
                const float x = static_cast<float>(Hash(k, 1, seed) % 24 + 2);
                const float y = static_cast<float>(k * 6 + 3);
                const Color crest = Shade(look.top, 1.3f);
                // The three segments go up, down and up again, making one small zigzag wave crest.
                Line(img, x, y + 1, x + 2, y, 1, crest);
                Line(img, x + 2, y, x + 4, y + 1, 1, crest);
                Line(img, x + 4, y + 1, x + 6, y, 1, crest);
            }
            break;
        case Ground::sand:
            Speckle(img, 0, 0, k_tile, k_tile, 0.06f, seed);
            // Dot positions are 1 to 30, so no dot lands on the border rows and columns that
            // TerrainTile tints afterwards.
            for (int k = 0; k < 10; ++k)
                img.Set(Hash(k, 2, seed) % 30 + 1, Hash(k, 3, seed) % 30 + 1, Shade(look.top, 0.8f));
            break;
        case Ground::grass:
            Speckle(img, 0, 0, k_tile, k_tile, 0.07f, seed);
            for (int k = 0; k < 14; ++k) {
                // A blade covers x-1..x+1 and y-2..y; with x in 2..29 and y in 3..28 it stays
                // inside rows and columns 1 to 30.
                const int x = Hash(k, 4, seed) % 28 + 2, y = Hash(k, 5, seed) % 26 + 3;
                // Every third blade (k = 0, 3, 6, ...) is lit at 1.2; the rest are darkened to
                // 0.75.
                const Color blade = Shade(look.top, (k % 3 == 0) ? 1.2f : 0.75f);
                img.Set(x, y, blade);
                img.Set(x, y - 1, blade);
                img.Set(x + 1, y - 2, blade);
                img.Set(x - 1, y - 1, blade);
            }
            break;
        case Ground::rock:
            Speckle(img, 0, 0, k_tile, k_tile, 0.09f, seed);
            for (int k = 0; k < 3; ++k) {
                // Cracks start between 4 and 25 and reach 4 px right and 5 px down, so they end by
                // column 29 and row 30.
                const float x = static_cast<float>(Hash(k, 6, seed) % 22 + 4), y = static_cast<float>(Hash(k, 7, seed) % 22 + 4);
                Polyline(img, {{x, y}, {x + 3, y + 2}, {x + 4, y + 5}}, 1, Shade(look.top, 0.68f));
            }
            for (int k = 0; k < 4; ++k) {
                // Each highlight is 2 x 2 with a corner at 3 to 28, so it ends by row and column
                // 30.
                const int x = Hash(k, 8, seed) % 26 + 3, y = Hash(k, 9, seed) % 26 + 3;
                FillRect(img, x, y, 2, 2, Shade(look.top, 1.15f));
            }
            break;
        case Ground::snow:
            Speckle(img, 0, 0, k_tile, k_tile, 0.03f, seed);
            // Snow dots are the top colour mixed 35% toward a pale blue.
            for (int k = 0; k < 8; ++k)
                img.Set(Hash(k, 10, seed) % 30 + 1, Hash(k, 11, seed) % 30 + 1, Mix(look.top, Rgb(150, 180, 230), 0.35f));
            break;
    }
}

}  // namespace

// Height indexes k_terrain directly, so it must be 0 to 16; MakeMapPictures passes exactly that
// range. The top half is filled and textured first. The edge tints, the side face, strata and the
// lip follow, and the seam row comes last so it sits over them.
Image TerrainTile(int height) {
    const TerrainLook& look = k_terrain[height];
    Image img(k_tile, k_sprite_h);
    FillRect(img, 0, 0, k_tile, k_tile, look.top);
    GroundTexture(img, look, height);
    // Water gets no light and shadow edge, so neighbouring water cells run into each other without
    // a visible border.
    if (look.ground != Ground::water) {
        // A faint light and shadow edge lets the cells read as raised blocks.
        Tint(img, 0, 0, k_tile, 1, 1.1f);
        // Top row and left column are lightened (1.1, 1.06), bottom row and right column darkened
        // (0.86, 0.92), which lights the block from the upper left.
        Tint(img, 0, 0, 1, k_tile, 1.06f);
        Tint(img, 0, k_tile - 1, k_tile, 1, 0.86f);
        Tint(img, k_tile - 1, 0, 1, k_tile, 0.92f);
    }

    // The side face: darker toward the foot, with a strata line every few rows; higher ground has more.
    GradientRect(img, 0, k_tile, k_tile, k_tile, look.side, Shade(look.side, 0.6f));
    // Seed 200 plus the height keeps the side speckle apart from the top face's 100-plus-height
    // pattern.
    Speckle(img, 0, k_tile, k_tile, k_tile, 0.08f, 200 + height);
    // Worked values: height 0 gives 12, height 8 gives 8, height 16 gives 4. With k_tile 32,
    // height 0 gets strata at rows 44 and 56, while height 16 gets seven lines, 36 to 60.
    const int strata_step = std::max(4, 12 - height / 2);
    for (int y = k_tile + strata_step; y < k_sprite_h; y += strata_step)
        for (int x = 0; x < k_tile; ++x)
            if (Hash(x / 5, y, height) % 4 != 0) img.Set(x, y, Shade(img.Get(x, y), 0.78f));
    if (look.ground == Ground::grass)  // the turf hangs over the edge
        for (int x = 0; x < k_tile; ++x) {
            // Each column gets its own lip of 2 to 4 rows; the first row is later covered by the
            // seam, so 1 to 3 rows of turf show.
            const int lip = 2 + static_cast<int>(Hash(x, 12, height) % 3);
            FillRect(img, x, k_tile, 1, lip, Shade(look.top, 0.8f));
        }
    if (look.ground == Ground::snow)
        for (int x = 0; x < k_tile; ++x) {
            // Snow lips are 1 to 4 rows, so some columns show no drip at all once the seam is
            // drawn.
            const int lip = 1 + static_cast<int>(Hash(x, 13, height) % 4);
            FillRect(img, x, k_tile, 1, lip, Shade(look.top, 0.9f));
        }
    // Drawn after the lips so the dark seam between top and side face stays unbroken across the
    // whole width.
    FillRect(img, 0, k_tile, k_tile, 1, Shade(look.top, 0.55f));
    return img;
}

// Mask bits are the road's arms: 1 up, 2 right, 4 down, 8 left. Mask 0 is a lone round patch of
// radius 9. Only the upper half is drawn, so the cell below stays clear. For example, mask 5 is a
// straight up-down road and mask 15 is a crossroads.
Image RoadTile(int mask) {
    Image road(k_tile, k_sprite_h);
    const Color dirt = Rgb(184, 152, 104);
    const int half = 6;  // half the road's width
    const int c = k_tile / 2;
    if (mask == 0) {
        FillCircle(road, c, c, 9, dirt);
    } else {
        // The hub circle, one pixel wider than half the road, rounds the joint where arms meet.
        FillCircle(road, c, c, half + 1, dirt);
        if (mask & 1) FillRect(road, c - half, 0, 2 * half, c, dirt);
        if (mask & 2) FillRect(road, c, c - half, k_tile - c, 2 * half, dirt);
        if (mask & 4) FillRect(road, c - half, c, 2 * half, k_tile - c, dirt);
        if (mask & 8) FillRect(road, 0, c - half, c, 2 * half, dirt);
    }
    // The seed is 300 plus the mask, so each of the sixteen road shapes gets its own grain.
    Speckle(road, 0, 0, k_tile, k_tile, 0.08f, 300 + mask);
    for (int k = 0; k < 12; ++k) {
        const int x = Hash(k, 1, mask) % 30 + 1, y = Hash(k, 2, mask) % 30 + 1;
        // Pebbles are set only where the road is already drawn (alpha not zero), so they never
        // appear on the transparent surround.
        if (road.Get(x, y).a) road.Set(x, y, (k % 2) ? Rgb(150, 124, 88) : Rgb(214, 190, 146));
    }
    // Wheel ruts along each arm.
    const Color rut = Rgb(156, 126, 84);
    // Mask & 5 is non-zero when there is an up or a down arm. The rut runs from row 0 if the up
    // arm exists, else from the centre, to the bottom if the down arm exists, else to the centre.
    // For example, mask 4 draws ruts only on rows 16 to 31.
    if (mask & 5) {
        for (int y = (mask & 1) ? 0 : c; y < ((mask & 4) ? k_tile : c); ++y) {
            // Columns c-3 and c+2 lie inside the 12-px road (c-6 to c+5), so the ruts stay on the
            // dirt.
            road.Set(c - 3, y, rut);
            road.Set(c + 2, y, rut);
        }
    }
    // Same as the vertical ruts, for the left arm (8) and the right arm (2).
    if (mask & 10) {
        for (int x = (mask & 8) ? 0 : c; x < ((mask & 2) ? k_tile : c); ++x) {
            road.Set(x, c - 3, rut);
            road.Set(x, c + 2, rut);
        }
    }
    // Roads are ringed in dark brown rather than k_ink.
    Outline(road, Rgb(92, 72, 44));
    return road;
}

namespace {

// ---------------------------------------------------------------- helpers for standing things

// Lights the upper left and shades the lower right of what was drawn, then rings it in ink.
void Finish(Image& img) {
    // Standing calls this on the drawn thing alone, before adding the shadow, so the shadow gets
    // neither bevel nor outline.
    Bevel(img, 1.22f, 0.72f);
    Outline(img, k_ink);
}

// A flat black ellipse at alpha 70, 2.5 rows tall, centred half a row below k_foot.
void GroundShadow(Image& img, float cx, float rx) { FillEllipse(img, cx, k_foot + 0.5f, rx, 2.5f, Rgb(0, 0, 0, 70)); }

// A finished thing on its shadow.
Image Standing(float shadow_rx, const std::function<void(Image&)>& draw, float shadow_cx = 16) {
    // The thing is drawn and finished in its own image, then blitted over a separate image holding
    // only the shadow, so Finish never touches the shadow.
    Image thing(k_tile, k_sprite_h);
    draw(thing);
    Finish(thing);
    Image out(k_tile, k_sprite_h);
    GroundShadow(out, shadow_cx, shadow_rx);
    Blit(out, thing, 0, 0);
    return out;
}

// One circle plus three smaller lobes (lower left, lower right, top) make the canopy. Eighteen
// leaf marks are then placed at a hashed angle of 0 to 6.27 rad and a distance of 0 to 0.99 r.
// Their seed is fixed at 7, so each crown has the same leaf pattern scaled to its r.
void Crown(Image& img, float cx, float cy, float r, Color leaf) {
    FillCircle(img, cx, cy, r, leaf);
    FillCircle(img, cx - r * 0.6f, cy + r * 0.3f, r * 0.7f, leaf);
    FillCircle(img, cx + r * 0.6f, cy + r * 0.3f, r * 0.7f, leaf);
    FillCircle(img, cx, cy - r * 0.5f, r * 0.7f, leaf);
    // Lit leaves up left, dark ones down right.
    for (int k = 0; k < 18; ++k) {
        const float a = static_cast<float>(Hash(k, 1, 7) % 628) / 100.0f;
        const float d = static_cast<float>(Hash(k, 2, 7) % 100) / 100.0f * r;
        const int x = static_cast<int>(cx + std::cos(a) * d), y = static_cast<int>(cy + std::sin(a) * d);
        // Points that fall outside the painted canopy are skipped, so no leaf marks stray into
        // empty space.
        if (img.Get(x, y).a == 0) continue;
        // A point is lit when it lies above and left of the diagonal through the centre. For
        // example, with the centre at (16, 11), point (12, 9) gives -4 + -2 < 0, so it is lit.
        const bool lit = (x - cx) + (y - cy) < 0;
        img.Set(x, y, Shade(leaf, lit ? 1.3f : 0.72f));
        img.Set(x + 1, y, Shade(leaf, lit ? 1.3f : 0.72f));
    }
}

// Runs from top down to k_foot inclusive, which is why the height is k_foot - top + 1. It then
// adds a 2-row flare one pixel wider on each side at the ground.
void Trunk(Image& img, float cx, float top, float width, Color bark) {
    FillRect(img, static_cast<int>(cx - width / 2), static_cast<int>(top), static_cast<int>(width),
             static_cast<int>(k_foot - top + 1), bark);
    FillRect(img, static_cast<int>(cx - width / 2) - 1, static_cast<int>(k_foot) - 1, static_cast<int>(width) + 2, 2, bark);
}

// The nine points lie on the upper half of an ellipse. The angle runs from pi to 2 pi, so the sine
// is at most zero and y rises from base. Point 0 is the left end, point 4 the top and point 8 the
// right end. Each radius is scaled by a hashed 0.85 to 1.14, which gives the lumpy outline.
void Boulder(Image& img, float cx, float base, float w, float h, Color stone, uint32_t seed) {
    std::vector<Pt> pts;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const float a = k_pi * (1.0f + static_cast<float>(i) / (n - 1));
        const float jitter = 0.85f + static_cast<float>(Hash(i, 3, seed) % 30) / 100.0f;
        pts.push_back({cx + std::cos(a) * w / 2 * jitter, base + std::sin(a) * h * jitter});
    }
    FillPoly(img, pts, stone);
    // A two-row strip at the base squares off the bottom, so the stone sits flat on the ground row
    // whatever the jittered end points did.
    FillRect(img, static_cast<int>(cx - w / 2), static_cast<int>(base) - 1, static_cast<int>(w), 2, stone);
    Speckle(img, static_cast<int>(cx - w / 2), static_cast<int>(base - h), static_cast<int>(w) + 1, static_cast<int>(h) + 1,
            0.07f, seed);
    // A highlight and a crack.
    FillEllipse(img, cx - w * 0.18f, base - h * 0.62f, w * 0.16f, h * 0.14f, Shade(stone, 1.25f));
    Polyline(img, {{cx + w * 0.1f, base - h * 0.75f}, {cx + w * 0.02f, base - h * 0.45f}, {cx + w * 0.15f, base - h * 0.2f}}, 1,
             Shade(stone, 0.6f));
}

// Fixed coordinates: a lighter upper block on rows 18 to 23, a main block on 24 to 30 and a darker
// foot on 29 to 30, ending on the k_foot row.
void Pedestal(Image& img, Color stone) {
    FillRect(img, 10, 24, 12, 7, stone);
    FillRect(img, 12, 18, 8, 6, Shade(stone, 1.08f));
    FillRect(img, 9, 29, 14, 2, Shade(stone, 0.85f));
}

// Four layered circles: k = 4 is radius r+1 at alpha 22, down to k = 1 at radius r/4+1 and alpha
// 88. The colour thickens toward the centre.
void Glow(Image& img, float cx, float cy, float r, Color c) {
    for (int k = 4; k >= 1; --k) FillCircle(img, cx, cy, r * k / 4.0f + 1, WithAlpha(c, 22 * (5 - k)));
}

// An orange triangle h tall, with a circle rounding its base, under a yellow core 0.65 h tall.
void Flame(Image& img, float cx, float base, float h) {
    FillPoly(img, {{cx - h * 0.35f, base}, {cx, base - h}, {cx + h * 0.35f, base}}, Rgb(240, 110, 30));
    FillCircle(img, cx, base - h * 0.15f, h * 0.33f, Rgb(240, 110, 30));
    FillPoly(img, {{cx - h * 0.18f, base}, {cx, base - h * 0.65f}, {cx + h * 0.18f, base}}, Rgb(255, 220, 80));
}

// ---------------------------------------------------------------- figures

struct Figure {
    // bald skips the hair; arms_forward draws the arms straight out to the sides at chest height
    // instead of hanging.
    Color skin, hair, shirt, pants, shoes;
    bool bald = false;
    bool arms_forward = false;
};

// Rows are fixed: hair from 3, head 4 to 11, body 12 to 21, legs 21 to 28, shoes 28 to 29, so the
// shoes end one row above k_foot. cx is truncated to a whole column.
void Humanoid(Image& img, const Figure& f, float cx = 16) {
    const int x = static_cast<int>(cx);
    // Legs and shoes.
    FillRect(img, x - 4, 21, 3, 8, f.pants);
    FillRect(img, x + 1, 21, 3, 8, f.pants);
    FillRect(img, x - 5, 28, 4, 2, f.shoes);
    FillRect(img, x + 1, 28, 4, 2, f.shoes);
    // Body and belt.
    FillRect(img, x - 5, 12, 10, 10, f.shirt);
    FillRect(img, x - 5, 20, 10, 1, Shade(f.pants, 0.7f));
    // Arms.
    if (f.arms_forward) {
        FillRect(img, x - 9, 13, 5, 3, f.shirt);
        FillRect(img, x + 4, 13, 6, 3, f.shirt);
        FillRect(img, x - 11, 13, 2, 3, f.skin);
        FillRect(img, x + 10, 13, 2, 3, f.skin);
    } else {
        FillRect(img, x - 7, 12, 2, 8, f.shirt);
        FillRect(img, x + 5, 12, 2, 8, f.shirt);
        FillRect(img, x - 7, 20, 2, 2, f.skin);
        FillRect(img, x + 5, 20, 2, 2, f.skin);
    }
    // Head.
    FillRect(img, x - 3, 4, 7, 8, f.skin);
    if (!f.bald) {
        FillRect(img, x - 4, 3, 9, 3, f.hair);
        FillRect(img, x - 4, 5, 2, 4, f.hair);
    }
    img.Set(x - 1, 8, k_ink);
    img.Set(x + 2, 8, k_ink);
}

// The skeleton is built on the same rows as Humanoid, with feet reaching row 29 and the skull
// centred on row 7; the eye holes are drawn last, in ink, over the skull.
void Skeleton(Image& img, float cx, Color bone) {
    const float x = cx;
    Line(img, x - 3, 21, x - 4, 29, 2, bone);  // legs
    Line(img, x + 3, 21, x + 4, 29, 2, bone);
    FillRect(img, static_cast<int>(x) - 4, 19, 9, 3, bone);  // pelvis
    Line(img, x, 11, x, 20, 2, bone);                         // spine
    for (int r = 0; r < 3; ++r) FillRect(img, static_cast<int>(x) - 4, 12 + r * 3, 9, 1, bone);  // ribs
    Line(img, x - 5, 12, x - 7, 20, 1.5f, bone);  // arms
    Line(img, x + 5, 12, x + 7, 20, 1.5f, bone);
    FillCircle(img, x + 0.5f, 7, 4.5f, bone);  // skull
    FillRect(img, static_cast<int>(x) - 2, 10, 5, 2, bone);
    FillRect(img, static_cast<int>(x) - 2, 6, 2, 2, k_ink);
    FillRect(img, static_cast<int>(x) + 1, 6, 2, 2, k_ink);
}

// cy is chosen so the ellipse bottom lands one row below k_foot, and the strip on rows 29 to 30
// flattens the base. Eyes are spread 0.55 rx apart around the centre. Two eyes sit at ±0.275 rx;
// three sit at -0.55 rx, 0 and +0.55 rx.
void Slime(Image& img, float rx, float ry, Color body, int eyes) {
    const float cx = 16, cy = k_foot - ry + 1;
    FillEllipse(img, cx, cy, rx, ry, body);
    FillRect(img, static_cast<int>(cx - rx * 0.9f), static_cast<int>(k_foot) - 1, static_cast<int>(rx * 1.8f), 2, body);
    FillEllipse(img, cx - rx * 0.4f, cy - ry * 0.45f, rx * 0.25f, ry * 0.18f, Shade(body, 1.6f));
    const float eye_y = cy - ry * 0.05f;
    for (int e = 0; e < eyes; ++e) {
        const float ex = cx + (e - (eyes - 1) / 2.0f) * rx * 0.55f;
        FillCircle(img, ex, eye_y, 1.8f, Rgb(250, 250, 250));
        img.Set(static_cast<int>(ex), static_cast<int>(eye_y), k_ink);
    }
}

// Faces right, head near column 25. wolf picks pointed ears, a low bushy tail and a yellow eye;
// otherwise it gets a floppy ear, a raised tail and a red eye.
void Quadruped(Image& img, Color fur, Color belly, bool wolf) {
    FillEllipse(img, 15, 20, 9, 5, fur);                    // body
    FillEllipse(img, 15, 22, 6, 2.5f, belly);               // belly
    for (int leg : {8, 11, 18, 21}) FillRect(img, leg, 22, 2, 8, fur);
    FillEllipse(img, 25, 15, 4.5f, 4, fur);                  // head
    FillRect(img, 27, 15, 4, 3, fur);                        // snout
    img.Set(30, 15, k_ink);                                  // nose
    if (wolf) {
        FillPoly(img, {{22, 13}, {23, 7}, {25, 12}}, fur);   // pointed ears
        FillPoly(img, {{25, 12}, {27, 7}, {28, 13}}, fur);
        Line(img, 6, 18, 1, 22, 3, fur);                     // bushy tail
        img.Set(26, 14, Rgb(250, 220, 60));
    } else {
        FillEllipse(img, 23, 14, 1.6f, 3.2f, Shade(fur, 0.7f));  // floppy ear
        Line(img, 6, 18, 2, 13, 2, fur);                         // raised tail
        img.Set(26, 14, Rgb(220, 40, 40));
    }
    FillRect(img, 27, 18, 3, 1, Rgb(250, 250, 250));  // teeth
}

void Golem(Image& img, Color stone, Color eyes) {
    FillRect(img, 9, 22, 5, 8, stone);   // legs
    FillRect(img, 18, 22, 5, 8, stone);
    FillRect(img, 7, 10, 18, 13, stone);  // body
    FillRect(img, 2, 11, 5, 12, stone);   // arms
    FillRect(img, 25, 11, 5, 12, stone);
    FillRect(img, 11, 3, 10, 8, stone);   // head
    FillRect(img, 13, 6, 2, 2, eyes);
    FillRect(img, 17, 6, 2, 2, eyes);
    // Seeding with the stone's red channel gives each golem colour its own speckle; ids 76, 77 and
    // 78 have reds 138, 204 and 150.
    Speckle(img, 0, 0, k_tile, k_tile, 0.1f, stone.r);
    // Seams between the blocks.
    FillRect(img, 7, 16, 18, 1, Shade(stone, 0.65f));
    FillRect(img, 16, 10, 1, 6, Shade(stone, 0.65f));
}

// ---------------------------------------------------------------- the sprite table

using Draw = std::function<Image()>;

// Kept as a named function so the table entry for 36 can refer to it directly.
Image DrawHero() {
    return Standing(7, [](Image& img) {
        Humanoid(img, Figure{Rgb(238, 196, 160), Rgb(120, 70, 30), Rgb(52, 104, 196), Rgb(112, 80, 50), Rgb(70, 46, 28)});
        // A red scarf marks the hero among the other figures.
        FillRect(img, 11, 12, 10, 2, Rgb(210, 40, 40));
    });
}

// Built once, on the first call; each entry redraws its picture whenever it is called. Keys are
// picture numbers, and numbers absent here are left blank by MapSprite.
const std::map<int, Draw>& SpriteTable() {
    static const std::map<int, Draw> table = {
        {17, [] { return Standing(8, [](Image& img) { Trunk(img, 16, 18, 4, Rgb(120, 78, 40)); Crown(img, 16, 11, 8, Rgb(64, 152, 52)); }); }},
        {18, [] {
             // Three triangles stacked from the widest at the bottom, each a little lighter, so
             // the tree is lit from above.
             return Standing(7, [](Image& img) {
                 Trunk(img, 16, 24, 4, Rgb(110, 70, 36));
                 const Color needle = Rgb(36, 112, 64);
                 FillPoly(img, {{4, 25}, {16, 11}, {28, 25}}, needle);
                 FillPoly(img, {{6, 18}, {16, 5}, {26, 18}}, Shade(needle, 1.08f));
                 FillPoly(img, {{9, 11}, {16, 0}, {23, 11}}, Shade(needle, 1.16f));
                 // Speckle covers only rows 0 to 25, the needles, and not the trunk's base.
                 Speckle(img, 0, 0, k_tile, 26, 0.1f, 18);
             });
         }},
        {19, [] {
             return Standing(6, [](Image& img) {
                 const Color bark = Rgb(150, 110, 62);
                 // The bent trunk runs from the ground at (14, 30) up to the crown point (20, 9).
                 Polyline(img, {{14, 30}, {15, 22}, {17, 15}, {20, 9}}, 3.5f, bark);
                 // Bark bands every 3 rows shift right as they rise: x = 13 + (30 - y) / 4, so row
                 // 27 starts at 13 and row 12 at 17.
                 for (int y = 12; y < 30; y += 3) FillRect(img, 13 + (30 - y) / 4, y, 4, 1, Shade(bark, 0.7f));
                 const Color frond = Rgb(70, 168, 60);
                 // Each frond's middle point is 2 rows above the lower of its tip and the crown,
                 // so every frond arches upward. For example, the tip (31, 13) bends through
                 // (25.5, 7).
                 for (const Pt& tip : {Pt{4, 10}, Pt{8, 3}, Pt{20, 0}, Pt{30, 5}, Pt{31, 13}})
                     Polyline(img, {{20, 9}, {(20 + tip.x) / 2, std::min(tip.y, 9.0f) - 2}, tip}, 2.5f, frond);
                 FillCircle(img, 19, 11, 1.8f, Rgb(110, 70, 30));
                 FillCircle(img, 22, 11, 1.8f, Rgb(110, 70, 30));
             });
         }},
        {20, [] { return Standing(10, [](Image& img) { Boulder(img, 16, 30, 20, 13, Rgb(136, 134, 130), 20); }); }},
        {21, [] {
             return Standing(14, [](Image& img) {
                 // A big stone with a smaller one at its right, on the same ground row.
                 Boulder(img, 14, 30, 26, 22, Rgb(120, 118, 116), 21);
                 Boulder(img, 26, 30, 10, 8, Rgb(140, 138, 134), 22);
             });
         }},
        {22, [] {
             return Standing(7, [](Image& img) {
                 const Color bark = Rgb(118, 78, 42);
                 // The body, two root feet, then the cut face as an ellipse with one growth ring.
                 FillRect(img, 11, 22, 10, 8, bark);
                 FillRect(img, 9, 28, 3, 2, bark);
                 FillRect(img, 20, 28, 3, 2, bark);
                 FillEllipse(img, 16, 22, 5, 2.2f, Rgb(214, 176, 120));
                 Ring(img, 16, 22, 3, 2, Rgb(170, 130, 80));
             });
         }},
        {23, [] {
             return Standing(11, [](Image& img) {
                 // Four small stones; the third sits higher (base 27) so the pile looks heaped.
                 Boulder(img, 10, 30, 8, 5, Rgb(130, 128, 124), 23);
                 Boulder(img, 20, 30, 9, 6, Rgb(118, 116, 112), 24);
                 Boulder(img, 15, 27, 6, 4, Rgb(146, 144, 140), 25);
                 Boulder(img, 25, 29, 5, 3, Rgb(136, 134, 130), 26);
             });
         }},
        {24, [] {
             return Standing(7, [](Image& img) {
                 Pedestal(img, Rgb(140, 136, 128));
                 // A post from row 9 to 18 on the pedestal. The glow is centred above the flame
                 // base, and the flame is drawn last so it stays bright over the glow.
                 FillRect(img, 15, 9, 2, 10, Rgb(120, 80, 40));
                 Glow(img, 16, 6, 7, Rgb(255, 180, 60));
                 Flame(img, 16, 10, 9);
             });
         }},
        {25, [] { return Standing(7, [](Image& img) { Pedestal(img, Rgb(140, 136, 128)); Glow(img, 16, 11, 8, Rgb(80, 230, 90)); FillCircle(img, 16, 11, 5.5f, Rgb(70, 200, 80)); FillCircle(img, 14, 9, 1.6f, Rgb(220, 255, 220)); }); }},
        {26, [] { return Standing(7, [](Image& img) { Pedestal(img, Rgb(140, 136, 128)); Glow(img, 16, 11, 8, Rgb(80, 150, 255)); FillCircle(img, 16, 11, 5.5f, Rgb(60, 120, 230)); FillCircle(img, 14, 9, 1.6f, Rgb(220, 235, 255)); }); }},
        {27, [] { return Standing(7, [](Image& img) { Pedestal(img, Rgb(140, 136, 128)); Glow(img, 16, 11, 8, Rgb(255, 80, 70)); FillCircle(img, 16, 11, 5.5f, Rgb(220, 50, 50)); FillCircle(img, 14, 9, 1.6f, Rgb(255, 220, 220)); }); }},
        {28, [] {
             return Standing(11, [](Image& img) {
                 const Color cloth = Rgb(236, 234, 226);
                 // A white triangle with a red cross and a pole tip above its apex.
                 FillPoly(img, {{3, 30}, {16, 6}, {29, 30}}, cloth);
                 FillRect(img, 14, 10, 4, 12, Rgb(220, 40, 40));
                 FillRect(img, 10, 14, 12, 4, Rgb(220, 40, 40));
                 FillRect(img, 15, 3, 2, 4, Rgb(120, 80, 40));
             });
         }},
        {29, [] {
             return Standing(7, [](Image& img) {
                 Pedestal(img, Rgb(140, 136, 128));
                 Glow(img, 16, 10, 8, Rgb(255, 240, 120));
                 FillStar(img, 16, 10, 7, 3, Rgb(255, 214, 40));
             });
         }},
        {30, [] {
             return Standing(12, [](Image& img) {
                 const Color hide = Rgb(164, 116, 70);
                 // A hide triangle with a dark doorway, a pole and a blue pennant.
                 FillPoly(img, {{2, 30}, {16, 7}, {30, 30}}, hide);
                 FillPoly(img, {{12, 30}, {16, 17}, {20, 30}}, Rgb(46, 30, 20));
                 Line(img, 16, 7, 16, 1, 1.5f, Rgb(100, 66, 36));
                 FillPoly(img, {{17, 1}, {24, 3}, {17, 5}}, Rgb(60, 160, 210));
                 Line(img, 8, 20, 13, 22, 1, Shade(hide, 0.7f));
                 Line(img, 24, 20, 19, 22, 1, Shade(hide, 0.7f));
             });
         }},
        {31, [] {
             return Standing(11, [](Image& img) {
                 const Color post = Rgb(130, 88, 48);
                 // Two posts joined by a bar on rows 4 to 6.
                 FillRect(img, 5, 5, 3, 26, post);
                 FillRect(img, 24, 5, 3, 26, post);
                 FillRect(img, 3, 4, 26, 3, post);
                 const Color rope = Rgb(222, 192, 124);
                 Line(img, 16, 7, 16, 12, 1.2f, rope);
                 Ring(img, 16, 16, 5, 2.5f, rope);  // a coil hung from the bar
                 Ring(img, 16, 16, 3.6f, 2.9f, Shade(rope, 0.72f));
                 FillEllipse(img, 16, 28, 7, 2.5f, rope);  // and one on the ground
                 FillEllipse(img, 16, 27.5f, 4, 1.2f, Shade(rope, 0.72f));
             });
         }},
        {36, DrawHero},
        {38, [] {
             return Standing(14, [](Image& img) {
                 // A dark boulder with a black opening whose rectangle reaches the ground row, and
                 // two red eyes inside it.
                 Boulder(img, 16, 30, 28, 20, Rgb(108, 100, 96), 38);
                 FillEllipse(img, 16, 26, 7, 7, Rgb(16, 12, 14));
                 FillRect(img, 9, 26, 14, 5, Rgb(16, 12, 14));
                 FillRect(img, 12, 24, 2, 2, Rgb(255, 50, 40));
                 FillRect(img, 18, 24, 2, 2, Rgb(255, 50, 40));
             });
         }},
        {39, [] {
             // The glow and the "?" are added after Standing returns, so they sit on the finished
             // image outside the bevel and outline.
             Image img = Standing(9, [](Image& chest) {
                 FillRect(chest, 8, 21, 16, 9, Rgb(150, 96, 46));   // box
                 FillRect(chest, 8, 18, 16, 4, Rgb(170, 112, 56));  // lid
                 FillRect(chest, 8, 22, 16, 1, Rgb(90, 60, 30));
                 FillRect(chest, 15, 21, 3, 4, Rgb(250, 210, 60));  // lock
                 FillRect(chest, 10, 18, 2, 12, Rgb(210, 170, 70));
                 FillRect(chest, 20, 18, 2, 12, Rgb(210, 170, 70));
             });
             Glow(img, 16, 8, 8, Rgb(255, 230, 100));
             DrawLabel(img, 16.5f, 14, "?", 14, Rgb(255, 226, 70));
             return img;
         }},
        {40, [] {
             // Fog over the unexplored: opaque, drawn dimmer over cells already seen.
             Image img(k_tile, k_sprite_h);
             // Unlike the standing things, the fog fills the full 64 rows and has no shadow.
             FillRect(img, 0, 0, k_tile, k_sprite_h, Rgb(30, 30, 34));
             // Ten lighter wisps at hashed positions over the whole picture (x 0 to 31, y 0 to
             // 63).
             for (int k = 0; k < 10; ++k)
                 FillEllipse(img, static_cast<float>(Hash(k, 1, 40) % 32), static_cast<float>(Hash(k, 2, 40) % 64), 6, 3,
                             Rgb(44, 44, 50, 120));
             Speckle(img, 0, 0, k_tile, k_sprite_h, 0.05f, 40);
             return img;
         }},
        {41, [] {
             return Standing(12, [](Image& img) {
                 const Color stone = Rgb(150, 144, 132);
                 // Two broken wall stubs and a lintel piece; the mortar lines on the right wall
                 // are offset two rows from those on the left.
                 FillRect(img, 5, 8, 5, 23, stone);
                 FillRect(img, 22, 14, 5, 17, stone);
                 FillRect(img, 5, 6, 14, 4, stone);
                 for (int y = 12; y < 30; y += 4) {
                     FillRect(img, 5, y, 5, 1, Shade(stone, 0.7f));
                     FillRect(img, 22, y + 2, 5, 1, Shade(stone, 0.7f));
                 }
                 Boulder(img, 16, 30, 6, 3, stone, 41);
             });
         }},
        {42, [] {
             return Standing(9, [](Image& img) {
                 const Color stone = Rgb(112, 116, 132);
                 // A five-point standing stone with cyan rune marks.
                 FillPoly(img, {{9, 30}, {12, 4}, {16, 0}, {20, 4}, {23, 30}}, stone);
                 Speckle(img, 8, 0, 16, 31, 0.08f, 42);
                 const Color rune = Rgb(110, 220, 255);
                 FillRect(img, 15, 7, 2, 5, rune);
                 FillRect(img, 13, 9, 6, 1, rune);
                 FillRect(img, 14, 15, 4, 1, rune);
                 FillRect(img, 15, 15, 1, 4, rune);
                 FillRect(img, 13, 22, 2, 2, rune);
                 FillRect(img, 17, 22, 2, 2, rune);
             });
         }},
        {43, [] {
             return Standing(12, [](Image& img) {
                 const Color stone = Rgb(128, 124, 136);
                 // A stone ring around a purple fill; three inner rings shrink by 2.5 each
                 // (7.5/6.5, 5/4, 2.5/1.5) toward a bright centre dot.
                 Ring(img, 16, 16, 13, 9, stone);
                 FillEllipse(img, 16, 16, 9, 9, Rgb(100, 40, 160));
                 for (int k = 0; k < 3; ++k) Ring(img, 16, 16, 7.5f - k * 2.5f, 6.5f - k * 2.5f, Rgb(200, 120, 255));
                 FillCircle(img, 16, 16, 1.5f, Rgb(255, 230, 255));
                 FillRect(img, 4, 27, 24, 4, stone);
             });
         }},
        {44, [] {
             // Night over the cells in sight, laid on with low opacity.
             Image img(k_tile, k_sprite_h);
             FillRect(img, 0, 0, k_tile, k_sprite_h, Rgb(8, 10, 34));
             return img;
         }},
        {46, [] {
             return Standing(9, [](Image& img) {
                 const Color stone = Rgb(150, 140, 160);
                 // A pale stem under a wide elliptical cap, a band across it and four purple
                 // spots.
                 FillRect(img, 13, 16, 6, 15, Shade(stone, 1.1f));
                 FillEllipse(img, 16, 14, 13, 8, stone);
                 FillRect(img, 3, 14, 26, 3, stone);
                 for (const Pt& p : {Pt{10, 10}, Pt{17, 8}, Pt{22, 12}, Pt{13, 14}}) FillCircle(img, p.x, p.y, 1.7f, Rgb(210, 120, 255));
             });
         }},
        {47, [] {
             return Standing(8, [](Image& img) {
                 // The same tree shape as entry 17, with a grey trunk, blue-green leaves and pink
                 // blossoms.
                 Trunk(img, 16, 18, 4, Rgb(140, 132, 124));
                 Crown(img, 16, 11, 8, Rgb(90, 140, 110));
                 for (const Pt& p : {Pt{10, 11}, Pt{19, 7}, Pt{21, 14}, Pt{14, 16}}) FillCircle(img, p.x, p.y, 2, Rgb(255, 110, 150));
             });
         }},
        {48, [] {
             return Standing(8, [](Image& img) {
                 // The same tree shape again, with dark blue leaves and yellow stars.
                 Trunk(img, 16, 18, 4, Rgb(90, 60, 40));
                 Crown(img, 16, 11, 8, Rgb(40, 70, 110));
                 for (const Pt& p : {Pt{10, 10}, Pt{19, 6}, Pt{21, 14}, Pt{13, 16}}) FillStar(img, p.x, p.y, 3, 1.2f, Rgb(255, 230, 70));
             });
         }},
        {49, [] {
             return Standing(11, [](Image& img) {
                 // A dark boulder with an orange seam and a yellow vertical crack.
                 Boulder(img, 16, 30, 22, 15, Rgb(70, 58, 56), 49);
                 const Color lava = Rgb(255, 120, 30);
                 Polyline(img, {{9, 20}, {13, 23}, {16, 19}, {20, 24}, {24, 21}}, 1.5f, lava);
                 Polyline(img, {{15, 18}, {16, 27}}, 1, Rgb(255, 200, 60));
             });
         }},
        {50, [] {
             return Standing(11, [](Image& img) {
                 // A grey-blue boulder set with three gold stars.
                 Boulder(img, 16, 30, 22, 15, Rgb(110, 112, 140), 50);
                 FillStar(img, 12, 22, 4, 1.6f, Rgb(255, 230, 70));
                 FillStar(img, 20, 19, 3, 1.2f, Rgb(255, 240, 120));
                 FillStar(img, 19, 26, 2.5f, 1, Rgb(255, 230, 70));
             });
         }},
        {67, [] {
             return Standing(9, [](Image& img) {
                 // Three stacked coils, a neck and a head facing right, a red tongue and yellow
                 // dots along the bottom coil.
                 const Color scale = Rgb(70, 160, 60);
                 FillEllipse(img, 15, 27, 10, 3.5f, scale);
                 FillEllipse(img, 14, 23, 7, 3, Shade(scale, 1.1f));
                 FillEllipse(img, 15, 20, 4.5f, 2.5f, scale);
                 Polyline(img, {{17, 20}, {19, 15}, {21, 12}}, 3, scale);
                 FillEllipse(img, 23, 11, 4, 2.8f, scale);
                 img.Set(24, 10, k_ink);
                 Line(img, 27, 12, 30, 13, 1, Rgb(230, 40, 40));
                 for (int x = 7; x < 24; x += 3) img.Set(x, 27, Rgb(230, 210, 90));
             });
         }},
        {68, [] { return Standing(7, [](Image& img) { Slime(img, 7, 6, Rgb(90, 210, 90), 2); }); }},
        {69, [] { return Standing(10, [](Image& img) { Slime(img, 10, 8.5f, Rgb(70, 130, 230), 2); }); }},
        {70, [] {
             return Standing(14, [](Image& img) {
                 // The largest slime, with a crown drawn above the body.
                 Slime(img, 14, 12, Rgb(220, 60, 60), 2);
                 FillPoly(img, {{11, 8}, {12, 3}, {14, 6}, {16, 2}, {18, 6}, {20, 3}, {21, 8}}, Rgb(250, 210, 60));
             });
         }},
        {71, [] {
             return Standing(12, [](Image& img) {
                 const Color leg = Rgb(60, 44, 60);
                 // s = -1 draws the left legs and s = 1 the right. For leg k, the hip is 4 + 0.5k
                 // from the centre, the knee 9 + 1.5k out and 13 + 2.5k down, and the foot 11 +
                 // 1.3k out on row 30. For example, k = 0 on the right gives the points (20, 20),
                 // (25, 13) and (27, 30). The legs come first so the body covers their roots.
                 for (int s : {-1, 1})
                     for (int k = 0; k < 4; ++k) {
                         const float kx = 16 + s * (4 + k * 0.5f), ky = 20 + k * 1.5f;
                         const float knee_x = 16 + s * (9 + k * 1.5f), knee_y = 13 + k * 2.5f;
                         Polyline(img, {{kx, ky}, {knee_x, knee_y}, {16 + s * (11 + k * 1.3f), 30}}, 1.5f, leg);
                     }
                 FillEllipse(img, 16, 21, 7, 5.5f, Rgb(50, 36, 52));
                 FillEllipse(img, 16, 15, 4, 3.5f, Rgb(66, 48, 68));
                 FillRect(img, 14, 14, 1, 1, Rgb(255, 40, 40));
                 FillRect(img, 17, 14, 1, 1, Rgb(255, 40, 40));
                 FillRect(img, 13, 21, 6, 1, Rgb(200, 40, 60));
             });
         }},
        {72, [] { return Standing(11, [](Image& img) { Quadruped(img, Rgb(150, 96, 52), Rgb(200, 160, 110), false); }); }},
        {73, [] { return Standing(11, [](Image& img) { Quadruped(img, Rgb(128, 128, 138), Rgb(196, 196, 204), true); }); }},
        {74, [] { return Standing(7, [](Image& img) { Skeleton(img, 16, Rgb(232, 226, 204)); }); }},
        {75, [] {
             return Standing(8, [](Image& img) {
                 // arms_forward is set, so the arms reach out to the sides.
                 Humanoid(img, Figure{Rgb(130, 176, 100), Rgb(60, 70, 40), Rgb(110, 90, 120), Rgb(70, 60, 50), Rgb(50, 40, 30), false, true});
                 // A skin-coloured patch over the shirt shows through as a tear; the dark red line
                 // below the eyes is the mouth.
                 FillRect(img, 13, 18, 3, 3, Rgb(130, 176, 100));  // a tear in the shirt
                 FillRect(img, 13, 9, 6, 1, Rgb(120, 30, 30));
             });
         }},
        {76, [] { return Standing(13, [](Image& img) { Golem(img, Rgb(138, 134, 128), Rgb(255, 220, 60)); }); }},
        {77, [] { return Standing(13, [](Image& img) { Golem(img, Rgb(204, 122, 64), Rgb(90, 240, 255)); }); }},
        {78, [] { return Standing(13, [](Image& img) { Golem(img, Rgb(150, 162, 180), Rgb(255, 60, 50)); }); }},
        {79, [] {
             return Standing(10, [](Image& img) {
                 // The shaft goes in first so the robe overlaps its lower part; the hand is drawn
                 // last, on top of the shaft.
                 Line(img, 25, 2, 25, 30, 2, Rgb(120, 84, 50));  // scythe
                 FillPoly(img, {{25, 2}, {12, 1}, {6, 6}, {14, 4}, {25, 5}}, Rgb(210, 214, 224));
                 const Color robe = Rgb(44, 34, 56);
                 FillPoly(img, {{8, 30}, {11, 12}, {16, 4}, {21, 12}, {24, 30}}, robe);
                 FillCircle(img, 16, 10, 5.5f, robe);
                 FillCircle(img, 16, 11, 3.5f, Rgb(230, 226, 210));
                 FillRect(img, 14, 10, 1, 2, Rgb(200, 30, 30));
                 FillRect(img, 17, 10, 1, 2, Rgb(200, 30, 30));
                 FillRect(img, 22, 15, 3, 2, Rgb(230, 226, 210));  // bony hand on the shaft
             });
         }},
        {80, [] {
             return Standing(9, [](Image& img) {
                 // A skeleton shifted one column left, to make room for a helmet, a sword on the
                 // right and a round shield on the left.
                 Skeleton(img, 15, Rgb(214, 210, 196));
                 FillRect(img, 10, 2, 11, 3, Rgb(150, 150, 160));  // helmet
                 FillRect(img, 14, 0, 3, 2, Rgb(200, 40, 40));
                 Line(img, 24, 22, 29, 6, 2, Rgb(200, 206, 220));  // sword
                 FillRect(img, 22, 20, 5, 2, Rgb(140, 100, 50));
                 FillCircle(img, 7, 17, 5, Rgb(130, 70, 40));  // shield
                 FillCircle(img, 7, 17, 2, Rgb(220, 190, 80));
             });
         }},
        {81, [] {
             return Standing(13, [](Image& img) {
                 // Five spikes are drawn first so the three-eyed slime body covers their bases.
                 for (const Pt& p : {Pt{6, 14}, Pt{11, 8}, Pt{17, 6}, Pt{23, 9}, Pt{27, 15}})
                     FillPoly(img, {{p.x - 2, p.y + 6}, {p.x, p.y}, {p.x + 2, p.y + 6}}, Rgb(150, 60, 180));
                 Slime(img, 13, 11, Rgb(150, 70, 190), 3);
                 FillRect(img, 8, 27, 2, 3, Rgb(120, 230, 80));
                 FillRect(img, 21, 26, 2, 4, Rgb(120, 230, 80));
                 FillRect(img, 12, 24, 8, 1, Rgb(60, 20, 70));
             });
         }},
    };
    return table;
}

// ---------------------------------------------------------------- world map

struct WorldCell {
    int id;
    Color colour;
};

// Each id is written as a single-pixel picture of its colour; the bracketed numbers are the
// terrain heights each colour stands for.
constexpr WorldCell k_world_cells[] = {
    {2001, Rgb(42, 96, 178)},    // water
    {2002, Rgb(196, 200, 120)},  // shore and low grass (1-3)
    {2003, Rgb(82, 156, 60)},    // grass (4-8)
    {2004, Rgb(128, 112, 84)},   // hills and rock (9-13)
    {2005, Rgb(222, 162, 86)},   // road
    {2006, Rgb(238, 240, 246)},  // snow (14-16)
    {2007, Rgb(22, 22, 28)},     // unexplored
};

// Writes the seven one-pixel cell pictures and then the two markers, 2008 (9 x 9 star) and 2009
// (25 x 15 ring with side ticks).
void MakeWorldMapPictures() {
    for (const WorldCell& c : k_world_cells) {
        Image img(1, 1);
        img.Set(0, 0, c.colour);
        SavePicture(img, std::to_string(c.id));
    }
    // The start marker is drawn 4 px up and left of its cell, the hero marker 12 px left and 7 up: both
    // pictures are centred on the cell they mark.
    Image start(9, 9);
    FillStar(start, 4.5f, 4.7f, 4.4f, 1.9f, Rgb(255, 220, 60));
    Outline(start, k_ink);
    SavePicture(start, "2008");
    Image hero(25, 15);
    // The ring, dot and ticks are all centred on (12.5, 7.5), which matches the 12 px left and 7
    // px up offset.
    Ring(hero, 12.5f, 7.5f, 7, 5, Rgb(255, 50, 50));
    FillCircle(hero, 12.5f, 7.5f, 1.6f, Rgb(255, 255, 255));
    Line(hero, 1, 7.5f, 5, 7.5f, 2, Rgb(255, 50, 50));
    Line(hero, 20, 7.5f, 24, 7.5f, 2, Rgb(255, 50, 50));
    Outline(hero, k_ink);
    SavePicture(hero, "2009");
}

}  // namespace

// Looks the number up in SpriteTable. An unknown number still yields a full-size blank image, so
// every number from 17 to 81 gets a file.
Image MapSprite(int id) {
    const auto& table = SpriteTable();
    const auto it = table.find(id);
    // Numbers no map code or object uses stay empty.
    if (it == table.end()) return Image(k_tile, k_sprite_h);
    return it->second();
}

// Pictures 0 to 16 are terrain heights, 51 to 66 are roads and the other numbers from 17 to 81
// come from the sprite table; the world map pictures come last.
void MakeMapPictures() {
    for (int h = 0; h <= 16; ++h) SavePicture(TerrainTile(h), std::to_string(h));
    for (int id = 17; id <= 81; ++id) {
        // id - 51 maps 51 to 66 onto masks 0 to 15, one picture for each set of arms. For example,
        // id 56 is mask 5, a straight up-down road.
        if (id >= 51 && id <= 66) SavePicture(RoadTile(id - 51), std::to_string(id));
        else SavePicture(MapSprite(id), std::to_string(id));
    }
    MakeWorldMapPictures();
}
