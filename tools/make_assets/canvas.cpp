/*
 * Holds the drawing primitives behind every generated picture: an Image stores straight-alpha RGBA
 * pixels row by row, and every shape, blit and glyph ends in Plot, which blends one colour over
 * one pixel. Shapes scan the pixel centres of their bounding box and test each one against the
 * shape. Outline and Bevel read a copy of the image, so pixels they write never feed back into
 * their own tests. Text needs FontOpen to have succeeded first; RenderChar reads the face it
 * opened, and FontClose releases it. WritePng turns a finished Image into a file.
 */
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

// Clamps and then rounds half up, so 127.6 becomes 128 and -3 becomes 0.
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Null until FontOpen succeeds and again after FontClose; while the face is null, every text call
// draws nothing and measures 0.
FT_Library g_ft_library = nullptr;
FT_Face g_ft_face = nullptr;

}  // namespace

// Below 1 the channels are scaled; above 1 they move toward 255 by f - 1, capped at full white.
// For example, f = 1.35 turns a channel of 100 into 100 + 155 * 0.35, which rounds to 154.
Color Shade(Color c, float f) {
    if (f <= 1.0f) return Color{Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a};
    const float t = std::min(f - 1.0f, 1.0f);
    return Color{Clamp8(c.r + (255 - c.r) * t), Clamp8(c.g + (255 - c.g) * t), Clamp8(c.b + (255 - c.b) * t), c.a};
}

// t is not clamped, but Clamp8 keeps each channel within 0..255 even when t lies outside 0..1.
Color Mix(Color a, Color b, float t) {
    return Color{Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
                 Clamp8(a.a + (b.a - a.a) * t)};
}

Color WithAlpha(Color c, int a) {
    c.a = static_cast<uint8_t>(std::clamp(a, 0, 255));
    return c;
}

// Blends source over destination with straight alpha. An opaque source or an empty destination is
// copied without blending. For a source alpha of 128 over an opaque pixel, oa is 1 and each
// channel is about half of each colour.
void Plot(Image& img, int x, int y, Color c) {
    if (!img.Inside(x, y) || c.a == 0) return;
    Color& d = img.px[static_cast<size_t>(y) * img.w + x];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    const float sa = c.a / 255.0f;
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    auto ch = [&](uint8_t s, uint8_t t) { return Clamp8((s * sa + t * da * (1.0f - sa)) / oa); };
    d = Color{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Clamp8(oa * 255.0f)};
}

void FillRect(Image& img, int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Plot(img, i, j, c);
}

// Each pass draws one ring one pixel further in and stops once the ring has no area left. The side
// strips skip the corner pixels that the top and bottom rows already drew, so a translucent colour
// is not blended twice there.
void FrameRect(Image& img, int x, int y, int w, int h, Color c, int thickness) {
    for (int t = 0; t < thickness; ++t) {
        const int xx = x + t, yy = y + t, ww = w - 2 * t, hh = h - 2 * t;
        if (ww <= 0 || hh <= 0) return;
        FillRect(img, xx, yy, ww, 1, c);
        FillRect(img, xx, yy + hh - 1, ww, 1, c);
        FillRect(img, xx, yy + 1, 1, hh - 2, c);
        FillRect(img, xx + ww - 1, yy + 1, 1, hh - 2, c);
    }
}

void GradientRect(Image& img, int x, int y, int w, int h, Color top, Color bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; a one-row gradient uses
        // the top colour.
        const Color c = Mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f);
        FillRect(img, x, y + j, w, 1, c);
    }
}

void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The pixel centre is tested in coordinates scaled to the unit circle.
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Plot(img, x, y, c);
        }
}

void FillCircle(Image& img, float cx, float cy, float r, Color c) { FillEllipse(img, cx, cy, r, r, c); }

// Both radius bounds are inclusive, so r_in = 0 gives a full disc.
void Ring(Image& img, float cx, float cy, float r_out, float r_in, Color c) {
    const int x0 = static_cast<int>(std::floor(cx - r_out)), x1 = static_cast<int>(std::ceil(cx + r_out));
    const int y0 = static_cast<int>(std::floor(cy - r_out)), y1 = static_cast<int>(std::ceil(cy + r_out));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d2 = dx * dx + dy * dy;
            if (d2 <= r_out * r_out && d2 >= r_in * r_in) Plot(img, x, y, c);
        }
}

