// The monster groups of a map. Each of the 60 groups stands on one cell that
// holds its negative number; its one to five members live in player.map_mon
// [member][group], member 1 the leader. Groups start unaware of the
// character (negative speed).
#pragma once

#include "data/records.h"
#include "data/cell_codes.h"

constexpr int kGroupMembers = 5;
constexpr int kPeacefulGroups = 5;    // at most this many peaceful groups a map
constexpr int kRandomTemplates = 162;  // templates 0..161 are drawn at random
constexpr int kWardenTemplate = 183;   // fills the deepest level at (16, 28)
constexpr int kEshterTemplate = 184;   // alone on the Gateway's last level

// Empties groups 1..60 and places them anew on cells of code 7, 2, 9 or 1.
void stock_monsters();

// Makes one live creature record k levels stronger.
void scale_monster(Creature& rec, int k);
