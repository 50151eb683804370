// Healing on the map: the character's own Healing skill, a priest among the
// companions or a paladin's gift mend his wounds, once every hundred turns.
#pragma once

// The power of the healing: twice the Healing skill, at least five times the
// level of a priest in the party, and for a paladin at least four times his
// level less 28.
int healing_power();
// Heals by the larger of 1 + u_random(p) and 0.3 x p, never above the most
// hit points, practises Healing and starts the hundred-turn pause. False,
// and nothing done, when there is no power to heal with.
bool healing();
