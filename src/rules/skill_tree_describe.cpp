// Describing a skill node: its lines in both languages, as the log shows them on a right click.
#include <array>
#include <string>

#include "rules/skill_tree.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

// The lines of one node in one language, besides the separator and the hunger line.
struct DescriptionText {
    // Up to two lines. A row that gives one string leaves the second nullptr, and a row written {}
    // leaves both nullptr. DescribeSkillNode skips nullptr entries, so a node shows zero, one or
    // two of these lines.
    std::array<const char*, 2> above;  // between the header and the level line, top to bottom
    // The level line is level_start, then the node's level as a decimal number, then level_end.
    // level_start therefore ends where the number goes, and the ending supplies what follows it.
    const char* level_start;           // the level line: start, the node's level, end
    // One of the four shared endings declared below; it is chosen per row, apart from level_start.
    const char* level_end;
    // Left nullptr on almost every row, so DescribeSkillNode falls back to the branch header. Only
    // the Ukrainian text of two life rows sets it.
    const char* header = nullptr;      // the node's own header, where it differs from its branch's
};

// One row per node: its branch and level, whether a hunger line follows, and the text in each
// language. DescribeSkillNode finds a row by its position alone. branch also chooses the header,
// while level is read only by the compile-time order check.
struct NodeDescription {
    // branch is a SkillBranch value from 1 to 7. level runs from 1 to 10 within it, and level 1 is
    // the node furthest from the branch icon.
    int64_t branch, level;
    // Set on three life rows (levels 1, 5 and 10) and on five rows each of strength and agility.
    // No food, wisdom, luck or vision row has it.
    bool hunger;  // the node also costs food: the hunger line follows the level line
    // DescribeSkillNode reads exactly one of the two, chosen by g_lang.
    DescriptionText english, ukrainian;
};

// Posted first, so it sits below all of the node's other lines and divides this description from
// whatever the log showed before.
constexpr const char* k_separator =
    "{7<----------------------------------------------------------------------------------->";
// The hunger lines are posted right after the separator, so they show directly under the level
// line and above the separator.
constexpr const char* k_hunger_en = "{6But hunger increases by {11{6 point.";
constexpr const char* k_hunger_uk = "{6але і голод зростає на {11{6 пункт.";

