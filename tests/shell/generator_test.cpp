// Runs the stand-in map generator the way the game and the tools do and checks what the game relies on in the
// map it leaves: the file layout, a walkable start, reachable features and reproducible seeds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// posix_spawn takes the environment explicitly; passing environ lets the child inherit the test's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Owns a uniquely named folder under the system temp directory and removes the whole tree on
// destruction.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kestrum_gen_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place. On failure path_ stays empty, which the tests assert
    // against before using the folder.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // Removal errors go into ec, so a destructor never throws.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct RunResult {
  // Stays -1 when the spawn fails or the child does not exit normally, for example when it is
  // killed by a signal.
  int exit_code = -1;
  std::string errors;  // what the generator wrote to stderr
};

// Starts the generator without a shell, as the game does, and waits for it.
RunResult RunGenerator(const std::vector<std::string>& args, const fs::path& log_dir,
                       const fs::path& program = KESTRUM_GENERATOR) {
  RunResult result;
  std::vector<char*> argv;
  std::string name = program.string();
  argv.push_back(name.data());
  // argv needs non-const char*, so the arguments are copied. name and copies must outlive the
  // posix_spawn call that reads them.
  std::vector<std::string> copies = args;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  fs::path out_log = log_dir / "stdout.txt";
  fs::path err_log = log_dir / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 1 and 2 are opened on files in log_dir, truncating any earlier run's output, so
  // stderr can be read back as a message.
  posix_spawn_file_actions_addopen(&actions, 1, out_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so program must name the file itself.
  int spawned = posix_spawn(&pid, name.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A failed spawn returns exit code -1 with empty errors.
  if (spawned != 0) return result;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  // stderr is read only after waitpid, when the child has finished writing it.
  std::ifstream err(err_log, std::ios::binary);
  result.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return result;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct MapFile {
  int64_t id = 0;
  int w = 0;
  int h = 0;
  std::vector<int> terrain;
  std::vector<int> feature;
  // Row-major index into terrain and feature.
  int At(int x, int y) const { return y * w + x; }
};

// Reads the file strictly: every line a number ended by CR LF, exactly as many lines as the sizes need.
::testing::AssertionResult ParseMap(const std::string& text, MapFile& map) {
  std::vector<int64_t> values;
  size_t pos = 0;
  // Each pass consumes one line up to its CR LF. A bare LF or a missing final CR LF fails the
  // parse.
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) return ::testing::AssertionFailure() << "last line has no CR LF";
    std::string line = text.substr(pos, end - pos);
    // A leading minus is allowed only on the first line, the map id; every other line must be
    // digits only.
    size_t first_digit = (!line.empty() && line[0] == '-' && values.empty()) ? 1 : 0;
    if (line.size() <= first_digit || line.size() > 19 ||
        line.find_first_not_of("0123456789", first_digit) != std::string::npos)
      return ::testing::AssertionFailure() << "line " << values.size() + 1 << " is not a number: \"" << line << "\"";
    values.push_back(std::stoll(line));
    pos = end + 2;
  }
  if (values.size() < 3) return ::testing::AssertionFailure() << "only " << values.size() << " lines";
  map.id = values[0];
  // The header stores width - 1 and height - 1, so a stored 24 means 25 cells wide.
  map.w = static_cast<int>(values[1] + 1);
  map.h = static_cast<int>(values[2] + 1);
  // The 25..1024 by 17..1024 range matches the sizes the generator refuses just outside of in the
  // bad command lines.
  if (map.w < 25 || map.w > 1024 || map.h < 17 || map.h > 1024)
    return ::testing::AssertionFailure() << "sizes " << map.w << " x " << map.h;
  size_t cells = static_cast<size_t>(map.w) * map.h;
  // After three header lines, each cell has a terrain line then a feature line, in row-major
  // order. A 25 x 17 map needs 3 + 2 * 425 = 853 lines.
  if (values.size() != 3 + 2 * cells)
    return ::testing::AssertionFailure() << values.size() << " lines, expected " << 3 + 2 * cells;
  for (size_t i = 0; i < cells; ++i) {
    map.terrain.push_back(static_cast<int>(values[3 + 2 * i]));
    map.feature.push_back(static_cast<int>(values[4 + 2 * i]));
  }
  return ::testing::AssertionSuccess();
}

bool IsRoad(int f) { return f >= 51 && f <= 67; }
// Structures are the only features that block the reachability walk below.
bool IsStructure(int f) { return f == 41 || f == 42; }

// Everything about the map that would break a game if it were wrong.
void ExpectPlayable(const MapFile& map) {
  // The start is the centre cell; for 25 x 17 that is (12, 8).
  const int sx = (map.w - 1) / 2, sy = (map.h - 1) / 2;
  const std::set<int> meaningful = {17, 18, 19, 20, 21, 38, 39, 41, 42, 43};
  std::map<int, int> count;
  int road_cells = 0;
  for (int y = 0; y < map.h; ++y) {
    for (int x = 0; x < map.w; ++x) {
      int t = map.terrain[map.At(x, y)], f = map.feature[map.At(x, y)];
      ASSERT_TRUE(t >= 0 && t <= 16) << "terrain " << t << " at " << x << "," << y;
      ASSERT_TRUE(f == 0 || meaningful.count(f) || IsRoad(f)) << "feature " << f << " at " << x << "," << y;
      // Every border cell must be water. Since features sit only on land, the road neighbour
      // lookups below never step outside the grid.
      if (x == 0 || y == 0 || x == map.w - 1 || y == map.h - 1) {
        ASSERT_EQ(t, 0) << "border land at " << x << "," << y;
      }
      if (f != 0) {
        ASSERT_GT(t, 0) << "feature " << f << " in water at " << x << "," << y;
      }
      if (IsRoad(f)) {
        ++road_cells;
        // A road piece must touch another road piece orthogonally.
        bool joined = IsRoad(map.feature[map.At(x, y - 1)]) || IsRoad(map.feature[map.At(x, y + 1)]) ||
                      IsRoad(map.feature[map.At(x - 1, y)]) || IsRoad(map.feature[map.At(x + 1, y)]);
        EXPECT_TRUE(joined) << "lone road piece at " << x << "," << y;
      }
      ++count[f];
    }
  }

  EXPECT_GT(map.terrain[map.At(sx, sy)], 0);
  EXPECT_EQ(map.feature[map.At(sx, sy)], 0);
  const std::array<std::array<int, 2>, 4> steps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  // All four neighbours of the start must be land, holding either nothing or road, so the hero can
  // step off in any direction.
  for (auto [dx, dy] : steps) {
    int f = map.feature[map.At(sx + dx, sy + dy)];
    EXPECT_GT(map.terrain[map.At(sx + dx, sy + dy)], 0) << "water beside the start at " << dx << "," << dy;
    EXPECT_TRUE(f == 0 || IsRoad(f)) << "feature " << f << " beside the start at " << dx << "," << dy;
  }

  for (int f : meaningful) EXPECT_GE(count[f], 1) << "no feature " << f;
  EXPECT_GE(road_cells, 2);
  // Exactly one portal, and it must lie within Manhattan distance 8 of the start.
  EXPECT_EQ(count[43], 1) << "portals";
  for (int i = 0; i < map.w * map.h; ++i) {
    if (map.feature[i] == 43) {
      EXPECT_LE(std::abs(i % map.w - sx) + std::abs(i / map.w - sy), 8) << "portal far away";
    }
  }

  // The hero walks on land and can fell obstacles, but never passes a structure: all other land must be
  // reachable from the start, or events and lairs would be lost.
  std::vector<char> reached(map.terrain.size(), 0);
  // Breadth-first walk from the start over orthogonal land neighbours that are not structures. The
  // all-water border keeps every index m inside the grid.
  std::vector<int> queue{map.At(sx, sy)};
  reached[queue[0]] = 1;
  for (size_t head = 0; head < queue.size(); ++head) {
    int c = queue[head];
    for (int m : {c - map.w, c + map.w, c - 1, c + 1}) {
      if (!reached[m] && map.terrain[m] > 0 && !IsStructure(map.feature[m])) {
        reached[m] = 1;
        queue.push_back(m);
      }
    }
  }
  // Counts land cells that are neither structures nor reached; any such cell fails the map.
  int cut_off = 0;
  for (size_t i = 0; i < reached.size(); ++i)
    if (map.terrain[i] > 0 && !IsStructure(map.feature[i]) && !reached[i]) ++cut_off;
  EXPECT_EQ(cut_off, 0) << "land cells the hero cannot reach";
}

struct MapCase {
  const char* size;  // "" leaves the default
  int w;
  int h;
  const char* seed;
};

// Gives gtest a readable name for each parameter in failure output.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.w << "x" << c.h << " seed " << c.seed; }

class GeneratorMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(GeneratorMapTest, WritesAPlayableIsland) {
  const MapCase& c = GetParam();
  SCOPED_TRACE(::testing::Message() << "size " << c.w << " x " << c.h << ", seed " << c.seed);
  TempFolder dir;
  ASSERT_FALSE(dir.path().empty());
  fs::path out = dir.path() / "default.map";
  std::vector<std::string> args = {"-w", "-en", "--seed", c.seed, "--out", out.string()};
  // --size is passed only when the case gives one; otherwise the default of 160 x 120 is expected.
  if (*c.size) args.insert(args.end(), {"--size", c.size});
  RunResult run = RunGenerator(args, dir.path());
  ASSERT_EQ(run.exit_code, 0) << run.errors;

  MapFile map;
  ASSERT_TRUE(ParseMap(ReadBytes(out), map));
  EXPECT_EQ(map.w, c.w);
  EXPECT_EQ(map.h, c.h);
  ExpectPlayable(map);
}

// The cases cover the smallest size, the widest, a tall one written with a capital X, and the
// default, each with a fixed seed.
INSTANTIATE_TEST_SUITE_P(SizesAndSeeds, GeneratorMapTest,
                         ::testing::Values(MapCase{"25x17", 25, 17, "1"}, MapCase{"25x17", 25, 17, "2"},
                                           MapCase{"", 160, 120, "1"}, MapCase{"", 160, 120, "2"},
                                           MapCase{"1024x17", 1024, 17, "3"}, MapCase{"25X300", 25, 300, "4"}));

// The same seed must give byte-identical files, and a neighbouring seed must give a different one.
TEST(GeneratorTest, SameSeedSameFileOtherSeedOtherFile) {
  TempFolder dir;
  auto make = [&](const char* seed, const char* name) {
    fs::path out = dir.path() / name;
    RunResult run = RunGenerator({"--size", "60x40", "--seed", seed, "--out", out.string()}, dir.path());
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    return ReadBytes(out);
  };
  std::string first = make("77", "a.map");
  std::string again = make("77", "b.map");
  std::string other = make("78", "c.map");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == again) << "seed 77 gave two different maps";
  EXPECT_FALSE(first == other) << "seeds 77 and 78 gave the same map";
}

