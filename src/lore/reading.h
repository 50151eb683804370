// The long texts of the world, `lore` and `gen`: reading one on the scroll,
// remembering it as read, and finding an unread one by a word it contains.
#pragma once

// Marks record r (from 0) read and shows it on the scroll, then waits for a
// key; the caller redraws. A number outside the table does nothing.
void show_lore(int r);
void show_gen(int r);

// The 1-based number of the first unread text containing `pattern` (turned
// to upper case in place; case is ignored on both sides), or 0.
int find_lore(char* pattern);
int find_gen(char* pattern);

// Shows text number n (1-based) of `lore` for source 'L', else of `gen`, laid
// out as the library lays it, waits for a key and redraws the map screen.
void display_msg(int n, char source);

// Whether record r (from 0) lies within its table, before the end record.
bool is_lore_record(int r);
bool is_gen_record(int r);
