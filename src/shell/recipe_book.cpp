/*
 * Keeps each family of workbench recipes in its own constant table and copies the families into
 * fixed blocks of g_recipe_book when the game starts. Each of the 17 families owns 15 entries,
 * with family f starting at entry 15f - 14. A family with fewer rows leaves the rest of its block
 * as empty recipes. A compile-time check keeps every family inside its block, and each build also
 * clears entry 0, the almanac page.
 */
#include "shell/recipe_book.h"

#include <algorithm>
#include <span>

// Seventeen blocks of 15 reach at most entries 1 to 255, so the entries above that, up to
// k_recipe_book_last, are never written by BuildRecipeBook and stay empty recipes.
std::array<RecipeBookEntry, k_recipe_book_last + 1> g_recipe_book{};

namespace {

// Each row: ingredient1, ingredient2, ingredient3, result; the comment is the row's entry in the book.
// Words instead of products: 781 restores health, 783 satiates hunger, 788 strength, 790 agility,
// 818 sight, 796 action (enchantments), 823 item structure, 841 the coin collection.

// Family 1: metal ingots, plates and blocks, rope, fabric, spider fabric, resin, large slime hearts,
// the coin collection.
constexpr RecipeBookEntry k_materials[] = {
    {568, 538, 572, 576},  // 1
    {568, 538, 573, 577},  // 2
    {576, 576, 538, 608},  // 3
    {577, 577, 538, 609},  // 4
    {608, 608, 538, 610},  // 5
    {609, 609, 538, 611},  // 6
    {653, 653, 653, 569},  // 7
    {653, 653, 569, 578},  // 8
    {569, 569, 569, 578},  // 9
    {631, 631, 631, 668},  // 10
    {574, 574, 574, 570},  // 11
    {581, 581, 581, 605},  // 12
    {582, 582, 582, 606},  // 13
    {583, 583, 583, 607},  // 14
    {630, 637, 638, 841},  // 15
};

// Family 2: torches, insulation tapes, bundles.
constexpr RecipeBookEntry k_torches_tapes_bundles[] = {
    {568, 569, 570, 538},  // 16
    {568, 578, 570, 538},  // 17
    {677, 569, 570, 538},  // 18
    {677, 578, 570, 538},  // 19
    {653, 570, 570, 688},  // 20
    {578, 570, 570, 687},  // 21
    {668, 570, 570, 686},  // 22
    {570, 570, 570, 830},  // 23
    {578, 578, 578, 833},  // 24
    {639, 639, 639, 831},  // 25
    {640, 640, 640, 832},  // 26
    {668, 668, 668, 834},  // 27
};

// Family 3: what restores health, life potions, the healing bandage.
constexpr RecipeBookEntry k_healing[] = {
    {575,   0,   0, 781},  // 31
    {647,   0,   0, 781},  // 32
    {558, 558, 558, 647},  // 33
    {653, 647, 538, 675},  // 34
    {565, 613,   0, 528},  // 35
    {613, 613, 613, 528},  // 36
    {565, 613, 613, 544},  // 37
    {614, 614, 614, 617},  // 38
    {578, 575, 569, 629},  // 39
    {574, 574, 575, 528},  // 40
    {566, 575, 574, 528},  // 41
    {567, 575, 574, 544},  // 42
    {575, 575, 574, 544},  // 43
};

// Family 5: food.
constexpr RecipeBookEntry k_food[] = {
    {613,   0,   0, 783},  // 61
    {614,   0,   0, 783},  // 62
    {558,   0,   0, 783},  // 63
    {647, 538,   0, 615},  // 64
    {613, 614, 575, 616},  // 65
    {613, 574, 575, 616},  // 66
    {613, 614, 574, 616},  // 67
    {558, 614, 575, 616},  // 68
    {558, 574, 614, 616},  // 69
    {568, 558, 614, 618},  // 70
    {565, 615, 575, 676},  // 71
    {647, 647, 647, 674},  // 72
    {616, 647, 538, 648},  // 73
    {566, 613, 614, 645},  // 74
    {567, 613, 613, 646},  // 75
};

// Family 6: omelettes.
constexpr RecipeBookEntry k_omelettes[] = {
    {632, 538,   0, 541},  // 76
    {632, 558, 538, 542},  // 77
};

// Family 7: axe-pickaxes.
constexpr RecipeBookEntry k_axe_pickaxes[] = {
    {568, 571, 569, 517},  // 91
    {677, 571, 569, 679},  // 92
    {568, 576, 569, 601},  // 93
    {568, 577, 569, 603},  // 94
    {568, 608, 569, 602},  // 95
    {568, 609, 569, 604},  // 96
};

// Family 8: knives and swords.
constexpr RecipeBookEntry k_blades[] = {
    {568, 569, 571, 518},  // 106
    {677, 569, 571, 680},  // 107
    {568, 569, 576, 597},  // 108
    {568, 569, 608, 598},  // 109
    {568, 608, 610, 671},  // 110
    {568, 569, 577, 599},  // 111
    {568, 569, 609, 600},  // 112
    {568, 609, 611, 672},  // 113
};

// Family 9: shields.
constexpr RecipeBookEntry k_shields[] = {
    {568, 568, 569, 559},  // 121
    {559, 570, 576, 560},  // 122
    {559, 570, 608, 669},  // 123
    {559, 570, 577, 561},  // 124
    {559, 570, 609, 670},  // 125
    {677, 677, 569, 681},  // 126
    {610, 610, 569, 612},  // 127
    {611, 611, 569, 628},  // 128
};

// Family 10: helmets.
constexpr RecipeBookEntry k_helmets[] = {
    {569, 578,   0, 549},  // 136
    {569, 578, 631, 633},  // 137
    {578, 631, 668, 649},  // 138
    {569, 578, 639, 641},  // 139
    {569, 578, 640, 657},  // 140
    {678, 677, 569, 684},  // 141
    {559, 569, 569, 553},  // 142
    {553, 570, 576, 537},  // 143
    {553, 570, 577, 539},  // 144
    {610, 608, 608, 622},  // 145
    {611, 609, 609, 623},  // 146
};

// Family 11: body armour.
constexpr RecipeBookEntry k_body_armour[] = {
    {578, 578, 569, 550},  // 151
    {631, 631, 578, 634},  // 152
    {668, 668, 631, 650},  // 153
    {639, 639, 578, 642},  // 154
    {640, 640, 578, 658},  // 155
    {681, 681, 569, 683},  // 156
    {559, 559, 569, 554},  // 157
    {554, 570, 576, 533},  // 158
    {554, 570, 577, 534},  // 159
    {610, 610, 608, 626},  // 160
    {611, 611, 609, 627},  // 161
};

// Family 12: leggings.
constexpr RecipeBookEntry k_leggings[] = {
    {578, 569, 578, 551},  // 166
    {631, 578, 631, 635},  // 167
    {668, 631, 668, 651},  // 168
    {639, 578, 639, 643},  // 169
    {640, 578, 640, 659},  // 170
    {677, 578, 677, 685},  // 171
    {559, 578, 578, 555},  // 172
    {555, 570, 576, 535},  // 173
    {555, 570, 577, 536},  // 174
    {610, 608, 576, 624},  // 175
    {611, 609, 577, 625},  // 176
};

// Family 13: boots.
constexpr RecipeBookEntry k_boots[] = {
    {578, 569,   0, 543},  // 181
    {631, 578, 569, 636},  // 182
    {668, 631, 578, 652},  // 183
    {639, 578, 569, 644},  // 184
    {640, 578, 569, 660},  // 185
    {569, 569, 568, 556},  // 186
    {576, 576, 610, 620},  // 187
    {577, 577, 611, 621},  // 188
};

// Family 14: rings; 619 is a copper or iron ingot.
constexpr RecipeBookEntry k_rings[] = {
    {581, 619,   0, 590},  // 196
    {605, 619,   0, 654},  // 197
    {666, 619,   0, 691},  // 198
    {667, 619,   0, 692},  // 199
    {582, 619,   0, 591},  // 200
    {606, 619,   0, 655},  // 201
    {583, 619,   0, 592},  // 202
    {607, 619,   0, 656},  // 203
    {581, 582, 619, 593},  // 204
    {583, 581, 619, 594},  // 205
    {632, 570, 619, 595},  // 206
};

// Family 15: amulets.
constexpr RecipeBookEntry k_amulets[] = {
    {581, 569,   0, 584},  // 211
    {666, 569,   0, 689},  // 212
    {667, 569,   0, 690},  // 213
    {582, 569,   0, 585},  // 214
    {583, 569,   0, 586},  // 215
    {581, 582, 569, 587},  // 216
    {583, 581, 569, 588},  // 217
    {632, 570, 569, 589},  // 218
};

// Family 16: potions.
constexpr RecipeBookEntry k_potions[] = {
    {565, 574,   0, 564},  // 226
    {565, 574, 574, 580},  // 227
    {565, 575,   0, 530},  // 228
    {565, 575, 575, 546},  // 229
    {565, 566, 567, 563},  // 230
    {677, 677, 677, 563},  // 231
    {678, 678, 678, 579},  // 232
    {632, 632, 632, 579},  // 233
    {581, 582, 583, 579},  // 234
    {565, 565, 565, 547},  // 235
    {566, 566, 566, 562},  // 236
    {567, 567, 567, 596},  // 237
};

// Family 17: the star reagent, the soul of the deceased, enchantments and improvements; 812 is any piece
// of equipment, 824 any coin.
constexpr RecipeBookEntry k_reagents_and_enchantments[] = {
    {605, 606, 607, 661},  // 241
    {678, 824, 824, 682},  // 242
    {812, 661, 581, 788},  // 243
    {812, 661, 582, 790},  // 244
    {812, 661, 583, 818},  // 245
    {812, 661, 605, 788},  // 246
    {812, 661, 606, 790},  // 247
    {812, 661, 607, 818},  // 248
    {812, 661, 632, 796},  // 249
    {812, 661, 666, 788},  // 250
    {812, 661, 667, 788},  // 251
    {812, 688,   0, 823},  // 252
    {812, 687,   0, 823},  // 253
    {812, 686,   0, 823},  // 254
    {812, 682,   0, 823},  // 255
};

// The families in book order; family 4 has no recipes.
constexpr std::span<const RecipeBookEntry> k_families[k_book_families] = {
    k_materials, k_torches_tapes_bundles, k_healing, {},
    k_food, k_omelettes, k_axe_pickaxes, k_blades,
    k_shields, k_helmets, k_body_armour, k_leggings,
    k_boots, k_rings, k_amulets, k_potions,
    k_reagents_and_enchantments,
};
// Evaluated at compile time over the family spans. A sixteenth row added to any family fails the
// build instead of overwriting the first entry of the next family. Family 4's empty span has size
// 0 and passes.
static_assert(std::ranges::all_of(k_families, [](std::span<const RecipeBookEntry> f) {
    // k_family_entries is an int and size() is a size_t, so the cast makes both sides of the
    // comparison unsigned.
    return f.size() <= static_cast<size_t>(k_family_entries);
}), "a family spills into the next one");

}  // namespace

void BuildRecipeBook() {
    // Emptying every entry first means the gaps after a short family, and all entries past the
    // last block, hold empty recipes even if the book was built before. Entry 0 is cleared with
    // the rest, which puts the almanac page back to its default.
    g_recipe_book.fill(RecipeBookEntry{});
    // f counts from 1 to match the book's family numbers, so its span is found at k_families[f -
    // 1].
    for (int f = 1; f <= k_book_families; ++f) {
        // The first entry of family f's block. f = 1 gives 15 - 14 = 1, f = 5 (food, the fifth
        // span) gives 75 - 14 = 61, and f = 17 gives 255 - 14 = 241. These match the entry numbers
        // in the tables' row comments.
        int entry = k_family_entries * f - (k_family_entries - 1);
        // Rows go to consecutive entries from the block start. Healing's 13 rows fill 31 to 43 and
        // leave 44 and 45 empty, food's 15 rows fill 61 to 75 exactly, and family 4's empty span
        // writes nothing, so 46 to 60 stay empty. Because the static_assert bounds every span at
        // 15 rows, entry never passes the block's last entry, 15f.
        for (const RecipeBookEntry& recipe : k_families[f - 1]) g_recipe_book[entry++] = recipe;
    }
}
