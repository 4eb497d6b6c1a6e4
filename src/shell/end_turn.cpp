// The end of a turn (Space): rest, food, the turn counter, a level-up, the creatures, immunity and the
// timed effects, told through the log and floats over the hero.
#include <string>

#include "inventory/panel.h"
#include "platform/platform.h"
#include "rules/creatures.h"
#include "rules/effects.h"
#include "rules/hero_stats.h"
#include "screens/skill_tree.h"
#include "screens/text.h"
#include "shell/main_loop.h"
#include "shell/world.h"

namespace {

constexpr int k_rest_luck_frames = 32, k_regen_frames = 32, k_immunity_frames = 16;
constexpr int32_t k_healing_station = 28;
constexpr int64_t k_healing_station_bonus = 5;
constexpr int64_t k_lucky_rest_actions = 4;  // the learned rest skill sets rest_luck_actions to this
constexpr double k_weight_per_food = 20.0;
constexpr int64_t k_float_colour = 0;        // floats draw in their own markup colours

int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }


// The type of the object on the cell above the hero; above the top row lies water with nothing on it.
int32_t TypeAboveHero() {
    const GameObject& hero = g_objects[k_hero];
    return ObjectTypeAt(hero.x, static_cast<int64_t>(hero.y) - 1);
}

void Rest() {
    GameObject& hero = g_objects[k_hero];
    const int64_t rest_luck_actions = g_world_vars[wv_rest_luck_actions];
    if (rest_luck_actions == k_lucky_rest_actions && rnd_max(255) <= g_hero_luck) {
        AddActiveEffect(effect_action, rest_luck_actions, 1);
        AddHeroFloat(Ukrainian() ? "{1Удача {2+4{1 дії" : "{1Luck {2+4{1 actions", k_float_colour);
        PlayFloatFrames(k_rest_luck_frames);
    }
    if (hero.life < hero.max_life) {
        int64_t amount = rnd_max(255) < g_hero_luck ? 2 : 1;
        if (TypeAboveHero() == k_healing_station) amount += k_healing_station_bonus;
        const std::string n = std::to_string(amount);
        AddHeroFloat(Ukrainian() ? "{2+" + n + " {1здоров'я" : "{2+" + n + " {1health", k_float_colour);
        PlayFloatFrames(k_regen_frames);
        hero.life = Wrap32(static_cast<int64_t>(hero.life) + g_world_vars[wv_regen_per_turn] + amount);
        if (hero.life > hero.max_life) hero.life = hero.max_life;
    } else {
        // Life left above the maximum by immunity settles back on a day of rest.
        hero.life = hero.max_life;
    }
}

void UseFood() {
    GameObject& hero = g_objects[k_hero];
    int64_t use = static_cast<int64_t>(math_round(g_hero_carried_weight / k_weight_per_food, round_down)) +
                  g_base_food_use - g_world_vars[wv_hunger_relief];
    if (use < 1) use = 1;
    hero.actions = Wrap32(static_cast<int64_t>(hero.actions) - use);
    if (hero.actions < 0) {
        // One life for every started stretch of hunger below zero.
        const double lost = math_round(static_cast<double>(hero.actions) / g_starve_divisor, round_down);
        hero.life = Wrap32(static_cast<int64_t>(hero.life) + static_cast<int64_t>(lost));
    }
}

void LevelUp() {
    GameObject& hero = g_objects[k_hero];
    if (hero.max_defence < hero.next_level_exp) return;
    hero.max_defence = Wrap32(static_cast<int64_t>(hero.max_defence) - hero.next_level_exp);
    hero.next_level_exp = Wrap32(static_cast<int64_t>(hero.next_level_exp) + g_level_exp_step);
    hero.min_defence = Wrap32(static_cast<int64_t>(hero.min_defence) + 1);
    RunSkillTreeScreen();
}

void Immunity() {
    GameObject& hero = g_objects[k_hero];
    const int64_t regen = g_world_vars[wv_regen_per_turn];
    if (hero.life >= hero.max_life || regen == 0 || hero.actions <= 0) return;
    hero.life = Wrap32(static_cast<int64_t>(hero.life) + regen);
    const std::string n = std::to_string(regen);
    AddHeroFloat(Ukrainian() ? "{3імунітет {2+" + n + "{3 здоров'я" : "{3immunity {2+" + n + "{3 health",
                 k_float_colour);
    PlayFloatFrames(k_immunity_frames);
}

void AdvanceTurn() {
    if (g_hero_actions_spent < 0) g_hero_actions_spent = 0;
    if (g_hero_actions_spent == 0 && g_objects[k_hero].actions > 0) Rest();
    g_turn = Wrap32(static_cast<int64_t>(g_turn) + 1);
    UseFood();
    const std::string ended = std::to_string(static_cast<int64_t>(g_turn) - 1);
    AddLogLine(Ukrainian() ? "{6-= Завершуємо хід: " + ended + " =-" : "{6-= End turn: " + ended + " =-");
    g_hero_actions_spent = 0;
    LevelUp();
    g_turn_phase = 1;
    RunCreatureTurns();
    Immunity();
    g_turn_phase = 0;
    g_hero_actions_spent = 0;
    TickActiveEffects();
    RecomputeHeroStats(k_hero);
}

}  // namespace

void EndTurn() {
    if (g_objects[k_hero].life <= 0)
        AddLogLine(Ukrainian() ? "{5Персонаж не живий" : "{5Your hero is dead");
    else if (g_objects[k_held_record].index != 0)
        AddLogLine(Ukrainian() ? "{5Не можна завершати хід коли обраний предмет!"
                               : "{5You cannot end the turn when the item is selected!");
    else
        AdvanceTurn();
    ReleaseControlLock();
    const std::string turn = std::to_string(g_turn);
    AddLogLine(Ukrainian() ? "{1Ваш хід -= {3" + turn + "{1 =-" : "{1Your turn -= {3" + turn + "{1 =-");
}
