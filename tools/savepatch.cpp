// savepatch FILE.sav FIELD=VALUE ...: changes a few fields of the character in
// a save file, so that a scenario can start a rich, seasoned or well-placed
// character without playing him there first. The file keeps its size and
// everything else in it.
//
// Fields: gold, level, class, month, day, align, hp, max_hp, mana, max_mana,
// x, y (the position), skillN (points of skill N), party_name, party_level
// (member 1), party_hp (member 1).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/save_file.h"
#include "data/state.h"

namespace {

bool set_field(Player& p, const std::string& field, const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  const int n = static_cast<int>(value);
  if (field == "gold") p.gold = value;
  else if (field == "level") p.level = static_cast<unsigned short>(n);
  else if (field == "class") p.class_id = static_cast<byte>(n);
  else if (field == "month") p.month = static_cast<byte>(n);
  else if (field == "day") p.day = static_cast<byte>(n);
  else if (field == "align") p.align = n;
  else if (field == "hp") p.hp = n;
  else if (field == "max_hp") p.max_hp = n;
  else if (field == "mana") p.mana = n;
  else if (field == "max_mana") p.max_mana = n;
  else if (field == "x") p.pos_x = n;
  else if (field == "y") p.pos_y = n;
  else if (field.rfind("skill", 0) == 0) p.skill[std::atoi(field.c_str() + 5) % 17] = n;
  else if (field == "party_name") std::snprintf(p.party[1].name, sizeof p.party[1].name, "%s", text.c_str());
  else if (field == "party_level") p.party[1].level = n;
  else if (field == "party_hp") p.party[1].hp = n;
  else return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: savepatch FILE.sav FIELD=VALUE ...\n");
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != kSaveFileSize) {
    std::fprintf(stderr, "savepatch: %s is not a save file\n", argv[1]);
    return 1;
  }
  static Player p;
  std::memcpy(&p, bytes.data() + kSaveHeaderSize, sizeof p);
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos || !set_field(p, arg.substr(0, eq), arg.substr(eq + 1))) {
      std::fprintf(stderr, "savepatch: unknown field in %s\n", argv[i]);
      return 1;
    }
  }
  std::memcpy(bytes.data() + kSaveHeaderSize, &p, sizeof p);
  std::ofstream(argv[1], std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  return 0;
}
