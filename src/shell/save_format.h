// The save file format: one table of entries in file order, walked by both the writer and the reader.
#pragma once

#include <cstdint>

// Lines in a save file of a map with these highest column and row indexes.
int64_t SaveFileLines(int64_t max_x, int64_t max_y);

// Writes the running game's world state to the open file `file`, one value per line. False as soon as
// a write fails.
bool WriteWorldState(int file);

// Reads a world state from the open file `file` into a staging copy and checks it; only a state that
// is complete and whose values stay inside the tables they index is taken over by the running game.
// False, with nothing of the running game changed, for a file that is refused.
bool ReadWorldState(int file);
