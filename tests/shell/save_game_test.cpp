/*
 * Tests SaveOrLoadGame and WriteNewGameSnapshot against the save format: one value per CR LF line,
 * with the map first and fixed-size tables after it. Layout recomputes where each entry sits for a
 * given map size, and ReadSaveLines splits a file while insisting on CR LF. WorldCopy, Capture and
 * ExpectSameWorld snapshot every saved global, so a load can be compared with what was saved, or
 * with the world before a refused load. SaveText keeps a good file and rewrites chosen lines for
 * the table of refused and accepted files. Further tests cover float rounding, field widths,
 * missing or unwritable files and the new-game snapshot.
 */
#include "shell/save_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "shell/pools.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// ---- the format's layout, entry by entry, 0-based line numbers --------------------------------------
constexpr size_t k_record_lines = 28;
// Records 0 to 50000, each taking k_record_lines lines in the file.
constexpr size_t k_records = 50001;

struct Layout {
    size_t width, height;  // map cells
    size_t map = 3;
    size_t objects, object_template, slots, turn, reserved_1, reserved_2, skill_grid, game_regs;
    size_t hero_life, floats, equip_vision, wisdom, luck, rage_threshold, rage_counter, level_exp_step;
    size_t world_vars, event_deck, monster_deck, active_effects, total;

    Layout(int64_t max_x, int64_t max_y) : width(static_cast<size_t>(max_x + 1)), height(static_cast<size_t>(max_y + 1)) {
        objects = map + 5 * width * height;
        object_template = objects + k_records * k_record_lines;
        slots = object_template + k_record_lines;
        turn = slots + 151 * 3;
        reserved_1 = turn + 1;
        reserved_2 = reserved_1 + 1;
        skill_grid = reserved_2 + 1;
        game_regs = skill_grid + 8 * 17;
        hero_life = game_regs + 5 * 5;     // then max_life, strength, agility
        floats = hero_life + 4;            // the eight floats
        equip_vision = floats + 8;
        wisdom = equip_vision + 1;
        luck = wisdom + 1;
        rage_threshold = luck + 1;
        rage_counter = rage_threshold + 1;
        level_exp_step = rage_counter + 1;
        world_vars = level_exp_step + 1;
        event_deck = world_vars + 41;
        monster_deck = event_deck + 37;
        active_effects = monster_deck + 37;
        total = active_effects + 41 * 3;
    }
    // Cells are stored row by row with five layers each. For example, cell (3, 2) of a 25-wide map
    // starts at 3 + 5 x (2 x 25 + 3) = 268.
    size_t Cell(size_t x, size_t y, size_t layer) const { return map + 5 * (y * width + x) + layer; }
    size_t Object(size_t record, size_t line) const { return objects + record * k_record_lines + line; }
    size_t Slot(size_t row, size_t column) const { return slots + row * 3 + column; }
    size_t Reg(size_t row, size_t column) const { return game_regs + row * 5 + column; }
    size_t Effect(size_t row, size_t column) const { return active_effects + row * 3 + column; }
};
// Lines of the object record.
constexpr size_t k_name = 0, k_index = 1, k_in_use = 2, k_kind = 3, k_equip_slot = 4, k_life = 9, k_max_life = 10,
                 k_event_id = 24, k_x = 25, k_y = 26;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a file written with CR LF; a line end of any other kind fails the test.