TEST(GeneratorTest, RefusesBadCommandLinesAndWritesNothing) {
  // Sizes just outside the limits, malformed sizes and seeds, unknown switches and a --size with
  // no value must each exit 2, print a message and write nothing.
  const std::vector<std::vector<std::string>> bad = {
      {"--size", "24x17"},   {"--size", "25x16"}, {"--size", "1025x100"}, {"--size", "100x1025"},
      {"--size", "100"},     {"--size", "x17"},   {"--size", "-30x20"},   {"--size", "30x20x5"},
      {"--seed", "12a"},     {"--seed", "-1"},    {"--bogus"},            {"-x"},
      {"--size"},
  };
  for (const auto& args : bad) {
    TempFolder dir;
    fs::path maps = dir.path() / "maps";
    fs::create_directory(maps);
    // The valid switches come first and the bad arguments are appended after them, so the refusal
    // is caused by the bad ones.
    std::vector<std::string> full = {"-w", "-en", "--out", (maps / "default.map").string()};
    full.insert(full.end(), args.begin(), args.end());
    RunResult run = RunGenerator(full, dir.path());
    std::string shown = args[0] + (args.size() > 1 ? " " + args[1] : "");
    EXPECT_EQ(run.exit_code, 2) << shown;
    EXPECT_FALSE(run.errors.empty()) << shown << ": no message";
    EXPECT_TRUE(fs::is_empty(maps)) << shown << ": left a file";
  }
}

