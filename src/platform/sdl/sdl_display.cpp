// The screen, the window and sprite drawing on SDL2. Everything is drawn into a frame texture of the
// screen's size, which each flip copies into the window (letterboxed in full screen), so that
// coordinates and grabbed areas are always those of the 1024 x 768 frame.
// A turn-based game mostly shows the same frame again and again: the draws of a frame are kept and
// sent to SDL only at the flip, and only when they differ from those of the frame last presented.
// Small pictures share a few large textures, so that SDL sends runs of draws to the GPU as one batch.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/common/atlas_shelves.h"
#include "platform/common/sprite_store.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

SdlDisplay g_sdl;

namespace {
// Where a sprite's picture lies: on an atlas page or in a texture of its own.
struct TexturePlace {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    AtlasSpot spot;  // page -1: its own texture
    SpriteData* sprite = nullptr;
};
std::unordered_map<TexturePlace*, std::unique_ptr<TexturePlace>> g_places;
std::vector<SDL_Texture*> g_pages;
AtlasShelves g_shelves;
std::vector<uint32_t> g_bordered;  // a picture with its border, on its way to a page

constexpr int k_page_size = 2048;
// Larger pictures (backgrounds, the world-map canvas) are drawn once a frame anyway.
constexpr int k_largest_on_page = 256;
// A frame with more draws than this (the world map being drawn) is sent on in parts and never
// compared with the next.
constexpr size_t k_draws_kept = 65536;

struct FrameDraw {
    int64_t sprite;
    int x, y, w, h;
    int opacity;
    TexturePlace* place;
    bool operator==(const FrameDraw&) const = default;
};

// The frame being drawn.
struct Frame {
    std::vector<FrameDraw> draws;
    size_t sent = 0;       // draws already sent to SDL
    bool started = false;  // sent to SDL in part (a grab reads it): it will be presented
    bool cleared = false;
    uint32_t colour = 0;
    bool changed = false;     // a picture it shows changed since the last present
    bool overflowed = false;  // it had too many draws to keep for comparing
};
Frame g_frame;

// The frame last presented, as far as it can be compared.
struct Presented {
    bool shown = false;  // something was presented since the renderer opened
    bool comparable = false;
    uint32_t colour = 0;
    bool cursor = false;
    std::vector<FrameDraw> draws;
};
Presented g_last;

using Clock = std::chrono::steady_clock;
Clock::time_point g_last_flip;
Clock::duration g_refresh = std::chrono::microseconds(16667);
int g_quick_presents = 0;  // presents in a row that returned well before a refresh had passed

void set_draw_colour(SDL_Renderer* r, uint32_t colour) {
    SDL_SetRenderDrawColor(r, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255, 255);
}

void send_clear(SDL_Renderer* r, uint32_t colour) {
    set_draw_colour(r, colour);
    SDL_RenderClear(r);
}

SDL_Rect rect_of(const FrameDraw& d) { return SDL_Rect{d.x, d.y, d.w, d.h}; }

void send_draw(SDL_Renderer* r, const FrameDraw& d) {
    SDL_SetTextureAlphaMod(d.place->texture, static_cast<Uint8>(d.opacity));
    const SDL_Rect dst = rect_of(d);
    SDL_RenderCopy(r, d.place->texture, &d.place->src, &dst);
}

// Sends the draws kept so far to SDL, after the frame's clear when nothing was sent yet.
void send_pending() {
    SDL_Renderer* r = g_sdl.renderer;
    if (!r) return;
    if (!g_frame.started) {
        g_frame.started = true;
        if (g_frame.cleared) send_clear(r, g_frame.colour);
    }
    for (size_t i = g_frame.sent; i < g_frame.draws.size(); ++i) send_draw(r, g_frame.draws[i]);
    g_frame.sent = g_frame.draws.size();
}

// Kept draws may show a picture about to change or go: they are sent first, as they were made.
void send_pending_before_picture_change() {
    if (g_frame.sent < g_frame.draws.size()) send_pending();
}

void forget_frame() {
    g_frame.draws.clear();
    g_frame.sent = 0;
    g_frame.started = g_frame.cleared = g_frame.changed = g_frame.overflowed = false;
}

void free_sprite_texture(void* texture) {
    send_pending_before_picture_change();
    auto* p = static_cast<TexturePlace*>(texture);
    if (p->spot.page >= 0) atlas_release(g_shelves, p->spot);
    else SDL_DestroyTexture(p->texture);
    g_places.erase(p);
}

void close_renderer() {
    for (auto& [key, place] : g_places) {
        if (place->spot.page < 0) SDL_DestroyTexture(place->texture);
        place->sprite->texture = nullptr;
        place->sprite->pixels_changed = true;  // made again if another renderer comes
    }
    g_places.clear();
    for (SDL_Texture* page : g_pages) SDL_DestroyTexture(page);
    g_pages.clear();
    g_shelves = AtlasShelves{};
    forget_frame();
    g_last = Presented{};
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

// One refresh of the display the window is on; 60 a second when the display does not say.
Clock::duration refresh_period() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(g_sdl.window);
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    return std::chrono::microseconds(1000000 / (hz > 0 ? hz : 60));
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
    // The GPU renderers clip whole pixels; the software one moves a clipped, scaled picture's pixels.
    g_sdl.exact_clipping = info.name && std::string(info.name) != "software";
    g_shelves.page_size = k_page_size;
    if (info.max_texture_width > 0) g_shelves.page_size = std::min(g_shelves.page_size, info.max_texture_width);
    if (info.max_texture_height > 0) g_shelves.page_size = std::min(g_shelves.page_size, info.max_texture_height);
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
    g_refresh = refresh_period();
    g_last_flip = Clock::now();
    g_quick_presents = 0;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    return true;
}

// A texture for the sprite's picture: a spot on a page for a small one, its own for a large one.
TexturePlace* make_place(SpriteData& s) {
    auto place = std::make_unique<TexturePlace>();
    place->sprite = &s;
    if (s.pic_w <= k_largest_on_page && s.pic_h <= k_largest_on_page)
        place->spot = atlas_place(g_shelves, s.pic_w, s.pic_h);
    if (place->spot.page >= 0) {
        while (static_cast<int>(g_pages.size()) <= place->spot.page) {
            // ABGR8888 is a packed format: R in the low byte, A in the high byte, as the pixels are held.
            SDL_Texture* page = SDL_CreateTexture(g_sdl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                  g_shelves.page_size, g_shelves.page_size);
            if (!page) {
                atlas_release(g_shelves, place->spot);
                return nullptr;
            }
            SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
            g_pages.push_back(page);
        }
        place->texture = g_pages[static_cast<size_t>(place->spot.page)];
        place->src = SDL_Rect{place->spot.x, place->spot.y, s.pic_w, s.pic_h};
    } else {
        place->spot = AtlasSpot{};
        place->texture =
            SDL_CreateTexture(g_sdl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, s.pic_w, s.pic_h);
        if (!place->texture) return nullptr;
        SDL_SetTextureBlendMode(place->texture, SDL_BLENDMODE_BLEND);
        place->src = SDL_Rect{0, 0, s.pic_w, s.pic_h};
    }
    TexturePlace* p = place.get();
    g_places.emplace(p, std::move(place));
    return p;
}

void upload(const TexturePlace& p, const SpriteData& s) {
    if (p.spot.page < 0) {
        SDL_UpdateTexture(p.texture, nullptr, s.pixels.data(), s.pic_w * 4);
        return;
    }
    // The picture with its edge pixels repeated once around it.
    const int w = s.pic_w + 2 * k_atlas_border, h = s.pic_h + 2 * k_atlas_border;
    g_bordered.resize(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        const int from = std::clamp(row - k_atlas_border, 0, s.pic_h - 1);
        const uint32_t* src = s.pixels.data() + static_cast<size_t>(from) * s.pic_w;
        uint32_t* dst = g_bordered.data() + static_cast<size_t>(row) * w;
        std::copy(src, src + s.pic_w, dst + k_atlas_border);
        std::fill(dst, dst + k_atlas_border, src[0]);
        std::fill(dst + k_atlas_border + s.pic_w, dst + w, src[s.pic_w - 1]);
    }
    const SDL_Rect area{p.src.x - k_atlas_border, p.src.y - k_atlas_border, w, h};
    SDL_UpdateTexture(p.texture, &area, g_bordered.data(), w * 4);
}

// The sprite's texture, made or refreshed from its pixels when needed; nullptr when there is none.
TexturePlace* texture_of(SpriteData& s) {
    auto* p = static_cast<TexturePlace*>(s.texture);
    if (p && !s.pixels_changed) return p;
    // No texture and nothing changed: making it failed before; don't retry every frame.
    if (!p && !s.pixels_changed) return nullptr;
    s.pixels_changed = false;
    if (s.pic_w <= 0 || s.pic_h <= 0 || s.pixels.size() != static_cast<size_t>(s.pic_w) * s.pic_h) return nullptr;
    send_pending_before_picture_change();
    g_frame.changed = true;
    if (!p) {
        p = make_place(s);
        if (!p) return nullptr;
        s.texture = p;
    }
    upload(*p, s);
    return p;
}

void draw(int64_t n, int x, int y, int opacity) {
    if (!g_sdl.renderer) return;
    SpriteData* s = sprite_find(n);
    if (!s || s->disp_w <= 0 || s->disp_h <= 0) return;
    TexturePlace* p = texture_of(*s);
    if (!p) return;
    g_frame.draws.push_back(FrameDraw{n, x, y, s->disp_w, s->disp_h, std::clamp(opacity, 0, 255), p});
    if (g_frame.draws.size() >= k_draws_kept) {
        send_pending();
        g_frame.draws.clear();
        g_frame.sent = 0;
        g_frame.overflowed = true;
    }
}

// Seen as SDL reads its events in, since the game's loops take window events off the queue or drop them.
int note_window_event(void* /*unused*/, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                       e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        g_sdl.window_exposed = true;
    // Some drivers lose what render targets hold (the frame): it is drawn anew then.
    if (e->type == SDL_RENDER_TARGETS_RESET) g_sdl.frame_lost = true;
    return 0;
}

// The part of the screen where the frame differs from the last presented one: every draw between
// the run of draws both begin with and the run both end with, of either frame. Empty when they equal.
SDL_Rect differing_area() {
    const std::vector<FrameDraw>& now = g_frame.draws;
    const std::vector<FrameDraw>& was = g_last.draws;
    const size_t shorter = std::min(now.size(), was.size());
    size_t head = 0;
    while (head < shorter && now[head] == was[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head && now[now.size() - 1 - tail] == was[was.size() - 1 - tail]) ++tail;
    SDL_Rect area{};
    for (const std::vector<FrameDraw>* list : {&now, &was})
        for (size_t i = head; i < list->size() - tail; ++i) {
            const SDL_Rect d = rect_of((*list)[i]);
            if (SDL_RectEmpty(&area)) area = d;
            else SDL_UnionRect(&area, &d, &area);
        }
    const SDL_Rect screen{0, 0, g_sdl.screen_w, g_sdl.screen_h};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&area, &screen, &shown)) return SDL_Rect{};
    if (!g_sdl.exact_clipping) {
        // A scaled draw cut by the area could land a pixel off there: the area takes it whole.
        for (bool grown = true; grown;) {
            grown = false;
            for (const FrameDraw& d : now) {
                if (d.w == d.place->src.w && d.h == d.place->src.h) continue;
                const SDL_Rect whole = rect_of(d);
                SDL_Rect inside{}, covered{};
                if (!SDL_IntersectRect(&whole, &screen, &inside) || !SDL_IntersectRect(&inside, &shown, &covered)) continue;
                if (SDL_RectEquals(&covered, &inside)) continue;
                SDL_UnionRect(&shown, &inside, &shown);
                grown = true;
            }
        }
    }
    return shown;
}

