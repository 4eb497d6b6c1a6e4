/*
 * Drives the program's start-up through the scripted platform layer. It covers command-line
 * reading, the missing or damaged map paths that hand over to the generator, screen-opening
 * failures, and a normal start that reaches the main loop. Each case resets the script, sets the
 * command line and runs RunProgram through RunToEnd, which turns the script's exceptions into a
 * return code. The recorded message boxes, started programs, window and screen state and frame
 * flips are then checked. A fresh GameDir per case keeps map and save files from leaking between
 * cases.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "screens/text.h"
#include "shell/map_file.h"
#include "shell/program.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// The cases show the switches are positional. Only "-f" in the first place gives full screen, and
// only "-ua" in the second place gives Ukrainian. Anything else, including upper case or a third
// switch, leaves windowed and English.
TEST(ReadCommandLine, PositionalSwitches) {
    const struct {
        std::vector<std::string> params;
        int8_t fullscreen, lang;
    } cases[] = {
        {{}, 0, lang_english},
        {{"-ua"}, 0, lang_english},
        {{"-F"}, 0, lang_english},
        {{"-w"}, 0, lang_english},
        {{"-f"}, 1, lang_english},
        {{"-f", "-ua"}, 1, lang_ukrainian},
        {{"-w", "-ua"}, 0, lang_ukrainian},
        {{"-w", "-UA"}, 0, lang_english},
        {{"-ua", "-f"}, 0, lang_english},
        {{"-f", "-en", "-ua"}, 1, lang_english},
    };
    for (const auto& c : cases) {
        script::reset();
        script::set_command_line(c.params);
        ReadCommandLine();
        // The cases alternate their values, so a flag left over from the previous case would show
        // here.
        EXPECT_EQ(g_fullscreen, c.fullscreen) << testing::PrintToString(c.params);
        EXPECT_EQ(g_lang, c.lang) << testing::PrintToString(c.params);
    }
}

// Returns the program's own end code, -1 when the scripted input runs out, or -2 if RunProgram
// returns normally.
int RunToEnd() {
    try {
        RunProgram();
    } catch (const ScriptProgramEnd& end) {
        return end.code;
    } catch (const ScriptInputEnd&) {
        return -1;
    }
    return -2;
}

TEST(StartUp, MissingMapShowsTheBoxStartsTheGeneratorAndEnds) {
    const struct {
        std::vector<std::string> params;
        const char* title;
        const char* text;
        const char* generator_params;
    } cases[] = {
        {{},
         "Attention!",
         "The game map has not been created,\rNow the generator will start automatically,\r"
         "wait for the generation to end and start a new game.",
         "-w -en"},
        {{"-f", "-ua"},
         "Увага!",
         "Мапа гри не створена,\rзараз в автоматичному режимі запуститься генератор,\r"
         "зачекайте кінця генерації і почніть нову гру.",
         "-f -ua"},
    };
    for (const auto& c : cases) {
        test::GameDir dir;
        script::reset();
        script::set_command_line(c.params);
        // Code 0 means the program ends by itself after starting the generator, without opening a
        // window or screen.
        EXPECT_EQ(RunToEnd(), 0);
        ASSERT_EQ(script::message_boxes().size(), 1u);
        EXPECT_EQ(script::message_boxes()[0].title, c.title);
        EXPECT_EQ(script::message_boxes()[0].text, c.text);
        ASSERT_EQ(script::started_programs().size(), 1u);
        EXPECT_EQ(script::started_programs()[0].program, "generator_64.exe");
        EXPECT_EQ(script::started_programs()[0].params, c.generator_params);
        // An empty working directory is passed when starting the generator.
        EXPECT_EQ(script::started_programs()[0].working_dir, "");
        EXPECT_FALSE(script::window_open());
        EXPECT_FALSE(script::screen_open());
    }
}

TEST(StartUp, DamagedMapIsReportedAndHandedToTheGenerator) {
    const struct {
        std::vector<std::string> params;
        const char* text;
    } cases[] = {{{}, "The game map file is damaged"}, {{"-w", "-ua"}, "Файл мапи гри пошкоджено"}};
    for (const auto& c : cases) {
        test::GameDir dir;
        // A map file holding only these three lines is reported as damaged.
        dir.write_lines("map/default.map", {"1", "5", "5"});
        script::reset();
        script::set_command_line(c.params);
        EXPECT_EQ(RunToEnd(), 0);
        ASSERT_EQ(script::message_boxes().size(), 1u);
        // The title stays "Error!" in both languages; only the text is translated.
        EXPECT_EQ(script::message_boxes()[0].title, "Error!");
        EXPECT_EQ(script::message_boxes()[0].text, c.text);
        ASSERT_EQ(script::started_programs().size(), 1u);
        EXPECT_FALSE(script::window_open());
    }
}

// A valid map is written, so the only failure in each case is the refused screen step.
TEST(StartUp, AScreenThatCannotBeOpenedShowsTheBoxAndEndsWithCode1) {
    const struct {
        const char* screen;
        void (*refuse)(bool);
        const char* what;
    } cases[] = {
        {"-f", script::fail_fullscreen, "full screen"},
        {"-w", script::fail_window, "window"},
        {"-w", script::fail_windowed_screen, "screen in the window"},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"-en", "-ua"}) {
            SCOPED_TRACE(std::string(c.what) + " " + lang);
            test::GameDir dir;
            dir.write_lines("map/default.map", test::MapLines(24, 16, 1));
            script::reset();
            script::set_command_line({c.screen, lang});
            // Passing true makes the scripted platform refuse that step of opening the screen.
            c.refuse(true);
            EXPECT_EQ(RunToEnd(), 1);
            ASSERT_EQ(script::message_boxes().size(), 1u);
            // The title and text stay in English whatever the language switch.
            EXPECT_EQ(script::message_boxes()[0].title, "Error");
            EXPECT_EQ(script::message_boxes()[0].text, "Screen error");
            EXPECT_TRUE(script::started_programs().empty());
            // No snapshot is written, so the new-game save comes only after the screen opens.
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "save/new.sav"));
            EXPECT_EQ(script::flips(), 0);
        }
    }
}

// The window title differs between windowed mode and full screen.
TEST(StartUp, OpensTheWindowOrTheFullScreen) {
    const struct {
        std::vector<std::string> params;
        bool fullscreen;
        const char* title;
    } cases[] = {{{}, false, "Kestrum_2023"}, {{"-f"}, true, "kestrum"}};
    for (const auto& c : cases) {
        test::GameDir dir;
        dir.write_lines("map/default.map", test::MapLines(39, 29, 2));
        script::reset();
        script::set_command_line(c.params);
        RunToEnd();
        EXPECT_TRUE(script::screen_open());
        EXPECT_EQ(script::screen_fullscreen(), c.fullscreen);
        EXPECT_EQ(script::window_open(), !c.fullscreen);
        EXPECT_EQ(script::window_title(), c.title);
        EXPECT_TRUE(script::message_boxes().empty());
        // The hero starts at the centre: a 40 x 30 map, with largest indices 39 and 29, gives (19,
        // 14).
        EXPECT_EQ(g_objects[k_hero].x, 19);
        EXPECT_EQ(g_objects[k_hero].y, 14);
    }
}

TEST(StartUp, ReachesTheMainLoopWithTheVersionLineAndTheHerosSurroundings) {
    const struct {
        std::vector<std::string> params;
        const char* version;
    } cases[] = {{{}, " [{111.04.2024{0] {2File 0154 Alpha version"},
                 {{"-w", "-ua"}, " [{111.04.2024{0] {2File 0154 Alpha версія"}};
    for (const auto& c : cases) {
        test::GameDir dir;
        dir.write_lines("map/default.map", test::MapLines(39, 29, 2));
        script::reset();
        script::set_command_line(c.params);
        script::push_keys({key_3});  // leaves the start menu with the world start-up built
        script::push_frames(3, ScriptFrame{});
        EXPECT_EQ(RunToEnd(), -1);  // the main loop ran until the scripted input ran out
        EXPECT_EQ(script::flips(), 1 + 3);  // one menu frame, three of the main loop
        EXPECT_EQ(g_version_text, c.version);
        GlyphLine version;
        LayoutInto(version, c.version);
        EXPECT_EQ(g_log[1].glyph, version.glyph);
        EXPECT_EQ(g_log[1].colour, version.colour);
        // Four rows below the hero is still in sight, while five rows below is not yet explored.
        EXPECT_EQ(MapAt(19, 14).visibility, vis_in_sight);
        EXPECT_EQ(MapAt(19, 18).visibility, vis_in_sight);
        EXPECT_EQ(MapAt(19, 19).visibility, vis_unexplored);
        EXPECT_EQ(script::mouse_released(), 0);  // the pointer is taken back after the start menu
    }
}

}  // namespace
