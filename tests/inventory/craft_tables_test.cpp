// The recipe and product tables read row by row against their own copies, typed apart from the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "inventory/products.h"
#include "inventory/workbench.h"
#include "platform/platform.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

// Left, middle, right: a type, "empty", an ingot (576 or 577) or a coin (630, 637 or 638).
const char* const k_recipe_rows = R"(
| 1 | 570 | 570 | 570 | 830 (Container with resin.) |
| 2 | 639 | 639 | 639 | 831 (Bundle of dog skins.) |
| 3 | 640 | 640 | 640 | 832 (Bundle of wolf skins.) |
| 4 | 578 | 578 | 578 | 833 (Bundle of fabric.) |
| 5 | 668 | 668 | 668 | 834 (Bundle of spider skins.) |
| 6 | 630 | 637 | 638 | 835 (money pouch; no type name) |
| 7 | empty | 830 | empty | 842 `unpack_resin` |
| 8 | empty | 831 | empty | 843 `unpack_dog_skins` |
| 9 | empty | 832 | empty | 844 `unpack_wolf_skins` |
| 10 | empty | 833 | empty | 845 `unpack_fabric` |
| 11 | empty | 834 | empty | 846 `unpack_spider_fabric` |
| 12 | 668 | 570 | 570 | 686 (Insulation tape from spider fabric.) |
| 13 | 578 | 570 | 570 | 687 (Insulation tape from fabric.) |
| 14 | 653 | 570 | 570 | 688 (Insulation tape from snake skin.) |
| 15 | 653 | 653 | 653 | 569 (Rope.) |
| 16 | 678 | 678 | 678 | 579 (Large experience potion.) |
| 17 | 677 | 677 | 677 | 563 (Small experience potion.) |
| 18 | 565 | 566 | 567 | 563 (Small experience potion.) |
| 19 | 581 | 582 | 583 | 579 (Large experience potion.) |
| 20 | 632 | 632 | 632 | 579 (Large experience potion.) |
| 21 | 568 | 569 | 570 | 538 (Torch.) |
| 22 | 568 | 578 | 570 | 538 (Torch.) |
| 23 | 677 | 569 | 570 | 538 (Torch.) |
| 24 | 677 | 578 | 570 | 538 (Torch.) |
| 25 | 569 | 569 | 569 | 578 (Fabric.) |
| 26 | 653 | 653 | 569 | 578 (Fabric.) |
| 27 | 631 | 631 | 631 | 668 (Fabric from spider skin.) |
| 28 | 574 | 574 | 574 | 570 (Tree resin.) |
| 29 | 568 | 571 | 569 | 517 (Stone axe-pickaxe.) |
| 30 | 677 | 571 | 569 | 679 (Bone axe-pickaxe.) |
| 31 | 568 | 569 | 571 | 518 (Stone knife.) |
| 32 | 677 | 569 | 571 | 680 (Bone knife.) |
| 33 | 565 | 613 | empty | 528 (Small life potion.) |
| 34 | 566 | 575 | 574 | 528 (Small life potion.) |
| 35 | 574 | 574 | 575 | 528 (Small life potion.) |
| 36 | 565 | 613 | 613 | 544 (Large life potion.) |
| 37 | 575 | 575 | 574 | 544 (Large life potion.) |
| 38 | 567 | 575 | 574 | 544 (Large life potion.) |
| 39 | 613 | 613 | 613 | 528 (Small life potion.) |
| 40 | 558 | 558 | 558 | 647 (Raw meat.) |
| 41 | 653 | 647 | 538 | 675 (Sausage - 'Blood Sausage'.) |
| 42 | 578 | 575 | 569 | 629 (Healing bandage.) |
| 43 | 565 | 565 | 565 | 547 (Large luck potion.) |
| 44 | 613 | 614 | 575 | 616 (Sliced vegetables) |
| 45 | 632 | 538 | empty | 541 (Omelette from spider eggs.) |
| 46 | 632 | 558 | 538 | 542 (Omelette from spider eggs with meat.) |
| 47 | 558 | 614 | 575 | 616 (Sliced vegetables) |
| 48 | 558 | 574 | 614 | 616 (Sliced vegetables) |
| 49 | 568 | 558 | 614 | 618 (Shish kebab with meat and vegetables.) |
| 50 | 616 | 647 | 538 | 648 (Vegetable soup with meat.) |
| 51 | 647 | 647 | 647 | 674 (Canned food.) |
| 52 | 565 | 615 | 575 | 676 (Meaty honey nuggets.) |
| 53 | 647 | 538 | empty | 615 (Fried meat.) |
| 54 | 566 | 613 | 614 | 645 (Jar of jam.) |
| 55 | 567 | 613 | 613 | 646 (Jar of compote.) |
| 56 | 613 | 574 | 575 | 616 (Sliced vegetables) |
| 57 | 613 | 614 | 574 | 616 (Sliced vegetables) |
| 58 | 614 | 614 | 614 | 617 (Banana smoothie.) |
| 59 | 565 | 574 | empty | 529 (Small strength potion.) |
| 60 | 565 | 574 | 574 | 545 (Large strength potion.) |
| 61 | 565 | 575 | empty | 530 (Small agility potion.) |
| 62 | 565 | 575 | 575 | 546 (Large agility potion.) |
| 63 | 568 | 538 | 572 | 576 (Copper ingot.) |
| 64 | 568 | 538 | 573 | 577 (Iron ingot.) |
| 65 | 578 | 569 | empty | 552 (Fabric boots.) |
| 66 | 631 | 578 | 569 | 636 (Spider boots.) |
| 67 | 668 | 631 | 578 | 652 (Reinforced spider boots.) |
| 68 | 639 | 578 | 569 | 644 (Boots made of dog skin.) |
| 69 | 640 | 578 | 569 | 660 (Boots made of wolf skin.) |
| 70 | 569 | 569 | 568 | 556 (Wooden boots.) |
| 71 | 568 | 568 | 569 | 559 (Wooden shield.) |
| 72 | 677 | 677 | 569 | 681 (Bone shield.) |
| 73 | 559 | 570 | 576 | 560 (Copper reinforced wooden shield.) |
| 74 | 559 | 570 | 577 | 561 (Iron-reinforced wooden shield.) |
| 75 | 559 | 570 | 608 | 669 (Wooden shield reinforced with copper plate.) |
| 76 | 559 | 570 | 609 | 670 (Wooden shield reinforced with iron plate.) |
| 77 | 578 | 578 | 569 | 550 (Fabric armor.) |
| 78 | 631 | 631 | 578 | 634 (Spider chestplate.) |
| 79 | 668 | 668 | 631 | 650 (Reinforced spider armor.) |
| 80 | 639 | 639 | 578 | 642 (Chestplate made of dog skin.) |
| 81 | 640 | 640 | 578 | 658 (Chestplate made of wolf skin.) |
| 82 | 559 | 559 | 569 | 554 (Wooden armor.) |
| 83 | 681 | 681 | 569 | 683 (Bone chestplate.) |
| 84 | 554 | 570 | 576 | 533 (Wooden armor reinforced with copper.) |
| 85 | 554 | 570 | 577 | 534 (Wooden armor reinforced with iron.) |
| 86 | 569 | 578 | empty | 549 (Fabric helmet.) |
| 87 | 569 | 578 | 631 | 633 (Spider helmet.) |
| 88 | 578 | 631 | 668 | 649 (Reinforced spider helmet.) |
| 89 | 569 | 578 | 639 | 641 (Helmet made of dog skin.) |
| 90 | 569 | 578 | 640 | 657 (Helmet made of wolf skin.) |
| 91 | 559 | 569 | 569 | 553 (Wooden helmet.) |
| 92 | 678 | 677 | 569 | 684 (Bone helmet.) |
| 93 | 553 | 570 | 576 | 537 (Wooden helmet reinforced with copper.) |
| 94 | 553 | 570 | 577 | 539 (Wooden helmet reinforced with iron.) |
| 95 | 578 | 569 | 578 | 551 (Fabric leggings.) |
| 96 | 631 | 578 | 631 | 635 (Spider pants.) |
| 97 | 668 | 631 | 668 | 651 (Reinforced spider leggings.) |
| 98 | 639 | 578 | 639 | 643 (Leggings made of dog skin.) |
| 99 | 640 | 578 | 640 | 659 (Leggings made of wolf skin.) |
| 100 | 559 | 578 | 578 | 555 (Wooden leggings.) |
| 101 | 677 | 578 | 677 | 685 (Bone leggings.) |
| 102 | 555 | 570 | 576 | 535 (Wooden leggings reinforced with copper.) |
| 103 | 555 | 570 | 577 | 536 (Wooden leggings reinforced with iron.) |
| 104 | 581 | 569 | empty | 584 (Strength amulet.) |
| 105 | 666 | 569 | empty | 689 (Super strength amulet.) |
| 106 | 667 | 569 | empty | 690 (Mega strength amulet.) |
| 107 | 582 | 569 | empty | 585 (Agility amulet.) |
| 108 | 583 | 569 | empty | 586 (Sight amulet.) |
| 109 | 581 | 582 | 569 | 587 (Luck amulet.) |
| 110 | 583 | 581 | 569 | 588 (Wisdom amulet.) |
| 111 | 632 | 570 | 569 | 589 (Action amulet.) |
| 112 | 581 | `copper_or_iron_ingot` | empty | 590 (Strength ring.) |
| 113 | 605 | `copper_or_iron_ingot` | empty | 654 (Large strength ring.) |
| 114 | 666 | `copper_or_iron_ingot` | empty | 691 (Super strength ring.) |
| 115 | 667 | `copper_or_iron_ingot` | empty | 692 (Mega strength ring.) |
| 116 | 582 | `copper_or_iron_ingot` | empty | 591 (Agility ring.) |
| 117 | 606 | `copper_or_iron_ingot` | empty | 655 (Large agility ring.) |
| 118 | 583 | `copper_or_iron_ingot` | empty | 592 (Sight ring.) |
| 119 | 607 | `copper_or_iron_ingot` | empty | 656 (Large sight ring.) |
| 120 | 581 | 582 | `copper_or_iron_ingot` | 593 (Luck ring.) |
| 121 | 632 | 570 | `copper_or_iron_ingot` | 595 (Action ring.) |
| 122 | 576 | 576 | 538 | 608 (Copper plate.) |
| 123 | 577 | 577 | 538 | 609 (Iron plate.) |
| 124 | 568 | 569 | 576 | 597 (Copper knife.) |
| 125 | 568 | 569 | 608 | 598 (Copper sword.) |
| 126 | 568 | 608 | 610 | 671 (Heavy copper sword.) |
| 127 | 568 | 569 | 577 | 599 (Iron knife.) |
| 128 | 568 | 569 | 609 | 600 (Iron sword.) |
| 129 | 568 | 609 | 611 | 672 (Heavy iron sword.) |
| 130 | 568 | 576 | 569 | 601 (Small copper axe-pickaxe.) |
| 131 | 568 | 608 | 569 | 602 (Large copper axe-pickaxe.) |
| 132 | 568 | 577 | 569 | 603 (Small iron axe-pickaxe.) |
| 133 | 568 | 609 | 569 | 604 (Large iron axe-pickaxe.) |
| 134 | 608 | 608 | 538 | 610 (Copper block.) |
| 135 | 609 | 609 | 538 | 611 (Iron block.) |
| 136 | 610 | 610 | 608 | 626 (Copper armor.) |
| 137 | 611 | 611 | 609 | 627 (Iron armor.) |
| 138 | 610 | 608 | 608 | 622 (Closed copper helmet.) |
| 139 | 611 | 609 | 609 | 623 (Closed iron helmet.) |
| 140 | 610 | 610 | 569 | 612 (Large copper shield.) |
| 141 | 611 | 611 | 569 | 628 (Large iron shield.) |
| 142 | 610 | 608 | 576 | 624 (Copper leggings.) |
| 143 | 611 | 609 | 577 | 625 (Iron leggings.) |
| 144 | 576 | 576 | 610 | 620 (Copper boots.) |
| 145 | 577 | 577 | 611 | 621 (Iron boots.) |
| 146 | 566 | 566 | 566 | 562 (Sight potion.) |
| 147 | 567 | 567 | 567 | 596 (Action potion.) |
| 148 | 581 | 581 | 581 | 605 (Large green slime heart.) |
| 149 | 582 | 582 | 582 | 606 (Large blue slime heart.) |
| 150 | 583 | 583 | 583 | 607 (Large red slime heart.) |
| 151 | 605 | 606 | 607 | 661 (Enchantment reagent 'Star'.) |
| 152 | 678 | `any_coin` | `any_coin` | 682 (Soul of the deceased.) |
| 153 | 583 | 581 | `copper_or_iron_ingot` | 594 (Wisdom ring.) |
)";

