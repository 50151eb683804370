// Boarding and leaving the ship on a town map (the map loop's 'E'). A ship
// is boarded where it lies, on its harbour cell; it can be left only out on
// the overland waters, since a town keeps no ship of its own once the
// character has gone.
#pragma once

void go_ship();
