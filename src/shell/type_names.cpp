/*
 * Keeps one display name per object type id in a 901-cell table. BuildTypeNames fills it at
 * start-up from a compile-time list of English and Ukrainian texts, copying only the language
 * g_lang selects. The list is checked at compile time for strictly ascending ids within 0-900, so
 * every row lands in a cell of its own. BuildTypeNames must run after g_lang is set and before
 * anything reads names, such as BuildStartingItems. TypeName then returns a reference into the
 * table, or a shared empty text for ids outside it.
 */
#include "shell/type_names.h"

#include "shell/world.h"

namespace {

// One row of the name list: the type id picks the cell of g_type_names the row fills. The two
// texts are literals, and a run copies only the one for its language.
struct TypeNameRow {
    // Must lie in 0-900 and be greater than the previous row's id. Ids the list skips, such as 663
    // or 673, keep the empty text.
    int32_t type_id;
    const char* english;
    const char* ukrainian;
};

// Every text stands exactly as the game has always shown it, slips of spelling included: saved games
// carry these names, so they must not drift.
constexpr TypeNameRow k_type_name_rows[] = {
    // Terrain.
    {0, "River.", "Річка."},
    {1, "Sand.", "Пісок."},
    // Obstacles.
    {17, "Tree.", "Дерево."},
    {18, "Fir tree.", "Ялинка."},
    {19, "Palm tree.", "Пальма."},
    {20, "Rock.", "Сееля."},
    {21, "Big rock.", "Велика скеля."},
    // Creatures.
    {67, "Snake.", "Змій."},
    {68, "Slime baby.", "Слайм малюк."},
    {69, "Slime youth.", "Слайм юнак."},
    {70, "Mother slime.", "Материй слайм."},
    {71, "Spider.", "Павук."},
    {72, "A wicked dog.", "Злий пес."},
    {73, "Hungry wolf.", "Голодний вовк."},
    {74, "Skeleton.", "Скелет."},
    {75, "Zombies.", "Зомбі."},
    {76, "Stone Golem.", "Кам'яний голем."},
    {77, "Copper Golem.", "Мідний голем."},
    {78, "Iron Golem.", "Залізний голем."},
    {79, "Death.", "Смерть."},
    {80, "Sklkt warrior.", "Склкт воїн."},
    {81, "Mutated Slime.", "Мутований слайм."},
    {82, "", ""},  // named empty on purpose, like any type without a name
    // Items.
    {517, "Stone axe-pickaxe.", "Кам'яна сокира-кайло."},
    {518, "Stone knife.", "Кам'яний ніж."},
    {519, "Iron shield 1.", "Залізний щит 1."},
    {520, "Iron helmet.", "Залізний шолом."},
    {521, "Iron armor.", "Залізна броня."},
    {523, "Iron leggings.", "Залізні поножи."},
    {524, "Iron boots.", "Залізні черевики."},
    {525, "Quest ring.", "Квестове кільце."},
    {526, "Quest amulet.", "Квестовий амулет."},
    {527, "Starter unique cool sword", "Стартовий унікальний крутий меч"},
    {528, "Small life potion.", "Мале зілля життя."},
    {529, "Small strength potion.", "Мале зілля сили."},
    {530, "Small agility potion.", "Мале зілля спритності."},
    {531, "Small luck potion.", "Мале зілля удачі."},
    {532, "Small wisdom potion.", "Мале зілля мудрості."},
    {533, "Wooden armor reinforced with copper.", "Дерев'яна броня підсилена мідью."},
    {534, "Wooden armor reinforced with iron.", "Дерев'яна броня підсилена залізом."},
    {535, "Wooden leggings reinforced with copper.", "Дерев'яні поножи підсилені мідью."},
    {536, "Wooden leggings reinforced with iron.", "Дерев'яні поножи підсилені залізом."},
    {537, "Wooden helmet reinforced with copper.", "Дерев'яний шолом підсилений мідью."},
    {538, "Torch.", "Смолоскип."},
    {539, "Wooden helmet reinforced with iron.", "Дерев'яний шолом підсилений залізом."},
    {540, "Unique luck helmet.", "Унікальний шолом удачі."},
    {541, "Omelette from spider eggs.", "Яєшня із яєць пакука."},
    {542, "Omelette from spider eggs with meat.", "Яєшня із яєць пакука з м'ясом."},
    {543, "Fabric shoes.", "Черевики із тканини."},
    {544, "Large life potion.", "Велике зілля життя."},
    {545, "Large strength potion.", "Велике зілля сили."},
    {546, "Large agility potion.", "Велике зілля спритності."},
    {547, "Large luck potion.", "Велике зілля удачі."},
    {548, "Large wisdom potion.", "Велике зілля мудрості."},
    {549, "Fabric helmet.", "Тестова шапка."},
    {550, "Fabric armor.", "Тестова броня."},
    {551, "Fabric leggings.", "Тестові поножи."},
    {552, "Fabric boots.", "Тестове звуття."},
    {553, "Wooden helmet.", "Дерев'яний шолом."},
    {554, "Wooden armor.", "Дерев'яна броня."},
    {555, "Wooden leggings.", "Дерев'яні поножи."},
    {556, "Wooden boots.", "Дерев'яні черевики."},
    {557, "Magic pocket.", "Магічна кишеня."},
    {558, "Meat slices.", "Шматочкі м'яса."},
    {559, "Wooden shield.", "Дерев'яний щит."},
    {560, "Copper reinforced wooden shield.", "Підсилений мідью дерев'яний щит."},
    {561, "Iron-reinforced wooden shield.", "Підсилений залізом дерев'яний щит."},
    {562, "Sight potion.", "Зілля зору."},
    {563, "Small experience potion.", "Мале зілля досвіду."},
    {564, "Small strength potion.", "Мале зілля сили."},
    {565, "Slime green sphere.", "Слаймова зелена кулька."},
    {566, "Slime blue sphere.", "Слаймова синя кулька."},
    {567, "Slime red sphere.", "Слаймова червона кулька."},
    {568, "Wooden log.", "Дерев'яне поліно."},
    {569, "Rope.", "Мотузка."},
    {570, "Tree resin.", "Смола дерева."},
    {571, "Stone.", "Камінь."},
    {572, "Copper nugget.", "Мідний самородок."},
    {573, "Iron nugget.", "Залізний самородок."},
    {574, "Pine cone.", "Хвойна шишка."},
    {575, "Hive with honey.", "Вулик з медом."},
    {576, "Copper ingot.", "Мідний зливок."},
    {577, "Iron ingot.", "Залізний зливок."},
    {578, "Fabric.", "Тканина."},
    {579, "Large experience potion.", "Велике зілля досвіду."},
    {580, "Large strength potion.", "Велике зілля сили."},
    {581, "Green slime heart.", "Серце зеленого слайма."},
    {582, "Blue slime heart.", "Серце синього слайма."},
    {583, "Red slime heart.", "Серце червоного слайма."},
    {584, "Strength amulet.", "Амулет сили."},
    {585, "Agility amulet.", "Амулет спритності."},
    {586, "Sight amulet.", "Амулет зору."},
    {587, "Luck amulet.", "Амулет удачі."},
    {588, "Wisdom amulet.", "Амулет мудрості."},
    {589, "Action amulet.", "Амулет дії."},
    {590, "Strength ring.", "Кільце сили."},
    {591, "Agility ring.", "Кільце спритності."},
    {592, "Sight ring.", "Кільце зору."},
    {593, "Luck ring.", "Кільце удачі."},
    {594, "Wisdom ring.", "Кільце мудрості."},
    {595, "Action ring.", "Кільце дії."},
    {596, "Action potion.", "Зілля дії"},
    {597, "Copper knife.", "Мідний ніж."},
    {598, "Copper sword.", "Мідний меч."},
    {599, "Iron knife.", "Залізний ніж."},
    {600, "Iron sword.", "Залізний меч."},
    {601, "Small copper axe-pickaxe.", "Мала мідна кайло-сокира."},
    {602, "Large copper axe-pickaxe.", "Велика мідна кайло-сокира."},
    {603, "Small iron axe-pickaxe.", "Мала залійзна кайло-сокира."},
    {604, "Large iron axe-pickaxe.", "Велика залізна кайло-сокира."},
    {605, "Large green slime heart.", "Велике зелене серце слайма."},
    {606, "Large blue slime heart.", "Велике синє серце слайма."},
    {607, "Large red slime heart.", "Велике червоне серце слайма."},
    {608, "Copper plate.", "Мідна пластина."},
    {609, "Iron plate.", "Залізна пластина."},
    {610, "Copper block.", "Мідний блок."},
    {611, "Iron block.", "Залізний блок."},
    {612, "Large copper shield.", "Великий мідний щит."},
    {613, "Berry.", "Ягода."},
    {614, "Tasty bananas.", "Смачні банани."},
    {615, "Fried meat.", "Смажене м'ясо."},
    {616, "Sliced vegetables", "Нарізані овочі"},
    {617, "Banana smoothie.", "Бананове смузі."},
    {618, "Shish kebab with meat and vegetables.", "Шашлик з м'ясом і овочами."},
    {619, "Copper or iron ingot.", "Зливок міді чи заліза."},
    {620, "Copper boots.", "Мідні чоботи."},
    {621, "Iron boots.", "Залізні чоботи."},
    {622, "Closed copper helmet.", "Закритий мідний шолом."},
    {623, "Closed iron helmet.", "Закритий залізний шолом."},
    {624, "Copper leggings.", "Мідні поножи."},
    {625, "Iron leggings.", "Залізні поножи."},
    {626, "Copper armor.", "Мідна броня."},
    {627, "Iron armor.", "Залізна броня."},
    {628, "Large iron shield.", "Великий залізний щит."},
    {629, "Healing bandage.", "Лікувальна пов'язка."},
    {630, "Copper coin.", "Мідна монетка."},
    {631, "Spider skin.", "Шкіра павука."},
    {632, "Spider eggs.", "Павучі яйця."},
    {633, "Spider helmet.", "Павучий шолом."},
    {634, "Spider chestplate.", "Павучий нагрудник."},
    {635, "Spider pants.", "Павучі штани."},
    {636, "Spider boots.", "Павучі черевики."},
    {637, "Silver coin.", "Срібна монетка."},
    {638, "Gold coin.", "Золота монетка."},
    {639, "Dog skin.", "Шкіра собаки."},
    {640, "Wolf skin.", "Шкіра вовка."},
    {641, "Helmet made of dog skin.", "Шолом із шкіри собаки."},
    {642, "Chestplate made of dog skin.", "Нагрудник із шкіри собаки."},
    {643, "Leggings made of dog skin.", "Поножи із шкіри собаки."},
    {644, "Boots made of dog skin.", "Черевики із шкіри собаки."},
    {645, "Jar of jam.", "Банка варення."},
    {646, "Jar of compote.", "Банка компоту."},
    {647, "Raw meat.", "Сире м'ясо."},
    {648, "Vegetable soup with meat.", "Овочевий суп з м'ясом."},
    {649, "Reinforced spider helmet.", "Посилений павучий шолом."},
    {650, "Reinforced spider armor.", "Посилена павуча броня."},
    {651, "Reinforced spider leggings.", "Посилені павучі поножи."},
    {652, "Reinforced spider boots.", "Посилені павучі черевики."},
    {653, "Snake skin.", "Шкіра змія."},
    {654, "Large strength ring.", "Велике кільце сили."},
    {655, "Large agility ring.", "Велике кільце спритності."},
    {656, "Large sight ring.", "Велике кільце зору."},
    {657, "Helmet made of wolf skin.", "Шолом із шкіри вовка."},
    {658, "Chestplate made of wolf skin.", "Нагрудник із шкіри вовка."},
    {659, "Leggings made of wolf skin.", "Поножи із шкіри вовка."},
    {660, "Boots made of wolf skin.", "Черевики із шкіри вовка."},
    {661, "Enchantment reagent 'Star'.", "Реагент 'Зірка' зачарування."},
    {662, "Artifact - Petrified Mushroom, enhances your action.", "Артефакт - Закам'янілий гриб, сприяє на Вашу дію."},
    {664, "Artifact - Petrified Fruit, enhances your agility.", "Артефакт - Закам'янілий фрукт, сприяє на Вашу спритність."},
    {665, "Artifact - Lava Stone, enhances your strength.", "Артефакт - Лавовий камінь, сприяє на Вашу силу."},
    {666, "Dog fang.", "Ікл собаки."},
    {667, "Wolf fang.", "Ікл вовка."},
    {668, "Fabric from spider skin.", "Тканина із шкіри павуков."},
    {669, "Wooden shield reinforced with copper plate.", "Дерев'яний щит посилений мідною пластиною."},
    {670, "Wooden shield reinforced with iron plate.", "Дерев'яний щит посилений залізною пластиною."},
    {671, "Heavy copper sword.", "Важкий мідний меч."},
    {672, "Heavy iron sword.", "Важкий залізний меч."},
    {674, "Canned food.", "Тушонка."},
    {675, "Sausage - 'Blood Sausage'.", "Ковбаса - 'Кров'янка."},
    {676, "Meaty honey nuggets.", "М'ясні медові нагетси."},
    {677, "Skeleton bones - material and weapon.", "Кості скелета - матеріал і зброя."},
    {678, "Skeleton skull.", "Череп скелета."},
    {679, "Bone axe-pickaxe.", "Кістяне кайло-сокира."},
    {680, "Bone knife.", "Кістяний ніж."},
    {681, "Bone shield.", "Кістяний щит."},
    {682, "Soul of the deceased.", "Душа померлого."},
    {683, "Bone chestplate.", "Кістяний нагрудник."},
    {684, "Bone helmet.", "Кістяний шолом."},
    {685, "Bone leggings.", "Кістяні поножи."},
    {686, "Insulation tape from spider fabric.", "Ізоляційна стрічка із тканини павука."},
    {687, "Insulation tape from fabric.", "Ізоляційна стрічка із тканини."},
    {688, "Insulation tape from snake skin.", "Ізоляційна стрічка із шкіри змія."},
    {689, "Super strength amulet.", "Амулет супер сили."},
    {690, "Mega strength amulet.", "Амулет мега сили."},
    {691, "Super strength ring.", "Кільце супер сили."},
    {692, "Mega strength ring.", "Кільце мега сили."},
    // Words and special items.
    {781, "Restores health.", "Відновлює здоров'я."},
    {783, "Satiates hunger.", "Вгамовує голод."},
    {788, "Strength boost.", "Підвищення сили."},
    {790, "Agility boost.", "Підвищення спритності."},
    {796, "Action boost.", "Підвищення дії."},
    {812, "Tools, weapons, armor.", "Інструменти, зброя, броня."},
    {818, "Sight enhancement.", "Підвищення зору."},
    {819, "Berry tree.", "Ягідне дерево."},
    {820, "Spruce.", "Смерека."},
    {821, "Palm tree.", "Пальма."},
    {822, "Rocks.", "Скелі."},
    {823, "Item structure enhancement.", "Покращення стркутури предмета."},
    {824, "Coins.", "Монетки."},
    {830, "Container with resin.", "Ємність зі смолою."},
    {831, "Bundle of dog skins.", "Пакунок собачих шкір."},
    {832, "Bundle of wolf skins.", "Пакунок вовчих шкір."},
    {833, "Bundle of fabric.", "Пакунок тканини."},
    {834, "Bundle of spider skins.", "Пакунок павучих шкір."},
    {841, "Coin collection.", "Колекція монет."},
};

// Walks the list at compile time. Starting from last = -1 lets id 0 pass, each id must exceed the
// one before it, which also rules out duplicates, and none may pass 900, the last cell of
// g_type_names. For rows 0, 1, 17 the checks see 0 > -1, 1 > 0 and 17 > 1, but a second 17 would
// fail 17 <= 17 and stop the build.
constexpr bool RowsAscendInRange() {
    int32_t last = -1;
    for (const TypeNameRow& row : k_type_name_rows) {
        // A single false ends the walk, so one bad row anywhere in the list fails the
        // static_assert.
        if (row.type_id <= last || row.type_id > 900) return false;
        // Only the id of the row just accepted is kept, so each row is compared with its direct
        // predecessor.
        last = row.type_id;
    }
    return true;
}
// A duplicated or misplaced id would silently overwrite another type's name.
static_assert(RowsAscendInRange(), "type name rows must have ascending ids within 0-900");

}  // namespace

