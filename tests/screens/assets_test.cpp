// The pictures the build draws into the game directory: every file the loaders try decodes at the size the
// game draws it, text combines into readable coloured letters, and the overlays leave what they cover visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/png_decode.h"

namespace {

const std::string k_img = std::string(KESTRUM_GAME_DIR) + "/img/";

struct Rgba {
    int r, g, b, a;
};

Rgba At(const DecodedImage& img, int x, int y) {
    const uint32_t p = img.pixels[static_cast<size_t>(y) * img.width + x];
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>(p >> 24)};
}

DecodedImage Load(const std::string& name) {
    DecodedImage img;
    EXPECT_TRUE(png_decode_file(k_img + name + ".png", img)) << name;
    return img;
}

// A picture name: a number, or a word when the number is 0.
struct PictureRange {
    const char* folder;  // "" or "font/"
    int first, last;
    int width, height;
    const char* word = nullptr;
};

// Every picture the game loads, with the size it is drawn at.
const PictureRange k_pictures[] = {
    {"", 0, 81, 32, 64},          // terrain, features, structures, hero, fog, darkness, roads, creatures
    {"", 501, 692, 32, 32},       // slots, panel buttons, items
    {"", 701, 824, 32, 32},       // icons
    {"", 825, 829, 64, 64},       // portal fragments
    {"", 830, 860, 32, 32},       // bundles, recipe words, bag-page buttons
    {"", 2001, 2007, 1, 1},       // world-map cells, one pixel each
    {"", 2008, 2008, 9, 9},       // map-centre marker, drawn 4 px up and left of its cell
    {"", 2009, 2009, 25, 15},     // hero marker, drawn 12 px left and 7 px up
    {"", 0, 0, 800, 544, "book"},
    {"", 0, 0, 800, 544, "expirians"},
    {"", 0, 0, 1024, 220, "chat"},
    {"font/", 1032, 1126, 14, 16},  // U+0020-U+007E
    {"font/", 2040, 2103, 14, 16},  // U+0410-U+044F
    {"font/", 2028, 2028, 14, 16},  // Є
    {"font/", 2030, 2031, 14, 16},  // І Ї
    {"font/", 2108, 2108, 14, 16},  // є
    {"font/", 2110, 2111, 14, 16},  // і ї
    {"font/", 2168, 2169, 14, 16},  // Ґ ґ
    {"font/", 3048, 3057, 14, 16},  // colour cells 0-9
};

std::vector<std::string> Names(const PictureRange& r) {
    if (r.word) return {std::string(r.folder) + r.word};
    std::vector<std::string> names;
    for (int n = r.first; n <= r.last; ++n) names.push_back(std::string(r.folder) + std::to_string(n));
    return names;
}

TEST(Assets, EveryLoadedPictureDecodesAtItsSize) {
    for (const PictureRange& range : k_pictures)
        for (const std::string& name : Names(range)) {
            DecodedImage img;
            ASSERT_TRUE(png_decode_file(k_img + name + ".png", img)) << name;
            EXPECT_EQ(img.width, range.width) << name;
            EXPECT_EQ(img.height, range.height) << name;
        }
}

// What the text layout shows for one cell: the colour cell, then the glyph over it, alpha-blended on black.
std::vector<Rgba> Composite(const DecodedImage& cell, const DecodedImage& glyph) {
    std::vector<Rgba> out(static_cast<size_t>(glyph.width) * glyph.height, Rgba{0, 0, 0, 255});
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            Rgba& d = out[static_cast<size_t>(y) * glyph.width + x];
            for (const DecodedImage* layer : {&cell, &glyph}) {
                const Rgba s = At(*layer, x, y);
                d.r = (s.r * s.a + d.r * (255 - s.a)) / 255;
                d.g = (s.g * s.a + d.g * (255 - s.a)) / 255;
                d.b = (s.b * s.a + d.b * (255 - s.a)) / 255;
            }
        }
    return out;
}

std::vector<int> GlyphNumbers() {
    std::vector<int> numbers;
    for (const PictureRange& r : k_pictures)
        if (std::string(r.folder) == "font/" && r.first < 3000)
            for (int n = r.first; n <= r.last; ++n) numbers.push_back(n);
    return numbers;
}

