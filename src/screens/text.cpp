/*
 * Lays UTF-8 text with "{x" colour markup into GlyphLine cells of glyph and colour-cell sprite
 * numbers and draws them 12 px apart. g_text_line is overwritten by each LayoutTextLine, so
 * callers lay out and draw one text at a time. The log keeps its own laid-out lines, each new one
 * pushing the others down a row. Floating texts keep their strings in rows 1-20,
 * UpdateFloatingTexts moves them up and expires them, and DrawFloatingTexts lays each out again
 * every frame.
 */
#include "screens/text.h"

#include "platform/platform.h"

GlyphLine g_text_line;
std::array<GlyphLine, k_log_lines + 1> g_log;
std::array<FloatText, k_float_rows + 1> g_float_texts;

namespace {
// A glyph sprite is 1000 plus the code point, a colour cell 3000 plus the colour character's code
// point.
constexpr int64_t k_glyph_base = 1000;
constexpr int64_t k_colour_base = 3000;
constexpr int64_t k_default_colour = 48;  // "0"

// Decodes the UTF-8 code point at pos and moves pos past it; 0 at the end. A broken sequence gives
// U+FFFD for its first byte, which has no glyph and so shows only its colour cell.
int64_t NextCodePoint(std::string_view s, size_t& pos) {
    if (pos >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int len = 0;
    int64_t cp = 0;
    // "П" is bytes D0 9F: a two-byte lead keeps 0x10, the continuation adds 0x1F, giving 0x41F and
    // glyph 2055.
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A sequence cut short by the end of the text.
    if (pos + static_cast<size_t>(len) > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<size_t>(k)]);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // new one.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += static_cast<size_t>(len);
    return cp;
}
}  // namespace

void LayoutInto(GlyphLine& line, std::string_view text) {
    int64_t colour = 0;
    size_t pos = 0;
    // Every cell 1-85 is written: once the text ends, each read returns 0 and the cell gets the
    // end marker.
    int i = 1;
    while (i <= k_line_cells) {
        const int64_t c = NextCodePoint(text, pos);
        // "{2(" gives one cell holding "(" in colour cell 3050; the colour lasts until the next
        // marker.
        if (c == '{') {
            colour = NextCodePoint(text, pos);  // the character after "{" is always consumed
            continue;
        }
        line.glyph[i] = k_glyph_base + c;  // past the end this is the end marker 1000
        line.colour[i] = k_colour_base + colour;
        // A colour of 0, before any marker or after a "{" at the very end, becomes the default
        // "0".
        if (line.colour[i] == k_colour_base) {
            line.colour[i] = k_colour_base + k_default_colour;
            colour = k_default_colour;
        }
        ++i;
    }
}

void LayoutTextLine(std::string_view text) {
    LayoutInto(g_text_line, text);
    int64_t length = k_line_cells;
    for (int i = 1; i <= k_line_cells; ++i) {
        // The length counts cells before the first end marker: "{2ab" gives 2.
        if (g_text_line.glyph[i] == k_glyph_base || g_text_line.glyph[i] == 0) {
            length = i - 1;
            break;
        }
    }
    g_text_line.colour[0] = length;
}

void DrawGlyphLine(const GlyphLine& line, int x, int y, int opacity, int cell_limit) {
    // Cells stop at the end marker or at a cell never written.
    if (cell_limit > k_line_cells) cell_limit = k_line_cells;
    for (int g = 1; g <= cell_limit; ++g) {
        const int64_t glyph = line.glyph[g];
        if (glyph == k_glyph_base || glyph == 0) break;
        const int px = x + 12 * (g - 1);
        if (opacity < 0) {
            spr_draw(line.colour[g], px, y);
            spr_draw(glyph, px, y);
        } else {
            spr_draw_alpha(line.colour[g], px, y, opacity);
            spr_draw_alpha(glyph, px, y, opacity);
        }
    }
}

void AddLogLine(std::string_view text) {
    for (int l = k_log_lines; l >= 2; --l) g_log[l] = g_log[l - 1];
    LayoutInto(g_log[1], text);
    // Log lines carry no length cell.
    g_log[1].colour[0] = 0;
    g_log[1].glyph[0] = 0;
}

void DrawMessageLog() {
    spr_draw(1004, 0, 544);
    // Lines are 16 px apart, from y 544 down.
    for (int l = 1; l <= 14; ++l) DrawGlyphLine(g_log[l], 0, 544 + 16 * (l - 1));
}

void AddFloatingText(int64_t active, int64_t x, int64_t y, std::string_view text, int64_t lifetime, int64_t step,
                     int64_t delay, int64_t tick, int64_t colour) {
    // The first inactive row is taken; when all 20 are busy, the text is dropped.
    for (int r = 1; r <= k_float_rows; ++r) {
        FloatText& f = g_float_texts[r];
        if (f.active != 0) continue;
        f.active = static_cast<uint8_t>(active);
        f.x = static_cast<int32_t>(x);
        f.y = static_cast<int32_t>(y);
        f.text = std::string(text);
        f.lifetime = static_cast<int32_t>(lifetime);
        f.step = static_cast<int32_t>(step);
        // delay and tick are stored as 8-bit values.
        f.delay = static_cast<uint8_t>(delay);
        f.tick = static_cast<uint8_t>(tick);
        f.colour = static_cast<int32_t>(colour);
        return;
    }
}

void UpdateFloatingTexts() {
    for (int r = 1; r <= k_float_rows; ++r) {
        FloatText& f = g_float_texts[r];
        if (f.active == 0) continue;
        // Each step takes delay + 1 calls: with delay 2 and step 0, a text rises 1 px every 3
        // calls, and one call after step reaches lifetime its row is cleared.
        if (f.tick == f.delay) {
            f.tick = 0;
            if (f.step == f.lifetime) {
                f = FloatText{};
            } else {
                ++f.step;
                --f.y;
            }
        } else {
            ++f.tick;
        }
    }
}

void DrawFloatingTexts() {
    for (int r = 1; r <= k_float_rows; ++r) {
        const FloatText& f = g_float_texts[r];
        if (f.active == 0) continue;
        LayoutTextLine(f.text);
        // Centred on x + 12: four cells at x 100 start at 88.
        DrawGlyphLine(g_text_line, f.x + 12 - 6 * static_cast<int>(g_text_line.colour[0]), f.y);
    }
}

// Leaves every line empty and every floating text inactive.
void InitTextTables() {
    g_text_line = GlyphLine{};
    for (auto& l : g_log) l = GlyphLine{};
    for (auto& f : g_float_texts) f = FloatText{};
}