std::vector<std::string> ReadSaveLines(const fs::path& path) {
    const std::string text = ReadText(path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        // Text after the last CR LF is reported as a failure rather than kept as a line. An empty
        // file gives no lines and no failure.
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // A CR or LF left inside a line means the file used a different line end there.
        if (lines.back().find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "a bare line end";
        start = end + 2;
    }
    return lines;
}

// ---- a copy of everything the file holds, to compare worlds -------------------------------------------
auto Tie(const GameObject& o) {
    // Lists all 28 fields of a record, one per record line. Two records compare equal only when
    // every one of them matches.
    return std::tie(o.name, o.index, o.in_use, o.kind, o.equip_slot, o.min_damage, o.max_damage, o.item_class,
                    o.type_id, o.life, o.max_life, o.min_defence, o.max_defence, o.next_level_exp, o.strength,
                    o.agility, o.actions, o.max_food, o.luck, o.wisdom, o.vision, o.weight, o.spare1, o.spare2,
                    o.event_id, o.x, o.y, o.turn_state);
}
auto Tie(const MapCell& c) { return std::tie(c.terrain, c.feature, c.actor, c.visibility, c.object); }
auto Tie(const Slot& s) { return std::tie(s.kind, s.item, s.spare); }

struct WorldCopy {
    int64_t map_id, max_x, max_y;
    std::vector<MapCell> map;
    // Held through unique_ptr, so the 50001 copied records live on the heap rather than inside
    // WorldCopy itself.
    std::unique_ptr<std::array<GameObject, 50001>> objects;
    GameObject object_template;
    std::array<Slot, 151> slots;
    int32_t turn, reserved_1, reserved_2;
    std::array<std::array<int64_t, 17>, 8> skill_grid;
    std::array<std::array<int32_t, 5>, 5> game_regs;
    int32_t hero_life, hero_max_life, hero_strength, hero_agility, hero_wisdom;
    // These are the eight hero floats in the order Capture fills them, which is also the order the
    // file writes them.
    std::array<float, 8> floats;
    uint8_t equip_vision, luck;
    int8_t rage_threshold, rage_counter;
    std::array<int64_t, 41> world_vars;
    Deck event_deck, monster_deck;
    std::array<std::array<int32_t, 3>, 41> active_effects;
};

WorldCopy Capture() {
    // Takes a copy of every global the file holds. Globals the file does not hold, such as
    // g_level_exp_step, g_structure_deck and the view, are checked separately by the tests.
    WorldCopy w{g_map_id, g_map_max_x, g_map_max_y, g_map, std::make_unique<std::array<GameObject, 50001>>(g_objects),
                g_object_template, g_slots, g_turn, g_reserved_1, g_reserved_2, g_skill_grid, g_game_regs,
                g_hero_life, g_hero_max_life, g_hero_strength, g_hero_agility, g_hero_wisdom,
                {g_hero_carried_weight, g_hero_wound_pct, g_hero_attack_min, g_hero_attack_max, g_hero_defence_min,
                 g_hero_defence_max, g_hero_max_actions, g_hero_actions_spent},
                g_hero_equip_vision, g_hero_luck, g_rage_threshold, g_rage_counter, g_world_vars, g_event_deck,
                g_monster_deck, g_active_effects};
    return w;
}

// Reports the first difference of each table.
void ExpectSameWorld(const WorldCopy& a, const WorldCopy& b) {
    EXPECT_EQ(a.map_id, b.map_id);
    EXPECT_EQ(a.max_x, b.max_x);
    EXPECT_EQ(a.max_y, b.max_y);
    // Sizes must match before the cells are walked, since the loop indexes b by a's positions.
    ASSERT_EQ(a.map.size(), b.map.size());
    for (size_t i = 0; i < a.map.size(); ++i)
        if (Tie(a.map[i]) != Tie(b.map[i])) {
            ADD_FAILURE() << "map cell " << i;
            break;
        }
    for (size_t r = 0; r < a.objects->size(); ++r)
        if (Tie((*a.objects)[r]) != Tie((*b.objects)[r])) {
            ADD_FAILURE() << "object record " << r;
            break;
        }
    EXPECT_TRUE(Tie(a.object_template) == Tie(b.object_template));
    for (size_t r = 0; r < a.slots.size(); ++r) EXPECT_TRUE(Tie(a.slots[r]) == Tie(b.slots[r])) << "slot " << r;
    EXPECT_EQ(std::tie(a.turn, a.reserved_1, a.reserved_2), std::tie(b.turn, b.reserved_1, b.reserved_2));
    EXPECT_EQ(a.skill_grid, b.skill_grid);
    EXPECT_EQ(a.game_regs, b.game_regs);
    EXPECT_EQ(std::tie(a.hero_life, a.hero_max_life, a.hero_strength, a.hero_agility, a.hero_wisdom),
              std::tie(b.hero_life, b.hero_max_life, b.hero_strength, b.hero_agility, b.hero_wisdom));
    EXPECT_EQ(a.floats, b.floats);
    EXPECT_EQ(std::tie(a.equip_vision, a.luck, a.rage_threshold, a.rage_counter),
              std::tie(b.equip_vision, b.luck, b.rage_threshold, b.rage_counter));
    EXPECT_EQ(a.world_vars, b.world_vars);
    EXPECT_EQ(std::tie(a.event_deck.count, a.event_deck.cards), std::tie(b.event_deck.count, b.event_deck.cards));
    EXPECT_EQ(std::tie(a.monster_deck.count, a.monster_deck.cards),
              std::tie(b.monster_deck.count, b.monster_deck.cards));
    EXPECT_EQ(a.active_effects, b.active_effects);
}

// Gives every saved table values unlike a fresh game's, in range wherever a value indexes something.
void ChangeEveryTable() {
    // A 60 x 40 map, unlike the fixture's map size, so a load must also restore the sizes.
    test::FreshGame(59, 39, 1);
    g_map_id = 987'654'321'012;
    for (size_t i = 0; i < g_map.size(); ++i) {
        MapCell& c = g_map[i];
        c.terrain = static_cast<int64_t>(i % 17);
        c.feature = static_cast<int64_t>(i % 70) - 3;
        c.actor = static_cast<int64_t>(i % 2);
        c.visibility = static_cast<int64_t>(i % 3);
        // Multiplying by 7 modulo 50001 spreads the object layer over valid record numbers 0 to
        // 50000.
        c.object = static_cast<int64_t>(i * 7 % 50001);
    }
    MapAt(59, 39).feature = (int64_t{1} << 40) + 5;  // a 64-bit layer value
    for (int32_t r = 0; r <= 50000; ++r) {
        GameObject& o = g_objects[static_cast<size_t>(r)];
        // Names cycle through empty, plain ASCII and Cyrillic text, covering an empty line and
        // multi-byte UTF-8 in the file.
        o.name = r % 3 == 0 ? "" : (r % 3 == 1 ? "Record " + std::to_string(r) : "Смолоскип " + std::to_string(r));
        o.index = r;
        o.in_use = static_cast<uint8_t>(r % 256);
        o.kind = static_cast<uint8_t>(r % 7);
        // Keeps equip_slot near the top of the 16-bit range, from 64536 to 65535.
        o.equip_slot = static_cast<uint16_t>(65535 - r % 1000);
        o.min_damage = -r;
        o.max_damage = r * 3;
        o.item_class = r % 7;
        o.type_id = 500 + r;
        o.life = -2 * r;
        o.max_life = r + 1;  // creatures among them stay sound
        o.min_defence = r * 5;
        o.max_defence = -r * 5;
        o.next_level_exp = 40 + r;
        o.strength = r % 91;
        o.agility = r % 92;
        o.actions = r % 93;
        o.max_food = r % 94;
        o.luck = r % 255;
        o.wisdom = r % 96;
        o.vision = r % 97;
        o.weight = r * 11;
        o.spare1 = -1;
        o.spare2 = 2'000'000'000;
        // event_id runs from 1 to 56 and is never 0. The refusal table rejects a creature whose
        // event_id line is 0, and some of these records are creatures.
        o.event_id = 1 + r % 56;
        o.x = r % 60;
        o.y = r % 40;
        o.turn_state = r % 3;
    }
    g_objects[k_hero].x = 30;
    g_objects[k_hero].y = 20;
    // The smallest 32-bit value, written as a sum because 2147483648 does not fit in int32_t.
    g_objects[k_hero].min_damage = -2'147'483'647 - 1;
    g_object_template = g_objects[777];
    g_object_template.name = "шаблон";
    // A slot that a rule empties names its own record; the other rows may keep any mark.
    for (int32_t r = 0; r <= 150; ++r) {
        const bool own = (r >= 1 && r <= 44) || r == 50;
        // In the own rows, r % 2 * r gives 0 for even rows and r itself for odd ones. For example,
        // row 3 gets 3 and row 4 gets 0. Other rows get r x 300, at most 45000 for row 150, which
        // stays below 50001.
        g_slots[static_cast<size_t>(r)] = Slot{r * 7 % 151, own ? r % 2 * r : r * 300, -r};
    }
    g_turn = 123'456;
    g_reserved_1 = -5;
    g_reserved_2 = 77;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 17; ++c) g_skill_grid[r][c] = (int64_t{r} << 36) - c;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) g_game_regs[r][c] = -(r * 10 + c);
    // 90, 26 and 6 are the highest day phase, monster level and event level that the refusal table
    // still accepts.
    RegDayPhase() = 90;
    RegMonsterLevel() = 26;
    RegEventLevel() = 6;
    g_hero_life = -3;
    g_hero_max_life = 250;
    g_hero_strength = 17;
    g_hero_agility = 18;
    g_hero_carried_weight = 12.0f;
    g_hero_wound_pct = -40.0f;
    g_hero_attack_min = 3.0f;
    g_hero_attack_max = 9.0f;
    g_hero_defence_min = 1.0f;
    g_hero_defence_max = 4.0f;
    g_hero_max_actions = 21.0f;
    // 16,777,216 is 2 to the 24th, a large whole value that the file's whole-number float output
    // must carry back exactly.
    g_hero_actions_spent = 16'777'216.0f;
    g_hero_equip_vision = 250;
    g_hero_wisdom = -9;
    g_hero_luck = 255;
    g_rage_threshold = -7;
    g_rage_counter = 100;
    for (int i = 0; i <= 40; ++i) g_world_vars[i] = int64_t{i} * 1'000'000'000'007 - 3;
    // A search cost of 0 is refused on load, so it is lifted to 2.
    g_world_vars[wv_search_cost] = 2;
    // One card is the smallest event deck a load accepts.
    g_event_deck.count = 1;
    g_monster_deck.count = 36;
    for (int i = 1; i <= 36; ++i) {
        g_event_deck.cards[i] = 100 + i;
        g_monster_deck.cards[i] = 200 - i;
    }
    for (int r = 0; r <= 40; ++r) g_active_effects[r] = {r % 11, -r, r * 1000};
    g_active_effects[38][0] = 12345;  // the bonus rows hold amounts, not kinds
}

