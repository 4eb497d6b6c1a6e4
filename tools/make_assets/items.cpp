// Item pictures 517-692 and 830-835, and the slot backgrounds and panel pieces 501-516 (32 x 32).
// Each item number maps to a shape and its materials in one table; the shape shows the class (blade,
// tool, potion, food, armour piece, ring, amulet, material) and the colours show what it is made of.
#include <cmath>
#include <map>
#include <string>

#include "assets.h"

namespace {

// Side in pixels of every picture here; the erasing loops, Liquid and SlotBase run to this bound,
// but the shape coordinates are written for 32 and do not scale with it.
constexpr int k_icon = 32;

// ---------------------------------------------------------------- materials

constexpr Color k_stone = Rgb(150, 148, 144);
// Shape functions test colours for exact equality with k_wood, k_iron, k_copper, k_bone and
// k_snake to pick their details, so a row that passes Shade(k_iron, ...) instead of k_iron does
// not count as iron there.
constexpr Color k_wood = Rgb(164, 112, 62);
constexpr Color k_copper = Rgb(218, 128, 64);
constexpr Color k_iron = Rgb(176, 186, 202);
constexpr Color k_bone = Rgb(234, 226, 202);
constexpr Color k_fabric = Rgb(206, 192, 152);
constexpr Color k_spider = Rgb(104, 82, 120);
constexpr Color k_dog = Rgb(156, 102, 60);
constexpr Color k_wolf = Rgb(132, 134, 146);
constexpr Color k_snake = Rgb(92, 156, 70);
constexpr Color k_gold = Rgb(244, 204, 64);
constexpr Color k_silver = Rgb(214, 218, 226);
constexpr Color k_leather = Rgb(110, 72, 40);

// Potion, gem and effect colours, one per stat.
constexpr Color k_life = Rgb(226, 44, 52);
constexpr Color k_strength = Rgb(255, 136, 30);
constexpr Color k_agility = Rgb(70, 210, 80);
constexpr Color k_luck = Rgb(250, 226, 60);
constexpr Color k_wisdom = Rgb(70, 120, 250);
constexpr Color k_exp = Rgb(176, 90, 240);
constexpr Color k_sight = Rgb(70, 226, 236);
constexpr Color k_action = Rgb(255, 100, 200);
constexpr Color k_green_slime = Rgb(90, 210, 90);
constexpr Color k_blue_slime = Rgb(70, 130, 236);
constexpr Color k_red_slime = Rgb(224, 60, 60);

// Each value has one case in DrawItem's switch, which has no default, so a new value needs a
// drawing function and a case there or the switch draws nothing for it.
enum class Shape {
    knife, sword, heavy_sword, axe_pick, shield, kite_shield, plated_shield, helmet, closed_helmet, cap, horned_helmet,
    armour, leggings, boots, ring, amulet, potion_small, potion_large,
    omelette, meat_slices, raw_meat, fried_meat, berry, bananas, vegetables, smoothie, kebab, jar, soup, canned, sausage,
    nuggets, log, rope, resin, stone, nugget, cone, hive, ingot, ingot_pair, fabric, sphere, heart, plate, block, coin,
    skin, eggs, fang, bones, skull, soul, tape, star, torch, bandage, mushroom, fruit, lava_stone, pocket, bundle,
    resin_jar, pouch, crate,
};

// One picture recipe. Rows with four initialisers leave size at 0. What a nonzero size does
// depends on the shape: a fuller potion, a larger head, gem or heart, a gilded hilt, a clover,
// extra food bits or a second fang. The value 2, used by 690 and 692, adds further ornaments to
// amulets and rings.
struct ItemRow {
    // Key in ItemTable; if two rows shared an id, emplace would keep only the first.
    int id;
    Shape shape;
    Color main;        // the body: metal of a blade, leather of a boot, liquid of a potion, gem of a ring
    Color trim;        // the second material: handle, rim, band, reinforcement
    int size = 0;      // 1 for the large kinds
};

// Every item number the game knows, with what its picture shows.
const ItemRow k_items[] = {
    {517, Shape::axe_pick, k_stone, k_wood},
    {518, Shape::knife, k_stone, k_wood},
    {519, Shape::shield, k_iron, Shade(k_iron, 0.8f)},
    {520, Shape::helmet, k_iron, Shade(k_iron, 0.8f)},
    {521, Shape::armour, k_iron, Shade(k_iron, 0.8f)},
    {522, Shape::crate, k_wood, k_iron},
    {523, Shape::leggings, k_iron, Shade(k_iron, 0.8f)},
    {527, Shape::sword, Rgb(120, 210, 255), k_gold, 1},
    {528, Shape::potion_small, k_life, k_life},
    {529, Shape::potion_small, k_strength, k_strength},
    {530, Shape::potion_small, k_agility, k_agility},
    {531, Shape::potion_small, k_luck, k_luck},
    {532, Shape::potion_small, k_wisdom, k_wisdom},
    {533, Shape::armour, k_wood, k_copper},
    {534, Shape::armour, k_wood, k_iron},
    {535, Shape::leggings, k_wood, k_copper},
    {536, Shape::leggings, k_wood, k_iron},
    {537, Shape::helmet, k_wood, k_copper},
    {538, Shape::torch, k_wood, k_wood},
    {539, Shape::helmet, k_wood, k_iron},
    {540, Shape::helmet, k_gold, k_agility, 1},
    {541, Shape::omelette, k_luck, k_luck},
    {542, Shape::omelette, k_luck, Rgb(150, 80, 50), 1},
    {544, Shape::potion_large, k_life, k_life},
    {545, Shape::potion_large, k_strength, k_strength},
    {546, Shape::potion_large, k_agility, k_agility},
    {547, Shape::potion_large, k_luck, k_luck},
    {548, Shape::potion_large, k_wisdom, k_wisdom},
    {549, Shape::cap, k_fabric, Shade(k_fabric, 0.8f)},
    {550, Shape::armour, k_fabric, Shade(k_fabric, 0.75f)},
    {551, Shape::leggings, k_fabric, Shade(k_fabric, 0.75f)},
    {552, Shape::boots, k_fabric, Shade(k_fabric, 0.75f)},
    {553, Shape::helmet, k_wood, Shade(k_wood, 0.75f)},
    {554, Shape::armour, k_wood, Shade(k_wood, 0.75f)},
    {555, Shape::leggings, k_wood, Shade(k_wood, 0.75f)},
    {556, Shape::boots, k_wood, Shade(k_wood, 0.75f)},
    {557, Shape::pocket, Rgb(130, 70, 180), k_gold},
    {558, Shape::meat_slices, Rgb(214, 90, 90), Rgb(250, 220, 210)},
    {559, Shape::shield, k_wood, Shade(k_wood, 0.7f)},
    {560, Shape::shield, k_wood, k_copper},
    {561, Shape::shield, k_wood, k_iron},
    {562, Shape::potion_small, k_sight, k_sight, 1},
    {563, Shape::potion_small, k_exp, k_exp},
    {564, Shape::potion_small, k_strength, k_strength},
    {565, Shape::sphere, k_green_slime, k_green_slime},
    {566, Shape::sphere, k_blue_slime, k_blue_slime},
    {567, Shape::sphere, k_red_slime, k_red_slime},
    {568, Shape::log, k_wood, Rgb(226, 190, 130)},
    {569, Shape::rope, Rgb(214, 186, 120), Rgb(214, 186, 120)},
    {570, Shape::resin, Rgb(236, 150, 40), Rgb(236, 150, 40)},
    {571, Shape::stone, k_stone, k_stone},
    {572, Shape::nugget, k_copper, k_copper},
    {573, Shape::nugget, k_iron, k_iron},
    {574, Shape::cone, Rgb(150, 96, 50), Rgb(150, 96, 50)},
    {575, Shape::hive, Rgb(220, 170, 70), Rgb(255, 200, 40)},
    {576, Shape::ingot, k_copper, k_copper},
    {577, Shape::ingot, k_iron, k_iron},
    {578, Shape::fabric, k_fabric, Rgb(180, 60, 60)},
    {579, Shape::potion_large, k_exp, k_exp},
    {580, Shape::potion_large, k_strength, k_strength},
    {581, Shape::heart, k_green_slime, k_green_slime},
    {582, Shape::heart, k_blue_slime, k_blue_slime},
    {583, Shape::heart, k_red_slime, k_red_slime},
    {584, Shape::amulet, k_strength, k_gold},
    {585, Shape::amulet, k_agility, k_gold},
    {586, Shape::amulet, k_sight, k_gold},
    {587, Shape::amulet, k_luck, k_silver},
    {588, Shape::amulet, k_wisdom, k_gold},
    {589, Shape::amulet, k_action, k_gold},
    {590, Shape::ring, k_strength, k_gold},
    {591, Shape::ring, k_agility, k_gold},
    {592, Shape::ring, k_sight, k_gold},
    {593, Shape::ring, k_luck, k_silver},
    {594, Shape::ring, k_wisdom, k_gold},
    {595, Shape::ring, k_action, k_gold},
    {596, Shape::potion_small, k_action, k_action, 1},
    {597, Shape::knife, k_copper, k_wood},
    {598, Shape::sword, k_copper, k_leather},
    {599, Shape::knife, k_iron, k_wood},
    {600, Shape::sword, k_iron, k_leather},
    {601, Shape::axe_pick, k_copper, k_wood},
    {602, Shape::axe_pick, k_copper, k_wood, 1},
    {603, Shape::axe_pick, k_iron, k_wood},
    {604, Shape::axe_pick, k_iron, k_wood, 1},
    {605, Shape::heart, k_green_slime, k_gold, 1},
    {606, Shape::heart, k_blue_slime, k_gold, 1},
    {607, Shape::heart, k_red_slime, k_gold, 1},
    {608, Shape::plate, k_copper, k_copper},
    {609, Shape::plate, k_iron, k_iron},
    {610, Shape::block, k_copper, k_copper},
    {611, Shape::block, k_iron, k_iron},
    {612, Shape::kite_shield, k_copper, Shade(k_copper, 0.7f)},
    {613, Shape::berry, Rgb(200, 30, 70), Rgb(70, 160, 60)},
    {614, Shape::bananas, Rgb(250, 220, 70), Rgb(120, 90, 40)},
    {615, Shape::fried_meat, Rgb(164, 92, 44), k_bone},
    {616, Shape::vegetables, Rgb(240, 130, 40), Rgb(100, 190, 70)},
    {617, Shape::smoothie, Rgb(250, 226, 110), Rgb(220, 60, 60)},
    {618, Shape::kebab, Rgb(150, 80, 44), Rgb(90, 180, 70)},
    {619, Shape::ingot_pair, k_copper, k_iron},
    {620, Shape::boots, k_copper, Shade(k_copper, 0.7f)},
    {621, Shape::boots, k_iron, Shade(k_iron, 0.7f)},
    {622, Shape::closed_helmet, k_copper, Shade(k_copper, 0.7f)},
    {623, Shape::closed_helmet, k_iron, Shade(k_iron, 0.7f)},
    {624, Shape::leggings, k_copper, Shade(k_copper, 0.7f)},
    {625, Shape::leggings, k_iron, Shade(k_iron, 0.7f)},
    {626, Shape::armour, k_copper, Shade(k_copper, 0.7f)},
    {627, Shape::armour, k_iron, Shade(k_iron, 0.7f)},
    {628, Shape::kite_shield, k_iron, Shade(k_iron, 0.7f)},
    {629, Shape::bandage, Rgb(244, 240, 230), k_life},
    {630, Shape::coin, k_copper, k_copper},
    {631, Shape::skin, k_spider, Rgb(150, 120, 170)},
    {632, Shape::eggs, Rgb(236, 232, 210), Rgb(200, 200, 210)},
    {633, Shape::cap, k_spider, Shade(k_spider, 0.7f)},
    {634, Shape::armour, k_spider, Shade(k_spider, 0.7f)},
    {635, Shape::leggings, k_spider, Shade(k_spider, 0.7f)},
    {636, Shape::boots, k_spider, Shade(k_spider, 0.7f)},
    {637, Shape::coin, k_silver, k_silver},
    {638, Shape::coin, k_gold, k_gold},
    {639, Shape::skin, k_dog, Rgb(200, 150, 100)},
    {640, Shape::skin, k_wolf, Rgb(190, 192, 200)},
    {641, Shape::cap, k_dog, Shade(k_dog, 0.7f)},
    {642, Shape::armour, k_dog, Shade(k_dog, 0.7f)},
    {643, Shape::leggings, k_dog, Shade(k_dog, 0.7f)},
    {644, Shape::boots, k_dog, Shade(k_dog, 0.7f)},
    {645, Shape::jar, Rgb(190, 30, 60), Rgb(250, 250, 250)},
    {646, Shape::jar, Rgb(240, 150, 60), Rgb(250, 250, 250), 1},
    {647, Shape::raw_meat, Rgb(210, 60, 70), k_bone},
    {648, Shape::soup, Rgb(220, 120, 50), Rgb(120, 80, 50)},
    {649, Shape::cap, k_spider, k_iron},
    {650, Shape::armour, k_spider, k_iron},
    {651, Shape::leggings, k_spider, k_iron},
    {652, Shape::boots, k_spider, k_iron},
    {653, Shape::skin, k_snake, Rgb(200, 210, 100)},
    {654, Shape::ring, k_strength, k_gold, 1},
    {655, Shape::ring, k_agility, k_gold, 1},
    {656, Shape::ring, k_sight, k_gold, 1},
    {657, Shape::cap, k_wolf, Shade(k_wolf, 0.7f)},
    {658, Shape::armour, k_wolf, Shade(k_wolf, 0.7f)},
    {659, Shape::leggings, k_wolf, Shade(k_wolf, 0.7f)},
    {660, Shape::boots, k_wolf, Shade(k_wolf, 0.7f)},
    {661, Shape::star, k_luck, Rgb(255, 255, 200)},
    {662, Shape::mushroom, Rgb(150, 140, 160), k_action},
    {663, Shape::crate, k_wood, k_iron},
    {664, Shape::fruit, Rgb(150, 150, 140), k_agility},
    {665, Shape::lava_stone, Rgb(70, 56, 52), k_strength},
    {666, Shape::fang, Rgb(244, 238, 220), k_dog},
    {667, Shape::fang, Rgb(244, 238, 220), k_wolf, 1},
    {668, Shape::fabric, k_spider, Rgb(200, 180, 230)},
    {669, Shape::plated_shield, k_wood, k_copper},
    {670, Shape::plated_shield, k_wood, k_iron},
    {671, Shape::heavy_sword, k_copper, k_leather},
    {672, Shape::heavy_sword, k_iron, k_leather},
    {673, Shape::crate, k_wood, k_iron},
    {674, Shape::canned, k_iron, Rgb(200, 60, 50)},
    {675, Shape::sausage, Rgb(120, 30, 36), Rgb(230, 200, 180)},
    {676, Shape::nuggets, Rgb(210, 150, 70), Rgb(255, 200, 40)},
    {677, Shape::bones, k_bone, k_bone},
    {678, Shape::skull, k_bone, k_bone},
    {679, Shape::axe_pick, k_bone, k_bone},
    {680, Shape::knife, k_bone, Shade(k_bone, 0.7f)},
    {681, Shape::shield, k_bone, Shade(k_bone, 0.7f)},
    {682, Shape::soul, Rgb(170, 220, 255), Rgb(255, 255, 255)},
    {683, Shape::armour, k_bone, Shade(k_bone, 0.7f)},
    {684, Shape::horned_helmet, k_bone, Shade(k_bone, 0.7f)},
    {685, Shape::leggings, k_bone, Shade(k_bone, 0.7f)},
    {686, Shape::tape, k_spider, Rgb(200, 180, 230)},
    {687, Shape::tape, k_fabric, Rgb(250, 240, 210)},
    {688, Shape::tape, k_snake, Rgb(200, 210, 100)},
    {689, Shape::amulet, k_strength, k_gold, 1},
    {690, Shape::amulet, k_life, k_gold, 2},
    {691, Shape::ring, k_strength, k_gold, 1},
    {692, Shape::ring, k_life, k_gold, 2},
    {830, Shape::resin_jar, Rgb(236, 150, 40), k_wood},
    {831, Shape::bundle, k_dog, k_leather},
    {832, Shape::bundle, k_wolf, k_leather},
    {833, Shape::bundle, k_fabric, Rgb(180, 60, 60)},
    {834, Shape::bundle, k_spider, Rgb(200, 180, 230)},
    {835, Shape::pouch, k_leather, k_gold},
};

// ---------------------------------------------------------------- shapes

void Finish(Image& img) {
    // Runs after all drawing in DrawItem and on the tool overlays of panel pieces 513 and 524, so
    // the bevel and the k_ink outline follow whatever shape was drawn; anything drawn after it
    // gets neither.
    Bevel(img, 1.25f, 0.7f);
    Outline(img, k_ink);
}

// Draws a thick stroke in metal, then a 1-pixel stroke parallel to it, shifted a quarter of the
// width along the negative unit normal. The endpoints must differ, because len divides. From
// Knife: (13, 20) to (23, 10) gives dx 10, dy -10, len about 14.14 and normal (0.707, 0.707), so
// at width 4.5 the light edge sits about 0.8 pixels up and left of the centre.
void Blade(Image& img, float x0, float y0, float x1, float y1, float width, Color metal) {
    Line(img, x0, y0, x1, y1, width, metal);
    // The edge catches the light.
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len, ny = dx / len;
    Line(img, x0 - nx * width * 0.25f, y0 - ny * width * 0.25f, x1 - nx * width * 0.25f, y1 - ny * width * 0.25f, 1,
         Shade(metal, 1.35f));
}

// Draws the handle in trim at the lower left, then the crossguard in darkened main across it, then
// the blade and a triangular tip, which come last so they lie over the guard.
void Knife(Image& img, const ItemRow& r) {
    Line(img, 7, 26, 12, 21, 3.5f, r.trim);
    Line(img, 10, 18, 15, 23, 2.5f, Shade(r.main, 0.75f));
    Blade(img, 13, 20, 23, 10, 4.5f, r.main);
    FillPoly(img, {{21, 9}, {27, 5}, {24, 12}}, r.main);
}

// width is the blade thickness from DrawItem: 4 for sword, 6.5 for heavy_sword. The tip triangle
// widens with it; at width 4 its corners are (23, 6.33), (29, 3) and (25.67, 9). A nonzero size
// (row 527) paints the pommel and guard in trim instead of darkened main and adds a red stone at
// the guard.
void Sword(Image& img, const ItemRow& r, float width) {
    FillCircle(img, 5, 27, 2.2f, r.size ? r.trim : Shade(r.main, 0.8f));
    Line(img, 6, 26, 10, 22, 3, r.trim);
    Line(img, 6, 18, 14, 26, 2.5f, r.size ? r.trim : Shade(r.main, 0.75f));
    Blade(img, 11, 21, 25, 7, width, r.main);
    FillPoly(img, {{23, 5 + width / 3}, {29, 3}, {27 - width / 3, 9}}, r.main);
    if (r.size) FillCircle(img, 10, 22, 1.6f, Rgb(255, 60, 80));
}

// The head is built in a local frame. at(along, across) starts from the head centre (20.5, 9.5),
// steps along the handle and across it, and scales both by s, which is 1.2 for large rows. For
// example, at(3, -2) with s 1 is (20.5 + 1.59 - 1.7, 9.5 - 2.55 - 1.06) = (20.39, 5.89).
void AxePick(Image& img, const ItemRow& r) {
    const float s = r.size ? 1.2f : 1.0f;
    // When trim equals main, as in the all-bone row 679, the handle is darkened so it still stands
    // apart from the head.
    Line(img, 8, 29, 21, 8, 3, r.trim == r.main ? Shade(r.main, 0.85f) : r.trim);
    const float dx = 0.53f, dy = -0.85f;  // along the handle
    // (0.53, -0.85) is close to the direction of the handle from (8, 29) to (21, 8), and (0.85,
    // 0.53) is perpendicular to it, so the blade and pick sit square across the handle.
    const float px = 0.85f, py = 0.53f;   // across it
    const float hx = 20.5f, hy = 9.5f;
    auto at = [&](float along, float across) { return Pt{hx + dx * along * s + px * across * s, hy + dy * along * s + py * across * s}; };
    // A socket square over the handle end comes first. The axe blade goes on the positive across
    // side and the pick spike on the negative side.
    FillPoly(img, {at(3, -2), at(3, 2), at(-3, 2), at(-3, -2)}, Shade(r.main, 0.9f));
    FillPoly(img, {at(2.5f, 1.5f), at(7.5f, 8), at(6, 10), at(-6, 10), at(-7.5f, 8), at(-2.5f, 1.5f)}, r.main);  // axe blade
    Line(img, at(7, 9.5f).x, at(7, 9.5f).y, at(-7, 9.5f).x, at(-7, 9.5f).y, 1.2f, Shade(r.main, 1.35f));      // its edge
    FillPoly(img, {at(2, -1.5f), at(-1.5f, -11), at(-2, -1.5f)}, r.main);                                      // pick
}

void RoundShield(Image& img, const ItemRow& r) {
    FillCircle(img, 16, 16, 12.5f, r.trim);
    FillCircle(img, 16, 16, 10.5f, r.main);
    // Only the wooden rows (559, 560, 561) get planks, at x 10, 14, 18 and 22. They are drawn
    // between the face and the boss, so the boss covers them at the centre.
    if (r.main == k_wood)
        for (int x = 10; x < 24; x += 4) FillRect(img, x, 6, 1, 21, Shade(r.main, 0.78f));
    FillCircle(img, 16, 16, 3.2f, r.trim);
    FillCircle(img, 15, 15, 1.2f, Shade(r.trim, 1.4f));
}

void KiteShield(Image& img, const ItemRow& r) {
    // An outer pentagon in trim, an inset face in main about 2.5 pixels inside it, then a vertical
    // and a horizontal trim bar forming a cross.
    FillPoly(img, {{4, 3}, {28, 3}, {28, 15}, {16, 30}, {4, 15}}, r.trim);
    FillPoly(img, {{6.5f, 5.5f}, {25.5f, 5.5f}, {25.5f, 14.5f}, {16, 26.5f}, {6.5f, 14.5f}}, r.main);
    FillRect(img, 15, 7, 3, 16, r.trim);
    FillRect(img, 9, 11, 14, 3, r.trim);
}

void PlatedShield(Image& img, const ItemRow& r) {
    // The rim is always darkened wood and the planks are drawn for any main, whatever the trim;
    // the trim colour goes only to the central plate, and a darker shade of it to the four corner
    // rivets.
    FillCircle(img, 16, 16, 12.5f, Shade(k_wood, 0.7f));
    FillCircle(img, 16, 16, 10.5f, r.main);
    for (int x = 10; x < 24; x += 4) FillRect(img, x, 6, 1, 21, Shade(r.main, 0.78f));
    FillRect(img, 10, 10, 12, 12, r.trim);
    for (const Pt& p : {Pt{11, 11}, Pt{20, 11}, Pt{11, 20}, Pt{20, 20}}) img.Set(static_cast<int>(p.x), static_cast<int>(p.y), Shade(r.trim, 0.6f));
}

void Helmet(Image& img, const ItemRow& r) {
    // The full ellipse reaches row 28. The loop below erases every row from 16 down, leaving the
    // upper dome, and then the cheek guards are drawn back. The erasing must come before anything
    // meant to show below the brow.
    FillEllipse(img, 16, 16, 10, 12, r.main);
    // The dome is cut at the brow, and guards come down over the cheeks.
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 32; ++x) img.Set(x, y, k_clear);
    FillRect(img, 6, 16, 5, 10, r.main);
    FillRect(img, 21, 16, 5, 10, r.main);
    FillRect(img, 5, 14, 22, 3, r.trim);  // brow band
    FillRect(img, 15, 17, 2, 6, r.trim);  // nose guard
    FillRect(img, 15, 5, 2, 9, Shade(r.main, 1.15f));
    if (r.size) {  // the lucky helmet's clover
        for (const Pt& p : {Pt{16, 7}, Pt{13, 10}, Pt{19, 10}, Pt{16, 13}}) FillCircle(img, p.x, p.y, 2.2f, r.trim);
        // The brow band is repainted in darkened gold over the trim-coloured one, because in the
        // only large helmet row (540) the trim is the clover's green.
        FillRect(img, 5, 14, 22, 3, Shade(k_gold, 0.8f));
    }
}

