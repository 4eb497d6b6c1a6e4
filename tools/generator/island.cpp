// Terrain, roads and features of the island. The arithmetic is integer (16.16 fixed point where fractions are
// needed; square roots, which IEEE rounds alike everywhere, are the one use of floating point), so a seed makes
// the same map whatever the compiler, library or machine.
#include "island.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>

uint64_t MixBits(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

uint64_t Rng::Next() {
  uint64_t z = MixBits(state);
  state += 0x9E3779B97F4A7C15ull;
  return z;
}

uint64_t Rng::Below(uint64_t n) {
  return static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * n) >> 64);
}

namespace {

constexpr int64_t kOne = 65536;
// Counts of features are given for this much reachable land (about a 160 x 120 map) and scaled by the real land.
constexpr int64_t kReferenceLand = 10000;
// The structure deck holds 36 cards for the whole run; more random structures than that would find it empty.
constexpr int64_t kMaxRandomStructures = 36;

int64_t Smooth(int64_t t) { return t * t / kOne * (3 * kOne - 2 * t) / kOne; }

// Sum of value-noise octaves from `longest` down to `shortest` cells of wavelength, each octave half as strong
// as the one before; values 0..65535.
std::vector<int32_t> MakeNoise(int w, int h, uint64_t seed, int longest, int shortest) {
  std::vector<int32_t> sum(static_cast<size_t>(w) * h, 0);  // at most 65535 x 2047: fits
  int32_t total_amp = 0;
  int32_t amp = 1024;
  Rng rng{MixBits(seed)};
  std::vector<int> cell_x(w);
  std::vector<int32_t> frac_x(w);
  for (int len = std::max(longest, 1); len >= shortest && amp > 0; len /= 2, amp /= 2) {
    int gw = w / len + 2;
    int gh = h / len + 2;
    std::vector<int32_t> grid(static_cast<size_t>(gw) * gh);
    for (auto& v : grid) v = static_cast<int32_t>(rng.Next() & 0xFFFF);
    for (int x = 0; x < w; ++x) {
      cell_x[x] = x / len;
      frac_x[x] = static_cast<int32_t>(Smooth((x % len) * kOne / len));
    }
    for (int y = 0; y < h; ++y) {
      const int32_t* row0 = &grid[static_cast<size_t>(y / len) * gw];
      const int32_t* row1 = row0 + gw;
      int64_t ty = Smooth((y % len) * kOne / len);
      int32_t* out = &sum[static_cast<size_t>(y) * w];
      for (int x = 0; x < w; ++x) {
        int cx = cell_x[x];
        int64_t tx = frac_x[x];
        int64_t top = row0[cx] + (((row0[cx + 1] - row0[cx]) * tx) >> 16);
        int64_t bottom = row1[cx] + (((row1[cx + 1] - row1[cx]) * tx) >> 16);
        out[x] += static_cast<int32_t>((top + (((bottom - top) * ty) >> 16)) * amp);
      }
    }
    total_amp += amp;
  }
  for (auto& v : sum) v /= total_amp;
  return sum;
}

int64_t IntSqrt(int64_t v) { return static_cast<int64_t>(std::sqrt(static_cast<double>(v))); }

struct World {
  Island& is;
  int sx = 0;  // the hero's start cell
  int sy = 0;
  std::vector<int> land;       // reachable land cells, in index order
  std::vector<int> shore_dist; // steps to the nearest water
  std::vector<int32_t> forest; // where trees gather
  std::vector<int32_t> stony;  // where rocks gather

