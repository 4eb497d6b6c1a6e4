// The screen, the window and sprite drawing on SDL2. Everything is drawn into a frame texture of the
// screen's size, which each flip copies into the window (letterboxed in full screen), so that
// coordinates and grabbed areas are always those of the 1024 x 768 frame.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/common/sprite_store.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

SdlDisplay g_sdl;

namespace {
// Textures made for sprites, so that closing the renderer can take them back from their sprites.
std::unordered_map<SDL_Texture*, SpriteData*> g_textures;

constexpr Uint32 k_frame_ms_without_vsync = 16;

void free_sprite_texture(void* texture) {
    auto* t = static_cast<SDL_Texture*>(texture);
    g_textures.erase(t);
    SDL_DestroyTexture(t);
}

void close_renderer() {
    for (auto& [texture, sprite] : g_textures) {
        SDL_DestroyTexture(texture);
        sprite->texture = nullptr;
        sprite->pixels_changed = true;  // made again if another renderer comes
    }
    g_textures.clear();
    if (g_sdl.frame) SDL_DestroyTexture(g_sdl.frame);
    if (g_sdl.renderer) SDL_DestroyRenderer(g_sdl.renderer);
    g_sdl.frame = nullptr;
    g_sdl.renderer = nullptr;
}

void close_window() {
    close_renderer();
    if (g_sdl.window) SDL_DestroyWindow(g_sdl.window);
    g_sdl.window = nullptr;
    g_sdl.fullscreen = false;
}

// The renderer for the window, drawing into a frame of width x height placed at `place` in a
// logical area of logical_w x logical_h.
bool open_renderer(int width, int height, SDL_Rect place, int logical_w, int logical_h, bool vsync) {
    close_renderer();
    if (!g_sdl.window || width <= 0 || height <= 0) return false;
    const Uint32 base = SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* r = nullptr;
    if (vsync) r = SDL_CreateRenderer(g_sdl.window, -1, base | SDL_RENDERER_PRESENTVSYNC);
    // A driver without vsync still gives a usable screen; the flip then paces the frames itself.
    if (!r) r = SDL_CreateRenderer(g_sdl.window, -1, base);
    if (!r) return false;
    g_sdl.renderer = r;
    SDL_RendererInfo info{};
    g_sdl.vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (SDL_RenderSetLogicalSize(r, logical_w, logical_h) != 0) {
        close_renderer();
        return false;
    }
    g_sdl.frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!g_sdl.frame || SDL_SetRenderTarget(r, g_sdl.frame) != 0) {
        close_renderer();
        return false;
    }
    SDL_SetTextureBlendMode(g_sdl.frame, SDL_BLENDMODE_NONE);
    g_sdl.screen_w = width;
    g_sdl.screen_h = height;
    g_sdl.screen_in_window = place;
    g_sdl.last_flip_ms = SDL_GetTicks();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    return true;
}

// The sprite's texture, made or refreshed from its pixels when needed; nullptr when there is none.
SDL_Texture* texture_of(SpriteData& s) {
    auto* t = static_cast<SDL_Texture*>(s.texture);
    if (t && !s.pixels_changed) return t;
    // No texture and nothing changed: making it failed before; don't retry every frame.
    if (!t && !s.pixels_changed) return nullptr;
    s.pixels_changed = false;
    if (s.pic_w <= 0 || s.pic_h <= 0 || s.pixels.size() != static_cast<size_t>(s.pic_w) * s.pic_h) return nullptr;
    if (!t) {
        // ABGR8888 is a packed format: R in the low byte, A in the high byte, as the pixels are held.
        t = SDL_CreateTexture(g_sdl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, s.pic_w, s.pic_h);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        s.texture = t;
        g_textures[t] = &s;
    }
    SDL_UpdateTexture(t, nullptr, s.pixels.data(), s.pic_w * 4);
    return t;
}

void draw(int64_t n, int x, int y, int opacity) {
    if (!g_sdl.renderer) return;
    SpriteData* s = sprite_find(n);
    if (!s || s->disp_w <= 0 || s->disp_h <= 0) return;
    SDL_Texture* t = texture_of(*s);
    if (!t) return;
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::clamp(opacity, 0, 255)));
    const SDL_Rect dst{x, y, s->disp_w, s->disp_h};
    SDL_RenderCopy(g_sdl.renderer, t, nullptr, &dst);
}
}  // namespace