void ClosedHelmet(Image& img, const ItemRow& r) {
    // Unlike Helmet, nothing is erased. The dome and a rectangle below it make a full face cover,
    // with a k_ink visor slit and breathing holes at x 12 and 19 on rows 20 and 23, then a trim
    // rim along the bottom.
    FillEllipse(img, 16, 14, 10, 10, r.main);
    FillRect(img, 6, 14, 20, 14, r.main);
    FillRect(img, 8, 15, 16, 2, k_ink);           // visor slit
    FillRect(img, 15, 4, 2, 10, r.trim);           // crest
    for (int y = 20; y < 26; y += 3) {
        img.Set(12, y, k_ink);
        img.Set(19, y, k_ink);
    }
    FillRect(img, 6, 26, 20, 2, r.trim);
}

void Cap(Image& img, const ItemRow& r) {
    // Uses the same cut as Helmet, one row lower. The ellipse is erased from row 17 down, then the
    // band and ear flaps are added.
    FillEllipse(img, 16, 17, 11, 10, r.main);
    for (int y = 17; y < 32; ++y)
        for (int x = 0; x < 32; ++x) img.Set(x, y, k_clear);
    FillRect(img, 5, 16, 22, 4, r.trim);
    FillRect(img, 5, 19, 4, 7, r.main);  // ear flaps
    FillRect(img, 23, 19, 4, 7, r.main);
    Speckle(img, 5, 6, 22, 20, 0.1f, r.main.r);
    // Only a trim exactly equal to k_iron triggers the reinforcement; in the table that is row
    // 649.
    if (r.trim == k_iron) {  // reinforced
        FillRect(img, 15, 7, 2, 9, r.trim);
        FillCircle(img, 16, 12, 2, r.trim);
    }
}