  int At(int x, int y) const { return y * is.w + x; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < is.w && y < is.h; }
  bool IsLand(int x, int y) const { return Inside(x, y) && is.terrain[At(x, y)] > 0; }
  // The start cell and its neighbours stay clear so the hero can always walk off.
  bool NearStart(int idx) const {
    return std::abs(idx % is.w - sx) <= 1 && std::abs(idx / is.w - sy) <= 1;
  }
  int Chebyshev(int idx) const { return std::max(std::abs(idx % is.w - sx), std::abs(idx / is.w - sy)); }
};

// Heights by share of land, sand first (per mille): most land is the cheap middle band, peaks are rare.
constexpr int kHeightShare[16] = {80, 90, 95, 95, 95, 90, 85, 80, 70, 60, 50, 40, 30, 20, 12, 8};

// Shapes heights from noise and a rounded-square falloff, keeps the land connected to the start and
// returns how many land cells are left.
int64_t ShapeTerrain(int w, int h, uint64_t seed, int sx, int sy, std::vector<uint8_t>& terrain) {
  const size_t n = static_cast<size_t>(w) * h;
  int longest = std::clamp(std::min(w, h) / 3, 12, 256);
  std::vector<int32_t> noise = MakeNoise(w, h, seed, longest, 4);
  std::vector<int32_t> elev(n);  // within about -200000..65535
  for (int y = 0; y < h; ++y) {
    int64_t ny = (2 * y - (h - 1)) * kOne / (h - 1);
    for (int x = 0; x < w; ++x) {
      int64_t nx = (2 * x - (w - 1)) * kOne / (w - 1);
      int64_t cheb = std::max(std::abs(nx), std::abs(ny));
      int64_t d = (cheb + IntSqrt(nx * nx + ny * ny)) / 2;
      int64_t dc = std::min(d, kOne);
      int64_t lift = 13107 * (kOne - dc * dc / kOne) / kOne;  // the interior tends upward
      int64_t drop = d > 49152 ? (d - 49152) * 4 : 0;          // the outer band sinks into the sea
      elev[static_cast<size_t>(y) * w + x] =
          static_cast<int32_t>(noise[static_cast<size_t>(y) * w + x] * 8 / 10 + lift - drop);
    }
  }

  std::vector<int32_t> sorted = elev;
  auto sea_at = sorted.begin() + static_cast<std::ptrdiff_t>(n * 42 / 100);
  std::nth_element(sorted.begin(), sea_at, sorted.end());
  const int32_t sea = *sea_at;

  // Land heights by rank: a count of each elevation above the sea is enough to find the cut between bands.
  int32_t top = sea;
  for (int32_t e : elev) top = std::max(top, e);
  std::vector<int64_t> histogram(static_cast<size_t>(top - sea) + 1, 0);
  int64_t land_cells = 0;
  for (int32_t e : elev) {
    if (e > sea) {
      ++histogram[static_cast<size_t>(e - sea)];
      ++land_cells;
    }
  }
  int32_t threshold[15] = {};
  int64_t cum = 0, below = 0;
  size_t value = 0;
  for (int k = 0; k < 15; ++k) {
    cum += kHeightShare[k];
    // The first elevation whose rank among land cells reaches the band's share.
    int64_t rank = std::min(land_cells - 1, cum * land_cells / 1000);
    while (value + 1 < histogram.size() && below + histogram[value] <= rank) below += histogram[value++];
    threshold[k] = sea + static_cast<int32_t>(value);
  }
  for (size_t i = 0; i < n; ++i) {
    if (elev[i] <= sea) {
      terrain[i] = 0;
      continue;
    }
    terrain[i] = static_cast<uint8_t>(1 + (std::upper_bound(threshold, threshold + 15, elev[i]) - threshold));
  }

  // Around the start the ground eases toward height 5: cheap to walk, never water.
  const int radius = 6;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      int x = sx + dx, y = sy + dy;
      int64_t d2 = dx * dx + dy * dy;
      if (x < 1 || y < 1 || x > w - 2 || y > h - 2 || d2 >= radius * radius) continue;
      int64_t weight = (radius * 256 - IntSqrt(d2 * 65536)) / radius;  // 0..256
      uint8_t& t = terrain[static_cast<size_t>(y) * w + x];
      t = static_cast<uint8_t>((t * (256 - weight) + 5 * weight + 128) / 256);
    }
  }

  for (int x = 0; x < w; ++x) terrain[x] = terrain[static_cast<size_t>(h - 1) * w + x] = 0;
  for (int y = 0; y < h; ++y) terrain[static_cast<size_t>(y) * w] = terrain[static_cast<size_t>(y) * w + w - 1] = 0;

  // Land the hero cannot reach (islets, shores across a lake) goes under water.
  std::vector<uint8_t> seen(n, 0);
  std::vector<int> stack{sy * w + sx};
  seen[stack[0]] = 1;
  int64_t reached = 0;
  while (!stack.empty()) {
    int c = stack.back();
    stack.pop_back();
    ++reached;
    const int next[4] = {c - w, c + w, c - 1, c + 1};
    for (int m : next) {
      if (!seen[m] && terrain[m] > 0) {
        seen[m] = 1;
        stack.push_back(m);
      }
    }
  }
  for (size_t i = 0; i < n; ++i)
    if (!seen[i]) terrain[i] = 0;
  return reached;
}

