// One member's statistics on the party screen, with the offer of training
// when the party is in a town.
#pragma once

// Shows member m (1..5) below the party list; in a town offers training when
// the gold covers it.
void show_member(int m);
