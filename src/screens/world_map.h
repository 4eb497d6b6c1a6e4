// The world-map screen.
#pragma once

void RunWorldMapScreen();
