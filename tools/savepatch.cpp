// savepatch FILE.sav FIELD=VALUE ...: changes a few fields of the character in
// a save file, so that a scenario can start a rich, seasoned or well-placed
// character without playing him there first. The file keeps its size and
// everything else in it.
//
// Fields: gold, exp, level, class, month, day, align, hp, max_hp, mana, max_mana,
// x, y (the position), onto=CODE (onto the first cell holding CODE, column
// by column), beside=CODE (on the cell west of it), skillN (points of skill N), party_name, party_level
// (member 1), party_hp (member 1).
#include <algorithm>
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

// The first cell of the level holding the code, searched column by column.
bool find_cell(const Player& p, int code, int& x, int& y) {
  for (x = 1; x <= 100; ++x)
    for (y = 1; y <= 100; ++y)
      if (p.map[x][y] == code) return true;
  return false;
}

bool move_to_cell(Player& p, int code, int step_west) {
  int x = 0, y = 0;
  if (!find_cell(p, code, x, y) || x - step_west < 1) return false;
  p.pos_x = x - step_west;
  p.pos_y = y;
  p.view_x = std::clamp(p.pos_x - 27, 1, 45);  // the window around him
  p.view_y = std::clamp(p.pos_y - 11, 1, 77);
  return true;
}

bool set_field(Player& p, const std::string& field, const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  const int n = static_cast<int>(value);
  if (field == "gold") p.gold = value;
  else if (field == "exp") p.exp = value;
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
  else if (field == "onto") return move_to_cell(p, n, 0);
  else if (field == "beside") return move_to_cell(p, n, 1);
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
