// The services of the temples, taverns, libraries, schools, the cavaliers'
// guild and the stables, by the merchant kind of a town's shops record.
#pragma once

#include "towns/library.h"

enum ServiceKind : int {
  kLibraryKind = 7,
  kTavernKind = 8,
  kSchoolKind = 9,
  kTempleKind = 13,
  kGuildKind = 14,
  kStablesKind = 15,
};

// Where the library finds its texts; until it is given, libraries stay
// closed.
void set_text_shelf(const TextShelf& shelf);
// The library with the shelf it was given, or nothing while it has none.
void library_service(const char* name);
// Runs the service of merchant kind `kind` with the merchant's name. False
// when the kind is none of these (or its service is closed).
bool run_town_service(int kind, const char* name);
