// The almanac: the recipe book's pages, opened from the side panel.
#pragma once

void RunAlmanacScreen();
