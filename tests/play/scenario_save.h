// The game a scenario resumes: a "save:" section of a .play file describes a
// character standing in a walled room of a dungeon level, with what he
// carries and what lies about him, and the harness writes it as NAME.sav in
// the scenario's folder before the game starts. Lines:
//
//   name Tester          the save's name (the game is started with it)
//   class 6              the character's class (a fresh level-1 character)
//   mana 5               his mana and its maximum
//   spell 2              a known spell, by number
//   item 3 344           inventory slot 3 holds a copy of template 344
//   cell 51 50 901       the cell (51, 50) holds code 901 (he stands at 50, 50)
//   group 90 90 5        creature template 5 walled in, unaware, at (90, 90)
//   link 9               the place (a `links` record) the level belongs to
//   attr 99              all six base attributes
//   overland 12 80 78    out on the overland instead, in region 12 at (80, 78)
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Builds the game and writes it into `folder`; an empty text when it was
// written, else what went wrong.
std::string write_scenario_save(const std::vector<std::string>& lines,
                                const std::filesystem::path& folder);
