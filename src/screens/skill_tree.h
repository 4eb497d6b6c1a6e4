// The skill-tree screen, opened by a level-up.
#pragma once

void RunSkillTreeScreen();