std::vector<int> ShoreDistance(const Island& is) {
  std::vector<int> dist(is.terrain.size(), -1);
  std::vector<int> queue;
  for (size_t i = 0; i < is.terrain.size(); ++i) {
    if (is.terrain[i] == 0) {
      dist[i] = 0;
      queue.push_back(static_cast<int>(i));
    }
  }
  for (size_t head = 0; head < queue.size(); ++head) {
    int c = queue[head];
    int x = c % is.w, y = c / is.w;
    const int nx[4] = {x, x, x - 1, x + 1};
    const int ny[4] = {y - 1, y + 1, y, y};
    for (int k = 0; k < 4; ++k) {
      if (nx[k] < 0 || ny[k] < 0 || nx[k] >= is.w || ny[k] >= is.h) continue;
      int m = ny[k] * is.w + nx[k];
      if (dist[m] < 0) {
        dist[m] = dist[c] + 1;
        queue.push_back(m);
      }
    }
  }
  return dist;
}

// Search state kept across roads: a cell's cost counts only when its stamp is the current search's,
// so no road has to clear a map-sized table.
struct RoadSearch {
  std::vector<int64_t> cost;
  std::vector<int> from;
  std::vector<uint32_t> stamp;
  uint32_t current = 0;
};

// A short, cheap 4-connected path from a to b over land inside a window around both, avoiding the start
// cell. Climbing is dear, following an earlier road is cheap, and a noisy toll per cell makes the road wind.
// The distance estimate is a little greedy: roads need to look right, not to be the cheapest.
bool LayRoad(World& wd, RoadSearch& rs, int a, int b, const std::vector<int32_t>& toll, std::vector<uint8_t>& road,
             std::vector<int>& road_cells) {
  const Island& is = wd.is;
  int ax = a % is.w, ay = a / is.w, bx = b % is.w, by = b / is.w;
  int margin = 12 + (std::abs(ax - bx) + std::abs(ay - by)) / 4;
  int x0 = std::max(1, std::min(ax, bx) - margin), x1 = std::min(is.w - 2, std::max(ax, bx) + margin);
  int y0 = std::max(1, std::min(ay, by) - margin), y1 = std::min(is.h - 2, std::max(ay, by) + margin);
  ++rs.current;
  auto known = [&](int c) { return rs.stamp[c] == rs.current; };
  auto estimate = [&](int x, int y) { return 6 * static_cast<int64_t>(std::abs(x - bx) + std::abs(y - by)); };
  using Entry = std::pair<int64_t, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  rs.stamp[a] = rs.current;
  rs.cost[a] = 0;
  rs.from[a] = -1;
  open.push({estimate(ax, ay), a});
  const int start = wd.At(wd.sx, wd.sy);
  while (!open.empty()) {
    auto [f, c] = open.top();
    open.pop();
    int x = c % is.w, y = c / is.w;
    if (f != rs.cost[c] + estimate(x, y)) continue;  // a stale entry
    if (c == b) break;
    const int nx[4] = {x, x, x - 1, x + 1};
    const int ny[4] = {y - 1, y + 1, y, y};
    for (int k = 0; k < 4; ++k) {
      if (nx[k] < x0 || ny[k] < y0 || nx[k] > x1 || ny[k] > y1) continue;
      int m = wd.At(nx[k], ny[k]);
      if (is.terrain[m] == 0 || m == start) continue;
      int64_t g = rs.cost[c] + (road[m] ? 2 : 6) + 5 * std::abs(is.terrain[m] - is.terrain[c]) + toll[m];
      if (!known(m) || g < rs.cost[m]) {
        rs.stamp[m] = rs.current;
        rs.cost[m] = g;
        rs.from[m] = c;
        open.push({g + estimate(nx[k], ny[k]), m});
      }
    }
  }
  if (!known(b)) return false;
  for (int c = b; c >= 0; c = rs.from[c]) {
    if (!road[c]) road_cells.push_back(c);
    road[c] = 1;
  }
  return true;
}

