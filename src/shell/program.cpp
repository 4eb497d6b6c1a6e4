/*
 * Takes the program from process start to its main loop: the platform first, then the command-line
 * choices, then every table of the world and the hero's start, and only then the display, the main
 * menu and the pictures. The order carries data. g_lang, read from the command line, picks the
 * version text, and g_fullscreen picks how OpenDisplay opens the screen.
 */
#include "shell/program.h"

#include "platform/platform.h"
#include "rules/skill_tree.h"
#include "rules/vision.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "shell/map_file.h"
#include "shell/pictures.h"
#include "shell/pools.h"
#include "shell/recipe_book.h"
#include "shell/save_game.h"
#include "shell/starting_items.h"
#include "shell/type_names.h"
#include "shell/world.h"

void ReadCommandLine() {
    g_fullscreen = 0;
    // The first parameter is compared with "-f" and the second with "-ua", so "-ua" sets the
    // language only when it comes second.
    if (proc_next_param() == "-f") g_fullscreen = 1;
    g_lang = lang_english;
    if (proc_next_param() == "-ua") g_lang = lang_ukrainian;
}

[[noreturn]] void EndProgram(int code) { proc_exit(code); }

void OpenDisplay() {
    // A game with no screen could only run unseen, so a window that cannot be made ends it as a full
    // screen does.
    const bool opened = g_fullscreen == 1 ? scr_open(1024, 768, 16, "kestrum", 1)
                                          : win_open(0, 1024, 768, "Kestrum_2023", true) &&
                                                scr_open_windowed(win_handle(0), 0, 0, 1024, 768);
    if (!opened) {
        msg_box("Error", "Screen error");
        // Exit code 1 marks the failed display, and since EndProgram never returns, nothing after
        // this call runs.
        EndProgram(1);
    }
}

void RunProgram() {
    platform_start();
    ReadCommandLine();
    g_no_game = 1;
    BuildPoolTables();
    g_version_text = g_lang == lang_ukrainian ? " [{111.04.2024{0] {2File 0154 Alpha версія"
                                              : " [{111.04.2024{0] {2File 0154 Alpha version";
    InitTextTables();
    FillStructureDeck();
    const MapState map = ReadMapFile();
    if (map != map_present) HandOffToGenerator(map);
    InitWorldTablesFirstHalf();
    BuildTypeNames();
    BuildRecipeBook();
    BuildSkillNodeIcons();
    InitWorldTablesSecondHalf();
    PlaceHero();
    InitSlots();
    BuildStartingItems();
    OpenDisplay();
    WriteNewGameSnapshot();
    LoadGlyphSprites();
    mouse_release(1);
    RunMainMenu();
    mouse_release(0);
    LoadPictures();
    AddLogLine(g_version_text);
    UpdateFieldOfView();
    RunMainLoop();
}
