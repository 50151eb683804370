// Quests done: each place of the overland (`links`) has a quest flag in
// `player.quest`, 'N' while open and 'Y' once done.
#pragma once

// The current place's quest is done (its quest item found on the deepest
// level, or its book read). A dungeon done for the first time counts among
// the dungeons cleared; a town, a village or no place at all counts nothing.
void complete_current_quest();

// The number of dungeons among the places of the world.
int dungeon_count();
