// generator_64: writes a fresh island to map/default.map beside itself, for the game to read at its next start.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "island.h"

namespace {

namespace fs = std::filesystem;

// These are the process exit codes; RefuseUsage returns exit_usage, so main can return its result
// directly.
enum Exit { exit_ok = 0, exit_write_failed = 1, exit_usage = 2 };

// The first pass in main sets this before any argument is checked, so an error about an early
// argument still honours a language flag given later.
bool g_ukrainian = false;

// Picks the message in the language the game asked for.
const char* Say(const char* english, const char* ukrainian) { return g_ukrainian ? ukrainian : english; }

void PrintUsage() {
  std::fputs(Say("Usage: generator_64 [-f|-w] [-ua|-en] [--seed N] [--size WxH] [--out PATH]\n"
                 "Writes a new game map (an island) for Kestrum.\n"
                 "  -f, -w        screen switch of the game; accepted and ignored\n"
                 "  -ua, -en      language of these messages\n"
                 "  --seed N      seed of the map (0..18446744073709551615); default: from the clock\n"
                 "  --size WxH    map size in cells, W 25..1024, H 17..1024; default 160x120\n"
                 "  --out PATH    map file to write; default: map/default.map beside this program\n"
                 "  --help        this text\n"
                 "Exit code: 0 written, 1 the file could not be written, 2 bad command line.\n",
                 "Використання: generator_64 [-f|-w] [-ua|-en] [--seed N] [--size WxH] [--out ШЛЯХ]\n"
                 "Створює нову мапу гри (острів) для Kestrum.\n"
                 "  -f, -w        перемикач екрана гри; приймається і не враховується\n"
                 "  -ua, -en      мова цих повідомлень\n"
                 "  --seed N      зерно мапи (0..18446744073709551615); типово: від годинника\n"
                 "  --size WxH    розмір мапи в клітинках, W 25..1024, H 17..1024; типово 160x120\n"
                 "  --out ШЛЯХ    файл мапи; типово: map/default.map поруч із цією програмою\n"
                 "  --help        цей текст\n"
                 "Код виходу: 0 записано, 1 файл не вдалося записати, 2 хибний командний рядок.\n"),
             stdout);
}

// Writes to stderr so the complaint stays apart from the normal output on stdout.
int RefuseUsage(const std::string& what) {
  std::fprintf(stderr, "generator_64: %s\n%s\n", what.c_str(),
               Say("Run generator_64 --help for the options.", "Параметри: generator_64 --help."));
  return exit_usage;
}

// Accepts only decimal digits, with no sign or spaces, and fails instead of wrapping around. The
// 20-character cap is the digit count of UINT64_MAX. On failure, value may hold a partial number.
bool ParseNumber(std::string_view text, uint64_t limit, uint64_t& value) {
  if (text.empty() || text.size() > 20) return false;
  value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    uint64_t digit = static_cast<uint64_t>(ch - '0');
    // The check means value * 10 + digit <= limit. With limit UINT64_MAX and value
    // 1844674407370955161, digit 5 passes (the bound is ...161) and digit 6 fails (the bound is
    // ...160).
    if (value > (limit - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

bool ParseSize(std::string_view text, int& w, int& h) {
  // Splits at the first x or X: "160x120" gives 160 and 120, while "10x20x30" fails because
  // "20x30" is not a number.
  size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return false;
  uint64_t pw = 0, ph = 0;
  // The 100000 limit keeps both parts small enough for the int casts below; the real range check
  // follows.
  if (!ParseNumber(text.substr(0, cross), 100000, pw) || !ParseNumber(text.substr(cross + 1), 100000, ph))
    return false;
  if (pw < kMinMapW || pw > kMaxMapW || ph < kMinMapH || ph > kMaxMapH) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// The game's folder is the one that holds this program, wherever it is started from.
fs::path DefaultMapPath() {
  std::error_code ec;
  // /proc/self/exe is the Linux link to the running binary. If it can't be read, the path stays
  // relative to the current directory.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::path("map") / "default.map";
  return exe.parent_path() / "map" / "default.map";
}

void AppendNumber(std::string& out, int64_t v) {
  char digits[24];
  // Each number becomes one CRLF line; 24 bytes hold the longest int64, 20 characters, plus CR, LF
  // and the terminator.
  int len = std::snprintf(digits, sizeof digits, "%lld\r\n", static_cast<long long>(v));
  out.append(digits, static_cast<size_t>(len));
}

// Layout: the map id, the last column index, the last row index, then for each cell its terrain
// line followed by its feature line. A 160x120 map starts with the id, 159 and 119.
std::string MapText(const Island& is, int64_t map_id) {
  // Every cell value is below 100, so its line comes ready-made from this table.
  static char lines[100][5];
  static unsigned char line_len[100];
  // "99\r\n" plus its terminator is 5 bytes, the width of one table row.
  for (int v = 0; v < 100; ++v) line_len[v] = static_cast<unsigned char>(std::snprintf(lines[v], 5, "%d\r\n", v));
  std::string out;
  out.reserve(64 + is.terrain.size() * 7);
  AppendNumber(out, map_id);
  AppendNumber(out, is.w - 1);
  AppendNumber(out, is.h - 1);
  for (size_t i = 0; i < is.terrain.size(); ++i) {
    out.append(lines[is.terrain[i]], line_len[is.terrain[i]]);
    out.append(lines[is.feature[i]], line_len[is.feature[i]]);
  }
  return out;
}

// Writes beside the target and renames over it, so the game never finds a half-written map.
bool WriteAtomically(const fs::path& target, const std::string& text, std::string& error) {
  fs::path temp = target;
  // The pid suffix keeps two runs at once from sharing a temp file. Because it sits in the same
  // folder, the rename replaces the target in one step.
  temp += ".tmp" + std::to_string(static_cast<long long>(getpid()));
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  // A short write counts as failure, and errno is read before fclose can change it.
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (!ok) error = std::strerror(errno);
  // fclose can report a failed flush; it only sets the message when nothing failed before, so the
  // first error is the one reported.
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  std::error_code ec;
  if (ok) {
    fs::rename(temp, target, ec);
    if (ec) {
      ok = false;
      error = ec.message();
    }
  }
  // Any error from removing the temp file goes into ec and is dropped; error keeps the earlier
  // message.
  if (!ok) fs::remove(temp, ec);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-ua") == 0) g_ukrainian = true;
    if (std::strcmp(argv[i], "-en") == 0) g_ukrainian = false;
  }

  // The pid goes into the high bits, so two runs in the same clock tick still get different seeds.
  uint64_t seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                  (static_cast<uint64_t>(getpid()) << 40);
  int w = 160, h = 120;
  fs::path out;
  bool out_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-f" || arg == "-w" || arg == "-ua" || arg == "-en") continue;
    if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return exit_ok;
    }
    std::string_view value;
    std::string_view name = arg;
    size_t eq = arg.find('=');
    // With no '=', substr(0, npos) is the whole argument, so both "--seed=7" and "--seed 7" match
    // here.
    bool takes_value = arg.rfind("--", 0) == 0 && (arg.substr(0, eq) == "--seed" || arg.substr(0, eq) == "--size" ||
                                                   arg.substr(0, eq) == "--out");
    if (!takes_value) return RefuseUsage(std::string(Say("unknown option: ", "невідомий параметр: ")) + argv[i]);
    if (eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    } else if (i + 1 < argc) {
      // The next argument is taken even if it starts with '-': "--out -ua" writes to a file named
      // -ua.
      value = argv[++i];
    } else {
      return RefuseUsage(std::string(Say("missing value after ", "бракує значення після ")) + argv[i]);
    }
    // A repeated option overrides the earlier one.
    if (name == "--seed") {
      if (!ParseNumber(value, UINT64_MAX, seed))
        return RefuseUsage(std::string(Say("bad seed \"", "хибне зерно \"")) + std::string(value) +
                           Say("\": expected a whole number 0..18446744073709551615",
                               "\": потрібне ціле число 0..18446744073709551615"));
    } else if (name == "--size") {
      if (!ParseSize(value, w, h))
        return RefuseUsage(std::string(Say("bad size \"", "хибний розмір \"")) + std::string(value) +
                           Say("\": expected WxH with W 25..1024 and H 17..1024",
                               "\": потрібно WxH, де W 25..1024 і H 17..1024"));
    } else {
      if (value.empty()) return RefuseUsage(Say("empty path after --out", "порожній шлях після --out"));
      out = fs::path(std::string(value));
      out_given = true;
    }
  }

  if (!out_given) {
    out = DefaultMapPath();
    // The build lays out map/, but a game folder copied by hand may lack it.
    std::error_code ec;
    // The error is ignored here; if the folder still can't be made, the write below fails and is
    // reported with exit code 1.
    fs::create_directories(out.parent_path(), ec);
  }

  Island island;
  MakeIsland(w, h, seed, island);
  // A right shift of 33 leaves at most 31 bits of a 64-bit mix, and the +1 keeps the id from being
  // 0.
  const int64_t map_id = static_cast<int64_t>(MixBits(seed ^ 0x3A9Dull) >> 33) + 1;
  std::string error;
  if (!WriteAtomically(out, MapText(island, map_id), error)) {
    std::fprintf(stderr, "generator_64: %s%s: %s\n", Say("cannot write the map file ", "не вдалося записати файл мапи "),
                 out.c_str(), error.c_str());
    return exit_write_failed;
  }
  // This is printed only once the rename has put the whole file in place.
  std::printf(Say("Map written: %s (%d x %d cells, seed %llu)\n", "Мапу записано: %s (%d x %d клітинок, зерно %llu)\n"),
              out.c_str(), w, h, static_cast<unsigned long long>(seed));
  return exit_ok;
}
