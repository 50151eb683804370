// The crafting screen: a craft item used as a tool and up to ten ingredients
// chosen from the pack, the known recipes to browse, and the attempt to make
// something, which either makes the recipe's item or explodes.
#pragma once

// Runs the screen once; the caller saves the screen before and restores it
// after. An explosion costs hit points; the caller finds a death.
void crafting();