void sdl_display_start() { g_sprite_texture_free = free_sprite_texture; }

void sdl_display_stop() {
    close_window();
    g_sprite_texture_free = nullptr;
}

bool scr_open(int width, int height, int /*depth*/, const std::string& title, int vsync) {
    // Desktop full screen: the desktop mode stays, the frame is scaled to fit with bars around it.
    close_window();
    if (g_sdl.no_display) return false;
    g_sdl.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!g_sdl.window) return false;
    g_sdl.fullscreen = true;
    if (!open_renderer(width, height, SDL_Rect{0, 0, width, height}, width, height, vsync != 0)) {
        close_window();
        return false;
    }
    return true;
}

bool win_open(int window, int width, int height, const std::string& title, bool centred) {
    if (window != 0 || width <= 0 || height <= 0) return false;
    close_window();
    if (g_sdl.no_display) return false;
    const int pos = centred ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
    g_sdl.window = SDL_CreateWindow(title.c_str(), pos, pos, width, height, SDL_WINDOW_SHOWN);
    return g_sdl.window != nullptr;
}

int64_t win_handle(int window) {
    if (window != 0 || !g_sdl.window || g_sdl.fullscreen) return 0;
    return SDL_GetWindowID(g_sdl.window);
}

bool scr_open_windowed(int64_t window_handle, int x, int y, int width, int height) {
    if (!g_sdl.window || g_sdl.fullscreen || window_handle == 0 ||
        window_handle != static_cast<int64_t>(SDL_GetWindowID(g_sdl.window)))
        return false;
    int win_w = 0, win_h = 0;
    SDL_GetWindowSize(g_sdl.window, &win_w, &win_h);
    return open_renderer(width, height, SDL_Rect{x, y, width, height}, win_w, win_h, true);
}

void scr_clear(uint32_t colour) {
    if (!g_sdl.renderer) return;
    SDL_SetRenderDrawColor(g_sdl.renderer, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255, 255);
    SDL_RenderClear(g_sdl.renderer);
}

void scr_flip() {
    SDL_Renderer* r = g_sdl.renderer;
    if (!r) return;
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, g_sdl.frame, nullptr, &g_sdl.screen_in_window);
    // A minimised window presents at once, vsync or not: keep the loop from spinning then too.
    const bool hidden = (SDL_GetWindowFlags(g_sdl.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (!g_sdl.vsync || hidden) {
        const Uint32 spent = SDL_GetTicks() - g_sdl.last_flip_ms;
        if (spent < k_frame_ms_without_vsync) SDL_Delay(k_frame_ms_without_vsync - spent);
    }
    SDL_RenderPresent(r);
    g_sdl.last_flip_ms = SDL_GetTicks();
    SDL_SetRenderTarget(r, g_sdl.frame);
}

void spr_draw(int64_t n, int x, int y) { draw(n, x, y, 255); }

void spr_draw_alpha(int64_t n, int x, int y, int opacity) { draw(n, x, y, opacity); }

void spr_grab(int64_t n, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || !g_sdl.renderer) return;
    SpriteData& s = sprite_slot(n);
    if (!s.exists || s.pic_w != width || s.pic_h != height) {
        if (s.texture && g_sprite_texture_free) g_sprite_texture_free(s.texture);
        s.texture = nullptr;
        if (!s.exists) {
            s.disp_w = width;
            s.disp_h = height;
        }
        s.exists = true;
        s.pic_w = width;
        s.pic_h = height;
    }
    // Parts of the area outside the frame stay transparent.
    s.pixels.assign(static_cast<size_t>(width) * height, 0u);
    s.pixels_changed = true;
    SDL_Rect want{x, y, width, height};
    const SDL_Rect whole{0, 0, g_sdl.screen_w, g_sdl.screen_h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&want, &whole, &area)) return;
    uint32_t* first = s.pixels.data() + static_cast<size_t>(area.y - y) * width + (area.x - x);
    if (SDL_RenderReadPixels(g_sdl.renderer, &area, SDL_PIXELFORMAT_ABGR8888, first, width * 4) != 0) return;
    // The frame has no transparency of its own: what was read is opaque.
    for (int row = 0; row < area.h; ++row) {
        uint32_t* p = first + static_cast<size_t>(row) * width;
        for (int col = 0; col < area.w; ++col) p[col] |= 0xff000000u;
    }
}
