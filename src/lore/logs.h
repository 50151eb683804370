// The two log screens: the texts the character has read, and the quests he
// has done with a suggestion of the next one.
#pragma once

#include <vector>

// Every read `gen` text (colour 3), then every read `lore` text (colour 11),
// one after another, a page of rows 2..22 at a time.
void show_log();

// The completed quests in columns of rows 4..24 and, above them, the open
// quest with the lowest quest order as the suggested one.
void show_quest();

// The `links` record of the open quest with the lowest order above 0 (the
// first on equal orders), or -1 when every quest is done.
int suggested_quest();

// The `links` records of the completed quests, in table order.
std::vector<int> completed_quests();
