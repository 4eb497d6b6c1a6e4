// The skill tree's rules: the node icons of the grid, describing a node and learning it, with the
// abilities that come with the node learned at hero levels 10, 20, 30 and 40.
#pragma once

#include <cstdint>

// The rows of g_skill_grid.
enum SkillBranch : int64_t {
    branch_life = 1, branch_food = 2, branch_strength = 3, branch_agility = 4, branch_wisdom = 5,
    branch_luck = 6, branch_vision = 7,
};
enum SkillNodeMode : int64_t { node_describe = 1, node_learn = 2 };
enum SkillMilestone : int32_t {
    milestone_magic_pocket = 1, milestone_fortify = 2, milestone_cartographer = 3, milestone_gladiator = 4,
};

constexpr int64_t k_skill_branches = 7;
constexpr int64_t k_skill_levels = 10;
// Column of the node of a level: a branch runs from level 1 at the right to level 10 next to its icon.
constexpr int64_t SkillNodeColumn(int64_t level) { return k_skill_levels + 1 - level; }

// Puts the 70 node icons into columns 1-10 of rows 1-7 of g_skill_grid (start-up, after the type names).
void BuildSkillNodeIcons();
// The skill-tree screen's click on the icon at (row, column): node_describe describes it, node_learn
// learns it; any other mode does nothing.
void HandleSkillNode(int64_t row, int64_t column, int64_t mode);
// Posts the node's description to the log, header on top; a branch icon (column 0), a cell outside the
// 70 nodes or a language other than English and Ukrainian posts nothing.
void DescribeSkillNode(int64_t row, int64_t column);
// Learns the node when the level below it is learned: posts what it gives, applies it, empties the cell
// and sets the exit flag (0, 0), then grants the ability of the hero's level. Otherwise posts the
// refusal. A branch icon whose level-10 node is learned, and a cell outside rows 1-7 and columns 0-10,
// do nothing.
void LearnSkillNode(int64_t row, int64_t column);
