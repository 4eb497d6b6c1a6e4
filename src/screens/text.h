// The bitmap-font text engine with colour markup, the message log and the rising floating texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int k_line_cells = 85;

// A laid-out line: cell i (1-85) holds a colour-cell sprite and a glyph sprite. Glyph 1000 marks the end
// of the text and 0 a cell never written. Cell 0 of the colour plane of g_text_line is its length.
struct GlyphLine {
    std::array<int64_t, k_line_cells + 1> colour{};
    std::array<int64_t, k_line_cells + 1> glyph{};
};
extern GlyphLine g_text_line;

// Lays text (UTF-8, with "{digit" colour markup) out into g_text_line and sets its length cell.
void LayoutTextLine(std::string_view text);
// Lays text out into cells 1-85 of line, by the same rule, without a length cell.
void LayoutInto(GlyphLine& line, std::string_view text);
// Draws line with its first cell at (x, y), cells 12 px apart, up to cell_limit cells; opacity < 0 means
// plain alpha blending.
constexpr int k_no_opacity = -1;
void DrawGlyphLine(const GlyphLine& line, int x, int y, int opacity = k_no_opacity, int cell_limit = k_line_cells);

// The message log: line 1 the newest, 35 the oldest.
constexpr int k_log_lines = 35;
extern std::array<GlyphLine, k_log_lines + 1> g_log;
void AddLogLine(std::string_view text);
// The log background and its newest 14 lines across the bottom of the screen.
void DrawMessageLog();

struct FloatText {
    uint8_t active = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    int32_t lifetime = 0;
    int32_t step = 0;
    uint8_t delay = 0;
    uint8_t tick = 0;
    int32_t colour = 0;
};
constexpr int k_float_rows = 20;
extern std::array<FloatText, k_float_rows + 1> g_float_texts;

void AddFloatingText(int64_t active, int64_t x, int64_t y, std::string_view text, int64_t lifetime, int64_t step,
                     int64_t delay, int64_t tick, int64_t colour);
void UpdateFloatingTexts();
void DrawFloatingTexts();
// Empties the log, the shared line and the floating texts (start-up allocation).
void InitTextTables();