class SaveGameTest : public test::GameTest {};

TEST_F(SaveGameTest, RoundTripGivesBackEveryTable) {
    ChangeEveryTable();
    const WorldCopy saved = Capture();
    ASSERT_TRUE(SaveOrLoadGame(save_mode_save));
    // After a successful save, no temporary file is left beside the save.
    EXPECT_FALSE(fs::exists(SaveTempPath("save/default.sav")));
    const std::string written = ReadText("save/default.sav");

    // The file is read whether its lines end with CR LF, with LF alone or with CR alone.
    const auto with_line_ends = [&](const char* end) {
        std::string text;
        for (size_t pos = 0; pos < written.size();) {
            // std::min turns a missing CR LF into the text's end, so a last piece without one is
            // still taken whole. Stepping 2 past it then ends the loop.
            const size_t next = std::min(written.find("\r\n", pos), written.size());
            text.append(written, pos, next - pos).append(end);
            pos = next + 2;
        }
        return text;
    };
    const struct {
        const char* name;
        std::string text;
    } files[] = {{"CR LF", written}, {"LF", with_line_ends("\n")}, {"CR", with_line_ends("\r")}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        dir()->write_text("save/default.sav", file.text);
        // A 50 x 40 map, different from the saved 60 x 40 one, so the sizes must come from the
        // file.
        test::FreshGame(49, 39, 3);
        // Not held by the file: these keep the running game's values.
        g_level_exp_step = 55;
        g_structure_deck.count = 5;
        g_controls_locked = 1;
        ASSERT_TRUE(SaveOrLoadGame(save_mode_load));
        ExpectSameWorld(saved, Capture());
        EXPECT_EQ(g_level_exp_step, 55);
        EXPECT_EQ(g_structure_deck.count, 5);
        EXPECT_EQ(g_controls_locked, 1);
        // The view is centred on the loaded hero at (30, 20) of the 60 x 40 map.
        EXPECT_EQ(g_view_x, 18);
        EXPECT_EQ(g_view_y, 12);
        EXPECT_TRUE(script::message_boxes().empty());
    }
}

