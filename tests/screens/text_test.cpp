/*
 * Tests text layout, glyph-line drawing, the message log and floating texts. LayoutTextLine fills
 * g_text_line: cell 0 holds the length, and cells 1 to 85 hold a colour sprite of 3000 plus the
 * colour code and a glyph sprite of 1000 plus the character. A "{" and the character after it only
 * switch the colour and take no cell. The log keeps 35 laid-out lines, newest at index 1. Floating
 * texts live in a table of 20 rows; they rise each update and are freed when their lifetime ends.
 */
#include <gtest/gtest.h>

#include "screens/text.h"
#include "test_support.h"

namespace {

// The laid-out cells as (colour digit code, character) up to the length cell.
struct Cell {
    // The code character after "{". With no markup it is '0'.
    int64_t colour;
    // The Unicode code point, not a UTF-8 byte.
    int64_t glyph;
};

// Checks the length cell and the listed leading cells. Every cell past the length must hold the
// blank glyph 1000 and a colour of at least 3048.
void ExpectLine(const std::string& text, int64_t length, const std::vector<Cell>& first_cells) {
    LayoutTextLine(text);
    EXPECT_EQ(g_text_line.colour[0], length) << text;
    for (size_t i = 0; i < first_cells.size(); ++i) {
        EXPECT_EQ(g_text_line.colour[i + 1], 3000 + first_cells[i].colour) << text << " cell " << i + 1;
        EXPECT_EQ(g_text_line.glyph[i + 1], 1000 + first_cells[i].glyph) << text << " cell " << i + 1;
    }
    for (int i = static_cast<int>(length) + 1; i <= k_line_cells; ++i) {
        EXPECT_EQ(g_text_line.glyph[i], 1000) << text << " cell " << i;
        EXPECT_EQ(g_text_line.colour[i] >= 3048, true) << text << " cell " << i;
    }
}

TEST(LayoutTextLine, MarkupAndLengths) {
    test::FreshGame();
    ExpectLine("", 0, {});
    // A colour code with no text gives length 0, and a trailing lone "{" is dropped.
    ExpectLine("{5", 0, {});
    ExpectLine("A{", 1, {{'0', 'A'}});
    // When two codes follow each other, the last one sets the colour.
    ExpectLine("{1{3x", 1, {{'3', 'x'}});
    ExpectLine("{2({1G{2) GEN", 7, {{'2', '('}, {'1', 'G'}, {'2', ')'}, {'2', ' '}, {'2', 'G'}});
    ExpectLine("{Eab{2c", 3, {{'E', 'a'}, {'E', 'b'}, {'2', 'c'}});  // a letter's code as the colour
    // Text longer than 85 cells is cut at 85.
    ExpectLine(std::string(100, 'x'), 85, {{'0', 'x'}});
    // The code takes no cell, so all 85 dashes fit.
    ExpectLine("{8" + std::string(85, '-'), 85, {{'8', '-'}});
    // Ukrainian letters are one cell each, coded by their character, not their bytes.
    ExpectLine("{1Ваш хід", 7, {{'1', 0x0412}, {'1', 0x0430}, {'1', 0x0448}, {'1', ' '}, {'1', 0x0445},
                                {'1', 0x0456}, {'1', 0x0434}});
    ExpectLine("Ґґ Єє Її", 8, {{'0', 0x0490}, {'0', 0x0491}, {'0', ' '}, {'0', 0x0404}, {'0', 0x0454}});
    std::string ua85;
    // Each "ж" is two UTF-8 bytes. The cut at 85 cells still leaves a whole letter in cell 85.
    for (int i = 0; i < 90; ++i) ua85 += "ж";
    ExpectLine(ua85, 85, {{'0', 0x0436}});
    EXPECT_EQ(g_text_line.glyph[85], 1000 + 0x0436);
    // An empty text's cells take the default colour.
    LayoutTextLine("");
    // 3048 is 3000 + '0', the default colour code.
    EXPECT_EQ(g_text_line.colour[1], 3048);
}

TEST(DrawGlyphLine, DrawsColourThenGlyphTwelvePixelsApart) {
    test::FreshGame();
    LayoutTextLine("{3ab{4c");
    DrawGlyphLine(g_text_line, 100, 50);
    const auto& d = script::current_draws();
    // Each of the three cells makes two draws, its colour sprite and then its glyph, at the same
    // x.
    ASSERT_EQ(d.size(), 6u);
    const int64_t sprites[] = {3051, 1097, 3051, 1098, 3052, 1099};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(d[i].sprite, sprites[i]);
        EXPECT_EQ(d[i].x, 100 + 12 * static_cast<int>(i / 2));
        EXPECT_EQ(d[i].y, 50);
        EXPECT_EQ(d[i].opacity, -1);
    }
}

TEST(DrawGlyphLine, OpacityCellLimitAndUnwrittenLines) {
    test::FreshGame();
    LayoutTextLine("12345");
    // Opacity 150 with a limit of 2 cells gives 4 draws. The default opacity is -1, as checked
    // above.
    DrawGlyphLine(g_text_line, 0, 0, 150, 2);
    ASSERT_EQ(script::current_draws().size(), 4u);
    for (const auto& d : script::current_draws()) EXPECT_EQ(d.opacity, 150);
    GlyphLine never_written;
    DrawGlyphLine(never_written, 0, 0);
    LayoutTextLine("");
    DrawGlyphLine(g_text_line, 0, 0);
    // Neither a never-written line nor an empty line adds any draw.
    EXPECT_EQ(script::current_draws().size(), 4u);
}

