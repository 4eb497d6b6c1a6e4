// The services the game calls: display and sprites, input, window, files, processes, message box, time,
// random numbers and rounding. The game never knows which backend (SDL or the test script) runs under it.
#pragma once

#include <cstdint>
#include <string>

// ---- start-up and shut-down -------------------------------------------------------------------------
// Remembers the command line for proc_next_param; called by main before the game starts.
void platform_set_command_line(int argc, char** argv);
// Starts the services; the SDL backend also makes the folder holding the binary the working directory.
void platform_start();
void platform_shutdown();
// The program end: shut-down, then the process exits with the code. The test backend throws
// ScriptProgramEnd instead, so a test can catch it.
[[noreturn]] void proc_exit(int code);

// ---- sprites and the screen ------------------------------------------------------------------------
constexpr int k_sprite_alpha_mode = 8;  // load and create with an alpha channel

// Loads a PNG into sprite n, keeping alpha (pictures without alpha get black as transparent). On any
// failure the sprite is left empty and false is returned. The displayed size becomes the picture's own.
bool spr_load(int64_t n, const std::string& file, int mode);
// Makes an empty (fully transparent) sprite of the given size.
void spr_create(int64_t n, int width, int height, int mode);
// Sets the size at which the sprite is drawn; the picture is scaled to it.
void spr_zoom(int64_t n, int width, int height);
// Draws sprite n with its top-left corner at (x, y), alpha blended. An empty number draws nothing.
void spr_draw(int64_t n, int x, int y);
// The same with a constant opacity 0-255 on top of the picture's alpha.
void spr_draw_alpha(int64_t n, int x, int y, int opacity);
// Copies the screen area (x, y, w, h) of the frame being drawn into sprite n.
void spr_grab(int64_t n, int x, int y, int width, int height);
// True when sprite a at (ax, ay) and sprite b at (bx, by) overlap, by their displayed rectangles.
// A sprite that does not exist overlaps nothing.
bool spr_collide(int64_t a, int ax, int ay, int64_t b, int bx, int by);
bool spr_exists(int64_t n);
int spr_width(int64_t n);   // displayed size; 0 for an empty number
int spr_height(int64_t n);

// Full screen of width x height; false when it cannot be opened.
bool scr_open(int width, int height, int depth, const std::string& title, int vsync);
// A screen inside window handle, at (x, y) of the window.
bool scr_open_windowed(int64_t window_handle, int x, int y, int width, int height);
void scr_clear(uint32_t colour);
// Presents the frame drawn since the last flip, at the vertical blank.
void scr_flip();

uint32_t gfx_rgb(int red, int green, int blue);  // red in the low byte, then green, then blue

// ---- keyboard and mouse -----------------------------------------------------------------------------
// Keys are DirectInput scan codes.
enum ScanCode : int {
    key_esc = 1, key_1 = 2, key_2 = 3, key_3 = 4, key_4 = 5, key_5 = 6, key_6 = 7, key_7 = 8,
    key_8 = 9, key_9 = 10, key_0 = 11, key_q = 16, key_w = 17, key_p = 25, key_enter = 28,
    key_a = 30, key_s = 31, key_d = 32, key_g = 34, key_lshift = 42, key_space = 57,
    key_up = 200, key_left = 203, key_right = 205, key_down = 208,
};
constexpr int k_scan_code_count = 256;

void kbd_poll();
int kbd_key_down(int scan_code);  // 128 while the key is down at the last poll, else 0
void mouse_poll();
int mouse_x();                    // pointer position, clamped to the display
int mouse_y();
int mouse_button(int button);     // 1 left, 2 right: non-zero while down at the last poll
void mouse_release(int release);  // 1 hands the pointer to the system, 0 takes it back

// ---- window -----------------------------------------------------------------------------------------
bool win_open(int window, int width, int height, const std::string& title, bool centred);
int64_t win_handle(int window);
// Each takes at most one window event (win_event without waiting, win_wait_event waiting up to the
// given time) and tells whether it was a request to close the window.
bool win_event();
bool win_wait_event(int milliseconds);

// ---- text files (UTF-8, lines written with CR LF; reading also ends a line at LF or a lone CR) ---
bool file_create(int file, const std::string& path);
bool file_open_read(int file, const std::string& path);  // refuses folders and anything not a file
// Reads the next line without its line end; past the end of the file it gives "".
std::string file_read_line(int file);
bool file_at_end(int file);
bool file_write_line(int file, const std::string& line);
bool file_close(int file);        // false when a write of the file failed or the close did
bool file_rename(const std::string& from, const std::string& to);
bool file_remove(const std::string& path);

// ---- processes, message box, time -----------------------------------------------------------------
std::string proc_next_param();    // the next command-line parameter, "" when there is none
// Starts program_file from the game directory with the parameter text split at blanks, without a
// shell and without waiting. working_dir "" means the game directory.
bool proc_run(const std::string& program_file, const std::string& params, const std::string& working_dir);
void msg_box(const std::string& title, const std::string& text);
void time_delay(int milliseconds);

// ---- random numbers and rounding -----------------------------------------------------------------
int64_t rnd_range(int64_t low, int64_t high);  // uniform in low..high inclusive
int64_t rnd_max(int64_t high);                 // uniform in 0..high inclusive

enum RoundMode : int { round_down = 0, round_up = 1, round_nearest = 2 };
double math_round(double value, int mode);     // nearest: halves away from zero
int64_t math_trunc(double value);              // drops the fraction toward zero