// Each row gives the product type (or, for unpacking, the recipe number and then the type), its
// quoted name, class / place, condition, weight and its fields, each with a fixed value or a drawn
// range R(lo..hi). A final ingredient column, where present, is never read. The test expects 137
// rows.
const char* const k_product_rows = R"(
| 830 (Container with resin.) | "Ведерко смоли" | `material` / `none` | 300 | 150 | | 570 / 570 / 570 |
| 831 (Bundle of dog skins.) | "Пакунок собачих шкір" | `material` / `none` | 1500 | 1200 | | 639 / 639 / 639 |
| 832 (Bundle of wolf skins.) | "Пакунок вовчих шкір" | `material` / `none` | 2400 | 1500 | | 640 / 640 / 640 |
| 833 (Bundle of fabric.) | "Пакунок тканини" | `material` / `none` | 300 | 210 | `max_life` 1 | 578 / 578 / 578 |
| 834 (Bundle of spider skins.) | "Пакунок із шкіри павуків " | `material` / `none` | 600 | 300 | `max_life` 1 | 668 / 668 / 668 |
| 835 (money pouch; the type-name table has no name for it) | "Мішечок грошей" | `material` / `none` | 5000 | 30 | | 630 / 637 / 638 |
| `unpack_resin` 842, from 830 | 570 (Tree resin.) | "Смола" | `material` / `none` | 100 | 50 | |
| `unpack_dog_skins` 843, from 831 | 639 (Dog skin.) | "Шкіра собаки" | `material` / `none` | 500 | 400 | |
| `unpack_wolf_skins` 844, from 832 | 640 (Wolf skin.) | "Шкіра вовка" | `material` / `none` | 800 | 500 | |
| `unpack_fabric` 845, from 833 | 578 (Fabric.) | "Тканина" | `material` / `none` | 100 | 70 | `max_life` 1 |
| `unpack_spider_fabric` 846, from 834 | 668 (Fabric from spider skin.) | "Тканина із шкіри павуків" | `material` / `none` | 300 | 100 | `max_life` 1 |
| 528 (Small life potion.) | "Склянка маленької регенерації життя " | `consumable` / `right_hand` | 200 | 30 | `effect_kind` life, `effect_amount` R(2..5), `effect_turns` R(4..8) |
| 529 (Small strength potion.) | "Маленька склянка Сили " | `consumable` / `right_hand` | 200 | 30 | `effect_kind` strength, `effect_amount` R(3..5), `effect_turns` R(4..8) |
| 530 (Small agility potion.) | "Маленька склянка Спритності " | `consumable` / `right_hand` | 200 | 30 | `effect_kind` agility, `effect_amount` R(3..5), `effect_turns` R(4..8) |
| 538 (Torch.) | "Смолоскип " | `consumable` / `right_hand` | 100 | 50 | `effect_kind` vision, `effect_amount` 5, `effect_turns` R(20..25) |
| 541 (Omelette from spider eggs.) | "Яєшня із яєць павука" | `consumable` / `right_hand` | 100 | 20 | `effect_kind` food, `effect_amount` 1, `effect_turns` R(25..30) |
| 542 (Omelette from spider eggs with meat.) | "Яєшня із яєць павука з м'ясом" | `consumable` / `right_hand` | 100 | 30 | `effect_kind` food, `effect_amount` 2, `effect_turns` R(30..40) |
| 544 (Large life potion.) | "Склянка великої регенерації життя " | `consumable` / `right_hand` | 300 | 50 | `effect_kind` life, `effect_amount` R(6..15), `effect_turns` R(4..8) |
| 545 (Large strength potion.) | "Велика склянка Сили " | `consumable` / `right_hand` | 300 | 50 | `effect_kind` strength, `effect_amount` R(5..7), `effect_turns` R(5..10) |
| 546 (Large agility potion.) | "Велика склянка Спритності " | `consumable` / `right_hand` | 300 | 50 | `effect_kind` agility, `effect_amount` R(5..7), `effect_turns` R(5..10) |
| 547 (Large luck potion.) | "Велике зілля удачи " | `consumable` / `right_hand` | 300 | 30 | `effect_kind` luck, `effect_amount` R(8..10), `effect_turns` R(8..10) |
| 562 (Sight potion.) | "Зілля зору " | `consumable` / `right_hand` | 200 | 50 | `effect_kind` vision, `effect_amount` 5, `effect_turns` R(5..10) |
| 563 (Small experience potion.) | "Склянка малого зілля досвіду " | `consumable` / `right_hand` | 200 | 30 | `effect_kind` experience, `effect_amount` R(5..10), `effect_turns` R(10..15) |
| 579 (Large experience potion.) | "Склянка великого зілля досвіду " | `consumable` / `right_hand` | 200 | 30 | `effect_kind` experience, `effect_amount` R(25..30), `effect_turns` R(20..30) |
| 596 (Action potion.) | "Зілля дії " | `consumable` / `right_hand` | 200 | 50 | `effect_kind` action, `effect_amount` R(2..4), `effect_turns` R(4..6) |
| 615 (Fried meat.) | "Смажене м'ясо " | `consumable` / `right_hand` | 100 | 50 | `effect_kind` food, `effect_amount` 8, `effect_turns` 5 |
| 616 (Sliced vegetables) | "Миска нарізаних овочів " | `consumable` / `right_hand` | 100 | 50 | `effect_kind` food, `effect_amount` R(10..14), `effect_turns` R(10..15) |
| 617 (Banana smoothie.) | "Миска концентрованих бананів " | `consumable` / `right_hand` | 100 | 50 | `effect_kind` life, `effect_amount` R(30..45), `effect_turns` 1 |
| 618 (Shish kebab with meat and vegetables.) | "Шашлик з м'ясом і овочами" | `consumable` / `right_hand` | 100 | 50 | `effect_kind` food, `effect_amount` R(6..10), `effect_turns` R(10..14) |
| 629 (Healing bandage.) | "Лікувальна пов'язка " | `consumable` / `right_hand` | 100 | 20 | `effect_kind` life, `effect_amount` 1, `effect_turns` 80 |
| 645 (Jar of jam.) | "Банка варення " | `consumable` / `right_hand` | 100 | 100 | `effect_kind` food, `effect_amount` R(18..25), `effect_turns` R(10..15) |
| 646 (Jar of compote.) | "Банка компоту " | `consumable` / `right_hand` | 100 | 100 | `effect_kind` food, `effect_amount` R(15..20), `effect_turns` R(15..20) |
| 647 (Raw meat.) | "Сире м'ясо " | `consumable` / `right_hand` | 100 | 100 | `effect_kind` life, `effect_amount` R(4..7), `effect_turns` R(8..12), `actions` 25 |
| 648 (Vegetable soup with meat.) | "Овочевий суп з м'ясом " | `consumable` / `right_hand` | 100 | 100 | `effect_kind` food, `effect_amount` R(18..28), `effect_turns` R(15..20) |
| 674 (Canned food.) | "Тушонка " | `consumable` / `right_hand` | 100 | 100 | `effect_kind` food, `effect_amount` R(20..25), `effect_turns` R(10..15) |
| 675 (Sausage - 'Blood Sausage'.) | "Ковбаса - 'Кров'янка' " | `consumable` / `right_hand` | 200 | 40 | `effect_kind` life, `effect_amount` R(10..15), `effect_turns` R(8..12) |
| 676 (Meaty honey nuggets.) | "М'ясні медові нагетси " | `consumable` / `right_hand` | 100 | 30 | `effect_kind` food, `effect_amount` R(10..15), `effect_turns` R(18..25) |
| 569 (Rope.) | "Мотузка" | `material` / `none` | 100 | 100 | - |
| 570 (Tree resin.) | "Смола " | `material` / `none` | 100 | 50 | - |
| 576 (Copper ingot.) | "Мідний злиток " | `material` / `none` | 450 | 100 | `max_life` 1 |
| 577 (Iron ingot.) | "Залізний зливок " | `material` / `none` | 500 | 150 | `max_life` 1 |
| 578 (Fabric.) | "Тканина " | `material` / `none` | 100 | 70 | `max_life` 1 |
| 605 (Large green slime heart.) | "Велике зелене серце слайма " | `material` / `none` | 800 | 50 | `max_life` 1 |
| 606 (Large blue slime heart.) | "Велике синє серце слайма " | `material` / `none` | 900 | 50 | `max_life` 1 |
| 607 (Large red slime heart.) | "Велике червоне серце слайма " | `material` / `none` | 1000 | 50 | `max_life` 1 |
| 608 (Copper plate.) | "Мідна пластина " | `material` / `none` | 600 | 300 | `max_life` 1 |
| 609 (Iron plate.) | "Залізна пластина " | `material` / `none` | 700 | 350 | `max_life` 1 |
| 610 (Copper block.) | "Мідний блок " | `material` / `none` | 900 | 500 | `max_life` 1 |
| 611 (Iron block.) | "Залізний блок " | `material` / `none` | 1000 | 600 | `max_life` 1 |
| 661 (Enchantment reagent 'Star'.) | "Магічна зірка зачарування " | `material` / `none` | 1000 | 50 | `max_life` 1 |
| 668 (Fabric from spider skin.) | "Тканина із шкіри павуків " | `material` / `none` | 200 | 100 | `max_life` 1 |
| 682 (Soul of the deceased.) | "Душа яка скріплює та рухає предмети" | `material` / `none` | 100 | 0 | `max_life` 1 |
| 686 (Insulation tape from spider fabric.) | "Ізоляційна стрічка із тканини павука" | `material` / `none` | 100 | 50 | - |
| 687 (Insulation tape from fabric.) | "Ізоляційна стрічка із тканини" | `material` / `none` | 100 | 40 | - |
| 688 (Insulation tape from snake skin.) | "Ізоляційна стрічка із шкіри змія" | `material` / `none` | 100 | 30 | - |
| 518 (Stone knife.) | "Кам'яний меч " | `weapon` / `right_hand` | R(110..150) | 200 | `max_damage` R(2..6) | 568 Wooden log / 569 Rope / 571 Stone |
| 680 (Bone knife.) | "Костяний ніж" | `weapon` / `right_hand` | R(100..150) | 40 | `max_damage` R(1..3), `strength` 1, `agility` 1 | 677 Skeleton bones / 569 Rope / 571 Stone |
| 597 (Copper knife.) | "Мідний ніж " | `weapon` / `right_hand` | R(80..120) | 100 | `max_damage` R(4..9) | 568 Wooden log / 569 Rope / 576 Copper ingot |
| 598 (Copper sword.) | "Мідний меч " | `weapon` / `right_hand` | R(220..260) | 350 | `max_damage` R(10..15) | 568 Wooden log / 569 Rope / 608 Copper plate |
| 671 (Heavy copper sword.) | "Важкий мідний меч " | `weapon` / `right_hand` | R(350..400) | 600 | `min_damage` 2, `max_damage` R(15..20), `strength` 1, `agility` 1 | 568 Wooden log / 608 Copper plate / 610 Copper block |
| 599 (Iron knife.) | "Залізний ніж " | `weapon` / `right_hand` | R(100..140) | 150 | `max_damage` R(6..12) | 568 Wooden log / 569 Rope / 577 Iron ingot |
| 600 (Iron sword.) | "Залізний меч " | `weapon` / `right_hand` | R(250..280) | 450 | `max_damage` R(15..20) | 568 Wooden log / 569 Rope / 609 Iron plate |
| 672 (Heavy iron sword.) | "Важкий залізний меч " | `weapon` / `right_hand` | R(450..500) | 700 | `min_damage` 3, `max_damage` R(20..25), `strength` 2, `agility` 2 | 568 Wooden log / 609 Iron plate / 611 Iron block |
| 517 (Stone axe-pickaxe.) | "Кам'яний топор - кайло " | `tool` / `right_hand` | R(250..300) | 300 | `max_damage` R(3..7) | 568 Wooden log / 571 Stone / 569 Rope |
| 679 (Bone axe-pickaxe.) | "Кістяне кайло-сокира" | `tool` / `right_hand` | R(200..250) | 50 | `max_damage` R(1..3), `strength` 1, `agility` 1 | 677 Skeleton bones / 571 Stone / 569 Rope |
| 601 (Small copper axe-pickaxe.) | "Мала мідна кайло-сокира " | `tool` / `right_hand` | R(350..400) | 400 | `min_damage` 1, `max_damage` R(7..10) | 568 Wooden log / 576 Copper ingot / 569 Rope |
| 602 (Large copper axe-pickaxe.) | "Велика мідна кайло-сокира " | `tool` / `right_hand` | R(450..500) | 500 | `min_damage` 1, `max_damage` R(10..15) | 568 Wooden log / 608 Copper plate / 569 Rope |
| 603 (Small iron axe-pickaxe.) | "Мале залізне кайло-сокира " | `tool` / `right_hand` | R(500..550) | 450 | `min_damage` 2, `max_damage` R(8..12) | 568 Wooden log / 577 Iron ingot / 569 Rope |
| 604 (Large iron axe-pickaxe.) | "Велика залізна кайло-сокира " | `tool` / `right_hand` | R(550..600) | 600 | `min_damage` 2, `max_damage` R(15..20) | 568 Wooden log / 609 Iron plate / 569 Rope |
| 552 (Fabric boots.) | "Черевики із тканини " | `armour` / `feet` | R(100..130) | 50 | `max_defence` 1, `actions` 1 | 578 Fabric / 569 Rope / empty |
| 636 (Spider boots.) | "Павучі черевики " | `armour` / `feet` | R(150..200) | 100 | `min_defence` 1, `max_defence` 2, `agility` 2, `actions` 2, `luck` 3 | 631 Spider skin / 578 Fabric / 569 Rope |
| 652 (Reinforced spider boots.) | "Зміцнені Павучі черевики " | `armour` / `feet` | R(200..250) | 150 | `min_defence` 2, `max_defence` 3, `agility` 2, `actions` 2, `luck` 5 | 668 Fabric from spider skin / 631 Spider skin / 578 Fabric |
| 644 (Boots made of dog skin.) | "Черевики із шкіри собаки " | `armour` / `feet` | R(250..300) | 200 | `min_defence` 1, `max_defence` 2, `agility` 1, `actions` 1, `luck` 5 | 639 Dog skin / 578 Fabric / 569 Rope |
| 660 (Boots made of wolf skin.) | "Черевики із шкіри вовка " | `armour` / `feet` | R(270..330) | 250 | `min_defence` 1, `max_defence` 4, `strength` 1, `agility` 1, `actions` 2, `luck` 5 | 640 Wolf skin / 578 Fabric / 569 Rope |
| 556 (Wooden boots.) | "Дерев'яні черевики " | `armour` / `feet` | R(200..250) | 150 | `min_defence` 1, `max_defence` 3 | 569 Rope / 569 Rope / 568 Wooden log |
| 620 (Copper boots.) | "Мідні чоботи " | `armour` / `feet` | R(400..450) | 500 | `min_defence` 2, `max_defence` 4 | 576 Copper ingot / 576 Copper ingot / 610 Copper block |
| 621 (Iron boots.) | "Сталеві чоботи " | `armour` / `feet` | R(450..500) | 600 | `min_defence` 3, `max_defence` 6 | 577 Iron ingot / 577 Iron ingot / 611 Iron block |
| 559 (Wooden shield.) | "Дерев'яний щит " | `armour` / `shield` | R(150..200) | 250 | `min_defence` 1, `max_defence` 3 | 568 Wooden log / 568 Wooden log / 569 Rope |
| 560 (Copper reinforced wooden shield.) | "Підсилений мідью дерев'яний щит " | `armour` / `shield` | R(220..270) | 350 | `min_defence` 1, `max_defence` 4 | 559 Wooden shield / 570 Tree resin / 576 Copper ingot |
| 669 (Wooden shield reinforced with copper plate.) | "Підсилений мідною пластиною дерев'яний щит " | `armour` / `shield` | R(270..320) | 450 | `min_defence` 2, `max_defence` 8 | 559 Wooden shield / 570 Tree resin / 608 Copper plate |
| 561 (Iron-reinforced wooden shield.) | "Підсилений залізом дерев'яний щит " | `armour` / `shield` | R(250..300) | 400 | `min_defence` 2, `max_defence` 6 | 559 Wooden shield / 570 Tree resin / 577 Iron ingot |
| 670 (Wooden shield reinforced with iron plate.) | "Підсилений залізною пластиною дерев'яний щит " | `armour` / `shield` | R(350..400) | 500 | `min_defence` 3, `max_defence` 10 | 559 Wooden shield / 570 Tree resin / 609 Iron plate |
| 681 (Bone shield.) | "Костяний щит" | `armour` / `shield` | R(200..250) | 100 | `min_defence` 1, `max_defence` 2, `strength` 1, `agility` 1 | 677 Skeleton bones / 677 Skeleton bones / 569 Rope |
| 612 (Large copper shield.) | "Кований мідний щит " | `armour` / `shield` | R(350..450) | 950 | `min_defence` 3, `max_defence` 8 | 610 Copper block / 610 Copper block / 569 Rope |
| 628 (Large iron shield.) | "Кований сталевий щит " | `armour` / `shield` | R(450..500) | 1000 | `min_defence` 4, `max_defence` 12, `strength` 1 | 611 Iron block / 611 Iron block / 569 Rope |
| 550 Fabric armor | "Нагрудник із тканини " | `armour` / `body` | R(130..150) | 200 | `max_defence` 1, `strength` 1 | 578 Fabric / 578 Fabric / 569 Rope |
| 634 Spider chestplate | "Павучий нагрудник " | `armour` / `body` | R(150..220) | 250 | `min_defence` 1, `max_defence` 3, `agility` 2, `luck` 5 | 631 Spider skin / 631 Spider skin / 578 Fabric |
| 650 Reinforced spider armor | "Зміцнений павучий нагрудник " | `armour` / `body` | R(200..270) | 300 | `min_defence` 2, `max_defence` 4, `strength` 1, `agility` 2, `luck` 5 | 668 Fabric from spider skin / 668 Fabric from spider skin / 631 Spider skin |
| 642 Chestplate made of dog skin | "Шкіряний нагрудник із собаки." | `armour` / `body` | R(250..300) | 400 | `min_defence` 2, `max_defence` 4, `strength` 2, `luck` 2 | 639 Dog skin / 639 Dog skin / 578 Fabric |
| 658 Chestplate made of wolf skin | "Шкіряний нагрудник із вовка." | `armour` / `body` | R(270..330) | 500 | `min_defence` 2, `max_defence` 6, `strength` 2, `agility` 1, `luck` 5 | 640 Wolf skin / 640 Wolf skin / 578 Fabric |
| 554 Wooden armor | "Дерев'яний нагрудник " | `armour` / `body` | R(250..280) | 400 | `min_defence` 1, `max_defence` 3 | 559 Wooden shield / 559 Wooden shield / 569 Rope |
| 683 Bone chestplate | "Кістяний нагрудник " | `armour` / `body` | R(200..250) | 100 | `min_defence` 1, `max_defence` 2, `strength` 1, `agility` 2 | 681 Bone shield / 681 Bone shield / 569 Rope |
| 533 Wooden armor reinforced with copper | "Підсилений мідью дерев'яний нагрудник " | `armour` / `body` | R(280..300) | 500 | `min_defence` 1, `max_defence` 5 | 554 Wooden armor / 570 Tree resin / 576 Copper ingot |
| 534 Wooden armor reinforced with iron | "Підсилений залізом дерев'яний нагрудник " | `armour` / `body` | R(300..330) | 600 | `min_defence` 2, `max_defence` 7 | 554 Wooden armor / 570 Tree resin / 577 Iron ingot |
| 626 Copper armor | "Мідний нагрудник " | `armour` / `body` | R(450..550) | 900 | `min_defence` 4, `max_defence` 9 | 610 Copper block / 610 Copper block / 608 Copper plate |
| 627 Iron armor | "Сталевий нагрудник " | `armour` / `body` | R(500..650) | 1000 | `min_defence` 5, `max_defence` 12 | 611 Iron block / 611 Iron block / 609 Iron plate |
| 549 Fabric helmet | "Шолом із тканини " | `armour` / `head` | R(100..130) | 10 | `max_defence` 1, `vision` 1 | 569 Rope / 578 Fabric / empty |
| 633 Spider helmet | "Павучий шолом " | `armour` / `head` | R(200..230) | 50 | `min_defence` 1, `max_defence` 2, `agility` 1, `vision` 2 | 569 Rope / 578 Fabric / 631 Spider skin |
| 649 Reinforced spider helmet | "Зміцнений павучий шолом " | `armour` / `head` | R(250..280) | 100 | `min_defence` 2, `max_defence` 3, `strength` 1, `agility` 1, `vision` 3 | 578 Fabric / 631 Spider skin / 668 Fabric from spider skin |
| 641 Helmet made of dog skin | "Шолом із шкіри собаки " | `armour` / `head` | R(220..260) | 200 | `min_defence` 1, `max_defence` 3, `strength` 1, `agility` 1, `luck` 2, `vision` 1 | 569 Rope / 578 Fabric / 639 Dog skin |
| 657 Helmet made of wolf skin | "Шолом із шкіри вовка " | `armour` / `head` | R(260..300) | 250 | `min_defence` 2, `max_defence` 4, `strength` 1, `agility` 1, `luck` 3, `vision` 2 | 569 Rope / 578 Fabric / 640 Wolf skin |
| 553 Wooden helmet | "Дерев'яний шолом " | `armour` / `head` | R(220..250) | 100 | `min_defence` 1, `max_defence` 3 | 559 Wooden shield / 569 Rope / 569 Rope |
| 684 Bone helmet | "Кістяний шолом" | `armour` / `head` | R(200..250) | 50 | `min_defence` 1, `max_defence` 2, `strength` 1, `agility` 1, `vision` 1 | 678 Skeleton skull / 677 Skeleton bones / 569 Rope |
| 537 Wooden helmet reinforced with copper | "Дерев'яний шолом підсилений мідью " | `armour` / `head` | R(250..280) | 200 | `min_defence` 1, `max_defence` 4 | 553 Wooden helmet / 570 Tree resin / 576 Copper ingot |
| 539 Wooden helmet reinforced with iron | "Дерев'яний шолом підсилений залізом " | `armour` / `head` | R(280..320) | 300 | `min_defence` 1, `max_defence` 6 | 553 Wooden helmet / 570 Tree resin / 577 Iron ingot |
| 622 Closed copper helmet | "Закритий мідний шолом " | `armour` / `head` | R(450..500) | 500 | `min_defence` 2, `max_defence` 8 | 610 Copper block / 608 Copper plate / 608 Copper plate |
| 623 Closed iron helmet | "Закритий залізний шолом." | `armour` / `head` | R(550..600) | 600 | `min_defence` 3, `max_defence` 10 | 611 Iron block / 609 Iron plate / 609 Iron plate |
| 551 Fabric leggings | "Штани із тканини " | `armour` / `legs` | R(110..140) | 50 | `max_defence` 1, `agility` 1 | 578 Fabric / 569 Rope / 578 Fabric |
| 635 Spider pants | "Павучі штани " | `armour` / `legs` | R(170..210) | 100 | `min_defence` 1, `max_defence` 2, `agility` 2, `luck` 2 | 631 Spider skin / 578 Fabric / 631 Spider skin |
| 651 Reinforced spider leggings | "Зміцнені павучі поножи " | `armour` / `legs` | R(220..260) | 150 | `min_defence` 2, `max_defence` 3, `strength` 1, `agility` 2, `luck` 3 | 668 Fabric from spider skin / 631 Spider skin / 668 Fabric from spider skin |
| 643 Leggings made of dog skin | "Поножи із шкіри собаки " | `armour` / `legs` | R(250..280) | 300 | `min_defence` 1, `max_defence` 4, `strength` 1, `agility` 1, `luck` 3 | 639 Dog skin / 578 Fabric / 639 Dog skin |
| 659 Leggings made of wolf skin | "Поножи із шкіри вовка " | `armour` / `legs` | R(270..300) | 350 | `min_defence` 1, `max_defence` 6, `strength` 2, `agility` 1, `luck` 3 | 640 Wolf skin / 578 Fabric / 640 Wolf skin |
| 555 Wooden leggings | "Дерв'яні поножи " | `armour` / `legs` | R(230..250) | 200 | `min_defence` 1, `max_defence` 3 | 559 Wooden shield / 578 Fabric / 578 Fabric |
| 685 Bone leggings | "Кістяні поножи " | `armour` / `legs` | R(200..250) | 100 | `min_defence` 1, `max_defence` 3, `strength` 1, `agility` 2 | 677 Skeleton bones / 578 Fabric / 677 Skeleton bones |
| 535 Wooden leggings reinforced with copper | "Дерв'яні поножи посилені мідью" | `armour` / `legs` | R(250..280) | 300 | `min_defence` 1, `max_defence` 4 | 555 Wooden leggings / 570 Tree resin / 576 Copper ingot |
| 536 Wooden leggings reinforced with iron | "Дерв'яні поножи посилені залізом" | `armour` / `legs` | R(300..330) | 400 | `min_defence` 1, `max_defence` 6 | 555 Wooden leggings / 570 Tree resin / 577 Iron ingot |
| 624 Copper leggings | "Мідні поножи" | `armour` / `legs` | R(500..550) | 800 | `min_defence` 3, `max_defence` 8 | 610 Copper block / 608 Copper plate / 576 Copper ingot |
| 625 Iron leggings | "Залізні поножи" | `armour` / `legs` | R(550..650) | 900 | `min_defence` 4, `max_defence` 10 | 611 Iron block / 609 Iron plate / 577 Iron ingot |
| 584 (Strength amulet.) | "Зелений амулет сили " | `accessory` / `neck` | 1000 | 10 | `strength` 2 | 581 Green slime heart / 569 Rope / empty |
| 689 (Super strength amulet.) | "Амулет супер сили" | `accessory` / `neck` | 1250 | 10 | `strength` 4 | 666 Dog fang / 569 Rope / empty |
| 690 (Mega strength amulet.) | "Амулет мега сили" | `accessory` / `neck` | 1500 | 10 | `strength` 5 | 667 Wolf fang / 569 Rope / empty |
| 585 (Agility amulet.) | "Синій амулет спритності " | `accessory` / `neck` | 1000 | 10 | `agility` 2 | 582 Blue slime heart / 569 Rope / empty |
| 586 (Sight amulet.) | "Червоний амулет зору " | `accessory` / `neck` | 1000 | 10 | `vision` 1 | 583 Red slime heart / 569 Rope / empty |
| 587 (Luck amulet.) | "Зелено-синій амулет удачі " | `accessory` / `neck` | 1000 | 10 | `luck` 5 | 581 Green slime heart / 582 Blue slime heart / 569 Rope |
| 588 (Wisdom amulet.) | "Червоно-зелений амулет мудрості " | `accessory` / `neck` | 1000 | 10 | `wisdom` 1 | 583 Red slime heart / 581 Green slime heart / 569 Rope |
| 589 (Action amulet.) | "Червоно-синій амулет дії " | `accessory` / `neck` | 1000 | 10 | `actions` 1 | 632 Spider eggs / 570 Tree resin / 569 Rope |
| 590 (Strength ring.) | "Зелене кільце Сили " | `accessory` / `ring` | 500 | 10 | `strength` 2 | 581 Green slime heart / ingot / empty |
| 654 (Large strength ring.) | "Зелене кільце великої сили " | `accessory` / `ring` | 800 | 10 | `strength` 3 | 605 Large green slime heart / ingot / empty |
| 691 (Super strength ring.) | "Кільце супер сили " | `accessory` / `ring` | 900 | 10 | `strength` 4 | 666 Dog fang / ingot / empty |
| 692 (Mega strength ring.) | "Кільце мега сили" | `accessory` / `ring` | 1000 | 10 | `strength` 5 | 667 Wolf fang / ingot / empty |
| 591 (Agility ring.) | "Синє кільце спритності " | `accessory` / `ring` | 500 | 10 | `agility` 2 | 582 Blue slime heart / ingot / empty |
| 655 (Large agility ring.) | "Синє кільце великої спритності " | `accessory` / `ring` | 800 | 10 | `agility` 3 | 606 Large blue slime heart / ingot / empty |
| 592 (Sight ring.) | "Червоне кільце зору " | `accessory` / `ring` | 500 | 10 | `vision` 1 | 583 Red slime heart / ingot / empty |
| 656 (Large sight ring.) | "Червоне кільце великого зору " | `accessory` / `ring` | 800 | 10 | `vision` 2 | 607 Large red slime heart / ingot / empty |
| 593 (Luck ring.) | "Зелено-синє кільце вдачі " | `accessory` / `ring` | 500 | 10 | `luck` 5 | 581 Green slime heart / 582 Blue slime heart / ingot |
| 595 (Action ring.) | "Червоно-синє кільце дії " | `accessory` / `ring` | 1000 | 10 | `actions` 1 | 632 Spider eggs / 570 Tree resin / ingot |
| 594 (Wisdom ring.) | "Червоно-зелене кільце мудрості " | `accessory` / `ring` | 500 | 10 | `wisdom` 1 |
)";