void HornedHelmet(Image& img, const ItemRow& r) {
    // The horns are drawn first, above row 16, so Helmet's erasing does not touch them and the
    // dome covers their roots. The row is copied with size forced to 0 so Helmet adds no clover.
    // Then two dark eye holes are cut into the dome.
    Polyline(img, {{8, 15}, {4, 10}, {4, 4}}, 3, r.main);
    Polyline(img, {{24, 15}, {28, 10}, {28, 4}}, 3, r.main);
    ItemRow dome = r;
    dome.size = 0;
    Helmet(img, dome);
    FillRect(img, 11, 11, 3, 3, Shade(r.main, 0.6f));
    FillRect(img, 18, 11, 3, 3, Shade(r.main, 0.6f));
}

void Armour(Image& img, const ItemRow& r) {
    FillPoly(img, {{5, 8}, {12, 4}, {16, 7}, {20, 4}, {27, 8}, {29, 16}, {24, 17}, {24, 28}, {8, 28}, {8, 17}, {3, 16}}, r.main);
    FillPoly(img, {{12, 4}, {16, 9}, {20, 4}, {18, 4}, {16, 6}, {14, 4}}, r.trim);  // collar
    FillRect(img, 8, 22, 16, 2, r.trim);                                             // belt
    // The detail branch is chosen by exact colour. A bone main gives rib bands (683). Copper or
    // iron in main or trim gives a centre plate and four rivets (521, 533, 534, 626, 627, 650).
    // Anything else gets stitches and speckles (550, 554, 634, 642, 658).
    const bool bone = r.main == k_bone;
    if (bone) {
        for (int y = 10; y < 21; y += 3) FillRect(img, 10, y, 12, 1, r.trim);
    } else if (r.trim == k_copper || r.trim == k_iron || r.main == k_copper || r.main == k_iron) {
        FillRect(img, 15, 9, 2, 13, r.trim);  // plates and rivets
        for (const Pt& p : {Pt{11, 12}, Pt{20, 12}, Pt{11, 18}, Pt{20, 18}}) FillCircle(img, p.x, p.y, 1.2f, Shade(r.trim, 1.25f));
    } else {
        for (int y = 10; y < 21; y += 3) img.Set(16, y, Shade(r.main, 0.7f));  // stitches
        Speckle(img, 3, 4, 26, 25, 0.08f, r.main.g);
    }
}

void Leggings(Image& img, const ItemRow& r) {
    // Two legs joined at the waist, with the crotch notch at (16, 13), and a waistband and cuffs
    // in trim.
    FillPoly(img, {{8, 4}, {24, 4}, {26, 28}, {19, 28}, {16, 13}, {13, 28}, {6, 28}}, r.main);
    FillRect(img, 8, 4, 16, 3, r.trim);
    FillRect(img, 6, 25, 7, 3, r.trim);
    FillRect(img, 19, 25, 7, 3, r.trim);
    // Knee plates need a trim exactly equal to the metal; in the table that holds for 535, 536 and
    // 651.
    if (r.trim == k_iron || r.trim == k_copper) {
        FillRect(img, 8, 14, 5, 3, r.trim);  // knee plates
        FillRect(img, 19, 14, 5, 3, r.trim);
    }
}

