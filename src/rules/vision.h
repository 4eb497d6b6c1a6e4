// The field of view around the hero and the 90-turn day cycle.
#pragma once

void UpdateFieldOfView();
void AdvanceDayCycle();
