// Icon pictures 701-860 (32 x 32; the portal pictures 825-829 at 64 x 64): stat icons, clock faces,
// buttons, combat marks, skill nodes, effect and turns pictures, condition badges and recipe previews.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "assets.h"

namespace {

// Side of the square design grid that the glyph drawers use with fixed coordinates from 0 to 32;
// only Portal makes a picture of another size (64).
constexpr int k_icon = 32;

// IconTable maps these to pictures 701-712 in this order, and StatGlyph has a case for each of the
// twelve.
enum class Stat { life, exp, strength, agility, attack, defence, food, action, wisdom, luck, vision, weight };

constexpr Color k_life = Rgb(226, 44, 52);
constexpr Color k_exp = Rgb(176, 90, 240);
constexpr Color k_strength = Rgb(255, 136, 30);
constexpr Color k_agility = Rgb(90, 214, 120);
constexpr Color k_food = Rgb(176, 104, 52);
constexpr Color k_action = Rgb(255, 222, 50);
constexpr Color k_wisdom = Rgb(70, 120, 250);
constexpr Color k_luck = Rgb(70, 190, 60);
constexpr Color k_vision = Rgb(70, 226, 236);
constexpr Color k_metal = Rgb(190, 198, 212);
constexpr Color k_wood = Rgb(150, 100, 56);
constexpr Color k_up = Rgb(80, 230, 90);
constexpr Color k_down = Rgb(240, 60, 60);

// The last step for a self-contained picture. Callers that add a Mark do so after this, because
// DrawMark outlines its own layer. PlaceGlyph runs this on a separate layer after scaling rather
// than on the source glyph.
void Finish(Image& img) {
    Bevel(img, 1.25f, 0.7f);
    Outline(img, k_ink);
}

// ---------------------------------------------------------------- glyphs, drawn on a 32 x 32 design square

void Heart(Image& img, Color c) {
    // The lobes overlap between x 15 and 17. The triangle's top corners (4.2 and 27.8) sit just
    // inside the lobes' outer edges at 4 and 28, so the point joins the curves without a notch.
    // The pale ellipse comes last so it stays on top as a highlight.
    FillCircle(img, 10.5f, 11, 6.5f, c);
    FillCircle(img, 21.5f, 11, 6.5f, c);
    FillPoly(img, {{4.2f, 12.5f}, {27.8f, 12.5f}, {16, 27}}, c);
    FillEllipse(img, 10, 9, 2, 2.5f, Rgb(255, 220, 220));
}

void Dumbbell(Image& img, Color c) {
    // The bar goes first so the plates drawn after it cover its ends. The outer plates, at 0.8
    // shade and 10 px tall, read as smaller discs behind the 16 px inner ones.
    FillRect(img, 8, 14, 16, 4, k_metal);
    FillRect(img, 4, 8, 5, 16, c);
    FillRect(img, 23, 8, 5, 16, c);
    FillRect(img, 1, 11, 3, 10, Shade(c, 0.8f));
    FillRect(img, 28, 11, 3, 10, Shade(c, 0.8f));
}

// A winged boot with speed lines.
void Wing(Image& img, Color c) {
    // Three speed lines at y 12, 17 and 22, kept left of the boot, which starts at x 11.
    for (int k = 0; k < 3; ++k) Line(img, 1, 12.0f + k * 5, 7, 12.0f + k * 5, 1.5f, Rgb(230, 240, 250));
    FillPoly(img, {{11, 6}, {20, 6}, {20, 19}, {29, 22}, {29, 28}, {11, 28}}, c);
    FillRect(img, 11, 26, 19, 2, Shade(c, 0.55f));
    FillRect(img, 11, 6, 9, 3, Shade(c, 0.75f));
    for (int k = 0; k < 3; ++k) {
        // Feathers fan out from (12, 12) at -150, -125 and -100 degrees, 11, 9 and 7 px long. With
        // y growing downward they point up and to the left; the first ends near (2.5, 6.5).
        const float a = (-150.0f + k * 25.0f) * k_pi / 180.0f;
        const float len = 11.0f - k * 2.0f;
        Line(img, 12, 12, 12 + std::cos(a) * len, 12 + std::sin(a) * len, 3.5f, Rgb(245, 248, 252));
    }
}

void SwordGlyph(Image& img) {
    // Handle, crossguard and blade run on one diagonal from lower left to upper right. The blade
    // line ends at (25, 7), and the tip triangle carries it on to (29, 3).
    Line(img, 6, 26, 10, 22, 3, k_wood);
    Line(img, 6, 18, 14, 26, 2.5f, Rgb(240, 200, 60));
    Line(img, 11, 21, 25, 7, 4, k_metal);
    FillPoly(img, {{23, 6.5f}, {29, 3}, {25.5f, 9}}, k_metal);
}

void ShieldGlyph(Image& img) {
    FillPoly(img, {{5, 4}, {27, 4}, {27, 15}, {16, 29}, {5, 15}}, Rgb(70, 110, 200));
    // The right half is repainted lighter over the first fill, so the shield looks lit from one
    // side. The gold cross is drawn over both halves.
    FillPoly(img, {{16, 4}, {27, 4}, {27, 15}, {16, 29}}, Rgb(90, 140, 230));
    FillRect(img, 15, 7, 2, 17, Rgb(240, 210, 80));
    FillRect(img, 9, 12, 14, 2, Rgb(240, 210, 80));
}

void Drumstick(Image& img, Color c) {
    // The bone and its two knobs are drawn first; the meat ellipse then covers the bone's lower
    // end, and a lighter ellipse sits on the meat as a highlight.
    Line(img, 19, 13, 27, 5, 3, Rgb(236, 228, 206));
    FillCircle(img, 27, 4, 2, Rgb(236, 228, 206));
    FillCircle(img, 29, 6, 2, Rgb(236, 228, 206));
    FillEllipse(img, 12, 19, 10, 8, c);
    FillEllipse(img, 9, 16, 3.5f, 2.5f, Shade(c, 1.35f));
}

void Bolt(Image& img, Color c) {
    // A single seven-point polygon, so the zigzag is one shape with no seams inside it.
    FillPoly(img, {{19, 2}, {7, 18}, {15, 18}, {11, 30}, {25, 12}, {17, 12}, {21, 2}}, c);
}

void Book(Image& img, Color c) {
    // The covers are drawn first and the pages are inset by 2 px over them. The loop then rules
    // four lines per page, each sloping by 1 px toward the spine.
    FillPoly(img, {{2, 8}, {15, 10}, {15, 28}, {2, 25}}, c);
    FillPoly(img, {{17, 10}, {30, 8}, {30, 25}, {17, 28}}, Shade(c, 0.85f));
    FillPoly(img, {{4, 9}, {15, 11}, {15, 26}, {4, 24}}, Rgb(244, 240, 226));
    FillPoly(img, {{17, 11}, {28, 9}, {28, 24}, {17, 26}}, Rgb(230, 226, 212));
    for (int k = 0; k < 4; ++k) {
        Line(img, 6, 14.0f + k * 3, 13, 15.0f + k * 3, 1, Rgb(140, 140, 160));
        Line(img, 19, 15.0f + k * 3, 26, 14.0f + k * 3, 1, Rgb(140, 140, 160));
    }
}

void Clover(Image& img, Color c) {
    // Four leaves of radius 5.5 around (16, 14) overlap into one shape. The lighter centre disc
    // covers the joints, and the stem starts at the bottom leaf.
    for (const Pt& p : {Pt{16, 8}, Pt{9, 14}, Pt{23, 14}, Pt{16, 20}}) FillCircle(img, p.x, p.y, 5.5f, c);
    FillCircle(img, 16, 14, 3, Shade(c, 1.2f));
    Polyline(img, {{16, 20}, {17, 26}, {21, 30}}, 2, Shade(c, 0.75f));
}

void Eye(Image& img, Color c) {
    FillPoly(img, {{2, 16}, {9, 9}, {16, 7}, {23, 9}, {30, 16}, {23, 23}, {16, 25}, {9, 23}}, Rgb(246, 246, 250));
    // Iris, pupil and catch-light are drawn in that order, each over the last.
    FillCircle(img, 16, 16, 6.5f, c);
    FillCircle(img, 16, 16, 3, k_ink);
    FillCircle(img, 14, 14, 1.5f, Rgb(255, 255, 255));
}

void Weight(Image& img) {
    Ring(img, 16, 9, 6, 3.5f, Rgb(110, 114, 124));
    FillPoly(img, {{8, 12}, {24, 12}, {29, 28}, {3, 28}}, Rgb(110, 114, 124));
    // The label is drawn on the weight's body, which makes it the only stat glyph that contains
    // text.
    DrawLabel(img, 16, 25, "kg", 9, Rgb(230, 230, 236));
}

void StarGlyph(Image& img, Color c) { FillStar(img, 16, 17, 14, 6, c); }

void Potion(Image& img, Color liquid) {
    // Bottle body, neck and cork are drawn first. The highlight has alpha 220, so the liquid
    // colour shows faintly through it.
    FillCircle(img, 16, 20, 9, liquid);
    FillRect(img, 13, 7, 6, 6, Rgb(200, 226, 236));
    FillRect(img, 12, 3, 8, 5, Rgb(150, 100, 60));
    FillEllipse(img, 12.5f, 17, 2, 3, Rgb(255, 255, 255, 220));
}

void Flame(Image& img, Color outer, Color inner) {
    // The outer flame is a jagged polygon over a disc that rounds its base. The inner triangle and
    // disc repeat the shape, smaller and lower.
    FillPoly(img, {{6, 22}, {10, 10}, {13, 15}, {16, 2}, {20, 13}, {23, 9}, {26, 22}}, outer);
    FillCircle(img, 16, 22, 10, outer);
    FillPoly(img, {{11, 24}, {16, 11}, {21, 24}}, inner);
    FillCircle(img, 16, 25, 5, inner);
}

void Burst(Image& img, Color outer, Color inner, int points = 8) {
    // Both stars share one centre. The points count defaults to 8; CombatMark asks for 10 and 12.
    FillStar(img, 16, 16, 15, 7, outer, points);
    FillStar(img, 16, 16, 8, 4, inner, points);
}

void Magnifier(Image& img) {
    // The handle goes first so the ring covers its upper end. The lens has alpha 200, so anything
    // beneath it stays partly visible.
    Line(img, 19, 19, 28, 28, 4, k_wood);
    Ring(img, 13, 13, 10, 7, k_metal);
    FillCircle(img, 13, 13, 7, Rgb(170, 220, 250, 200));
    FillEllipse(img, 10, 10, 2, 3, Rgb(255, 255, 255, 230));
}

void Bowl(Image& img, Color c) {
    // The contents ellipse is drawn first; the bowl body, from y 15 down, then hides its lower
    // half.
    FillEllipse(img, 16, 15, 13, 4, Rgb(240, 190, 90));
    FillPoly(img, {{3, 15}, {29, 15}, {24, 27}, {8, 27}}, c);
}

void Fork(Image& img) {
    // On the left, a fork whose three tines at x 7, 10 and 13 meet on a crosspiece. On the right,
    // a straight handle with a wider blade polygon.
    Line(img, 10, 28, 10, 14, 2.5f, k_metal);
    for (int x = 7; x <= 13; x += 3) Line(img, static_cast<float>(x), 4, static_cast<float>(x), 13, 1.5f, k_metal);
    FillRect(img, 7, 12, 7, 3, k_metal);
    Line(img, 22, 28, 22, 4, 2.5f, k_metal);
    FillPoly(img, {{22, 4}, {26, 8}, {26, 17}, {22, 17}}, k_metal);
}

void Apple(Image& img, Color c) {
    // Two discs of radius 8 with centres 8 px apart leave a dip at x 16, where the stem and leaf
    // are drawn.
    FillCircle(img, 12, 18, 8, c);
    FillCircle(img, 20, 18, 8, c);
    FillPoly(img, {{16, 10}, {21, 4}, {23, 8}}, Rgb(80, 170, 60));
    Line(img, 16, 12, 16, 7, 1.5f, Rgb(110, 70, 40));
}

void Flask(Image& img, Color liquid) {
    // The liquid's top edge at y 18 runs from x 10 to 22. The glass's sloping sides are at about
    // 9.8 and 22.2 at that height, so the liquid stays inside the flask.
    FillPoly(img, {{13, 3}, {19, 3}, {19, 12}, {27, 27}, {5, 27}, {13, 12}}, Rgb(200, 226, 236));
    FillPoly(img, {{10, 18}, {22, 18}, {27, 27}, {5, 27}}, liquid);
    FillCircle(img, 14, 23, 1.5f, Rgb(255, 255, 255));
    FillCircle(img, 19, 21, 1, Rgb(255, 255, 255));
}

void Torch(Image& img) {
    // The outer flame is drawn before the inner one so the brighter core sits on top.
    Line(img, 10, 29, 17, 13, 3.5f, k_wood);
    FillPoly(img, {{12, 14}, {18, 1}, {24, 14}}, Rgb(240, 110, 30));
    FillPoly(img, {{15, 14}, {18, 6}, {21, 14}}, Rgb(255, 220, 80));
}

void Moon(Image& img, Color c) {
    // The crescent is made by clearing rather than painting. Every pixel whose centre lies within
    // 9 px of (21, 12) becomes clear, since 81 is 9 squared. Pixel (21, 12) has its centre at
    // (21.5, 12.5), 0.7 px away, and is cleared. Pixel (8, 16) is 12.5 px away sideways and keeps
    // the moon colour.
    FillCircle(img, 16, 16, 11, c);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = x + 0.5f - 21, dy = y + 0.5f - 12;
            if (dx * dx + dy * dy < 81) img.Set(x, y, k_clear);
        }
}

