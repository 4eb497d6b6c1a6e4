// The main menu: new game, save, load, new map, exit.
#pragma once

void RunMainMenu();
