// The three backgrounds: the almanac's open book, the skill tree's night sky and the message log's panel.
#include <iterator>
#include <string>

#include "assets.h"

namespace {

constexpr int k_screen_w = 800;
constexpr int k_screen_h = 544;

void Stars(Image& img, int count, uint32_t seed) {
    for (int k = 0; k < count; ++k) {
        const int x = Hash(k, 1, seed) % img.w, y = Hash(k, 2, seed) % img.h;
        const int bright = 120 + Hash(k, 3, seed) % 136;
        Plot(img, x, y, Rgb(bright, bright, 255, 200));
        if (k % 9 == 0) {
            Plot(img, x - 1, y, Rgb(bright, bright, 255, 90));
            Plot(img, x + 1, y, Rgb(bright, bright, 255, 90));
            Plot(img, x, y - 1, Rgb(bright, bright, 255, 90));
            Plot(img, x, y + 1, Rgb(bright, bright, 255, 90));
        }
    }
}

// The recipe rows start 32 px down and stand 32 px apart, four columns of 192 px from x 32: the pages are
// ruled to match, with the spine between the second and third column.
Image Book() {
    Image img(k_screen_w, k_screen_h);
    GradientRect(img, 0, 0, k_screen_w, k_screen_h, Rgb(96, 54, 32), Rgb(70, 38, 24));
    Speckle(img, 0, 0, k_screen_w, k_screen_h, 0.06f, 1002);
    FrameRect(img, 4, 4, k_screen_w - 8, k_screen_h - 8, Rgb(180, 140, 70), 2);
    const Color paper = Rgb(238, 224, 188);
    for (int side = 0; side < 2; ++side) {
        const int x0 = side == 0 ? 16 : 404, w = 380;
        FillRect(img, x0 + (side == 0 ? -3 : 3), 29, w, 490, Rgb(210, 196, 160));  // the pages beneath
        FillRect(img, x0, 26, w, 490, paper);
        Speckle(img, x0, 26, w, 490, 0.025f, 1010 + side);
        for (int y = 32; y <= 32 * 15; y += 32) {
            FillRect(img, x0 + 8, y + 31, w - 16, 1, Rgb(214, 196, 156));
            if ((y / 32) % 2 == 0) FillRect(img, x0, y, w, 31, Rgb(200, 170, 120, 28));
        }
    }
    // Shade toward the spine.
    for (int k = 0; k < 22; ++k) {
        const int a = 90 - k * 4;
        FillRect(img, 395 - k, 26, 1, 490, Rgb(90, 60, 30, a));
        FillRect(img, 404 + k, 26, 1, 490, Rgb(90, 60, 30, a));
    }
    FillRect(img, 396, 20, 8, 502, Rgb(60, 32, 20));
    // Corner ornaments.
    for (const Pt& p : {Pt{22, 522}, Pt{778, 522}, Pt{22, 20}, Pt{778, 20}}) {
        FillStar(img, p.x, p.y, 9, 4, Rgb(220, 180, 80));
        FillCircle(img, p.x, p.y, 2, Rgb(120, 80, 30));
    }
    return img;
}

// The seven branches in their rows, life at the top.
constexpr Color k_branch_colours[7] = {
    Rgb(210, 50, 60), Rgb(190, 120, 50), Rgb(240, 130, 30), Rgb(70, 190, 90),
    Rgb(70, 110, 230), Rgb(230, 200, 50), Rgb(60, 200, 220),
};

// The icons of branch r stand at y = 48 r and x = 48 c for c = 0-10; each row gets a band and a thread
// through its nodes, learned from the right end toward the branch icon.
Image SkillSky() {
    Image img(k_screen_w, k_screen_h);
    GradientRect(img, 0, 0, k_screen_w, k_screen_h, Rgb(16, 14, 40), Rgb(34, 20, 56));
    Stars(img, 420, 1003);
    for (int r = 1; r <= 7; ++r) {
        const Color c = k_branch_colours[r - 1];
        const int y = 48 * r;
        FillRect(img, 0, y - 6, 48 * 10 + 44, 44, WithAlpha(c, 34));
        FillRect(img, 0, y - 6, 48 * 10 + 44, 1, WithAlpha(c, 120));
        FillRect(img, 0, y + 37, 48 * 10 + 44, 1, WithAlpha(c, 120));
        Line(img, 16, static_cast<float>(y + 16), 48 * 10 + 16, static_cast<float>(y + 16), 3, WithAlpha(Shade(c, 0.8f), 170));
        for (int col = 0; col <= 10; ++col) FillCircle(img, 48.0f * col + 16, y + 16.0f, col == 0 ? 18 : 16, WithAlpha(Shade(c, 0.5f), 150));
    }
    // A constellation in the free part of the sky.
    const Pt pts[] = {{600, 90}, {650, 140}, {700, 120}, {730, 190}, {660, 240}, {610, 210}, {640, 330}, {720, 380}};
    for (size_t k = 1; k < std::size(pts); ++k) Line(img, pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y, 1, Rgb(150, 160, 230, 110));
    for (const Pt& p : pts) FillStar(img, p.x, p.y, 5, 2, Rgb(230, 230, 255), 4);
    return img;
}

// The message log's panel: 14 lines of 16 px under a lit edge.
Image LogPanel() {
    Image img(1024, 220);
    GradientRect(img, 0, 0, 1024, 220, Rgb(30, 26, 36), Rgb(16, 14, 20));
    for (int y = 16; y < 220; y += 16) FillRect(img, 0, y, 1024, 1, Rgb(255, 255, 255, 10));
    FillRect(img, 0, 0, 1024, 2, Rgb(190, 150, 80));
    FillRect(img, 0, 2, 1024, 1, Rgb(90, 70, 40));
    return img;
}

}  // namespace

void MakeBackgrounds() {
    SavePicture(Book(), "book");
    SavePicture(SkillSky(), "expirians");
    SavePicture(LogPanel(), "chat");
}
