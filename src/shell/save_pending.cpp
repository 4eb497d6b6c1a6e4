// Not built yet: save files and the new-game snapshot. Nothing is written or read.
#include "shell/save_game.h"

bool SaveOrLoadGame(int64_t /*mode*/) { return false; }
void WriteNewGameSnapshot() {}