void Boots(Image& img, const ItemRow& r) {
    // The lambda draws one boot at offset (ox, oy): a shaft, a toe to the right, a darker sole on
    // rows oy+21 and oy+22, and a trim cuff. The back boot is drawn first and darker, and the
    // front boot, 5 pixels left and 3 down, overlaps it.
    auto boot = [&](float ox, float oy, Color c) {
        FillPoly(img, {{ox + 4, oy + 3}, {ox + 12, oy + 3}, {ox + 12, oy + 15}, {ox + 20, oy + 18}, {ox + 20, oy + 23}, {ox + 4, oy + 23}}, c);
        FillRect(img, static_cast<int>(ox) + 4, static_cast<int>(oy) + 21, 17, 2, Shade(c, 0.55f));
        FillRect(img, static_cast<int>(ox) + 4, static_cast<int>(oy) + 3, 8, 3, r.trim);
    };
    boot(6, 2, Shade(r.main, 0.8f));
    boot(1, 5, r.main);
}

// A diamond of radius rad around (cx, cy) with its upper quarter lighter. Rings and amulets call
// it with radii that depend on size.
void Gem(Image& img, float cx, float cy, float rad, Color c) {
    FillPoly(img, {{cx, cy - rad}, {cx + rad, cy}, {cx, cy + rad}, {cx - rad, cy}}, c);
    FillPoly(img, {{cx, cy - rad}, {cx + rad * 0.5f, cy - rad * 0.5f}, {cx, cy}, {cx - rad * 0.5f, cy - rad * 0.5f}}, Shade(c, 1.4f));
}

void RingShape(Image& img, const ItemRow& r) {
    // The band is centred at (16, 20), below the gem at (16, 10). Size 0 uses outer radius 8.5 and
    // a gem of radius 5; size 1 or 2 uses 9.5 and 6.5. The second call keeps the same outer radius
    // and paints a lighter band over the first.
    Ring(img, 16, 20, r.size ? 9.5f : 8.5f, r.size ? 5.5f : 6, r.trim);
    Ring(img, 16, 20, r.size ? 9.5f : 8.5f, r.size ? 8.5f : 7.8f, Shade(r.trim, 1.2f));
    Gem(img, 16, 10, r.size ? 6.5f : 5, r.main);
    // Size 2 (row 692) adds two small gems on the band's shoulders.
    if (r.size == 2) {
        Gem(img, 8, 14, 3, r.main);
        Gem(img, 24, 14, 3, r.main);
    }
}

void AmuletShape(Image& img, const ItemRow& r) {
    // The chain is a V from the top corners down to (16, 16), then a trim disc and the gem at (16,
    // 22), both larger when size is nonzero.
    Polyline(img, {{6, 3}, {9, 11}, {16, 16}, {23, 11}, {26, 3}}, 1.5f, r.trim);
    FillCircle(img, 16, 22, r.size ? 7.5f : 6, r.trim);
    Gem(img, 16, 22, r.size ? 5.5f : 4.5f, r.main);
    // Size 2 (row 690) adds eight short rays at 45-degree steps from radius 8 to 10; for k 0 the
    // ray runs from (24, 22) to (26, 22).
    if (r.size == 2)
        for (int k = 0; k < 8; ++k) {
            const float a = k * k_pi / 4;
            Line(img, 16 + std::cos(a) * 8, 22 + std::sin(a) * 8, 16 + std::cos(a) * 10, 22 + std::sin(a) * 10, 1, r.trim);
        }
}

void Liquid(Image& img, int from_y, Color c) {
    // Tints the glass below a level with the liquid.
    for (int y = from_y; y < k_icon; ++y)
        for (int x = 0; x < k_icon; ++x) {
            const Color p = img.Get(x, y);
            // The match uses exact values, the same numbers as k_glass declared just below, so
            // changing k_glass alone leaves potions, jars and smoothies without liquid. Only glass
            // already drawn when Liquid runs is tinted, so callers draw the vessel first and the
            // cork, highlight or lid afterwards.
            if (p.a && p.r == 200 && p.g == 226 && p.b == 236) img.Set(x, y, c);
        }
}

constexpr Color k_glass = Rgb(200, 226, 236);

void PotionSmall(Image& img, const ItemRow& r) {
    // Bulb and neck in glass. The liquid starts at row 16, or at row 13 for large rows (562, 596),
    // which also fills the top of the bulb that spans rows 11 to 29. The cork and the translucent
    // highlight come after Liquid so they are not recoloured.
    FillCircle(img, 16, 20, 9, k_glass);
    FillRect(img, 13, 7, 6, 6, k_glass);
    Liquid(img, r.size ? 13 : 16, r.main);
    FillRect(img, 12, 3, 8, 5, Rgb(150, 100, 60));
    FillEllipse(img, 12.5f, 17, 2, 3, Rgb(255, 255, 255, 200));
}

void PotionLarge(Image& img, const ItemRow& r) {
    // A square bottle with shoulder and neck and liquid from row 13. The label band is drawn after
    // Liquid in darkened main, so it crosses the liquid instead of being tinted.
    FillRect(img, 8, 11, 16, 18, k_glass);
    FillRect(img, 9, 10, 14, 1, k_glass);
    FillRect(img, 13, 5, 6, 6, k_glass);
    Liquid(img, 13, r.main);
    FillRect(img, 12, 1, 8, 5, Rgb(150, 100, 60));
    FillRect(img, 10, 14, 2, 10, Rgb(255, 255, 255, 200));
    FillRect(img, 11, 19, 10, 5, Shade(r.main, 0.7f));  // label band
}

void Omelette(Image& img, const ItemRow& r) {
    // Draws the pan, a handle stroke heading toward x -4, the egg white and two yolks in main;
    // size 1 (542) adds three trim bits.
    FillEllipse(img, 16, 19, 14, 8, Rgb(90, 90, 100));  // pan
    Line(img, 2, 19, -4, 23, 3, k_leather);
    FillEllipse(img, 16, 18, 11, 6, Rgb(250, 248, 236));
    FillCircle(img, 12, 17, 3, r.main);
    FillCircle(img, 20, 18, 3, r.main);
    if (r.size) {
        FillRect(img, 15, 20, 4, 3, r.trim);
        FillRect(img, 8, 19, 3, 2, r.trim);
        FillRect(img, 22, 15, 3, 2, r.trim);
    }
}

void MeatSlices(Image& img, const ItemRow& r) {
    // Three overlapping slices, each 7 pixels right and 3 down from the last; for k 2 the ellipse
    // is centred at (23, 22). Later slices cover earlier ones, and each gets a diagonal streak in
    // trim.
    for (int k = 0; k < 3; ++k) {
        const float x = 9 + k * 7.0f, y = 12 + k * 3.0f;
        FillEllipse(img, x, y + 4, 6, 7, r.main);
        Line(img, x - 3, y + 1, x + 3, y + 7, 1.2f, r.trim);
    }
}

void RawMeat(Image& img, const ItemRow& r) {
    // A meat ellipse with a lighter patch and a pale marbling stroke, then a trim bone sticking
    // out to the upper right.
    FillEllipse(img, 14, 18, 11, 9, r.main);
    FillEllipse(img, 12, 17, 6, 4, Shade(r.main, 1.2f));
    Polyline(img, {{9, 12}, {14, 16}, {19, 14}}, 1.2f, Rgb(250, 220, 210));
    Line(img, 23, 13, 29, 6, 3, r.trim);
    FillCircle(img, 29, 5, 2.2f, r.trim);
}

void FriedMeat(Image& img, const ItemRow& r) {
    // The bone and its two-lobed knob are drawn first, then the meat over the bone's lower end.
    Line(img, 20, 12, 28, 4, 3, r.trim);
    FillCircle(img, 28, 3, 2, r.trim);
    FillCircle(img, 30, 5, 2, r.trim);
    FillEllipse(img, 13, 19, 10, 8, r.main);
    FillEllipse(img, 10, 16, 4, 3, Shade(r.main, 1.3f));
}

void Berry(Image& img, const ItemRow& r) {
    // Leaf and stem, then six berries; each gets one pale pixel one left and two up from its
    // centre as a glint.
    FillPoly(img, {{16, 7}, {24, 3}, {22, 9}}, r.trim);
    Line(img, 16, 7, 16, 12, 1.2f, Rgb(90, 60, 30));
    for (const Pt& p : {Pt{11, 16}, Pt{18, 15}, Pt{14, 22}, Pt{21, 21}, Pt{8, 22}, Pt{17, 27}}) {
        FillCircle(img, p.x, p.y, 4, r.main);
        img.Set(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 2, Rgb(255, 200, 220));
    }
}

void Bananas(Image& img, const ItemRow& r) {
    // Three curved strokes, each 4 pixels lower and darker than the last (factors 1.0, 0.92,
    // 0.84), then the stem block in trim at the top left.
    for (int k = 0; k < 3; ++k) {
        const float o = k * 4.0f;
        Polyline(img, {{7, 8 + o}, {9, 18 + o}, {16, 23 + o * 0.6f}, {26, 21 + o * 0.3f}}, 4, Shade(r.main, 1.0f - k * 0.08f));
    }
    FillRect(img, 5, 5, 4, 5, r.trim);
}

