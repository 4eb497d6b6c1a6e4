#include "shell/pools.h"

#include <cstddef>

namespace {

struct EventPoolRow {
    int64_t level;
    std::array<int64_t, k_deck_cards> cards;
};

// Each row is the whole deck of its level, cards in ascending order. The last level deals only 100, an id
// above every event, carried out as the experience-only event: from then on events only give experience.
constexpr EventPoolRow k_event_pool_rows[] = {
    {0, {1, 3, 4, 6, 8, 9, 11, 11, 12, 13, 15, 17, 18, 19, 20, 21, 23, 24, 26, 27, 28, 29, 31, 32, 32, 32, 36, 38, 39, 39, 40, 45, 48, 49, 50, 53}},
    {1, {2, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 23, 24, 24, 25, 27, 28, 32, 32, 32, 33, 34, 37, 38, 38, 39, 41, 45, 45, 48, 49, 52, 54}},
    {2, {3, 6, 8, 8, 9, 11, 11, 12, 15, 15, 17, 18, 19, 20, 21, 24, 26, 28, 31, 32, 32, 32, 35, 36, 38, 39, 39, 42, 45, 46, 47, 48, 48, 49, 50, 51}},
    {3, {2, 4, 7, 8, 8, 9, 10, 11, 11, 15, 16, 18, 19, 20, 22, 24, 24, 30, 32, 32, 32, 33, 36, 38, 39, 39, 43, 45, 45, 46, 48, 48, 49, 49, 51, 53}},
    {4, {3, 8, 8, 8, 9, 11, 11, 12, 15, 15, 15, 16, 18, 19, 20, 21, 24, 26, 31, 32, 32, 32, 33, 35, 37, 38, 38, 39, 39, 44, 45, 46, 48, 49, 52, 55}},
    {5, {2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46, 53}},
    {6, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
};

// The creature types a monster pool row can hold, in card order; the boss (79) is never dealt.
constexpr std::array<int64_t, 14> k_monster_pool_types = {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 80, 81};

struct MonsterPoolRow {
    int64_t level;
    std::array<int64_t, 14> counts;  // how many cards of each of k_monster_pool_types
};

// The easy rows come back now and then (10, 13, 16, 19, and 22 and 25 with mutated slimes), so the
// creatures do not grow stronger evenly with the level.
constexpr MonsterPoolRow k_monster_pool_rows[] = {
    //   67 68 69 70 71 72 73 74 75 76 77 78 80 81
    { 0, {9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 1, {9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 2, {8, 8, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 3, {8, 8, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 4, {7, 7, 7, 7, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 5, {7, 7, 7, 7, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
    { 6, {6, 6, 6, 6, 5, 4, 3, 0, 0, 0, 0, 0, 0, 0}},
    { 7, {6, 5, 5, 5, 5, 4, 3, 0, 0, 0, 0, 0, 0, 3}},
    { 8, {5, 5, 5, 5, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0}},
    { 9, {5, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 3}},
    {10, {8, 8, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {11, {4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0}},
    {12, {4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0}},
    {13, {8, 8, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {14, {3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0}},
    {15, {3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0}},
    {16, {8, 8, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {17, {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 3, 0, 0, 0}},
    {18, {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 3, 0, 0, 0}},
    {19, {8, 8, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {20, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0}},
    {21, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0}},
    {22, {7, 7, 7, 7, 4, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
    {23, {2, 2, 2, 2, 3, 3, 3, 3, 4, 3, 3, 3, 3, 0}},
    {24, {2, 2, 2, 2, 3, 3, 3, 3, 4, 3, 2, 2, 3, 2}},
    {25, {7, 7, 7, 7, 4, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
    {26, {1, 2, 2, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3}},
};

// Four rounds of the eight station types, then two more star stations and hermit tents.
constexpr std::array<int64_t, k_deck_cards> k_structure_cards = {
    24, 25, 26, 27, 28, 29, 30, 31,
    24, 25, 26, 27, 28, 29, 30, 31,
    24, 25, 26, 27, 28, 29, 30, 31,
    24, 25, 26, 27, 28, 29, 30, 31,
    29, 29, 30, 30,
};

// A short row would be padded with zeros by the compiler, and a zero card is no event at all.
constexpr bool EventRowsAreFullDecks() {
    int64_t level = 0;
    for (const EventPoolRow& row : k_event_pool_rows) {
        if (row.level != level++) return false;
        for (size_t i = 0; i < row.cards.size(); ++i) {
            if (row.cards[i] <= 0) return false;
            if (i > 0 && row.cards[i] < row.cards[i - 1]) return false;
        }
    }
    return level == static_cast<int64_t>(std::tuple_size_v<decltype(g_event_pool_table)>);
}
static_assert(EventRowsAreFullDecks(), "every event pool row must be a full ascending deck, one per level");

constexpr bool MonsterRowsAreFullDecks() {
    int64_t level = 0;
    for (const MonsterPoolRow& row : k_monster_pool_rows) {
        if (row.level != level++) return false;
        int64_t cards = 0;
        for (int64_t count : row.counts) cards += count;
        if (cards != k_deck_cards) return false;
    }
    return level == static_cast<int64_t>(std::tuple_size_v<decltype(g_monster_pool_table)>);
}
static_assert(MonsterRowsAreFullDecks(), "every monster pool row must hold 36 cards, one row per level");

constexpr bool StructureCardsAreStations() {
    for (int64_t card : k_structure_cards) {
        if (card < 24 || card > 31) return false;
    }
    return true;
}
static_assert(StructureCardsAreStations(), "the structure deck holds only the station types 24-31");

}  // namespace

std::array<Deck, 7> g_event_pool_table;
std::array<Deck, 27> g_monster_pool_table;
Deck g_event_deck;
Deck g_monster_deck;
Deck g_structure_deck;

void BuildPoolTables() {
    g_event_pool_table.fill(Deck{});
    g_monster_pool_table.fill(Deck{});

    for (const EventPoolRow& row : k_event_pool_rows) {
        Deck& deck = g_event_pool_table[static_cast<size_t>(row.level)];
        deck.count = k_deck_cards;
        for (size_t i = 0; i < row.cards.size(); ++i) deck.cards[i + 1] = row.cards[i];
    }

    for (const MonsterPoolRow& row : k_monster_pool_rows) {
        Deck& deck = g_monster_pool_table[static_cast<size_t>(row.level)];
        deck.count = k_deck_cards;
        size_t next = 1;
        for (size_t t = 0; t < k_monster_pool_types.size(); ++t) {
            for (int64_t n = 0; n < row.counts[t]; ++n) deck.cards[next++] = k_monster_pool_types[t];
        }
    }

    // The level registers start at 0, so both decks start as a full copy of row 0.
    g_event_deck = g_event_pool_table[0];
    g_monster_deck = g_monster_pool_table[0];
}

void FillStructureDeck() {
    g_structure_deck = Deck{};
    g_structure_deck.count = k_deck_cards;
    for (size_t i = 0; i < k_structure_cards.size(); ++i) g_structure_deck.cards[i + 1] = k_structure_cards[i];
}
