// Not built yet: the creatures' turns. The end of a turn keeps the call in its place.
#include "rules/creatures.h"

void RunCreatureTurns() {}