void Bag(Image& img, Color c) {
    // The neck polygon widens from 12 px at y 11 to 14 px at y 4. The darker line along y 11
    // crosses it where it meets the body.
    FillCircle(img, 16, 20, 10, c);
    FillPoly(img, {{11, 11}, {21, 11}, {23, 4}, {9, 4}}, c);
    Line(img, 10, 11, 22, 11, 2, Shade(c, 0.6f));
}

void Footprints(Image& img) {
    // Two prints on a diagonal, each an oval sole with a round heel 6.5 px below it.
    for (const Pt& p : {Pt{10, 22}, Pt{21, 12}}) {
        FillEllipse(img, p.x, p.y, 3.5f, 5, Rgb(200, 170, 130));
        FillCircle(img, p.x, p.y + 6.5f, 2.2f, Rgb(200, 170, 130));
    }
}

void Cloud(Image& img, Color c) {
    FillCircle(img, 10, 20, 6, c);
    FillCircle(img, 17, 16, 8, c);
    FillCircle(img, 24, 20, 6, c);
    // The rectangle fills the gap under the three circles, so the cloud has a flat bottom at y 26.
    FillRect(img, 10, 20, 14, 6, c);
}

Image StatGlyph(Stat s) {
    // Returns the bare glyph with no bevel or outline. Callers pass it either to Finished or to
    // PlaceGlyph, which outlines it after scaling.
    Image img(k_icon, k_icon);
    switch (s) {
        case Stat::life: Heart(img, k_life); break;
        case Stat::exp: StarGlyph(img, k_exp); break;
        case Stat::strength: Dumbbell(img, k_strength); break;
        case Stat::agility: Wing(img, k_agility); break;
        case Stat::attack: SwordGlyph(img); break;
        case Stat::defence: ShieldGlyph(img); break;
        case Stat::food: Drumstick(img, k_food); break;
        case Stat::action: Bolt(img, k_action); break;
        case Stat::wisdom: Book(img, k_wisdom); break;
        case Stat::luck: Clover(img, k_luck); break;
        case Stat::vision: Eye(img, k_vision); break;
        case Stat::weight: Weight(img); break;
    }
    return img;
}

