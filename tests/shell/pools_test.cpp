/*
 * Tests the deck tables made by BuildPoolTables and the structure deck filled by
 * FillStructureDeck. A Deck is read through CardsOf as cards 1 to count, and index 0 is never part
 * of the hand. Tally turns that list into a count per card, so contents can be compared without
 * regard to order. The fixture rebuilds the tables before each test. The start-up tests instead
 * leave the global decks half-played first, to show that building replaces them.
 */
#include "shell/pools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace {

std::vector<int64_t> CardsOf(const Deck& deck) {
    // Copies indices 1 to count, so a count of 36 reads cards[1] through cards[36], and a count of
    // 0 gives an empty vector.
    return std::vector<int64_t>(deck.cards.begin() + 1, deck.cards.begin() + 1 + deck.count);
}

// Card -> how many times it stands in the deck.
std::map<int64_t, int> Tally(const Deck& deck) {
    std::map<int64_t, int> tally;
    for (int64_t card : CardsOf(deck)) ++tally[card];
    return tally;
}

class PoolsTest : public ::testing::Test {
protected:
    void SetUp() override { BuildPoolTables(); }
};

TEST_F(PoolsTest, EveryRowIsAFullAscendingDeck) {
    // Every row, at every level, must hold exactly 36 positive cards in ascending order and must
    // never hold card 79.
    auto check = [](const Deck& row, const char* table, size_t level) {
        EXPECT_EQ(row.count, 36) << table << " row " << level;
        std::vector<int64_t> cards = CardsOf(row);
        EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end())) << table << " row " << level;
        for (int64_t card : cards) {
            EXPECT_GT(card, 0) << table << " row " << level;
            EXPECT_NE(card, 79) << table << " row " << level << " deals the boss";
        }
    };
    // Both tables are walked to their full size, so the last event row is checked as well, even
    // though all its cards are 100.
    for (size_t level = 0; level < g_event_pool_table.size(); ++level) check(g_event_pool_table[level], "event", level);
    for (size_t level = 0; level < g_monster_pool_table.size(); ++level) {
        check(g_monster_pool_table[level], "monster", level);
    }
}

TEST_F(PoolsTest, EventRowsHoldTheirCards) {
    EXPECT_EQ(CardsOf(g_event_pool_table[0]),
              (std::vector<int64_t>{1, 3, 4, 6, 8, 9, 11, 11, 12, 13, 15, 17, 18, 19, 20, 21, 23, 24,
                                    26, 27, 28, 29, 31, 32, 32, 32, 36, 38, 39, 39, 40, 45, 48, 49, 50, 53}));
    EXPECT_EQ(CardsOf(g_event_pool_table[5]),
              (std::vector<int64_t>{2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 23, 24,
                                    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46, 53}));
    // Row 6 is 36 copies of card 100 rather than event cards, which is why the coverage check
    // below stops at row 5.
    EXPECT_EQ(CardsOf(g_event_pool_table[6]), std::vector<int64_t>(36, 100));

    // Which of rows 0-5 hold each event: every event is somewhere, the rare ones in one row only.
    std::map<int64_t, std::vector<size_t>> rows_of;
    // Tally merges duplicates, so a row is recorded once per distinct card. For example, card 32
    // stands three times in row 0 but adds row 0 to rows_of[32] only once.
    for (size_t level = 0; level <= 5; ++level) {
        for (const auto& [card, n] : Tally(g_event_pool_table[level])) rows_of[card].push_back(level);
    }
    for (int64_t event = 1; event <= 55; ++event) EXPECT_FALSE(rows_of[event].empty()) << "event " << event;
    const std::map<int64_t, std::vector<size_t>> k_single_row = {
        {1, {0}}, {14, {1}}, {22, {3}}, {40, {0}}, {41, {1}}, {42, {2}},
        {43, {3}}, {44, {4}}, {47, {2}}, {54, {1}}, {55, {4}},
    };
    for (const auto& [event, rows] : k_single_row) EXPECT_EQ(rows_of[event], rows) << "event " << event;
    // The loop over events 1 to 55 used operator[], which inserts every one of those keys. A size
    // of exactly 55 therefore proves that no card outside 1 to 55 occurs in rows 0 to 5.
    EXPECT_EQ(rows_of.size(), 55u);  // nothing outside 1-55 below the last level
}

