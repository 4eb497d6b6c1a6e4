// Drawing the main menu: its option lines on a black screen.
#pragma once

// Presents the previous frame, then draws the menu's lines for g_lang; the return and save lines only
// while a game is running (g_no_game 0).
void DrawMainMenu();
