/*
 * Reads the world map from a fixed text file holding one number per line: the map id, max x, max
 * y, then a terrain height and a feature for each of the (max_x+1)*(max_y+1) cells. The sizes are
 * checked before anything is allocated. The cells go into a staging vector, which replaces g_map
 * only after the whole read, together with the id, sizes and event-spot count. A missing or
 * damaged map goes to HandOffToGenerator, which shows a box, starts the generator and ends the
 * program.
 */
#include "shell/map_file.h"

#include <limits>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/program.h"
#include "shell/world.h"

int64_t ParseLineNumber(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    // Accumulate toward the sign so that the most negative value fits too.
    constexpr int64_t lo = std::numeric_limits<int64_t>::min();
    constexpr int64_t hi = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        const int digit = line[i] - '0';
        if (negative) {
            // The test comes before the multiply: value*10-digit stays at or above the minimum
            // exactly when value >= (lo+digit)/10, because that division truncates toward zero.
            // For example, -922337203685477580 followed by 9 clamps to the minimum, while followed
            // by 8 it reaches the minimum exactly.
            value = (value < (lo + digit) / 10) ? lo : value * 10 - digit;
        } else {
            value = (value > (hi - digit) / 10) ? hi : value * 10 + digit;
        }
    }
    return value;
}

namespace {
constexpr int k_map_file = 0;
const char* const k_map_path = "map/default.map";

int64_t ReadNumberLine() { return ParseLineNumber(file_read_line(k_map_file)); }
}  // namespace

MapState ReadMapFile() {
    if (!file_open_read(k_map_file, k_map_path)) return map_missing;
    const int64_t map_id = ReadNumberLine();
    const int64_t max_x = ReadNumberLine();
    const int64_t max_y = ReadNumberLine();
    if (max_x < k_map_min_max_x || max_x > k_map_limit || max_y < k_map_min_max_y || max_y > k_map_limit) {
        file_close(k_map_file);
        return map_damaged;
    }
    // Read into a staging grid, so a refused file leaves the map as it was.
    std::vector<MapCell> cells(static_cast<size_t>((max_x + 1) * (max_y + 1)));
    int64_t event_spots = 0;
    for (auto& cell : cells) {
        // Heights outside 0-16 would index past the tile pictures and the cost bands.
        const int64_t terrain = ReadNumberLine();
        cell.terrain = terrain < 0 ? 0 : (terrain > 16 ? 16 : terrain);
        cell.feature = ReadNumberLine();
        if (cell.feature == feature_event_spot) ++event_spots;
    }
    file_close(k_map_file);
    g_map_id = map_id;
    g_map_max_x = max_x;
    g_map_max_y = max_y;
    g_map = std::move(cells);
    g_map_event_spots = event_spots;
    return map_present;
}

void StartMapGenerator() {
    // The generator receives one screen switch and one language switch, for example "-w -en" for
    // windowed English.
    const std::string screen = g_fullscreen == 1 ? "-f" : "-w";
    const std::string language = g_lang == lang_ukrainian ? "-ua" : "-en";
    proc_run("generator_64.exe", screen + " " + language, "");
}

[[noreturn]] void HandOffToGenerator(MapState state) {
    const bool ua = g_lang == lang_ukrainian;
    if (state == map_damaged) {
        msg_box("Error!", ua ? "Файл мапи гри пошкоджено" : "The game map file is damaged");
    } else if (ua) {
        msg_box("Увага!",
                "Мапа гри не створена,\r"
                "зараз в автоматичному режимі запуститься генератор,\r"
                "зачекайте кінця генерації і почніть нову гру.");
    } else {
        msg_box("Attention!",
                "The game map has not been created,\r"
                "Now the generator will start automatically,\r"
                "wait for the generation to end and start a new game.");
    }
    StartMapGenerator();
    EndProgram(0);
}