// A missing folder fails at the first write; a folder standing where the map should go fails at the rename,
// after the temporary file was written, which must then be gone.
TEST(GeneratorTest, FailedWriteExitsOneAndLeavesNoFile) {
  for (const char* target : {"no_such_folder/default.map", "taken"}) {
    TempFolder dir;
    fs::path maps = dir.path() / "maps";
    // The empty "taken" folder sits where the second target's map would go, so the final rename
    // fails.
    fs::create_directories(maps / "taken");
    fs::path out = maps / target;
    RunResult run = RunGenerator({"-w", "-en", "--size", "30x20", "--out", out.string()}, dir.path());
    EXPECT_EQ(run.exit_code, 1) << target;
    // The message must name the target path.
    EXPECT_NE(run.errors.find(out.string()), std::string::npos) << target << ": " << run.errors;
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(maps)) left.push_back(entry.path().filename());
    // Only "taken" may remain in maps, and it must still be empty.
    EXPECT_EQ(left, std::vector<fs::path>{"taken"}) << target;
    EXPECT_TRUE(fs::is_empty(maps / "taken")) << target;
  }
}

// The game starts the generator from its own folder with only the two switches; the map must land in map/
// beside the generator, whatever the working directory, replacing the old map whole.
TEST(GeneratorTest, DefaultOutputIsBesideTheProgram) {
  TempFolder dir;
  fs::path game = dir.path() / "game";
  fs::create_directories(game / "map");
  fs::path program = game / "generator_64";
  // A copy of the generator is run from its own game folder, while the working directory stays the
  // test's own.
  fs::copy_file(KESTRUM_GENERATOR, program);
  fs::permissions(program, fs::perms::owner_all);
  // An existing map is placed first, so the run must replace it.
  std::ofstream(game / "map" / "default.map") << "old map\r\n";

  // No --out is given, so the output place must come from the program's own location.
  RunResult run = RunGenerator({"-f", "-ua", "--size", "30x20", "--seed", "5"}, dir.path(), program);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  MapFile map;
  ASSERT_TRUE(ParseMap(ReadBytes(game / "map" / "default.map"), map));
  EXPECT_EQ(map.w, 30);
  EXPECT_EQ(map.h, 20);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(game / "map")) left.push_back(entry.path().filename());
  // Only default.map may be left in map/.
  EXPECT_EQ(left, std::vector<fs::path>{"default.map"}) << "a temporary file was left behind";
}

}  // namespace
