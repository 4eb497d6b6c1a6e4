// Keyboard, mouse and window events on SDL2. The game polls states once per frame; SDL's event queue
// is only a source of window events, and is kept from filling up in between. Presses are caught as SDL
// reads its events in, so that a tap shorter than a frame still reaches the next poll.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/common/press_latch.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

namespace {
// The game's keys are DirectInput scan codes; SDL scancodes also name key positions, so W, A, S, D
// stay where they are on any layout.
struct KeyPair {
    int scan_code;
    SDL_Scancode sdl;
};
constexpr KeyPair k_key_pairs[] = {
    {key_esc, SDL_SCANCODE_ESCAPE},
    {key_1, SDL_SCANCODE_1}, {key_2, SDL_SCANCODE_2}, {key_3, SDL_SCANCODE_3}, {key_4, SDL_SCANCODE_4},
    {key_5, SDL_SCANCODE_5}, {key_6, SDL_SCANCODE_6}, {key_7, SDL_SCANCODE_7}, {key_8, SDL_SCANCODE_8},
    {key_9, SDL_SCANCODE_9}, {key_0, SDL_SCANCODE_0},
    {key_q, SDL_SCANCODE_Q}, {key_w, SDL_SCANCODE_W}, {key_p, SDL_SCANCODE_P}, {key_enter, SDL_SCANCODE_RETURN},
    {key_a, SDL_SCANCODE_A}, {key_s, SDL_SCANCODE_S}, {key_d, SDL_SCANCODE_D}, {key_g, SDL_SCANCODE_G},
    {key_lshift, SDL_SCANCODE_LSHIFT}, {key_space, SDL_SCANCODE_SPACE},
    {key_up, SDL_SCANCODE_UP}, {key_left, SDL_SCANCODE_LEFT}, {key_right, SDL_SCANCODE_RIGHT},
    {key_down, SDL_SCANCODE_DOWN},
};

constexpr std::array<SDL_Scancode, k_scan_code_count> make_key_map() {
    std::array<SDL_Scancode, k_scan_code_count> map{};
    map.fill(SDL_SCANCODE_UNKNOWN);
    for (const KeyPair& p : k_key_pairs) map[static_cast<size_t>(p.scan_code)] = p.sdl;
    return map;
}
constexpr std::array<SDL_Scancode, k_scan_code_count> k_key_map = make_key_map();

std::array<Uint8, SDL_NUM_SCANCODES> g_keys{};
int g_mouse_x = 0, g_mouse_y = 0;
Uint32 g_mouse_buttons = 0;
bool g_window_events_taken = false;  // win_event or win_wait_event ran since the last keyboard poll
PressLatch g_key_presses;     // by SDL scancode
PressLatch g_button_presses;  // by SDL mouse button number
constexpr int k_buttons = 8;

// An event watch sees every event as it is queued, also those win_event takes off the queue later.
int CatchPresses(void* /*unused*/, SDL_Event* e) {
    if (e->type == SDL_KEYDOWN) latch_press(g_key_presses, static_cast<int>(e->key.keysym.scancode));
    else if (e->type == SDL_MOUSEBUTTONDOWN) latch_press(g_button_presses, e->button.button);
    return 0;
}
}  // namespace

void sdl_input_start() {
    g_key_presses = PressLatch{};
    g_button_presses = PressLatch{};
    SDL_AddEventWatch(CatchPresses, nullptr);
}

void sdl_input_stop() { SDL_DelEventWatch(CatchPresses, nullptr); }

void kbd_poll() {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    g_keys.fill(0);
    if (state) std::memcpy(g_keys.data(), state, static_cast<size_t>(std::clamp(count, 0, static_cast<int>(SDL_NUM_SCANCODES))));
    latch_fold(g_key_presses, g_keys.data(), static_cast<int>(g_keys.size()));
    // Keys and the mouse are read as states, so their events are never needed. Window events are
    // left for win_event while a loop takes them; in full screen nothing does, so all go.
    if (g_window_events_taken) SDL_FlushEvents(SDL_KEYDOWN, SDL_LASTEVENT);
    else SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    g_window_events_taken = false;
}

int kbd_key_down(int scan_code) {
    if (scan_code < 0 || scan_code >= k_scan_code_count) return 0;
    const SDL_Scancode sdl = k_key_map[static_cast<size_t>(scan_code)];
    return sdl != SDL_SCANCODE_UNKNOWN && g_keys[sdl] ? 128 : 0;
}

void mouse_poll() {
    SDL_PumpEvents();
    int wx = 0, wy = 0;
    const Uint32 held = SDL_GetMouseState(&wx, &wy);
    std::array<uint8_t, k_buttons> buttons{};
    for (int b = 1; b < k_buttons; ++b) buttons[static_cast<size_t>(b)] = (held & SDL_BUTTON(b)) != 0;
    latch_fold(g_button_presses, buttons.data(), k_buttons);
    g_mouse_buttons = 0;
    for (int b = 1; b < k_buttons; ++b)
        if (buttons[static_cast<size_t>(b)]) g_mouse_buttons |= SDL_BUTTON(b);
    if (!g_sdl.renderer) {
        g_mouse_x = std::clamp(wx, 0, 1023);
        g_mouse_y = std::clamp(wy, 0, 767);
        return;
    }
    // SDL knows how the window shows its logical area (scale, bars), but only while drawing to the
    // window itself, not to the frame.
    float lx = 0, ly = 0;
    SDL_SetRenderTarget(g_sdl.renderer, nullptr);
    SDL_RenderWindowToLogical(g_sdl.renderer, wx, wy, &lx, &ly);
    SDL_SetRenderTarget(g_sdl.renderer, g_sdl.frame);
    const int max_x = std::max(g_sdl.screen_w, 1) - 1, max_y = std::max(g_sdl.screen_h, 1) - 1;
    g_mouse_x = std::clamp(static_cast<int>(std::floor(lx)) - g_sdl.screen_in_window.x, 0, max_x);
    g_mouse_y = std::clamp(static_cast<int>(std::floor(ly)) - g_sdl.screen_in_window.y, 0, max_y);
}

int mouse_x() { return g_mouse_x; }
int mouse_y() { return g_mouse_y; }

int mouse_button(int button) {
    if (button == 1) return (g_mouse_buttons & SDL_BUTTON_LMASK) ? 128 : 0;
    if (button == 2) return (g_mouse_buttons & SDL_BUTTON_RMASK) ? 128 : 0;
    return 0;
}

void mouse_release(int release) {
    // Taken back, the pointer is drawn by the game itself; handed to the system, the system shows it.
    SDL_ShowCursor(release ? SDL_ENABLE : SDL_DISABLE);
}

// The events are taken and not acted on; a close request included, the window stays until the
// program ends.
namespace {
bool IsCloseRequest(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}
}  // namespace

bool win_event() {
    SDL_Event e;
    g_window_events_taken = true;
    return SDL_PollEvent(&e) == 1 && IsCloseRequest(e);
}

bool win_wait_event(int milliseconds) {
    SDL_Event e;
    g_window_events_taken = true;
    return SDL_WaitEventTimeout(&e, std::max(milliseconds, 0)) == 1 && IsCloseRequest(e);
}