TEST_F(SaveGameTest, FileHoldsEachEntryAtItsLine) {
    // A 25 x 17 map, so the map takes 5 x 25 x 17 = 2125 lines.
    test::FreshGame(24, 16, 2);
    g_map_id = -42;
    MapAt(3, 2).feature = feature_event_spot;
    MapAt(3, 2).visibility = vis_in_sight;
    // Record 12 with a value of its own in every field, in the record's field order.
    GameObject& o = g_objects[12];
    o.name = "Смолоскип.";
    o.index = 12;
    o.in_use = 1;
    o.kind = kind_item;
    o.equip_slot = slot_artifact;
    int32_t* const fields[] = {&o.min_damage, &o.max_damage, &o.item_class, &o.type_id, &o.life, &o.max_life,
                               &o.min_defence, &o.max_defence, &o.next_level_exp, &o.strength, &o.agility,
                               &o.actions, &o.max_food, &o.luck, &o.wisdom, &o.vision, &o.weight, &o.spare1,
                               &o.spare2, &o.event_id, &o.x, &o.y, &o.turn_state};
    for (int32_t i = 0; i < 23; ++i) *fields[i] = 1000 + i;
    // Set after the loop so life has a value unlike the 1000 + i pattern. The check below skips
    // its line for that reason.
    o.life = -5;
    g_objects[20].name = "";
    g_slots[33] = Slot{61, 62, 63};
    g_turn = 31;
    g_reserved_1 = -7;
    g_reserved_2 = -8;
    g_hero_life = 41;
    g_hero_max_life = 42;
    g_hero_strength = 43;
    g_hero_agility = 44;
    g_hero_equip_vision = 45;
    g_hero_wisdom = 46;
    g_hero_luck = 47;
    g_rage_threshold = 48;
    g_rage_counter = 49;
    g_world_vars[wv_events_left] = 6;
    g_event_deck.cards[1] = 501;
    g_event_deck.cards[36] = 536;
    g_monster_deck.count = 35;
    g_monster_deck.cards[36] = 636;
    g_active_effects[40][2] = 99;
    ASSERT_TRUE(SaveOrLoadGame(save_mode_save));

    const std::string text = ReadText("save/default.sav");
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(0, 3), "-42");  // no byte-order mark
    const std::vector<std::string> lines = ReadSaveLines("save/default.sav");
    const Layout at(24, 16);
    ASSERT_EQ(lines.size(), at.total);
    // The 2125 map lines plus 1,400,932 lines whose count does not depend on the map size.
    EXPECT_EQ(lines.size(), 2125u + 1'400'932u);

    const struct {
        size_t line;
        std::string value;
    } expected[] = {
        {0, "-42"}, {1, "24"}, {2, "16"},
        {at.Cell(0, 0, layer_terrain), "2"}, {at.Cell(3, 2, layer_feature), "39"},
        {at.Cell(3, 2, layer_visibility), "2"}, {at.Cell(2, 3, layer_feature), "0"},
        {at.Cell(12, 8, layer_actor), "36"}, {at.Cell(12, 8, layer_object), "40"},
        {at.Object(40, k_name), "Hero"}, {at.Object(40, k_index), "40"}, {at.Object(40, k_life), "100"},
        {at.Object(40, k_x), "12"}, {at.Object(40, k_y), "8"},
        {at.Object(12, k_name), "Смолоскип."}, {at.Object(12, k_index), "12"}, {at.Object(12, k_in_use), "1"},
        {at.Object(12, k_kind), "3"}, {at.Object(12, k_equip_slot), "9"}, {at.Object(12, k_life), "-5"},
        {at.Object(20, k_name), ""},
        {at.Slot(10, 0), "510"}, {at.Slot(10, 1), "10"}, {at.Slot(150, 0), "543"},
        {at.Slot(33, 0), "61"}, {at.Slot(33, 1), "62"}, {at.Slot(33, 2), "63"},
        {at.turn, "31"}, {at.reserved_1, "-7"}, {at.reserved_2, "-8"},
        {at.skill_grid + 17, "701"},  // branch icon of row 1
        {at.Reg(1, 0), "10"}, {at.Reg(1, 4), "713"}, {at.Reg(4, 1), "1"},
        {at.hero_life, "41"}, {at.hero_life + 1, "42"}, {at.hero_life + 2, "43"}, {at.hero_life + 3, "44"},
        {at.equip_vision, "45"}, {at.wisdom, "46"}, {at.luck, "47"},
        {at.rage_threshold, "48"}, {at.rage_counter, "49"}, {at.level_exp_step, "40"},
        {at.world_vars + wv_search_cost, "4"}, {at.world_vars + wv_events_left, "6"},
        {at.event_deck, "36"}, {at.event_deck + 1, "501"}, {at.event_deck + 36, "536"},
        {at.monster_deck, "35"}, {at.monster_deck + 36, "636"},
        {at.Effect(40, 2), "99"},
    };
    // Messages give 1-based line numbers, while the table holds 0-based ones.
    for (const auto& e : expected) EXPECT_EQ(lines[e.line], e.value) << "line " << e.line + 1;
    for (size_t i = 0; i < 23; ++i) {
        const size_t line = at.Object(12, 5 + i);
        if (line == at.Object(12, k_life)) continue;
        EXPECT_EQ(lines[line], std::to_string(1000 + i)) << "line " << line + 1;
    }
}