// Pairs a branch with its header in both languages.
struct BranchHeader {
    // Matched against NodeDescription::branch. The lookup goes by value, so the order of the rows
    // below does not matter.
    int64_t branch;
    const char* english;
    const char* ukrainian;
};
// All seven branches have a row here.
constexpr BranchHeader k_branch_headers[] = {
    {branch_life, "{1INFO: {7IMPROVEMENT OF LIFE", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ ЖИТТЯ"},
    {branch_food, "{1INFO: {7IMPROVEMENT OF FOOD", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ ЇЖИ"},
    {branch_strength, "{1INFO: {7IMPROVEMENT OF STRENGTH", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ СИЛИ"},
    {branch_agility, "{1INFO: {7IMPROVEMENT OF AGILITY", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ СПРИТНОСТІ"},
    {branch_wisdom, "{1INFO: {7IMPROVEMENT OF WISDOM", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ МУДРОСТІ"},
    {branch_luck, "{1INFO: {7IMPROVEMENT OF LUCK", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ УДАЧІ"},
    {branch_vision, "{1INFO: {7IMPROVEMENT OF VISION", "{1Інфо: {7ПОЛІПШЕННЯ ГІЛКИ ЗОРУ"},
};
// Two life nodes carry the Ukrainian header with its first letter lost.
constexpr const char* k_life_header_uk_typo = "{1Інфо: {7ОЛІПШЕННЯ ГІЛКИ ЖИТТЯ";

// The four level-line endings, shared by many rows. In the strength and agility branches, rows
// with the hunger line use the comma form and the others the stop form. Every food, wisdom, luck
// and vision row uses the stop form in both languages, and every English life row uses the comma.
constexpr const char* k_level_end_comma_en = "{6] level,";
constexpr const char* k_level_end_stop_en = "{6] level.";
// The Ukrainian endings follow the English choice everywhere except on life rows without a hunger
// line, where the Ukrainian text takes the stop form.
constexpr const char* k_level_end_comma_uk = "{6] рівень,";
constexpr const char* k_level_end_stop_uk = "{6] рівень.";

// Every life node refills life and every food node the stomach, and their level lines say so.
constexpr const char* k_life_start_en = "{6Health instantly restores to maximum. [{1";
// Used on the life rows that have a hunger line (levels 1, 5 and 10), together with the Ukrainian
// comma ending.
constexpr const char* k_life_start_uk = "{6Здоров'я миттєво відновиться до максимуму. [{1";
// The same spelt "миттево", on the life nodes without a hunger line (their level line ends in a stop).
constexpr const char* k_life_start_uk_typo = "{6Здоров'я миттево відновиться до максимуму. [{1";
// The start of every food row's level line, paired with the stop ending in both languages.
constexpr const char* k_food_start_en = "{6Hunger is satisfied, restored to maximum. [{1";
constexpr const char* k_food_start_uk = "{6Голод вгамовується, відновиться до максимуму. [{1";

// Ten rows a branch, levels 1-10, branches in row order.
constexpr NodeDescription k_descriptions[] = {
    // life
    {branch_life, 1, true,
     {{"{6Maximum health will increase by {220{6 points."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Максимальне життя збільшиться на {220{6 пунктів,"},
      k_life_start_uk, k_level_end_comma_uk}},
    {branch_life, 2, false,
     {{"{6All health potions now heal for {21{6 more point,"},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Усі зілля здоров'я тепер лікують на {21{6 пункти більше,"},
      k_life_start_uk_typo, k_level_end_stop_uk}},
    {branch_life, 3, false,
     {{"{6All healing potions will now work for {22{6 turns longer."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Любе зілля лікування буде працювати {22{6 ходи довше."},
      k_life_start_uk_typo, k_level_end_stop_uk}},
    {branch_life, 4, false,
     {{"{6Immunity - restores {21{6 point of life every turn,",
       "{6provided you are not hungry."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Імунітет - кожен хід відновлюється життя на {21{6 пункт,",
       "{6при умові що Ви не голодний."},
      k_life_start_uk_typo, k_level_end_stop_uk, k_life_header_uk_typo}},
    {branch_life, 5, true,
     {{"{6Maximum health will increase by {230{6 points."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Максимальне життя збільшиться на {230{6 пунктів,"},
      k_life_start_uk, k_level_end_comma_uk}},
    {branch_life, 6, false,
     {{"{6All health potions now heal for {22{6 more point,"},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Усі зілля здоров'я тепер лікують на {21{6 пункти більше,"},
      k_life_start_uk_typo, k_level_end_stop_uk}},
    {branch_life, 7, false,
     {{"{6All healing potions will now work for {24{6 turns longer."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Любе зілля лікування буде працювати {24{6 ходи довше."},
      k_life_start_uk_typo, k_level_end_stop_uk}},
    {branch_life, 8, false,
     {{"{6Immunity - restores {22{6 point of life every turn,",
       "{6provided you are not hungry."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Імунітет - кожен хід відновлюється життя на {22{6 пункти,",
       "{6при умові що Ви не голодний."},
      k_life_start_uk_typo, k_level_end_stop_uk, k_life_header_uk_typo}},
    {branch_life, 9, false,
     {{"{6All health potions now heal for {23{6 more point,",
       "{6All healing potions will now work for {26{6 turns longer."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Усі зілля здоров'я тепер лікують на {23{6 пунктів більше.",
       "{6Любе зілля лікування буде працювати {26{6 ходів довше."},
      k_life_start_uk_typo, k_level_end_stop_uk}},
    {branch_life, 10, true,
     {{"{6Maximum health will increase by {240{6 points."},
      k_life_start_en, k_level_end_comma_en},
     {{"{6Максимальне життя збільшиться на {240{6 пунктів,"},
      k_life_start_uk, k_level_end_comma_uk}},
    // food
    {branch_food, 1, false,
     {{"{6Your stomach capacity will increase by {220{6 points."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Ваш шлунок буде збільшеним на {220{6 пунктів."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 2, false,
     {{"{6You are a 'Gourmet'; any food increases effectiveness by {21{6 point."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Ви 'Гурман' будь-яка їжа збільшує ефективність на {21{6 пункт."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 3, false,
     {{"{6Proper nutrition: food satisfies the stomach for {21{6 additional turn."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Правильне харчування, їжа довше насичує шлунок на {21{6 хід."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 4, false,
     {{"{6Dietary discipline: reduces hunger by {21{6 point per turn."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Дисципліна харчування, зменшує голод за хід на {21{6 пункт."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 5, false,
     {{"{6Your stomach capacity will increase by {230{6 points."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Ваш шлунок буде збільшеним на {230{6 пунктів."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 6, false,
     {{"{6You are a 'Gourmet': any food increases effectiveness by an additional {22{6 points.",
       "{6Dietary discipline: food now satisfies the stomach for an additional {22{6 turns."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Ви 'Гурман' будь-яка їжа збільшує ефективність ще на {22{6 пункти.",
       "{6Правильне харчування, їжа довше насичує шлунок ще на {22{6 хода."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 7, false,
     {{"{6Metabolism - converts excess food into {21{6 point of health."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Метаболізм - перетворює зайве харчування на {21{6 пункт життя."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 8, false,
     {{"{6Dietary discipline: reduces hunger by {21{6 point per turn."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Дисципліна харчування, зменшує голод за хід на {21{6 пункт."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 9, false,
     {{"{6Your stomach capacity will increase by {250{6 points."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Ваш шлунок буде збільшеним на {250{6 пунктів."},
      k_food_start_uk, k_level_end_stop_uk}},
    {branch_food, 10, false,
     {{"{6Dietary discipline: reduces hunger by {21{6 point per turn."},
      k_food_start_en, k_level_end_stop_en},
     {{"{6Дисципліна харчування, зменшує голод за хід на {21{6 пункт."},
      k_food_start_uk, k_level_end_stop_uk}},
    // strength
    {branch_strength, 1, true,
     {{},
      "{6Your strength parameter will increase by {21{6 point. [{1", k_level_end_comma_en},
     {{},
      "{6Ваш параметр сили збільшиться на {21{6 пункт. [{1", k_level_end_comma_uk}},
    {branch_strength, 2, false,
     {{},
      "{6The threshold of fury decreases from {215{6 to {210{6 received damage. [{1", k_level_end_stop_en},
     {{},
      "{6Поріг люті знижується з {215{6 на {210{6 отриманої шкоди. [{1", k_level_end_stop_uk}},
    {branch_strength, 3, true,
     {{},
      "{6Your strength parameter will increase by {22{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваш параметр сили збільшиться на {22{6 пункти. [{1", k_level_end_comma_uk}},
    {branch_strength, 4, false,
     {{},
      "{6Any strength potion has an effect increased by {21{6 point. [{1", k_level_end_stop_en},
     {{},
      "{6Будь-яке зілля сили робить ефект на {21{6 пункт більше. [{1", k_level_end_stop_uk}},
    {branch_strength, 5, true,
     {{},
      "{6Your strength parameter will increase by {23{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваш параметр сили збільшиться на {23{6 пункти. [{1", k_level_end_comma_uk}},
    {branch_strength, 6, false,
     {{},
      "{6When activated, the effect of increased parameters lasts for {22{6 turns. [{1", k_level_end_stop_en},
     {{},
      "{6При активації люті, ефект підвищених параметрів триває {22{6 хода. [{1", k_level_end_stop_uk}},
    {branch_strength, 7, true,
     {{},
      "{6Your strength parameter will increase by {24{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваш параметр сили збільшиться на {24{6 пункти. [{1", k_level_end_comma_uk}},
    {branch_strength, 8, false,
     {{},
      "{6Any strength potion now lasts {21{6 turn longer. [{1", k_level_end_stop_en},
     {{},
      "{6Будь-яке зілля сили тепер триває довше на {21{6 хід. [{1", k_level_end_stop_uk}},
    {branch_strength, 9, false,
     {{},
      "{6Critical hits will now inflict {225%{6 more pain. [{1", k_level_end_stop_en},
     {{},
      "{6Критичні шкоди будуть завдавати на {225%{6 більше болю. [{1", k_level_end_stop_uk}},
    {branch_strength, 10, true,
     {{},
      "{6Your strength parameter will increase by {26{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваш параметр сили збільшиться на {26{6 пункти. [{1", k_level_end_comma_uk}},
    // agility
    {branch_agility, 1, true,
     {{},
      "{6Your agility will increase by {21{6 point. [{1", k_level_end_comma_en},
     {{},
      "{6Ваша спритність збільшиться на {21{6 пункт. [{1", k_level_end_comma_uk}},
    {branch_agility, 2, false,
     {{},
      "{6Any agility potion will become stronger by {21{6 point. [{1", k_level_end_stop_en},
     {{},
      "{6Будь-яке зілля спритності стане міцніше на {21{6 пункт. [{1", k_level_end_stop_uk}},
    {branch_agility, 3, true,
     {{},
      "{6Your agility will increase by {22{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваша спритність збільшиться на {22{6 пункти. [{1", k_level_end_comma_uk}},
    {branch_agility, 4, false,
     {{},
      "{6Any agility potion lasts for {21{6 more turn. [{1", k_level_end_stop_en},
     {{},
      "{6Будь-яке зілля спритності працює довше на {21{6 хід. [{1", k_level_end_stop_uk}},
    {branch_agility, 5, true,
     {{},
      "{6Your agility will increase by {23{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваша спритність збільшиться на {23{6 пункти. [{1", k_level_end_comma_uk}},
    {branch_agility, 6, false,
     {{},
      "{6The effect of any agility potion will last for {21{6 additional turn. [{1", k_level_end_stop_en},
     {{},
      "{6Дія будь-якого зілля спритності, додасть {21{6 хід дії. [{1", k_level_end_stop_uk}},
    {branch_agility, 7, true,
     {{},
      "{6Your agility will increase by {24{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваша спритність збільшиться на {24{6 пункти. [{1", k_level_end_comma_uk}},
    {branch_agility, 8, false,
     {{},
      "{6Any agility potion will become stronger by {22{6 points. [{1", k_level_end_stop_en},
     {{},
      "{6Будь-яке зілля спритності стане міцніше на {22{6 пункти. [{1", k_level_end_stop_uk}},
    {branch_agility, 9, false,
     {{},
      "{6Any agility potion lasts for {22{6 more turns. [{1", k_level_end_stop_en},
     {{},
      "{6Будь-яке зілля спритності працює довше на {22{6 хіди. [{1", k_level_end_stop_uk}},
    {branch_agility, 10, true,
     {{},
      "{6Your agility will increase by {25{6 points. [{1", k_level_end_comma_en},
     {{},
      "{6Ваша спритність збільшиться на {25{6 пункти. [{1", k_level_end_comma_uk}},
    // wisdom
    {branch_wisdom, 1, false,
     {{},
      "{6You quickly learn and gain {21{6 additional experience point. [{1", k_level_end_stop_en},
     {{},
      "{6Ви швидко навчаєтесь і отримуєте більше досвіду на {21{6 пункт. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 2, false,
     {{},
      "{6You will be able to quickly assess the condition of your weapons or armor. [{1", k_level_end_stop_en},
     {{},
      "{6Ви зможете швидко оцінювати стан вашої зброї або броні. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 3, false,
     {{"{6You have learned to sharpen blades,"},
      "{6your crafted weapons and tools are now {220%.{6 sharper. [{1", k_level_end_stop_en},
     {{"{6Ви навчились гострити лезо, зроблена Вами зброя та інструменти,"},
      "{6гостріші на {220%.{6 [{1", k_level_end_stop_uk}},
    {branch_wisdom, 4, false,
     {{"{6You have learned to make quality clothing,"},
      "{6now any armor crafted will provide {220%{6 better protection. [{1", k_level_end_stop_en},
     {{"{6Ви навчились робити якісний одяг, тепер зроблена будь-яка броня,"},
      "{6захищатиме на {220%{6 краще. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 5, false,
     {{"{6Scientific approach: now any armor and weapons"},
      "{6crafted will be {250%{6 stronger. [{1", k_level_end_stop_en},
     {{"{6Науковий підхід, тепер зроблена будь-яка броня та зброя,"},
      "{6стане міцніша на {250%{6. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 6, false,
     {{"{6Kaizen Technology,"},
      "{6Now any armor or weapon crafted will be {220%{6 lighter. [{1", k_level_end_stop_en},
     {{"{6Технологія 'Кайдзен',"},
      "{6тепер зроблена будь-яка броня та зброя, стане легша на {220%{6. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 7, false,
     {{},
      "{6You quickly learn and gain {21{6 additional experience point. [{1", k_level_end_stop_en},
     {{},
      "{6Ви швидко навчаєтесь і отримуєте більше досвіду ще на {21{6 пункт. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 8, false,
     {{"{6You have learned to sharpen blades,"},
      "{6your crafted weapons and tools are now {220%.{6 sharper. [{1", k_level_end_stop_en},
     {{"{6Ви навчились гострити лезо, зроблена Вами зброя та інструменти,"},
      "{6гостріші ще на {220%.{6 [{1", k_level_end_stop_uk}},
    {branch_wisdom, 9, false,
     {{"{6You have learned to make quality clothing,"},
      "{6now any armor crafted will provide {220%{6 better protection. [{1", k_level_end_stop_en},
     {{"{6Ви навчились робити якісний одяг, тепер зроблена будь-яка броня,"},
      "{6захищатиме ще на {220%{6 краще. [{1", k_level_end_stop_uk}},
    {branch_wisdom, 10, false,
     {{},
      "{6You quickly learn and gain {21{6 additional experience point. [{1", k_level_end_stop_en},
     {{},
      "{6Ви швидко навчаєтесь і отримуєте більше досвіду ще на {21{6 пункт. [{1", k_level_end_stop_uk}},
    // luck
    {branch_luck, 1, false,
     {{},
      "{6Your luck increases by {25{6 points. [{1", k_level_end_stop_en},
     {{},
      "{6Ваша удача збільшується на {25{6 пунктів. [{1", k_level_end_stop_uk}},
    {branch_luck, 2, false,
     {{"{6There is a chance that after a successful rest,"},
      "{6you will receive an additional {24{6 action points. [{1", k_level_end_stop_en},
     {{"{6Є ймовірність, що після вдалого відпочинку"},
      "{6Ви отримаєте додаткові {24{6 пункти дій. [{1", k_level_end_stop_uk}},
    {branch_luck, 3, false,
     {{"{6There is a chance that critical damage will become"},
      "{6even more critical by {22,5{6 times. [{1", k_level_end_stop_en},
     {{},
      "{6Є ймовірність, що критична шкода стане ще критичніше у {22,5{6 раза. [{1", k_level_end_stop_uk}},
    {branch_luck, 4, false,
     {{},
      "{6Your luck increases by {210{6 points. [{1", k_level_end_stop_en},
     {{},
      "{6Ваша удача збільшується на {210{6 пунктів. [{1", k_level_end_stop_uk}},
    {branch_luck, 5, false,
     {{},
      "{6All potion effects that affect luck will increase by {25{6 points. [{1", k_level_end_stop_en},
     {{},
      "{6Всі ефекти зілля які впливають на удачу, збільшаться на {25{6 пунктів. [{1", k_level_end_stop_uk}},
    {branch_luck, 6, false,
     {{},
      "{6All potion effects that affect luck will last for {23{6 additional turns. [{1", k_level_end_stop_en},
     {{},
      "{6Всі ефекти зілля які впливають на удачу, діятимуть на {23{6 ходи більше. [{1", k_level_end_stop_uk}},
    {branch_luck, 7, false,
     {{"{6There is a chance that rearranging items in the"},
      "{6inventory won't consume an action. [{1", k_level_end_stop_en},
     {{},
      "{6Є вірогідність що перекладання предметів у інвентарі, не витратить дію. [{1", k_level_end_stop_uk}},
    {branch_luck, 8, false,
     {{},
      "{6Your luck increases by {215{6 points. [{1", k_level_end_stop_en},
     {{},
      "{6Ваша удача суттєво збільшується на {215{6 пунктів. [{1", k_level_end_stop_uk}},
    {branch_luck, 9, false,
     {{"{6There is a chance that critical damage"},
      "{6will become even more critical by {23{6 times. [{1", k_level_end_stop_en},
     {{},
      "{6Є ймовірність, що критична шкода стане ще критичніше у {23{6 рази. [{1", k_level_end_stop_uk}},
    {branch_luck, 10, false,
     {{},
      "{6Your luck increases by {220{6 points. [{1", k_level_end_stop_en},
     {{},
      "{6Ваша удача колосально збільшується на {220{6 пунктів. [{1", k_level_end_stop_uk}},
    // vision
    {branch_vision, 1, false,
     {{},
      "{6All effects of torches last for {25{6 more turns. [{1", k_level_end_stop_en},
     {{},
      "{6Всі ефекти смолоскипів працюють на {25{6 ходів більше. [{1", k_level_end_stop_uk}},
    {branch_vision, 2, false,
     {{},
      "{6Allow observing used effects and character actions. [{1", k_level_end_stop_en},
     {{},
      "{6Дозволить спостерігати за використаними ефектами, та дією персонажа. [{1", k_level_end_stop_uk}},
    {branch_vision, 3, false,
     {{"{6Far-sightedness, increases your vision"},
      "{6by {21{6 point both during the day and at night. [{1", k_level_end_stop_en},
     {{},
      "{6Далекозорість, підвищує ваш зір як в день, так і в ночі на {21{6 пункт. [{1", k_level_end_stop_uk}},
    {branch_vision, 4, false,
     {{"{6With just {23{6 actions,"},
      "{6you will be able to search the area for available resources. [{1", k_level_end_stop_en},
     {{},
      "{6Всього за {23{6 дії ви зможете робити обшук території на наявність ресурсів. [{1", k_level_end_stop_uk}},
    {branch_vision, 5, false,
     {{"{6Vision through the mist,"},
      "{6you will be able to see fires in those places where they have already been [{1", k_level_end_stop_en},
     {{},
      "{6Погляд скрізь туман, ви зможете бачити вогогів у тих місцях де вже були. [{1", k_level_end_stop_uk}},
    {branch_vision, 6, false,
     {{"{6Far-sightedness, increases your vision"},
      "{6by {21{6 point both during the day and at night. [{1", k_level_end_stop_en},
     {{},
      "{6Далекозорість, підвищує ваш зір як в день, так і в ночі на {21{6 пункт. [{1", k_level_end_stop_uk}},
    {branch_vision, 7, false,
     {{},
      "{6You will be able to evaluate the price of transitions to locations [{1", k_level_end_stop_en},
     {{},
      "{6Ви зможете оцінювати ціну переходів на локації. [{1", k_level_end_stop_uk}},
    {branch_vision, 8, false,
     {{"{6The search for resources is supplemented with the ability to find ingredients."},
      "{6The search action is reduced to {22{6 points. [{1", k_level_end_stop_en},
     {{"{6До пошуку ресурсів додається можливість знайти інгредієнти,"},
      "{6Дія пошуку знижається до {22{6 пунктів. [{1", k_level_end_stop_uk}},
    {branch_vision, 9, false,
     {{},
      "{6All effects of torches last for {25{6 more turns. [{1", k_level_end_stop_en},
     {{},
      "{6Всі ефекти смолоскипів працюють ще на {25{6 ходів більше. [{1", k_level_end_stop_uk}},
    {branch_vision, 10, false,
     {{"{6Far-sightedness, increases your vision"},
      "{6by {21{6 point both during the day and at night. [{1", k_level_end_stop_en},
     {{},
      "{6Далекозорість, підвищує ваш зір як в день, так і в ночі на {21{6 пункт. [{1", k_level_end_stop_uk}},
};

// Walks the table at compile time. Row i must hold branch i / 10 + 1 and level i % 10 + 1, and
// there must be exactly 70 rows. Example: row 23 must be strength level 4. The check depends on
// the branch values running from 1 to 7 in grid row order.
constexpr bool RowsInGridOrder() {
    // Counts rows during the walk; the same counter is the expected grid position of the row being
    // checked.
    int64_t i = 0;
    for (const NodeDescription& d : k_descriptions) {
        if (d.branch != i / k_skill_levels + 1 || d.level != i % k_skill_levels + 1) return false;
        ++i;
    }
    // A table that stops early still passes the loop, so only this final count catches missing
    // rows at its end.
    return i == k_skill_branches * k_skill_levels;
}
// Makes a missing, doubled or misplaced row a build error rather than a wrong description, because
// DescribeSkillNode finds its row by arithmetic alone and never checks the branch or level it
// lands on.
static_assert(RowsInGridOrder(), "one description per node, in grid order");

// Returns an empty string for a branch with no header row. Every branch in k_descriptions has one,
// so DescribeSkillNode never reaches that case.
const char* BranchHeaderOf(int64_t branch, bool ukrainian) {
    for (const BranchHeader& h : k_branch_headers)
        if (h.branch == branch) return ukrainian ? h.ukrainian : h.english;
    return "";
}

}  // namespace

// Maps the clicked cell to its table row and picks the text of the current language. It then posts
// the separator, the optional hunger line, the level line, the extra lines and the header, in that
// order, so that they read top to bottom.
void DescribeSkillNode(int64_t row, int64_t column) {
    // Column 0 is the branch icon and is refused here, along with anything off the 70-node grid.
    // This range check also keeps the index computed below inside the table.
    if (row < 1 || row > k_skill_branches || column < 1 || column > k_skill_levels) return;
    // Any other language posts nothing. The test comes before the first post, so the log never
    // gets a partial description.
    if (g_lang != lang_english && g_lang != lang_ukrainian) return;
    // English is the default text; only lang_ukrainian selects the Ukrainian half.
    const bool ukrainian = g_lang == lang_ukrainian;
    // Columns run against levels, as in SkillNodeColumn. Example: row 3, column 8 gives level 3
    // and index (3 - 1) * 10 + 3 - 1 = 22, which is the strength row for level 3.
    const int64_t level = k_skill_levels + 1 - column;
    // The compile-time order check above is what makes this row the node at (row, column), not
    // merely some row in range.
    const NodeDescription& node = k_descriptions[(row - 1) * k_skill_levels + level - 1];
    const DescriptionText& text = ukrainian ? node.ukrainian : node.english;

    // The newest log line shows on top: post from the bottom up.
    AddLogLine(k_separator);
    // Worked order for the first life node: separator, hunger line, level line, its one extra
    // line, header. From the top, the log then reads header, extra line, level line, hunger line,
    // separator.
    if (node.hunger) AddLogLine(ukrainian ? k_hunger_uk : k_hunger_en);
    // Example: strength level 5 in English joins its start, the digit 5 and the comma ending into
    // one log line.
    AddLogLine(std::string(text.level_start) + std::to_string(level) + text.level_end);
    // Reverse iteration posts above[1] before above[0], so above[0] ends up directly under the
    // header, matching the array's top-to-bottom order. Null entries are skipped.
    for (auto line = text.above.rbegin(); line != text.above.rend(); ++line)
        if (*line != nullptr) AddLogLine(*line);
    // Posted last so that it shows on top. A row's own header takes the place of its branch's
    // header.
    AddLogLine(text.header != nullptr ? text.header : BranchHeaderOf(node.branch, ukrainian));
}
