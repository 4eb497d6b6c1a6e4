// Not built yet: the world map. The call keeps its place in the main loop and does nothing, so Q has
// no effect for now.
#include "screens/world_map.h"

void RunWorldMapScreen() {}
