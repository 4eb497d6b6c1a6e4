// Small RGBA drawing kit of the asset maker: shapes, shading, outlines, text and PNG writing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                 static_cast<uint8_t>(a)};
}

constexpr float k_pi = 3.14159265f;

constexpr Color k_clear{0, 0, 0, 0};
constexpr Color k_ink = Rgb(20, 16, 24);  // the outline colour of every sprite

// f below 1 darkens, above 1 lightens toward white; alpha is kept.
Color Shade(Color c, float f);
// t = 0 gives a, t = 1 gives b.
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, int a);

struct Image {
    int w = 0, h = 0;
    std::vector<Color> px;

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Color Get(int x, int y) const { return Inside(x, y) ? px[static_cast<size_t>(y) * w + x] : k_clear; }
    void Set(int x, int y, Color c) {
        if (Inside(x, y)) px[static_cast<size_t>(y) * w + x] = c;
    }
};

struct Pt {
    float x, y;
};

// Alpha-blends c over the pixel.
void Plot(Image& img, int x, int y, Color c);
void FillRect(Image& img, int x, int y, int w, int h, Color c);
void FrameRect(Image& img, int x, int y, int w, int h, Color c, int thickness = 1);
// Vertical gradient from top to bottom colour.
void GradientRect(Image& img, int x, int y, int w, int h, Color top, Color bottom);
void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Color c);
void FillCircle(Image& img, float cx, float cy, float r, Color c);
void Ring(Image& img, float cx, float cy, float r_out, float r_in, Color c);
// A line of the given width with round ends.
void Line(Image& img, float x0, float y0, float x1, float y1, float width, Color c);
void Polyline(Image& img, const std::vector<Pt>& pts, float width, Color c);
// Filled polygon, pixel centres inside by the even-odd rule.
void FillPoly(Image& img, const std::vector<Pt>& pts, Color c);
// Five-pointed star.
void FillStar(Image& img, float cx, float cy, float r_out, float r_in, Color c, int points = 5);

// A 1 px ring of c around every opaque pixel, laid on transparent pixels.
void Outline(Image& img, Color c = k_ink);
// A raised 32 x 32 panel button of the given face colour.
Image Button(Color face);
// Light from the upper left: pixels at an upper-left edge get lighter, at a lower-right edge darker.
void Bevel(Image& img, float light = 1.25f, float dark = 0.7f);
// Deterministic speckle: each opaque pixel of the rectangle is lightened or darkened by up to amount.
void Speckle(Image& img, int x, int y, int w, int h, float amount, uint32_t seed);
// Multiplies every opaque pixel's colour in the rectangle by f.
void Tint(Image& img, int x, int y, int w, int h, float f);
// Alpha-blends src over dst with its top-left corner at (dx, dy).
void Blit(Image& dst, const Image& src, int dx, int dy);
// Nearest-neighbour copy of src scaled into the rectangle, blended over dst.
void BlitScaled(Image& dst, const Image& src, int dx, int dy, int dw, int dh);

// A repeatable hash for textures.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);

// Text through FreeType with the font the maker was given (opened by FontOpen).
bool FontOpen(const std::string& path);
void FontClose();
struct FT_FaceRec_;
FT_FaceRec_* FontFace();  // the open face, for the glyph pictures
// Draws ASCII text with its baseline at y; x is the left edge of the first character. Returns the width.
int DrawText(Image& img, int x, int baseline, std::string_view text, int px_size, Color c, bool bold = false);
int TextWidth(std::string_view text, int px_size, bool bold = false);
// Text centred on cx with its baseline at y, with a 1 px ink outline for legibility.
void DrawLabel(Image& img, float cx, int baseline, std::string_view text, int px_size, Color c, bool bold = true);

// Writes an 8-bit RGBA PNG. False on any failure.
bool WritePng(const Image& img, const std::string& path);
