// The stand-in map generator's world: a seeded island of terrain heights with the feature codes the game spawns from.
#pragma once

#include <cstdint>
#include <vector>

// Smallest and largest maps the game accepts, in cells.
constexpr int kMinMapW = 25;
constexpr int kMinMapH = 17;
constexpr int kMaxMapW = 1024;
constexpr int kMaxMapH = 1024;

// Feature codes the game gives a meaning to.
enum FeatureCode : uint8_t {
  feature_none = 0,
  feature_tree = 17,
  feature_fir_tree = 18,
  feature_palm_tree = 19,
  feature_rock = 20,
  feature_big_rock = 21,
  feature_monster_lair = 38,
  feature_event_spot = 39,
  feature_random_structure = 41,
  feature_fixed_structure = 42,
  feature_portal = 43,
  feature_road_first = 51,  // 51 + mask of road neighbours: 1 up, 2 right, 4 down, 8 left
  feature_road_last = 67,
};

// Cells row-major: index = y * w + x.
struct Island {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> terrain;  // 0 water, 1 sand, up to 16
  std::vector<uint8_t> feature;  // FeatureCode
};

// splitmix64: small, fast and the same on every machine and library, so a seed always gives the same map.
struct Rng {
  uint64_t state = 0;
  uint64_t Next();
  uint64_t Below(uint64_t n);  // uniform in 0..n-1, n > 0
};

// One splitmix64 step as a hash: turns a seed into well-spread bits.
uint64_t MixBits(uint64_t x);

// Fills the island for a map of w x h cells (sizes already checked). Deterministic for (w, h, seed).
void MakeIsland(int w, int h, uint64_t seed, Island& island);
