// The fight on its own battlefield against one monster group: the character
// gives a command per action, the opponents answer after each (twice as
// slowly for a hasted character), until he leaves by the field's edge or
// dies. The map underneath comes back afterwards.
#pragma once

// Fights members 1..5 of `group` (1..60) on a field of `terrain`. The
// results are in the game state: the character's hp (0 when he died), his
// experience and items, the group's records and the party.
void arena(int group, int terrain);
