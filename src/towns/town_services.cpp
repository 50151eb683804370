#include "towns/town_services.h"

#include <cstdio>

#include "towns/cavalier_guild.h"
#include "towns/school.h"
#include "towns/stables.h"
#include "towns/tavern.h"
#include "towns/temple.h"

namespace {

TextShelf text_shelf;

bool shelf_ready() { return text_shelf.find_lore != nullptr && text_shelf.find_gen != nullptr; }

}  // namespace

void set_text_shelf(const TextShelf& shelf) { text_shelf = shelf; }

void library_service(const char* name) {
  if (shelf_ready()) library(name, text_shelf);
}

bool run_town_service(int kind, const char* name) {
  // The records' names fill their field; a copy ends them for the screens.
  char title[48];
  std::snprintf(title, sizeof title, "%.39s", name);
  switch (kind) {
    case kLibraryKind:
      if (!shelf_ready()) return false;
      library(title, text_shelf);
      return true;
    case kTavernKind: tavern(title); return true;
    case kSchoolKind: school(title); return true;
    case kTempleKind: temple(title); return true;
    case kGuildKind: cavalier(title); return true;
    case kStablesKind: mounts(title); return true;
    default: return false;
  }
}
