// State the parts of the SDL backend share: the window, its renderer and the frame drawn into.
#pragma once

#include <SDL.h>

struct SdlDisplay {
    bool no_display = false;           // no screen to show anything on: windows are refused
    SDL_Window* window = nullptr;      // the full-screen window or window 0
    bool fullscreen = false;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;      // the screen being drawn; copied into the window at each flip
    int screen_w = 0, screen_h = 0;    // size of the screen (the frame)
    SDL_Rect screen_in_window{};       // where the frame goes in the window's logical area
    bool vsync = false;                // the renderer waits for the vertical blank itself
    bool exact_clipping = false;       // a draw cut by a clip rectangle shows the same pixels inside it
    bool window_exposed = false;       // the window must be shown the frame again
    bool frame_lost = false;           // the frame texture lost what it held
};

extern SdlDisplay g_sdl;

// Display start-up (texture hook) and tear-down (textures, renderer, windows), for platform start and end.
void sdl_display_start();
void sdl_display_stop();
// Catching presses between polls starts and stops with the platform.
void sdl_input_start();
void sdl_input_stop();
