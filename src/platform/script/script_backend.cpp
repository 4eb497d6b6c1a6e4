/*
 * Implements the platform's screen, window, input, process, timing and random functions by
 * recording each call into one global State rather than touching any device, so a scripted run can
 * be driven and then inspected through the script namespace. Input comes from frames queued with
 * push_frame: each kbd_poll takes the next one as the current frame, and the mouse and key queries
 * read from it. Draws collect in a list that scr_flip moves into a history of recent frames.
 * Random results come first from queued values, then from a seeded generator, and every result is
 * logged. reset clears all sprites and returns State to its defaults.
 */
#include <algorithm>
#include <random>

#include "platform/common/sprite_store.h"
#include "platform/platform.h"
#include "platform/script/script.h"

namespace {
// Everything the backend records; reset replaces it with a value-initialised State.
struct State {
    std::deque<ScriptFrame> frames;
    ScriptFrame current;
    int64_t polls = 0;
    std::vector<RecordedDraw> draws;
    std::deque<std::vector<RecordedDraw>> presented;
    int64_t flips = 0;
    std::vector<script::MessageBox> boxes;
    std::vector<StartedProgram> started;
    // When set, scr_open, win_open or scr_open_windowed returns false and changes nothing.
    bool fail_fullscreen = false, fail_window = false, fail_windowed_screen = false;
    bool screen = false, fullscreen = false, window = false;
    std::string title;
    // Stays -1 until mouse_release is called.
    int released = -1;
    int64_t delayed = 0;
    int64_t window_events = 0, window_wait = 0;
    bool close_requested = false;
    // Seeded with 1, so a run that never calls seed_random gets the same sequence every time.
    std::mt19937_64 rng{1};
    std::deque<int64_t> queued;
    std::vector<script::RandomCall> calls;
    bool misused = false;
    std::vector<std::string> params;
    // Points into the strings in params and ends with nullptr; it holds only while params is left
    // unchanged.
    std::vector<char*> argv;
};
State g_state;

// A missing sprite is still recorded, with size 0 and found false; opacity -1 marks a plain
// spr_draw.
void record(int64_t n, int x, int y, int opacity) {
    const SpriteData* s = sprite_find(n);
    g_state.draws.push_back(RecordedDraw{n, x, y, s ? s->disp_w : 0, s ? s->disp_h : 0, opacity, s != nullptr});
}

bool key_in(const ScriptFrame& f, int code) {
    return std::find(f.keys.begin(), f.keys.end(), code) != f.keys.end();
}
}  // namespace

namespace script {
void reset() {
    sprite_clear_all();
    g_state = State{};
}
// The program name comes first, as argv[0]. argv is built only after params is complete, because
// growing params can move the string buffers it would point into.
void set_command_line(const std::vector<std::string>& params) {
    g_state.params.clear();
    g_state.params.push_back("kestrum");
    for (const auto& p : params) g_state.params.push_back(p);
    g_state.argv.clear();
    for (auto& p : g_state.params) g_state.argv.push_back(p.data());
    g_state.argv.push_back(nullptr);
    platform_set_command_line(static_cast<int>(g_state.params.size()), g_state.argv.data());
}
void push_frame(const ScriptFrame& frame) { g_state.frames.push_back(frame); }
void push_frames(int count, const ScriptFrame& frame) {
    for (int i = 0; i < count; ++i) g_state.frames.push_back(frame);
}
size_t frames_left() { return g_state.frames.size(); }
int64_t polls() { return g_state.polls; }
const std::vector<RecordedDraw>& current_draws() { return g_state.draws; }
const std::deque<std::vector<RecordedDraw>>& presented_frames() { return g_state.presented; }
int64_t flips() { return g_state.flips; }
std::vector<RecordedDraw> draws_of(int64_t sprite) {
    std::vector<RecordedDraw> out;
    for (const auto& d : g_state.draws)
        if (d.sprite == sprite) out.push_back(d);
    return out;
}
const std::vector<MessageBox>& message_boxes() { return g_state.boxes; }
const std::vector<StartedProgram>& started_programs() { return g_state.started; }
void fail_fullscreen(bool fail) { g_state.fail_fullscreen = fail; }
void fail_window(bool fail) { g_state.fail_window = fail; }
void fail_windowed_screen(bool fail) { g_state.fail_windowed_screen = fail; }
bool screen_open() { return g_state.screen; }
bool screen_fullscreen() { return g_state.fullscreen; }
bool window_open() { return g_state.window; }
std::string window_title() { return g_state.title; }
int mouse_released() { return g_state.released; }
int64_t delayed_ms() { return g_state.delayed; }
int64_t window_events_taken() { return g_state.window_events; }
int64_t window_wait_ms() { return g_state.window_wait; }
void request_window_close() { g_state.close_requested = true; }
void seed_random(uint64_t seed) { g_state.rng.seed(seed); }
void queue_random(const std::vector<int64_t>& values) {
    g_state.queued.insert(g_state.queued.end(), values.begin(), values.end());
}
const std::vector<RandomCall>& random_calls() { return g_state.calls; }
void clear_random_calls() { g_state.calls.clear(); }
bool random_misused() { return g_state.misused; }
}  // namespace script