TEST_F(SaveGameTest, FloatsAreWrittenAsWholeNumbersHalvesToEven) {
    float* const floats[] = {&g_hero_carried_weight, &g_hero_wound_pct,  &g_hero_attack_min,   &g_hero_attack_max,
                             &g_hero_defence_min,    &g_hero_defence_max, &g_hero_max_actions, &g_hero_actions_spent};
    const struct {
        float value;
        const char* written;
    } cases[] = {{2.5f, "2"}, {3.5f, "4"}, {-1.5f, "-2"}, {12.5f, "12"},
                 {13.5f, "14"}, {-0.5f, "0"}, {7.75f, "8"}, {1e10f, "10000000000"}};
    static_assert(std::size(cases) == std::size(floats));
    for (size_t i = 0; i < std::size(cases); ++i) *floats[i] = cases[i].value;
    ASSERT_TRUE(SaveOrLoadGame(save_mode_save));
    const std::vector<std::string> lines = ReadSaveLines("save/default.sav");
    const Layout at(g_map_max_x, g_map_max_y);
    ASSERT_EQ(lines.size(), at.total);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[at.floats + i], cases[i].written) << i;

    // Each float is set to 0.25 first, so after the load each one must hold the file's whole
    // number, such as 2 for the saved 2.5.
    for (float* f : floats) *f = 0.25f;
    ASSERT_TRUE(SaveOrLoadGame(save_mode_load));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(*floats[i], std::stof(cases[i].written)) << i;
}

// ---- refused and accepted files ---------------------------------------------------------------------
// A good file and where each of its lines starts, so a case changes a few lines without rebuilding the rest.
struct SaveText {
    std::string text;
    std::vector<size_t> starts;  // one per line, then the text's end

    explicit SaveText(std::string t) : text(std::move(t)) {
        // Each step jumps just past the next CR LF. starts[i] is where line i begins, and the
        // final text size closes the last line, so line i spans starts[i] to starts[i + 1]
        // including its CR LF.
        for (size_t pos = 0; pos < text.size(); pos = text.find("\r\n", pos) + 2) starts.push_back(pos);
        starts.push_back(text.size());
    }
    size_t lines() const { return starts.size() - 1; }

    struct Edit {
        size_t line;
        std::string value;
    };
    // The first `keep` lines, with the edits (in line order) in place, then `extra`.
    std::string With(const std::vector<Edit>& edits, size_t keep, const std::string& extra) const {
        std::string out;
        out.reserve(text.size() + extra.size() + 64);
        size_t pos = 0;
        for (const Edit& e : edits) {
            if (e.line >= keep) break;
            out.append(text, pos, starts[e.line] - pos);
            out += e.value + "\r\n";
            pos = starts[e.line + 1];
        }
        out.append(text, pos, starts[keep] - pos);
        return out + extra;
    }
};

class SaveFileCheckTest : public test::GameTest {
protected:
    // A good file of a 50 x 40 map with a creature in record 150.
    void SetUp() override {
        test::GameTest::SetUp();
        // Record 150 is made a creature with life 10 and event_id 1, so the creature checks in the
        // refusal table have a real subject.
        GameObject& wolf = g_objects[150];
        wolf.in_use = 1;
        wolf.kind = kind_creature;
        wolf.max_life = 10;
        wolf.event_id = 1;
        ASSERT_TRUE(SaveOrLoadGame(save_mode_save));
        good_ = std::make_unique<SaveText>(ReadText("save/default.sav"));
        ASSERT_EQ(good_->lines(), Layout(49, 39).total);
    }
    // A running game unlike the file.
    static void ChangeRunningGame() {
        // A 31 x 21 map with a different id, turn, hero life and view. After a refused load, all
        // of these must still be here.
        test::FreshGame(30, 20, 4);
        g_map_id = 555;
        g_turn = 999;
        g_objects[k_hero].life = 3;
        g_view_x = 1;
        g_view_y = 2;
    }
    void WriteSave(const char* path, const std::vector<SaveText::Edit>& edits, size_t keep = SIZE_MAX,
                   const std::string& extra = "", bool cut_last_line_end = false) {
        // keep is clipped to the file's length, so SIZE_MAX means the whole file. Cutting removes
        // only the final CR LF.
        std::string text = good_->With(edits, std::min(keep, good_->lines()), extra);
        if (cut_last_line_end) text.resize(text.size() - 2);
        dir()->write_text(path, text);
    }
    std::unique_ptr<SaveText> good_;
};