void Vegetables(Image& img, const ItemRow& r) {
    // A board, three round pieces in main with lighter centres, and two trim rounds with pale
    // green insides.
    FillEllipse(img, 16, 23, 14, 5, Rgb(170, 120, 70));  // board
    for (const Pt& p : {Pt{9, 17}, Pt{16, 15}, Pt{13, 21}}) {
        FillCircle(img, p.x, p.y, 4, r.main);
        FillCircle(img, p.x, p.y, 1.5f, Shade(r.main, 1.3f));
    }
    for (const Pt& p : {Pt{22, 16}, Pt{21, 22}}) {
        FillCircle(img, p.x, p.y, 4, r.trim);
        FillCircle(img, p.x, p.y, 2.5f, Rgb(200, 240, 170));
    }
}

void Smoothie(Image& img, const ItemRow& r) {
    // A tapered glass with liquid from row 11. The trim straw and the yellow slice at the rim come
    // after Liquid.
    FillPoly(img, {{8, 8}, {24, 8}, {21, 29}, {11, 29}}, k_glass);
    Liquid(img, 11, r.main);
    Line(img, 19, 14, 25, 1, 1.5f, r.trim);
    FillCircle(img, 10, 9, 3, Rgb(250, 220, 70));
}

void Kebab(Image& img, const ItemRow& r) {
    // The skewer follows y = 32 - x. The pieces sit at t = 7, 12, 17, 22 as 6-pixel squares with
    // top-left corner (t - 2, 29 - t), that is (5, 22), (10, 17), (15, 12) and (20, 7),
    // alternating main and trim.
    Line(img, 3, 29, 29, 3, 1.5f, Rgb(200, 190, 170));
    for (int k = 0; k < 4; ++k) {
        const float t = 7 + k * 5.0f;
        FillRect(img, static_cast<int>(t) - 2, static_cast<int>(32 - t) - 3, 6, 6, (k % 2) ? r.trim : r.main);
    }
}

void Jar(Image& img, const ItemRow& r) {
    // Glass body, liquid from row 12, a red lid and a trim label. Size 1 (646) gets two gold dots
    // on the lower body; otherwise one main-coloured dot sits on the label.
    FillRect(img, 8, 10, 16, 19, k_glass);
    Liquid(img, 12, r.main);
    FillRect(img, 7, 5, 18, 5, Rgb(200, 60, 50));
    FillRect(img, 10, 16, 12, 7, r.trim);
    if (r.size)
        for (const Pt& p : {Pt{11, 26}, Pt{20, 25}}) FillCircle(img, p.x, p.y, 2, Rgb(250, 200, 80));
    else FillCircle(img, 16, 19, 2, r.main);
}

void Soup(Image& img, const ItemRow& r) {
    // The first ellipse gives the rim and the trim trapezoid the bowl. A smaller main ellipse then
    // restores the soup surface over the bowl's top edge, and three translucent wisps rise above
    // it.
    FillEllipse(img, 16, 19, 13, 5, r.main);
    FillPoly(img, {{3, 19}, {29, 19}, {24, 29}, {8, 29}}, r.trim);
    FillEllipse(img, 16, 19, 11, 3.5f, r.main);
    FillCircle(img, 12, 19, 1.5f, Rgb(90, 180, 70));
    FillCircle(img, 19, 19, 1.5f, Rgb(150, 80, 40));
    for (int k = 0; k < 3; ++k) Polyline(img, {{10.0f + k * 6, 13}, {12.0f + k * 6, 9}, {10.0f + k * 6, 5}}, 1, Rgb(230, 230, 240, 170));
}

void Canned(Image& img, const ItemRow& r) {
    // A can body in main with a lighter lid ellipse, a trim label band and a cream dot on the
    // label.
    FillRect(img, 8, 8, 16, 20, r.main);
    FillEllipse(img, 16, 8, 8, 2.5f, Shade(r.main, 1.2f));
    FillRect(img, 8, 13, 16, 9, r.trim);
    FillCircle(img, 16, 17, 2.5f, Rgb(250, 240, 220));
}

void Sausage(Image& img, const ItemRow& r) {
    // A thick arc in main, three trim pixels as specks, and a short string at the lower end.
    Polyline(img, {{5, 22}, {10, 12}, {18, 8}, {26, 12}}, 6, r.main);
    for (const Pt& p : {Pt{9, 15}, Pt{14, 11}, Pt{20, 10}}) img.Set(static_cast<int>(p.x), static_cast<int>(p.y), r.trim);
    Line(img, 4, 25, 3, 28, 1, Rgb(200, 190, 170));
}

void Nuggets(Image& img, const ItemRow& r) {
    // Four speckled ellipses in main, each speckled over its own 10 by 8 box, then a trim blob
    // with a drip at the top centre.
    for (const Pt& p : {Pt{10, 20}, Pt{19, 22}, Pt{15, 14}, Pt{23, 15}}) {
        FillEllipse(img, p.x, p.y, 5, 4, r.main);
        Speckle(img, static_cast<int>(p.x) - 5, static_cast<int>(p.y) - 4, 10, 8, 0.12f, static_cast<uint32_t>(p.x));
    }
    FillEllipse(img, 16, 11, 4, 2, r.trim);
    FillRect(img, 15, 11, 2, 5, r.trim);
}

void Log(Image& img, const ItemRow& r) {
    // A bark block with darker grooves at x 7, 11, 15, 19 and 23, an end face in trim at x 25, and
    // a darker ring on that face.
    FillRect(img, 5, 11, 20, 12, r.main);
    for (int x = 7; x < 24; x += 4) FillRect(img, x, 12, 1, 10, Shade(r.main, 0.75f));
    FillEllipse(img, 25, 17, 4, 6, r.trim);
    Ring(img, 25, 17, 2.5f, 1.5f, Shade(r.trim, 0.7f));
}

void RopeShape(Image& img, const ItemRow& r) {
    // A wide coil, then thin darker rings at radius 5, 7 and 9 marking the turns, and a loose end
    // to the lower right.
    Ring(img, 16, 16, 11, 4, r.main);
    for (float rad = 5; rad < 11; rad += 2) Ring(img, 16, 16, rad + 0.5f, rad, Shade(r.main, 0.72f));
    Line(img, 25, 20, 29, 28, 2.5f, r.main);
}

void Resin(Image& img, const ItemRow& r) {
    // A drop: a circle plus a triangle up to a point at (16, 3), with a light highlight on the
    // left.
    FillCircle(img, 16, 20, 8, r.main);
    FillPoly(img, {{9, 17}, {16, 3}, {23, 17}}, r.main);
    FillEllipse(img, 13, 18, 2, 3.5f, Shade(r.main, 1.5f));
}

void StoneShape(Image& img, const ItemRow& r) {
    // A rough polygon in main, speckles, and a darker crack stroke down the middle.
    FillPoly(img, {{5, 22}, {8, 11}, {16, 7}, {25, 10}, {28, 20}, {22, 27}, {9, 27}}, r.main);
    Speckle(img, 4, 6, 25, 22, 0.08f, 71);
    Polyline(img, {{15, 10}, {17, 16}, {14, 22}}, 1, Shade(r.main, 0.6f));
}

void Nugget(Image& img, const ItemRow& r) {
    // A lumpy polygon with two bright spots and speckles.
    FillPoly(img, {{6, 19}, {9, 11}, {15, 9}, {19, 12}, {25, 11}, {27, 19}, {21, 25}, {11, 25}}, r.main);
    FillCircle(img, 12, 14, 2, Shade(r.main, 1.5f));
    FillCircle(img, 21, 16, 1.5f, Shade(r.main, 1.5f));
    Speckle(img, 5, 8, 23, 18, 0.15f, r.main.r);
}

void Cone(Image& img, const ItemRow& r) {
    // Scale marks go on rows 8, 12, 16, 20 and 24. The start column alternates with (y / 4) % 2 *
    // 2, so row 8 starts at x 10 and row 12 at x 12, which staggers the scales. A stem stroke sits
    // on top.
    FillEllipse(img, 16, 17, 8, 12, r.main);
    for (int y = 8; y < 28; y += 4)
        for (int x = 10 + (y / 4) % 2 * 2; x < 23; x += 4) FillPoly(img, {{x - 2.0f, y + 0.0f}, {x + 0.0f, y + 3.0f}, {x + 2.0f, y + 0.0f}}, Shade(r.main, 0.7f));
    Line(img, 16, 4, 16, 1, 1.5f, Rgb(90, 60, 30));
}

void Hive(Image& img, const ItemRow& r) {
    // Four tiers, each wider and darker than the one above: half-widths 5, 7.5, 10 and 12.5 at
    // rows 9, 14, 19 and 24, with shade falling from 1.0 to 0.79. Each tier covers the lower edge
    // of the one above. Then an entrance, a trim honey drop and two small bees.
    for (int k = 0; k < 4; ++k) FillEllipse(img, 16, 9 + k * 5.0f, 5.0f + k * 2.5f, 3.5f, Shade(r.main, 1.0f - k * 0.07f));
    FillEllipse(img, 16, 25, 3, 2.5f, Rgb(60, 40, 20));
    FillPoly(img, {{20, 27}, {24, 27}, {22, 31}}, r.trim);  // a drop of honey
    for (const Pt& p : {Pt{5, 7}, Pt{27, 12}}) {
        FillEllipse(img, p.x, p.y, 2, 1.5f, Rgb(250, 210, 40));
        img.Set(static_cast<int>(p.x), static_cast<int>(p.y), k_ink);
    }
}

// A trapezoid from row oy+4 to oy+12 with a lighter top strip. ingot_pair calls it at oy 16 and
// then at oy 5, so the bars fill rows 20 to 28 and 9 to 17 and do not touch.
void Ingot(Image& img, float ox, float oy, Color c) {
    FillPoly(img, {{ox + 2, oy + 12}, {ox + 7, oy + 4}, {ox + 25, oy + 4}, {ox + 28, oy + 12}}, c);
    FillPoly(img, {{ox + 7, oy + 4}, {ox + 25, oy + 4}, {ox + 23, oy + 7}, {ox + 9, oy + 7}}, Shade(c, 1.3f));
}

