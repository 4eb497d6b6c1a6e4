// The main menu: new game, save, load, new map, exit.
#pragma once

// The menu's modal loop. Returns once return, save (while a game runs), load or new game has acted;
// exit and new map end the program from inside it. The caller hands the pointer to the system first;
// the menu takes it back as it returns.
void RunMainMenu();
