// The services of the temples, taverns, libraries, schools, the cavaliers'
// guild and the stables, by the merchant kind of a town's shops record.
#pragma once

enum ServiceKind : int {
  kLibraryKind = 7,
  kTavernKind = 8,
  kSchoolKind = 9,
  kTempleKind = 13,
  kGuildKind = 14,
  kStablesKind = 15,
};

// Runs the service of merchant kind `kind` with the merchant's name. False
// when the kind is none of these.
bool run_town_service(int kind, const char* name);
