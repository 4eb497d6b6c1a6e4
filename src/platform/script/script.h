// The test backend: scripted input per frame, recorded draws, message boxes and started programs,
// a seeded or scripted random source, and a program end that a test can catch.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Thrown by proc_exit: the program ended with this code.
struct ScriptProgramEnd {
    int code;
};
// Thrown by kbd_poll when the scripted frames have run out.
struct ScriptInputEnd {};

struct ScriptFrame {
    std::vector<int> keys;  // scan codes down during this frame
    int mouse_x = 0, mouse_y = 0;
    bool left = false, right = false;
};

struct RecordedDraw {
    int64_t sprite;
    int x, y, w, h;
    int opacity;  // -1: plain alpha blending
    bool exists;  // false: the number has no picture, nothing appeared
};

struct StartedProgram {
    std::string program;
    std::string params;
    std::string working_dir;
};

namespace script {
// Back to a fresh platform: no sprites, no screen, no input, no records, random seeded with 1.
void reset();
void set_command_line(const std::vector<std::string>& params);

void push_frame(const ScriptFrame& frame);
void push_frames(int count, const ScriptFrame& frame);  // the same input for count frames
inline void push_keys(std::vector<int> keys) { push_frame(ScriptFrame{std::move(keys)}); }
size_t frames_left();
int64_t polls();  // keyboard polls so far

// Draws since the last flip, and the frames presented so far (newest last, the last 16 kept).
const std::vector<RecordedDraw>& current_draws();
const std::deque<std::vector<RecordedDraw>>& presented_frames();
int64_t flips();
// Draws of the frame being drawn that show sprite n.
std::vector<RecordedDraw> draws_of(int64_t sprite);

struct MessageBox {
    std::string title, text;
};
const std::vector<MessageBox>& message_boxes();
const std::vector<StartedProgram>& started_programs();

// Display state. Each fail_ makes that opening refuse, as on a machine with no display.
void fail_fullscreen(bool fail);
void fail_window(bool fail);           // win_open
void fail_windowed_screen(bool fail);  // scr_open_windowed, with the window open
bool screen_open();
bool screen_fullscreen();
bool window_open();
std::string window_title();
int mouse_released();  // last value passed to mouse_release, -1 when never called
int64_t delayed_ms();
// Window events taken without waiting, and the waits for one more (in milliseconds in all).
int64_t window_events_taken();
// The next window event taken is a request to close the window.
void request_window_close();
int64_t window_wait_ms();

// Random source: seeded, or a queue of values each taken by one draw (values must lie in the range).
void seed_random(uint64_t seed);
void queue_random(const std::vector<int64_t>& values);
struct RandomCall {
    int64_t low, high, value;
};
const std::vector<RandomCall>& random_calls();
void clear_random_calls();
bool random_misused();  // a queued value lay outside the range asked for
}  // namespace script
