// Start-up and shut-down, starting other programs, the message box, delays and random numbers.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

extern char** environ;

namespace {
std::string g_game_dir;  // the folder holding the binary, without a trailing slash
bool g_started = false;

std::string folder_of_binary() {
    std::vector<char> buf(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return "";
        if (static_cast<size_t>(n) < buf.size()) {
            const std::string path(buf.data(), static_cast<size_t>(n));
            const size_t slash = path.rfind('/');
            if (slash == std::string::npos) return "";
            return slash == 0 ? "/" : path.substr(0, slash);
        }
        buf.resize(buf.size() * 2);
    }
}

std::string current_dir() {
    std::vector<char> buf(4096);
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE) return ".";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

std::string in_game_dir(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    const std::string base = g_game_dir.empty() ? current_dir() : g_game_dir;
    return base == "/" ? "/" + path : base + "/" + path;
}

std::vector<std::string> split_at_blanks(const std::string& text) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

bool ends_with_exe(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".exe";
}

std::mt19937_64& random_source() {
    static std::mt19937_64 source = [] {
        const auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seq{static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32),
                          static_cast<uint32_t>(::getpid())};
        return std::mt19937_64(seq);
    }();
    return source;
}
}  // namespace

void platform_start() {
    if (g_started) return;
    g_started = true;
    // Ctrl+C and kill end the game as any program; SDL would turn them into quit events, which the
    // game ignores.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Not tested: without video, the screen cannot be opened, and that is reported there.
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With no display, SDL falls back to drawing off screen, where the game would run unseen. Only
    // when asked for by name (SDL_VIDEODRIVER) is that kept; otherwise the screen cannot be opened.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && !std::getenv("SDL_VIDEODRIVER") &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy"))
        g_sdl.no_display = true;
    SDL_StopTextInput();
    sdl_display_start();
    sdl_input_start();
    random_source();
    // The game's files lie beside the binary, wherever it was started from.
    g_game_dir = folder_of_binary();
    if (!g_game_dir.empty() && ::chdir(g_game_dir.c_str()) != 0) g_game_dir.clear();
}

void platform_shutdown() {
    if (!g_started) return;
    sdl_input_stop();
    sdl_display_stop();
    SDL_Quit();
    g_started = false;
}

[[noreturn]] void proc_exit(int code) {
    platform_shutdown();
    std::exit(code);
}

bool proc_run(const std::string& program_file, const std::string& params, const std::string& working_dir) {
    std::string program = program_file;
    if (ends_with_exe(program)) program.resize(program.size() - 4);
    if (program.empty()) return false;
    const std::string path = in_game_dir(program);

    std::vector<std::string> args = split_at_blanks(params);
    args.insert(args.begin(), path);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attr) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    bool ok = posix_spawn_file_actions_addchdir_np(&actions, in_game_dir(working_dir.empty() ? "." : working_dir).c_str()) == 0;
    // The child starts with plain signal handling, whatever this process has set.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGHUP, SIGTERM}) sigaddset(&defaults, sig);
    ok = ok && posix_spawnattr_setsigmask(&attr, &none) == 0 && posix_spawnattr_setsigdefault(&attr, &defaults) == 0 &&
         posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    pid_t pid = -1;
    // posix_spawn, not posix_spawnp: the program is the one in the game directory, never one on PATH.
    ok = ok && posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (!ok) return false;

    // Not waited for by the game; a reaper collects the exit so that no zombie is left behind. If the
    // game ends first, the child is handed to init, which does the same.
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
    }
    return true;
}

void msg_box(const std::string& title, const std::string& text) {
    // The texts use a lone CR as their line separator.
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            shown.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            shown.push_back(text[i]);
        }
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), shown.c_str(), g_sdl.window) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), shown.c_str());  // no display to show it on
}

void time_delay(int milliseconds) {
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

int64_t rnd_range(int64_t low, int64_t high) {
    if (low >= high) return low;
    // Rejection keeps every value equally likely: the 2^64 mod span lowest draws, which would make
    // some values come up once more than others, are thrown away.
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    std::mt19937_64& source = random_source();
    if (span == 0) return static_cast<int64_t>(source());  // the whole 64-bit range
    const uint64_t threshold = (0 - span) % span;
    uint64_t r = source();
    while (r < threshold) r = source();
    return static_cast<int64_t>(static_cast<uint64_t>(low) + r % span);
}

int64_t rnd_max(int64_t high) { return rnd_range(0, high); }
