#include "shell/main_menu.h"

#include "platform/platform.h"
#include "screens/main_menu_screen.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/map_file.h"
#include "shell/program.h"
#include "shell/save_game.h"
#include "shell/world.h"

namespace {
constexpr int k_menu_exit_code = 0;
constexpr int k_menu_frame_ms = 10;

const char* InLanguage(const char* english, const char* ukrainian) {
    return g_lang == lang_ukrainian ? ukrainian : english;
}

// Load and new game differ only in their file and their line; both start a game when they succeed.
struct LoadChoice {
    int key;
    int64_t mode;
    const char* english;
    const char* ukrainian;
};
constexpr LoadChoice k_load_choices[] = {
    {key_6, save_mode_load, "{5-== GAME LOADED ==-", "{5-== ГРУ ЗАВАНТАЖЕНО ==-"},
    {key_1, save_mode_new_game, "{5-== NEW GAME LOADED ==-", "{5-== НОВУ ГРУ ЗАВАНТАЖЕНО ==-"},
};

bool Down(int key) { return kbd_key_down(key) != 0; }
}  // namespace

void RunMainMenu() {
    bool close = false;
    while (!close) {
        kbd_poll();
        mouse_poll();
        if (g_fullscreen == 0) {
            // Taken so the window stays responsive; a close request is ignored here.
            win_event();
            win_wait_event(1);
        }
        time_delay(k_menu_frame_ms);

        if (Down(key_0)) EndProgram(k_menu_exit_code);
        if (Down(key_3)) close = true;
        if (Down(key_g)) {
            StartMapGenerator();
            EndProgram(k_menu_exit_code);
        }
        // Every acting key of the pass acts, in this order: 4 and 6 together save, then load.
        if (g_no_game == 0 && Down(key_4)) {
            const bool saved = SaveOrLoadGame(save_mode_save);
            close = true;
            AddLogLine(saved ? InLanguage("{5-== GAME SAVED ==-", "{5-== ГРУ ЗБЕРЕЖЕНО ==-")
                             : InLanguage("{5-== GAME NOT SAVED ==-", "{5-== ГРУ НЕ ЗБЕРЕЖЕНО ==-"));
        }
        for (const LoadChoice& choice : k_load_choices) {
            if (!Down(choice.key)) continue;
            close = true;
            // A missing or refused file has shown its box and left the running world as it was.
            if (!SaveOrLoadGame(choice.mode)) continue;
            g_no_game = 0;
            AddLogLine(InLanguage(choice.english, choice.ukrainian));
        }

        // Keys held in the menu must not reach the game as fresh presses.
        PollInputLatches();
        DrawMainMenu();
    }
    mouse_release(0);
}