TEST_F(PoolsTest, MonsterRowsHoldTheirCreatures) {
    // Counts sum to 36 in every row: row 0 is 4 x 9, row 7 is 6+5+5+5+5+4+3+3, and row 24 sums its
    // fourteen counts to 36 as well.
    EXPECT_EQ(Tally(g_monster_pool_table[0]), (std::map<int64_t, int>{{67, 9}, {68, 9}, {69, 9}, {70, 9}}));
    EXPECT_EQ(Tally(g_monster_pool_table[7]),
              (std::map<int64_t, int>{{67, 6}, {68, 5}, {69, 5}, {70, 5}, {71, 5}, {72, 4}, {73, 3}, {81, 3}}));
    EXPECT_EQ(Tally(g_monster_pool_table[24]),
              (std::map<int64_t, int>{{67, 2}, {68, 2}, {69, 2}, {70, 2}, {71, 3}, {72, 3}, {73, 3},
                                      {74, 3}, {75, 4}, {76, 3}, {77, 2}, {78, 2}, {80, 3}, {81, 2}}));
    EXPECT_EQ(CardsOf(g_monster_pool_table[26]),
              (std::vector<int64_t>{67, 68, 68, 69, 69, 70, 70, 71, 71, 72, 72, 73, 73, 74, 74, 74, 74, 75,
                                    75, 75, 75, 76, 76, 76, 77, 77, 77, 78, 78, 78, 80, 80, 80, 81, 81, 81}));
}

TEST_F(PoolsTest, RecurringMonsterRowsAreEqual) {
    struct Same { size_t a, b; };
    // Row 2 recurs at levels 3, 10, 13, 16 and 19. Each pair is compared as full ordered card
    // lists, not only by tally.
    constexpr Same k_same[] = {{0, 1},  {2, 3},  {2, 10},  {2, 13},  {2, 16},  {2, 19},
                               {4, 5},  {11, 12}, {14, 15}, {17, 18}, {20, 21}, {22, 25}};
    for (const Same& s : k_same) {
        EXPECT_EQ(CardsOf(g_monster_pool_table[s.a]), CardsOf(g_monster_pool_table[s.b])) << s.a << " vs " << s.b;
    }
    EXPECT_NE(CardsOf(g_monster_pool_table[22]), CardsOf(g_monster_pool_table[2]));  // 22 adds mutated slimes
}

TEST(PoolsStartUp, DealsRowZeroIntoFreshDecks) {
    // Leave the decks as a half-played game would, so only the start-up step can make them full again.
    g_event_deck.count = 3;
    g_event_deck.cards[1] = 55;
    g_monster_deck.count = 1;
    g_monster_deck.cards[1] = 78;
    BuildPoolTables();

    EXPECT_EQ(g_event_deck.count, 36);
    // The event deck must match row 0 card for card. The monster deck below is compared by tally
    // only, so any order of row 0's creatures passes.
    EXPECT_EQ(CardsOf(g_event_deck), CardsOf(g_event_pool_table[0]));
    EXPECT_EQ(g_monster_deck.count, 36);
    EXPECT_EQ(Tally(g_monster_deck), (std::map<int64_t, int>{{67, 9}, {68, 9}, {69, 9}, {70, 9}}));
}

TEST(PoolsStartUp, StructureDeckHoldsFourRoundsAndTheExtras) {
    // The deck starts empty, so the 36 cards checked below all come from FillStructureDeck.
    g_structure_deck.count = 0;
    FillStructureDeck();

    EXPECT_EQ(g_structure_deck.count, 36);
    const std::vector<int64_t> cards = CardsOf(g_structure_deck);
    const std::vector<int64_t> round = {24, 25, 26, 27, 28, 29, 30, 31};
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(std::vector<int64_t>(cards.begin() + 8 * r, cards.begin() + 8 * r + 8), round) << "round " << r;
    }
    // Four rounds of 24 to 31 fill cards 1 to 32, and 29, 29, 30, 30 fill cards 33 to 36. That
    // gives 29 and 30 six times each (4 + 2), as the tally repeats.
    EXPECT_EQ(std::vector<int64_t>(cards.begin() + 32, cards.end()), (std::vector<int64_t>{29, 29, 30, 30}));
    EXPECT_EQ(Tally(g_structure_deck), (std::map<int64_t, int>{{24, 4}, {25, 4}, {26, 4}, {27, 4},
                                                                {28, 4}, {29, 6}, {30, 6}, {31, 4}}));
}

}  // namespace