void Fabric(Image& img, const ItemRow& r) {
    // Three stacked layers, lighter toward the back, a trim stripe across the front layer, and
    // speckles.
    FillRect(img, 4, 14, 24, 13, r.main);
    FillRect(img, 6, 8, 22, 7, Shade(r.main, 1.1f));
    FillRect(img, 8, 4, 20, 5, Shade(r.main, 1.2f));
    FillRect(img, 4, 20, 24, 2, r.trim);
    Speckle(img, 4, 4, 24, 23, 0.07f, r.main.b);
}

void Sphere(Image& img, const ItemRow& r) {
    // A ball in main, a darker patch toward the lower right, and a translucent white highlight at
    // the upper left.
    FillCircle(img, 16, 16, 11, r.main);
    FillCircle(img, 18, 18, 7, Shade(r.main, 0.85f));
    FillEllipse(img, 12, 11, 3.5f, 2.5f, Rgb(255, 255, 255, 220));
}

void Heart(Image& img, const ItemRow& r) {
    // s scales the heart: 0.9 for plain rows and 1.15 for large ones. At 0.9 the lobes sit at x
    // 11.05 and 20.95 with radius 5.4 and the point at row 25.7. At 1.15 they move to 9.675 and
    // 22.325 with radius 6.9 and the point at 28.95, and a translucent trim ring is added.
    const float s = r.size ? 1.15f : 0.9f;
    FillCircle(img, 16 - 5.5f * s, 12, 6 * s, r.main);
    FillCircle(img, 16 + 5.5f * s, 12, 6 * s, r.main);
    FillPoly(img, {{16 - 11.3f * s, 13.5f}, {16 + 11.3f * s, 13.5f}, {16, 14 + 13 * s}}, r.main);
    FillEllipse(img, 16 - 6 * s, 10, 2, 2.5f, Rgb(255, 255, 255, 210));
    if (r.size) Ring(img, 16, 15, 15, 14, WithAlpha(r.trim, 200));
}

void PlateShape(Image& img, const ItemRow& r) {
    // A slab seen at an angle: the top in main, the front at 0.7, the right side at 0.55, and four
    // darker rivet pixels on top.
    FillPoly(img, {{3, 20}, {12, 9}, {29, 9}, {20, 20}}, r.main);
    FillPoly(img, {{3, 20}, {20, 20}, {20, 23}, {3, 23}}, Shade(r.main, 0.7f));
    FillPoly(img, {{20, 20}, {29, 9}, {29, 12}, {20, 23}}, Shade(r.main, 0.55f));
    for (const Pt& p : {Pt{11, 12}, Pt{24, 11}, Pt{8, 18}, Pt{19, 18}}) img.Set(static_cast<int>(p.x), static_cast<int>(p.y), Shade(r.main, 0.5f));
}

void BlockShape(Image& img, const ItemRow& r) {
    // A cube seen at an angle: a lighter top, a front in main and a side at 0.65.
    FillPoly(img, {{5, 11}, {14, 5}, {27, 5}, {18, 11}}, Shade(r.main, 1.3f));
    FillRect(img, 5, 11, 13, 16, r.main);
    FillPoly(img, {{18, 11}, {27, 5}, {27, 21}, {18, 27}}, Shade(r.main, 0.65f));
}

void CoinShape(Image& img, float cx, float cy, float rad, Color c) {
    // A darker disc, then the face 1.5 pixels smaller and shifted half a pixel up and left so a
    // darker rim shows at the lower right. Then an inner ring at 0.6 of the radius and a lighter 2
    // by 4 mark in the middle. For the coin shape, rad 11 gives face radius 9.5 and a ring from
    // 6.6 in to 5.4; Pouch uses rad 5.
    FillCircle(img, cx, cy, rad, Shade(c, 0.8f));
    FillCircle(img, cx - 0.5f, cy - 0.5f, rad - 1.5f, c);
    Ring(img, cx - 0.5f, cy - 0.5f, rad * 0.6f, rad * 0.6f - 1.2f, Shade(c, 0.7f));
    FillRect(img, static_cast<int>(cx) - 1, static_cast<int>(cy) - 2, 2, 4, Shade(c, 1.3f));
}

void Skin(Image& img, const ItemRow& r) {
    // A pelt outline in main with a trim belly patch and speckles.
    FillPoly(img, {{8, 4}, {24, 4}, {22, 9}, {28, 12}, {25, 17}, {27, 27}, {20, 24}, {16, 29}, {12, 24}, {5, 27}, {7, 17}, {4, 12}, {10, 9}},
             r.main);
    FillEllipse(img, 16, 16, 6, 8, r.trim);
    Speckle(img, 3, 3, 26, 27, 0.12f, r.main.r + 1);
    // Scale dots appear only when main is exactly k_snake (row 653). Odd rows start at x 13 and
    // even rows at x 11, every 4 pixels, on rows 9, 12, 15, 18 and 21.
    if (r.main == k_snake)
        for (int y = 9; y < 24; y += 3)
            for (int x = 11 + (y % 2) * 2; x < 22; x += 4) img.Set(x, y, Shade(r.main, 0.6f));
}

void Eggs(Image& img, const ItemRow& r) {
    // The web has rings at radius 4, 8.5 and 13 (the loop stops once rad passes 13) and eight
    // spokes 14 long, all in translucent trim. Five eggs follow, each with a white glint pixel.
    for (float rad = 4; rad <= 13; rad += 4.5f) Ring(img, 16, 17, rad + 0.5f, rad, WithAlpha(r.trim, 150));
    for (int k = 0; k < 8; ++k) {
        const float a = k * k_pi / 4;
        Line(img, 16, 17, 16 + std::cos(a) * 14, 17 + std::sin(a) * 14, 1, WithAlpha(r.trim, 150));
    }
    for (const Pt& p : {Pt{12, 15}, Pt{19, 14}, Pt{15, 20}, Pt{21, 20}, Pt{10, 21}}) {
        FillEllipse(img, p.x, p.y, 3.5f, 4, r.main);
        img.Set(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 2, Rgb(255, 255, 255));
    }
}

void Fang(Image& img, const ItemRow& r) {
    // A tooth hanging from a cord on row 5; size 1 (667) adds a second, smaller fang to its right.
    FillPoly(img, {{9, 5}, {21, 5}, {19, 13}, {15, 22}, {12, 29}, {12, 18}}, r.main);
    FillRect(img, 9, 4, 13, 4, Shade(r.main, 0.85f));
    Line(img, 5, 5, 26, 5, 1.5f, r.trim);  // on a string
    if (r.size) FillPoly(img, {{21, 8}, {27, 8}, {24, 20}}, r.main);
}

void Bones(Image& img, const ItemRow& r) {
    // Two crossed bones. For s -1 the shaft runs from (6, 6) to (26, 26); for s 1 it runs from
    // (26, 6) to (6, 26). The knob offsets flip with s so each end gets two circles on opposite
    // sides of the shaft; for s -1 the top knobs are at (4.5, 5) and (7.5, 7.5).
    for (int s : {-1, 1}) {
        const float x0 = s < 0 ? 6.0f : 26.0f, x1 = s < 0 ? 26.0f : 6.0f;
        Line(img, x0, 6, x1, 26, 3.5f, r.main);
        FillCircle(img, x0 - 1.5f * -s, 5, 2.5f, r.main);
        FillCircle(img, x0 + 1.5f * -s, 7.5f, 2.5f, r.main);
        FillCircle(img, x1 + 1.5f * -s, 27, 2.5f, r.main);
        FillCircle(img, x1 - 1.5f * -s, 24.5f, 2.5f, r.main);
    }
}

void SkullShape(Image& img, const ItemRow& r) {
    // A round cranium and jaw block in main, eye sockets, a nose and tooth gaps in k_ink.
    FillCircle(img, 16, 13, 10, r.main);
    FillRect(img, 10, 19, 12, 8, r.main);
    FillCircle(img, 12, 14, 3, k_ink);
    FillCircle(img, 20, 14, 3, k_ink);
    FillPoly(img, {{16, 17}, {14, 21}, {18, 21}}, k_ink);
    for (int x = 11; x < 22; x += 3) FillRect(img, x, 24, 1, 3, k_ink);
}

void Soul(Image& img, const ItemRow& r) {
    // A ghost body in main at alpha 210, a wavy bottom, k_ink eyes and mouth, and a translucent
    // trim gleam.
    FillCircle(img, 16, 13, 8, WithAlpha(r.main, 210));
    FillPoly(img, {{8, 14}, {24, 14}, {22, 22}, {19, 28}, {16, 24}, {12, 29}, {10, 22}}, WithAlpha(r.main, 210));
    FillCircle(img, 13, 12, 1.8f, k_ink);
    FillCircle(img, 19, 12, 1.8f, k_ink);
    FillEllipse(img, 16, 17, 1.8f, 2.5f, k_ink);
    FillCircle(img, 13, 9, 2, WithAlpha(r.trim, 160));
}

void Tape(Image& img, const ItemRow& r) {
    // A roll with a darker core, a thin trim stripe inside it, and a loose end at the lower right.
    Ring(img, 15, 15, 11, 5, r.main);
    Ring(img, 15, 15, 6, 5, Shade(r.main, 0.6f));
    Ring(img, 15, 15, 9, 8.3f, r.trim);
    FillRect(img, 20, 22, 10, 6, r.main);
}

