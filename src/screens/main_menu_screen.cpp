#include "screens/main_menu_screen.h"

#include "platform/platform.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {
struct MenuLine {
    int y;
    bool only_in_game;  // nothing to return to or save before a game is started or loaded
    const char* english;
    const char* ukrainian;
};
// Row 132 stays empty so the exit line stands apart; rows 60 and 84 stay empty when left out.
constexpr MenuLine k_menu_lines[] = {
    {12, false, "{2({11{2) START A NEW GAME", "{2({11{2) ПОЧАТИ НОВУ ГРУ"},
    {36, false, "{2({1G{2) GENERATE NEW MAP", "{2({1G{2) ГЕНЕРУВАТИ НОВУ МАПУ"},
    {60, true, "{2({13{2) RETURN TO THE GAME", "{2({13{2) ПОВЕРНУТИСЯ ДО ГРИ"},
    {84, true, "{2({14{2) SAVE GAME", "{2({14{2) ЗБЕРЕГТИ ГРУ"},
    {108, false, "{2({16{2) LOAD GAME", "{2({16{2) ЗАВАНТАЖИТИ ГРУ"},
    {156, false, "{2({10{2) EXIT THE GAME", "{2({10{2) ВИХІД З ГРИ"},
};
constexpr int k_menu_left = 12;  // cell i of a line stands at x = 12 * i
}  // namespace

void DrawMainMenu() {
    scr_flip();
    scr_clear(gfx_rgb(0, 0, 0));
    for (const MenuLine& line : k_menu_lines) {
        if (line.only_in_game && g_no_game != 0) continue;
        LayoutTextLine(g_lang == lang_ukrainian ? line.ukrainian : line.english);
        DrawGlyphLine(g_text_line, k_menu_left, line.y);
    }
}
