// Not built yet: the main menu and the world map. These calls keep their places in the main loop and
// in start-up and do nothing, so Esc and Q have no effect for now.
#include "screens/world_map.h"
#include "shell/main_menu.h"

void RunMainMenu() {}
void RunWorldMapScreen() {}