void LayRoads(World& wd, Rng& rng, uint64_t seed) {
  Island& is = wd.is;
  std::vector<int32_t> toll = MakeNoise(is.w, is.h, seed ^ 0x70AD5ull, 16, 4);
  for (auto& t : toll) t = (t * 25) >> 16;
  std::vector<uint8_t> road(is.terrain.size(), 0);
  RoadSearch rs;
  rs.cost.resize(is.terrain.size());
  rs.from.resize(is.terrain.size());
  rs.stamp.assign(is.terrain.size(), 0);
  const int64_t land = static_cast<int64_t>(wd.land.size());
  const int roads = static_cast<int>(std::max<int64_t>(1, land / 2200));
  const int span = is.w + is.h;
  const int short_len = std::min(20, span / 6);
  const int long_len = std::max(short_len + 10, std::min(90, span / 2));
  std::vector<int> road_cells;
  for (int r = 0; r < roads; ++r) {
    int a = -1;
    if (r == 0) {
      // The first road starts close to the start cell, so the hero finds one at once.
      std::vector<int> ring;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (std::max(std::abs(dx), std::abs(dy)) >= 2 && wd.IsLand(wd.sx + dx, wd.sy + dy))
            ring.push_back(wd.At(wd.sx + dx, wd.sy + dy));
      if (!ring.empty()) a = ring[rng.Below(ring.size())];
    } else if (!road_cells.empty() && rng.Below(2) == 0) {
      a = road_cells[rng.Below(road_cells.size())];  // a branch of the network
    } else {
      a = wd.land[rng.Below(wd.land.size())];
    }
    if (a < 0) continue;
    int b = -1;
    int lo = r == 0 ? std::min(40, span / 4) : short_len;
    for (int tries = 0; tries < 100 && b < 0; ++tries) {
      int c = wd.land[rng.Below(wd.land.size())];
      int len = std::abs(c % is.w - a % is.w) + std::abs(c / is.w - a / is.w);
      if (len >= lo && len <= long_len && c != wd.At(wd.sx, wd.sy)) b = c;
    }
    if (b < 0 || a == wd.At(wd.sx, wd.sy)) continue;
    // A bend through a point off the straight line makes the road sweep instead of running in two legs.
    int ax = a % is.w, ay = a / is.w, bx = b % is.w, by = b / is.w;
    int bend = static_cast<int>(rng.Below(71)) - 35;  // per cent of the length, either side
    int mx = std::clamp((ax + bx) / 2 - (by - ay) * bend / 100, 1, is.w - 2);
    int my = std::clamp((ay + by) / 2 + (bx - ax) * bend / 100, 1, is.h - 2);
    int m = wd.At(mx, my);
    if (is.terrain[m] > 0 && m != wd.At(wd.sx, wd.sy) && LayRoad(wd, rs, a, m, toll, road, road_cells))
      LayRoad(wd, rs, m, b, toll, road, road_cells);
    else
      LayRoad(wd, rs, a, b, toll, road, road_cells);
  }
  // Each piece shows which neighbours it joins.
  for (int c : road_cells) {
    int x = c % is.w, y = c / is.w;
    int mask = (y > 0 && road[c - is.w] ? 1 : 0) | (x < is.w - 1 && road[c + 1] ? 2 : 0) |
               (y < is.h - 1 && road[c + is.w] ? 4 : 0) | (x > 0 && road[c - 1] ? 8 : 0);
    is.feature[c] = static_cast<uint8_t>(feature_road_first + mask);
  }
}

bool AnyNear(const World& wd, int idx, int r, const std::function<bool(uint8_t)>& match) {
  int x = idx % wd.is.w, y = idx / wd.is.w;
  for (int yy = std::max(0, y - r); yy <= std::min(wd.is.h - 1, y + r); ++yy)
    for (int xx = std::max(0, x - r); xx <= std::min(wd.is.w - 1, x + r); ++xx)
      if (match(wd.is.feature[wd.At(xx, yy)])) return true;
  return false;
}

