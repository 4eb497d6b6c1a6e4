// Not built yet: the skill-tree screen. A level-up keeps the call in its place and goes on at once.
#include "screens/skill_tree.h"

void RunSkillTreeScreen() {}