// Splits one table line into trimmed cells. The leading bar is dropped, and then each '|' ends a
// cell, so "| 1 | 570 |" gives "1" and "570"; the closing bar adds no empty cell after it.
std::vector<std::string> Cells(const std::string& line) {
    // Cells stay in column order, so callers index them by position.
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    std::string cell;
    // A blank cell between two bars still produces a cell, which keeps the later columns at their
    // positions.
    while (std::getline(in, cell, '|')) {
        // Only spaces are trimmed; a cell made only of spaces has a = npos.
        const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        // The all-space case gives "" instead of calling substr with npos.
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

// Turns a raw table string into rows of cells, one row per table line.
std::vector<std::vector<std::string>> Rows(const char* text) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("| ", 0) == 0) rows.push_back(Cells(line));
    return rows;
}

// ---- the recipe table ----------------------------------------------------------------------------------

enum Cell { cell_type, cell_empty, cell_ingot, cell_coin };
// One recipe cell: a fixed type, an empty slot, or a group of types that any member fills. type is
// read only for cell_type.
struct Wanted {
    Cell cell;
    int32_t type;
};
// One row of the copy: the three cells from left to right, and the product type.
struct Recipe {
    std::array<Wanted, 3> slots;
    int32_t product;
};

// Turns a cell's text into a Wanted. Anything other than the three words is read as a number, so a
// cell with no leading digits throws from std::stoi.
Wanted ReadCell(const std::string& s) {
    if (s == "empty") return {cell_empty, 0};
    if (s == "`copper_or_iron_ingot`") return {cell_ingot, 0};
    if (s == "`any_coin`") return {cell_coin, 0};
    return {cell_type, std::stoi(s)};
}