TEST_F(SaveFileCheckTest, RefusesWhatWouldIndexOutsideATableAndAcceptsTheEdges) {
    const Layout at(49, 39);
    const size_t all = at.total;
    const struct {
        const char* name;
        std::vector<SaveText::Edit> edits;
        bool accepted;
        size_t keep = SIZE_MAX;
        std::string extra = "";
        bool cut_last_line_end = false;
    } cases[] = {
        {"one line short", {}, false, all - 1},
        {"only the sizes", {}, false, 3},
        {"empty file", {}, false, 0},
        {"max_x 23", {{1, "23"}}, false},
        {"max_x 1024", {{1, "1024"}}, false},
        {"max_x -1", {{1, "-1"}}, false},
        {"max_y 15", {{2, "15"}}, false},
        {"max_y 1024", {{2, "1024"}}, false},
        {"max_x beyond 64 bits", {{1, "99999999999999999999"}}, false},
        {"max_x 1023 over the lines of a 50-column map", {{1, "1023"}}, false},
        {"hero x past the map", {{at.Object(40, k_x), "50"}}, false},
        {"hero x negative", {{at.Object(40, k_x), "-1"}}, false},
        {"hero y past the map", {{at.Object(40, k_y), "40"}}, false},
        {"hero max_life 0", {{at.Object(40, k_max_life), "0"}}, false},
        {"object layer 50001", {{at.Cell(7, 39, layer_object), "50001"}}, false},
        {"object layer -1", {{at.Cell(0, 0, layer_object), "-1"}}, false},
        {"slot item 50001", {{at.Slot(12, 1), "50001"}}, false},
        {"workbench slot naming the hero", {{at.Slot(35, 1), "40"}}, false},
        {"equipment slot naming another slot", {{at.Slot(1, 1), "2"}}, false},
        {"quick slot naming another slot", {{at.Slot(44, 1), "43"}}, false},
        {"pocket top naming another record", {{at.Slot(50, 1), "49"}}, false},
        {"slot item -1", {{at.Slot(150, 1), "-1"}}, false},
        {"pointer slot 151", {{at.Slot(0, 0), "151"}}, false},
        {"creature max_life 0", {{at.Object(150, k_max_life), "0"}}, false},
        {"creature attack_cost 0", {{at.Object(150, k_event_id), "0"}}, false},
        {"free record made a creature without life", {{at.Object(151, k_kind), "4"}}, false},
        {"day_phase 0", {{at.Reg(1, 0), "0"}}, false},
        {"day_phase 91", {{at.Reg(1, 0), "91"}}, false},
        {"monster level 27", {{at.Reg(3, 0), "27"}}, false},
        {"event level 7", {{at.Reg(3, 1), "7"}}, false},
        {"event level -1", {{at.Reg(3, 1), "-1"}}, false},
        {"search_cost 0", {{at.world_vars + wv_search_cost, "0"}}, false},
        {"event deck empty", {{at.event_deck, "0"}}, false},
        {"event deck 37 cards", {{at.event_deck, "37"}}, false},
        {"monster deck empty", {{at.monster_deck, "0"}}, false},
        {"effect kind 11", {{at.Effect(0, 0), "11"}}, false},
        {"effect kind -1", {{at.Effect(36, 0), "-1"}}, false},

        {"extra lines after the end", {}, true, SIZE_MAX, "7\r\n"},
        {"last line without its line end", {}, true, SIZE_MAX, "", true},
        {"hero on the last column and row", {{at.Object(40, k_x), "49"}, {at.Object(40, k_y), "39"}}, true},
        {"object layer 50000", {{at.Cell(7, 39, layer_object), "50000"}}, true},
        {"slot item 50000 on bag page two", {{at.Slot(100, 1), "50000"}}, true},
        {"slot marks naming their own records", {{at.Slot(1, 1), "1"}, {at.Slot(44, 1), "44"}, {at.Slot(50, 1), "50"}}, true},
        {"pocket row keeping the top's mark", {{at.Slot(51, 1), "50"}}, true},
        {"row past the quick slots keeping any mark", {{at.Slot(45, 1), "7"}}, true},
        {"day_phase 1", {{at.Reg(1, 0), "1"}}, true},
        {"day_phase 90", {{at.Reg(1, 0), "90"}}, true},
        {"monster level 26 and event level 6", {{at.Reg(3, 0), "26"}, {at.Reg(3, 1), "6"}}, true},
        {"decks of 1 and 36 cards", {{at.event_deck, "1"}, {at.monster_deck, "36"}}, true},
        {"effect kind 10", {{at.Effect(36, 0), "10"}}, true},
        {"a bonus row holds any amount", {{at.Effect(37, 0), "-999"}}, true},
    };
    // Each case starts from a running game unlike the file. A refused load must then show exactly
    // one damaged-file box and leave the world and view exactly as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSave("save/default.sav", c.edits, c.keep, c.extra, c.cut_last_line_end);
        ChangeRunningGame();
        const WorldCopy before = Capture();
        EXPECT_EQ(SaveOrLoadGame(save_mode_load), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(script::message_boxes().empty());
            EXPECT_EQ(g_map_max_x, 49);
            // Record 150 still being the creature shows the file was really applied.
            EXPECT_EQ(g_objects[150].kind, kind_creature);
            continue;
        }
        ASSERT_EQ(script::message_boxes().size(), 1u);
        EXPECT_EQ(script::message_boxes()[0].title, "Error!");
        EXPECT_EQ(script::message_boxes()[0].text, "The save game file is damaged");
        ExpectSameWorld(before, Capture());
        EXPECT_EQ(g_view_x, 1);
        EXPECT_EQ(g_view_y, 2);
    }
}