// The glyph shrunk into a square of the given size at (x, y), outlined after scaling so the ink stays 1 px.
void PlaceGlyph(Image& dst, Image glyph, int x, int y, int size) {
    // A blank layer the size of dst keeps Finish away from dst's own pixels. Only the scaled glyph
    // is bevelled and outlined before it is laid over dst.
    Image layer(dst.w, dst.h);
    BlitScaled(layer, glyph, x, y, size, size);
    Finish(layer);
    Blit(dst, layer, 0, 0);
}

Image Finished(Image img) {
    Finish(img);
    return img;
}

// ---------------------------------------------------------------- small marks laid over glyphs

enum class Mark { none, plus, minus, up, down, clock, bolt, sparkle, heart };

void DrawMark(Image& img, Mark m) {
    // Each mark is drawn on its own layer so the outline goes round the mark alone. Mark::none
    // returns before the outline and blit, leaving img as it was. Every mark sits in the
    // lower-right area except sparkle, which uses the upper-right and lower-left corners.
    Image layer(k_icon, k_icon);
    switch (m) {
        case Mark::none: return;
        case Mark::plus:
            FillRect(layer, 23, 19, 4, 12, k_up);
            FillRect(layer, 19, 23, 12, 4, k_up);
            break;
        case Mark::minus: FillRect(layer, 19, 23, 12, 4, k_down); break;
        // The up arrow's head spans y 18-27 and its stem reaches y 31. The down arrow mirrors it,
        // with its stem above the head.
        case Mark::up: FillPoly(layer, {{18, 27}, {24.5f, 18}, {31, 27}}, k_up); FillRect(layer, 22, 26, 5, 5, k_up); break;
        case Mark::down: FillPoly(layer, {{18, 22}, {24.5f, 31}, {31, 22}}, k_down); FillRect(layer, 22, 17, 5, 6, k_down); break;
        case Mark::clock:
            FillCircle(layer, 24.5f, 24.5f, 7, Rgb(240, 240, 246));
            Line(layer, 24.5f, 24.5f, 24.5f, 20, 1.2f, k_ink);
            Line(layer, 24.5f, 24.5f, 27.5f, 25.5f, 1.2f, k_ink);
            break;
        case Mark::bolt:
            FillPoly(layer, {{26, 16}, {19, 25}, {24, 25}, {21, 31}, {30, 22}, {25, 22}, {28, 16}}, k_action);
            break;
        case Mark::sparkle:
            FillStar(layer, 24, 8, 7, 2, Rgb(255, 250, 200), 4);
            FillStar(layer, 8, 24, 4, 1.2f, Rgb(255, 250, 200), 4);
            break;
        case Mark::heart:
            FillCircle(layer, 22, 22, 3.5f, k_life);
            FillCircle(layer, 28, 22, 3.5f, k_life);
            FillPoly(layer, {{18.6f, 23}, {31.4f, 23}, {25, 31}}, k_life);
            break;
    }
    Outline(layer, k_ink);
    Blit(img, layer, 0, 0);
}

// A glyph at three quarters of the square with a mark in its lower-right corner.
Image Marked(Image glyph, Mark m, int size = 26) {
    // At size 26 the glyph leaves a 6 px margin on the right and bottom, so the lower-right mark
    // covers less of it.
    Image img(k_icon, k_icon);
    PlaceGlyph(img, std::move(glyph), 0, 0, size);
    DrawMark(img, m);
    return img;
}

// ---------------------------------------------------------------- buttons

Image ArrowButton(bool right) {
    Image img = Button(Rgb(150, 110, 60));
    // The two arrows mirror each other about x 16. Pointing right, the tip is at 24 and the stem
    // at x 7-13; pointing left, the tip is at 8 and the stem at x 19-25.
    const float tip = right ? 24.0f : 8.0f, back = right ? 12.0f : 20.0f;
    FillPoly(img, {{back, 8}, {tip, 16}, {back, 24}}, Rgb(250, 240, 210));
    FillRect(img, right ? 7 : 19, 13, 6, 6, Rgb(250, 240, 210));
    return img;
}

