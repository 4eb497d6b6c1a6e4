/*
 * Tests the recipe table built by BuildRecipeBook. Each entry holds three ingredient ids and a
 * result id, with 0 marking an unused field. Entries form consecutive family blocks, and family f
 * starts at entry 15f - 14. The tests check chosen entries, how full each family is, where
 * wildcard ids may stand, and that every id has a name in both languages. They also check that a
 * rebuild clears stale entries and the almanac page, and that RunProgram builds the book before
 * reaching the main menu.
 */
#include "shell/recipe_book.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/program.h"
#include "shell/type_names.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

bool IsEmpty(const RecipeBookEntry& e) {
    // An entry counts as empty only when all four ids are zero.
    return e.ingredient1 == 0 && e.ingredient2 == 0 && e.ingredient3 == 0 && e.result == 0;
}

std::vector<int32_t> Ids(const RecipeBookEntry& e) { return {e.ingredient1, e.ingredient2, e.ingredient3, e.result}; }

class RecipeBookTest : public ::testing::Test {
protected:
    void SetUp() override { BuildRecipeBook(); }
};

TEST_F(RecipeBookTest, EntriesHoldTheirRecipesFieldByField) {
    const struct {
        int entry;
        RecipeBookEntry recipe;
    } cases[] = {
        {1, {568, 538, 572, 576}},   {15, {630, 637, 638, 841}},  {27, {668, 668, 668, 834}},
        {31, {575, 0, 0, 781}},      {32, {647, 0, 0, 781}},      {35, {565, 613, 0, 528}},
        {43, {575, 575, 574, 544}},  {61, {613, 0, 0, 783}},      {62, {614, 0, 0, 783}},
        {63, {558, 0, 0, 783}},      {77, {632, 558, 538, 542}},  {136, {569, 578, 0, 549}},
        {151, {578, 578, 569, 550}}, {166, {578, 569, 578, 551}}, {181, {578, 569, 0, 543}},
        {196, {581, 619, 0, 590}},   {226, {565, 574, 0, 564}},   {227, {565, 574, 574, 580}},
        {242, {678, 824, 824, 682}}, {249, {812, 661, 632, 796}}, {255, {812, 682, 0, 823}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(g_recipe_book[c.entry]), Ids(c.recipe)) << "entry " << c.entry;
}

TEST_F(RecipeBookTest, FamiliesFillTheirFirstEntriesWithoutGaps) {
    // Each value is how many leading entries of that family hold recipes, and family 4 has none.
    // Together they sum to 15+12+13+0+15+2+6+8+8+11+11+11+8+11+8+12+15 = 166, the total checked
    // below.
    constexpr std::array<int, k_book_families> filled = {15, 12, 13, 0, 15, 2, 6, 8, 8, 11, 11, 11, 8, 11, 8, 12, 15};
    int total = 0;
    for (int f = 1; f <= k_book_families; ++f) {
        // Family 1 starts at entry 1, family 2 at 16 and family 17 at 241. With 15 entries each,
        // the last family ends at 255, which is why entries from 256 up must be empty.
        const int first = 15 * f - 14;
        for (int i = 0; i < k_family_entries; ++i) {
            const RecipeBookEntry& e = g_recipe_book[first + i];
            if (i >= filled[f - 1]) {
                EXPECT_TRUE(IsEmpty(e)) << "family " << f << " entry " << first + i;
                continue;
            }
            ++total;
            // Ingredients from the first field on, always a result.
            EXPECT_NE(e.ingredient1, 0) << "entry " << first + i;
            // A third ingredient never follows an empty second one, so used ingredient fields stay
            // contiguous.
            EXPECT_FALSE(e.ingredient2 == 0 && e.ingredient3 != 0) << "entry " << first + i;
            EXPECT_NE(e.result, 0) << "entry " << first + i;
        }
    }
    EXPECT_EQ(total, 166);
    for (int n = 256; n <= k_recipe_book_last; ++n) EXPECT_TRUE(IsEmpty(g_recipe_book[n])) << "entry " << n;
}

TEST_F(RecipeBookTest, WildcardsStandOnlyInTheirFamilies) {
    const struct {
        RecipeWildcard wildcard;
        int family;
    } cases[] = {
        {RecipeWildcard::copper_or_iron_ingot, 14},
        {RecipeWildcard::any_equipment, 17},
        {RecipeWildcard::any_coin, 17},
    };
    for (const auto& c : cases) {
        const int32_t id = static_cast<int32_t>(c.wildcard);
        int inside = 0;
        for (int n = 1; n <= k_recipe_book_last; ++n) {
            const RecipeBookEntry& e = g_recipe_book[n];
            const int uses = (e.ingredient1 == id) + (e.ingredient2 == id) + (e.ingredient3 == id);
            // This is the family of entry n with 15 entries per family, as the start formula above
            // assumes. For example, entry 241 gives 240 / 15 + 1 = 17.
            if ((n - 1) / k_family_entries + 1 == c.family) inside += uses;
            else EXPECT_EQ(uses, 0) << id << " in entry " << n;
            // A wildcard may be an ingredient but never a result, in any entry.
            EXPECT_NE(e.result, id) << "entry " << n;
        }
        EXPECT_GT(inside, 0) << id;
    }
}

// Every picture the almanac shows can be named on a right click, in both languages.
TEST_F(RecipeBookTest, EveryIdInTheBookHasANameInBothLanguages) {
    // g_lang and g_type_names are globals. They are saved here and put back after the loop so
    // later tests see the original language. EXPECT failures do not leave the loop early.
    const int8_t saved_lang = g_lang;
    const auto saved_names = g_type_names;
    for (int8_t lang : {lang_english, lang_ukrainian}) {
        g_lang = lang;
        BuildTypeNames();
        for (int n = 1; n <= 255; ++n)
            for (int32_t id : Ids(g_recipe_book[n])) {
                // Zero marks an unused field, so it needs no name.
                if (id == 0) continue;
                EXPECT_FALSE(TypeName(id).empty()) << "id " << id << " of entry " << n << ", lang " << int(lang);
            }
    }
    g_lang = saved_lang;
    g_type_names = saved_names;
}

TEST_F(RecipeBookTest, BuildingEmptiesThePageAndEverythingBesideTheRecipes) {
    // Presets a nonzero page and junk in four places: entry 0, the empty family 4 (entries 46 to
    // 60), the first free entry after family 2's twelve recipes (16 to 27), and an entry far past
    // 255. All of them must be zero after the rebuild.
    AlmanacPage() = 3;
    g_recipe_book[0].result = 9;
    g_recipe_book[50] = {1, 2, 3, 4};   // family 4 has no recipes
    g_recipe_book[28] = {5, 0, 0, 6};   // after family 2's last recipe
    g_recipe_book[700] = {7, 7, 7, 7};
    BuildRecipeBook();
    for (int n : {0, 28, 50, 700}) EXPECT_TRUE(IsEmpty(g_recipe_book[n])) << "entry " << n;
    EXPECT_EQ(AlmanacPage(), 0);
}

TEST(RecipeBookStartUp, TheProgramBuildsTheBookBeforeTheMainMenu) {
    test::GameDir dir;
    dir.write_lines("map/default.map", test::MapLines(39, 29, 2));
    script::reset();
    // The book is cleared first, so the filled entries 1 and 255 prove that RunProgram itself
    // built it before stopping.
    g_recipe_book.fill(RecipeBookEntry{});
    AlmanacPage() = 2;
    EXPECT_THROW(RunProgram(), ScriptInputEnd);  // stops in the main menu, no input scripted
    EXPECT_EQ(AlmanacPage(), 0);
    EXPECT_EQ(Ids(g_recipe_book[1]), Ids({568, 538, 572, 576}));
    EXPECT_EQ(Ids(g_recipe_book[255]), Ids({812, 682, 0, 823}));
}

}  // namespace