// Reads all recipe rows. c[0] is the row number and is not kept, and std::stoi on c[4] reads only
// the leading number, so "830 (Container with resin.)" gives 830.
std::vector<Recipe> Recipes() {
    std::vector<Recipe> recipes;
    for (const auto& c : Rows(k_recipe_rows))
        recipes.push_back({{ReadCell(c[1]), ReadCell(c[2]), ReadCell(c[3])}, std::stoi(c[4])});
    return recipes;
}

// Whether a workbench type fills a cell of the copy.
bool Holds(const Wanted& w, int32_t type) {
    switch (w.cell) {
        // An empty cell accepts only 0, so any real item there breaks the match.
        case cell_empty: return type == 0;
        // Either ingot fills an ingot cell, so 581, 576 and 581, 577 both hold row 112.
        case cell_ingot: return type == 576 || type == 577;
        // Any of the three coins fills a coin cell, and two coin cells may hold the same coin.
        case cell_coin: return type == 630 || type == 637 || type == 638;
        // A type cell accepts only its own type.
        default: return type == w.type;
    }
}

// Calls the game's matcher and product writer directly on the workbench records, with no frames or
// mouse input.
class CraftTablesTest : public ::testing::Test {
protected:
    // Every test starts from a fresh game.
    void SetUp() override { test::FreshGame(); }
    // Type 0 leaves the slot empty, with a stale type left in its record that must read as nothing.
    void SetWorkbench(const std::array<int32_t, 3>& types) {
        // Slots 35, 36 and 37 are the left, middle and right cells.
        for (int i = 0; i < 3; ++i) {
            const size_t n = static_cast<size_t>(35 + i);
            // Each slot is cleared first, so nothing from the previous bench carries over.
            ClearObject(static_cast<int64_t>(n));
            g_slots[n].item = 0;
            // 570 appears in many rows, so a matcher that read this leftover type would see the
            // row 7 bench of empty, 830, empty as 570, 830, 570, which matches nothing.
            g_objects[n].type_id = 570;
            // An empty slot keeps its reference at 0.
            if (types[static_cast<size_t>(i)] == 0) continue;
            g_objects[n].type_id = types[static_cast<size_t>(i)];
            // A filled slot gets a live item record of the material class with the wanted type.
            g_objects[n].in_use = 1;
            g_objects[n].kind = kind_item;
            g_objects[n].item_class = class_material;
            // A filled slot points at the record with its own number.
            g_slots[n].item = static_cast<int32_t>(n);
        }
    }
    // Runs the matcher once and returns the recipe only when it reports ready, and 0 otherwise, so
    // 0 stands for nothing to craft.
    int32_t Matched() {
        MatchWorkbenchRecipe();
        return RegCraftReady() == 1 ? RegCraftRecipe() : 0;
    }
};

