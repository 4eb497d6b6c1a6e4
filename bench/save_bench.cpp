// Saving and loading the largest world the game accepts: a 1024 x 1024 map, 6,643,812 lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/script/script.h"
#include "shell/pools.h"
#include "shell/save_game.h"
#include "shell/starting_items.h"
#include "shell/type_names.h"
#include "shell/world.h"

namespace {

// A played-looking world: varied terrain and features, explored cells and some map objects.
void BuildLargeWorld() {
    script::reset();
    g_map_id = 1;
    ResizeMap(1023, 1023);
    // A fixed seed of 5 builds the same world on every run, so save and load timings compare
    // across runs.
    std::mt19937 rng(5);
    for (MapCell& c : g_map) {
        c.terrain = static_cast<int64_t>(rng() % 17);
        // One cell in seven draws a feature from 17 to 21, drawing again for the value; the others
        // get none.
        c.feature = (rng() % 7 == 0) ? 17 + static_cast<int64_t>(rng() % 5) : 0;
        c.visibility = static_cast<int64_t>(rng() % 3);
    }
    g_map_event_spots = 0;
    InitWorldTablesFirstHalf();
    BuildTypeNames();
    InitWorldTablesSecondHalf();
    BuildPoolTables();
    PlaceHero();
    InitSlots();
    BuildStartingItems();
    // Records 150 to 19999 become rocks placed row after row: record r stands at x = r % 1024, y =
    // r / 1024, so record 1500 stands at (476, 1).
    for (int64_t r = 150; r < 20000; ++r) {
        GameObject& o = g_objects[static_cast<size_t>(r)];
        o.name = "Big rock";
        o.index = static_cast<int32_t>(r);
        o.in_use = 1;
        o.kind = kind_obstacle;
        o.type_id = 21;
        o.life = 400;
        o.max_life = 400;
        o.x = static_cast<int32_t>(r % 1024);
        o.y = static_cast<int32_t>(r / 1024);
        MapAt(o.x, o.y).object = r;
    }
}

// Moves the process into a temporary folder with a save subfolder for one benchmark, and on
// destruction returns to the previous folder before removing the temporary one.
struct BenchDir {
    std::filesystem::path path, old;
    BenchDir() : path(std::filesystem::temp_directory_path() / "kestrum-bench-save"), old(std::filesystem::current_path()) {
        std::filesystem::create_directories(path / "save");
        std::filesystem::current_path(path);
    }
    ~BenchDir() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(path);
    }
};

void BM_SaveGame1024(benchmark::State& state) {
    BenchDir dir;
    BuildLargeWorld();
    for (auto _ : state)
        if (!SaveOrLoadGame(save_mode_save)) state.SkipWithError("not saved");
    // The file's size in megabytes, read after the last timed save.
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size("save/default.sav")) / 1e6;
}
BENCHMARK(BM_SaveGame1024)->Unit(benchmark::kMillisecond);

void BM_LoadGame1024(benchmark::State& state) {
    BenchDir dir;
    BuildLargeWorld();
    // One untimed save gives the timed loads a file to read.
    if (!SaveOrLoadGame(save_mode_save)) state.SkipWithError("not saved");
    for (auto _ : state) {
        if (!SaveOrLoadGame(save_mode_load)) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(g_map.data());
    }
}
BENCHMARK(BM_LoadGame1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