// 901 cells, so every id 0-900 the static_assert allows is a valid index. The cell index is the
// type id itself, not the row's position in the list.
std::array<std::string, 901> g_type_names;

// Runs over every row in list order and writes each text into the cell of its id. Rows never share
// a cell, so the order of the writes does not change the result.
void BuildTypeNames() {
    // Every cell the list does not name is left with this empty text, the same text row 82 writes.
    // A repeated call starts from the same clean table.
    g_type_names.fill(std::string());
    for (const TypeNameRow& row : k_type_name_rows) {
        // For a g_lang that is neither language, neither branch runs, and every name stays empty.
        if (g_lang == lang_english) {
            // Assigning a literal to the std::string copies its characters, so the cell and the
            // list stay independent afterwards.
            g_type_names[static_cast<size_t>(row.type_id)] = row.english;
        } else if (g_lang == lang_ukrainian) {
            g_type_names[static_cast<size_t>(row.type_id)] = row.ukrainian;
        }
    }
}

// Takes an int64_t so any id read from elsewhere can be tested before it is narrowed to an index.
const std::string& TypeName(int64_t id) {
    // A function-local static, so the reference returned for a bad id stays valid after the call
    // and is shared by every such call. The const return keeps callers from writing into it.
    static const std::string k_no_name;
    // The bound is g_type_names.size(), 901. Id 900 is read, while 901 and -1 get the empty text.
    // Testing in int64_t before the cast keeps a negative id from turning into a huge index.
    if (id < 0 || id >= static_cast<int64_t>(g_type_names.size())) return k_no_name;
    // The reference points into the array and stays valid for the whole run, since std::array
    // never moves its cells. If BuildTypeNames runs again, it shows the new text. Callers that
    // keep a name copy it, as assigning into GameObject::name does.
    return g_type_names[static_cast<size_t>(id)];
}
