/*
 * Test helpers that give each test a scratch game directory and a freshly built world. GameDir
 * creates a temporary directory, makes it the working directory, and on destruction switches back
 * and deletes it. FreshGame resets the scripted platform and rebuilds every world table in memory,
 * in a fixed order. ExpectDraws checks the random draws the script recorded. GameTest::SetUp
 * combines the directory and the fresh world for each test.
 */
#include "test_support.h"

#include <unistd.h>

#include <fstream>
#include <random>

#include "screens/text.h"
#include "shell/pools.h"
#include "shell/type_names.h"
#include "shell/world.h"

namespace test {

GameDir::GameDir() {
    old_cwd_ = std::filesystem::current_path();
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("kestrum-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_ / "map");
    std::filesystem::create_directories(path_ / "save");
    std::filesystem::create_directories(path_ / "img");
    std::filesystem::current_path(path_);
}

GameDir::~GameDir() {
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing. The old directory is restored
    // first, so later tests never run inside a deleted one.
    std::filesystem::current_path(old_cwd_, ec);
    std::filesystem::remove_all(path_, ec);
}

void GameDir::write_text(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream out(path_ / relative, std::ios::binary);
    out << text;
}

void GameDir::write_lines(const std::string& relative, const std::vector<std::string>& lines) const {
    std::string text;
    // Every line ends in CR LF, the last one too: {"7", "1"} becomes "7\r\n1\r\n".
    for (const auto& l : lines) text += l + "\r\n";
    write_text(relative, text);
}

void GameDir::link_pictures() const {
    // The img directory is removed first because creating the symlink fails when the path already
    // exists.
    std::filesystem::remove_all(path_ / "img");
    std::filesystem::create_directory_symlink(std::filesystem::path(KESTRUM_GAME_DIR) / "img", path_ / "img");
}

std::vector<std::string> MapLines(int64_t max_x, int64_t max_y, int64_t terrain, int64_t map_id) {
    std::vector<std::string> lines = {std::to_string(map_id), std::to_string(max_x), std::to_string(max_y)};
    // Each cell writes two lines, its terrain and then feature 0. For example, 49 x 39 gives 50 *
    // 40 = 2000 cells, so 3 + 4000 lines.
    for (int64_t i = 0; i < (max_x + 1) * (max_y + 1); ++i) {
        lines.push_back(std::to_string(terrain));
        lines.push_back("0");
    }
    return lines;
}

void FreshGame(int64_t max_x, int64_t max_y, int64_t terrain) {
    script::reset();
    g_lang = lang_english;
    g_fullscreen = 0;
    g_map_id = 7;
    ResizeMap(max_x, max_y);
    for (auto& c : g_map) c.terrain = terrain;
    g_map_event_spots = 0;
    BuildPoolTables();
    InitTextTables();
    FillStructureDeck();
    InitWorldTablesFirstHalf();
    BuildTypeNames();
    InitWorldTablesSecondHalf();
    PlaceHero();
    InitSlots();
}

void ExpectDraws(const std::vector<std::array<int64_t, 3>>& expected, bool more_may_follow) {
    const auto& calls = script::random_calls();
    if (more_may_follow) {
        // The ASSERT returns before the loop can index past the recorded calls.
        ASSERT_GE(calls.size(), expected.size());
    } else {
        ASSERT_EQ(calls.size(), expected.size());
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i].low, expected[i][0]) << "draw " << i;
        EXPECT_EQ(calls[i].high, expected[i][1]) << "draw " << i;
        EXPECT_EQ(calls[i].value, expected[i][2]) << "draw " << i;
    }
    EXPECT_FALSE(script::random_misused());
}

GameObject ItemRecord(int n, int32_t type_id, int32_t item_class, int32_t condition) {
    GameObject o;
    o.name = "Річ";
    o.index = n;
    o.in_use = 1;
    o.kind = kind_item;
    o.equip_slot = item_class == class_material ? slot_none : slot_right_hand;
    o.item_class = item_class;
    o.type_id = type_id;
    o.life = condition;
    return o;
}

int CountLogLines(const std::string& text) {
    GlyphLine probe;
    LayoutInto(probe, text);
    int n = 0;
    for (int l = 1; l <= k_log_lines; ++l) n += g_log[l].glyph == probe.glyph && g_log[l].colour == probe.colour;
    return n;
}

bool ReturnsBeforeInputEnds(void (*loop)()) {
    try {
        loop();
        return true;
    } catch (const ScriptInputEnd&) {
        return false;
    }
}

void EmptyInventory() {
    for (int n = 0; n <= 149; ++n) {
        // The hero's record is kept, but its slot is cleared like the others.
        if (n != k_hero) ClearObject(n);
        g_slots[static_cast<size_t>(n)].item = 0;
    }
}

void GameTest::SetUp() {
    dir_ = std::make_unique<GameDir>();
    FreshGame();
}

}  // namespace test