// ---------------------------------------------------------------- skill nodes

constexpr Color k_branch_life = Rgb(210, 50, 60);
// NodeTable gives every skill node one of these rim colours, matching its branch.
constexpr Color k_branch_food = Rgb(190, 120, 50);
constexpr Color k_branch_strength = Rgb(240, 130, 30);
constexpr Color k_branch_agility = Rgb(70, 190, 90);
constexpr Color k_branch_wisdom = Rgb(70, 110, 230);
constexpr Color k_branch_luck = Rgb(230, 200, 50);
constexpr Color k_branch_vision = Rgb(60, 200, 220);

// A round medallion in the branch's colour with the skill's glyph on it.
Image Node(Color rim, Image glyph, Mark m) {
    Image img(k_icon, k_icon);
    // Layers from back to front: a darkened rim disc, a dark face of radius 13.5, and a lighter
    // ring from 14.5 to 15.5. Then comes the glyph at 20 px placed at 6, so its centre is at 16,
    // and the mark last so it can cross the rim.
    FillCircle(img, 16, 16, 15.5f, Shade(rim, 0.6f));
    FillCircle(img, 16, 16, 13.5f, Rgb(36, 32, 44));
    Ring(img, 16, 16, 15.5f, 14.5f, Shade(rim, 1.3f));
    PlaceGlyph(img, std::move(glyph), 6, 6, 20);
    DrawMark(img, m);
    return img;
}

// Wraps a drawing routine and a colour into a fresh blank 32 x 32 image. The result is not
// finished, so it can still be scaled before outlining.
Image Glyph(void (*draw)(Image&, Color), Color c) {
    Image img(k_icon, k_icon);
    draw(img, c);
    return img;
}

// The same for routines that pick their own colours. Flame and Burst take two colours and fit
// neither overload, so NodeTable and IconTable draw them inline.
Image Glyph(void (*draw)(Image&)) {
    Image img(k_icon, k_icon);
    draw(img);
    return img;
}

Image ArmourGlyph() {
    Image img(k_icon, k_icon);
    // A single eleven-point polygon forms the whole garment, and a darker strip runs down its
    // middle.
    FillPoly(img, {{5, 8}, {12, 4}, {16, 7}, {20, 4}, {27, 8}, {29, 16}, {24, 17}, {24, 28}, {8, 28}, {8, 17}, {3, 16}}, k_metal);
    FillRect(img, 15, 8, 2, 14, Shade(k_metal, 0.7f));
    return img;
}

Image BagArrows() {
    Image img(k_icon, k_icon);
    Bag(img, Rgb(150, 100, 60));
    // White triangles on each side point outward from the bag.
    FillPoly(img, {{2, 16}, {8, 11}, {8, 21}}, Rgb(250, 250, 250));
    FillPoly(img, {{30, 16}, {24, 11}, {24, 21}}, Rgb(250, 250, 250));
    return img;
}

Image EyeBars() {
    Image img = Glyph(Eye, k_vision);
    // Bars at x 6, 14 and 22 with heights 4, 7 and 10 all end at row 31 (27 + 4, 24 + 7, 21 + 10),
    // so they rise from left to right.
    for (int k = 0; k < 3; ++k) FillRect(img, 6 + k * 8, 27 - k * 3, 5, 4 + k * 3, k_action);
    return img;
}

Image EyeCloud() {
    Image img = Glyph(Eye, k_vision);
    Image cloud = Glyph(Cloud, Rgb(170, 170, 186, 255));
    // The cloud is shrunk to 22 x 20 and laid over the eye's lower left, partly hiding it.
    BlitScaled(img, cloud, 0, 12, 22, 20);
    return img;
}

Image FootprintsCost() {
    Image img = Glyph(Footprints);
    // The number is drawn in the lower right, clear of the two prints.
    DrawLabel(img, 23, 29, "3", 12, Rgb(255, 230, 80));
    return img;
}

Image ShieldLens() {
    Image img = Glyph(ShieldGlyph);
    Image lens = Glyph(Magnifier);
    // The lens, shrunk to 22 px at (10, 10), fills the lower right and overlaps the shield.
    BlitScaled(img, lens, 10, 10, 22, 22);
    return img;
}

Image BurstClover() {
    Image img(k_icon, k_icon);
    Burst(img, Rgb(255, 170, 40), Rgb(255, 240, 120));
    Image clover = Glyph(Clover, k_luck);
    // The clover, shrunk to 16 px at (8, 8), is centred on the burst.
    BlitScaled(img, clover, 8, 8, 16, 16);
    return img;
}

