/*
 * Checks the main menu in two parts: DrawMainMenu's output, and RunMainMenu's handling of each
 * key. The drawing tests turn the recorded draws into Cells and compare them with cells laid out
 * from the expected line texts. The loop tests run the menu on scripted key frames through Run.
 * Run tells a normal return apart from the ScriptProgramEnd and ScriptInputEnd exceptions.
 * PrepareFiles writes the save files beforehand, each under its own turn, so g_turn afterwards
 * shows which world was loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/hero_stats.h"
#include "screens/main_menu_screen.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/save_game.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

using Frames = std::vector<std::vector<int>>;

// One menu row: its pixel y and its text in each language, with colour codes in braces.
struct MenuLineText {
    int y;
    const char* english;
    const char* ukrainian;
};
// Rows step by 24 px; 132 is skipped, and 60 and 84 are the rows left out when there is no game.
constexpr MenuLineText k_start = {12, "{2({11{2) START A NEW GAME", "{2({11{2) ПОЧАТИ НОВУ ГРУ"};
constexpr MenuLineText k_generate = {36, "{2({1G{2) GENERATE NEW MAP", "{2({1G{2) ГЕНЕРУВАТИ НОВУ МАПУ"};
constexpr MenuLineText k_return = {60, "{2({13{2) RETURN TO THE GAME", "{2({13{2) ПОВЕРНУТИСЯ ДО ГРИ"};
constexpr MenuLineText k_save = {84, "{2({14{2) SAVE GAME", "{2({14{2) ЗБЕРЕГТИ ГРУ"};
constexpr MenuLineText k_load = {108, "{2({16{2) LOAD GAME", "{2({16{2) ЗАВАНТАЖИТИ ГРУ"};
constexpr MenuLineText k_exit = {156, "{2({10{2) EXIT THE GAME", "{2({10{2) ВИХІД З ГРИ"};

// A draw reduced to sprite and position, so other fields of RecordedDraw play no part in
// comparisons.
struct Cell {
    int64_t sprite;
    int x, y;
    bool operator==(const Cell&) const = default;
};
// Lets gtest print Cell mismatches readably.
std::ostream& operator<<(std::ostream& os, const Cell& c) {
    return os << c.sprite << "@(" << c.x << "," << c.y << ")";
}

// What a line's text must put on the screen: colour cell, then glyph, one cell every 12 px from x = 12.
std::vector<Cell> ExpectedCells(const std::vector<MenuLineText>& lines, int8_t lang) {
    std::vector<Cell> cells;
    for (const auto& l : lines) {
        GlyphLine g;
        LayoutInto(g, lang == lang_ukrainian ? l.ukrainian : l.english);
        // Cells start at index 1 and stop at the first glyph equal to 1000 or 0, so cells past the
        // text are not expected.
        for (int i = 1; i <= k_line_cells && g.glyph[i] != 1000 && g.glyph[i] != 0; ++i) {
            // Each cell is drawn as its colour sprite and then its glyph at x = 12 * i, so cell 3
            // lands at x = 36.
            cells.push_back({g.colour[i], 12 * i, l.y});
            cells.push_back({g.glyph[i], 12 * i, l.y});
        }
    }
    return cells;
}

std::vector<Cell> Cells(const std::vector<RecordedDraw>& draws) {
    std::vector<Cell> cells;
    for (const auto& d : draws) cells.push_back({d.sprite, d.x, d.y});
    return cells;
}

bool AnyDrawAtRow(const std::vector<RecordedDraw>& draws, int y) {
    return std::any_of(draws.begin(), draws.end(), [y](const RecordedDraw& d) { return d.y == y; });
}

// ---- drawing -------------------------------------------------------------------------------------

TEST(MainMenuDrawing, ShowsItsLinesInTheLanguageLeavingOutReturnAndSaveWithoutAGame) {
    const struct {
        int8_t lang, no_game;
        std::vector<MenuLineText> lines;
    } cases[] = {
        {lang_english, 1, {k_start, k_generate, k_load, k_exit}},
        {lang_english, 0, {k_start, k_generate, k_return, k_save, k_load, k_exit}},
        {lang_ukrainian, 1, {k_start, k_generate, k_load, k_exit}},
        {lang_ukrainian, 0, {k_start, k_generate, k_return, k_save, k_load, k_exit}},
    };
    // Each case resets the script so only this DrawMainMenu call's draws are compared.
    for (const auto& c : cases) {
        script::reset();
        g_lang = c.lang;
        g_no_game = c.no_game;
        DrawMainMenu();
        // Rows 60 and 84 stay empty without a game, row 132 always.
        EXPECT_EQ(Cells(script::current_draws()), ExpectedCells(c.lines, c.lang))
            << int(c.lang) << " " << int(c.no_game);
    }
}

TEST(MainMenuDrawing, KeyInColourOneBetweenBracketsThenTheOptionAtFixedCells) {
    const struct {
        int8_t lang;
        int64_t fifth_glyph;  // the first letter of the first line
    } cases[] = {{lang_english, 1000 + 'S'}, {lang_ukrainian, 1000 + 0x041F}};
    for (const auto& c : cases) {
        script::reset();
        g_lang = c.lang;
        g_no_game = 1;
        DrawMainMenu();
        const std::vector<Cell> cells = Cells(script::current_draws());
        ASSERT_GE(cells.size(), 10u);
        // The first ten cells are five colour-and-glyph pairs: "(", "1", ")", a blank and the
        // first letter.
        const std::vector<Cell> first_five(cells.begin(), cells.begin() + 10);
        // Only the key cell uses colour 3049; the brackets, the blank and the text use 3050.
        const std::vector<Cell> expected = {
            {3050, 12, 12}, {1000 + '(', 12, 12}, {3049, 24, 12}, {1000 + '1', 24, 12},
            {3050, 36, 12}, {1000 + ')', 36, 12}, {3050, 48, 12}, {1000 + ' ', 48, 12},
            {3050, 60, 12}, {c.fifth_glyph, 60, 12},
        };
        EXPECT_EQ(first_five, expected) << int(c.lang);
        // The exit line's key, second cell of row 156.
        EXPECT_NE(std::find(cells.begin(), cells.end(), Cell{1000 + '0', 24, 156}), cells.end());
        EXPECT_NE(std::find(cells.begin(), cells.end(), Cell{3049, 24, 156}), cells.end());
    }
}

TEST(MainMenuDrawing, PresentsThePreviousFrameThenDrawsOnACleanOne) {
    script::reset();
    g_lang = lang_english;
    g_no_game = 1;
    // A draw made before the menu must end up in the frame the menu's flip presents, not in the
    // menu's own frame.
    spr_draw(77, 5, 5);
    DrawMainMenu();
    EXPECT_EQ(script::flips(), 1);
    ASSERT_EQ(script::presented_frames().size(), 1u);
    EXPECT_EQ(Cells(script::presented_frames().back()), (std::vector<Cell>{{77, 5, 5}}));
    EXPECT_TRUE(script::draws_of(77).empty());
    EXPECT_FALSE(script::current_draws().empty());
}

// ---- the menu loop -------------------------------------------------------------------------------

enum class Outcome { returned, ran_out, ended };

class MainMenuTest : public test::GameTest {
protected:
    void SetUp() override {
        test::GameTest::SetUp();
        InitTextTables();
        g_key_state.fill(0);
        // Tests begin without a game unless they set otherwise.
        g_no_game = 1;
    }
    // Runs the menu on the frames as a caller does: pointer handed over first.
    Outcome Run(const Frames& frames) {
        for (const auto& keys : frames) script::push_keys(keys);
        // Hands the pointer over, as a caller does; mouse_released() later shows whether the menu
        // gave it back.
        mouse_release(1);
        // RunMainMenu either returns, ends the program by throwing ScriptProgramEnd with its exit
        // code, or reads past the scripted frames and gets ScriptInputEnd.
        try {
            RunMainMenu();
        } catch (const ScriptProgramEnd& end) {
            exit_code_ = end.code;
            return Outcome::ended;
        } catch (const ScriptInputEnd&) {
            return Outcome::ran_out;
        }
        return Outcome::returned;
    }
    // The log line l (1 newest) holds text; "" means the line is empty.
    static bool LogLineIs(int l, const std::string& text) {
        // An empty line is recognised by its first glyph being 0.
        if (text.empty()) return g_log[l].glyph[1] == 0;
        GlyphLine probe;
        LayoutInto(probe, text);
        // Both the glyphs and the colours must match the text's layout.
        return g_log[l].glyph == probe.glyph && g_log[l].colour == probe.colour;
    }
    // Stays -1 unless the program ended.
    int exit_code_ = -1;
};

// Files a case starts with. Each file remembers its turn, so a test can see which world was taken.
enum Files : unsigned { no_files = 0, saved_game = 1, snapshot = 2, no_save_folder = 4 };
// Distinct turns mark which world is in g_turn: 22 from save/new.sav, 11 from save/default.sav, 99
// for the running one.
constexpr int32_t k_saved_turn = 11, k_snapshot_turn = 22, k_running_turn = 99;

void PrepareFiles(unsigned files) {
    if (files & snapshot) {
        g_turn = k_snapshot_turn;
        // The snapshot is written with turn 22, so a new game that loads it sets g_turn to 22.
        ASSERT_TRUE(WriteStateFile("save/new.sav"));
    }
    if (files & saved_game) {
        g_turn = k_saved_turn;
        ASSERT_TRUE(WriteStateFile("save/default.sav"));
    }
    // Removing the folder after any writes makes a later save fail, as in the failed-save cases.
    if (files & no_save_folder) std::filesystem::remove_all("save");
    // Whatever was written, the world in memory is the running one with turn 99.
    g_turn = k_running_turn;
}

TEST_F(MainMenuTest, EachChoiceByItsKey) {
    const char* saved_en = "{5-== GAME SAVED ==-";
    const char* loaded_en = "{5-== GAME LOADED ==-";
    const char* new_en = "{5-== NEW GAME LOADED ==-";
    // A case gives the starting settings and files, the key frames, how RunMainMenu ends, the log
    // lines posted, and the game flag, turn, message boxes, save file and started program
    // afterwards.
    const struct {
        const char* name;
        int8_t lang, fullscreen, no_game;
        unsigned files;
        Frames frames;
        Outcome outcome;
        std::vector<const char*> log;  // newest first
        int8_t no_game_after;
        int32_t turn_after;
        size_t boxes;                  // missing-file boxes
        bool saved;                    // save/default.sav holds the running world afterwards
        const char* generator;         // nullptr: not started
    } cases[] = {
        {"return before any game", lang_english, 0, 1, saved_game | snapshot, {{key_3}}, Outcome::returned, {}, 1,
         k_running_turn, 0, false, nullptr},
        {"return in a game", lang_english, 0, 0, no_files, {{key_3}}, Outcome::returned, {}, 0, k_running_turn, 0,
         false, nullptr},
        {"save refused without a game", lang_english, 0, 1, no_files, {{key_4}}, Outcome::ran_out, {}, 1,
         k_running_turn, 0, false, nullptr},
        {"save", lang_english, 0, 0, saved_game, {{key_4}}, Outcome::returned, {saved_en}, 0, k_running_turn, 0, true,
         nullptr},
        {"save ua", lang_ukrainian, 0, 0, no_files, {{key_4}}, Outcome::returned, {"{5-== ГРУ ЗБЕРЕЖЕНО ==-"}, 0,
         k_running_turn, 0, true, nullptr},
        {"failed save", lang_english, 0, 0, no_save_folder, {{key_4}}, Outcome::returned, {"{5-== GAME NOT SAVED ==-"},
         0, k_running_turn, 0, false, nullptr},
        {"failed save ua", lang_ukrainian, 0, 0, no_save_folder, {{key_4}}, Outcome::returned,
         {"{5-== ГРУ НЕ ЗБЕРЕЖЕНО ==-"}, 0, k_running_turn, 0, false, nullptr},
        {"load", lang_english, 0, 1, saved_game, {{key_6}}, Outcome::returned, {loaded_en}, 0, k_saved_turn, 0, false,
         nullptr},
        {"load ua", lang_ukrainian, 0, 1, saved_game, {{key_6}}, Outcome::returned, {"{5-== ГРУ ЗАВАНТАЖЕНО ==-"}, 0,
         k_saved_turn, 0, false, nullptr},
        {"failed load", lang_english, 0, 1, snapshot, {{key_6}}, Outcome::returned, {}, 1, k_running_turn, 1, false,
         nullptr},
        {"new game", lang_english, 0, 0, snapshot, {{key_1}}, Outcome::returned, {new_en}, 0, k_snapshot_turn, 0,
         false, nullptr},
        {"new game ua", lang_ukrainian, 0, 1, snapshot, {{key_1}}, Outcome::returned,
         {"{5-== НОВУ ГРУ ЗАВАНТАЖЕНО ==-"}, 0, k_snapshot_turn, 0, false, nullptr},
        {"failed new game", lang_ukrainian, 0, 1, saved_game, {{key_1}}, Outcome::returned, {}, 1, k_running_turn, 1,
         false, nullptr},
        {"load then new game", lang_english, 0, 1, saved_game | snapshot, {{key_6, key_1}}, Outcome::returned,
         {new_en, loaded_en}, 0, k_snapshot_turn, 0, false, nullptr},
        {"return and save", lang_english, 0, 0, no_files, {{key_3, key_4}}, Outcome::returned, {saved_en}, 0,
         k_running_turn, 0, true, nullptr},
        {"save then load", lang_english, 0, 0, no_files, {{key_4, key_6}}, Outcome::returned, {loaded_en, saved_en}, 0,
         k_running_turn, 0, true, nullptr},
        {"failed save, then load", lang_english, 0, 0, no_save_folder, {{key_4, key_6}}, Outcome::returned,
         {"{5-== GAME NOT SAVED ==-"}, 0, k_running_turn, 1, false, nullptr},
        {"exit", lang_english, 0, 0, no_files, {{key_0}}, Outcome::ended, {}, 0, k_running_turn, 0, false, nullptr},
        {"exit wins over return", lang_english, 0, 0, no_files, {{key_3, key_0}}, Outcome::ended, {}, 0,
         k_running_turn, 0, false, nullptr},
        {"new map windowed", lang_english, 0, 1, no_files, {{key_g}}, Outcome::ended, {}, 1, k_running_turn, 0, false,
         "-w -en"},
        {"new map full screen ua", lang_ukrainian, 1, 0, no_files, {{key_g}}, Outcome::ended, {}, 0, k_running_turn, 0,
         false, "-f -ua"},
        {"new map skips the file keys", lang_english, 0, 0, snapshot, {{key_3, key_g, key_4, key_1}}, Outcome::ended,
         {}, 0, k_running_turn, 0, false, "-w -en"},
        {"other keys do nothing", lang_english, 0, 0, saved_game | snapshot,
         {{key_esc, key_q, key_enter, key_space, key_w, key_2, key_5}, {key_3}}, Outcome::returned, {}, 0,
         k_running_turn, 0, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameDir dir;
        test::FreshGame();
        InitTextTables();
        g_lang = c.lang;
        g_fullscreen = c.fullscreen;
        g_no_game = c.no_game;
        PrepareFiles(c.files);
        exit_code_ = -1;
        // An exit must end the program with code 0; in every other outcome exit_code_ stays -1.
        EXPECT_EQ(Run(c.frames), c.outcome);
        EXPECT_EQ(exit_code_, c.outcome == Outcome::ended ? 0 : -1);
        // Every frame was played: the menu stayed open until its key, and no longer.
        EXPECT_EQ(script::polls(), static_cast<int64_t>(c.frames.size()));
        for (size_t l = 0; l < c.log.size(); ++l) EXPECT_TRUE(LogLineIs(static_cast<int>(l) + 1, c.log[l])) << l;
        // The line after the expected ones is empty, so nothing else was posted.
        EXPECT_TRUE(LogLineIs(static_cast<int>(c.log.size()) + 1, ""));
        EXPECT_EQ(g_no_game, c.no_game_after);
        EXPECT_EQ(g_turn, c.turn_after);
        // A failed load or new game shows one box; so does a failed save followed by a load, since
        // no default.sav exists.
        EXPECT_EQ(script::message_boxes().size(), c.boxes);
        // The pointer comes back only when the menu returns.
        EXPECT_EQ(script::mouse_released(), c.outcome == Outcome::returned ? 0 : 1);
        if (c.saved) {
            // The running world went to the file: loading it gives the running turn back.
            g_turn = 0;
            EXPECT_TRUE(SaveOrLoadGame(save_mode_load));
            EXPECT_EQ(g_turn, k_running_turn);
        } else if (!(c.files & saved_game)) {
            EXPECT_FALSE(std::filesystem::exists("save/default.sav"));
        }
        if (c.generator) {
            ASSERT_EQ(script::started_programs().size(), 1u);
            // The arguments follow the screen mode and the language: "-w -en" for a window in
            // English, "-f -ua" for full screen in Ukrainian.
            EXPECT_EQ(script::started_programs()[0].program, "generator_64.exe");
            EXPECT_EQ(script::started_programs()[0].params, c.generator);
        } else {
            EXPECT_TRUE(script::started_programs().empty());
        }
    }
}

TEST_F(MainMenuTest, OnlyAStartedOrLoadedGameCanBeSaved) {
    // A failed load starts no game: the next menu still refuses 4 and hides the return and save lines.
    EXPECT_EQ(Run({{key_6}}), Outcome::returned);
    EXPECT_EQ(g_no_game, 1);
    // Without a game 4 does nothing, so the menu runs until the input ends.
    EXPECT_EQ(Run({{key_4}}), Outcome::ran_out);
    EXPECT_TRUE(LogLineIs(1, ""));
    EXPECT_FALSE(AnyDrawAtRow(script::current_draws(), 60));
    EXPECT_FALSE(AnyDrawAtRow(script::current_draws(), 84));
    // A new game does: its menu shows both lines, and 4 saves.
    PrepareFiles(snapshot);
    EXPECT_EQ(Run({{key_1}}), Outcome::returned);
    // The empty first frame draws a full menu. Then 4 saves the new game and the menu returns.
    EXPECT_EQ(Run({{}, {key_4}}), Outcome::returned);
    EXPECT_TRUE(LogLineIs(1, "{5-== GAME SAVED ==-"));
    EXPECT_TRUE(LogLineIs(2, "{5-== NEW GAME LOADED ==-"));
    EXPECT_TRUE(std::filesystem::exists("save/default.sav"));
    ASSERT_FALSE(script::presented_frames().empty());
    // The last presented frame is the menu drawn during this run, which now includes rows 60 and
    // 84.
    EXPECT_TRUE(AnyDrawAtRow(script::presented_frames().back(), 60));
    EXPECT_TRUE(AnyDrawAtRow(script::presented_frames().back(), 84));
}

TEST_F(MainMenuTest, SleepsTenMillisecondsAndDrawsEveryPass) {
    for (int8_t fullscreen : {0, 1}) {
        test::FreshGame();
        g_fullscreen = fullscreen;
        g_no_game = 1;
        // 4 is refused without a game, so all four frames are played as menu passes.
        EXPECT_EQ(Run({{}, {}, {key_4}, {}}), Outcome::ran_out);
        // Each of the four passes waits 10 ms, in a window and in full screen alike.
        EXPECT_EQ(script::delayed_ms(), 40) << int(fullscreen);
        EXPECT_EQ(script::flips(), 4) << int(fullscreen);
        // Each pass drew a whole menu (the first flip presented the empty frame before the menu).
        const auto menu = ExpectedCells({k_start, k_generate, k_load, k_exit}, lang_english);
        ASSERT_EQ(script::presented_frames().size(), 4u);
        // Frame 0 is the empty frame presented before the first pass; frames 1 to 3 are the first
        // three passes.
        for (size_t f = 1; f < 4; ++f) EXPECT_EQ(Cells(script::presented_frames()[f]), menu) << f;
        // The fourth pass is still unpresented.
        EXPECT_EQ(Cells(script::current_draws()), menu);
    }
}

TEST_F(MainMenuTest, AKeyHeldThroughTheMenuIsNoFreshPressForTheGame) {
    RecomputeHeroStats(k_hero);
    g_no_game = 0;
    const int32_t x = g_objects[k_hero].x;
    // Esc opens the menu inside the main loop's frame; D is held down in the menu and after it.
    for (const auto& keys : Frames{{key_esc}, {key_d}, {key_d, key_3}, {key_d}}) script::push_keys(keys);
    // Esc opens the menu inside this frame. The menu plays the next two frames, and 3 closes it
    // while D is still down.
    RunMainLoopFrame();
    EXPECT_EQ(script::mouse_released(), 0);
    // D was down while the menu ran, so its latch is already held and no move comes from it.
    EXPECT_EQ(g_key_state[ks_d_press], latch_held);
    EXPECT_EQ(g_objects[k_hero].x, x);
    // D is still down in this frame, so the latch stays held and the hero does not move.
    RunMainLoopFrame();
    EXPECT_EQ(g_objects[k_hero].x, x);
    // Released and pressed again, D moves the hero.
    script::push_keys({});
    script::push_keys({key_d});
    // The empty frame releases D, and the next frame brings a fresh press that moves the hero one
    // cell.
    RunMainLoopFrame();
    RunMainLoopFrame();
    EXPECT_EQ(g_objects[k_hero].x, x + 1);
}

TEST(MainMenuAtStartUp, RefusesToSaveAfterReturnToTheStartUpWorld) {
    test::GameDir dir;
    // Writes a 40 by 30 map so the program has a start-up world to play.
    dir.write_lines("map/default.map", test::MapLines(39, 29, 2));
    script::reset();
    script::set_command_line({});
    // Start menu: 4 refused, 3 plays the start-up world. In the game Esc opens the menu again: 4 still
    // refused, 3 returns.
    for (const auto& keys : Frames{{key_4}, {key_3}, {key_esc}, {key_4}, {key_3}, {}}) script::push_keys(keys);
    bool ran_out = false;
    try {
        RunProgram();
    } catch (const ScriptInputEnd&) {
        ran_out = true;
    }
    EXPECT_TRUE(ran_out);
    // Playing the start-up world through 3 does not count as a game, so 4 stays refused in the
    // second menu as well.
    EXPECT_EQ(g_no_game, 1);
    GlyphLine version;
    LayoutInto(version, g_version_text);
    // Only the version line is in the log: neither menu pass posted anything.
    EXPECT_EQ(g_log[1].glyph, version.glyph);
    EXPECT_EQ(g_log[2].glyph[1], 0);  // nothing else was posted
    EXPECT_FALSE(std::filesystem::exists("save/default.sav"));
    EXPECT_EQ(script::mouse_released(), 0);
    // Presented: the empty frame before the first menu pass, four menu passes, the first game frame.
    ASSERT_EQ(script::presented_frames().size(), 6u);
    for (int menu_frame : {1, 2, 3, 4}) {
        const auto& frame = script::presented_frames()[static_cast<size_t>(menu_frame)];
        EXPECT_TRUE(AnyDrawAtRow(frame, 156)) << menu_frame;
        EXPECT_FALSE(AnyDrawAtRow(frame, 84)) << menu_frame;
    }
}

}  // namespace