// A workbench that fills a row's cells: ingots and coins picked by the variant, two equal coins included.
int32_t Pick(const Wanted& w, int variant, int coin_index) {
    // Coin pairs by variant, for the first and second coin cell: 630/637, 637/638, 638/630, and
    // 638/638 for two equal coins. The copy has at most two coin cells in a row, so the index is 0
    // or 1.
    constexpr int32_t coins[4][2] = {{630, 637}, {637, 638}, {638, 630}, {638, 638}};
    switch (w.cell) {
        case cell_empty: return 0;
        // Even variants use 576 and odd ones 577, so both ingots are tried on every ingot row.
        case cell_ingot: return variant % 2 == 0 ? 576 : 577;
        // variant must stay below 4, the number of coin pairs.
        case cell_coin: return coins[variant][coin_index];
        default: return w.type;
    }
}

// For each of the 153 rows and four variants, the bench laid out exactly as the row gives it must
// make the row's product. Then every other order of the same three types must make what the copy
// predicts, which is nothing unless another row fits.
TEST_F(CraftTablesTest, EveryRecipeRowMakesItsProductAndNoOtherOrderMakesAnythingElse) {
    const std::vector<Recipe> recipes = Recipes();
    // The count ties the parse to the full table, so a lost or repeated line fails here.
    ASSERT_EQ(recipes.size(), 153u);
    for (size_t r = 0; r < recipes.size(); ++r) {
        // Rows without ingot or coin cells give the same bench in all four variants.
        for (int variant = 0; variant < 4; ++variant) {
            // Zero-initialised, so any cell that Pick leaves at 0 stays empty.
            std::array<int32_t, 3> types{};
            int coin_index = 0;
            for (size_t i = 0; i < 3; ++i) {
                // coin_index counts the coin cells already filled, so row 152 (678, coin, coin)
                // gets 678, 630, 637 in variant 0 and 678, 638, 638 in variant 3.
                types[i] = Pick(recipes[r].slots[i], variant, coin_index);
                if (recipes[r].slots[i].cell == cell_coin) ++coin_index;
            }
            SCOPED_TRACE(testing::Message() << "row " << r + 1 << ": " << types[0] << ", " << types[1] << ", "
                                            << types[2]);
            // The bench laid out exactly as the row gives it.
            SetWorkbench(types);
            // The row's own layout must give its product, whatever ingots or coins the variant
            // chose.
            EXPECT_EQ(Matched(), recipes[r].product);
            // Every order of the same three: exactly what the copy's one matching row says, or nothing.
            std::array<int32_t, 3> order = types;
            // Sorting first lets the do/while with std::next_permutation visit every distinct
            // order exactly once, the first included. Row 7's 0, 830, 0 sorts to 0, 0, 830 and
            // gives three orders, of which only 0, 830, 0 matches; 570, 570, 570 gives a single
            // order.
            std::sort(order.begin(), order.end());
            do {
                // expected stays 0 when no row of the copy holds this order.
                int32_t expected = 0, matches = 0;
                // The whole copy is scanned for each order, so a match from any row counts, not
                // just the row under test.
                for (const Recipe& other : recipes)
                    if (Holds(other.slots[0], order[0]) && Holds(other.slots[1], order[1]) &&
                        Holds(other.slots[2], order[2])) {
                        // If several rows matched, the last one would set expected, but the check
                        // below allows at most one.
                        expected = other.product;
                        ++matches;
                    }
                // Two rows holding the same bench would leave the product ambiguous, so at most
                // one may match.
                EXPECT_LE(matches, 1) << order[0] << ", " << order[1] << ", " << order[2];
                // The bench is rebuilt from scratch for each order.
                SetWorkbench(order);
                // The game must agree with the copy both where a row matches and where none does.
                EXPECT_EQ(Matched(), expected) << order[0] << ", " << order[1] << ", " << order[2];
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

// ---- the product rows ----------------------------------------------------------------------------------

const std::map<std::string, int32_t> k_classes = {
    {"consumable", class_consumable}, {"material", class_material}, {"weapon", class_weapon},
    {"tool", class_tool},             {"armour", class_armour},     {"accessory", class_accessory}};
// Maps the table's place words to the game's equipment slot values.
const std::map<std::string, uint16_t> k_places = {{"none", slot_none}, {"right_hand", slot_right_hand},
                                                  {"head", slot_head}, {"shield", slot_shield},
                                                  {"neck", slot_neck}, {"body", slot_body},
                                                  {"ring", slot_ring}, {"feet", slot_feet},
                                                  {"legs", slot_legs}};
// Maps the words that follow effect_kind to the game's effect values.
const std::map<std::string, int32_t> k_effects = {
    {"experience", effect_experience}, {"life", effect_life},   {"food", effect_food},
    {"vision", effect_vision},         {"luck", effect_luck},   {"strength", effect_strength},
    {"agility", effect_agility},       {"action", effect_action}};
// The fields a row may list, by name, as the record holds them (a consumable's effect in its own view).
const std::map<std::string, int32_t GameObject::*> k_fields = {
    {"min_damage", &GameObject::min_damage}, {"max_damage", &GameObject::max_damage},
    {"max_life", &GameObject::max_life},     {"effect_kind", &GameObject::max_life},
    {"min_defence", &GameObject::min_defence}, {"effect_amount", &GameObject::min_defence},
    {"max_defence", &GameObject::max_defence}, {"effect_turns", &GameObject::max_defence},
    {"strength", &GameObject::strength},     {"agility", &GameObject::agility},
    {"actions", &GameObject::actions},       {"luck", &GameObject::luck},
    {"wisdom", &GameObject::wisdom},         {"vision", &GameObject::vision}};

// The record fields in their order, which is the order of the draws.
const std::vector<int32_t GameObject::*> k_order = {
    &GameObject::min_damage, &GameObject::max_damage, &GameObject::item_class, &GameObject::type_id,
    &GameObject::life, &GameObject::max_life, &GameObject::min_defence, &GameObject::max_defence,
    &GameObject::next_level_exp, &GameObject::strength, &GameObject::agility, &GameObject::actions,
    &GameObject::max_food, &GameObject::luck, &GameObject::wisdom, &GameObject::vision,
    &GameObject::weight, &GameObject::spare1, &GameObject::spare2, &GameObject::event_id,
    &GameObject::x, &GameObject::y, &GameObject::turn_state};

// The position of a member in k_order, used as the key for expected values. A member that is not
// in k_order gives k_order.size().
size_t FieldAt(int32_t GameObject::*field) {
    return static_cast<size_t>(std::find(k_order.begin(), k_order.end(), field) - k_order.begin());
}

// An expected field. A fixed value has lo equal to hi and drawn false; a range read from R(lo..hi)
// has drawn true.
struct Value {
    int32_t lo, hi;
    bool drawn;
};
// "R(110..150)" gives {110, 150, true} and "200" gives {200, 200, false}. The pattern takes only
// unsigned digits, and other text makes std::stoi throw.
Value ReadValue(const std::string& s) {
    std::smatch m;
    if (std::regex_match(s, m, std::regex(R"(R\((\d+)\.\.(\d+)\))"))) return {std::stoi(m[1]), std::stoi(m[2]), true};
    return {std::stoi(s), std::stoi(s), false};
}

// One product row as the test expects it to be written: recipe is the number set before applying
// (the product type or the unpack recipe), name has no quotes, and place is the equipment slot.
struct Product {
    int32_t recipe = 0;
    std::string name;
    uint16_t place = 0;
    std::map<size_t, Value> values;  // by place in the record; every field not here is 0
};

// Parses every product row. Fields missing from a row stay out of values, and the test expects
// them to be 0.
std::vector<Product> Products() {
    std::vector<Product> products;
    // Each row is copied so that unpack rows can drop their leading cell.
    for (std::vector<std::string> c : Rows(k_product_rows)) {
        Product p;
        // An unpack row starts with "`unpack_resin` 842, from 830". The text after "` " begins
        // with 842, and erasing that cell lines the rest up with ordinary rows.
        if (c[0].rfind("`unpack", 0) == 0) {
            p.recipe = std::stoi(c[0].substr(c[0].find("` ") + 2));
            c.erase(c.begin());
        }
        // std::stoi reads the leading type from cells such as "570 (Tree resin.)" or "550 Fabric
        // armor".
        const int32_t type = std::stoi(c[0]);
        // For ordinary rows the recipe number is the product type itself.
        if (p.recipe == 0) p.recipe = type;
        // Strips the surrounding quotes from the name cell.
        p.name = c[1].substr(1, c[1].size() - 2);
        // In "`material` / `none`", slash points at the " / " between class and place.
        const size_t slash = c[2].find(" / ");
        // The class lies between the first backtick and the one just before slash. The place
        // starts 4 characters past slash, after " / `", and stops before the final backtick: 19
        // characters with slash at 10 give a start of 14 and a length of 4, "none".
        const std::string item_class = c[2].substr(1, slash - 2), place = c[2].substr(slash + 4, c[2].size() - slash - 5);
        // Class and type are fixed and never drawn.
        p.values[FieldAt(&GameObject::item_class)] = {k_classes.at(item_class), k_classes.at(item_class), false};
        // An unknown class or place word throws from at(), so a misspelt row fails the parse.
        p.place = k_places.at(place);
        p.values[FieldAt(&GameObject::type_id)] = {type, type, false};
        // The condition goes into life and may be a range, such as 518's R(110..150).
        p.values[FieldAt(&GameObject::life)] = ReadValue(c[3]);
        // The weight is always read with ReadValue.
        p.values[FieldAt(&GameObject::weight)] = ReadValue(c[4]);
        // c[5] lists the fields, split on commas. "-" or an empty cell matches no field and adds
        // nothing.
        std::stringstream fields(c[5]);
        std::string field;
        while (std::getline(fields, field, ',')) {
            std::smatch m;
            // Each part must look like `name` value. The value is the first run of non-space
            // characters, so "R(2..5)" stays whole.
            if (!std::regex_search(field, m, std::regex(R"(`(\w+)` (\S+))"))) continue;
            // effect_kind takes a word mapped through k_effects; every other field takes a number
            // or a range.
            const Value v = m[1] == "effect_kind" ? Value{k_effects.at(m[2]), k_effects.at(m[2]), false} : ReadValue(m[2]);
            // 528's effect_amount R(2..5) is stored at min_defence's position, through k_fields.
            p.values[FieldAt(k_fields.at(m[1]))] = v;
        }
        products.push_back(p);
    }
    return products;
}

// Each of the 137 products is applied twice on an empty bench, once with every draw returning its
// low bound and once its high bound, and every field of every written record is compared.
TEST_F(CraftTablesTest, EveryProductRowIsWrittenWithItsFieldsAndDrawsInFieldOrder) {
    const std::vector<Product> products = Products();
    // Ties the parse to the full product table.
    ASSERT_EQ(products.size(), 137u);
    // The game's own table must have as many rows as the copy.
    ASSERT_EQ(ProductRows().size(), products.size());
    for (const Product& p : products) {
        // Failures are named by the recipe number, which for unpack rows is 842 to 846, not the
        // product type.
        SCOPED_TRACE(p.recipe);
        // Recipes 842 to 846 unpack one bundle into all three slots; every other product fills
        // slot 35 only.
        const bool unpack = p.recipe >= 842 && p.recipe <= 846;
        for (bool high : {false, true}) {
            // Applying works on slots 35 to 37 as they stand, so they are emptied before each run.
            SetWorkbench({0, 0, 0});
            // These world values are zeroed on every run, so each product is checked under the
            // same settings.
            g_world_vars[wv_sharpen_level] = g_world_vars[wv_clothing_level] = 0;
            g_world_vars[wv_science_bonus] = g_world_vars[wv_lightweight_bonus] = 0;
            std::vector<std::array<int64_t, 3>> draws;
            // The expected draws go slot by slot and, within a slot, in k_order order, which is
            // the order the game must call its random source. For 518 that is max_damage R(2..6)
            // before life R(110..150).
            for (int slot = 0; slot < (unpack ? 3 : 1); ++slot)
                for (size_t f = 0; f < k_order.size(); ++f) {
                    const auto it = p.values.find(f);
                    // Fixed values make no random call and add nothing here.
                    if (it == p.values.end() || !it->second.drawn) continue;
                    draws.push_back({it->second.lo, it->second.hi, high ? it->second.hi : it->second.lo});
                }
            // Draws from earlier runs are cleared so that ExpectDraws sees only this apply.
            script::clear_random_calls();
            std::vector<int64_t> queued;
            // Each draw is given the bound chosen for this run, so the written field equals that
            // bound.
            for (const auto& d : draws) queued.push_back(d[2]);
            script::queue_random(queued);
            // The recipe is set directly and then applied, with no matching, which is why the
            // bench can stay empty.
            RegCraftRecipe() = p.recipe;
            ApplyCraftRecipe();
            // Both the ranges and the order of the random calls must match.
            test::ExpectDraws(draws);
            for (int n = 35; n <= 37; ++n) {
                const GameObject& o = g_objects[static_cast<size_t>(n)];
                // Unpacking writes all three slots; other products write only slot 35.
                const bool written = unpack || n == 35;
                // A written slot points at the record with its own number.
                EXPECT_EQ(g_slots[static_cast<size_t>(n)].item, written ? n : 0) << n;
                // Unwritten slots must stay empty and unused.
                if (!written) {
                    EXPECT_EQ(o.in_use, 0) << n;
                    continue;
                }
                // The name is compared as a string with the row's quoted text.
                EXPECT_EQ(o.name, p.name);
                // The record's index must match its slot number.
                EXPECT_EQ(o.index, n);
                EXPECT_EQ(o.in_use, 1);
                EXPECT_EQ(o.kind, kind_item);
                EXPECT_EQ(o.equip_slot, p.place);
                // Every field in k_order is compared, so any field the game writes but the row
                // does not list must be 0. For 518 in the high run: max_damage 6, item_class
                // weapon, type_id 518, life 150, weight 200, and everything else 0.
                for (size_t f = 0; f < k_order.size(); ++f) {
                    const auto it = p.values.find(f);
                    // A listed fixed value has lo equal to hi, so it reads the same in both runs.
                    const int32_t expected = it == p.values.end() ? 0 : high ? it->second.hi : it->second.lo;
                    EXPECT_EQ(o.*k_order[f], expected) << "field " << f;
                }
            }
        }
    }
}

}  // namespace