// Maps skill-node picture numbers to generators. The map is built on the first call, and each
// generator draws a new image whenever it is called. Entries are grouped by branch, not by number.
// IconTable copies them all; 750 and 753 in this range have no entry here or there, so they fall
// back to Generic.
const std::map<int, std::function<Image()>>& NodeTable() {
    using G = std::function<Image()>;
    static const std::map<int, G> table = {
        // life
        {749, [] { return Node(k_branch_life, Glyph(Heart, k_life), Mark::plus); }},
        {761, [] { return Node(k_branch_life, Glyph(Potion, k_life), Mark::plus); }},
        {762, [] { return Node(k_branch_life, Glyph(Potion, k_life), Mark::clock); }},
        {763, [] { return Node(k_branch_life, Glyph(Heart, k_life), Mark::up); }},
        {764, [] { return Node(k_branch_life, Glyph(Potion, k_life), Mark::heart); }},
        // food
        {757, [] { return Node(k_branch_food, Glyph(Bowl, Rgb(150, 100, 60)), Mark::plus); }},
        {758, [] { return Node(k_branch_food, Glyph(Fork), Mark::sparkle); }},
        {766, [] { return Node(k_branch_food, Glyph(Drumstick, k_food), Mark::clock); }},
        {767, [] { return Node(k_branch_food, Glyph(Apple, Rgb(220, 50, 50)), Mark::minus); }},
        {768, [] { return Node(k_branch_food, Glyph(Fork), Mark::clock); }},
        {765, [] { return Node(k_branch_food, Glyph(Drumstick, k_food), Mark::heart); }},
        // strength
        {769, [] { return Node(k_branch_strength, Glyph(Dumbbell, k_strength), Mark::plus); }},
        {770, [] {
             // Flame needs two colours, so the glyph is built inline instead of through Glyph.
             Image g(k_icon, k_icon);
             Flame(g, Rgb(230, 50, 30), Rgb(255, 200, 60));
             return Node(k_branch_strength, g, Mark::down);
         }},
        {771, [] {
             Image g(k_icon, k_icon);
             Flame(g, Rgb(230, 50, 30), Rgb(255, 200, 60));
             return Node(k_branch_strength, g, Mark::clock);
         }},
        {772, [] { return Node(k_branch_strength, Glyph(Potion, k_strength), Mark::plus); }},
        {773, [] { return Node(k_branch_strength, Glyph(Potion, k_strength), Mark::clock); }},
        {751, [] {
             // Burst also takes two colours, so it is drawn inline here too.
             Image g(k_icon, k_icon);
             Burst(g, Rgb(230, 40, 40), Rgb(255, 200, 60));
             return Node(k_branch_strength, g, Mark::plus);
         }},
        // agility
        {752, [] { return Node(k_branch_agility, Glyph(Wing, k_agility), Mark::plus); }},
        {774, [] { return Node(k_branch_agility, Glyph(Potion, k_agility), Mark::plus); }},
        {775, [] { return Node(k_branch_agility, Glyph(Potion, k_agility), Mark::clock); }},
        {776, [] { return Node(k_branch_agility, Glyph(Potion, k_agility), Mark::bolt); }},
        // wisdom
        {777, [] { return Node(k_branch_wisdom, Glyph(StarGlyph, k_exp), Mark::plus); }},
        {778, [] { return Node(k_branch_wisdom, ShieldLens(), Mark::none); }},
        {779, [] { return Node(k_branch_wisdom, Glyph(SwordGlyph), Mark::sparkle); }},
        {780, [] { return Node(k_branch_wisdom, ArmourGlyph(), Mark::sparkle); }},
        {748, [] { return Node(k_branch_wisdom, Glyph(Flask, Rgb(120, 230, 120)), Mark::up); }},
        {747, [] { return Node(k_branch_wisdom, Glyph(Weight), Mark::minus); }},
        // luck
        {754, [] { return Node(k_branch_luck, Glyph(Clover, k_luck), Mark::plus); }},
        {743, [] { return Node(k_branch_luck, Glyph(Moon, Rgb(240, 230, 160)), Mark::bolt); }},
        {742, [] { return Node(k_branch_luck, BurstClover(), Mark::none); }},
        {741, [] { return Node(k_branch_luck, Glyph(Potion, Rgb(250, 226, 60)), Mark::plus); }},
        {740, [] { return Node(k_branch_luck, Glyph(Potion, Rgb(250, 226, 60)), Mark::clock); }},
        {739, [] { return Node(k_branch_luck, BagArrows(), Mark::none); }},
        // vision
        {759, [] { return Node(k_branch_vision, Glyph(Torch), Mark::clock); }},
        {744, [] { return Node(k_branch_vision, EyeBars(), Mark::none); }},
        {755, [] { return Node(k_branch_vision, Glyph(Eye, k_vision), Mark::plus); }},
        {760, [] { return Node(k_branch_vision, Glyph(Magnifier), Mark::none); }},
        {746, [] { return Node(k_branch_vision, EyeCloud(), Mark::none); }},
        {745, [] { return Node(k_branch_vision, FootprintsCost(), Mark::none); }},
    };
    return table;
}

// ---------------------------------------------------------------- clock faces

struct ClockFace {
    // Picture number of the face; on night faces it is also passed to Hash when placing the stars.
    int id;
    // Fills the face disc, and on night faces it also paints over part of the moon to shape the
    // crescent.
    Color sky;
    // Selects moon, stars and dark ground instead of sun and green ground.
    bool moon;
    float angle;  // along the arc of the sky: 0 rising on the left, 180 setting on the right
};

// The day runs through the ten faces in order: dawn, morning, day, afternoon, dusk and the night.
constexpr ClockFace k_clock[] = {
    {713, Rgb(150, 110, 150), false, 15},  {714, Rgb(120, 150, 220), false, 40}, {715, Rgb(100, 170, 245), false, 65},
    {716, Rgb(110, 190, 255), false, 90},  {717, Rgb(100, 170, 245), false, 115}, {718, Rgb(130, 140, 210), false, 140},
    {719, Rgb(170, 100, 110), false, 165}, {720, Rgb(40, 44, 100), true, 40},    {721, Rgb(16, 18, 56), true, 90},
    {722, Rgb(40, 44, 100), true, 140},
};

