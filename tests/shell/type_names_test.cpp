#include "shell/type_names.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "shell/world.h"

namespace {

// Keeps the language and the names of the run as they were, whatever a test builds.
class TypeNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_lang_ = g_lang;
        saved_names_ = g_type_names;
    }
    void TearDown() override {
        g_lang = saved_lang_;
        g_type_names = saved_names_;
    }
    static void Build(int8_t lang) {
        g_lang = lang;
        BuildTypeNames();
    }

private:
    int8_t saved_lang_ = lang_english;
    std::array<std::string, 901> saved_names_;
};

struct NameCase {
    int64_t id;
    const char* english;
    const char* ukrainian;
};

// Texts with quirks that a tidy copy would lose: missing full stops, slips of spelling, shared names.
constexpr NameCase k_name_cases[] = {
    {0, "River.", "Річка."},
    {20, "Rock.", "Сееля."},
    {70, "Mother slime.", "Материй слайм."},
    {517, "Stone axe-pickaxe.", "Кам'яна сокира-кайло."},
    {527, "Starter unique cool sword", "Стартовий унікальний крутий меч"},
    {529, "Small strength potion.", "Мале зілля сили."},
    {564, "Small strength potion.", "Мале зілля сили."},
    {545, "Large strength potion.", "Велике зілля сили."},
    {580, "Large strength potion.", "Велике зілля сили."},
    {596, "Action potion.", "Зілля дії"},
    {616, "Sliced vegetables", "Нарізані овочі"},
    {662, "Artifact - Petrified Mushroom, enhances your action.", "Артефакт - Закам'янілий гриб, сприяє на Вашу дію."},
    {675, "Sausage - 'Blood Sausage'.", "Ковбаса - 'Кров'янка."},
    {823, "Item structure enhancement.", "Покращення стркутури предмета."},
    {841, "Coin collection.", "Колекція монет."},
};

TEST_F(TypeNamesTest, NamesReadExactlyInEachLanguage) {
    Build(lang_english);
    for (const NameCase& c : k_name_cases) EXPECT_EQ(TypeName(c.id), c.english) << "id " << c.id;
    Build(lang_ukrainian);
    for (const NameCase& c : k_name_cases) EXPECT_EQ(TypeName(c.id), c.ukrainian) << "id " << c.id;
}

TEST_F(TypeNamesTest, UnnamedIdsAreEmptyInBothLanguages) {
    // 82 is named empty; the others have no row at all (gaps among the items, a structure, the hero,
    // a terrain level, a button, a bundle id and the ends of the range).
    constexpr int64_t k_unnamed[] = {82, 522, 663, 673, 835, 24, 36, 2, 16, 501, 516, 860, 900};
    for (int8_t lang : {int8_t{lang_english}, int8_t{lang_ukrainian}}) {
        Build(lang);
        for (int64_t id : k_unnamed) EXPECT_EQ(TypeName(id), "") << "id " << id << " lang " << int{lang};
    }
}

TEST_F(TypeNamesTest, IdsOutsideTheTableReadEmpty) {
    Build(lang_english);
    for (int64_t id : {int64_t{-1}, int64_t{901}, std::numeric_limits<int64_t>::min(),
                       std::numeric_limits<int64_t>::max()}) {
        EXPECT_EQ(TypeName(id), "") << "id " << id;
    }
    EXPECT_EQ(TypeName(17), "Tree.");  // the neighbours of the ends still read
    EXPECT_EQ(TypeName(0), "River.");
}

TEST_F(TypeNamesTest, SwitchingLanguageRefillsTheSameIds) {
    Build(lang_english);
    const std::array<std::string, 901> english = g_type_names;
    Build(lang_ukrainian);
    const std::array<std::string, 901> ukrainian = g_type_names;

    int named = 0;
    for (size_t id = 0; id < english.size(); ++id) {
        EXPECT_EQ(english[id].empty(), ukrainian[id].empty()) << "id " << id << " named in one language only";
        if (!english[id].empty()) {
            ++named;
            EXPECT_NE(english[id], ukrainian[id]) << "id " << id << " kept its English name";
        }
    }
    EXPECT_EQ(named, 214);  // every named id of both languages; 82 is set, but empty

    Build(lang_english);
    EXPECT_EQ(g_type_names, english);
}

}  // namespace
