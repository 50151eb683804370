/*
 * Looks from the character in a chosen direction and names what the look ends on. view() steps
 * over see-through cells, and describe() turns the final cell code into messages for its terrain,
 * its item and its creature. The words come from two range tables searched by word_of, where an
 * empty string means there is nothing to say.
 */
#include "dungeon/look.h"

#include "data/globals.h"
#include "data/state.h"
#include "ui/prompts.h"
#include "items/item_record.h"
#include "data/cell_codes.h"

namespace {

// Both ends are included, so {600, 699} gives one text to a hundred codes.
struct Word {
  int first, last;
  const char* text;
};

// The ranges do not overlap, so the order of entries is free. Hidden traps 801 to 804 have no
// entry, so a look that ends on one at the grid's edge does not give it away.
constexpr Word kTerrain[] = {
    {1, 1, "Plains"},
    {2, 2, "Forest"},
    {3, 3, "Mountains"},
    {4, 4, "Water"},
    {5, 5, "City"},
    {6, 6, "Swamp"},
    {8, 8, "Desert"},
    {9, 9, "Hills"},
    {10, 10, "Darkness"},
    {11, 11, "Dungeon Entrance"},
    {12, 12, "Your Ship"},
    {13, 13, "Ship"},
    {14, 14, "Dock"},
    {16, 16, "Cactus"},
    {17, 17, "Village"},
    {18, 18, "Rock"},
    {176, 176, "Rock"},
    {178, 178, "Rock"},
    {19, 19, "Pass"},
    {20, 20, "Tree"},
    {21, 21, "Wall"},
    {22, 22, "Closed Door"},
    {23, 23, "Open Door"},
    {24, 24, "Down Stairs"},
    {25, 25, "Up Stairs"},
    {26, 26, "Chair"},
    {27, 27, "Table"},
    {28, 28, "Merchant"},
    {29, 29, "Bed"},
    {30, 30, "Shelves"},
    {31, 32, "Gateway"},
    {33, 33, "Jammed Door"},
    {36, 36, "Sleeping"},
    {38, 38, "Wall of Fire"},
    {39, 39, "Wall of Water"},
    {40, 40, "Disarmed Trap"},
    {41, 41, "Forbidding"},
    {600, 699, "Forbidding"},
    {42, 42, "Phase Door"},
    {700, 799, "Phase Door"},
    {79, 79, "Gold"},
    {84, 84, "Torch"},
    {99, 99, "Food"},
    {901, 901, "Altar"},
    {902, 902, "Dull Altar"},
    {903, 903, "Dull Runestone"},
    {904, 904, "Blue Runestone"},
    {905, 905, "Red Runestone"},
    {906, 906, "Purple Runestone"},
    {907, 907, "White Runestone"},
    {908, 908, "Yellow Runestone"},
    {909, 909, "Green Runestone"},
    {910, 910, "Cyan Runestone"},
};

// Keyed by a creature's sprite number, not by a cell code, which is why it is kept apart from
// kTerrain.
constexpr Word kKinds[] = {
    {101, 101, "Air Elemental"},  {102, 102, "Insectoid"},       {103, 103, "Rodent"},
    {104, 104, "Large Animal"},   {105, 105, "Beholder Like"},   {106, 107, "Blob"},
    {108, 108, "Roper"},          {109, 109, "Bulette"},         {110, 110, "Centipede Type"},
    {111, 111, "Fire Elemental"}, {112, 112, "Water Elemental"}, {113, 113, "Earth Elemental"},
    {114, 114, "Efreeti"},        {115, 115, "Gargoyle Like"},   {116, 116, "Gelletanous Cube"},
    {117, 117, "Griffon"},        {118, 118, "Ghost Like"},      {119, 119, "Harpy"},
    {120, 120, "Dog Like"},       {121, 121, "Dwarf Like"},      {122, 122, "Hydra"},
    {123, 123, "Orc Like"},       {124, 124, "Lamia"},           {125, 125, "Skeleton"},
    {126, 126, "Lizard Like"},    {127, 127, "Manticore"},       {128, 128, "Medusa"},
    {129, 129, "Mind Flayer"},    {130, 130, "Minotaur"},        {131, 131, "Horse Like"},
    {132, 132, "Lumivar"},        {133, 133, "Pegasus"},         {134, 134, "Frog"},
    {135, 135, "Giant"},          {136, 136, "Mummy Like"},      {137, 137, "Naga"},
    {138, 138, "Nightmare"},      {139, 139, "Nymph Like"},      {140, 140, "Sprite Like"},
    {141, 141, "Purple Worm"},    {142, 142, "Scorpian"},        {143, 143, "Snake Like"},
    {144, 144, "Sphinx"},         {145, 145, "Spider"},          {146, 146, "Umber Hulk"},
    {147, 147, "Will-o-Wisp"},    {148, 148, "Centaur"},         {149, 149, "Demogorgon"},
    {150, 150, "Orcus"},          {151, 151, "Succubus"},        {152, 152, "Demon Like"},
    {153, 159, "Dragon"},         {160, 160, "Dalek"},           {161, 161, "Female Humanoid"},
    {162, 162, "Male Humanoid"},  {163, 163, "Fighter"},         {164, 164, "Cleric"},
    {165, 165, "Wizard"},         {166, 166, "Dark Magi"},
};

// The first matching range wins. A number in no range gives "" and not nullptr, which lets say()
// read text[0] without a null check.
template <std::size_t N>
const char* word_of(const Word (&table)[N], int number) {
  for (const Word& w : table)
    if (number >= w.first && number <= w.last) return w.text;
  return "";
}

bool on_grid(int x, int y) { return x >= 0 && x <= 100 && y >= 0 && y <= 100; }

// Floor, town floor and hidden traps do not stop the look.
bool see_through(int code, int seethrough) {
  // `seethrough` is the caller's own choice of a further code to look across.
  return code == seethrough || code == kTownFloorCell || is_hidden_trap(code);
}

// The creature a cell code stands for, or nullptr.
const Creature* creature_at(int code) {
  // The first index of map_mon is the member and the second the group, so a group on the map is
  // described by its member 1.
  if (is_group(code)) return &player.map_mon[1][group_of(code)];
  if (is_party_cell(code)) return &player.party[party_member_of(code)];
  // A foe code yields only the member; the group comes from a_mon, which must be within 1..kGroups
  // before it is used as an index.
  if (is_foe_cell(code) && a_mon >= 1 && a_mon <= kGroups) return &player.map_mon[foe_member_of(code)][a_mon];
  return nullptr;
}

void say(const char* text, int color) {
  if (text[0] != '\0') msg(text, color);
}

// The three tests are independent, so one cell can give several messages. Codes without words,
// such as plain floor, give none.
void describe(int code) {
  say(terrain_word(code), 14);
  if (is_item_cell(code)) say(get_name(player.floor[floor_slot_of(code)]), 3);
  if (const Creature* c = creature_at(code)) say(creature_kind(c->sprite), 14);
}

}  // namespace

const char* terrain_word(int code) { return word_of(kTerrain, code); }
const char* creature_kind(int sprite) { return word_of(kKinds, sprite); }

void view(int seethrough) {
  const Direction d = get_dir();
  // With both steps 0 the loop below would never leave a see-through cell.
  if (d.dx == 0 && d.dy == 0) return;
  // The look starts one step away, so the character's own cell is not described. The loop checks
  // the next cell before moving, which keeps x and y valid as indexes: from x 98 looking right
  // over open ground it crosses 99, stops at 100 and describes that cell.
  int x = player.pos_x + d.dx;
  int y = player.pos_y + d.dy;
  if (!on_grid(x, y)) return;
  // Across open ground the look ends at the grid's edge and names the last
  // cell it crossed.
  while (see_through(player.map[x][y], seethrough) && on_grid(x + d.dx, y + d.dy)) {
    x += d.dx;
    y += d.dy;
  }
  describe(player.map[x][y]);
}
