// Shared test helpers: a temporary game directory, a fresh platform and fresh world tables.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/script/script.h"
#include "shell/world.h"

namespace test {

// A fresh temporary game directory (with map/ and save/) made the working directory, removed at the end.
class GameDir {
public:
    GameDir();
    ~GameDir();
    GameDir(const GameDir&) = delete;
    GameDir& operator=(const GameDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the game directory, lines joined with CR LF.
    void write_lines(const std::string& relative, const std::vector<std::string>& lines) const;
    void write_text(const std::string& relative, const std::string& text) const;
    // Links the pictures that the build made into this directory's img/.
    void link_pictures() const;

private:
    std::filesystem::path path_;
    std::filesystem::path old_cwd_;
};

// A map file of (max_x + 1) x (max_y + 1) cells, all with the given terrain and no feature.
std::vector<std::string> MapLines(int64_t max_x, int64_t max_y, int64_t terrain, int64_t map_id = 7);

// The world tables as a new game has them on a map of the given size (every cell terrain 1), with the
// platform reset. The map is made in memory, no file is read.
void FreshGame(int64_t max_x = 49, int64_t max_y = 39, int64_t terrain = 1);

// The random draws so far, in order, each as (low, high, value), and no scripted value out of its range.
// With more_may_follow, draws after these (made by what the rule under test calls in turn, such as the
// loot of a kill) are left to their own tests.
void ExpectDraws(const std::vector<std::array<int64_t, 3>>& expected, bool more_may_follow = false);

// An item record as made in slot n: in use, of kind item, worn in the right hand unless it is a material.
GameObject ItemRecord(int n, int32_t type_id, int32_t item_class, int32_t condition = 100);

// Empties every inventory record and slot (records 0-149 but the hero), the starting items included.
void EmptyInventory();

// Runs a modal loop on the pushed frames: true when it returned, false when it was still running as the
// scripted input ran out.
bool ReturnsBeforeInputEnds(void (*loop)());

// How many lines of the message log show exactly this text.
int CountLogLines(const std::string& text);

// Fixture: a fresh platform, a temporary game directory and fresh world tables.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    GameDir* dir() { return dir_.get(); }

private:
    std::unique_ptr<GameDir> dir_;
};

}  // namespace test
