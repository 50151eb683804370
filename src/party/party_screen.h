// The party screen ('p' on the map and in a fight): the members and their
// places in the formation, one member's statistics, places swapped, orders
// given, members dismissed and, in a town, trained to the next level.
#pragma once

// The screen until 'q'; the screen behind it is saved and given back.
void party();

// Inside a town, where members may be dismissed and trained.
bool in_town();
// Swaps the whole records of places a and b (1..5); an empty place moves too.
void swap_places(int a, int b);
// Orders for member m: 'a' to attack, 'e' to evade; orders already in force
// stay as they are.
void give_orders(int m, int order);
// What training member m to the next level costs (never below 0).
double training_cost(int m);
// Trains member m when the gold covers the cost: one level more, its
// experience past the next level's, blows and defence up by 2, bolts (if it
// has them) by 25 and hit points 9 a level. False, nothing taken, otherwise.
bool train_member(int m);
