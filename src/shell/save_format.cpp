#include "shell/save_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/platform.h"
#include "rules/effects.h"
#include "shell/map_file.h"
#include "shell/pools.h"
#include "shell/world.h"

namespace {

// How a field is held: how its value is written, and at what width a value read back is stored.
enum class Width : uint8_t { text, i8, u8, u16, i32, i64, f32 };

template <class T>
constexpr Width WidthOf() {
    if constexpr (std::is_same_v<T, std::string>) return Width::text;
    else if constexpr (std::is_same_v<T, int8_t>) return Width::i8;
    else if constexpr (std::is_same_v<T, uint8_t>) return Width::u8;
    else if constexpr (std::is_same_v<T, uint16_t>) return Width::u16;
    else if constexpr (std::is_same_v<T, int32_t>) return Width::i32;
    else if constexpr (std::is_same_v<T, int64_t>) return Width::i64;
    else if constexpr (std::is_same_v<T, float>) return Width::f32;
    else static_assert(sizeof(T) == 0, "a saved field of a type the format has no width for");
}

// One value of the running game, with its width.
struct ValueRef {
    Width width;
    void* p;
};
template <class T>
ValueRef Ref(T* p) {
    return {WidthOf<T>(), p};
}

constexpr size_t k_entry_count = 34;

// A file read into memory and not yet taken over: every number line stored at its field's width, the
// name lines kept aside (their number slot holds the name's position in names).
struct StagedWorld {
    std::vector<int64_t> values;
    std::vector<std::string> names;
    std::array<size_t, k_entry_count> first{};  // where each entry's values start
    int64_t max_x = 0, max_y = 0;               // the file's map size, once read

