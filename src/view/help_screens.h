// The two full-screen texts of the map screen: the command list and the icon
// legend. Both end by redrawing the map screen.
#pragma once

void dungeon_help();
void show_icons();
