/*
 * Keeps timed effects as rows of g_active_effects, each holding kind, amount and turns left.
 * AddActiveEffect fills the lowest free row, raising amount and turns by world-variable bonuses
 * taken from a rule table looked up by kind. TickActiveEffects zeroes the bonus cells in rows
 * 37-39 and then walks the rows in order. Each row with a known kind is applied through its rule,
 * either by setting a bonus cell or by changing hero fields directly, and its label floats over
 * the hero for a run of frames. Its turns are then counted down, and the row is freed when they
 * run out.
 */
#include "rules/effects.h"

#include <string>

#include "rules/hero_action.h"
#include "screens/game_screen.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

constexpr int64_t k_effect_colour = 0x2BFB13;  // RGB(19, 251, 43)
constexpr int k_effect_frames = 16;
constexpr int32_t k_vision_amount = 5;  // night vision only switches the darkness penalty off
constexpr int k_no_bonus = 0;           // world value 0 is never a skill bonus

// The cells are 32-bit: sums wrap as the game's own cells do instead of trapping on a freak save.
int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// One row per effect kind: the world variables whose values raise a new effect's amount and turns,
// the accessor of the bonus cell the kind writes, and its label in each language.
struct EffectRule {
    int32_t kind;
    int amount_bonus;            // WorldVar added to the stored amount
    int turns_bonus;             // WorldVar added to the stored turns
    int32_t& (*bonus_cell)();    // the cell a bonus kind sets; nullptr for experience, life and food
    const char* label_en;
    const char* label_ua;
};

const EffectRule k_effect_rules[] = {
    {effect_experience, k_no_bonus, k_no_bonus, nullptr, "{3experience + ", "{3досвід + "},
    {effect_life, wv_heal_bonus, wv_heal_turns, nullptr, "{4life + ", "{4життя + "},
    {effect_food, wv_food_bonus, wv_food_turns, nullptr, "{2food + ", "{2їжа + "},
    {effect_vision, k_no_bonus, wv_torch_turns, BonusVision, "{6Night vision  (", "{6Нічний зір  ("},
    {effect_luck, wv_luck_potion_bonus, wv_luck_potion_turns, BonusLuck, "{9Luck + ", "{9Удача + "},
    {effect_wisdom, k_no_bonus, k_no_bonus, BonusWisdom, "Wisdom + ", "Мудрість + "},
    {effect_strength, wv_strength_potion_bonus, wv_strength_potion_turns, BonusStrength, "{8Strength + ",
     "{8Сила + "},
    {effect_agility, wv_agility_potion_bonus, wv_agility_potion_turns, BonusAgility, "{7Agility + ",
     "{7Спритність + "},
    {effect_action, k_no_bonus, k_no_bonus, BonusActions, "{1Action + ", "{1Дія + "},
    {effect_weight, k_no_bonus, k_no_bonus, BonusWeight, "{5Weight + ", "{5Вага + "},
};

// Linear search of the rule table; nullptr for a kind that has no row.
const EffectRule* RuleOf(int64_t kind) {
    for (const EffectRule& r : k_effect_rules)
        if (r.kind == kind) return &r;
    return nullptr;
}

int64_t SkillBonus(int world_var) { return world_var == k_no_bonus ? 0 : g_world_vars[world_var]; }


void ShowEffectText(const std::string& text) {
    AddHeroFloat(text, k_effect_colour);
    PlayFloatFrames(k_effect_frames);
}

// Adds the amount to hero.actions and caps the sum at hero.max_food. Example: 90 + 15 against a
// max_food of 100 stores 100, and with metabolism on and life below its maximum the hero also
// gains 1 life.
void ApplyFood(GameObject& hero, int32_t amount) {
    hero.actions = Wrap32(static_cast<int64_t>(hero.actions) + amount);
    if (hero.actions <= hero.max_food) return;
    hero.actions = hero.max_food;
    // A full stomach turns the surplus into a point of life.
    if (g_world_vars[wv_metabolism] == 1 && hero.life < hero.max_life) {
        hero.life += 1;
        ShowEffectText(Ukrainian() ? "{4Метаболизм + 1" : "{4Metabolism + 1");
    }
}

// Bonus kinds only write their cell. The other kinds change hero fields at once and are applied
// again on every tick, so a life row of amount 2 lasting 3 turns heals 2 three times.
void ApplyEffect(const EffectRule& rule, int32_t amount) {
    GameObject& hero = g_objects[k_hero];
    if (rule.bonus_cell != nullptr) {
        // Same-kind rows do not add up: the later row's amount stands.
        rule.bonus_cell() = amount;
        return;
    }
    switch (rule.kind) {
        case effect_experience:
            hero.max_defence = Wrap32(static_cast<int64_t>(hero.max_defence) + amount + g_world_vars[wv_exp_bonus]);
            break;
        case effect_life:
            hero.life = Wrap32(static_cast<int64_t>(hero.life) + amount);
            if (hero.life > hero.max_life) hero.life = hero.max_life;
            break;
        case effect_food: ApplyFood(hero, amount); break;
        default: break;
    }
}

}  // namespace

void AddHeroFloat(std::string_view text, int64_t colour) {
    const GameObject& hero = g_objects[k_hero];
    AddFloatingText(1, CellScreenX(hero.x), CellScreenY(hero.y) - FloatLift(), text, 64, 0, 0, 0, colour);
}

void PlayFloatFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
        UpdateFloatingTexts();
        DrawGameScreen();
    }
}

// Kinds with no rule are stored as given. Example: a life effect of amount 3 for 2 turns, with the
// heal bonus variable at 1 and the heal turns variable at 2, is stored as amount 4 and turns 4.
void AddActiveEffect(int64_t kind, int64_t amount, int64_t turns) {
    for (int i = 0; i < k_effect_rows; ++i) {
        auto& row = g_active_effects[static_cast<size_t>(i)];
        if (row[0] != effect_none) continue;
        int64_t stored_amount = amount, stored_turns = turns;
        if (const EffectRule* rule = RuleOf(kind)) {
            stored_amount = kind == effect_vision ? k_vision_amount : amount + SkillBonus(rule->amount_bonus);
            stored_turns = turns + SkillBonus(rule->turns_bonus);
        }
        row[0] = Wrap32(kind);
        row[1] = Wrap32(stored_amount);
        row[2] = Wrap32(stored_turns);
        return;
    }
}

void TickActiveEffects() {
    // The bonus cells are zeroed before the rows run, so only effects still in the table set them
    // on this tick; once a potion's row is freed, its bonus is gone.
    for (int r = 37; r <= 39; ++r) g_active_effects[static_cast<size_t>(r)].fill(0);
    for (int i = 0; i < k_effect_rows; ++i) {
        auto& row = g_active_effects[static_cast<size_t>(i)];
        const EffectRule* rule = RuleOf(row[0]);
        if (rule == nullptr) continue;  // free, or a kind no rule knows: left as it is
        const int32_t amount = row[1], turns = row[2];
        ApplyEffect(*rule, amount);
        const std::string label = Ukrainian() ? rule->label_ua : rule->label_en;
        ShowEffectText(rule->kind == effect_vision
                           ? label + std::to_string(turns) + ")"
                           : label + std::to_string(amount) + " (" + std::to_string(turns) + ")");
        // The label shows the count before it drops, and a row that showed 1 or less is cleared.
        // Example: turns 3 shows (3), then (2), then (1) over three ticks, and the row is then
        // freed.
        const int64_t left = static_cast<int64_t>(turns) - 1;
        if (left < 1)
            row.fill(0);
        else
            row[2] = static_cast<int32_t>(left);
    }
}
