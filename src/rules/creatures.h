// The creatures' turns at the end of a turn: path search toward the hero, steps and attacks.
#pragma once

void RunCreatureTurns();
