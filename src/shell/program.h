// Program start-up, the command line, opening the display and the program end.
#pragma once

// The whole program: start-up, then the main loop. Ends the process through EndProgram.
void RunProgram();
// Sets g_fullscreen and g_lang from the two positional parameters.
void ReadCommandLine();
// Opens the full screen or the window with its screen; a screen that cannot be opened ends the program.
void OpenDisplay();
// Platform shut-down, then the process exits with code.
[[noreturn]] void EndProgram(int code);