    int64_t At(size_t entry, int64_t i) const { return values[first[entry] + static_cast<size_t>(i)]; }
};

using Check = bool (*)(const StagedWorld&, size_t entry);

// One entry of the file: how many lines it has for a map size, the width of each of its values, and
// where each value lives in the running game.
struct SaveEntry {
    std::string_view name;
    int64_t (*lines)(int64_t max_x, int64_t max_y);
    Width (*width)(int64_t i);
    ValueRef (*at)(int64_t i);
    // Run on the staged values once the entry is read; false refuses the file.
    Check check = nullptr;
    // Written but never read back.
    bool restored = true;
    // Run before the entry's values are taken over (the map grid is made anew at the file's size).
    void (*before_taking)(int64_t max_x, int64_t max_y) = nullptr;
};

// A scalar, or an array of them, or an array of such arrays, walked row by row.
template <class T>
struct Flat {
    using Value = T;
    static constexpr int64_t count = 1;
    static Value& At(T& t, size_t) { return t; }
};
template <class T, size_t N>
struct Flat<std::array<T, N>> {
    using Value = typename Flat<T>::Value;
    static constexpr int64_t count = static_cast<int64_t>(N) * Flat<T>::count;
    static Value& At(std::array<T, N>& a, size_t i) {
        constexpr size_t inner = static_cast<size_t>(Flat<T>::count);
        return Flat<T>::At(a[i / inner], i % inner);
    }
};

template <auto* global>
constexpr SaveEntry Values(std::string_view name, Check check = nullptr) {
    using F = Flat<std::remove_pointer_t<decltype(global)>>;
    return {name, [](int64_t, int64_t) -> int64_t { return F::count; },
            [](int64_t) { return WidthOf<typename F::Value>(); },
            [](int64_t i) { return Ref(&F::At(*global, static_cast<size_t>(i))); }, check};
}

constexpr SaveEntry Discarded(SaveEntry entry) {
    entry.restored = false;
    return entry;
}

// ---- the object record ------------------------------------------------------------------------------
struct ObjectField {
    std::string_view name;
    Width width;
    ValueRef (*at)(GameObject&);
};

template <auto member>
constexpr ObjectField Field(std::string_view name) {
    using T = std::remove_reference_t<decltype(std::declval<GameObject&>().*member)>;
    return {name, WidthOf<T>(), [](GameObject& o) { return Ref(&(o.*member)); }};
}

constexpr ObjectField k_object_fields[] = {
    Field<&GameObject::name>("name"),
    Field<&GameObject::index>("index"),
    Field<&GameObject::in_use>("in_use"),
    Field<&GameObject::kind>("kind"),
    Field<&GameObject::equip_slot>("equip_slot"),
    Field<&GameObject::min_damage>("min_damage"),
    Field<&GameObject::max_damage>("max_damage"),
    Field<&GameObject::item_class>("item_class"),
    Field<&GameObject::type_id>("type_id"),
    Field<&GameObject::life>("life"),
    Field<&GameObject::max_life>("max_life"),
    Field<&GameObject::min_defence>("min_defence"),
    Field<&GameObject::max_defence>("max_defence"),
    Field<&GameObject::next_level_exp>("next_level_exp"),
    Field<&GameObject::strength>("strength"),
    Field<&GameObject::agility>("agility"),
    Field<&GameObject::actions>("actions"),
    Field<&GameObject::max_food>("max_food"),
    Field<&GameObject::luck>("luck"),
    Field<&GameObject::wisdom>("wisdom"),
    Field<&GameObject::vision>("vision"),
    Field<&GameObject::weight>("weight"),
    Field<&GameObject::spare1>("spare1"),
    Field<&GameObject::spare2>("spare2"),
    Field<&GameObject::event_id>("event_id"),
    Field<&GameObject::x>("x"),
    Field<&GameObject::y>("y"),
    Field<&GameObject::turn_state>("turn_state"),
};
constexpr int64_t k_object_lines = static_cast<int64_t>(std::size(k_object_fields));
static_assert(k_object_lines == 28);

consteval int64_t FieldLine(std::string_view name) {
    for (size_t i = 0; i < std::size(k_object_fields); ++i)
        if (k_object_fields[i].name == name) return static_cast<int64_t>(i);
    throw "no such object field";
}

Width ObjectWidth(int64_t i) { return k_object_fields[static_cast<size_t>(i % k_object_lines)].width; }

ValueRef ObjectValue(GameObject& o, int64_t field) { return k_object_fields[static_cast<size_t>(field)].at(o); }

// ---- the other records --------------------------------------------------------------------------------
constexpr int64_t MapCell::*k_layers[] = {&MapCell::terrain, &MapCell::feature, &MapCell::actor,
                                          &MapCell::visibility, &MapCell::object};
constexpr int64_t k_layer_count = static_cast<int64_t>(std::size(k_layers));

constexpr int32_t Slot::*k_slot_columns[] = {&Slot::kind, &Slot::item, &Slot::spare};
constexpr int64_t k_slot_column_count = static_cast<int64_t>(std::size(k_slot_columns));

constexpr int64_t MapValues(int64_t max_x, int64_t max_y) { return k_layer_count * (max_x + 1) * (max_y + 1); }

// Cards left, then cards 1-36 (card 0 is never dealt).
template <Deck* deck>
constexpr SaveEntry DeckValues(std::string_view name, Check check) {
    return {name, [](int64_t, int64_t) -> int64_t { return k_deck_cards + 1; }, [](int64_t) { return Width::i64; },
            [](int64_t i) { return i == 0 ? Ref(&deck->count) : Ref(&deck->cards[static_cast<size_t>(i)]); },
            check};
}

// ---- checks of a staged file --------------------------------------------------------------------------
bool MapSizeFitsTheGame(const StagedWorld& s, size_t entry);
bool ObjectLayersNameRecords(const StagedWorld& s, size_t entry);
bool ObjectsSound(const StagedWorld& s, size_t entry);
bool SlotsNameRecords(const StagedWorld& s, size_t entry);
bool RegistersInRange(const StagedWorld& s, size_t entry);
bool SearchCostPositive(const StagedWorld& s, size_t entry);
bool DeckCanBeDealt(const StagedWorld& s, size_t entry);
bool EffectKindsKnown(const StagedWorld& s, size_t entry);

// ---- the file, entry by entry -------------------------------------------------------------------------
constexpr SaveEntry k_save_entries[] = {
    Values<&g_map_id>("g_map_id"),
    Values<&g_map_max_x>("g_map_max_x"),
    Values<&g_map_max_y>("g_map_max_y", MapSizeFitsTheGame),
    // Rows from the top, each row from the left, each cell's layers in layer order.
    {"g_map", MapValues, [](int64_t) { return Width::i64; },
     [](int64_t i) {
         MapCell& cell = g_map[static_cast<size_t>(i / k_layer_count)];
         return Ref(&(cell.*k_layers[i % k_layer_count]));
     },
     ObjectLayersNameRecords, true, [](int64_t max_x, int64_t max_y) { ResizeMap(max_x, max_y); }},
    {"g_objects", [](int64_t, int64_t) -> int64_t { return static_cast<int64_t>(g_objects.size()) * k_object_lines; },
     ObjectWidth,
     [](int64_t i) { return ObjectValue(g_objects[static_cast<size_t>(i / k_object_lines)], i % k_object_lines); },
     ObjectsSound},
    {"g_object_template", [](int64_t, int64_t) { return k_object_lines; }, ObjectWidth,
     [](int64_t i) { return ObjectValue(g_object_template, i); }},
    {"g_slots", [](int64_t, int64_t) -> int64_t { return static_cast<int64_t>(g_slots.size()) * k_slot_column_count; },
     [](int64_t) { return Width::i32; },
     [](int64_t i) {
         Slot& slot = g_slots[static_cast<size_t>(i / k_slot_column_count)];
         return Ref(&(slot.*k_slot_columns[i % k_slot_column_count]));
     },
     SlotsNameRecords},
    Values<&g_turn>("g_turn"),
    Values<&g_reserved_1>("g_reserved_1"),
    Values<&g_reserved_2>("g_reserved_2"),
    Values<&g_skill_grid>("g_skill_grid"),
    Values<&g_game_regs>("g_game_regs", RegistersInRange),
    Values<&g_hero_life>("g_hero_life"),
    Values<&g_hero_max_life>("g_hero_max_life"),
    Values<&g_hero_strength>("g_hero_strength"),
    Values<&g_hero_agility>("g_hero_agility"),
    Values<&g_hero_carried_weight>("g_hero_carried_weight"),
    Values<&g_hero_wound_pct>("g_hero_wound_pct"),
    Values<&g_hero_attack_min>("g_hero_attack_min"),
    Values<&g_hero_attack_max>("g_hero_attack_max"),
    Values<&g_hero_defence_min>("g_hero_defence_min"),
    Values<&g_hero_defence_max>("g_hero_defence_max"),
    Values<&g_hero_max_actions>("g_hero_max_actions"),
    Values<&g_hero_actions_spent>("g_hero_actions_spent"),
    Values<&g_hero_equip_vision>("g_hero_equip_vision"),
    Values<&g_hero_wisdom>("g_hero_wisdom"),
    Values<&g_hero_luck>("g_hero_luck"),
    Values<&g_rage_threshold>("g_rage_threshold"),
    Values<&g_rage_counter>("g_rage_counter"),
    // The step is a constant of the rules; a file cannot change it.
    Discarded(Values<&g_level_exp_step>("g_level_exp_step")),
    Values<&g_world_vars>("g_world_vars", SearchCostPositive),
    DeckValues<&g_event_deck>("g_event_deck", DeckCanBeDealt),
    DeckValues<&g_monster_deck>("g_monster_deck", DeckCanBeDealt),
    Values<&g_active_effects>("g_active_effects", EffectKindsKnown),
};
static_assert(std::size(k_save_entries) == k_entry_count);

consteval size_t EntryOf(std::string_view name) {
    for (size_t e = 0; e < std::size(k_save_entries); ++e)
        if (k_save_entries[e].name == name) return e;
    throw "no such save entry";
}
constexpr size_t k_max_x_entry = EntryOf("g_map_max_x");
constexpr size_t k_max_y_entry = EntryOf("g_map_max_y");

bool InRange(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }

bool MapSizeFitsTheGame(const StagedWorld& s, size_t) {
    return InRange(s.max_x, k_map_min_max_x, k_map_limit) && InRange(s.max_y, k_map_min_max_y, k_map_limit);
}

bool ObjectLayersNameRecords(const StagedWorld& s, size_t entry) {
    const int64_t values = MapValues(s.max_x, s.max_y);
    for (int64_t i = layer_object; i < values; i += k_layer_count)
        if (!InRange(s.At(entry, i), 0, g_max_object)) return false;
    return true;
}

// The hero stands inside the map; life shares divide by maximum life; a creature pays at least one
// action per blow.
bool ObjectsSound(const StagedWorld& s, size_t entry) {
    const auto field = [&](int64_t record, int64_t line) { return s.At(entry, record * k_object_lines + line); };
    constexpr int64_t x = FieldLine("x"), y = FieldLine("y"), max_life = FieldLine("max_life"),
                      kind = FieldLine("kind"), attack_cost = FieldLine("event_id");
    if (!InRange(field(k_hero, x), 0, s.max_x) || !InRange(field(k_hero, y), 0, s.max_y)) return false;
    if (field(k_hero, max_life) <= 0) return false;
    for (int64_t r = 0; r <= g_max_object; ++r) {
        if (field(r, kind) != kind_creature) continue;
        if (field(r, max_life) <= 0 || field(r, attack_cost) < 1) return false;
    }
    return true;
}

// Item marks name records; row 0's kind names the slot under the pointer. A filled slot among the
// equipment, bag, workbench and quick slots and the pocket's top names its own record, since emptying it
// clears the record it names.
bool SlotsNameRecords(const StagedWorld& s, size_t entry) {
    constexpr int64_t kind = 0, item = 1;
    if (!InRange(s.At(entry, kind), 0, static_cast<int64_t>(g_slots.size()) - 1)) return false;
    for (int64_t row = 0; row < static_cast<int64_t>(g_slots.size()); ++row) {
        const int64_t mark = s.At(entry, row * k_slot_column_count + item);
        if (!InRange(mark, 0, g_max_object)) return false;
        const bool own_record_only = (row >= 1 && row <= 44) || row == 50;
        if (own_record_only && mark != 0 && mark != row) return false;
    }
    return true;
}

// The day phase picks the light band; the deck levels pick pool rows.
bool RegistersInRange(const StagedWorld& s, size_t entry) {
    const auto reg = [&](int64_t row, int64_t column) { return s.At(entry, row * 5 + column); };
    return InRange(reg(1, 0), 1, 90) &&
           InRange(reg(3, 0), 0, static_cast<int64_t>(g_monster_pool_table.size()) - 1) &&
           InRange(reg(3, 1), 0, static_cast<int64_t>(g_event_pool_table.size()) - 1);
}

bool SearchCostPositive(const StagedWorld& s, size_t entry) { return s.At(entry, wv_search_cost) >= 1; }

bool DeckCanBeDealt(const StagedWorld& s, size_t entry) { return InRange(s.At(entry, 0), 1, k_deck_cards); }

// Only the effect rows; the bonus rows after them hold amounts.
bool EffectKindsKnown(const StagedWorld& s, size_t entry) {
    for (int64_t row = 0; row < k_effect_rows; ++row)
        if (!InRange(s.At(entry, row * 3), effect_none, effect_weight)) return false;
    return true;
}

// ---- numbers ----------------------------------------------------------------------------------------
// The nearest whole number, a half going to the even one; saturated, and 0 for a value that is no number.
int64_t WholeNumber(float value) {
    const double v = value;
    if (std::isnan(v)) return 0;
    double whole = std::floor(v);
    const double rest = v - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    constexpr double two_to_63 = 9223372036854775808.0;
    if (whole >= two_to_63) return std::numeric_limits<int64_t>::max();
    if (whole < -two_to_63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(whole);
}

int64_t NumberOf(ValueRef r) {
    switch (r.width) {
        case Width::i8: return *static_cast<const int8_t*>(r.p);
        case Width::u8: return *static_cast<const uint8_t*>(r.p);
        case Width::u16: return *static_cast<const uint16_t*>(r.p);
        case Width::i32: return *static_cast<const int32_t*>(r.p);
        case Width::i64: return *static_cast<const int64_t*>(r.p);
        case Width::f32: return WholeNumber(*static_cast<const float*>(r.p));
        case Width::text: break;
    }
    return 0;
}

// A value read back keeps the low-order bits its field holds.
int64_t Narrow(Width w, int64_t v) {
    switch (w) {
        case Width::i8: return static_cast<int8_t>(v);
        case Width::u8: return static_cast<uint8_t>(v);
        case Width::u16: return static_cast<uint16_t>(v);
        case Width::i32: return static_cast<int32_t>(v);
        case Width::i64:
        case Width::f32:
        case Width::text: break;
    }
    return v;
}

void Store(ValueRef r, StagedWorld& s, size_t k) {
    const int64_t v = s.values[k];
    switch (r.width) {
        case Width::text: *static_cast<std::string*>(r.p) = std::move(s.names[static_cast<size_t>(v)]); break;
        case Width::i8: *static_cast<int8_t*>(r.p) = static_cast<int8_t>(v); break;
        case Width::u8: *static_cast<uint8_t*>(r.p) = static_cast<uint8_t>(v); break;
        case Width::u16: *static_cast<uint16_t*>(r.p) = static_cast<uint16_t>(v); break;
        case Width::i32: *static_cast<int32_t*>(r.p) = static_cast<int32_t>(v); break;
        case Width::i64: *static_cast<int64_t*>(r.p) = v; break;
        case Width::f32: *static_cast<float*>(r.p) = static_cast<float>(v); break;
    }
}

// ---- reading ------------------------------------------------------------------------------------------
// Reads the whole file into s, checking each entry as it is complete. False on the first fault.
bool ReadStaged(int file, StagedWorld& s) {
    s.names.reserve(g_objects.size() + 1);
    std::string line;
    for (size_t e = 0; e < k_entry_count; ++e) {
        const SaveEntry& entry = k_save_entries[e];
        const int64_t lines = entry.lines(s.max_x, s.max_y);
        s.first[e] = s.values.size();
        for (int64_t i = 0; i < lines; ++i) {
            if (file_at_end(file)) return false;  // fewer lines than its sizes need
            line = file_read_line(file);
            const Width w = entry.width(i);
            if (w == Width::text) {
                s.values.push_back(static_cast<int64_t>(s.names.size()));
                s.names.push_back(std::move(line));
            } else {
                s.values.push_back(Narrow(w, ParseLineNumber(line)));
            }
        }
        if (e == k_max_x_entry) s.max_x = s.At(e, 0);
        if (e == k_max_y_entry) s.max_y = s.At(e, 0);
        if (entry.check != nullptr && !entry.check(s, e)) return false;
        // From here on the sizes are known and fit: one allocation for the whole file.
        if (e == k_max_y_entry) s.values.reserve(static_cast<size_t>(SaveFileLines(s.max_x, s.max_y)));
    }
    return true;
}

void TakeStaged(StagedWorld& s) {
    for (size_t e = 0; e < k_entry_count; ++e) {
        const SaveEntry& entry = k_save_entries[e];
        if (!entry.restored) continue;
        if (entry.before_taking != nullptr) entry.before_taking(s.max_x, s.max_y);
        const int64_t lines = entry.lines(s.max_x, s.max_y);
        for (int64_t i = 0; i < lines; ++i) Store(entry.at(i), s, s.first[e] + static_cast<size_t>(i));
    }
}

}  // namespace

int64_t SaveFileLines(int64_t max_x, int64_t max_y) {
    int64_t total = 0;
    for (const SaveEntry& entry : k_save_entries) total += entry.lines(max_x, max_y);
    return total;
}

bool WriteWorldState(int file) {
    // A grid that does not match its sizes would be written past its end.
    if (g_map.size() != static_cast<size_t>((g_map_max_x + 1) * (g_map_max_y + 1))) return false;
    std::string line;
    char digits[24];
    for (const SaveEntry& entry : k_save_entries) {
        const int64_t lines = entry.lines(g_map_max_x, g_map_max_y);
        for (int64_t i = 0; i < lines; ++i) {
            const ValueRef r = entry.at(i);
            if (r.width == Width::text) {
                if (!file_write_line(file, *static_cast<const std::string*>(r.p))) return false;
                continue;
            }
            const auto end = std::to_chars(digits, digits + sizeof digits, NumberOf(r)).ptr;
            line.assign(digits, end);
            if (!file_write_line(file, line)) return false;
        }
    }
    return true;
}

bool ReadWorldState(int file) {
    // The staging copy of a large map is tens of megabytes: kept off the stack.
    auto staged = std::make_unique<StagedWorld>();
    if (!ReadStaged(file, *staged)) return false;
    TakeStaged(*staged);
    return true;
}
