// Timed effects (potions, food, rest, rage, events): recording them, running them down at the end of a
// turn, and the rising texts over the hero that every end-of-turn step plays.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int k_effect_rows = 37;  // rows 0-36 of g_active_effects; 37-39 are the bonus cells

// Records an effect in the lowest free row, with the skill bonuses of the moment; a full table drops it.
void AddActiveEffect(int64_t kind, int64_t amount, int64_t turns);
// Applies every running effect once, shows each over the hero, counts it down and rebuilds the bonus cells.
void TickActiveEffects();

// A floating text over the hero, lifted by the terrain of the view's top-left cell.
void AddHeroFloat(std::string_view text, int64_t colour);
// Lets the floating texts rise for the given number of frames of the game screen, reading no input.
void PlayFloatFrames(int frames);
