// Map events and loot are not built yet: these calls keep their place in the rules and do nothing.
#include "events/events.h"

void ResolveMapEvent(int64_t /*index*/, int64_t /*dir*/) {}
void GenerateLoot(int64_t /*victim*/) {}
