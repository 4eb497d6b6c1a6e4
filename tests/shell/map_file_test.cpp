/*
 * Checks ParseLineNumber's reading of one line as a number, and ReadMapFile's loading of
 * map/default.map into g_map and the map bounds. ReadMapFile reports map_present, map_damaged or
 * map_missing. The map tests write a line-based file: an id, the highest x, the highest y, then
 * two lines (terrain, feature) for each cell, row by row. Bad sizes are refused and leave the
 * existing map as it was, while short or malformed cell lines still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "shell/map_file.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Leading blanks and a sign are skipped, digits are read up to the first other character, a line
// with no digits gives 0, and out-of-range values clamp to the int64 limits.
TEST(ParseLineNumber, ReadsOptionalBlanksSignAndDigits) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    const struct {
        const char* line;
        int64_t value;
    } cases[] = {
        {"12", 12},          {" 12", 12},        {"12 ", 12},      {"\t 12", 12},
        {"", 0},             {"abc", 0},         {"-", 0},         {"+7", 7},
        {"-3", -3},          {"42abc17", 42},    {"1 2", 1},       {"- 5", 0},
        {"007", 7},          {"9223372036854775807", max},         {"9223372036854775808", max},
        {"99999999999999999999999999999999", max},                 {"-9223372036854775808", min},
        {"-99999999999999999999999999999", min},                   {"12\r", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLineNumber(c.line), c.value) << "'" << c.line << "'";
}

class MapFileTest : public test::GameTest {};

TEST_F(MapFileTest, ReadsCellsRowByRowAndCountsEventSpots) {
    auto lines = test::MapLines(24, 16, 1, 1234);
    // Gives the terrain line of cell (x, y) in a 25-cell-wide map; the feature line follows it.
    // cell(24, 16) is 3 + 2 * 424 = 851, so the file has 853 lines.
    auto cell = [&](int x, int y) { return 3 + 2 * (y * 25 + x); };
    lines[cell(0, 0)] = "5";
    lines[cell(0, 0) + 1] = "17";
    lines[cell(1, 0)] = "6";
    lines[cell(0, 1)] = "7";
    lines[cell(24, 16)] = "16";
    lines[cell(24, 16) + 1] = "39";
    lines[cell(3, 3) + 1] = "39";
    lines[cell(4, 4) + 1] = "39";
    lines[cell(5, 5) + 1] = "38";
    lines[cell(6, 6) + 1] = "41";
    lines[cell(7, 7) + 1] = "42";
    ASSERT_EQ(lines.size(), 853u);
    dir()->write_lines("map/default.map", lines);

    ASSERT_EQ(ReadMapFile(), map_present);
    EXPECT_EQ(g_map_id, 1234);
    EXPECT_EQ(g_map_max_x, 24);
    EXPECT_EQ(g_map_max_y, 16);
    ASSERT_EQ(g_map.size(), 25u * 17u);
    EXPECT_EQ(MapAt(0, 0).terrain, 5);
    EXPECT_EQ(MapAt(0, 0).feature, 17);
    EXPECT_EQ(MapAt(1, 0).terrain, 6);
    EXPECT_EQ(MapAt(0, 1).terrain, 7);
    EXPECT_EQ(MapAt(24, 16).terrain, 16);
    EXPECT_EQ(MapAt(24, 16).feature, 39);
    EXPECT_EQ(MapAt(2, 2).terrain, 1);
    EXPECT_EQ(MapAt(0, 0).actor, 0);
    EXPECT_EQ(MapAt(0, 0).visibility, 0);
    EXPECT_EQ(MapAt(0, 0).object, 0);
    InitWorldTablesFirstHalf();
    // Three cells carry feature 39 and the count is 3; the cells with 38, 41, 42 and 17 add
    // nothing to it.
    EXPECT_EQ(g_world_vars[wv_events_left], 3);
    PlaceHero();
    // The hero lands at half the map bounds: 24 / 2 = 12 and 16 / 2 = 8.
    EXPECT_EQ(g_objects[k_hero].x, 12);
    EXPECT_EQ(g_objects[k_hero].y, 8);
}

TEST_F(MapFileTest, ShortFileReadsMissingLinesAsWaterAndClampsHeights) {
    auto lines = test::MapLines(29, 19, 3);
    lines[3] = "-4";   // below water
    lines[5] = "250";  // above the highest ground
    // 3 + 300 + 1 = 304 lines: five full rows of 30 cells, plus the terrain of (0, 5).
    lines.resize(3 + 2 * 30 * 5 + 1);  // five rows and a terrain line of the sixth
    dir()->write_lines("map/default.map", lines);
    ASSERT_EQ(ReadMapFile(), map_present);
    EXPECT_EQ(MapAt(0, 0).terrain, 0);
    EXPECT_EQ(MapAt(1, 0).terrain, 16);
    EXPECT_EQ(MapAt(29, 4).terrain, 3);
    EXPECT_EQ(MapAt(0, 5).terrain, 3);
    EXPECT_EQ(MapAt(0, 5).feature, 0);
    // Every cell past the end of the file reads as terrain 0 and feature 0.
    EXPECT_EQ(MapAt(1, 5).terrain, 0);
    EXPECT_EQ(MapAt(29, 19).terrain, 0);
}

TEST_F(MapFileTest, AcceptsLfLineEnds) {
    auto lines = test::MapLines(24, 16, 2);
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    dir()->write_text("map/default.map", text);
    ASSERT_EQ(ReadMapFile(), map_present);
    EXPECT_EQ(MapAt(24, 16).terrain, 2);
}

TEST_F(MapFileTest, RefusesSizesOutsideTheSupportedRangeAndKeepsTheMap) {
    const struct {
        const char* max_x;
        const char* max_y;
    } cases[] = {{"23", "16"}, {"24", "15"}, {"-1", "20"}, {"1024", "20"}, {"30", "99999999999999999999"},
                 {"", ""},     {"abc", "x"},  {"-9999999999999999999", "16"}};
    for (const auto& c : cases) {
        test::FreshGame(30, 20);
        dir()->write_lines("map/default.map", {"1", c.max_x, c.max_y, "1", "0"});
        EXPECT_EQ(ReadMapFile(), map_damaged) << c.max_x << " " << c.max_y;
        EXPECT_EQ(g_map_max_x, 30);
        EXPECT_EQ(g_map_max_y, 20);
        // A refused file leaves the 31 by 21 map from FreshGame in place.
        EXPECT_EQ(g_map.size(), 31u * 21u);
    }
}

TEST_F(MapFileTest, MissingFileOrFolderIsMissing) {
    EXPECT_EQ(ReadMapFile(), map_missing);
    // A folder in the file's place counts as missing, not as damaged.
    std::filesystem::create_directory(dir()->path() / "map" / "default.map");
    EXPECT_EQ(ReadMapFile(), map_missing);
}

TEST_F(MapFileTest, VeryLongLinesDoNotHurt) {
    auto lines = test::MapLines(24, 16, 1);
    // The digits saturate to the int64 maximum, which is out of range, so the file is damaged.
    lines[1] = "24" + std::string(3'000'000, '7');  // endless digits saturate and are refused
    dir()->write_lines("map/default.map", lines);
    EXPECT_EQ(ReadMapFile(), map_damaged);
    lines = test::MapLines(24, 16, 1);
    // The text after the digit is ignored, as in "42abc17", so (0, 0) still gets terrain 2 and the
    // next cell reads normally.
    lines[3] = "2" + std::string(3'000'000, 'x');
    dir()->write_lines("map/default.map", lines);
    ASSERT_EQ(ReadMapFile(), map_present);
    EXPECT_EQ(MapAt(0, 0).terrain, 2);
    EXPECT_EQ(MapAt(1, 0).terrain, 1);
}

}  // namespace