void StarShape(Image& img, const ItemRow& r) {
    // A faint trim glow at alpha 60, a large star in main, and a smaller star in trim on top of
    // it.
    FillCircle(img, 16, 16, 13, WithAlpha(r.trim, 60));
    FillStar(img, 16, 16.5f, 13, 5.5f, r.main);
    FillStar(img, 16, 16.5f, 6, 2.5f, r.trim);
}

void Torch(Image& img, const ItemRow& r) {
    // A stick in main, a dark wrap, a translucent glow, and two flame layers with the lighter one
    // inside.
    Line(img, 9, 29, 18, 12, 3.5f, r.main);
    FillRect(img, 15, 11, 6, 4, Rgb(90, 60, 40));
    FillCircle(img, 19, 8, 8, Rgb(255, 200, 60, 60));
    FillPoly(img, {{14, 12}, {20, 0}, {24, 12}}, Rgb(240, 110, 30));
    FillPoly(img, {{16, 12}, {20, 4}, {22, 12}}, Rgb(255, 220, 80));
}

void Bandage(Image& img, const ItemRow& r) {
    // A roll in main with a darker inner ring and a loose end, and a trim cross drawn over it.
    FillEllipse(img, 16, 18, 11, 9, r.main);
    Ring(img, 16, 18, 6, 5, Shade(r.main, 0.8f));
    FillRect(img, 21, 22, 9, 5, r.main);
    FillRect(img, 14, 8, 4, 10, r.trim);
    FillRect(img, 11, 11, 10, 4, r.trim);
}

