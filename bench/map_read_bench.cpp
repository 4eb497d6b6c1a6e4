// Reading the largest map the game accepts: 1024 x 1024 cells, 2,097,155 lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/map_file.h"
#include "shell/world.h"

namespace {
void BM_ReadMapFile1024(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "kestrum-bench-map";
    std::filesystem::create_directories(dir / "map");
    {
        // The text begins with three header lines, then two lines per cell for 1,048,576 cells: a
        // number 0 to 16, then 39 on every 29th cell and 0 elsewhere, each line ended by CR LF.
        std::string text = "1\r\n1023\r\n1023\r\n";
        text.reserve(12'000'000);
        for (int i = 0; i < 1024 * 1024; ++i) {
            text += std::to_string(i % 17);
            text += "\r\n";
            text += (i % 29 == 0) ? "39\r\n" : "0\r\n";
        }
        std::ofstream(dir / "map" / "default.map", std::ios::binary) << text;
    }
    const auto old = std::filesystem::current_path();
    // The map is written under map/default.map in the temporary folder, which becomes the working
    // directory until the timed loop ends.
    std::filesystem::current_path(dir);
    for (auto _ : state) {
        if (ReadMapFile() != map_present) state.SkipWithError("map not read");
        benchmark::DoNotOptimize(g_map.data());
    }
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadMapFile1024)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
