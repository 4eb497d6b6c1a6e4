// Not built yet: the end of a turn, the main menu and the world map. These calls keep their places in
// the main loop and in start-up and do nothing, so Space, Esc and Q have no effect for now.
#include "screens/world_map.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"

void EndTurn() {}
void RunMainMenu() {}
void RunWorldMapScreen() {}
