/*
 * Fills the skill grid with node icons from a table kept in level order, and routes clicks on
 * nodes to describing or learning them.
 */
#include "rules/skill_tree.h"

#include <array>

#include "shell/world.h"

namespace {

struct BranchIcons {
    int64_t branch;
    std::array<int64_t, k_skill_levels> by_level;  // level 1 first
};

// One icon stands for one kind of effect within a branch: in life, 749 is every raise of the maximum.
constexpr BranchIcons k_node_icons[] = {
    {branch_life, {749, 761, 762, 763, 749, 761, 762, 763, 764, 749}},
    {branch_food, {757, 758, 766, 767, 757, 768, 765, 767, 757, 767}},
    {branch_strength, {769, 770, 769, 772, 769, 771, 769, 773, 751, 769}},
    {branch_agility, {752, 774, 752, 775, 752, 776, 752, 774, 775, 752}},
    {branch_wisdom, {777, 778, 779, 780, 748, 747, 777, 779, 780, 777}},
    {branch_luck, {754, 743, 742, 754, 741, 740, 739, 754, 742, 754}},
    {branch_vision, {759, 744, 755, 760, 746, 755, 745, 760, 759, 755}},
};

}  // namespace

// Level 1 lands in column 10 and level 10 in column 1. For life, by_level[0] goes to column 10.
void BuildSkillNodeIcons() {
    for (const BranchIcons& b : k_node_icons)
        for (int64_t level = 1; level <= k_skill_levels; ++level)
            g_skill_grid[b.branch][SkillNodeColumn(level)] = b.by_level[level - 1];
}

// Each mode is tested on its own, and neither test returns early.
void HandleSkillNode(int64_t row, int64_t column, int64_t mode) {
    if (mode == node_describe) DescribeSkillNode(row, column);
    if (mode == node_learn) LearnSkillNode(row, column);
}