TEST_F(SaveFileCheckTest, ValuesAreStoredAtTheirFieldsWidth) {
    const Layout at(49, 39);
    WriteSave("save/default.sav", {
                                      {at.Object(12, k_in_use), "257"},        // unsigned 8-bit
                                      {at.Object(12, k_equip_slot), "65541"},  // unsigned 16-bit
                                      {at.Object(12, k_life), "4294967295"},   // signed 32-bit
                                      {at.Object(13, k_life), "  +17 apples"},  // blanks, sign, letters after
                                      {at.Object(14, k_life), "apples"},
                                      {at.rage_counter, "-129"},     // signed 8-bit
                                      {at.level_exp_step, "1000"},   // written, never restored
                                  });
    ChangeRunningGame();
    g_level_exp_step = 40;
    ASSERT_TRUE(SaveOrLoadGame(save_mode_load));
    // Values wrap to the width of their field: 257 becomes 1 in 8 unsigned bits, and 65541 becomes
    // 5 in 16 unsigned bits. 4294967295 becomes -1 as a signed 32-bit value, and -129 becomes 127
    // in signed 8 bits.
    EXPECT_EQ(g_objects[12].in_use, 1);
    EXPECT_EQ(g_objects[12].equip_slot, 5);
    EXPECT_EQ(g_objects[12].life, -1);
    // Leading blanks and a plus sign are read and trailing letters ignored, while a line with no
    // digits reads as 0.
    EXPECT_EQ(g_objects[13].life, 17);
    EXPECT_EQ(g_objects[14].life, 0);
    EXPECT_EQ(g_rage_counter, 127);
    // The file's 1000 is ignored, and the running value of 40 stays.
    EXPECT_EQ(g_level_exp_step, 40);
}

TEST_F(SaveFileCheckTest, DamagedBoxSpeaksTheGamesLanguage) {
    // A snapshot one line short, loaded in new-game mode, gives the damaged-file box in Ukrainian.
    WriteSave("save/new.sav", {}, Layout(49, 39).total - 1);
    g_lang = lang_ukrainian;
    EXPECT_FALSE(SaveOrLoadGame(save_mode_new_game));
    ASSERT_EQ(script::message_boxes().size(), 1u);
    EXPECT_EQ(script::message_boxes()[0].title, "Error!");
    EXPECT_EQ(script::message_boxes()[0].text, "Файл збереженої гри пошкоджено");
}

TEST_F(SaveGameTest, MissingFileShowsItsBoxAndChangesNothing) {
    const struct {
        int64_t mode;
        int8_t lang;
        const char* text;
    } cases[] = {{save_mode_load, lang_english, "The save game file is missing"},
                 {save_mode_new_game, lang_english, "The save game file is missing"},
                 {save_mode_load, lang_ukrainian, "Відсутній файл збереженої гри"}};
    for (const auto& c : cases) {
        // No save file exists, so both the load and new-game modes meet a missing file. The world,
        // with its marked turn, must not change.
        test::FreshGame();
        g_lang = c.lang;
        g_turn = 12;
        const WorldCopy before = Capture();
        EXPECT_FALSE(SaveOrLoadGame(c.mode));
        ASSERT_EQ(script::message_boxes().size(), 1u);
        EXPECT_EQ(script::message_boxes()[0].title, "Error!");
        EXPECT_EQ(script::message_boxes()[0].text, c.text);
        ExpectSameWorld(before, Capture());
    }
}

TEST_F(SaveGameTest, OtherModesDoNothing) {
    // Any mode besides save, load and new game returns false, writes no file and shows no box.
    for (int64_t mode : {0, 3, 5, -1}) {
        EXPECT_FALSE(SaveOrLoadGame(mode));
        EXPECT_FALSE(fs::exists("save/default.sav"));
        EXPECT_TRUE(script::message_boxes().empty());
    }
}

