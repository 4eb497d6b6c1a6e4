// Not built yet: the side panel's drawing. The game screen keeps the calls in their places; the stats
// block already rebuilds the derived stats every frame, as the rules rely on that.
#include "rules/hero_stats.h"
#include "screens/side_panel.h"
#include "shell/world.h"

void DrawSidePanel() {}
void DrawDetailsBar() {}
void DrawStatsBlock() { RecomputeHeroStats(k_hero); }
void DrawPointer() {}
void DrawReducedSidePanel() {}
