// The map drawings: 101 rows of 101 characters and a legend per map.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace contentc {

constexpr int kMapCount = 19;
constexpr int kMapSide = 101;

// Cell codes of one map, row by row (index y * 101 + x); empty when the map
// has not been drawn yet.
using MapCells = std::vector<int>;

// Reads every drawing; map 0 is left empty (it is written as a copy of map 1).
std::array<MapCells, kMapCount> read_maps(const std::vector<std::string>& files);

}  // namespace contentc
