// Trophies: achievements the character collects when a condition on the game
// state first holds, announced on a screen with a drawn cup and listed from
// the character sheet.
#pragma once

#include "data/records.h"

constexpr int kTrophiesShown = 20;  // the list shows the most recent 20

// Whether a trophy record's condition holds for the current game state.
bool trophy_condition(const Trophy& trophy);

// Tests every uncollected trophy in table order and awards those now due.
void check_trophies();

// Adds trophy t to the front of the collection and announces it; nothing when
// it is already collected or not a trophy of the table.
void new_trophy(int t);

// Whether trophy t has been collected.
bool has_trophy(int t);

// How many trophies are collected, and the i-th of them, most recent first
// (nullptr for a damaged entry that names no trophy of the table).
int collected_count();
const Trophy* collected_trophy(int i);

// The list of collected trophies, most recent first, until Enter.
void show_trophies();

// Draws the cup and plaque of the announcement over the current screen.
void draw_trophy();