void Mushroom(Image& img, const ItemRow& r) {
    // The stem comes first, then the cap over it. The loop erases rows 14 to 23 outside columns 13
    // to 18, cutting off the cap's lower half while sparing the stem, which fills exactly those
    // columns. The gill band and trim spots follow.
    FillRect(img, 13, 16, 6, 12, Shade(r.main, 1.15f));
    FillEllipse(img, 16, 14, 13, 9, r.main);
    for (int y = 14; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            if (x < 13 || x > 18) img.Set(x, y, k_clear);
    FillRect(img, 3, 13, 26, 2, Shade(r.main, 0.8f));
    for (const Pt& p : {Pt{10, 9}, Pt{17, 7}, Pt{22, 11}}) FillCircle(img, p.x, p.y, 2, r.trim);
}

void Fruit(Image& img, const ItemRow& r) {
    // A round fruit with a stem and a trim leaf, speckles, and two translucent trim strokes as
    // segment lines.
    FillCircle(img, 16, 18, 10, r.main);
    Line(img, 16, 8, 18, 3, 1.5f, Rgb(100, 70, 40));
    FillEllipse(img, 21, 5, 4, 2, r.trim);
    Speckle(img, 6, 8, 21, 21, 0.1f, 64);
    Polyline(img, {{11, 14}, {14, 19}, {12, 24}}, 1, WithAlpha(r.trim, 220));
    Polyline(img, {{20, 13}, {19, 19}, {22, 24}}, 1, WithAlpha(r.trim, 220));
}

void LavaStone(Image& img, const ItemRow& r) {
    // A dark rock with glowing cracks in trim and one crack branch in bright yellow.
    FillPoly(img, {{5, 21}, {8, 10}, {16, 6}, {25, 9}, {28, 20}, {21, 27}, {10, 27}}, r.main);
    Polyline(img, {{8, 14}, {13, 17}, {16, 12}, {20, 18}, {25, 15}}, 2, r.trim);
    Polyline(img, {{13, 17}, {14, 24}}, 1.5f, Rgb(255, 210, 70));
    Polyline(img, {{20, 18}, {19, 25}}, 1.5f, r.trim);
}

void Pocket(Image& img, const ItemRow& r) {
    // A bag in main with a darker hem, a trim drawstring, and three trim stars of falling size.
    FillPoly(img, {{6, 12}, {26, 12}, {28, 27}, {4, 27}}, r.main);
    FillEllipse(img, 16, 27, 12, 3, r.main);
    FillRect(img, 6, 9, 20, 4, Shade(r.main, 0.8f));
    Line(img, 10, 11, 22, 11, 1, r.trim);
    FillStar(img, 16, 20, 5, 2, r.trim);
    FillStar(img, 24, 5, 3, 1.2f, r.trim);
    FillStar(img, 8, 4, 2, 0.9f, r.trim);
}

void Bundle(Image& img, const ItemRow& r) {
    // A rolled hide with a darker left end, a lighter right end with a curl ring, two trim straps
    // and speckles.
    FillRect(img, 4, 10, 24, 14, r.main);
    FillEllipse(img, 4, 17, 3, 7, Shade(r.main, 0.8f));
    FillEllipse(img, 28, 17, 3, 7, Shade(r.main, 1.1f));
    Ring(img, 28, 17, 2, 1, Shade(r.main, 0.7f));
    FillRect(img, 10, 9, 3, 16, r.trim);
    FillRect(img, 20, 9, 3, 16, r.trim);
    Speckle(img, 2, 9, 28, 16, 0.1f, r.main.r);
}

void ResinJar(Image& img, const ItemRow& r) {
    // A barrel in trim with staves every 4 pixels and two grey hoops, then the resin surface and a
    // drip in main on top.
    FillRect(img, 7, 9, 18, 20, r.trim);
    for (int x = 9; x < 25; x += 4) FillRect(img, x, 9, 1, 20, Shade(r.trim, 0.75f));
    FillRect(img, 6, 12, 20, 2, Rgb(90, 90, 100));
    FillRect(img, 6, 24, 20, 2, Rgb(90, 90, 100));
    FillEllipse(img, 16, 9, 9, 3, r.main);
    FillPoly(img, {{18, 10}, {22, 10}, {20, 16}}, r.main);
}

void Pouch(Image& img, const ItemRow& r) {
    // A round bag with a neck, a trim cord, and a coin in trim drawn with CoinShape at radius 5.
    FillCircle(img, 16, 20, 10, r.main);
    FillPoly(img, {{11, 11}, {21, 11}, {23, 5}, {9, 5}}, r.main);
    Line(img, 10, 11, 22, 11, 2, r.trim);
    CoinShape(img, 16, 21, 5, r.trim);
}

void Crate(Image& img, const ItemRow& r) {
    // A box with a 2-pixel darker frame, a diagonal brace, and trim nail pixels at the frame's
    // four inner corners. ItemPicture also uses this shape as the fallback for ids with no row.
    FillRect(img, 5, 6, 22, 22, r.main);
    FrameRect(img, 5, 6, 22, 22, Shade(r.main, 0.7f), 2);
    Line(img, 7, 8, 25, 26, 2, Shade(r.main, 0.7f));
    for (const Pt& p : {Pt{7, 8}, Pt{25, 8}, Pt{7, 26}, Pt{25, 26}}) img.Set(static_cast<int>(p.x), static_cast<int>(p.y), r.trim);
}

Image DrawItem(const ItemRow& r) {
    // Each call starts from a fresh 32 by 32 image, dispatches on the shape and then runs Finish.
    // Ingot, ingot_pair and coin call helpers with fixed positions instead of passing the row.
    // EquipSlot and the 543 slot recolour the returned image before blitting it.
    Image img(k_icon, k_icon);
    switch (r.shape) {
        case Shape::knife: Knife(img, r); break;
        case Shape::sword: Sword(img, r, 4); break;
        case Shape::heavy_sword: Sword(img, r, 6.5f); break;
        case Shape::axe_pick: AxePick(img, r); break;
        case Shape::shield: RoundShield(img, r); break;
        case Shape::kite_shield: KiteShield(img, r); break;
        case Shape::plated_shield: PlatedShield(img, r); break;
        case Shape::helmet: Helmet(img, r); break;
        case Shape::closed_helmet: ClosedHelmet(img, r); break;
        case Shape::cap: Cap(img, r); break;
        case Shape::horned_helmet: HornedHelmet(img, r); break;
        case Shape::armour: Armour(img, r); break;
        case Shape::leggings: Leggings(img, r); break;
        case Shape::boots: Boots(img, r); break;
        case Shape::ring: RingShape(img, r); break;
        case Shape::amulet: AmuletShape(img, r); break;
        case Shape::potion_small: PotionSmall(img, r); break;
        case Shape::potion_large: PotionLarge(img, r); break;
        case Shape::omelette: Omelette(img, r); break;
        case Shape::meat_slices: MeatSlices(img, r); break;
        case Shape::raw_meat: RawMeat(img, r); break;
        case Shape::fried_meat: FriedMeat(img, r); break;
        case Shape::berry: Berry(img, r); break;
        case Shape::bananas: Bananas(img, r); break;
        case Shape::vegetables: Vegetables(img, r); break;
        case Shape::smoothie: Smoothie(img, r); break;
        case Shape::kebab: Kebab(img, r); break;
        case Shape::jar: Jar(img, r); break;
        case Shape::soup: Soup(img, r); break;
        case Shape::canned: Canned(img, r); break;
        case Shape::sausage: Sausage(img, r); break;
        case Shape::nuggets: Nuggets(img, r); break;
        case Shape::log: Log(img, r); break;
        case Shape::rope: RopeShape(img, r); break;
        case Shape::resin: Resin(img, r); break;
        case Shape::stone: StoneShape(img, r); break;
        case Shape::nugget: Nugget(img, r); break;
        case Shape::cone: Cone(img, r); break;
        case Shape::hive: Hive(img, r); break;
        case Shape::ingot: Ingot(img, 1, 10, r.main); break;
        case Shape::ingot_pair:
            Ingot(img, 1, 16, r.main);
            Ingot(img, 1, 5, r.trim);
            break;
        case Shape::fabric: Fabric(img, r); break;
        case Shape::sphere: Sphere(img, r); break;
        case Shape::heart: Heart(img, r); break;
        case Shape::plate: PlateShape(img, r); break;
        case Shape::block: BlockShape(img, r); break;
        case Shape::coin: CoinShape(img, 16, 16, 11, r.main); break;
        case Shape::skin: Skin(img, r); break;
        case Shape::eggs: Eggs(img, r); break;
        case Shape::fang: Fang(img, r); break;
        case Shape::bones: Bones(img, r); break;
        case Shape::skull: SkullShape(img, r); break;
        case Shape::soul: Soul(img, r); break;
        case Shape::tape: Tape(img, r); break;
        case Shape::star: StarShape(img, r); break;
        case Shape::torch: Torch(img, r); break;
        case Shape::bandage: Bandage(img, r); break;
        case Shape::mushroom: Mushroom(img, r); break;
        case Shape::fruit: Fruit(img, r); break;
        case Shape::lava_stone: LavaStone(img, r); break;
        case Shape::pocket: Pocket(img, r); break;
        case Shape::bundle: Bundle(img, r); break;
        case Shape::resin_jar: ResinJar(img, r); break;
        case Shape::pouch: Pouch(img, r); break;
        case Shape::crate: Crate(img, r); break;
    }
    Finish(img);
    return img;
}

const std::map<int, ItemRow>& ItemTable() {
    // Built once, on the first call, from k_items as a function-local static, which C++
    // initialises a single time even across threads; every later call returns the same map.
    static const std::map<int, ItemRow> table = [] {
        std::map<int, ItemRow> t;
        for (const ItemRow& r : k_items) t.emplace(r.id, r);
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------- slots and panel pieces

// A recessed square: dark from the upper left, lit at the lower right.
Image SlotBase(Color face) {
    Image img(k_icon, k_icon);
    FillRect(img, 0, 0, k_icon, k_icon, Shade(face, 0.55f));
    FillRect(img, 1, 1, k_icon - 2, k_icon - 2, face);
    // The outer pixel ring keeps the 0.55 shade. Inside it, the top two rows and left two columns
    // are shadowed at 0.7, and row and column 30 are lit at 1.25, so row and column 31 stay dark.
    FillRect(img, 1, 1, k_icon - 2, 2, Shade(face, 0.7f));
    FillRect(img, 1, 1, 2, k_icon - 2, Shade(face, 0.7f));
    FillRect(img, 1, k_icon - 2, k_icon - 2, 1, Shade(face, 1.25f));
    FillRect(img, k_icon - 2, 1, 1, k_icon - 2, Shade(face, 1.25f));
    return img;
}

// An empty equipment place shows a faint outline of what belongs there.
Image EquipSlot(int item_for_silhouette) {
    // Draws the real item picture, Finish's outline included, then flattens every non-transparent
    // pixel to one opaque grey so only the silhouette shows. at() throws std::out_of_range for an
    // id with no row, so each id passed here must be in k_items; the ones PanelPiece uses are.
    Image img = SlotBase(Rgb(58, 52, 50));
    Image ghost = DrawItem(ItemTable().at(item_for_silhouette));
    for (Color& p : ghost.px)
        if (p.a) p = Rgb(88, 80, 76, 255);
    Blit(img, ghost, 0, 0);
    return img;
}

Image PanelPiece(int id) {
    // Handles 501 to 516 plus 524, 525, 526 and 543; any other id returns a default Image, which
    // ItemPicture detects by its width. Slots 501 to 508 show the silhouettes of items 600, 520,
    // 559, 584, 521, 590, 621 and 523.
    switch (id) {
        case 501: return EquipSlot(600);  // right hand
        case 502: return EquipSlot(520);  // head
        case 503: return EquipSlot(559);  // shield
        case 504: return EquipSlot(584);  // neck
        case 505: return EquipSlot(521);  // body
        case 506: return EquipSlot(590);  // ring
        case 507: return EquipSlot(621);  // feet
        case 508: return EquipSlot(523);  // legs
        case 509: {                       // artifact
            Image img = SlotBase(Rgb(62, 50, 70));
            FillStar(img, 16, 16.5f, 10, 4, Rgb(96, 80, 110));
            return img;
        }
        case 510: return SlotBase(Rgb(74, 62, 50));  // bag and quick slots
        case 511: {                                  // workbench
            Image img = SlotBase(Rgb(110, 78, 48));
            // Darker plank seams on rows 9, 17 and 25.
            for (int y = 9; y < 30; y += 8) FillRect(img, 3, y, 26, 1, Rgb(84, 58, 36));
            return img;
        }
        case 512: {  // the frame over the slot under the pointer
            Image img(k_icon, k_icon);
            FrameRect(img, 0, 0, k_icon, k_icon, Rgb(255, 226, 90), 2);
            FrameRect(img, 2, 2, k_icon - 4, k_icon - 4, Rgb(255, 226, 90, 90), 1);
            return img;
        }
        case 513: {  // craft: hammer over anvil
            // The tool is drawn on its own clear image and finished there, so the bevel and
            // outline apply only to the hammer and anvil and not to the button; Blit then lays it
            // over the button.
            Image img = Button(Rgb(150, 104, 56));
            Image tool(k_icon, k_icon);
            FillPoly(tool, {{7, 22}, {25, 22}, {22, 19}, {10, 19}}, Rgb(90, 94, 104));
            FillRect(tool, 12, 22, 8, 4, Rgb(80, 84, 94));
            FillRect(tool, 9, 25, 14, 2, Rgb(80, 84, 94));
            Line(tool, 10, 17, 20, 7, 2.5f, Rgb(120, 80, 44));
            FillPoly(tool, {{17, 4}, {24, 11}, {21, 14}, {14, 7}}, Rgb(170, 176, 190));
            Finish(tool);
            Blit(img, tool, 0, 0);
            return img;
        }
        case 514: {  // the pointer: its tip is the hot spot at the top-left corner
            Image img(k_icon, k_icon);
            FillPoly(img, {{1, 1}, {1, 17}, {5, 13}, {8, 20}, {11, 19}, {8, 12}, {13, 12}}, Rgb(250, 250, 250));
            Outline(img, k_ink);
            return img;
        }
        case 515: {  // under the item held on the pointer
            Image img(k_icon, k_icon);
            FillRect(img, 0, 0, k_icon, k_icon, Rgb(255, 230, 120, 70));
            FrameRect(img, 0, 0, k_icon, k_icon, Rgb(255, 230, 120, 220), 1);
            return img;
        }
        case 516: {  // use the consumable in the hand
            Image img = Button(Rgb(60, 150, 70));
            FillPoly(img, {{12, 9}, {23, 16}, {12, 23}}, Rgb(245, 250, 240));
            return img;
        }
        case 524: {  // unlock the movement keys: an open padlock
            Image img = Button(Rgb(90, 96, 120));
            Image lock(k_icon, k_icon);
            // The shackle ring is drawn, then the clear rectangle erases its lower half and both
            // legs. The 2 by 3 stub brings back only the right leg, so the shackle looks lifted
            // open. The body and keyhole follow, and Finish runs on this separate image before the
            // blit.
            Ring(lock, 12, 12, 6, 3.8f, Rgb(200, 204, 214));
            FillRect(lock, 4, 12, 17, 12, k_clear);
            FillRect(lock, 16, 12, 2, 3, Rgb(200, 204, 214));
            FillRect(lock, 9, 15, 15, 11, Rgb(240, 200, 60));
            FillRect(lock, 15, 18, 3, 5, k_ink);
            Finish(lock);
            Blit(img, lock, 0, 0);
            return img;
        }
        case 525: {  // a quick slot: a bag slot with a bolt, quick to reach
            Image img = SlotBase(Rgb(60, 70, 54));
            // A small lightning bolt in the slot's top-left corner.
            FillPoly(img, {{6, 3}, {3, 9}, {6, 9}, {4, 14}, {10, 7}, {7, 7}, {9, 3}}, Rgb(120, 140, 90));
            return img;
        }
        case 526: {  // swap the quick slot with the hand
            Image img = Button(Rgb(80, 110, 150));
            const Color arrow = Rgb(240, 244, 250);
            // Two arrows: the upper one points right and the lower one points left, each a bar
            // plus a triangular head.
            FillRect(img, 8, 11, 12, 3, arrow);
            FillPoly(img, {{20, 8}, {25, 12.5f}, {20, 17}}, arrow);
            FillRect(img, 12, 19, 12, 3, arrow);
            FillPoly(img, {{12, 16}, {7, 20.5f}, {12, 25}}, arrow);
            return img;
        }
        case 543: {  // the second bag page's slots; the same number is the fabric shoes
            Image img = SlotBase(Rgb(52, 60, 82));
            Image shoes = DrawItem(ItemRow{543, Shape::boots, k_fabric, Shade(k_fabric, 0.75f)});
            // Alpha is cut to three quarters with integer arithmetic, so 255 becomes 191. The row
            // is built here because k_items has no row 543.
            for (Color& p : shoes.px) p.a = static_cast<uint8_t>(p.a * 3 / 4);
            Blit(img, shoes, 0, 0);
            return img;
        }
        default: return Image();
    }
}

}  // namespace

Image ItemPicture(int id) {
    // Panel pieces take precedence over table rows, so an id that PanelPiece handles is never
    // drawn from k_items. Ids found in neither get the crate fallback; every id from 501 to 692 is
    // covered by one of the two, so MakeItemPictures never reaches it.
    Image piece = PanelPiece(id);
    if (piece.w) return piece;
    const auto& table = ItemTable();
    const auto it = table.find(id);
    if (it != table.end()) return DrawItem(it->second);
    return DrawItem(ItemRow{id, Shape::crate, k_wood, k_iron});
}

void MakeItemPictures() {
    // Saves one picture for each id from 501 to 692, named by the decimal id, so 517 is saved as
    // "517"; rows 830 to 835 lie outside this loop.
    for (int id = 501; id <= 692; ++id) SavePicture(ItemPicture(id), std::to_string(id));
}
