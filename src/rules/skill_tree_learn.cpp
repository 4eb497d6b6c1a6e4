// Learning a skill node: what each node gives and says, and the abilities of hero levels 10-40.
#include <array>

#include "rules/skill_tree.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

// Each op says which fields of SkillChange that Apply reads. op_none is zero, so a default
// SkillChange does nothing. The slots a table row leaves unfilled in its four-slot SkillChanges
// are therefore skipped rather than applied.
enum ChangeOp : int { op_none = 0, op_add_stat, op_add_var, op_set_var, op_refill_life, op_refill_food,
                      op_set_rage_threshold };

// One change a node or an ability makes to the hero record, a world value or the fury threshold.
struct SkillChange {
    // Rows with fewer than four changes rely on this default. Their trailing slots stay op_none
    // and Apply passes over them.
    ChangeOp op = op_none;
    // This is a pointer to member that picks which 32-bit field of the hero record op_add_stat
    // changes, for example &GameObject::max_life. For every other op it stays nullptr and is not
    // read.
    int32_t GameObject::*stat = nullptr;  // op_add_stat
    // This is a plain index into g_world_vars. The WorldVar helpers convert their argument to it.
    int world_var = 0;                    // op_add_var, op_set_var
    // For add ops this is the signed delta, so -1 on wv_hunger_relief counts against it. For
    // op_set_var it is the value stored. For op_set_rage_threshold it is narrowed to int8_t. The
    // refill ops ignore it.
    int64_t amount = 0;
};
// These are constexpr builders, so every table below is fixed at compile time. The overloads
// choose between a hero field and a world value by the argument's type.
constexpr SkillChange AddTo(int32_t GameObject::*stat, int64_t n) { return {op_add_stat, stat, 0, n}; }
// The int slot is filled with the WorldVar through its conversion to int. The stat pointer is left
// null because Apply only reads it for op_add_stat.
constexpr SkillChange AddTo(WorldVar v, int64_t n) { return {op_add_var, nullptr, v, n}; }
// Unlike AddTo, this replaces the world value. Relearning cannot stack it, and a later node
// overwrites an earlier one: vision 4 stores 3 and vision 8 stores 2 in wv_search_cost.
constexpr SkillChange SetTo(WorldVar v, int64_t n) { return {op_set_var, nullptr, v, n}; }
// This is the only op that writes g_rage_threshold, a global outside both the hero record and
// g_world_vars.
constexpr SkillChange SetRageThreshold(int64_t n) { return {op_set_rage_threshold, nullptr, 0, n}; }
// life := max_life and food := max_food, after any raise of the maximum in the same row.
constexpr SkillChange k_refill_life{op_refill_life};
constexpr SkillChange k_refill_food{op_refill_food};

using SkillChanges = std::array<SkillChange, 4>;  // applied in order
using SkillLines = std::array<const char*, 3>;    // top to bottom; nullptr where there are fewer

// branch and level duplicate the row's position. LearnSkillNode finds a row by its index alone, so
// these fields only serve the compile-time order check below.
struct NodeLearning {
    int64_t branch, level;
    // These are applied in array order by Apply when the node is learned.
    SkillChanges changes;
    // Exactly one of these two sets of lines is posted, chosen by g_lang through LinesOf.
    SkillLines english, ukrainian;
};