void Line(Image& img, float x0, float y0, float x1, float y1, float width, Color c) {
    // The radius never drops below half a pixel, so a width of 0 still draws a hairline.
    const float r = std::max(width * 0.5f, 0.5f);
    const int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - r)), bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    const int by0 = static_cast<int>(std::floor(std::min(y0, y1) - r)), by1 = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    const float vx = x1 - x0, vy = y1 - y0;
    const float len2 = vx * vx + vy * vy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // t is the projection of the pixel centre onto the segment, clamped to its ends; this
            // gives the round caps, and a zero-length line draws a dot.
            float t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float dx = px - (x0 + vx * t), dy = py - (y0 + vy * t);
            if (dx * dx + dy * dy <= r * r) Plot(img, x, y, c);
        }
}

void Polyline(Image& img, const std::vector<Pt>& pts, float width, Color c) {
    for (size_t i = 1; i < pts.size(); ++i) Line(img, pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, width, c);
}

// Each scanline is sampled at pixel-centre height. An edge counts when it spans that height under
// a half-open rule, so horizontal edges never count and a vertex shared by two edges counts once.
// The sorted crossings are then filled in pairs.
void FillPoly(Image& img, const std::vector<Pt>& pts, Color c) {
    if (pts.size() < 3) return;
    float ymin = pts[0].y, ymax = pts[0].y;
    for (const Pt& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    std::vector<float> xs;
    for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
        const float py = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            if ((a.y <= py && b.y > py) || (b.y <= py && a.y > py))
                xs.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f)); x + 0.5f <= xs[k + 1]; ++x) Plot(img, x, y, c);
    }
}

void FillStar(Image& img, float cx, float cy, float r_out, float r_in, Color c, int points) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the outer and inner radius, 2 * points of them, and the first
        // one is at -pi/2, so a tip points straight up.
        const float ang = k_pi * i / points - k_pi / 2;
        const float r = (i % 2 == 0) ? r_out : r_in;
        pts.push_back({cx + r * std::cos(ang), cy + r * std::sin(ang)});
    }
    FillPoly(img, pts, c);
}

void Outline(Image& img, Color c) {
    // Working from a copy keeps new outline pixels from spawning further outline. Alpha 128 is the
    // threshold on both sides, and the outline replaces pixels rather than blending.
    const Image src = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (src.Get(x, y).a >= 128) continue;
            const bool edge = src.Get(x - 1, y).a >= 128 || src.Get(x + 1, y).a >= 128 ||
                              src.Get(x, y - 1).a >= 128 || src.Get(x, y + 1).a >= 128;
            if (edge) img.Set(x, y, c);
        }
}

void Bevel(Image& img, float light, float dark) {
    const Image src = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const Color p = src.Get(x, y);
            if (p.a < 128) continue;
            // A pixel that has gaps on both its upper-left and lower-right sides, such as a
            // one-pixel line, is left unchanged.
            const bool lit = src.Get(x - 1, y).a < 128 || src.Get(x, y - 1).a < 128;
            const bool shadow = src.Get(x + 1, y).a < 128 || src.Get(x, y + 1).a < 128;
            if (lit && !shadow) img.Set(x, y, Shade(p, light));
            else if (shadow && !lit) img.Set(x, y, Shade(p, dark));
        }
}

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so the same three inputs always give the same
    // value.
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void Speckle(Image& img, int x, int y, int w, int h, float amount, uint32_t seed) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (!img.Inside(i, j)) continue;
            const Color p = img.Get(i, j);
            if (p.a == 0) continue;
            // r runs from -1 to 1, so an amount of 0.06 scales each pixel by a factor between 0.94
            // and 1.06.
            const float r = (Hash(i, j, seed) % 1000) / 999.0f * 2.0f - 1.0f;
            img.Set(i, j, Shade(p, 1.0f + r * amount));
        }
}

void Tint(Image& img, int x, int y, int w, int h, float f) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (!img.Inside(i, j)) continue;
            const Color p = img.Get(i, j);
            if (p.a != 0) img.Set(i, j, Shade(p, f));
        }
}

void Blit(Image& dst, const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) Plot(dst, dx + x, dy + y, src.Get(x, y));
}

void BlitScaled(Image& dst, const Image& src, int dx, int dy, int dw, int dh) {
    if (dw <= 0 || dh <= 0) return;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) Plot(dst, dx + x, dy + y, src.Get(x * src.w / dw, y * src.h / dh));
}

bool FontOpen(const std::string& path) {
    if (FT_Init_FreeType(&g_ft_library) != 0) return false;
    // When the face fails to open, the library is freed and reset, so no half-open state is left
    // for FontClose.
    if (FT_New_Face(g_ft_library, path.c_str(), 0, &g_ft_face) != 0) {
        FT_Done_FreeType(g_ft_library);
        g_ft_library = nullptr;
        return false;
    }
    return true;
}