bool IsStructure(uint8_t f) { return f == feature_random_structure || f == feature_fixed_structure; }

// A structure is never destroyed, so it needs land all round and no other structure within two cells:
// then every path through its cell can go round it and it cuts nothing off.
bool StructureFits(const World& wd, int idx) {
  int x = idx % wd.is.w, y = idx / wd.is.w;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (!wd.IsLand(x + dx, y + dy)) return false;
  return !AnyNear(wd, idx, 2, IsStructure);
}

// Puts `code` on up to `want` free land cells, each tried cell taken with chance weight/65536 (weight 0 never),
// and tops up to `at_least` from any free cell that `allowed` accepts.
int64_t Place(World& wd, Rng& rng, uint8_t code, int64_t want, int64_t at_least,
              const std::function<int64_t(int)>& weight, const std::function<bool(int)>& allowed) {
  Island& is = wd.is;
  int64_t placed = 0;
  if (wd.land.empty()) return 0;
  auto free_cell = [&](int c) { return is.feature[c] == feature_none && !wd.NearStart(c); };
  for (int64_t tries = want * 40 + 2000; tries > 0 && placed < want; --tries) {
    int c = wd.land[rng.Below(wd.land.size())];
    if (!free_cell(c) || !allowed(c)) continue;
    if (static_cast<int64_t>(rng.Below(65536)) >= weight(c)) continue;
    is.feature[c] = code;
    ++placed;
  }
  if (placed >= at_least) return placed;
  std::vector<int> pool;
  for (int c : wd.land)
    if (free_cell(c) && allowed(c)) pool.push_back(c);
  for (size_t i = 0; i < pool.size() && placed < at_least; ++i) {
    std::swap(pool[i], pool[i + rng.Below(pool.size() - i)]);
    int c = pool[i];
    if (!free_cell(c) || !allowed(c)) continue;  // an earlier pick may have crowded it out
    is.feature[c] = code;
    ++placed;
  }
  return placed;
}

int64_t Scaled(const World& wd, int64_t base, int64_t at_least) {
  return std::max(at_least, base * static_cast<int64_t>(wd.land.size()) / kReferenceLand);
}

void PlacePortal(World& wd, Rng& rng) {
  Island& is = wd.is;
  std::vector<int> near;
  for (int c : wd.land) {
    int d = std::abs(c % is.w - wd.sx) + std::abs(c / is.w - wd.sy);
    if (d >= 3 && d <= 6 && !wd.NearStart(c) && is.feature[c] == feature_none) near.push_back(c);
  }
  if (near.empty()) {
    // Roads took every near cell: the nearest free cell instead.
    int best = -1, best_d = 0;
    for (int c : wd.land) {
      int d = std::abs(c % is.w - wd.sx) + std::abs(c / is.w - wd.sy);
      if (!wd.NearStart(c) && is.feature[c] == feature_none && (best < 0 || d < best_d)) best = c, best_d = d;
    }
    if (best >= 0) near.push_back(best);
  }
  if (!near.empty()) is.feature[near[rng.Below(near.size())]] = feature_portal;
}

int64_t Clamp16(int64_t v) { return std::clamp<int64_t>(v, 0, 65536); }

