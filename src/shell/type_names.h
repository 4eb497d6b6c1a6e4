// The display names of the object types, one language per run: filled once at start-up, read by TypeName.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Indexed by TypeId 0-900; a type without a name holds the empty text.
extern std::array<std::string, 901> g_type_names;

// Fills g_type_names in the language of g_lang (set by the command line before this runs).
void BuildTypeNames();

// The name of type id, or the empty text for an id outside 0-900.
const std::string& TypeName(int64_t id);