// Ten rows a branch, levels 1-10, branches in row order. A few texts promise other amounts than the
// node gives (strength 10 is described as 6 and adds 5; wisdom 5 says 20 % and stores 50): the changes
// here are what the game does.
constexpr NodeLearning k_learning[] = {
    // life
    {branch_life, 1, {AddTo(&GameObject::max_life, 20), k_refill_life, AddTo(wv_hunger_relief, -1)},
     {"{1> Your maximum health has increased by {220{1 points,",
      "{1> Health has been restored to maximum,",
      "{1> but hunger increases by 1 point.."},
     {"{1> Ваше максимальне життя збільшилось на {220{1 пунктів,",
      "{1> Здоров'я відновлено до максимуму,",
      "{1> але і голод зростає на 1 пункт."}},
    {branch_life, 2, {AddTo(wv_heal_bonus, 1), k_refill_life},
     {"{1> All healing effects now heal for {21{1 point more.",
      "{1> Health has been restored to maximum,"},
     {"{1> Усі ефекти лікування тепер лікують на {21{1 пункти більше.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 3, {AddTo(wv_heal_turns, 2), k_refill_life},
     {"{1> Your favorite healing potions now last for {22{1 more turns.",
      "{1> Health has been restored to maximum,"},
     {"{1> Ваші любі зілля лікування працюють на {22{1 ходи довше.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 4, {AddTo(wv_regen_per_turn, 1), k_refill_life},
     {"{1> Now, when you're not hungry, each turn restores {21{1 point of health.",
      "{1> Health has been restored to maximum,"},
     {"{1> Тепер коли ви не голодні, кожен хід відновлюється життя на {21{1 пункт.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 5, {AddTo(&GameObject::max_life, 30), k_refill_life, AddTo(wv_hunger_relief, -1)},
     {"{1> Your maximum health has increased by {230{1 points,",
      "{1> Health has been restored to maximum,",
      "{1> but hunger increases by 1 point.."},
     {"{1> Ваше максимальне життя збільшилось на {230{1 пунктів,",
      "{1> Здоров'я відновлено до максимуму,",
      "{1> але і голод зростає на 1 пункт."}},
    {branch_life, 6, {AddTo(wv_heal_bonus, 1), k_refill_life},
     {"{1> All healing effects now heal for {21{1 point more.",
      "{1> Health has been restored to maximum,"},
     {"{1> Усі ефекти лікування тепер лікують на {21{1 пункти більше.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 7, {AddTo(wv_heal_turns, 2), k_refill_life},
     {"{1> Your favorite healing potions now last for {24{1 more turns.",
      "{1> Health has been restored to maximum,"},
     {"{1> Ваші любі зілля лікування працюють на {24{1 ходи довше.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 8, {AddTo(wv_regen_per_turn, 1), k_refill_life},
     {"{1> Now, when you're not hungry, each turn restores {22{1 points of health.",
      "{1> Health has been restored to maximum,"},
     {"{1> Тепер коли ви не голодні, кожен хід відновлюється життя на {22{1 пункт.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 9, {AddTo(wv_heal_bonus, 1), AddTo(wv_heal_turns, 2), k_refill_life},
     {"{1> All healing effects now heal for {23{1 points more.",
      "{1> Your favorite healing potions now last for {26{1 more turns.",
      "{1> Health has been restored to maximum,"},
     {"{1> Усі ефекти лікування тепер лікують на {23{1 пунктів більше.",
      "{1> Ваші любі зілля лікування працюють на {26{1 ходів довше.",
      "{1> Здоров'я відновлено до максимуму."}},
    {branch_life, 10, {AddTo(&GameObject::max_life, 40), k_refill_life, AddTo(wv_hunger_relief, -1)},
     {"{1> Your maximum health has increased by {240{1 points,",
      "{1> Health has been restored to maximum,",
      "{1> but hunger increases by 1 point.."},
     {"{1> Ваше максимальне життя збільшилось на {240{1 пунктів,",
      "{1> Здоров'я відновлено до максимуму,",
      "{1> але і голод зростає на 1 пункт."}},
    // food
    {branch_food, 1, {AddTo(&GameObject::max_food, 20), k_refill_food},
     {"{1> Your stomach has been increased by {220{1 points.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Ваш шлунок збільшений на {220{1 пунктів.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 2, {AddTo(wv_food_bonus, 1), k_refill_food},
     {"{1> Any food is now {21{1 point more effective for you.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Будь-яка їжа для Вас стала більш ефективною на {21{1 пункт.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 3, {AddTo(wv_food_turns, 1), k_refill_food},
     {"{1> Any food is now {21{1 point more beneficial per turn for you.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Будь-яка їжа для Вас стала більш корисна на {21{1 пункт за хід.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 4, {AddTo(wv_hunger_relief, 1), k_refill_food},
     {"{1> Diet discipline reduces your hunger by {21{1 point per turn.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Дисципліна харчування знижує ваш голод на {21{1 пункт за хід.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 5, {AddTo(&GameObject::max_food, 30), k_refill_food},
     {"{1> Your stomach has been increased by {230{1 points.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Ваш шлунок збільшений на {230{1 пунктів.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 6, {AddTo(wv_food_turns, 2), AddTo(wv_food_bonus, 2), k_refill_food},
     {"{1> Any food now has its effects extended by an additional {22{1 points per turn for you.",
      "{1> Any food is now {22{1 points more effective for you.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Будь-яка їжа для Вас стала більш діяти ще на {22{1 пункти за хід.",
      "{1> Будь-яка їжа для Вас стала більш ефективною ще на {22{1 пункти.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 7, {AddTo(wv_metabolism, 1), k_refill_food},
     {"{1> Metabolism - now excess food heals for {21{1 health point.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Метаболізм - тепер зайве харчування лікує на {21{1 пункт життя.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 8, {AddTo(wv_hunger_relief, 1), k_refill_food},
     {"{1> Diet discipline reduces your hunger by {21{1 point per turn.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Дисципліна харчування знижує ваш голод на {21{1 пункт за хід.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 9, {AddTo(&GameObject::max_food, 50), k_refill_food},
     {"{1> Your stomach has been increased by {250{1 points.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Ваш шлунок збільшений на {250{1 пунктів.",
      "{1> Голод вгамовано до максимуму."}},
    {branch_food, 10, {AddTo(wv_hunger_relief, 1), k_refill_food},
     {"{1> Diet discipline reduces your hunger by {21{1 point per turn.",
      "{1> Hunger has been satisfied to the maximum."},
     {"{1> Дисципліна харчування знижує ваш голод на {21{1 пункт за хід.",
      "{1> Голод вгамовано до максимуму."}},
    // strength
    {branch_strength, 1, {AddTo(&GameObject::strength, 1), AddTo(wv_hunger_relief, -1)},
     {"{1> Your strength has increased by {21{1 point.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша сила збільшена на {21{1 пункт.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_strength, 2, {SetRageThreshold(10)},
     {"{1> Your threshold of fury has decreased from {215{1 to {210{1 points of damage received."},
     {"{1> Ваш поріг люті знизився з {215{1 на {210{1 отриманих шкод."}},
    {branch_strength, 3, {AddTo(&GameObject::strength, 2), AddTo(wv_hunger_relief, -1)},
     {"{1> Your strength has increased by {22{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша сила збільшена на {22{1 пункти.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_strength, 4, {SetTo(wv_strength_potion_bonus, 1)},
     {"{1> Any strength potion now has an effect that's {21{1 point stronger."},
     {"{1> Будь-яке зілля сили тепер робить ефект на {21{1 пункт більше."}},
    {branch_strength, 5, {AddTo(&GameObject::strength, 3), AddTo(wv_hunger_relief, -1)},
     {"{1> Your strength has increased by {23{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша сила збільшена на {23{1 пункти.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_strength, 6, {SetTo(wv_rage_turns, 1)},
     {"{1> When activating fury, the parameter enhancement lasts for {22{1 turns."},
     {"{1> При активації люті, підвищення параметрів діє {22{1 ходи."}},
    {branch_strength, 7, {AddTo(&GameObject::strength, 4), AddTo(wv_hunger_relief, -1)},
     {"{1> Your strength has increased by {24{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша сила збільшена на {24{1 пункти.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_strength, 8, {SetTo(wv_strength_potion_turns, 1)},
     {"{1> Any strength potion now lasts for an additional turn"},
     {"{1> Будь-яке зілля сили тепер працює довше на {21{1 хід."}},
    {branch_strength, 9, {SetTo(wv_crit_boost, 1)},
     {"{1> Your critical hits now inflict {225%{1 more pain."},
     {"{1> Ваші критичні шкоди тепер болючіші на {225%{1."}},
    {branch_strength, 10, {AddTo(&GameObject::strength, 5), AddTo(wv_hunger_relief, -1)},
     {"{1> Your strength has increased by {25{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша сила збільшена на {25{1 пунктів.",
      "{1> Голод збільшився на {21{1 пункт."}},
    // agility
    {branch_agility, 1, {AddTo(&GameObject::agility, 1), AddTo(wv_hunger_relief, -1)},
     {"{1> Your agility has increased by {21{1 point.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша спритність збільшена на {21{1 пункт.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_agility, 2, {AddTo(wv_agility_potion_bonus, 1)},
     {"{1> Any agility potion now has a higher quality by {21{1 point."},
     {"{1> Будь-яке зілля спритності тепер якісніше на {21{1 пункт."}},
    {branch_agility, 3, {AddTo(&GameObject::agility, 2), AddTo(wv_hunger_relief, -1)},
     {"{1> Your agility has increased by {22{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша спритність збільшена на {22{1 пункти.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_agility, 4, {AddTo(wv_agility_potion_turns, 1)},
     {"{1> Any agility potion now lasts for an additional turn"},
     {"{1> Будь-яке зілля спритності тепер діє довше на {21{1 хід."}},
    {branch_agility, 5, {AddTo(&GameObject::agility, 3), AddTo(wv_hunger_relief, -1)},
     {"{1> Your agility has increased by {23{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша спритність збільшена на {23{1 пункти.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_agility, 6, {AddTo(wv_agility_potion_action, 1)},
     {"{1> The effect of any agility potion now extends for an additional turn."},
     {"{1> Дія будь-якого зілля спритності додає {21{1 хід дії."}},
    {branch_agility, 7, {AddTo(&GameObject::agility, 4), AddTo(wv_hunger_relief, -1)},
     {"{1> Your agility has increased by {24{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша спритність збільшена на {24{1 пункти.",
      "{1> Голод збільшився на {21{1 пункт."}},
    {branch_agility, 8, {AddTo(wv_agility_potion_bonus, 2)},
     {"{1> Any agility potion now enhances agility by an additional {22{1 points."},
     {"{1> Будь-яке зілля спритності тепер якісніше на {22{1 пункти."}},
    {branch_agility, 9, {AddTo(wv_agility_potion_turns, 2)},
     {"{1> Any agility potion now lasts for an extra {22{1 turns."},
     {"{1> Будь-яке зілля спритності тепер діє довше на {22{1 ходи."}},
    {branch_agility, 10, {AddTo(&GameObject::agility, 5), AddTo(wv_hunger_relief, -1)},
     {"{1> Your agility has increased by {25{1 points.",
      "{1> Hunger has increased by {21{1 point."},
     {"{1> Ваша спритність збільшена на {25{1 пунктів.",
      "{1> Голод збільшився на {21{1 пункт."}},
    // wisdom
    {branch_wisdom, 1, {AddTo(wv_exp_bonus, 1)},
     {"{1> Now you'll gain {21{1 extra experience point."},
     {"{1> Тепер Ви отримуватимете більше досвіду на {21{1 пункт."}},
    {branch_wisdom, 2, {SetTo(wv_show_condition, 1)},
     {"{1> Now you'll quickly assess the condition of your weapons and armor."},
     {"{1> Тепер Ви швидко оцінюєте стан вашої зброї і броні."}},
    {branch_wisdom, 3, {SetTo(wv_sharpen_level, 1)},
     {"{1> The weapons and tools you make are now {220%{1 sharper"},
     {"{1> Зроблена Вами зброя та інструменти, стали гостріші на {220%"}},
    {branch_wisdom, 4, {SetTo(wv_clothing_level, 1)},
     {"{1> The armor you make now provides {220%{1 more protection."},
     {"{1> Зроблена Вами броня, тепер захищатиме на {220%{1 більше."}},
    {branch_wisdom, 5, {SetTo(wv_science_bonus, 50)},
     {"{1> The armor and tools you make will now have {220%{1 more durability."},
     {"{1> Зроблені Вами броня та інструмент матиме на {220%{1 більше міцності."}},
    {branch_wisdom, 6, {SetTo(wv_lightweight_bonus, 20)},
     {"{1> Any armor or weapon you make becomes {220%{1 lighter."},
     {"{1> Будь-яка зроблена Вами броня та зброя, стає легша на {220%"}},
    {branch_wisdom, 7, {AddTo(wv_exp_bonus, 1)},
     {"{1> Now you'll gain {21{1 extra experience point."},
     {"{1> Тепер Ви отримуватимете більше досвіду на {21{1 пункт."}},
    {branch_wisdom, 8, {SetTo(wv_sharpen_level, 2)},
     {"{1> The weapons and tools you make are now {220%{1 sharper"},
     {"{1> Зроблена Вами зброя та інструменти, стали гостріші ще на {220%"}},
    {branch_wisdom, 9, {SetTo(wv_clothing_level, 2)},
     {"{1> The armor you make now provides {220%{1 more protection."},
     {"{1> Зроблена Вами броня, тепер захищатиме ще на {220%{1 більше."}},
    {branch_wisdom, 10, {AddTo(wv_exp_bonus, 1)},
     {"{1> Now you'll gain {21{1 extra experience point."},
     {"{1> Тепер Ви отримуватимете більше досвіду на {21{1 пункт."}},
    // luck
    {branch_luck, 1, {AddTo(&GameObject::luck, 5)},
     {"{1> Your luck is increased by {25{1 points."},
     {"{1> Ваша удача збільшена на {25{1 пунктів."}},
    {branch_luck, 2, {SetTo(wv_rest_luck_actions, 4)},
     {"{1> Sometimes, after a successful rest, you may gain an additional {24{1 actions."},
     {"{1> Інколи за вдалий відпочинок ви зможете отримати додаткові {24{1 дії."}},
    {branch_luck, 3, {SetTo(wv_luck_crit, 1)},
     {"{1> There is a chance that critical hits will",
      "{1> become even more critical, dealing {22.5{1 times more damage."},
     {"{1> Є шанс що критичні шкоди стануть ще критичніші на {22.5{1 рази більші."}},
    {branch_luck, 4, {AddTo(&GameObject::luck, 10)},
     {"{1> Your luck is increased by {210{1 points."},
     {"{1> Ваша удача збільшена на {210{1 пунктів."}},
    {branch_luck, 5, {SetTo(wv_luck_potion_bonus, 5)},
     {"{1> Any effects of luck potions become amplified by {25{1 points."},
     {"{1> Будь-які ефекти зілля удачі, стають більші на {25{1 пунктів."}},
    {branch_luck, 6, {SetTo(wv_luck_potion_turns, 3)},
     {"{1> Any effects of luck potions last {23{1 turns longer."},
     {"{1> Будь-які ефекти зілля удачі, працюють довше на {23{1 пункти."}},
    {branch_luck, 7, {SetTo(wv_free_rearrange, 1)},
     {"{1> There's a chance that item rearrangement won't consume an action."},
     {"{1> Є шанс що перекладання предметів, не витратить дію."}},
    {branch_luck, 8, {AddTo(&GameObject::luck, 15)},
     {"{1> Your luck is increased by {215{1 points."},
     {"{1> Ваша удача збільшена на {215{1 пунктів."}},
    {branch_luck, 9, {SetTo(wv_luck_crit, 2)},
     {"{1> There is a chance that critical hits will",
      "{1> become even more critical, dealing {23{1 times more damage."},
     {"{1> Є шанс що критичні шкоди стануть ще критичніші на {23{1 рази більші."}},
    {branch_luck, 10, {AddTo(&GameObject::luck, 20)},
     {"{1> Your luck is increased by {220{1 points."},
     {"{1> Ваша удача збільшена на {220{1 пунктів."}},
    // vision
    {branch_vision, 1, {SetTo(wv_torch_turns, 5)},
     {"{1> All effects of torches now last for {25{1 extra turns."},
     {"{1> Всі ефекти смолоскипів працюють на {25{1 ходів більше."}},
    {branch_vision, 2, {SetTo(wv_show_details, 1)},
     {"{1> Now you see more information about activated effects,",
      "{1> as well as the condition of enemies or trees."},
     {"{1> Тепер ви бачите більш інформації задіяних ефектів, а також стан ворога чи дерев."}},
    {branch_vision, 3, {AddTo(&GameObject::vision, 1)},
     {"{1> You can see much farther now."},
     {"{1> Ви стали бачити набагато далі."}},
    {branch_vision, 4, {SetTo(wv_search_cost, 3)},
     {"{1> The search action is reduced by {21{1 action point and will consist of {23{1 actions."},
     {"{1> Дія обшуку зменшується на {21{1 пункт дію і складатиме {23{1 дії."}},
    {branch_vision, 5, {SetTo(wv_see_fogged_creatures, 1)},
     {"{1> Now you can see monsters in the areas you have explored."},
     {"{1> Тепер ви бачите монстрів у відкритих вами місцях."}},
    {branch_vision, 6, {AddTo(&GameObject::vision, 1)},
     {"{1> You can see much farther now."},
     {"{1> Ви стали бачити набагато далі."}},
    {branch_vision, 7, {SetTo(wv_show_move_costs, 1)},
     {"{1> Now you can see the action costs when moving through the location."},
     {"{1> Ви стали бачити витрати дії при переміщенні по локації."}},
    {branch_vision, 8, {SetTo(wv_search_cost, 2)},
     {"{1> The search action is reduced by {21{1 action point and will consist of {22{1 actions.",
      "{1> Additionally, there is a chance to find ingredients."},
     {"{1> Дія обшуку зменшується на 1 пункт дію і складатиме {22{1 дії.",
      "{1> Додатково є шанс знайти інгрідієнти."}},
    {branch_vision, 9, {SetTo(wv_torch_turns, 10)},
     {"{1> All effects of torches now last for {25{1 extra turns."},
     {"{1> Всі ефекти смолоскипів працюють на {25{1 ходів більше."}},
    {branch_vision, 10, {AddTo(&GameObject::vision, 1)},
     {"{1> You can see much farther now."},
     {"{1> Ви стали бачити набагато далі."}},
};

// This walks k_learning with a running index i and demands that row i hold branch i /
// k_skill_levels + 1 and level i % k_skill_levels + 1. With ten levels, i = 22 must be branch 3,
// level 3. It also demands that the first branch constant be 1.
constexpr bool RowsInGridOrder() {
    int64_t i = 0;
    for (const NodeLearning& n : k_learning) {
        // The first row out of place stops the walk. A missing, extra or swapped row in the middle
        // always fails here.
        if (n.branch != i / k_skill_levels + 1 || n.level != i % k_skill_levels + 1) return false;
        ++i;
    }
    // This catches a table that is in order but too short or too long. Such a table would make the
    // index arithmetic in LearnSkillNode read a wrong row or run past the end.
    return i == k_skill_branches * k_skill_levels;
}
// Because the check runs at compile time, an edit to k_learning that breaks the grid order fails
// the build rather than teaching the wrong node.
static_assert(RowsInGridOrder(), "one learning row per node, in grid order");

// A milestone pairs a hero level with the lines and changes posted when a node is learned at that
// level. Its changes may be empty, in which case all four slots are op_none.
struct Milestone {
    // This is compared for equality with the hero's min_defence field in LearnSkillNode.
    int32_t hero_level;
    SkillMilestone milestone;
    // These run through the same Apply as node changes. Fortify relies on their order: each
    // maximum is raised before its refill.
    SkillChanges changes;
    SkillLines english, ukrainian;
};

// The ability that comes with the node learned at a hero level. The Magic Pocket and the water map need
// nothing here: the inventory and the world map test the hero's level themselves.
constexpr Milestone k_milestones[] = {
    {10, milestone_magic_pocket, {},
     {"{4You have reached level {210{4 and gained a new ability: '{8Magic Pocket{4',",
      "{4An additional slot will appear to the right of your inventory,",
      "{4the pocket's depth has {232{4 slots, with the {233rd{4 removing an item."},
     {"{4Ви досягли {210{4 рівня та отримали нове вміння '{8Магічна кишеня{4',",
      "{4додаткова комірка з'явиться справа від інвентарю,",
      "{4глибина кишені має {232{4 місця, {233{4-тя видаляє предмет."}},
    {20, milestone_fortify,
     {AddTo(&GameObject::max_life, 20), k_refill_life, AddTo(&GameObject::max_food, 50), k_refill_food},
     {"{4You've reached level {220{4 and gained the new ability '{8Fortify{4',",
      "{4Maximum health increased by {2+ 20,",
      "{4Maximum stomach capacity {2+ 50"},
     {"{4Ви досягли {220{4 рівня та отримали нове вміння '{8Кріпиш{4',",
      "{4максимальний рівень життя {2+ 20,",
      "{4максимальна місткість шлунку {2+ 50"}},
    {30, milestone_cartographer, {},
     {"{4You reached level {230{4 and gained the new ability '{8Cartographer{4',",
      "{4From the found sketches of predecessors, a map of water was compiled,",
      "{4On the map, all the places with water were revealed."},
     {"{4Ви досягли {230{4 рівня та отримали нове вміння '{8Картограф{4',",
      "{4із знайдених креслень попередників була складена мапа води,",
      "{4на мапі відкрилися всі місця де є вода."}},
    {40, milestone_gladiator, {AddTo(&GameObject::max_life, 30), k_refill_life},
     {"{4You've reached level {240{4 and acquired the new ability '{8Gladiator{4',",
      "{4Your maximum health has increased by {2+ 30, {4points."},
     {"{4Ви досягли {240{4 рівня та отримали нове вміння '{8Гладіатор{4',",
      "{4максимальний рівень життя {2+ 30,"}},
};

// LearnSkillNode posts this when a node is not learnable, whether its previous level is unlearned
// or the node is already learned. There is one text per supported language.
constexpr const char* k_refusal_en = "{5You cannot enhance this skill until you improve the previous level.";
constexpr const char* k_refusal_uk = "{5Ви не можете поліпшити це вміння доки не покращіте попередній рівень";

// The hero's cells are 32-bit and the world values 64-bit: sums wrap instead of trapping on a freak save.
int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
// The two operands are added as uint64_t, which wraps modulo 2^64 with defined behaviour.
// INT64_MAX plus 1 comes back as INT64_MIN rather than being signed overflow. Wrap32 above
// likewise keeps only the low 32 bits.
int64_t Wrap64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// English or Ukrainian by g_lang; any other language has no lines.
const SkillLines* LinesOf(const SkillLines& english, const SkillLines& ukrainian) {
    // Any g_lang other than these two returns nullptr. Callers must accept that, and PostLines
    // does, so such a language gets the changes but no text.
    if (g_lang == lang_english) return &english;
    if (g_lang == lang_ukrainian) return &ukrainian;
    return nullptr;
}

// The newest log line shows on top: post from the bottom up.
void PostLines(const SkillLines* lines) {
    // A null set from LinesOf posts nothing. The unused nullptr slots of a shorter text are
    // skipped one by one.
    if (lines == nullptr) return;
    // Lines are walked last to first, so {A, B, C} is posted as C, B, A. That leaves A, the first
    // line of the text, as the newest entry on top.
    for (auto line = lines->rbegin(); line != lines->rend(); ++line)
        if (*line != nullptr) AddLogLine(*line);
}

// Changes are applied to the hero record g_objects[k_hero] and to the globals, strictly in array
// order. That order is what lets a refill see a maximum raised earlier in the same row.
void Apply(const SkillChanges& changes) {
    GameObject& hero = g_objects[k_hero];
    for (const SkillChange& c : changes) {
        switch (c.op) {
            case op_none: break;
            // The 32-bit field is widened to int64_t before adding the 64-bit amount so the sum
            // itself cannot overflow. Wrap32 then narrows it. For example, max_life 100 plus 20
            // gives 120.
            case op_add_stat: hero.*c.stat = Wrap32(static_cast<int64_t>(hero.*c.stat) + c.amount); break;
            // The world value is read, added to with wrapping, and written back. Nodes such as
            // wv_exp_bonus at wisdom 1, 7 and 10 therefore accumulate to 3.
            case op_add_var: g_world_vars[c.world_var] = Wrap64(g_world_vars[c.world_var], c.amount); break;
            case op_set_var: g_world_vars[c.world_var] = c.amount; break;
            // This copies the current maximum, so it must come after any max_life raise in the
            // same list to hand out the new value.
            case op_refill_life: hero.life = hero.max_life; break;
            case op_refill_food: hero.actions = hero.max_food; break;  // the hero's food lives in actions
            // The cast keeps only the low 8 bits of amount. The table's only value, 10, fits
            // unchanged.
            case op_set_rage_threshold: g_rage_threshold = static_cast<int8_t>(c.amount); break;
        }
    }
}

}  // namespace

// row is a branch from 1 to k_skill_branches. column counts levels from the right: level =
// k_skill_levels + 1 - column, so with ten levels column 10 is level 1 and column 1 is level 10.
// Out-of-range coordinates return silently with no message and no change.
void LearnSkillNode(int64_t row, int64_t column) {
    if (row < 1 || row > k_skill_branches || column < 0 || column > k_skill_levels) return;
    // Column 11 is always empty, so a level-1 node needs nothing learned before it.
    if (g_skill_grid[row][column] == 0 || g_skill_grid[row][column + 1] != 0) {
        // Only English and Ukrainian get a refusal line. Any other language refuses silently.
        if (g_lang == lang_english) AddLogLine(k_refusal_en);
        if (g_lang == lang_ukrainian) AddLogLine(k_refusal_uk);
        return;
    }
    // Column 0 passes the check above only once column 1, the top level, has been cleared. It then
    // leaves without posting or changing anything.
    if (column == 0) return;  // a branch icon, its branch complete: nothing to learn

    const int64_t level = k_skill_levels + 1 - column;
    // Given ten levels, row 3 at column 8 gives level 3 and index 2 * 10 + 2 = 22, the third
    // strength row. This is safe only because the static_assert pins every row to its grid slot.
    const NodeLearning& node = k_learning[(row - 1) * k_skill_levels + level - 1];
    // The text is posted before the changes are made. The lines are fixed strings, so they read
    // the same either way.
    PostLines(LinesOf(node.english, node.ukrainian));
    Apply(node.changes);
    // Clearing the cell marks the node learned. A repeat call on it is refused, and the node one
    // column to the left becomes learnable.
    g_skill_grid[row][column] = 0;
    // This cell is set on every learned node. Nothing in this function reads it back.
    g_skill_grid[0][0] = 1;

    // This runs after every learned node, against the hero's current level. The level is not
    // changed in this function, so a milestone fires on each call made while the level equals its
    // hero_level. Levels with no entry post nothing.
    for (const Milestone& m : k_milestones) {
        if (g_objects[k_hero].min_defence != m.hero_level) continue;  // min_defence: the hero's level
        PostLines(LinesOf(m.english, m.ukrainian));
        Apply(m.changes);
    }
}
