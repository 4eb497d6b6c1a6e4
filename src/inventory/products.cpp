// What each recipe writes into the workbench: a product into the left slot, or for an unpacking the
// bundle's material into every slot.
#include "inventory/products.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace item_field;

// Row by row as the recipes name them; a recipe is a product's type but for the unpackings.
constexpr ProductRow k_products[] = {
    // Bundles and the money pouch; then each unpacking, whose row fills all three slots.
    {830, {830, "Ведерко смоли", class_material, slot_none, 300, 150, {}}},
    {831, {831, "Пакунок собачих шкір", class_material, slot_none, 1500, 1200, {}}},
    {832, {832, "Пакунок вовчих шкір", class_material, slot_none, 2400, 1500, {}}},
    {833, {833, "Пакунок тканини", class_material, slot_none, 300, 210, {{max_life, 1}}}},
    {834, {834, "Пакунок із шкіри павуків ", class_material, slot_none, 600, 300, {{max_life, 1}}}},
    {835, {835, "Мішечок грошей", class_material, slot_none, 5000, 30, {}}},
    {842, {570, "Смола", class_material, slot_none, 100, 50, {}}},
    {843, {639, "Шкіра собаки", class_material, slot_none, 500, 400, {}}},
    {844, {640, "Шкіра вовка", class_material, slot_none, 800, 500, {}}},
    {845, {578, "Тканина", class_material, slot_none, 100, 70, {{max_life, 1}}}},
    {846, {668, "Тканина із шкіри павуків", class_material, slot_none, 300, 100, {{max_life, 1}}}},

    // Consumables.
    {528, {528, "Склянка маленької регенерації життя ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_life}, {effect_amount, Drawn(2, 5)}, {effect_turns, Drawn(4, 8)}}}},
    {529, {529, "Маленька склянка Сили ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_strength}, {effect_amount, Drawn(3, 5)}, {effect_turns, Drawn(4, 8)}}}},
    {530, {530, "Маленька склянка Спритності ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_agility}, {effect_amount, Drawn(3, 5)}, {effect_turns, Drawn(4, 8)}}}},
    {538, {538, "Смолоскип ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_vision}, {effect_amount, 5}, {effect_turns, Drawn(20, 25)}}}},
    {541, {541, "Яєшня із яєць павука", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_food}, {effect_amount, 1}, {effect_turns, Drawn(25, 30)}}}},
    {542, {542, "Яєшня із яєць павука з м'ясом", class_consumable, slot_right_hand, 100, 30, {{effect_kind, effect_food}, {effect_amount, 2}, {effect_turns, Drawn(30, 40)}}}},
    {544, {544, "Склянка великої регенерації життя ", class_consumable, slot_right_hand, 300, 50, {{effect_kind, effect_life}, {effect_amount, Drawn(6, 15)}, {effect_turns, Drawn(4, 8)}}}},
    {545, {545, "Велика склянка Сили ", class_consumable, slot_right_hand, 300, 50, {{effect_kind, effect_strength}, {effect_amount, Drawn(5, 7)}, {effect_turns, Drawn(5, 10)}}}},
    {546, {546, "Велика склянка Спритності ", class_consumable, slot_right_hand, 300, 50, {{effect_kind, effect_agility}, {effect_amount, Drawn(5, 7)}, {effect_turns, Drawn(5, 10)}}}},
    {547, {547, "Велике зілля удачи ", class_consumable, slot_right_hand, 300, 30, {{effect_kind, effect_luck}, {effect_amount, Drawn(8, 10)}, {effect_turns, Drawn(8, 10)}}}},
    {562, {562, "Зілля зору ", class_consumable, slot_right_hand, 200, 50, {{effect_kind, effect_vision}, {effect_amount, 5}, {effect_turns, Drawn(5, 10)}}}},
    {563, {563, "Склянка малого зілля досвіду ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_experience}, {effect_amount, Drawn(5, 10)}, {effect_turns, Drawn(10, 15)}}}},
    {579, {579, "Склянка великого зілля досвіду ", class_consumable, slot_right_hand, 200, 30, {{effect_kind, effect_experience}, {effect_amount, Drawn(25, 30)}, {effect_turns, Drawn(20, 30)}}}},
    {596, {596, "Зілля дії ", class_consumable, slot_right_hand, 200, 50, {{effect_kind, effect_action}, {effect_amount, Drawn(2, 4)}, {effect_turns, Drawn(4, 6)}}}},
    {615, {615, "Смажене м'ясо ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_food}, {effect_amount, 8}, {effect_turns, 5}}}},
    {616, {616, "Миска нарізаних овочів ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_food}, {effect_amount, Drawn(10, 14)}, {effect_turns, Drawn(10, 15)}}}},
    {617, {617, "Миска концентрованих бананів ", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_life}, {effect_amount, Drawn(30, 45)}, {effect_turns, 1}}}},
    {618, {618, "Шашлик з м'ясом і овочами", class_consumable, slot_right_hand, 100, 50, {{effect_kind, effect_food}, {effect_amount, Drawn(6, 10)}, {effect_turns, Drawn(10, 14)}}}},
    {629, {629, "Лікувальна пов'язка ", class_consumable, slot_right_hand, 100, 20, {{effect_kind, effect_life}, {effect_amount, 1}, {effect_turns, 80}}}},
    {645, {645, "Банка варення ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, Drawn(18, 25)}, {effect_turns, Drawn(10, 15)}}}},
    {646, {646, "Банка компоту ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, Drawn(15, 20)}, {effect_turns, Drawn(15, 20)}}}},
    {647, {647, "Сире м'ясо ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_life}, {effect_amount, Drawn(4, 7)}, {effect_turns, Drawn(8, 12)}, {actions, 25}}}},
    {648, {648, "Овочевий суп з м'ясом ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, Drawn(18, 28)}, {effect_turns, Drawn(15, 20)}}}},
    {674, {674, "Тушонка ", class_consumable, slot_right_hand, 100, 100, {{effect_kind, effect_food}, {effect_amount, Drawn(20, 25)}, {effect_turns, Drawn(10, 15)}}}},
    {675, {675, "Ковбаса - 'Кров'янка' ", class_consumable, slot_right_hand, 200, 40, {{effect_kind, effect_life}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(8, 12)}}}},
    {676, {676, "М'ясні медові нагетси ", class_consumable, slot_right_hand, 100, 30, {{effect_kind, effect_food}, {effect_amount, Drawn(10, 15)}, {effect_turns, Drawn(18, 25)}}}},

    // Materials.
    {569, {569, "Мотузка", class_material, slot_none, 100, 100, {}}},
    {570, {570, "Смола ", class_material, slot_none, 100, 50, {}}},
    {576, {576, "Мідний злиток ", class_material, slot_none, 450, 100, {{max_life, 1}}}},
    {577, {577, "Залізний зливок ", class_material, slot_none, 500, 150, {{max_life, 1}}}},
    {578, {578, "Тканина ", class_material, slot_none, 100, 70, {{max_life, 1}}}},
    {605, {605, "Велике зелене серце слайма ", class_material, slot_none, 800, 50, {{max_life, 1}}}},
    {606, {606, "Велике синє серце слайма ", class_material, slot_none, 900, 50, {{max_life, 1}}}},
    {607, {607, "Велике червоне серце слайма ", class_material, slot_none, 1000, 50, {{max_life, 1}}}},
    {608, {608, "Мідна пластина ", class_material, slot_none, 600, 300, {{max_life, 1}}}},
    {609, {609, "Залізна пластина ", class_material, slot_none, 700, 350, {{max_life, 1}}}},
    {610, {610, "Мідний блок ", class_material, slot_none, 900, 500, {{max_life, 1}}}},
    {611, {611, "Залізний блок ", class_material, slot_none, 1000, 600, {{max_life, 1}}}},
    {661, {661, "Магічна зірка зачарування ", class_material, slot_none, 1000, 50, {{max_life, 1}}}},
    {668, {668, "Тканина із шкіри павуків ", class_material, slot_none, 200, 100, {{max_life, 1}}}},
    {682, {682, "Душа яка скріплює та рухає предмети", class_material, slot_none, 100, 0, {{max_life, 1}}}},
    {686, {686, "Ізоляційна стрічка із тканини павука", class_material, slot_none, 100, 50, {}}},
    {687, {687, "Ізоляційна стрічка із тканини", class_material, slot_none, 100, 40, {}}},
    {688, {688, "Ізоляційна стрічка із шкіри змія", class_material, slot_none, 100, 30, {}}},

    // Weapons and tools.
    {518, {518, "Кам'яний меч ", class_weapon, slot_right_hand, Drawn(110, 150), 200, {{max_damage, Drawn(2, 6)}}}},
    {680, {680, "Костяний ніж", class_weapon, slot_right_hand, Drawn(100, 150), 40, {{max_damage, Drawn(1, 3)}, {strength, 1}, {agility, 1}}}},
    {597, {597, "Мідний ніж ", class_weapon, slot_right_hand, Drawn(80, 120), 100, {{max_damage, Drawn(4, 9)}}}},
    {598, {598, "Мідний меч ", class_weapon, slot_right_hand, Drawn(220, 260), 350, {{max_damage, Drawn(10, 15)}}}},
    {671, {671, "Важкий мідний меч ", class_weapon, slot_right_hand, Drawn(350, 400), 600, {{min_damage, 2}, {max_damage, Drawn(15, 20)}, {strength, 1}, {agility, 1}}}},
    {599, {599, "Залізний ніж ", class_weapon, slot_right_hand, Drawn(100, 140), 150, {{max_damage, Drawn(6, 12)}}}},
    {600, {600, "Залізний меч ", class_weapon, slot_right_hand, Drawn(250, 280), 450, {{max_damage, Drawn(15, 20)}}}},
    {672, {672, "Важкий залізний меч ", class_weapon, slot_right_hand, Drawn(450, 500), 700, {{min_damage, 3}, {max_damage, Drawn(20, 25)}, {strength, 2}, {agility, 2}}}},
    {517, {517, "Кам'яний топор - кайло ", class_tool, slot_right_hand, Drawn(250, 300), 300, {{max_damage, Drawn(3, 7)}}}},
    {679, {679, "Кістяне кайло-сокира", class_tool, slot_right_hand, Drawn(200, 250), 50, {{max_damage, Drawn(1, 3)}, {strength, 1}, {agility, 1}}}},
    {601, {601, "Мала мідна кайло-сокира ", class_tool, slot_right_hand, Drawn(350, 400), 400, {{min_damage, 1}, {max_damage, Drawn(7, 10)}}}},
    {602, {602, "Велика мідна кайло-сокира ", class_tool, slot_right_hand, Drawn(450, 500), 500, {{min_damage, 1}, {max_damage, Drawn(10, 15)}}}},
    {603, {603, "Мале залізне кайло-сокира ", class_tool, slot_right_hand, Drawn(500, 550), 450, {{min_damage, 2}, {max_damage, Drawn(8, 12)}}}},
    {604, {604, "Велика залізна кайло-сокира ", class_tool, slot_right_hand, Drawn(550, 600), 600, {{min_damage, 2}, {max_damage, Drawn(15, 20)}}}},

    // Boots and shields.
    {552, {552, "Черевики із тканини ", class_armour, slot_feet, Drawn(100, 130), 50, {{max_defence, 1}, {actions, 1}}}},
    {636, {636, "Павучі черевики ", class_armour, slot_feet, Drawn(150, 200), 100, {{min_defence, 1}, {max_defence, 2}, {agility, 2}, {actions, 2}, {luck, 3}}}},
    {652, {652, "Зміцнені Павучі черевики ", class_armour, slot_feet, Drawn(200, 250), 150, {{min_defence, 2}, {max_defence, 3}, {agility, 2}, {actions, 2}, {luck, 5}}}},
    {644, {644, "Черевики із шкіри собаки ", class_armour, slot_feet, Drawn(250, 300), 200, {{min_defence, 1}, {max_defence, 2}, {agility, 1}, {actions, 1}, {luck, 5}}}},
    {660, {660, "Черевики із шкіри вовка ", class_armour, slot_feet, Drawn(270, 330), 250, {{min_defence, 1}, {max_defence, 4}, {strength, 1}, {agility, 1}, {actions, 2}, {luck, 5}}}},
    {556, {556, "Дерев'яні черевики ", class_armour, slot_feet, Drawn(200, 250), 150, {{min_defence, 1}, {max_defence, 3}}}},
    {620, {620, "Мідні чоботи ", class_armour, slot_feet, Drawn(400, 450), 500, {{min_defence, 2}, {max_defence, 4}}}},
    {621, {621, "Сталеві чоботи ", class_armour, slot_feet, Drawn(450, 500), 600, {{min_defence, 3}, {max_defence, 6}}}},
    {559, {559, "Дерев'яний щит ", class_armour, slot_shield, Drawn(150, 200), 250, {{min_defence, 1}, {max_defence, 3}}}},
    {560, {560, "Підсилений мідью дерев'яний щит ", class_armour, slot_shield, Drawn(220, 270), 350, {{min_defence, 1}, {max_defence, 4}}}},
    {669, {669, "Підсилений мідною пластиною дерев'яний щит ", class_armour, slot_shield, Drawn(270, 320), 450, {{min_defence, 2}, {max_defence, 8}}}},
    {561, {561, "Підсилений залізом дерев'яний щит ", class_armour, slot_shield, Drawn(250, 300), 400, {{min_defence, 2}, {max_defence, 6}}}},
    {670, {670, "Підсилений залізною пластиною дерев'яний щит ", class_armour, slot_shield, Drawn(350, 400), 500, {{min_defence, 3}, {max_defence, 10}}}},
    {681, {681, "Костяний щит", class_armour, slot_shield, Drawn(200, 250), 100, {{min_defence, 1}, {max_defence, 2}, {strength, 1}, {agility, 1}}}},
    {612, {612, "Кований мідний щит ", class_armour, slot_shield, Drawn(350, 450), 950, {{min_defence, 3}, {max_defence, 8}}}},
    {628, {628, "Кований сталевий щит ", class_armour, slot_shield, Drawn(450, 500), 1000, {{min_defence, 4}, {max_defence, 12}, {strength, 1}}}},

    // Body armour and helmets.
    {550, {550, "Нагрудник із тканини ", class_armour, slot_body, Drawn(130, 150), 200, {{max_defence, 1}, {strength, 1}}}},
    {634, {634, "Павучий нагрудник ", class_armour, slot_body, Drawn(150, 220), 250, {{min_defence, 1}, {max_defence, 3}, {agility, 2}, {luck, 5}}}},
    {650, {650, "Зміцнений павучий нагрудник ", class_armour, slot_body, Drawn(200, 270), 300, {{min_defence, 2}, {max_defence, 4}, {strength, 1}, {agility, 2}, {luck, 5}}}},
    {642, {642, "Шкіряний нагрудник із собаки.", class_armour, slot_body, Drawn(250, 300), 400, {{min_defence, 2}, {max_defence, 4}, {strength, 2}, {luck, 2}}}},
    {658, {658, "Шкіряний нагрудник із вовка.", class_armour, slot_body, Drawn(270, 330), 500, {{min_defence, 2}, {max_defence, 6}, {strength, 2}, {agility, 1}, {luck, 5}}}},
    {554, {554, "Дерев'яний нагрудник ", class_armour, slot_body, Drawn(250, 280), 400, {{min_defence, 1}, {max_defence, 3}}}},
    {683, {683, "Кістяний нагрудник ", class_armour, slot_body, Drawn(200, 250), 100, {{min_defence, 1}, {max_defence, 2}, {strength, 1}, {agility, 2}}}},
    {533, {533, "Підсилений мідью дерев'яний нагрудник ", class_armour, slot_body, Drawn(280, 300), 500, {{min_defence, 1}, {max_defence, 5}}}},
    {534, {534, "Підсилений залізом дерев'яний нагрудник ", class_armour, slot_body, Drawn(300, 330), 600, {{min_defence, 2}, {max_defence, 7}}}},
    {626, {626, "Мідний нагрудник ", class_armour, slot_body, Drawn(450, 550), 900, {{min_defence, 4}, {max_defence, 9}}}},
    {627, {627, "Сталевий нагрудник ", class_armour, slot_body, Drawn(500, 650), 1000, {{min_defence, 5}, {max_defence, 12}}}},
    {549, {549, "Шолом із тканини ", class_armour, slot_head, Drawn(100, 130), 10, {{max_defence, 1}, {vision, 1}}}},
    {633, {633, "Павучий шолом ", class_armour, slot_head, Drawn(200, 230), 50, {{min_defence, 1}, {max_defence, 2}, {agility, 1}, {vision, 2}}}},
    {649, {649, "Зміцнений павучий шолом ", class_armour, slot_head, Drawn(250, 280), 100, {{min_defence, 2}, {max_defence, 3}, {strength, 1}, {agility, 1}, {vision, 3}}}},
    {641, {641, "Шолом із шкіри собаки ", class_armour, slot_head, Drawn(220, 260), 200, {{min_defence, 1}, {max_defence, 3}, {strength, 1}, {agility, 1}, {luck, 2}, {vision, 1}}}},
    {657, {657, "Шолом із шкіри вовка ", class_armour, slot_head, Drawn(260, 300), 250, {{min_defence, 2}, {max_defence, 4}, {strength, 1}, {agility, 1}, {luck, 3}, {vision, 2}}}},
    {553, {553, "Дерев'яний шолом ", class_armour, slot_head, Drawn(220, 250), 100, {{min_defence, 1}, {max_defence, 3}}}},
    {684, {684, "Кістяний шолом", class_armour, slot_head, Drawn(200, 250), 50, {{min_defence, 1}, {max_defence, 2}, {strength, 1}, {agility, 1}, {vision, 1}}}},
    {537, {537, "Дерев'яний шолом підсилений мідью ", class_armour, slot_head, Drawn(250, 280), 200, {{min_defence, 1}, {max_defence, 4}}}},
    {539, {539, "Дерев'яний шолом підсилений залізом ", class_armour, slot_head, Drawn(280, 320), 300, {{min_defence, 1}, {max_defence, 6}}}},
    {622, {622, "Закритий мідний шолом ", class_armour, slot_head, Drawn(450, 500), 500, {{min_defence, 2}, {max_defence, 8}}}},
    {623, {623, "Закритий залізний шолом.", class_armour, slot_head, Drawn(550, 600), 600, {{min_defence, 3}, {max_defence, 10}}}},

    // Leg armour.
    {551, {551, "Штани із тканини ", class_armour, slot_legs, Drawn(110, 140), 50, {{max_defence, 1}, {agility, 1}}}},
    {635, {635, "Павучі штани ", class_armour, slot_legs, Drawn(170, 210), 100, {{min_defence, 1}, {max_defence, 2}, {agility, 2}, {luck, 2}}}},
    {651, {651, "Зміцнені павучі поножи ", class_armour, slot_legs, Drawn(220, 260), 150, {{min_defence, 2}, {max_defence, 3}, {strength, 1}, {agility, 2}, {luck, 3}}}},
    {643, {643, "Поножи із шкіри собаки ", class_armour, slot_legs, Drawn(250, 280), 300, {{min_defence, 1}, {max_defence, 4}, {strength, 1}, {agility, 1}, {luck, 3}}}},
    {659, {659, "Поножи із шкіри вовка ", class_armour, slot_legs, Drawn(270, 300), 350, {{min_defence, 1}, {max_defence, 6}, {strength, 2}, {agility, 1}, {luck, 3}}}},
    {555, {555, "Дерв'яні поножи ", class_armour, slot_legs, Drawn(230, 250), 200, {{min_defence, 1}, {max_defence, 3}}}},
    {685, {685, "Кістяні поножи ", class_armour, slot_legs, Drawn(200, 250), 100, {{min_defence, 1}, {max_defence, 3}, {strength, 1}, {agility, 2}}}},
    {535, {535, "Дерв'яні поножи посилені мідью", class_armour, slot_legs, Drawn(250, 280), 300, {{min_defence, 1}, {max_defence, 4}}}},
    {536, {536, "Дерв'яні поножи посилені залізом", class_armour, slot_legs, Drawn(300, 330), 400, {{min_defence, 1}, {max_defence, 6}}}},
    {624, {624, "Мідні поножи", class_armour, slot_legs, Drawn(500, 550), 800, {{min_defence, 3}, {max_defence, 8}}}},
    {625, {625, "Залізні поножи", class_armour, slot_legs, Drawn(550, 650), 900, {{min_defence, 4}, {max_defence, 10}}}},

    // Amulets and rings.
    {584, {584, "Зелений амулет сили ", class_accessory, slot_neck, 1000, 10, {{strength, 2}}}},
    {689, {689, "Амулет супер сили", class_accessory, slot_neck, 1250, 10, {{strength, 4}}}},
    {690, {690, "Амулет мега сили", class_accessory, slot_neck, 1500, 10, {{strength, 5}}}},
    {585, {585, "Синій амулет спритності ", class_accessory, slot_neck, 1000, 10, {{agility, 2}}}},
    {586, {586, "Червоний амулет зору ", class_accessory, slot_neck, 1000, 10, {{vision, 1}}}},
    {587, {587, "Зелено-синій амулет удачі ", class_accessory, slot_neck, 1000, 10, {{luck, 5}}}},
    {588, {588, "Червоно-зелений амулет мудрості ", class_accessory, slot_neck, 1000, 10, {{wisdom, 1}}}},
    {589, {589, "Червоно-синій амулет дії ", class_accessory, slot_neck, 1000, 10, {{actions, 1}}}},
    {590, {590, "Зелене кільце Сили ", class_accessory, slot_ring, 500, 10, {{strength, 2}}}},
    {654, {654, "Зелене кільце великої сили ", class_accessory, slot_ring, 800, 10, {{strength, 3}}}},
    {691, {691, "Кільце супер сили ", class_accessory, slot_ring, 900, 10, {{strength, 4}}}},
    {692, {692, "Кільце мега сили", class_accessory, slot_ring, 1000, 10, {{strength, 5}}}},
    {591, {591, "Синє кільце спритності ", class_accessory, slot_ring, 500, 10, {{agility, 2}}}},
    {655, {655, "Синє кільце великої спритності ", class_accessory, slot_ring, 800, 10, {{agility, 3}}}},
    {592, {592, "Червоне кільце зору ", class_accessory, slot_ring, 500, 10, {{vision, 1}}}},
    {656, {656, "Червоне кільце великого зору ", class_accessory, slot_ring, 800, 10, {{vision, 2}}}},
    {593, {593, "Зелено-синє кільце вдачі ", class_accessory, slot_ring, 500, 10, {{luck, 5}}}},
    {595, {595, "Червоно-синє кільце дії ", class_accessory, slot_ring, 1000, 10, {{actions, 1}}}},
    // The wisdom ring, made like the wisdom amulet with an ingot for the rope.
    {594, {594, "Червоно-зелене кільце мудрості ", class_accessory, slot_ring, 500, 10, {{wisdom, 1}}}},
};

}  // namespace

// Gives the whole product table as a read-only view in table order, for code that needs to go over
// every row. The view points at the file's static array, so it stays valid for the whole run,
// copies no rows and cannot be used to change them. Each row pairs a recipe number with the item
// it builds; for most rows the two numbers match, while the unpacking rows 842 to 846 build a
// material type, such as 842 building type 570.
std::span<const ProductRow> ProductRows() { return k_products; }

// Looks up a recipe's row by a linear scan from the start of the table. Recipe numbers are not
// product types for the unpackings: FindProductRow(842) returns the row building item 570, while
// FindProductRow(570) returns the separate material row for 570. A recipe with no row, such as
// 999, gives nullptr, and WriteProduct then writes nothing into the workbench.
const ProductRow* FindProductRow(int32_t recipe) {
    // Only the row's recipe is compared, never the built item's type, so the unpacking row 845,
    // which builds type 578, is found by 845 and never by 578. If two rows carried the same
    // recipe, the first in table order would be returned.
    const auto it = std::find_if(std::begin(k_products), std::end(k_products),
                                 [recipe](const ProductRow& row) { return row.recipe == recipe; });
    // The pointer is to an element of the static array, so callers may keep it for the whole run;
    // the end iterator is tested before it could be dereferenced.
    return it == std::end(k_products) ? nullptr : &*it;
}
