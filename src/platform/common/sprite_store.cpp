/*
 * Sprites by number: 0..4095 sit in a preallocated vector, other numbers in a map entry made on
 * first use through sprite_slot. Loading or creating first drops the texture and resets the
 * record, so a failed load leaves the number empty. Readers go through sprite_find, which hides
 * records that do not exist. The sizes reported and compared for collisions are the displayed ones
 * that spr_zoom sets.
 */
#include "platform/common/sprite_store.h"

#include <unordered_map>

#include "platform/common/png_decode.h"
#include "platform/platform.h"

// While it is null, drop_texture only forgets the pointer.
void (*g_sprite_texture_free)(void* texture) = nullptr;

namespace {
// The game's own numbers lie below 4096; anything else still works, through the map.
constexpr int64_t k_dense_sprites = 4096;
std::vector<SpriteData> g_dense(k_dense_sprites);
std::unordered_map<int64_t, SpriteData> g_sparse;

void drop_texture(SpriteData& s) {
    if (s.texture && g_sprite_texture_free) g_sprite_texture_free(s.texture);
    s.texture = nullptr;
}
}  // namespace

// A dense record always has storage, so the exists flag decides; sparse numbers use find, so a
// query never adds an entry.
SpriteData* sprite_find(int64_t n) {
    SpriteData* s = nullptr;
    if (n >= 0 && n < k_dense_sprites) {
        s = &g_dense[static_cast<size_t>(n)];
    } else {
        auto it = g_sparse.find(n);
        if (it != g_sparse.end()) s = &it->second;
    }
    return (s && s->exists) ? s : nullptr;
}

// Outside the dense range operator[] inserts an empty record, so even a failed load leaves a map
// entry.
SpriteData& sprite_slot(int64_t n) {
    if (n >= 0 && n < k_dense_sprites) return g_dense[static_cast<size_t>(n)];
    return g_sparse[n];
}

void sprite_clear_all() {
    for (auto& s : g_dense) {
        drop_texture(s);
        s = SpriteData{};
    }
    // Textures go first, as clearing the map destroys the records that hold them.
    for (auto& [n, s] : g_sparse) drop_texture(s);
    g_sparse.clear();
}

bool spr_load(int64_t n, const std::string& file, int /*mode*/) {
    SpriteData& s = sprite_slot(n);
    drop_texture(s);
    // The reset comes before decoding, so on failure no old pixels or texture remain.
    s = SpriteData{};
    DecodedImage img;
    if (!png_decode_file(file, img)) return false;
    s.exists = true;
    s.pic_w = s.disp_w = img.width;
    s.pic_h = s.disp_h = img.height;
    s.pixels = std::move(img.pixels);
    s.pixels_changed = true;
    return true;
}

void spr_create(int64_t n, int width, int height, int /*mode*/) {
    SpriteData& s = sprite_slot(n);
    drop_texture(s);
    s = SpriteData{};
    // A zero or negative size leaves the number not existing.
    if (width <= 0 || height <= 0) return;
    s.exists = true;
    s.pic_w = s.disp_w = width;
    s.pic_h = s.disp_h = height;
    s.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
}

void spr_zoom(int64_t n, int width, int height) {
    // Only the displayed size changes; the pixels stay as they are, and a missing number is
    // ignored.
    if (SpriteData* s = sprite_find(n)) {
        s->disp_w = width;
        s->disp_h = height;
    }
}

bool spr_exists(int64_t n) { return sprite_find(n) != nullptr; }
int spr_width(int64_t n) {
    const SpriteData* s = sprite_find(n);
    return s ? s->disp_w : 0;
}
int spr_height(int64_t n) {
    const SpriteData* s = sprite_find(n);
    return s ? s->disp_h : 0;
}

bool spr_collide(int64_t a, int ax, int ay, int64_t b, int bx, int by) {
    const SpriteData* sa = sprite_find(a);
    const SpriteData* sb = sprite_find(b);
    if (!sa || !sb) return false;
    // Half-open rectangles: a 1 x 1 probe at x hits a 32-wide control at x0 for x0 <= x <= x0 + 31.
    return ax < bx + sb->disp_w && bx < ax + sa->disp_w && ay < by + sb->disp_h && by < ay + sa->disp_h;
}

// Each part keeps its low 8 bits and the top byte stays 0: gfx_rgb(255, 0, 256) is 0x0000ff.
uint32_t gfx_rgb(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 255) | (static_cast<uint32_t>(green & 255) << 8) |
           (static_cast<uint32_t>(blue & 255) << 16);
}
