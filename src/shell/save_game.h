// Saving and loading the world state, and the new-game snapshot written at start-up.
#pragma once

#include <cstdint>
#include <string>

enum SaveMode : int64_t { save_mode_save = 1, save_mode_load = 2, save_mode_new_game = 4 };

// Writes or reads the save file, or reads the new-game snapshot. True when the file was written, or read
// and taken over whole; a refused or missing file leaves the running game as it was.
bool SaveOrLoadGame(int64_t mode);
// Start-up: writes save/new.sav unless it already holds the world of this map.
void WriteNewGameSnapshot();

// The map identifier that save/new.sav holds, as the snapshot step found or wrote it.
extern int64_t g_snapshot_map_id;

// Writes the world state to path through a temporary file beside it (SaveTempPath), renamed over the
// old file only when every write and the close succeeded. False, with the old file kept, otherwise.
bool WriteStateFile(const std::string& path);
std::string SaveTempPath(const std::string& path);
