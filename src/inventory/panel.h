// The side panel's mouse handling and the loot lock release.
#pragma once

// One frame of the side panel's mouse handling.
void UpdateInventoryPanel();
// Releases a loot lock that has been reported in the log.
void ReleaseControlLock();