int Brightness(const Rgba& p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

TEST(Assets, GlyphsShowTheirLetterInTheCellColourOnDarkGround) {
    const DecodedImage red = Load("font/3053");
    for (int n : GlyphNumbers()) {
        const DecodedImage glyph = Load("font/" + std::to_string(n));
        ASSERT_EQ(glyph.width, 14);
        const std::vector<Rgba> shown = Composite(red, glyph);
        int letter = 0, ground = 0;
        for (const Rgba& p : shown) {
            if (p.r > 200 && p.g < 120) ++letter;
            if (Brightness(p) < 30) ++ground;
        }
        if (n == 1032) {
            EXPECT_EQ(letter, 0) << "the space shows no colour";
        } else {
            EXPECT_GE(letter, 2) << "glyph " << n << " shows too little of its letter";
        }
        EXPECT_GE(ground, 14 * 16 / 2) << "glyph " << n << " lacks its dark ground";
        // The next cell starts 12 px to the right and covers the last two columns: no letter may reach them,
        // and they stay opaque so a glyph drawn without a colour cell is still a whole dark cell.
        for (int y = 0; y < 16; ++y)
            for (int x = 12; x < 14; ++x) EXPECT_EQ(At(glyph, x, y).a, 255) << "glyph " << n << " at " << x << "," << y;
    }
}

TEST(Assets, TextColoursAreSolidDistinctAndBright) {
    std::vector<Rgba> colours;
    for (int d = 0; d < 10; ++d) {
        const DecodedImage cell = Load("font/" + std::to_string(3048 + d));
        const Rgba first = At(cell, 0, 0);
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x) {
                const Rgba p = At(cell, x, y);
                ASSERT_TRUE(p.r == first.r && p.g == first.g && p.b == first.b && p.a == 255) << "colour " << d;
            }
        EXPECT_GE(Brightness(first), 90) << "colour " << d << " is too dark to read on the dark ground";
        colours.push_back(first);
    }
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const int dist = std::abs(colours[i].r - colours[j].r) + std::abs(colours[i].g - colours[j].g) +
                             std::abs(colours[i].b - colours[j].b);
            EXPECT_GE(dist, 60) << "colours " << i << " and " << j << " look alike";
        }
}

// Share of pixels with alpha at least 128.
double OpaqueShare(const DecodedImage& img, int x0, int y0, int w, int h) {
    int opaque = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) opaque += At(img, x, y).a >= 128;
    return static_cast<double>(opaque) / (w * h);
}

TEST(Assets, FogAndDarknessCoverTheWholePicture) {
    const DecodedImage fog = Load("40");
    const DecodedImage dark = Load("44");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            const Rgba f = At(fog, x, y), d = At(dark, x, y);
            ASSERT_EQ(f.a, 255) << "fog at " << x << "," << y;
            ASSERT_LT(Brightness(f), 70) << "fog at " << x << "," << y;
            ASSERT_EQ(d.a, 255) << "darkness at " << x << "," << y;
            ASSERT_LT(Brightness(d), 40) << "darkness at " << x << "," << y;
            ASSERT_GT(d.b, d.r) << "darkness at " << x << "," << y;
        }
}

TEST(Assets, TerrainLeavesNoHolesAndRisesFromWaterToSnow) {
    for (int h = 0; h <= 16; ++h) EXPECT_EQ(OpaqueShare(Load(std::to_string(h)), 0, 0, 32, 64), 1.0) << "terrain " << h;
    const Rgba water = At(Load("0"), 16, 16);
    const Rgba snow = At(Load("16"), 16, 16);
    EXPECT_GT(water.b, water.r + 60);
    EXPECT_GT(Brightness(snow), 200);
}

// Pictures laid over something else must leave most of it to be seen; standing things need their lower
// part to stay clear, since the next row's ground is drawn over it.
struct CoverCase {
    const char* name;
    int x, y, w, h;
    double max_opaque;
};

const CoverCase k_overlays[] = {
    {"512", 4, 4, 24, 24, 0.0},   // the frame over the slot under the pointer
    {"813", 0, 0, 32, 32, 0.15},  // condition badges over an item
    {"814", 0, 0, 32, 32, 0.15},
    {"815", 0, 0, 32, 32, 0.15},
    {"816", 0, 0, 32, 32, 0.15},
    {"817", 0, 0, 32, 32, 0.15},
    {"17", 0, 33, 32, 31, 0.0},   // a tree stands in its own cell
    {"36", 0, 33, 32, 31, 0.0},   // the hero
    {"73", 0, 33, 32, 31, 0.0},   // a creature
    {"56", 0, 33, 32, 31, 0.0},   // a road crossing
};

TEST(Assets, OverlaysLeaveWhatTheyCoverVisible) {
    for (const CoverCase& c : k_overlays)
        EXPECT_LE(OpaqueShare(Load(c.name), c.x, c.y, c.w, c.h), c.max_opaque) << c.name;
}

TEST(Assets, EveryItemAndIconHasAPicture) {
    // A number that shows something must not come out empty: items, icons, map things and the hero (the
    // numbers no map code or object uses, 32-35, 37 and 45, are left clear).
    for (const PictureRange& r : {PictureRange{"", 17, 31, 32, 64}, PictureRange{"", 36, 36, 32, 64},
                                  PictureRange{"", 38, 44, 32, 64}, PictureRange{"", 46, 81, 32, 64},
                                  PictureRange{"", 501, 692, 32, 32}, PictureRange{"", 701, 860, 32, 32}})
        for (const std::string& name : Names(r)) {
            const DecodedImage img = Load(name);
            EXPECT_GT(OpaqueShare(img, 0, 0, img.width, img.height), 0.01) << name;
        }
}

}  // namespace
