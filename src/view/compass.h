// The quest compass: the direction from the character to a place.
#pragma once

// The arrow picture (91..98) pointing from the character's overland position
// to the place of `links` record k, or 10 when he stands on it.
int compass(int k);