TEST(MessageLog, NewestFirstAndThirtyFiveLinesKept) {
    test::FreshGame();
    InitTextTables();
    AddLogLine("first");
    EXPECT_EQ(g_log[1].glyph[1], 1000 + 'f');
    for (int l = 2; l <= k_log_lines; ++l) EXPECT_EQ(g_log[l].glyph[1], 0) << l;
    for (int i = 2; i <= 35; ++i) AddLogLine("line " + std::to_string(i));
    EXPECT_EQ(g_log[35].glyph[1], 1000 + 'f');
    EXPECT_EQ(g_log[1].glyph[6], 1000 + '3');
    // Layout of an empty text gives glyph 1000 in cell 1, while the cleared lines above read 0.
    AddLogLine("");  // the 36th drops the first and leaves a blank newest line
    EXPECT_EQ(g_log[35].glyph[1], 1000 + 'l');
    EXPECT_EQ(g_log[1].glyph[1], 1000);
    EXPECT_EQ(g_log[2].glyph[6], 1000 + '3');
}

TEST(MessageLog, ShowsTheNewestFourteenOverTheBackground) {
    test::FreshGame();
    InitTextTables();
    for (int i = 1; i <= 15; ++i) AddLogLine(std::string(1, static_cast<char>('a' + i - 1)));
    DrawMessageLog();
    const auto& d = script::current_draws();
    // One background draw, then two draws for each of 14 one-character lines.
    ASSERT_EQ(d.size(), 1u + 14u * 2u);
    EXPECT_EQ(d[0].sprite, 1004);
    EXPECT_EQ(d[0].y, 544);
    EXPECT_EQ(d[2].sprite, 1000 + 'o');  // newest on top
    EXPECT_EQ(d[2].y, 544);
    EXPECT_EQ(d[28].sprite, 1000 + 'b');  // line 14; 'a' is line 15, kept but not shown
    // Lines are 16 pixels apart: 544 + 13 × 16 = 752.
    EXPECT_EQ(d[28].y, 752);
}

TEST(FloatingTexts, RiseForTheirLifetimeThenFree) {
    test::FreshGame();
    InitTextTables();
    AddFloatingText(1, 300, 200, "{2+5", 64, 0, 0, 0, 0x123456);
    for (int i = 0; i < 64; ++i) UpdateFloatingTexts();
    // It rises 1 pixel per update: 200 − 64 = 136.
    EXPECT_EQ(g_float_texts[1].y, 136);
    DrawFloatingTexts();
    ASSERT_EQ(script::current_draws().size(), 4u);
    // Centring starts at x + 12 − 6 × length, so the two cells of "+5" give 300.
    EXPECT_EQ(script::current_draws()[0].x, 300 + 12 - 6 * 2);
    EXPECT_EQ(script::current_draws()[0].y, 136);
    EXPECT_EQ(script::current_draws()[0].sprite, 3050);
    // The 65th update, one past the lifetime, frees the row and clears its text.
    UpdateFloatingTexts();
    EXPECT_EQ(g_float_texts[1].active, 0);
    EXPECT_EQ(g_float_texts[1].text, "");
}

TEST(FloatingTexts, DelayAndCentring) {
    test::FreshGame();
    InitTextTables();
    AddFloatingText(1, 100, 100, "x", 2, 0, 1, 0, 0);  // rises every second update
    // With the delay flag the y drops every second update. The text is freed after these six
    // updates.
    const int ys[] = {100, 100, 99, 99, 98, 98};
    for (int y : ys) {
        EXPECT_EQ(g_float_texts[1].y, y);
        UpdateFloatingTexts();
    }
    EXPECT_EQ(g_float_texts[1].active, 0);
    const struct {
        const char* text;
        int first_x;
    } cases[] = {{"x", 106}, {"abcd", 88}};
    for (const auto& c : cases) {
        InitTextTables();
        script::reset();
        AddFloatingText(1, 100, 10, c.text, 64, 0, 0, 0, 0);
        DrawFloatingTexts();
        EXPECT_EQ(script::current_draws()[0].x, c.first_x) << c.text;
    }
}

TEST(FloatingTexts, FullTableDropsNewTextsUntilARowFrees) {
    test::FreshGame();
    InitTextTables();
    for (int i = 1; i <= 20; ++i) AddFloatingText(1, i, 0, "a", 64 + i, 0, 0, 0, 0);
    // All 20 rows are taken, so this text is dropped and row 1 keeps x 1.
    AddFloatingText(1, 999, 0, "lost", 64, 0, 0, 0, 0);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(g_float_texts[r].x, r);
    for (int i = 0; i < 66; ++i) UpdateFloatingTexts();  // row 1 (lifetime 65) is freed by the 66th
    EXPECT_EQ(g_float_texts[1].active, 0);
    EXPECT_EQ(g_float_texts[2].active, 1);
    // The new text takes row 1, the first free row.
    AddFloatingText(1, 555, 0, "b", 64, 0, 0, 0, 0);
    EXPECT_EQ(g_float_texts[1].x, 555);
}

}  // namespace