void platform_start() {}
void platform_shutdown() {}
// The thrown exit code unwinds the game's call stack back to whatever runs the script.
[[noreturn]] void proc_exit(int code) {
    platform_shutdown();
    throw ScriptProgramEnd{code};
}

void spr_draw(int64_t n, int x, int y) { record(n, x, y, -1); }
void spr_draw_alpha(int64_t n, int x, int y, int opacity) { record(n, x, y, opacity); }
// No pixels are read; the sprite is only created at the grabbed size.
void spr_grab(int64_t n, int /*x*/, int /*y*/, int width, int height) {
    spr_create(n, width, height, k_sprite_alpha_mode);
}

bool scr_open(int /*width*/, int /*height*/, int /*depth*/, const std::string& title, int /*vsync*/) {
    if (g_state.fail_fullscreen) return false;
    g_state.screen = true;
    g_state.fullscreen = true;
    g_state.title = title;
    return true;
}
// Needs a successful win_open first and a nonzero handle, and leaves fullscreen unset.
bool scr_open_windowed(int64_t window_handle, int, int, int, int) {
    if (g_state.fail_windowed_screen || !g_state.window || window_handle == 0) return false;
    g_state.screen = true;
    return true;
}
void scr_clear(uint32_t) { g_state.draws.clear(); }
// Keeps only the 16 most recent frames, so the 17th flip drops the first. draws is cleared after
// the move so it starts empty.
void scr_flip() {
    g_state.presented.push_back(std::move(g_state.draws));
    if (g_state.presented.size() > 16) g_state.presented.pop_front();
    g_state.draws.clear();
    ++g_state.flips;
}

void kbd_poll() {
    // Running out of queued frames ends the scripted run.
    if (g_state.frames.empty()) throw ScriptInputEnd{};
    g_state.current = g_state.frames.front();
    g_state.frames.pop_front();
    ++g_state.polls;
}
// 128 marks a held key, and 0 an unheld one.
int kbd_key_down(int scan_code) { return key_in(g_state.current, scan_code) ? 128 : 0; }
void mouse_poll() {}
// Coordinates are clamped to the 1024 x 768 frame, so a frame with mouse_x 2000 reads as 1023.
int mouse_x() { return std::clamp(g_state.current.mouse_x, 0, 1023); }
int mouse_y() { return std::clamp(g_state.current.mouse_y, 0, 767); }
int mouse_button(int button) {
    if (button == 1) return g_state.current.left ? 1 : 0;
    if (button == 2) return g_state.current.right ? 1 : 0;
    return 0;
}
void mouse_release(int release) { g_state.released = release; }

bool win_open(int window, int, int, const std::string& title, bool) {
    if (window != 0 || g_state.fail_window) return false;
    g_state.window = true;
    g_state.title = title;
    return true;
}
int64_t win_handle(int window) { return (window == 0 && g_state.window) ? 1 : 0; }
namespace {
// A close request is reported once, then cleared.
bool TakeCloseRequest() {
    const bool close = g_state.close_requested;
    g_state.close_requested = false;
    return close;
}
}  // namespace

bool win_event() {
    ++g_state.window_events;
    return TakeCloseRequest();
}
// Nothing waits; the milliseconds are only added to a total.
bool win_wait_event(int milliseconds) {
    g_state.window_wait += milliseconds;
    return TakeCloseRequest();
}

bool proc_run(const std::string& program_file, const std::string& params, const std::string& working_dir) {
    g_state.started.push_back(StartedProgram{program_file, params, working_dir});
    return true;
}
void msg_box(const std::string& title, const std::string& text) { g_state.boxes.push_back({title, text}); }
void time_delay(int milliseconds) { g_state.delayed += milliseconds; }

// A queued value is returned even when it lies outside low..high; that only sets the misuse flag.
// Otherwise both bounds are inclusive: for low 3 and high 5, span is 3 and the result is 3 plus
// the generator's value modulo 3. high <= low always gives low.
int64_t rnd_range(int64_t low, int64_t high) {
    int64_t v;
    if (!g_state.queued.empty()) {
        v = g_state.queued.front();
        g_state.queued.pop_front();
        if (v < low || v > high) g_state.misused = true;
    } else if (high <= low) {
        v = low;
    } else {
        const uint64_t span = static_cast<uint64_t>(high - low) + 1;
        v = low + static_cast<int64_t>(g_state.rng() % span);
    }
    g_state.calls.push_back({low, high, v});
    return v;
}
// Both 0 and high can be returned.
int64_t rnd_max(int64_t high) { return rnd_range(0, high); }
