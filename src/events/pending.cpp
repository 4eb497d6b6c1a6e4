// Map events are not built yet: this call keeps its place in the rules and does nothing.
#include "events/events.h"

void ResolveMapEvent(int64_t /*index*/, int64_t /*dir*/) {}