void PlaceFeatures(World& wd, Rng& rng) {
  Island& is = wd.is;
  const int view_x = std::clamp(wd.sx - 12, 0, is.w - 25);
  const int view_y = std::clamp(wd.sy - 8, 0, is.h - 17);
  auto in_first_view = [&](int c) {
    int x = c % is.w, y = c / is.w;
    return x >= view_x && x <= view_x + 24 && y >= view_y && y <= view_y + 16;
  };
  auto height = [&](int c) { return static_cast<int64_t>(is.terrain[c]); };
  auto anywhere = [](int) { return true; };
  auto structure_fits = [&](int c) { return StructureFits(wd, c); };
  auto mid_ground = [&](int c) -> int64_t { return height(c) >= 3 && height(c) <= 9 ? 65536 : 20000; };

  PlacePortal(wd, rng);
  Place(wd, rng, feature_fixed_structure, Scaled(wd, 5, 1), 1, mid_ground, structure_fits);
  Place(wd, rng, feature_random_structure, std::min(kMaxRandomStructures, Scaled(wd, 30, 2)), 2, mid_ground,
        structure_fits);
  Place(wd, rng, feature_event_spot, Scaled(wd, 90, 3), 3,
        [&](int c) -> int64_t {
          return AnyNear(wd, c, 1, [](uint8_t f) { return f == feature_event_spot; }) ? 0 : 65536;
        },
        anywhere);
  // Lairs wait outside the first view; the game clears any inside it anyway.
  Place(wd, rng, feature_monster_lair, Scaled(wd, 80, 2), 2,
        [&](int c) -> int64_t {
          if (in_first_view(c)) return 0;
          return AnyNear(wd, c, 2, [](uint8_t f) { return f == feature_monster_lair; }) ? 0 : 65536;
        },
        [&](int c) { return wd.Chebyshev(c) >= 4; });
  Place(wd, rng, feature_palm_tree, Scaled(wd, 80, 2), 2,
        [&](int c) -> int64_t {
          if (height(c) > 3 || wd.shore_dist[c] > 2) return 0;
          return wd.shore_dist[c] == 1 ? 65536 : 30000;
        },
        anywhere);
  Place(wd, rng, feature_fir_tree, Scaled(wd, 150, 2), 2,
        [&](int c) -> int64_t {
          if (height(c) >= 9) return Clamp16(20000 + (height(c) - 9) * 6000 + wd.forest[c] / 4);
          return height(c) >= 7 ? wd.forest[c] / 8 : 0;
        },
        anywhere);
  Place(wd, rng, feature_big_rock, Scaled(wd, 70, 2), 2,
        [&](int c) -> int64_t {
          if (height(c) >= 8) return Clamp16((height(c) - 7) * 6000 + wd.stony[c] / 4);
          return height(c) >= 5 ? 1500 : 0;
        },
        anywhere);
  Place(wd, rng, feature_tree, Scaled(wd, 450, 4), 4,
        [&](int c) -> int64_t {
          if (height(c) < 2 || height(c) > 11) return 0;
          int64_t f = wd.forest[c];
          return Clamp16(f > 30000 ? (f - 30000) * 2 : f / 16);
        },
        anywhere);
  Place(wd, rng, feature_rock, Scaled(wd, 220, 3), 3,
        [&](int c) -> int64_t {
          int64_t s = wd.stony[c];
          return Clamp16(3000 + height(c) * 2500 + (s > 40000 ? (s - 40000) * 2 : 0));
        },
        anywhere);
}

}  // namespace

void MakeIsland(int w, int h, uint64_t seed, Island& island) {
  island.w = w;
  island.h = h;
  const size_t n = static_cast<size_t>(w) * h;
  island.terrain.assign(n, 0);
  island.feature.assign(n, feature_none);
  World wd{island, (w - 1) / 2, (h - 1) / 2, {}, {}, {}, {}};

  // A few tries for a roomy island; the land test is on the whole map, so tries stay rare.
  std::vector<uint8_t> best;
  int64_t best_land = -1;
  for (uint64_t attempt = 0; attempt < 6; ++attempt) {
    std::vector<uint8_t> terrain(n);
    int64_t land = ShapeTerrain(w, h, MixBits(seed + attempt * 0x51ED27ull), wd.sx, wd.sy, terrain);
    if (land > best_land) {
      best_land = land;
      best = std::move(terrain);
    }
    if (land * 100 >= static_cast<int64_t>(n) * 35) break;
  }
  island.terrain = std::move(best);

  for (size_t i = 0; i < n; ++i)
    if (island.terrain[i] > 0) wd.land.push_back(static_cast<int>(i));
  wd.shore_dist = ShoreDistance(island);
  wd.forest = MakeNoise(w, h, MixBits(seed ^ 0xF0E57ull), 24, 4);
  wd.stony = MakeNoise(w, h, MixBits(seed ^ 0x5700Eull), 16, 4);

  Rng rng{MixBits(seed ^ 0xFEA7u)};
  LayRoads(wd, rng, seed);
  PlaceFeatures(wd, rng);
}
