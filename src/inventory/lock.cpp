/*
 * Ends the loot lock only once it is set and reported, then logs the unlock.
 */
#include "inventory/panel.h"
#include "screens/text.h"
#include "shell/world.h"

void ReleaseControlLock() {
    if (g_controls_locked != 1 || g_locked_msg_shown != 1) return;
    g_controls_locked = 0;
    g_locked_msg_shown = 0;
    AddLogLine(g_lang == lang_ukrainian ? "{9Керування разблоковано" : "{9Control is unlocked");
}