void FontClose() {
    if (g_ft_face) FT_Done_Face(g_ft_face);
    if (g_ft_library) FT_Done_FreeType(g_ft_library);
    g_ft_face = nullptr;
    g_ft_library = nullptr;
}

FT_FaceRec_* FontFace() { return g_ft_face; }

namespace {

// Renders one character; returns its advance in pixels, or 0 when the font has no glyph for it.
int RenderChar(Image* img, int x, int baseline, char32_t ch, int px_size, Color c, bool bold) {
    if (!g_ft_face) return 0;
    // The size is set on every call because DrawText and TextWidth can ask for different sizes on
    // the same face.
    FT_Set_Pixel_Sizes(g_ft_face, 0, static_cast<FT_UInt>(px_size));
    if (FT_Load_Char(g_ft_face, ch, FT_LOAD_DEFAULT) != 0) return 0;
    FT_GlyphSlot slot = g_ft_face->glyph;
    // Embolden strength is in 1/64 pixel units, so px_size * 4 widens the strokes by px_size / 16
    // pixels.
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, px_size * 4);
    // The advance is in 1/64 pixel units; adding 32 before the shift rounds it to the nearest
    // pixel, so 600 becomes 9.
    const int advance = static_cast<int>((slot->advance.x + 32) >> 6) + (bold ? 1 : 0);
    // A null image means measuring only, which skips the costly render.
    if (!img) return advance;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return advance;
    const FT_Bitmap& bm = slot->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row)
        for (unsigned col = 0; col < bm.width; ++col) {
            const int cover = bm.buffer[row * bm.pitch + col];
            if (cover == 0) continue;
            Plot(*img, x + slot->bitmap_left + static_cast<int>(col), baseline - slot->bitmap_top + static_cast<int>(row),
                 WithAlpha(c, c.a * cover / 255));
        }
    return advance;
}

}  // namespace

int DrawText(Image& img, int x, int baseline, std::string_view text, int px_size, Color c, bool bold) {
    int pen = x;
    // Going through unsigned char keeps bytes 128..255 as code points 128..255 instead of negative
    // values.
    for (char ch : text) pen += RenderChar(&img, pen, baseline, static_cast<unsigned char>(ch), px_size, c, bold);
    return pen - x;
}

int TextWidth(std::string_view text, int px_size, bool bold) {
    int w = 0;
    // TextWidth measures through the same path as DrawText, bold widening included, so the
    // centring in DrawLabel matches what is drawn.
    for (char ch : text) w += RenderChar(nullptr, 0, 0, static_cast<unsigned char>(ch), px_size, k_clear, bold);
    return w;
}

void DrawLabel(Image& img, float cx, int baseline, std::string_view text, int px_size, Color c, bool bold) {
    const int w = TextWidth(text, px_size, bold);
    // The text goes onto its own clear layer, so the outline follows only the letters and not
    // pixels already in img.
    Image layer(img.w, img.h);
    DrawText(layer, static_cast<int>(std::lround(cx - w / 2.0f)), baseline, text, px_size, c, bold);
    // A hard-edged copy makes the outline follow the letters, not their soft edges.
    for (Color& p : layer.px) p.a = p.a >= 90 ? 255 : 0;
    Outline(layer, k_ink);
    Blit(img, layer, 0, 0);
}

bool WritePng(const Image& img, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // Made before the jump point, so a libpng error never jumps over its construction.
    std::vector<png_byte> row(static_cast<size_t>(img.w) * 4);
    // libpng reports errors by jumping back here; the write struct is destroyed and the file
    // closed before returning false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.w), static_cast<png_uint_32>(img.h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            const Color c = img.Get(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Success depends on fclose, which can still fail while flushing buffered data.
    return std::fclose(f) == 0;
}

Image Button(Color face) {
    Image img(32, 32);
    // The highlight and shadow strips are drawn after the face in this order, so with an opaque
    // face the bottom and right strips win at the corners they share. The 2 px margin leaves room
    // for the outline.
    FillRect(img, 2, 2, 28, 28, face);
    FillRect(img, 2, 2, 28, 2, Shade(face, 1.35f));
    FillRect(img, 2, 2, 2, 28, Shade(face, 1.2f));
    FillRect(img, 2, 28, 28, 2, Shade(face, 0.6f));
    FillRect(img, 28, 2, 2, 28, Shade(face, 0.7f));
    Outline(img, k_ink);
    return img;
}