Image Clock(const ClockFace& f) {
    Image img(k_icon, k_icon);
    FillCircle(img, 16, 16, 15, f.sky);
    const float a = f.angle * k_pi / 180.0f;
    // The body moves along an arc 10 px wide on each side and 12 px high, centred at (16, 21). At
    // 0 degrees it sits at (6, 21), at 90 at (16, 9), and at 180 at (26, 21). Face 713, at 15
    // degrees, puts the sun at about (6.3, 17.9), so its disc reaches y 22. The ground pass below
    // repaints only opaque pixels in rows 21-31, which hides that lower part and leaves the
    // corners outside the disc clear.
    const float bx = 16 - std::cos(a) * 10, by = 21 - std::sin(a) * 12;
    if (f.moon) {
        // Six one-pixel stars, placed using Hash of the star index and the face's id. They are
        // drawn before the moon, which may cover one of them.
        for (int k = 0; k < 6; ++k) img.Set(4 + Hash(k, 1, f.id) % 24, 4 + Hash(k, 2, f.id) % 14, Rgb(250, 250, 220));
        FillCircle(img, bx, by, 4.5f, Rgb(240, 236, 200));
        // A sky-coloured disc offset by (2, -1.5) covers most of the moon, leaving a crescent
        // toward the lower left.
        FillCircle(img, bx + 2, by - 1.5f, 3.5f, f.sky);
    } else {
        // A faint halo with alpha 90 is drawn first, then the solid sun over its centre.
        FillCircle(img, bx, by, 6, Rgb(255, 220, 60, 90));
        FillCircle(img, bx, by, 4.5f, Rgb(255, 214, 50));
    }
    // The ground the sun rises over.
    for (int y = 21; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (img.Get(x, y).a) img.Set(x, y, f.moon ? Rgb(30, 60, 40) : Rgb(70, 150, 60));
    // The rim and outline come after the ground pass, so the ground cannot paint over the rim's
    // lower half.
    Ring(img, 16, 16, 15.5f, 14, Rgb(200, 170, 90));
    Outline(img, k_ink);
    return img;
}

// ---------------------------------------------------------------- combat marks

Image CombatMark(int id) {
    // Handles pictures 733-738; any other id gives an empty image that is only outlined.
    Image img(k_icon, k_icon);
    switch (id) {
        case 733:  // hit: three red slashes
            // Three parallel slashes, each running from (8 + 6k, 5) down to (4 + 6k, 27), so they
            // lean to the left.
            for (int k = 0; k < 3; ++k) Line(img, 8.0f + k * 6, 5, 4.0f + k * 6, 27, 2.5f, Rgb(240, 40, 40));
            break;
        case 734:  // critical hit
            Burst(img, Rgb(255, 120, 30), Rgb(255, 236, 90), 10);
            DrawLabel(img, 16.5f, 22, "!", 15, Rgb(230, 30, 30));
            break;
        case 735: {  // a blow without damage
            // The shield is greyed and placed through PlaceGlyph, which outlines it already, so
            // this case returns early and skips the final Outline.
            Image shield = StatGlyph(Stat::defence);
            // Only opaque pixels are mixed toward grey, so the clear background stays clear.
            for (Color& p : shield.px)
                if (p.a) p = Mix(p, Rgb(160, 160, 170), 0.7f);
            PlaceGlyph(img, shield, 2, 2, 28);
            DrawLabel(img, 16, 21, "O", 13, Rgb(250, 250, 250));  // a zero without the font's dot
            return img;
        }
        case 736:  // an obstacle chipped
            for (int k = 0; k < 6; ++k) {
                // Six shards at 60-degree steps, turned by 0.3 rad. Each triangle runs from radius
                // 4 out to points at radius 13 and 11 on either side of its angle. Even and odd
                // shards alternate grey and brown.
                const float a = k * k_pi / 3 + 0.3f;
                FillPoly(img, {{16 + std::cos(a) * 4, 16 + std::sin(a) * 4}, {16 + std::cos(a + 0.25f) * 13, 16 + std::sin(a + 0.25f) * 13},
                               {16 + std::cos(a - 0.2f) * 11, 16 + std::sin(a - 0.2f) * 11}},
                         k % 2 ? Rgb(190, 150, 100) : Rgb(150, 150, 150));
            }
            break;
        case 737:  // dodge: a white swoosh
            // The ring around (20, 20) is cut by clearing rows 20-31, which leaves only its upper
            // arc as the swoosh. The arrowhead and speed lines go on after the clearing so they
            // survive it.
            Ring(img, 20, 20, 14, 10, Rgb(240, 246, 255));
            for (int y = 20; y < 32; ++y)
                for (int x = 0; x < 32; ++x) img.Set(x, y, k_clear);
            FillPoly(img, {{3, 20}, {10, 18}, {8, 26}}, Rgb(240, 246, 255));
            Line(img, 14, 26, 30, 26, 1.5f, Rgb(240, 246, 255, 180));
            Line(img, 18, 22, 30, 22, 1.5f, Rgb(240, 246, 255, 180));
            break;
        case 738:  // an obstacle hit hard
            // A twelve-point burst with a dark crack drawn across it.
            Burst(img, Rgb(250, 200, 40), Rgb(255, 250, 200), 12);
            Polyline(img, {{10, 8}, {15, 15}, {12, 20}, {18, 26}}, 2, Rgb(90, 60, 30));
            break;
        default: break;
    }
    Outline(img, k_ink);
    return img;
}

// ---------------------------------------------------------------- the rest

Image EffectIcon(Stat s, bool up) { return Marked(StatGlyph(s), up ? Mark::up : Mark::down); }

// Turns left under an effect icon: a small tag in the left part, since the icons stand 21 px apart.
Image TurnsLeft(int turns) {
    // IconTable calls this with 0 to 10, for pictures 800-810.
    Image img(k_icon, k_icon);
    FillRect(img, 1, 1, 19, 13, Rgb(40, 36, 50));
    FrameRect(img, 1, 1, 19, 13, Rgb(200, 190, 150));
    // The font's zero carries a dot that reads as an eight at this size; a round O does not.
    std::string text = turns >= 10 ? "10+" : std::to_string(turns);
    // Every zero is replaced, so 10 becomes "1O+" and 0 becomes "O".
    for (char& ch : text)
        if (ch == '0') ch = 'O';
    // The three-character text gets size 9 and a single digit gets size 12, centred at x 10.5, the
    // middle of the tag that runs from 1 to 20.
    DrawLabel(img, 10.5f, 12, text, turns >= 10 ? 9 : 12, Rgb(255, 240, 180));
    return img;
}

// Laid over an item: a five-step bar in the lower-right corner, the rest left see-through.
Image ConditionBadge(int level) {
    // Ordered from red for level 1 to green for level 5.
    static constexpr Color k_colours[5] = {Rgb(230, 40, 40), Rgb(250, 140, 30), Rgb(240, 220, 40), Rgb(150, 220, 60),
                                           Rgb(60, 210, 110)};
    Image img(k_icon, k_icon);
    FillRect(img, 16, 26, 15, 5, k_ink);
    // Every lit bar takes the colour of the whole level, not of its own position. At level 3, the
    // bars at x 17, 20 and 23 are yellow, and the bars at 26 and 29 stay grey. IconTable calls
    // this with 1 to 5.
    for (int k = 0; k < 5; ++k) FillRect(img, 17 + k * 3, 27, 2, 3, k < level ? k_colours[level - 1] : Rgb(70, 66, 74));
    return img;
}

// IconTable calls this with 0 to 4 fragments, for pictures 825-829.
Image Portal(int fragments) {
    Image img(64, 64);
    const Color stone = Rgb(120, 116, 132);
    Ring(img, 32, 32, 29, 20, stone);
    Speckle(img, 0, 0, 64, 64, 0.08f, 825);
    // Only the full portal gets a purple core with four thin rings at radii 17, 13, 9 and 5.
    FillCircle(img, 32, 32, 20, fragments == 4 ? Rgb(110, 40, 170) : Rgb(24, 20, 34));
    if (fragments == 4)
        for (int k = 0; k < 4; ++k) Ring(img, 32, 32, 17.0f - k * 4, 15.5f - k * 4, Rgb(210, 140, 255));
    // The sockets sit top, right, bottom and left. A socket is lit when its index is below
    // fragments, so with 2 fragments the top and right sockets glow.
    const Pt sockets[4] = {{32, 7.5f}, {56.5f, 32}, {32, 56.5f}, {7.5f, 32}};
    for (int k = 0; k < 4; ++k) {
        const bool lit = k < fragments;
        if (lit) FillCircle(img, sockets[k].x, sockets[k].y, 7, Rgb(230, 160, 255, 90));
        FillCircle(img, sockets[k].x, sockets[k].y, 4.5f, lit ? Rgb(220, 120, 255) : Rgb(50, 46, 60));
        if (lit) FillCircle(img, sockets[k].x - 1.5f, sockets[k].y - 1.5f, 1.4f, Rgb(255, 240, 255));
    }
    // The 64 px picture uses its own bevel values instead of going through Finish.
    Bevel(img, 1.2f, 0.75f);
    Outline(img, k_ink);
    return img;
}

// A recipe result that unpacks a bundle: the bundle with arrows pointing out.
Image Unpack(int bundle) {
    // The bundle's item picture goes down first. The four corner arrows are drawn on a separate
    // layer, so the outline wraps only them.
    Image img(k_icon, k_icon);
    Blit(img, ItemPicture(bundle), 0, 0);
    Image arrows(k_icon, k_icon);
    const Color c = Rgb(250, 250, 250);
    FillPoly(arrows, {{1, 1}, {9, 1}, {1, 9}}, c);
    FillPoly(arrows, {{31, 1}, {23, 1}, {31, 9}}, c);
    FillPoly(arrows, {{1, 31}, {9, 31}, {1, 23}}, c);
    FillPoly(arrows, {{31, 31}, {23, 31}, {31, 23}}, c);
    Outline(arrows, k_ink);
    Blit(img, arrows, 0, 0);
    return img;
}

Image Coins() {
    Image img(k_icon, k_icon);
    // The coins are drawn in the order listed, so the gold one at (16, 11) overlaps the two lower
    // ones. Each coin is a darker disc of radius 7.5, a face of radius 6 shifted half a pixel up
    // and left, and a lighter 2 x 4 mark.
    const Color metals[3] = {Rgb(218, 128, 64), Rgb(214, 218, 226), Rgb(244, 204, 64)};
    constexpr Pt spots[3] = {{9, 21}, {23, 21}, {16, 11}};
    for (int k = 0; k < 3; ++k) {
        const float cx = spots[k].x, cy = spots[k].y;
        FillCircle(img, cx, cy, 7.5f, Shade(metals[k], 0.8f));
        FillCircle(img, cx - 0.5f, cy - 0.5f, 6, metals[k]);
        FillRect(img, static_cast<int>(cx) - 1, static_cast<int>(cy) - 2, 2, 4, Shade(metals[k], 1.3f));
    }
    return Finished(img);
}

Image Generic() {
    // Numbers no screen shows: a plain stone disc, so a stray use stands out without puzzling anyone.
    Image img(k_icon, k_icon);
    // A large dark disc with a small lighter centre.
    FillCircle(img, 16, 16, 12, Rgb(80, 78, 88));
    FillCircle(img, 16, 16, 3, Rgb(120, 118, 130));
    return Finished(img);
}

Image TreeKind(int sprite, bool berries) {
    // The map sprite is copied into a 32 px square. When berries is set, five red dots are added
    // around (16, 10).
    const Image tall = MapSprite(sprite);
    Image img(k_icon, k_icon);
    Blit(img, tall, 0, 0);  // the upper half of a map sprite is the thing itself
    if (berries)
        for (const Pt& p : {Pt{11, 9}, Pt{19, 6}, Pt{21, 13}, Pt{13, 14}, Pt{16, 10}}) {
            FillCircle(img, p.x, p.y, 1.6f, Rgb(220, 30, 60));
        }
    return img;
}

Image Improvement() {
    Image img(k_icon, k_icon);
    // Finish runs before the marks so each mark keeps only its own outline. Both marks are laid
    // on: the up arrow in the lower right and the sparkle in the corners.
    Line(img, 6, 26, 18, 14, 3, k_wood);
    FillPoly(img, {{14, 6}, {24, 16}, {20, 20}, {10, 10}}, k_metal);
    Finish(img);
    DrawMark(img, Mark::up);
    DrawMark(img, Mark::sparkle);
    return img;
}

Image Sell() {
    // Coins returns a finished picture. The star is placed at 18 px in the top right, and the plus
    // mark in the lower right overlaps the right-hand coin.
    Image img = Coins();
    Image star = StatGlyph(Stat::exp);
    PlaceGlyph(img, star, 14, 0, 18);
    DrawMark(img, Mark::plus);
    return img;
}

Image AnyEquipment() {
    // The shield is placed first, so the sword, placed afterwards at the top left, lies over it.
    Image img(k_icon, k_icon);
    PlaceGlyph(img, StatGlyph(Stat::defence), 10, 8, 22);
    PlaceGlyph(img, StatGlyph(Stat::attack), 0, 0, 24);
    return img;
}

Image CoinCollection() {
    // The chest is finished before the coins are laid in. The coins are already finished, and
    // BlitScaled shrinks them, outline included, to 20 px at (6, 0).
    Image img(k_icon, k_icon);
    FillRect(img, 3, 12, 26, 17, Rgb(130, 80, 40));
    FillRect(img, 3, 8, 26, 5, Rgb(150, 96, 50));
    FillRect(img, 14, 12, 4, 5, Rgb(240, 200, 60));
    Finish(img);
    Image coins = Coins();
    BlitScaled(img, coins, 6, 0, 20, 20);
    return img;
}

Image BagPage(int page) {
    // The bag sits in the upper left at 22 px, and the page number goes in the lower right.
    Image img = Button(Rgb(110, 90, 70));
    Image bag(k_icon, k_icon);
    Bag(bag, Rgb(170, 120, 70));
    PlaceGlyph(img, bag, 3, 3, 22);
    DrawLabel(img, 23, 28, std::to_string(page), 14, Rgb(255, 240, 160));
    return img;
}

Image Pip() {
    // A single dot with a highlight in the lower-left corner; the rest of the picture stays clear.
    Image img(k_icon, k_icon);
    FillCircle(img, 7, 24, 5, k_action);
    FillCircle(img, 5.5f, 22.5f, 1.5f, Rgb(255, 255, 230));
    Outline(img, k_ink);
    return img;
}

Image TurnPhase(bool creatures) {
    // An hourglass. When creatures is false, all the green sand is in the top chamber. When it is
    // true, red sand fills both chambers, joined by a falling stream.
    Image img(k_icon, k_icon);
    const Color frame = Rgb(170, 130, 70);
    const Color sand = creatures ? Rgb(240, 70, 60) : Rgb(110, 230, 90);
    FillRect(img, 7, 3, 18, 3, frame);
    FillRect(img, 7, 26, 18, 3, frame);
    FillPoly(img, {{9, 6}, {23, 6}, {17, 16}, {23, 26}, {9, 26}, {15, 16}}, Rgb(210, 230, 240));
    if (creatures) {
        FillPoly(img, {{12, 10}, {20, 10}, {16, 15}}, sand);
        FillPoly(img, {{11, 25}, {21, 25}, {16, 20}}, sand);
        FillRect(img, 15, 15, 2, 8, sand);
    } else {
        FillPoly(img, {{10, 7}, {22, 7}, {16, 15}}, sand);
    }
    Finish(img);
    return img;
}

Image HoverFrame() {
    // Drawn 5 px up and left of the skill icon: a glow centred on the icon, showing around its upper left.
    Image img(k_icon, k_icon);
    // Drawn 5 px up and left, the centre (21, 21) falls on (16, 16) of the icon. The 21 px radius
    // reaches past the 32 px picture on the right and bottom.
    FillCircle(img, 21, 21, 21, Rgb(255, 230, 110, 110));
    Ring(img, 21, 21, 21, 19, Rgb(255, 240, 150, 230));
    return img;
}

Image Arrow() {
    // The shaft runs from x 4 to 20 and the head from 18 to its tip at 29, so the two overlap by 2
    // px.
    Image img(k_icon, k_icon);
    FillRect(img, 4, 13, 16, 6, Rgb(240, 230, 200));
    FillPoly(img, {{18, 6}, {29, 16}, {18, 26}}, Rgb(240, 230, 200));
    return Finished(img);
}

// The table is built once by an immediately invoked lambda into a function-local static. An
// assignment replaces any earlier one with the same number, but the ranges set here do not
// collide.
const std::map<int, std::function<Image()>>& IconTable() {
    using G = std::function<Image()>;
    static const std::map<int, G> table = [] {
        std::map<int, G> t;
        constexpr std::pair<int, Stat> stats[] = {
            {701, Stat::life},   {702, Stat::exp},     {703, Stat::strength}, {704, Stat::agility},
            {705, Stat::attack}, {706, Stat::defence}, {707, Stat::food},     {708, Stat::action},
            {709, Stat::wisdom}, {710, Stat::luck},    {711, Stat::vision},   {712, Stat::weight},
        };
        // The Stat is captured by value, so each generator keeps its own.
        for (const auto& [id, s] : stats) t[id] = [s] { return Finished(StatGlyph(s)); };
        // The whole ClockFace is copied into the generator, so it does not depend on the loop
        // variable.
        for (const ClockFace& f : k_clock) t[f.id] = [f] { return Clock(f); };
        t[723] = [] {
            Image img = Button(Rgb(170, 40, 40));
            Image flame(k_icon, k_icon);
            Flame(flame, Rgb(255, 150, 40), Rgb(255, 240, 120));
            PlaceGlyph(img, flame, 5, 4, 22);
            return img;
        };
        t[724] = [] { return TurnPhase(false); };
        t[725] = [] { return TurnPhase(true); };
        t[726] = Pip;
        t[727] = [] {
            Image img = Button(Rgb(120, 86, 56));
            PlaceGlyph(img, StatGlyph(Stat::wisdom), 4, 5, 24);
            return img;
        };
        t[728] = Arrow;
        t[729] = [] { return ArrowButton(false); };
        t[730] = [] { return ArrowButton(true); };
        t[731] = [] {
            Image img = Button(Rgb(170, 50, 50));
            Line(img, 10, 10, 22, 22, 3.5f, Rgb(250, 240, 240));
            Line(img, 22, 10, 10, 22, 3.5f, Rgb(250, 240, 240));
            return img;
        };
        t[732] = [] {  // a page button that cannot be used
            Image img = Button(Rgb(84, 82, 88));
            FillRect(img, 10, 15, 12, 3, Rgb(120, 118, 124));
            return img;
        };
        // Each generator keeps its own id and passes it to CombatMark.
        for (int id = 733; id <= 738; ++id) t[id] = [id] { return CombatMark(id); };
        // All skill-node generators are copied in; none of their numbers is set again below.
        for (const auto& [id, g] : NodeTable()) t[id] = g;
        t[756] = HoverFrame;
        // Each row gives the up and down pictures for one stat. Vision and exp get only an up
        // picture, at 785 and 787, and 786 gets none.
        constexpr struct {
            int up, down;
            Stat s;
        } effects[] = {
            {781, 782, Stat::life},   {783, 784, Stat::food},     {792, 793, Stat::luck},   {798, 799, Stat::wisdom},
            {788, 789, Stat::strength}, {790, 791, Stat::agility}, {796, 797, Stat::action}, {794, 795, Stat::weight},
        };
        for (const auto& e : effects) {
            const Stat s = e.s;
            t[e.up] = [s] { return EffectIcon(s, true); };
            t[e.down] = [s] { return EffectIcon(s, false); };
        }
        t[785] = [] { return EffectIcon(Stat::vision, true); };
        t[787] = [] { return EffectIcon(Stat::exp, true); };
        // Pictures 800-810 show 0 to 10 turns.
        for (int n = 0; n <= 10; ++n) t[800 + n] = [n] { return TurnsLeft(n); };
        t[811] = Sell;
        t[812] = AnyEquipment;
        // Pictures 813-817 show levels 1 to 5.
        for (int level = 1; level <= 5; ++level) t[812 + level] = [level] { return ConditionBadge(level); };
        t[818] = [] { return Marked(StatGlyph(Stat::vision), Mark::sparkle, 28); };
        t[819] = [] { return TreeKind(17, true); };
        t[820] = [] { return TreeKind(18, false); };
        t[821] = [] { return TreeKind(19, false); };
        t[822] = [] { return TreeKind(21, false); };
        t[823] = Improvement;
        t[824] = Coins;
        // Pictures 825-829 show 0 to 4 fragments.
        for (int k = 0; k <= 4; ++k) t[825 + k] = [k] { return Portal(k); };
        // Pictures 830-835 reuse the item pictures with the same numbers, and 842-846 unpack items
        // 830-834.
        for (int id = 830; id <= 835; ++id) t[id] = [id] { return ItemPicture(id); };
        t[841] = CoinCollection;
        for (int k = 0; k < 5; ++k) t[842 + k] = [k] { return Unpack(830 + k); };
        t[848] = [] { return BagPage(1); };
        t[849] = [] { return BagPage(2); };
        return t;
    }();
    return table;
}

}  // namespace

// Unknown numbers get Generic. Each call runs the generator again; only the table of generators is
// kept.
Image IconPicture(int id) {
    const auto& table = IconTable();
    const auto it = table.find(id);
    return it != table.end() ? it->second() : Generic();
}

void MakeIconPictures() {
    // Every number from 701 to 860 is saved under its own number as the name. Numbers with no
    // entry (750, 753, 786, 836-840, 847 and 850-860) get the Generic disc.
    for (int id = 701; id <= 860; ++id) SavePicture(IconPicture(id), std::to_string(id));
}
