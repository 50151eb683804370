#include "towns/town_services.h"

#include <cstdio>

#include "towns/cavalier_guild.h"
#include "towns/library.h"
#include "towns/school.h"
#include "towns/stables.h"
#include "towns/tavern.h"
#include "towns/temple.h"

bool run_town_service(int kind, const char* name) {
  // The records' names fill their field; a copy ends them for the screens.
  char title[48];
  std::snprintf(title, sizeof title, "%.39s", name);
  switch (kind) {
    case kLibraryKind: library(title); return true;
    case kTavernKind: tavern(title); return true;
    case kSchoolKind: school(title); return true;
    case kTempleKind: temple(title); return true;
    case kGuildKind: cavalier(title); return true;
    case kStablesKind: mounts(title); return true;
    default: return false;
  }
}
