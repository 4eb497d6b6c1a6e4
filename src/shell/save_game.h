// Saving and loading the world state, and the new-game snapshot written at start-up.
#pragma once

#include <cstdint>

enum SaveMode : int64_t { save_mode_save = 1, save_mode_load = 2, save_mode_new_game = 4 };

// Writes or reads the save file, or reads the new-game snapshot. True when the file was written, or read
// and taken over whole; a refused or missing file leaves the running game as it was.
bool SaveOrLoadGame(int64_t mode);
// Start-up: writes save/new.sav unless it already holds the world of this map.
void WriteNewGameSnapshot();
