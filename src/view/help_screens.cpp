/*
 * Shows fixed reference screens in place of the map and puts the map back afterwards. The two
 * command lists are tables of ready-made text written line by line in text mode, while the legend
 * is a table of picture numbers and captions drawn page by page in graphics mode. Each screen
 * waits for a key before control moves on. show_screen has to come last, because it returns to
 * graphics mode and redraws what the help replaced. Nothing here acts on the commands, so the
 * tables must be kept in step by hand with the key handling they describe.
 */
#include "view/help_screens.h"

#include "view/map_display.h"
#include "frame/console.h"
#include "ui/sprites.h"

namespace {

// Thirteen rows: after the heading on row 1 and the blank row below it they take rows 3 to 15,
// well clear of the key prompt on row 24.
constexpr const char* kCombatCommands[] = {
    "           8 - Move Up                        7 - Move Up Left",
    "           2 - Move Down                      9 - Move Up Right",
    "           4 - Move Left                      1 - Move Down Left",
    "           6 - Move Right                     3 - Move Down Right",
    "           f - Fire Weapon                    q - Quaff a Potion",
    "           g - Get Item                       r - Read a scroll",
    "           H - Show Icons                     R - Show Player Record",
    "           i - Inventory                      T - Throw item",
    "           m - Cast a Magic Spell             u - Use an item",
    "           p - Party Commands                 v - View a direction",
    "           ? - Show list of Commands          V - Sound on/off",
    "           P - Pick up and pack               z - Zap a want",
    "           h - Healing",
};

// Twenty-one rows directly below the heading fill rows 2 to 22. One more still fits; a second
// would land on row 24, where the key prompt is written.
constexpr const char* kDungeonCommands[] = {
    "           8 - Move Up                        7 - Move Up Left",
    "           2 - Move Down                      9 - Move Up Right",
    "           4 - Move Left                      1 - Move Down Left",
    "           6 - Move Right                     3 - Move Down Right",
    "           b - Buy from a merchant            q - Quest Log",
    "           c - Close Door                     Q - Quit, NO SAVE",
    "           E - Enter/Exit a ship              R - Show Player Record",
    "           f - Fire Weapon                    s - Search",
    "           g - Get Item                       S - Save and Resume",
    "           H - Show Icons                     t - Talk",
    "           i - Inventory                      T - Throw item",
    "           j - Join a new member              u - Use an item",
    "           J - Jam a door closed              v - View a Direction",
    "           l - Light a Torch                  V - Sound on/off",
    "           L - Show Message Log               w - Say word of Power",
    "           m - Cast a Magic Spell             X - Exit, with SAVE",
    "           n - Take a Nap                     A - Activate",
    "           o - Open a door                    h - Healing",
    "           p - Party commands                 > - Down a level",
    "           P - Pick up and pack               < - Up a level",
    "           a - Attack                         ? - Show list of commands",
};

// A legend entry. The picture is a sprite number handed straight to select_sprite, not a cell code
// that sprite_of_code would translate first, and 0 is reserved as the end mark of a column.
struct Icon {
  int picture;
  const char* caption;
};

// A column that uses all sixteen entries has no room for an end mark, so the drawing loop needs
// this bound as well. Shorter columns are filled up with zeros by the language's initialization
// rules, which is what ends them.
constexpr int kEntries = 16;
constexpr int kColumns = 3;

// Three pages of three columns; a column of fewer entries ends with {0, ...}.
constexpr Icon kLegend[3][kColumns][kEntries] = {
    {
        {{1, "Plains"},
         {2, "Forest"},
         {3, "Mountains"},
         {4, "Water"},
         {5, "City"},
         {6, "Swamp"},
         {7, "Floor"},
         {8, "Desert"},
         {9, "Hills"},
         {11, "Dungeon"},
         {12, "Player Ship"},
         {14, "Dock"},
         {15, "Floor"},
         {17, "Village"},
         {20, "Tree"},
         {21, "Wall"}},
        {{22, "Closed Door"},
         {23, "Open Door"},
         {33, "Jammed Door"},
         {24, "Down Stairs"},
         {25, "Up Stairs"},
         {28, "Merchant"},
         {31, "Gateway"},
         {35, "Player"},
         {36, "Sleeping"},
         {37, "Sound"},
         {38, "Fire Wall"},
         {39, "Water Wall"},
         {40, "Disarmed Trap"},
         {41, "Force Field"},
         {42, "Phase Door"},
         {43, "Light"}},
        {{44, "Fire Res."},
         {45, "Giant Strength"},
         {46, "Poisoned"},
         {47, "Protection"},
         {48, "Ethereal"},
         {49, "Less Ethereal"},
         {50, "Hasted"},
         {51, "Edge Weapon"},
         {52, "Pole Weapon"},
         {53, "Bow"},
         {54, "Crossbow"},
         {55, "Armour"},
         {56, "Helmet"},
         {57, "Shield"},
         {58, "Scroll"},
         {61, "Potion"}},
    },
    {
        {{69, "Boots"},
         {70, "Necklace"},
         {71, "Gem"},
         {72, "Staff"},
         {73, "Cloak"},
         {74, "Ring"},
         {75, "Crystal Ball"},
         {76, "Horn"},
         {77, "Cube"},
         {78, "Book"},
         {79, "Chest"},
         {84, "Torch"},
         {88, "Lore Book"},
         {99, "Food"},
         {101, "Air Elemental"},
         {102, "Insectoid"}},
        {{103, "Rodent"},
         {104, "Large Animal"},
         {105, "Beholder Like"},
         {106, "Blob"},
         {108, "Roper"},
         {109, "Bulette"},
         {110, "Centipede Like"},
         {111, "Fire Elemental"},
         {112, "Water Elemental"},
         {113, "Earth Elemental"},
         {114, "Efreeti"},
         {115, "Gargoyle Like"},
         {116, "Gelatinous Cube"},
         {117, "Griffon"},
         {118, "Ghost Like"},
         {119, "Harpy"}},
        {{120, "Dog Like"},
         {121, "Dwarf Like"},
         {122, "Hydra"},
         {123, "Orc Like"},
         {124, "Lamia"},
         {125, "Skeleton Like"},
         {126, "Lizard"},
         {127, "Manticore"},
         {128, "Medusa"},
         {129, "Mind Flayer"},
         {130, "Minotaur"},
         {131, "Horse Like"},
         {132, "Lumivar"},
         {133, "Pegasus"},
         {134, "Frog"},
         {135, "Giant"}},
    },
    {
        {{136, "Mummy Like"},
         {137, "Naga"},
         {138, "Nightmare"},
         {139, "Nymph Like"},
         {140, "Sprite Like"},
         {141, "Purple Worm"},
         {142, "Scorpion"},
         {143, "Snake Like"},
         {144, "Sphinx"},
         {145, "Spider"},
         {146, "Umber Hulk"},
         {147, "Will o Wisp"},
         {148, "Centaur"},
         {149, "DemoGorgon"},
         {150, "Orcus"},
         {151, "Succubus"}},
        {{152, "Demon Like"},
         {154, "Dragon"},
         {161, "Female Humanoid"},
         {162, "Male Humanoid"},
         {163, "Fighter"},
         {164, "Cleric"},
         {165, "Wizard"},
         {166, "Dark Magi"}},
        {},
    },
};

// Pictures and captions are placed on different horizontal scales: the columns lie 640 apart for
// putimage but 200 apart for outtextxy. Moving a column means changing its entry in both arrays.
constexpr int kPictureX[kColumns] = {60, 700, 1320};
constexpr int kCaptionX[kColumns] = {30, 230, 430};

// Changes the text colour and the cursor position, so it is called after the list has been
// written.
void wait_for_key(int column, int row) {
  textcolor(10);
  gotoxy(column, row);
  txt_write("Press any key to continue");
  readkey();
}

// Taking the page as a reference to an array keeps both dimensions in the type, so a table of
// another shape does not compile and the loops cannot disagree with it.
void show_legend_page(const Icon (&page)[kColumns][kEntries]) {
  graphmode();
  setcolor(14);
  for (int c = 0; c < kColumns; ++c) {
    // The row bound is tested before the picture is read, since a full column has no 0 to stop at.
    // The empty third column of the last page stops at r = 0 and draws nothing.
    for (int r = 0; r < kEntries && page[c][r].picture != 0; ++r) {
      // The vertical scales differ too, 27 a row for pictures and 10 for captions: the last row, r
      // = 15, has its picture at 135 + 405 = 540 and its caption at 30 + 150 = 180, which leaves
      // the prompt at 210 clear.
      putimage(kPictureX[c], 135 + 27 * r, select_sprite(page[c][r].picture));
      outtextxy(kCaptionX[c], 30 + 10 * r, page[c][r].caption);
    }
  }
  setcolor(10);
  outtextxy(200, 210, "Press any key to continue");
  readkey();
}

}  // namespace

// Only the heading and the prompt are given a position; the list follows from wherever the
// heading's line end left the cursor.
void dungeon_help() {
  textmode(0);
  textcolor(12);
  gotoxy(32, 1);
  txt_writeln("Dungeon Commands:");
  textcolor(14);
  for (const char* line : kDungeonCommands) txt_writeln(line);
  wait_for_key(28, 24);
  show_screen();
}

void combat_help() {
  textmode(0);
  textcolor(12);
  gotoxy(31, 1);
  txt_writeln("Combat Commands:");
  txt_writeln("");
  textcolor(14);
  for (const char* line : kCombatCommands) txt_writeln(line);
  wait_for_key(28, 24);
  show_screen();
}

// The pages follow one another directly and the map is redrawn once, after the last key.
void show_icons() {
  for (const auto& page : kLegend) show_legend_page(page);
  show_screen();
}
