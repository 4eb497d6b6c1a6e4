// The event and monster pool tables and the three decks dealt from them: built and first dealt at start-up.
#pragma once

#include <array>
#include <cstdint>

constexpr int64_t k_deck_cards = 36;

// A deck of up to 36 ids (event ids, creature type ids or structure types), dealt without replacement.
// The cards left are cards[1..count]; cards[0] is never used, so a position drawn as
// rnd_range(1, count) indexes cards directly. A card is taken so: draw i, read cards[i], then (when i is
// below count) move cards[count] into the hole at i and lower count by one.
struct Deck {
    int64_t count = 0;
    std::array<int64_t, k_deck_cards + 1> cards{};
};

// One full deck per pool level: a deck that runs out is refilled with a copy of the row of its next level.
extern std::array<Deck, 7> g_event_pool_table;     // event_level 0-6, cards are event ids
extern std::array<Deck, 27> g_monster_pool_table;  // monster_level 0-26, cards are creature type ids

extern Deck g_event_deck;
extern Deck g_monster_deck;
extern Deck g_structure_deck;

// Builds both pool tables and deals row 0 of each into the event and the monster deck.
void BuildPoolTables();
// Fills the structure deck with its 36 structure types; it is never refilled during the run.
void FillStructureDeck();
