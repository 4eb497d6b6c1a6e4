// Not built yet: the almanac screen. The side panel's almanac button keeps its call and returns at once.
#include "screens/almanac.h"

void RunAlmanacScreen() {}
