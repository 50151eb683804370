// What a slain monster leaves behind: a new item on the map's floor list,
// chosen by level, season and rarity, with its own charges, plus, sockets and
// bonus enchantments.
#pragma once

// Makes a new item of at most item level `level` in a free record of
// player.floor and answers its index (1..999), or -1 when the floor list is
// full or no template of the table can ever be chosen for that level.
int place_object(int level);

// A bonus code (kind x 100 + amount) whose kind differs from the kinds of
// the codes a, b and c (0 stands for none).
int random_enchant(int a, int b, int c);
