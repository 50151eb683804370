// The statistics screen: the play counters kept in `stats`, with the shares of
// the finds by rarity and of hits, criticals and misses.
#pragma once

// Shows the screen until Enter.
void show_stats();

// A share in percent, 0 when the whole is 0.
double share(long part, long whole);