// Draws the frame into the frame texture only inside area; outside it the last frame is the same.
void redraw_area(const SDL_Rect& area) {
    SDL_Renderer* r = g_sdl.renderer;
    g_frame.started = true;
    g_frame.sent = g_frame.draws.size();
    if (SDL_RectEmpty(&area)) return;
    SDL_RenderSetClipRect(r, &area);
    // The clear of the frame, for the area only (SDL_RenderClear ignores the clip).
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    set_draw_colour(r, g_frame.colour);
    SDL_RenderFillRect(r, &area);
    for (const FrameDraw& d : g_frame.draws) {
        const SDL_Rect dst = rect_of(d);
        if (SDL_HasIntersection(&dst, &area)) send_draw(r, d);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

void wait_for_refresh() {
    std::this_thread::sleep_until(g_last_flip + g_refresh);
    g_last_flip = Clock::now();
    g_quick_presents = 0;  // the next present starts out of step with the display
}

// Copies the frame into the window and shows it.
void present_frame(SDL_Renderer* r) {
    SDL_SetRenderTarget(r, nullptr);
    send_clear(r, 0);
    SDL_RenderCopy(r, g_sdl.frame, nullptr, &g_sdl.screen_in_window);
    // A minimised window presents at once, vsync or not: keep the loop from spinning then too.
    const bool hidden = (SDL_GetWindowFlags(g_sdl.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (!g_sdl.vsync || hidden) {
        std::this_thread::sleep_until(g_last_flip + g_refresh);
        SDL_RenderPresent(r);
    } else {
        SDL_RenderPresent(r);
        // Some drivers take the vsync request and still present at once; the loop must not spin there.
        g_quick_presents = Clock::now() - g_last_flip < g_refresh / 2 ? g_quick_presents + 1 : 0;
        if (g_quick_presents >= 30) g_sdl.vsync = false;
    }
    g_last_flip = Clock::now();
    SDL_SetRenderTarget(r, g_sdl.frame);
    g_sdl.window_exposed = false;
}
}  // namespace

void sdl_display_start() {
    g_sprite_texture_free = free_sprite_texture;
    SDL_AddEventWatch(note_window_event, nullptr);
}

void sdl_display_stop() {
    SDL_DelEventWatch(note_window_event, nullptr);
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
    // Whatever was drawn before is covered; only a grab can have read it, and it was sent for that.
    g_frame.draws.clear();
    g_frame.sent = 0;
    g_frame.cleared = true;
    g_frame.colour = colour;
    if (g_frame.started) send_clear(g_sdl.renderer, colour);
}

void scr_flip() {
    SDL_Renderer* r = g_sdl.renderer;
    if (!r) return;
    const bool cursor = SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
    // Nothing of the frame sent yet and no picture changed: the last frame is still in the frame
    // texture, and this one can be measured against it.
    const bool fresh = g_last.shown && !g_frame.started && !g_frame.changed && !g_frame.overflowed && !g_sdl.frame_lost;
    const bool over_last = fresh && g_frame.cleared && g_last.comparable && g_frame.colour == g_last.colour;
    const SDL_Rect differ = over_last ? differing_area() : SDL_Rect{};
    // Without a clear the frame keeps what the last one showed, and its draws come on top.
    const bool same_picture = over_last ? SDL_RectEmpty(&differ) == SDL_TRUE : fresh && !g_frame.cleared && g_frame.draws.empty();
    if (same_picture && cursor == g_last.cursor) {
        // The window shows the frame already; one uncovered again is shown it anew.
        if (g_sdl.window_exposed) present_frame(r);
        else wait_for_refresh();
    } else {
        g_sdl.frame_lost = false;
        if (over_last) redraw_area(differ);
        else send_pending();
        present_frame(r);
        g_last.shown = true;
        g_last.comparable = g_frame.cleared && !g_frame.overflowed;
        g_last.colour = g_frame.colour;
        g_last.cursor = cursor;
        std::swap(g_last.draws, g_frame.draws);
    }
    forget_frame();
}

void spr_draw(int64_t n, int x, int y) { draw(n, x, y, 255); }

void spr_draw_alpha(int64_t n, int x, int y, int opacity) { draw(n, x, y, opacity); }

void spr_grab(int64_t n, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || !g_sdl.renderer) return;
    // What was drawn so far must be in the frame to be read.
    send_pending();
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
