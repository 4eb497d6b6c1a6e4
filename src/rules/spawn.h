// Turning map codes that come into view into objects, drawn from the decks.
#pragma once

#include <cstdint>

// Every spawnable code on an empty cell of the 25 x 17 view becomes its object; run once per frame.
void SpawnObjectsInView();
// Fills g_object_template for a map code (17-21, 39, 41, 42) or a creature type and places it on the
// cell (spawn_x, spawn_y). Nothing is made, and no card is dealt, when no map-object record is free,
// when the structure deck is empty (41) or when the code or type has no template.
void BuildObjectTemplate(int64_t code);
// Copies g_object_template into the first free record from 150 and puts it on the cell (spawn_x,
// spawn_y); does nothing when every record is in use.
void SpawnObjectFromTemplate();
// Refill the monster or the event deck from the pool row of its level register.
void LoadMonsterDeck();
void LoadEventDeck();
