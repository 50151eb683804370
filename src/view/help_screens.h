// The full-screen texts of the map screen: the command lists of the map and
// of the battlefield, and the icon legend. Each ends by redrawing the map
// screen.
#pragma once

void dungeon_help();
void combat_help();
void show_icons();