// A plain TEST, because each case makes its own game folder and breaks it in its own way before
// saving.
TEST(SaveGame, SaveThatCannotBeWrittenKeepsTheOldOne) {
    const std::string temp = SaveTempPath("save/default.sav");
    enum Left { nothing, folder };
    const struct {
        const char* name;
        std::function<void()> break_it;
        Left left_at_temp;
    } cases[] = {
        {"no save folder", [] { fs::remove_all("save"); }, nothing},
        {"a folder at the temporary name", [&] { fs::create_directory(temp); }, folder},
        {"every write fails", [&] { fs::create_symlink("/dev/full", temp); }, nothing},
        {"a folder at the save's name",
         [] {
             fs::remove("save/default.sav");
             fs::create_directory("save/default.sav");
         },
         nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameDir game;
        test::FreshGame();
        game.write_text("save/default.sav", "old save\r\n");
        c.break_it();
        EXPECT_FALSE(SaveOrLoadGame(save_mode_save));
        // Checked only while the name is still a regular file, because the last case puts a folder
        // there.
        if (fs::is_regular_file("save/default.sav")) {
            EXPECT_TRUE(ReadText("save/default.sav") == "old save\r\n") << "the old save was overwritten";
        }
        const fs::file_type at_temp = fs::symlink_status(temp).type();
        EXPECT_EQ(at_temp, c.left_at_temp == folder ? fs::file_type::directory : fs::file_type::not_found);
        // A save that fails shows no box and only returns false.
        EXPECT_TRUE(script::message_boxes().empty());
    }
}

// ---- the new-game snapshot ------------------------------------------------------------------------
class SnapshotTest : public test::GameTest {};

TEST_F(SnapshotTest, WrittenWhenMissingOrOfAnotherMapOnly) {
    ASSERT_FALSE(fs::exists("save/new.sav"));
    // With no snapshot yet, the whole world is written to save/new.sav, and g_snapshot_map_id
    // records the map id.
    WriteNewGameSnapshot();
    EXPECT_EQ(g_snapshot_map_id, 7);
    std::vector<std::string> lines = ReadSaveLines("save/new.sav");
    ASSERT_EQ(lines.size(), Layout(g_map_max_x, g_map_max_y).total);
    EXPECT_EQ(lines[0], "7");

    // Same map identifier: left alone, whatever else it holds.
    dir()->write_lines("save/new.sav", {"7", "marker"});
    WriteNewGameSnapshot();
    // Only the first line is compared with the map id, so a two-line file whose id matches is kept
    // as it is.
    EXPECT_TRUE(ReadText("save/new.sav") == "7\r\nmarker\r\n") << "the snapshot was rewritten";
    EXPECT_EQ(g_snapshot_map_id, 7);

    // Another map: written again.
    g_map_id = 8;
    WriteNewGameSnapshot();
    lines = ReadSaveLines("save/new.sav");
    EXPECT_EQ(lines.size(), Layout(g_map_max_x, g_map_max_y).total);
    EXPECT_EQ(lines[0], "8");
    EXPECT_EQ(g_snapshot_map_id, 8);
    EXPECT_FALSE(fs::exists(SaveTempPath("save/new.sav")));
}

TEST_F(SnapshotTest, EmptyFirstLineReadsAsMapZero) {
    for (int64_t map_id : {7, 0}) {
        dir()->write_lines("save/new.sav", {"", "marker"});
        g_map_id = map_id;
        WriteNewGameSnapshot();
        // An empty first line reads as map id 0. The file is rewritten when the map is 7, but kept
        // when the map is 0.
        const bool rewritten = ReadText("save/new.sav") != "\r\nmarker\r\n";
        EXPECT_EQ(rewritten, map_id != 0) << map_id;
        EXPECT_EQ(g_snapshot_map_id, map_id);
    }
}

TEST_F(SnapshotTest, WithoutASaveFolderNothingIsWritten) {
    fs::remove_all("save");
    g_map_id = 11;
    // g_snapshot_map_id is set even though nothing can be written. No folder is created and no box
    // is shown.
    WriteNewGameSnapshot();
    EXPECT_EQ(g_snapshot_map_id, 11);
    EXPECT_FALSE(fs::exists("save"));
    EXPECT_TRUE(script::message_boxes().empty());
}

TEST_F(SnapshotTest, NewGameBringsBackTheSnapshotsWorld) {
    WriteNewGameSnapshot();
    const WorldCopy start = Capture();
    // Some play, and a saved game of another map loaded over it.
    g_objects[k_hero].x += 3;
    g_turn = 40;
    g_world_vars[wv_portal_fragments] = 2;
    ResizeMap(70, 50);
    g_map_id = 99;
    g_structure_deck.count = 9;
    g_view_x = g_view_y = 0;
    // New-game mode loads save/new.sav over the played, resized and renumbered world, bringing
    // back exactly the captured start. g_structure_deck is not held by the file, so it keeps its
    // value of 9.
    ASSERT_TRUE(SaveOrLoadGame(save_mode_new_game));
    ExpectSameWorld(start, Capture());
    EXPECT_EQ(g_structure_deck.count, 9);
    // Hero at (24, 19) of the 50 x 40 map.
    EXPECT_EQ(g_view_x, 12);
    EXPECT_EQ(g_view_y, 11);
}

}  // namespace
