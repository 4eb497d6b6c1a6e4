// Reading the world map file and handing off to the outside map generator.
#pragma once

#include <cstdint>
#include <string_view>

enum MapState : int { map_present = 1, map_missing = 2, map_damaged = 3 };

// Reads map/default.map into g_map, g_map_id, the sizes and the event-spot count. A file whose sizes lie
// outside what the game supports is refused as damaged and nothing is changed.
MapState ReadMapFile();
// Starts the generator with the display and language switches; does not wait.
void StartMapGenerator();
// The map-missing (or damaged) hand-off: the message box, the generator, the program end.
[[noreturn]] void HandOffToGenerator(MapState state);
// One line of a map or save file as a number: optional blanks, an optional sign, decimal digits; the
// rest is ignored, a line without digits is 0 and a value too large for 64 bits saturates.
int64_t ParseLineNumber(std::string_view line);
