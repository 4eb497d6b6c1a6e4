// Numbered sprites shared by both backends: the decoded pixels, the displayed size and the backend's
// texture for each number.
#pragma once

#include <cstdint>
#include <vector>

struct SpriteData {
    bool exists = false;           // created or loaded; an empty number draws nothing
    int pic_w = 0, pic_h = 0;      // size of the pixels below
    int disp_w = 0, disp_h = 0;    // displayed size
    std::vector<uint32_t> pixels;  // RGBA, one uint32_t per pixel: R in the low byte, A in the high
    void* texture = nullptr;       // backend texture made from pixels, or nullptr
    bool pixels_changed = true;    // the texture must be made again
};

// The sprite of number n, or nullptr when it does not exist.
SpriteData* sprite_find(int64_t n);
// The sprite of number n, made empty (not existing) when it was never touched.
SpriteData& sprite_slot(int64_t n);
// Drops every sprite (the backend frees textures through the hook first).
void sprite_clear_all();

// Set by a backend that keeps textures: called before a texture is dropped or its pixels replaced.
extern void (*g_sprite_texture_free)(void* texture);
