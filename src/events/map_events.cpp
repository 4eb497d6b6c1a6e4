// The map events: what the hero finds when bumping into an event object, told in the log and laid into
// the workbench, and how the object then leaves the map.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "events/events.h"
#include "events/items.h"
#include "platform/platform.h"
#include "rules/effects.h"
#include "screens/text.h"
#include "shell/world.h"

namespace {

using namespace item_field;

// --- The frame every event shares ---------------------------------------------------------------------

constexpr int k_last_event = 55;

// How an event object leaves after its block: cleared frees the record and empties the cell's
// object and feature, unlinked only drops the cell's link and keeps the record in use, transformed
// rewrites the record as a new object standing on the same cell.
enum class Removal { cleared, unlinked, transformed };

// The cell next to the hero in the step's direction; every map write of an event goes there. A step in no
// known direction, or off the map's edge, names no cell, and then no cell is written.
struct EventCell {
    // False for an unknown direction or a cell off the map; SetCellObject and SetCellFeature then
    // write nothing, though x and y still hold the computed position.
    bool inside = false;
    int64_t x = 0, y = 0;
};

// Starts at the hero's position and moves one cell: the hero at (10, 5) with dir_up gives (10, 4);
// an unknown dir returns the hero's own cell with inside false.
EventCell CellOf(int64_t dir) {
    EventCell cell;
    // The start position comes from the hero's record, not from the record of the event object.
    cell.x = g_objects[k_hero].x;
    cell.y = g_objects[k_hero].y;
    // Up decreases y and down increases it, so y grows downward on the map.
    switch (dir) {
        case dir_up: --cell.y; break;
        case dir_down: ++cell.y; break;
        case dir_left: --cell.x; break;
        case dir_right: ++cell.x; break;
        default: return cell;
    }
    // Tested only after the step, so coordinates MapInside rejects are kept in the cell but no map
    // entry is written.
    cell.inside = MapInside(cell.x, cell.y);
    return cell;
}

// Guards the write with inside, so an event reached from an unknown direction or past the edge
// changes no cell through this setter.
void SetCellObject(const EventCell& cell, int64_t object) {
    if (cell.inside) MapAt(cell.x, cell.y).object = object;
}

void SetCellFeature(const EventCell& cell, int64_t feature) {
    if (cell.inside) MapAt(cell.x, cell.y).feature = feature;
}

// Pads with leading zeros to three characters: 5 becomes 005 and 21 becomes 021; an id of 100 or
// more is left as written.
std::string ThreeDigits(int id) {
    std::string digits = std::to_string(id);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return digits;
}

// The colour tag, then an 85-character rule: angle brackets around 83 dashes.
std::string RuleLine(const char* colour) { return std::string(colour) + "<" + std::string(83, '-') + ">"; }

// The language is chosen per call; for event 5 in English the text after the colour is '<--- Event
// (005) ' followed by 67 dashes and '>'.
std::string HeaderLine(int id, const char* colour) {
    return std::string(colour) + (Ukrainian() ? "<--- ПОДІЯ (" : "<--- Event (") + ThreeDigits(id) + ") " +
           std::string(67, '-') + ">";
}

// Built from the amount rather than taken from a row, for the blocks whose experience is drawn or
// counted: event 000 and event 021.
std::string ExperienceLine(int64_t amount) {
    return (Ukrainian() ? "{8Досвід {9+ " : "{8Experience {9+ ") + std::to_string(amount);
}

// The log shows its newest line on top, so the block goes in bottom up: the rule, the lines from the last
// (the experience line) to the first, the header.
void PostTextBlock(int id, const std::vector<std::string>& lines, const char* colour = "{8") {
    // Posted first, the rule ends up lowest on screen, closing the block under its last line.
    AddLogLine(RuleLine(colour));
    // Reverse iteration posts the experience line right after the rule and the first line just
    // before the header, so the block reads top to bottom in order.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) AddLogLine(*line);
    // Posted last, the header lands on top, above the first line of the block.
    AddLogLine(HeaderLine(id, colour));
}

// ClearObject frees the record, then the step cell loses both its object link and its feature, so
// nothing of the event stays drawn there.
void Clear(int64_t index, const EventCell& cell) {
    // The record goes first; the cell writes that follow use the event cell, not the record's own
    // position.
    ClearObject(index);
    SetCellObject(cell, 0);
    SetCellFeature(cell, 0);
}

// The record stays in use on no cell, so the spawner never hands it out again.
void Unlink(const EventCell& cell) { SetCellObject(cell, 0); }

// The hero's experience is held in max_defence; the amount is cast to int32_t before it is added.
void AddExperience(int64_t amount) { g_objects[k_hero].max_defence += static_cast<int32_t>(amount); }

// --- Content ------------------------------------------------------------------------------------------

// The lines of an event in reading order, the experience line last; nullptr ends a shorter block.
using Lines = std::array<const char*, 5>;

// One event carried out from data by RunEventRow in a fixed order: before_text, the log block, the
// removal, before_effects, the timed effects of the event, its finds, then experience.
struct EventRow {
    int id;
    Removal removal;
    int32_t experience;  // added at once; timed experience goes through the effect rows
    // Called with no arguments before the log block, so it may change the world the lines
    // describe; nullptr for none.
    void (*before_text)();
    // Runs after the removal and before the timed effects and finds; event 5 spends the hero's
    // turn here.
    void (*before_effects)();
    // Up to five lines each; a shorter block is padded with nullptr by aggregate initialization,
    // and LinesOf skips those entries.
    Lines english;
    Lines ukrainian;
};

// What a transformed event object becomes, in the views of obstacles and creatures; an obstacle or a
// structure also marks its cell with its type.
struct Transformation {
    // The event id this row serves; TransformationOf returns the first row with it.
    int event;
    const char* name;
    // Obstacles and structures also write type_id as the cell's feature in Transform; a creature
    // only links the cell.
    uint8_t kind;
    int32_t type_id;
    int32_t attack_min, attack_max;          // min_damage, max_damage
    int32_t life, max_life;
    int32_t exp_reward;                      // max_defence
    int32_t protection_min, protection_max;  // strength, agility
    int32_t action_budget;                   // actions
    int32_t luck;
    int32_t sight;                           // vision
    int32_t weight;
    int32_t attack_cost;                     // event_id
};

// An item an event lays in a workbench slot; all rows of an event are built, in table order, by
// RunEventRow.
struct Find {
    int event;
    int slot;
    ItemRow item;
};

// An active effect an event starts through AddActiveEffect with kind, amount and turns.
struct TimedEffect {
    int event;
    int32_t kind, amount, turns;
    bool plus_rage_turns;  // the boost lasts as long as fury would, and 100 turns more
};

void SpringTrap() { g_hero_actions_spent += 100; }  // the derived-stat pass caps it: the turn is spent

// Every cell but row 0 and column 0 becomes unexplored again.
void ForgetExploredMap() {
    // Rows and columns start from 1, so row 0 and column 0 keep their visibility, up to the map's
    // largest x and y.
    for (int64_t y = 1; y <= g_map_max_y; ++y)
        for (int64_t x = 1; x <= g_map_max_x; ++x) MapAt(x, y).visibility = vis_unexplored;
}

// Ids 21 and 26 have no row here because RunEvent finds their own blocks first; an id between 1
// and 55 in neither table plays as event 000.
constexpr EventRow k_events[] = {
    // 001 warm_tree
    {1, Removal::transformed, 25, nullptr, nullptr,
     {"{8You found a quite sturdy and peculiar tree that radiated warmth.", "{8If you can't chop down, come back when you have more strength and a better axe.", "{8Experience {9+ 25"},
     {"{8Ви знайшли доволі міцне і дивне дерево, яке випромінювало тепло.", "{8Як що не можеш зрубати, повертайся коли буде більше сили і краща сокира", "{8Досвід {9+ 25"}},
    // 002 diary_pickaxe: the "+ 50" comes as the timed effect alone
    {2, Removal::cleared, 0, nullptr, nullptr,
     {"{8You found a page of the predecessor's diary and gained experience in survival.", "{8Nearby lay a broken pickaxe and two ropes.", "{8Experience {9+ 50"},
     {"{8Ви знайшли сторінку щоденника попередника і отримали досвід у виживанню.", "{8Поряд лежало побите кайло і дві мотузки.", "{8Досвід {9+ 50"}},
    // 003 fireflies
    {3, Removal::cleared, 50, nullptr, nullptr,
     {"{8You found a large swarm of fireflies, collected them in a jar,", "{8and got a good lantern that will allow you not to use a torch for up to 100 turns.", "{8Experience {9+ 50"},
     {"{8Ви знайшли велику зграю світляків, назбиравши їх у банку,", "{8вийшов добрий ліхтарик який дозволить не використовувати смолоскип аж 100 ходів.", "{8Досвід {9+ 50"}},
    // 004 diary_first_aid
    {4, Removal::cleared, 0, nullptr, nullptr,
     {"{8You found a page of the predecessor's diary and gained experience in survival.", "{8Nearby there was a healing bandage and small elixirs.", "{8Experience {9+ 3 x 35"},
     {"{8Ви знайшли сторінку щоденника попередника і отримали досвід у виживанню.", "{8Поряд лежала лікувальна пов'язка і малі елексири.", "{8Досвід {9+ 3 x 35"}},
    // 005 trap
    {5, Removal::cleared, 0, nullptr, SpringTrap,
     {"{5You fell into a trap and were slightly injured,", "{5You have a minor bleeding and temporary immobility.", "{8Experience {90"},
     {"{5Ви потрапили у пастку і були легко поранені,", "{5у Вас легка кровотеча та тимчасове нездвижня.", "{8Досвід {90"}},
    // 006 food_stash
    {6, Removal::cleared, 20, nullptr, nullptr,
     {"{8You found a stash of food.", "{8Experience {9+ 20"},
     {"{8Ви знайшли схованку їжі.", "{8Досвід {9+ 20"}},
    // 007 fabric_knife
    {7, Removal::cleared, 25, nullptr, nullptr,
     {"{8You found a bundle of fabric with a beautiful copper knife inside.", "{8Experience {9+ 25"},
     {"{8Ви знайшли сгорток тканини, в якому лежав красивий мідний ніж.", "{8Досвід {9+ 25"}},
    // 008 sturdy_tree
    {8, Removal::transformed, 25, nullptr, nullptr,
     {"{8You found a rather sturdy and peculiar tree that emitted warmth.", "{8If you can't chop it down, come back when you have more strength and a better axe.", "{8Experience {9+ 25"},
     {"{8Ви знайшли доволі міцне і дивне дерево, яке випромінювало тепло.", "{8Як що не можеш зрубати, повертайся коли буде більше сили і краща сокира.", "{8Досвід {9+ 25"}},
    // 009 basic_resources
    {9, Removal::cleared, 20, nullptr, nullptr,
     {"{8You found basic resources.", "{8Experience {9+ 20"},
     {"{8Ви знайшли базові ресурси.", "{8Досвід {9+ 20"}},
    // 010 copper_find
    {10, Removal::cleared, 20, nullptr, nullptr,
     {"{8You found a copper ingot, copper ore, and a torch.", "{8Experience {9+ 20"},
     {"{8Ви знайшли мідний злиток, мідну руду і смолоскип.", "{8Досвід {9+ 20"}},
    // 011 copper_coin
    {11, Removal::cleared, 10, nullptr, nullptr,
     {"{8You found a coin, it has no immediate use, but if you find a structure of experience,", "{8you can exchange it profitably.", "{8Experience {9+ 10"},
     {"{8Ви знайшли монету, користі від неї ніякої, але як що знайти споруду досвіду,", "{8то її можна вигідно обміняти.", "{8Досвід {9+ 10"}},
    // 012 first_aid_kit
    {12, Removal::cleared, 30, nullptr, nullptr,
     {"{8You found a first aid kit with medications.", "{8Experience {9+ 30"},
     {"{8Ви знайшли аптечку з ліками.", "{8Досвід {9+ 30"}},
    // 013 fruit_bowl
    {13, Removal::cleared, 30, nullptr, nullptr,
     {"{8You found a bowl of fruit, as it turned out, it was not a bowl, but a wooden shield.", "{8Experience {9+ 30"},
     {"{8Ви знайшли миску з фруктами, як виявилося, це не миска, а дерев'яний щит.", "{8Досвід {9+ 30"}},
    // 014 strange_rock
    {14, Removal::transformed, 25, nullptr, nullptr,
     {"{8You found a strange rock, it seems that there is something inside.", "{8If you can't break it, come back when you have more strength and a better pickaxe.", "{8Experience {9+ 25"},
     {"{8Ви знайшли дивну скелю, схоже що в середині щось є.", "{8Як що не можеш розбити, повертайся коли буде більше сили і краще кайло", "{8Досвід {9+ 25"}},
    // 015 magic_rock
    {15, Removal::transformed, 50, nullptr, nullptr,
     {"{8You found a strange rock, it seems that there is something inside.", "{8If you can't break it, come back when you have more strength and a better pickaxe.", "{8Experience {9+ 50"},
     {"{8Ви знайшли дивну скелю, схоже що в середині щось є.", "{8Як що не можешь розбити, повертайся коли буде більше сили і краще кайло", "{8Досвід {9+ 50"}},
    // 016 iron_ore: the English line names a pickaxe, the find is the torch in both languages
    {16, Removal::unlinked, 25, nullptr, nullptr,
     {"{8You found iron ore and a pickaxe.", "{8Experience {9+ 25"},
     {"{8Ви знайшли залізну руду і смолоскип.", "{8Досвід {9+ 25"}},
    // 017 night_vision_potion
    {17, Removal::unlinked, 15, nullptr, nullptr,
     {"{8You found a potion of night vision.", "{8Experience {9+ 15"},
     {"{8Ви знайшли зілля нічного зору.", "{8Досвід {9+ 15"}},
    // 018 green_heart
    {18, Removal::unlinked, 20, nullptr, nullptr,
     {"{8You found a green slime heart.", "{8Experience {9+ 20"},
     {"{8Ви знайшли зелене серце слайма.", "{8Досвід {9+ 20"}},
    // 019 blue_heart
    {19, Removal::unlinked, 25, nullptr, nullptr,
     {"{8You found a blue slime heart.", "{8Experience {9+ 25"},
     {"{8Ви знайшли серце синього слайма.", "{8Досвід {9+ 25"}},
    // 020 red_heart
    {20, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a red slime heart.", "{8Experience {9+ 30"},
     {"{8Ви знайшли серце червоного слайма.", "{8Досвід {9+ 30"}},
    // 022 singing_girl: the map is forgotten before the song is told
    {22, Removal::unlinked, 0, ForgetExploredMap, nullptr,
     {"{5Suddenly, before your eyes, you saw a beautiful girl. She was singing a magical sweet song,", "{5It seemed To you that an eternity had passed. In a moment, you woke up...", "{5and you forgot what you were doing and where you were going.", "{8Experience {9+ 0"},
     {"{5Раптом перед очами ви побачили гарну дівчину, вона співала чарівну солодку пісню,", "{5Вам здалося що минула ціла вічність, через мить ви прокинулись...", "{5і забули що робили і куди йшли", "{8Досвід {9+ 0"}},
    // 023 spider_egg_sac
    {23, Removal::unlinked, 35, nullptr, nullptr,
     {"{8You found a spider egg sac.", "{8Experience {9+ 35"},
     {"{8Ви знайшли кладку яєць павука.", "{8Досвід {9+ 35"}},
    // 024 hermit_encounter
    {24, Removal::transformed, 50, nullptr, nullptr,
     {"{8You found a hermit's tent where he trades all sorts of junk for experience.", "{8Submit items in sets of three. Coins are always highly valued.", "{8Experience {9+ 50"},
     {"{8Ви знайшли намет пустельника який обмінює всяке барахло на досвід.", "{8Здавайте речі по три штуки. Монетки завжди високо ціняться.", "{8Досвід {9+ 50"}},
    // 025 predecessor_notes
    {25, Removal::unlinked, 50, nullptr, nullptr,
     {"{8Message from the predecessor:", "{8You found sketches, a diary, and various notes.", "{8The discovery wasn't unexpected, as you already know a lot,", "{8so it was just interesting reading and added a bit of experience.", "{8Experience {9+ 50"},
     {"{8Послання від попередника:", "{8Ви знайшли креслення, щоденник та різні записи.", "{8Знахідка не була несподіванкою, бо і так вже багато знаєте,", "{8тому це було просто цікаве чтиво і додає трохи досвіду.", "{8Досвід {9+ 50"}},
    // 027 skull
    {27, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found the skull of one of the predecessors.", "{8Experience {9+ 30"},
     {"{8Ви знайшли череп одного з попередників.", "{8Досвід {9+ 30"}},
    // 028 sturdy_bone
    {28, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a sturdy bone from one of the predecessors.", "{8Experience {9+ 30"},
     {"{8Ви знайшли міцну кістку одного з попередників.", "{8Досвід {9+ 30"}},
    // 029 rabid_slime
    {29, Removal::transformed, 50, nullptr, nullptr,
     {"{8You found an enhanced spider helmet, but inside it was a rabid slime sleeping,", "{8and it didn't seem too pleased about being awakened.", "{8Experience {9+ 50"},
     {"{8Ви знайшли павучий покращений шолом, але в ньому спав скажений слайм", "{8і схоже він не дуже зрадів тому, що його пробудили.", "{8Досвід {9+ 50"}},
    // 030 trap_remains
    {30, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You found the remains of a predecessor who fell into a trap.", "{8In the trap, there remained wooden footwear and a bone.", "{8Experience {9+ 50"},
     {"{8Ви знайшли останки попередника, який потрапив в пастку.", "{8У капкані залишилось дерев'яне взуття і кістка.", "{8Досвід {9+ 50"}},
    // 031 luck_potion
    {31, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a vial of great luck potion.", "{8Experience {9+ 30"},
     {"{8Ви знайшли склянку великого зілля удачі.", "{8Досвід {9+ 30"}},
    // 032 soul_sphere
    {32, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You found a wandering soul sphere.", "{8Experience {9+ 50"},
     {"{8Ви знайшли блукаючу сферу душі.", "{8Досвід {9+ 50"}},
    // 033 action_potion
    {33, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a bottle of action potion.", "{8Experience {9+ 30"},
     {"{8Ви знайшли пляшечку зілля дії.", "{8Досвід {9+ 30"}},
    // 034 magic_sword
    {34, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You saw a magical sword, it was shining and radiating beams.", "{8When you took it in your hand, the weapon turned into mist and dissolved.", "{8After that, you felt temporarily stronger.", "{8Experience {9+ 50"},
     {"{8Ви побачили магічний меч, він блищав і випрамінював промені.", "{8Коли взяли його в руку, зброя перетворилась на туман і розчинилась.", "{8Після цього, Ви відчули що стали тимчасово сильнішими.", "{8Досвід {9+ 50"}},
    // 035 bird_song
    {35, Removal::unlinked, 70, nullptr, nullptr,
     {"{8You saw a bird singing melodiously.", "{8This music got stuck in your head, and while it lasted,", "{8you felt swift and agile.", "{8Experience {9+ 70"},
     {"{8Ви побачили пташку, яка заливалася трелями.", "{8Ця музика заїла у вас у голові, і поки це тривало,", "{8ви відчували себе швидким і спритним.", "{8Досвід {9+ 70"}},
    // 036 berries
    {36, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a handful of berries.", "{8Experience {9+ 30"},
     {"{8Ви знайшли оберемок ягід.", "{8Досвід {9+ 30"}},
    // 037 beehive
    {37, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a beehive with honey.", "{8Experience {9+ 30"},
     {"{8Ви знайшли пасику з медом.", "{8Досвід {9+ 30"}},
    // 038 silver_coin
    {38, Removal::cleared, 20, nullptr, nullptr,
     {"{8You found a coin, it has no immediate use, but if you find a structure of experience,", "{8you can exchange it profitably.", "{8Experience {9+ 20"},
     {"{8Ви знайшли монету, користі від неї ніякої, але як що знайти споруду досвіду,", "{8то її можна вигідно обміняти.", "{8Досвід {9+ 20"}},
    // 039 gold_coin
    {39, Removal::cleared, 30, nullptr, nullptr,
     {"{8You found a coin, it has no immediate use, but if you find a structure of experience,", "{8you can exchange it profitably.", "{8Experience {9+ 30"},
     {"{8Ви знайшли монету, користі від неї ніякої, але як що знайти споруду досвіду,", "{8то її можна вигідно обміняти.", "{8Досвід {9+ 30"}},
    // 040 steel_breastplate
    {40, Removal::unlinked, 80, nullptr, nullptr,
     {"{8You found a steel breastplate that has seen many battles.", "{8It seems that whoever made it was on the final stretch.", "{8Experience {9+ 80"},
     {"{8Ви знайшли сталевий нагрудник, який вже бачив не один бій.", "{8Схоже той хто його зробив, був на фінішній прямий.", "{8Досвід {9+ 80"}},
    // 041 iron_greaves
    {41, Removal::unlinked, 90, nullptr, nullptr,
     {"{8You found iron greaves that were no longer brand new.", "{8But the previous owner didn't do a bad job improving them.", "{8Experience {9+ 90"},
     {"{8Ви знайшли залізні поножи, якиі вже не були новенькими.", "{8Але попередній власних не пагано їх покращив.", "{8Досвід {9+ 90"}},
    // 042 iron_shield
    {42, Removal::unlinked, 100, nullptr, nullptr,
     {"{8You found a semi-broken iron shield.", "{8The former owner took care of it and even enchanted it.", "{8Experience {9+ 100"},
     {"{8Ви знайшли напівзламаний залізний щит.", "{8Колишній власних дбав про нього і навіть зачарував.", "{8Досвід {9+ 100"}},
    // 043 iron_boots
    {43, Removal::unlinked, 120, nullptr, nullptr,
     {"{8You found trampled iron boots.", "{8Heavy, but it will be difficult for the enemy to pierce through these.", "{8Experience {9+ 120"},
     {"{8Ви знайшли розтоптані залізні чоботи.", "{8Важкі, але ворогу буде важко таке пробити.", "{8Досвід {9+ 120"}},
    // 044 heavy_iron_sword
    {44, Removal::unlinked, 150, nullptr, nullptr,
     {"{8You found a Heavy Iron Sword.", "{8It seems like there's nothing it couldn't cleave through.", "{8Experience {9+ 150"},
     {"{8Ви знайшли Важкий залізний меч.", "{8Схоже що нема нічого що він би не розрубав.", "{8Досвід {9+ 150"}},
    // 045 feast
    {45, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You found a stash of delicious meals for all occasions.", "{8It's like a feast!", "{8Experience {9+ 50"},
     {"{8Ви знайшли схованку смачних страв на всі випадки.", "{8Це прям свято якесь.", "{8Досвід {9+ 50"}},
    // 046 enchantment_star
    {46, Removal::unlinked, 100, nullptr, nullptr,
     {"{8That's some luck! You found an enchantment star.", "{8Now you can enchant armor, weapons, or tools.", "{8Experience {9+ 100"},
     {"{8Оце так вдача! Ви знайшли зірку зачарування.", "{8Тепер можна зачарувати броню, зброю чи інструмент.", "{8Досвід {9+ 100"}},
    // 047 stone_mushroom
    {47, Removal::transformed, 40, nullptr, nullptr,
     {"{8You found a stone mushroom.", "{8If you can't chop down, come back when you have more strength and a better axe.", "{8Experience {9+ 40"},
     {"{8Ви знайшли кам'яний гриб.", "{8Як що не можеш зрубати, повертайся коли буде більше сили і краща сокира", "{8Досвід {9+ 40"}},
    // 048 copper_hatch
    {48, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found a copper hatch and hoped for a hiding place, lifting it,", "{8It turned out to be a copper block. Everything will come in handy on the farm.", "{8Experience {9+ 30"},
     {"{8Ви знайшли мідний люк і сподівлись на схованку, піднявши,", "{8виявилось що це мідний блок. У хазяйству все знадобиться.", "{8Досвід {9+ 30"}},
    // 049 iron_hatch
    {49, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You found an iron hatch and hoped for a hideout, but upon lifting it,", "{8It turned out to be an iron block. Everything will come in handy around the farm.", "{8Experience {9+ 50"},
     {"{8Ви знайшли залізний люк і сподівлись на схованку, піднявши,", "{8виявилось що це залізний блок. У хазяйству все знадобиться.", "{8Досвід {9+ 50"}},
    // 050 ropes
    {50, Removal::unlinked, 15, nullptr, nullptr,
     {"{8You found several ropes.", "{8Experience {9+ 15"},
     {"{8Ви знайшли декілько мотузок.", "{8Досвід {9+ 15"}},
    // 051 snake_tape
    {51, Removal::unlinked, 30, nullptr, nullptr,
     {"{8You found insulation tape made of snake skin.", "{8It can be used to repair armor, weapons, and tools.", "{8Experience {9+ 30"},
     {"{8Ви знайшли ізоляційну стрічку із шкіри змія,", "{8За допомогою неї можна ремонтувати броню, зброю і інструменти.", "{8Досвід {9+ 30"}},
    // 052 fabric_tape
    {52, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You found some insulation tape made of fabric.", "{8It can be used to repair armor, weapons, and tools.", "{8Experience {9+ 50"},
     {"{8Ви знайшли ізоляційну стрічку із тканини,", "{8За допомогою неї можна ремонтувати броню, зброю і інструменти.", "{8Досвід {9+ 50"}},
    // 053 spider_tape
    {53, Removal::unlinked, 70, nullptr, nullptr,
     {"{8You found some insulation tape made of spider silk fabric.", "{8It can be used to repair armor, weapons, and tools.", "{8Experience {9+ 70"},
     {"{8Ви знайшли ізоляційну стрічку із тканини павука,", "{8За допомогою неї можна ремонтувати броню, зброю і інструменти.", "{8Досвід {9+ 70"}},
    // 054 luck_helmet
    {54, Removal::unlinked, 100, nullptr, nullptr,
     {"{8You found a unique helmet called 'Luck.'", "{8This is a very rare item that cannot be crafted alone.", "{8Experience {9+ 100"},
     {"{8Ви знайшли унікальний шолом 'Удачі'", "{8Це дуже рідкісна річ, яку не можно зробити самотужки.", "{8Досвід {9+ 100"}},
    // 055 coin_pouch
    {55, Removal::unlinked, 50, nullptr, nullptr,
     {"{8You found a pouch of collectible coins.", "{8This find can be very profitable to exchange at experience points shops.", "{8Experience {9+ 50"},
     {"{8Ви знайшли мішечек колекційних монет.", "{8Цю нахідку можна дуже вигідно обміняти у пунктах досвіду.", "{8Досвід {9+ 50"}},
};

// Every transformed event in k_events, namely 1, 8, 14, 15, 24, 29 and 47, has a row here, and so
// does 26, read by RunPortalFragment; Transform leaves an event without a row where it stands.
constexpr Transformation k_transformations[] = {
    // event, name, kind, type, attack min/max, life/max, exp_reward, protection min/max, actions, luck, sight,
    // weight, attack_cost
    {1, "Дуже старе, магічне дерево.", kind_obstacle, 47, 0, 0, 100, 100, 100, 10, 15, 0, 0, 0, 5, 0},
    {8, "Дуже старе, магічне дерево.", kind_obstacle, 48, 0, 0, 100, 100, 200, 17, 25, 0, 0, 0, 5, 0},
    {14, "Дивна скеля.", kind_obstacle, 49, 0, 0, 100, 100, 200, 20, 30, 0, 0, 0, 5, 0},
    {15, "Чарівна скеля.", kind_obstacle, 50, 0, 0, 100, 100, 500, 25, 35, 0, 0, 0, 5, 0},
    {24, "Споруда.", kind_structure, 30, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0},
    {26, "Смерть.", kind_creature, 79, 20, 75, 5000, 5000, 500, 20, 45, 15, 30, 9, 0, 2},
    {29, "Скажений слайм.", kind_creature, 68, 4, 11, 300, 300, 100, 2, 4, 8, 20, 5, 0, 2},
    {47, "Дивний кам'янний гриб.", kind_obstacle, 46, 0, 0, 500, 500, 300, 20, 30, 0, 0, 0, 5, 0},
};

// All rows of an event are applied in table order: event 5 adds a life effect of -3 for 5 turns,
// then an action effect of -20 for 3 turns; the last three rows lengthen their turns by
// wv_rage_turns.
constexpr TimedEffect k_timed_effects[] = {
    {2, effect_experience, 2, 50, false},
    {3, effect_vision, 5, 100, false},
    {4, effect_experience, 3, 35, false},
    {5, effect_life, -3, 5, false},
    {5, effect_action, -20, 3, false},
    {34, effect_strength, 1, 100, true},
    {35, effect_agility, 1, 100, true},
    {35, effect_action, 1, 100, true},
};

// An event's rows stand in the order in which it writes them (event 009 writes slot 37 first).
constexpr Find k_finds[] = {
    {2, 35, {517, "Побите кайло виживача", class_tool, slot_right_hand, 150, 150, {{min_damage, 1}, {max_damage, 5}, {strength, 1}, {agility, 3}}}},
    {2, 36, {569, "Мотузка із рослин ", class_material, slot_none, 100, 100, {}}},
    {2, 37, {569, "Мотузка із рослин ", class_material, slot_none, 100, 100, {}}},
    {4, 35, {629, "Лікувальна пов'язка ", class_consumable, slot_right_hand, 200, 20, {{effect_kind, effect_life}, {effect_amount, 1}, {effect_turns, 80}}}},
    {4, 36, {529, "Маленька склянка Сили ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_strength}, {effect_amount, Drawn(3, 5)}, {effect_turns, Drawn(4, 8)}}}},
    {4, 37, {530, "Маленька склянка Спритності ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_agility}, {effect_amount, Drawn(3, 5)}, {effect_turns, Drawn(4, 8)}}}},
    {6, 35, {616, "Миска нарізаних овочів ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_food}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(15, 20)}}}},
    {6, 36, {616, "Миска нарізаних овочів ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_food}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(15, 20)}}}},
    {6, 37, {616, "Миска нарізаних овочів ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_food}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(15, 20)}}}},
    {7, 35, {578, "Тканина ", class_material, slot_none, 100, 70, {{max_life, 1}}}},
    {7, 36, {597, "Мідний ніж ", class_weapon, slot_right_hand, Drawn(60, 100), 50, {{max_damage, Drawn(4, 9)}, {agility, 1}, {luck, 1}}}},
    {9, 37, {568, "Поліно - матеріал ", class_material, slot_none, 100, 100, {{max_life, 1}}}},
    {9, 36, {571, "Камінь ", class_material, slot_none, 100, 500, {{max_life, 1}}}},
    {9, 35, {569, "Мотузка із рослин ", class_material, slot_none, 100, 100, {}}},
    {10, 35, {538, "Смолоскип ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_vision}, {effect_amount, 5}, {effect_turns, Drawn(20, 25)}}}},
    {10, 36, {576, "Мідний злиток ", class_material, slot_none, 300, 100, {{max_life, 1}}}},
    {10, 37, {572, "Мідь ", class_material, slot_none, 450, 1000, {{max_life, 3}, {min_defence, 5}, {max_defence, 6}, {actions, 30}}}},
    {11, 36, {630, "Мідна монетка ", class_material, slot_none, 1000, 0, {}}},
    {12, 35, {629, "Лікувальна пов'язка ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_life}, {effect_amount, 1}, {effect_turns, 80}}}},
    {12, 36, {528, "Склянка маленької регенерації життя ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_life}, {effect_amount, Drawn(2, 5)}, {effect_turns, Drawn(4, 8)}}}},
    {12, 37, {544, "Склянка великої регенерації життя ", class_consumable, slot_right_hand, 300, 50, {{effect_kind, effect_life}, {effect_amount, Drawn(6, 15)}, {effect_turns, Drawn(4, 8)}}}},
    {13, 35, {559, "Дерев'яний щит ", class_armour, slot_shield, Drawn(200, 300), 200, {{min_defence, 1}, {max_defence, 3}}}},
    {13, 36, {614, "Смачні банани ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 6}, {actions, 30}}}},
    {13, 37, {613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 5}, {actions, 25}}}},
    {16, 35, {573, "Залізо ", class_material, slot_none, 350, 1000, {}}},
    {16, 36, {538, "Смолоскип ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_vision}, {effect_amount, 5}, {effect_turns, Drawn(20, 25)}}}},
    {17, 36, {562, "Зілля зору ", class_consumable, slot_right_hand, 200, 50, {{effect_kind, effect_vision}, {effect_amount, 5}, {effect_turns, Drawn(5, 10)}}}},
    {18, 36, {581, "Серце зеленого слайма ", class_material, slot_none, 300, 10, {{max_life, 1}}}},
    {19, 36, {582, "Серце синього слайма ", class_material, slot_none, 350, 10, {{max_life, 1}}}},
    {20, 36, {583, "Серце червоного слайма ", class_material, slot_none, 400, 10, {{max_life, 1}}}},
    {23, 36, {632, "Павучині яйця ", class_material, slot_none, 300, 150, {{max_life, 1}}}},
    {27, 36, {678, "Череп скелета", class_material, slot_none, 100, 50, {}}},
    {28, 36, {677, "Міцна кістка скелета", class_weapon, slot_right_hand, Drawn(50, 100), 50, {{max_damage, Drawn(1, 2)}, {agility, 1}}}},
    {29, 36, {649, "Зміцнений павучий шолом ", class_armour, slot_head, Drawn(150, 200), 100, {{min_defence, 2}, {max_defence, 3}, {strength, 1}, {agility, 1}, {vision, 3}}}},
    {30, 35, {556, "Дерев'яні черевики", class_armour, slot_feet, Drawn(150, 200), 100, {{min_defence, 1}, {max_defence, 3}}}},
    {30, 36, {677, "Вцеліла кістка скелета", class_weapon, slot_right_hand, Drawn(50, 75), 50, {{min_damage, 1}, {max_damage, Drawn(2, 3)}, {agility, 1}}}},
    {31, 35, {547, "Велике зілля удачи ", class_consumable, slot_right_hand, 300, 30, {{effect_kind, effect_luck}, {effect_amount, Drawn(8, 10)}, {effect_turns, Drawn(8, 10)}}}},
    {32, 35, {682, "Душа яка скріплює та рухає предмети", class_material, slot_none, 100, 0, {{max_life, 1}}}},
    {33, 35, {596, "Зілля дії ", class_consumable, slot_right_hand, 200, 50, {{effect_kind, effect_action}, {effect_amount, Drawn(2, 4)}, {effect_turns, Drawn(4, 6)}}}},
    {36, 35, {613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 5}, {actions, 25}}}},
    {36, 36, {613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 5}, {actions, 25}}}},
    {36, 37, {613, "Смачний фрукт ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 5}, {effect_turns, 5}, {actions, 25}}}},
    {37, 35, {575, "Вулик з диким медом ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_life}, {effect_amount, 2}, {effect_turns, 3}}}},
    {37, 36, {575, "Вулик з диким медом ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_life}, {effect_amount, 2}, {effect_turns, 3}}}},
    {37, 37, {575, "Вулик з диким медом ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_life}, {effect_amount, 2}, {effect_turns, 3}}}},
    {38, 36, {637, "Срібна монетка ", class_material, slot_none, 1500, 0, {}}},
    {39, 36, {638, "золота монетка ", class_material, slot_none, 2000, 10, {}}},
    {40, 36, {627, "Сталевий нагрудник ", class_armour, slot_body, Drawn(100, 150), 1000, {{min_defence, 5}, {max_defence, 12}}}},
    {41, 36, {625, "Залізні поножи", class_armour, slot_legs, Drawn(100, 150), 900, {{min_defence, 4}, {max_defence, 10}, {strength, 2}, {agility, 2}}}},
    {42, 36, {628, "Кований сталевий щит ", class_armour, slot_shield, Drawn(100, 150), 1000, {{min_defence, 4}, {max_defence, 12}, {strength, 2}, {agility, 2}}}},
    {43, 36, {621, "Сталеві чоботи ", class_armour, slot_feet, Drawn(100, 150), 600, {{min_defence, 3}, {max_defence, 6}, {strength, 2}, {agility, 2}}}},
    {44, 36, {672, "Важкий залізний меч ", class_weapon, slot_right_hand, Drawn(100, 150), 700, {{min_damage, 5}, {max_damage, Drawn(20, 25)}, {strength, 2}, {agility, 2}, {luck, 5}}}},
    {45, 35, {676, "М'ясні медові нагетси ", class_consumable, slot_right_hand, 100, 30, {{effect_kind, effect_food}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(15, 20)}}}},
    {45, 36, {648, "Овочевий суп з м'ясом ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, Drawn(15, 20)}, {effect_turns, Drawn(15, 20)}}}},
    {45, 37, {675, "Ковбаса - 'Кров'янка' ", class_consumable, slot_right_hand, 200, 40, {{effect_kind, effect_life}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(8, 12)}}}},
    {46, 36, {661, "Магічна зірка зачарування ", class_material, slot_none, 1000, 50, {{max_life, 1}}}},
    {48, 36, {610, "Мідний блок ", class_material, slot_none, 900, 500, {{max_life, 1}}}},
    {49, 36, {611, "Залізний блок ", class_material, slot_none, 1000, 600, {{max_life, 1}}}},
    {50, 35, {569, "Мотузка", class_material, slot_none, 100, 100, {}}},
    {50, 36, {569, "Мотузка", class_material, slot_none, 100, 100, {}}},
    {50, 37, {569, "Мотузка", class_material, slot_none, 100, 100, {}}},
    {51, 36, {688, "Ізоляційна стрічка із шкіри змія", class_material, slot_none, 100, 30, {}}},
    {52, 36, {687, "Ізоляційна стрічка із тканини", class_material, slot_none, 100, 40, {}}},
    {53, 36, {686, "Ізоляційна стрічка із тканини павука", class_material, slot_none, 100, 50, {}}},
    {54, 36, {540, "Шолом удачі", class_armour, slot_head, Drawn(150, 300), 100, {{luck, 10}, {vision, 2}}}},
    {55, 36, {835, "Мішечок грошей", class_material, slot_none, 5000, 30, {}}},
};

// --- Carrying events out ------------------------------------------------------------------------------

std::vector<std::string> LinesOf(const EventRow& row) {
    // The language is read on each call; the nullptr entries that pad a short block are dropped,
    // so event 6 gives a vector of two lines.
    const Lines& lines = Ukrainian() ? row.ukrainian : row.english;
    std::vector<std::string> out;
    for (const char* line : lines) {
        if (line != nullptr) out.emplace_back(line);
    }
    return out;
}

// A linear search that returns the first row for the event, or nullptr when none exists.
const Transformation* TransformationOf(int event) {
    for (const Transformation& t : k_transformations) {
        if (t.event == event) return &t;
    }
    return nullptr;
}

// Rewrites the event record whole as the object it turns into, standing at (x, y).
void RewriteRecord(int64_t index, const Transformation& t, int64_t x, int64_t y) {
    // The record is reset first, so fields the transformation gives nothing for, such as equip
    // slot or item class, end as in a fresh GameObject.
    GameObject& record = g_objects[static_cast<size_t>(index)];
    record = GameObject{};
    record.name = t.name;
    record.index = static_cast<int32_t>(index);
    record.in_use = 1;
    record.kind = t.kind;
    record.min_damage = t.attack_min;
    record.max_damage = t.attack_max;
    record.type_id = t.type_id;
    record.life = t.life;
    record.max_life = t.max_life;
    // For event 29 this writes 100 into max_defence, and the line below that writes event_id gives
    // it 2.
    record.max_defence = t.exp_reward;
    record.strength = t.protection_min;
    record.agility = t.protection_max;
    record.actions = t.action_budget;
    record.luck = t.luck;
    record.vision = t.sight;
    record.weight = t.weight;
    record.event_id = t.attack_cost;
    // The position comes from the caller even when the cell is outside, so the record may stand
    // where no cell names it.
    record.x = static_cast<int32_t>(x);
    record.y = static_cast<int32_t>(y);
}

// With no row it returns at once and the event object stays as it was on its cell; otherwise the
// cell names the same index afterwards, now for the new object.
void Transform(int64_t index, const EventCell& cell, int event) {
    const Transformation* t = TransformationOf(event);
    if (t == nullptr) return;
    SetCellObject(cell, 0);
    // The rewritten record stands at the cell's coordinates, which for an outside cell no map
    // entry names.
    RewriteRecord(index, *t, cell.x, cell.y);
    // Linking after the rewrite means the cell now names a record of the new kind: a creature for
    // event 29, a structure for event 24.
    SetCellObject(cell, index);
    // A creature walks over what lies on the ground; obstacles and structures are drawn from the code.
    if (t->kind == kind_obstacle || t->kind == kind_structure) SetCellFeature(cell, t->type_id);
}

// Chooses the removal the row names; the transformed case needs the event id to find its
// transformation row.
void Remove(Removal removal, int64_t index, const EventCell& cell, int event) {
    switch (removal) {
        case Removal::cleared: Clear(index, cell); break;
        case Removal::unlinked: Unlink(cell); break;
        case Removal::transformed: Transform(index, cell, event); break;
    }
}

// Traced for event 5: the block is posted, the trap is cleared off its cell, SpringTrap adds 100
// spent actions, two timed effects start, no find is built and 0 experience is added.
void RunEventRow(const EventRow& row, int64_t index, const EventCell& cell) {
    if (row.before_text != nullptr) row.before_text();
    // Text comes before removal, so a transformed event's lines are posted while the event object
    // is still in place.
    PostTextBlock(row.id, LinesOf(row));
    Remove(row.removal, index, cell, row.id);
    if (row.before_effects != nullptr) row.before_effects();
    for (const TimedEffect& e : k_timed_effects) {
        if (e.event != row.id) continue;
        // With wv_rage_turns at 12, event 34 starts a strength effect of 1 for 112 turns; other
        // rows use their turns as written.
        AddActiveEffect(e.kind, e.amount, e.turns + (e.plus_rage_turns ? g_world_vars[wv_rage_turns] : 0));
    }
    for (const Find& f : k_finds) {
        // Each find replaces what lay in its slot; nothing here clears the workbench, so slots an
        // event names no find for keep their contents.
        if (f.event == row.id) BuildWorkbenchItem(f.slot, f.item);
    }
    // Added last, after every effect and find; events 2 and 4 give 0 here and take their
    // experience as timed effects instead.
    AddExperience(row.experience);
}

// Event 000, for every id above 55: a little experience and nothing else.
void RunExperienceOnly(int64_t index, const EventCell& cell) {
    // One drawn value serves as both the shown amount and the experience added, so the log matches
    // the gain.
    const int64_t d = rnd_range(1, 100);
    // The block holds only the experience line, under a header showing event 000.
    PostTextBlock(0, {ExperienceLine(d)});
    // Unlike most rows this clears the record and the cell's feature too.
    Clear(index, cell);
    AddExperience(d);
}

// Event 021: the broken seal opens a lair on every few fitting cells; n counts them from 1.
void RunAncientScroll(int64_t /*index*/, const EventCell& cell) {
    // Counting starts at 1, so the number shown and the experience added are one above the lairs
    // opened: three lairs show 4.
    int64_t n = 1;
    for (int64_t y = 1; y <= g_map_max_y; ++y) {
        for (int64_t x = 1; x <= g_map_max_x; ++x) {
            // Cells are read through MapAt with x and y from 1, so row 0 and column 0 never take a
            // lair.
            MapCell& c = MapAt(x, y);
            // The draw comes before the cell tests, so one number is drawn for every cell from (1,
            // 1) to the map's largest x and y whatever the cell holds.
            const bool hit = rnd_range(1, 30) == 1;
            // A hit on a cell with terrain 4 to 12, no feature, no actor and no object turns it
            // into a lair; about one fitting cell in thirty takes one.
            if (hit && c.terrain >= 4 && c.terrain <= 12 && c.feature == 0 && c.actor == 0 && c.object == 0) {
                // The lair is only a feature; no object or actor is created here.
                c.feature = feature_monster_lair;
                ++n;
            }
        }
    }
    const std::string number = std::to_string(n);
    if (Ukrainian()) {
        PostTextBlock(21, {"{5Ви знайшли дуже древній сувій, розкривши його, зломали печать,",
                           "{5земля затрусилась і із порталів вийшли монстри.",
                           "{5Сувій показав цифри {9" + number + "{5 потім перетворився на попіл і портали зникли.",
                           ExperienceLine(n)});
    } else {
        PostTextBlock(21, {"{5You found a very ancient scroll, and upon opening it, you broke the seal.",
                           "{5The ground shook, and monsters emerged from the portals.",
                           "{5The oracle showed the numbers {9" + number + "{5 then turned into ashes, and the portals disappeared.",
                           ExperienceLine(n)});
    }
    // The scroll stays in use but leaves its cell, the same as an unlinked row.
    Unlink(cell);
    // n counts the lairs plus one, so the scroll gives at least 1 experience.
    AddExperience(n);
}

// The cell where the boss of the portal stands: below the start cell, or, when that cell already names an
// object (the hero on the start road, a creature, a tree), the nearest land cell that names none, so that
// no other object loses its cell. False when the map has no such cell.
bool BossCell(int64_t& out_x, int64_t& out_y) {
    // The search starts at the middle column and the row below the middle; with largest indices
    // 199 and 199 this is (99, 100).
    const int64_t bx = g_map_max_x / 2, by = g_map_max_y / 2 + 1;
    // Rings grow to one past the larger largest index, enough to reach every corner from any start
    // on the map.
    const int64_t reach = g_map_max_x > g_map_max_y ? g_map_max_x : g_map_max_y;
    // Rings grow outward from distance 0, so the first free cell found is among the nearest by the
    // square-ring measure; within a ring rows go top to bottom and cells left to right.
    for (int64_t r = 0; r <= reach + 1; ++r) {
        for (int64_t y = by - r; y <= by + r; ++y) {
            for (int64_t x = bx - r; x <= bx + r; ++x) {
                // At r = 1 this leaves the eight cells around the start; at r = 0 only the start
                // itself.
                if (x != bx - r && x != bx + r && y != by - r && y != by + r) continue;  // the ring only
                // Cells off the map are skipped, so near an edge a ring is cut short rather than
                // wrapped.
                if (!MapInside(x, y)) continue;
                const MapCell& c = MapAt(x, y);
                // The start cell itself is taken whenever it names no object, whatever its
                // terrain; from distance 1 on, a cell must also have nonzero terrain.
                if (c.object != 0 || (r > 0 && c.terrain == 0)) continue;
                out_x = x;
                out_y = y;
                return true;
            }
        }
    }
    // Reached only when every cell on the map names an object or, away from the start, has terrain
    // 0.
    return false;
}

// Event 026: three fragments raise the portal's guardian; one more is worth only what an unknown id gives.
void RunPortalFragment(int64_t index, const EventCell& cell) {
    // The guardian rises when the count reaches exactly this number.
    constexpr int64_t k_fragments_needed = 3;
    // Taken by reference: the early exit below changes the event object's own record.
    GameObject& record = g_objects[static_cast<size_t>(index)];
    // With three or more fragments already held this block posts no text and adds nothing; the
    // changed id sends the object on to the fallback.
    if (g_world_vars[wv_portal_fragments] >= k_fragments_needed) {
        record.event_id = 100;  // the frame's last test carries it out as event 000
        return;
    }
    // Unlike the rows, this block uses the colour tag {1 for its lines, its rule and its header.
    if (Ukrainian()) {
        PostTextBlock(26, {"{1Частина порталу:", "{1Ви знайшли частину порталу, яка допоможе вам повернутися додому",
                           "{1Як що вже зібрано всі 3 частини, то повертайтесь на місце старту",
                           "{1і вирушайте туди, звідти прийшли.", "{1Досвід {9+ 500"},
                      "{1");
    } else {
        PostTextBlock(26, {"{1Portal Fragment:", "{1You found a part of the portal that will help you return home",
                           "{1If you've already collected all three parts, return to the starting point,",
                           "{1depart from there, from where you came.", "{1Experience {9+ 500"},
                      "{1");
    }
    // The cell link is dropped before counting, so whether or not the guardian rises the
    // fragment's cell ends empty.
    SetCellObject(cell, 0);
    // The count rises only after the text is posted, so the text is the same for the first, second
    // and third fragment.
    ++g_world_vars[wv_portal_fragments];
    AddExperience(500);
    // On fragments 1 and 2 the record stays in use on no cell, as an unlinked row leaves it; a
    // count already at 3 never gets here, as the earlier test returns.
    if (g_world_vars[wv_portal_fragments] != k_fragments_needed) return;  // unlinked
    AddLogLine("{1Всі частини зібрани, повертайтеся до старту Ваших пригод.");  // Ukrainian in both languages
    // The start cell's coordinates are kept when BossCell finds no free cell, so the guardian
    // record is still written there though no cell names it.
    int64_t x = g_map_max_x / 2, y = g_map_max_y / 2 + 1;
    const bool placed = BossCell(x, y);
    // The fragment's own record becomes the guardian from row 26, so the index moves from the
    // event cell to the boss cell; k_transformations holds that row, so the pointer is not null.
    RewriteRecord(index, *TransformationOf(26), x, y);
    // Only a free cell found by BossCell is linked, so no other object loses its cell.
    if (placed) MapAt(x, y).object = index;
}

// Events whose block is a procedure of its own rather than a row.
struct OwnBlock {
    int id;
    void (*run)(int64_t index, const EventCell& cell);
};
// Searched before k_events in RunEvent, so an id here would win over a row with the same id.
constexpr OwnBlock k_own_blocks[] = {
    {21, RunAncientScroll},
    {26, RunPortalFragment},
};

// Own blocks first, then event rows, then the fallback; each branch returns, so exactly one runs
// per call.
void RunEvent(int id, int64_t index, const EventCell& cell) {
    for (const OwnBlock& own : k_own_blocks) {
        // An own block takes the record index and the cell and does all its own text, removal and
        // experience.
        if (own.id == id) return own.run(index, cell);
    }
    for (const EventRow& row : k_events) {
        // The first row with the id is run; ids are unique in k_events, so at most one matches.
        if (row.id == id) return RunEventRow(row, index, cell);
    }
    RunExperienceOnly(index, cell);  // no id 1-55 lacks a block; a gap in the tables plays as an unknown id
}

}  // namespace

// dir only chooses the cell every block writes; the record itself is found by index, and the cell
// is worked out once before any block runs.
void ResolveMapEvent(int64_t index, int64_t dir) {
    // Only a map object's record may be rewritten or cleared here.
    if (index < k_map_objects_first || index > g_max_object) return;
    const EventCell cell = CellOf(dir);
    const GameObject& record = g_objects[static_cast<size_t>(index)];
    // Each test reads the id afresh, so a block may hand the object on to a later one.
    for (int id = 1; id <= k_last_event; ++id) {
        // A transformed record takes its attack_cost as event_id: 0 for the tree of event 1 and 2
        // for the slime of event 29, both below the id just tested, so the loop does not run it
        // again.
        if (record.event_id == id) RunEvent(id, index, cell);
    }
    // Ids above 55, including the 100 set when a fragment is bumped with three already held, run
    // the fallback once; an id of 0 or below runs no block.
    if (record.event_id > k_last_event) RunExperienceOnly(index, cell);
}
