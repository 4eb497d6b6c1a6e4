// Frames of the real main loop on the test backend with a full view: every cell explored, with
// features, objects and the fog, the hero walking back and forth.
#include <benchmark/benchmark.h>

#include "inventory/workbench.h"
#include "platform/platform.h"
#include "platform/script/script.h"
#include "rules/hero_stats.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/world.h"

namespace {
void SetUpWorld() {
    script::reset();
    ResizeMap(199, 199);
    for (size_t i = 0; i < g_map.size(); ++i) {
        g_map[i].terrain = 1 + static_cast<int64_t>(i % 16);
        g_map[i].feature = (i % 7 == 0) ? 51 : 0;
    }
    InitWorldTablesFirstHalf();
    InitWorldTablesSecondHalf();
    InitTextTables();
    g_key_state.fill(0);
    PlaceHero();
    InitSlots();
    for (int64_t n = 0; n <= 81; ++n) spr_create(n, 32, 64, 8);
    for (int64_t n = 1032; n <= 1126; ++n) spr_create(n, 14, 16, 8);
    for (int64_t n = 3048; n <= 3057; ++n) spr_create(n, 14, 16, 8);
    for (int i = 0; i < 20; ++i) AddLogLine("{2A long line of the message log that fills most of the width ok");
    for (auto& c : g_map) c.visibility = vis_seen;
    g_world_vars[wv_show_move_costs] = 1;
    RecomputeHeroStats(k_hero);
}

void BM_MainLoopFrame(benchmark::State& state) {
    SetUpWorld();
    int64_t frame = 0;
    for (auto _ : state) {
        // Alternate D and A presses with empty frames so the hero walks and the floats run.
        const int phase = static_cast<int>(frame++ % 4);
        script::push_keys(phase == 0 ? std::vector<int>{key_d} : phase == 2 ? std::vector<int>{key_a} : std::vector<int>{});
        g_hero_actions_spent = 0;
        RunMainLoopFrame();
    }
    state.counters["draws/frame"] = static_cast<double>(script::presented_frames().back().size());
}
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);

// A skull and two coins on the workbench: the matcher finds the soul every frame.
void PutRecipeOnWorkbench() {
    const int32_t types[] = {678, 637, 638};
    for (int n = 35; n <= 37; ++n) {
        GameObject& o = g_objects[static_cast<size_t>(n)];
        o = GameObject{};
        o.in_use = 1;
        o.index = n;
        o.kind = kind_item;
        o.item_class = class_material;
        o.type_id = types[n - 35];
        g_slots[static_cast<size_t>(n)].item = n;
    }
}

void BM_MainLoopFrameStandingWithRecipe(benchmark::State& state) {
    SetUpWorld();
    PutRecipeOnWorkbench();
    for (auto _ : state) {
        script::push_keys({});
        RunMainLoopFrame();
    }
    if (RegCraftRecipe() != 682) state.SkipWithError("the workbench did not match");
    state.counters["draws/frame"] = static_cast<double>(script::presented_frames().back().size());
}
BENCHMARK(BM_MainLoopFrameStandingWithRecipe)->Unit(benchmark::kMicrosecond);

void BM_MatchWorkbenchRecipe(benchmark::State& state) {
    SetUpWorld();
    PutRecipeOnWorkbench();
    for (auto _ : state) {
        MatchWorkbenchRecipe();
        benchmark::DoNotOptimize(RegCraftRecipe());
    }
}
BENCHMARK(BM_MatchWorkbenchRecipe)->Unit(benchmark::kNanosecond);
}  // namespace

BENCHMARK_MAIN();
