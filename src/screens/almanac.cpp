// The almanac: four families of the recipe book a page, a right click names a picture in the log, the
// buttons turn the pages and close the book, P closes it too.
#include "screens/almanac.h"

#include <string>

#include "platform/platform.h"
#include "screens/game_screen.h"
#include "screens/side_panel.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/recipe_book.h"
#include "shell/type_names.h"
#include "shell/world.h"

namespace {

constexpr int64_t k_background = 1002;
constexpr int64_t k_arrow = 728;
constexpr int64_t k_previous_button = 729;
constexpr int64_t k_next_button = 730;
constexpr int64_t k_close_button = 731;
constexpr int64_t k_unusable_button = 732;
constexpr int64_t k_pointer_probe = 1000;

constexpr int32_t k_last_page = 4;
constexpr int k_page_columns = 4;
constexpr int k_picture_pitch = 32;
constexpr int k_column_left = 32, k_column_pitch = 192;
constexpr int k_previous_x = 640, k_next_x = 672, k_close_x = 736;

// The label stays Ukrainian in both languages.
constexpr const char* k_info_label = "{1Альманах інфо: {2";

int64_t& ExitFlag() { return g_skill_grid[0][0]; }

bool PointerOver(int64_t sprite, int x, int y) {
    return spr_collide(k_pointer_probe, mouse_x(), mouse_y(), sprite, x, y);
}

// A press is taken once: its latch goes to held before it acts.
bool RightClickOn(int64_t sprite, int x, int y) { return PointerOver(sprite, x, y) && TakeButtonPress(2); }
bool LeftClickOn(int64_t sprite, int x, int y) { return PointerOver(sprite, x, y) && TakeButtonPress(1); }

void DrawNamedPicture(int32_t id, int x, int y) {
    spr_draw(id, x, y);
    if (RightClickOn(id, x, y)) AddLogLine(std::string(k_info_label) + TypeName(id));
}

void DrawRecipe(const RecipeBookEntry& recipe, int x0, int y) {
    if (recipe.ingredient1 == 0) return;  // an empty entry is a blank row
    DrawNamedPicture(recipe.ingredient1, x0, y);
    if (recipe.ingredient2 != 0) DrawNamedPicture(recipe.ingredient2, x0 + k_picture_pitch, y);
    if (recipe.ingredient3 != 0) DrawNamedPicture(recipe.ingredient3, x0 + 2 * k_picture_pitch, y);
    spr_draw(k_arrow, x0 + 3 * k_picture_pitch, y);
    if (recipe.result != 0) DrawNamedPicture(recipe.result, x0 + 4 * k_picture_pitch, y);
}

void DrawPage() {
    // Entries past the book (a page the buttons never reach) stay blank rather than read outside it.
    int64_t entry = int64_t{k_page_columns} * k_family_entries * AlmanacPage() + 1;
    for (int k = 0; k < k_page_columns; ++k) {
        const int x0 = k_column_left + k_column_pitch * k;
        for (int j = 1; j <= k_family_entries; ++j, ++entry)
            if (entry >= 1 && entry <= k_recipe_book_last)
                DrawRecipe(g_recipe_book[static_cast<size_t>(entry)], x0, k_picture_pitch * j);
    }
}

// Each button reads the page as the one before it left it, so a page change shows from the next frame.
void DrawButtons() {
    if (AlmanacPage() > 0) {
        spr_draw(k_previous_button, k_previous_x, 0);
        if (LeftClickOn(k_previous_button, k_previous_x, 0)) --AlmanacPage();
    } else {
        spr_draw(k_unusable_button, k_previous_x, 0);
    }
    if (AlmanacPage() < k_last_page) {
        spr_draw(k_next_button, k_next_x, 0);
        if (LeftClickOn(k_next_button, k_next_x, 0)) ++AlmanacPage();
    } else {
        spr_draw(k_unusable_button, k_next_x, 0);
    }
    spr_draw(k_close_button, k_close_x, 0);
    if (LeftClickOn(k_close_button, k_close_x, 0)) ExitFlag() = 1;
}

}  // namespace

void DrawAlmanacScreen() {
    BeginPanelScreenFrame(k_background);
    DrawPage();
    DrawButtons();
    // The panel is only drawn here, with the log, the stats block and the plain pointer.
    DrawReducedSidePanel();
}

void RunAlmanacScreen() {
    ExitFlag() = 0;  // the page stays where the last opening left it
    do {
        kbd_poll();
        mouse_poll();
        if (g_fullscreen == 0) {
            // Closing the window shuts the book (and only the book: the other loops ignore it).
            const bool close_now = win_event();
            if (win_wait_event(1) || close_now) ExitFlag() = 1;
        }
        if (kbd_key_down(key_p) != 0) ExitFlag() = 1;
        PollInputLatches();
        DrawAlmanacScreen();
    } while (ExitFlag() != 1);
}
